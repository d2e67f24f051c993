// The battle host's operations as the scripts call them: one pure virtual method per operation, made
// from the list in host_ops.def, which says what each means. An engine embeds the library by
// implementing this class (docs/EMBEDDING.md: the contract, the handlers and when to call them); the
// simulated host in sim/ is the implementation used here.
//
// A text the host answers (a unit's id or spawn id) is read at once: it need stay valid only until the
// next operation, so a host can hand out its own strings without copying them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "scripting/value.hpp"

namespace bs {

// The types of the operations' parameters and results, as host_ops.def writes them (bs::op::Text ...).
// Kept in a namespace of their own, so an implementer's class sees none of these names unless it
// brings them in itself (a class of its own may well have a `Unit` or a `Text`).
namespace op {
using Text = std::string_view;
using OptText = std::optional<std::string_view>;
using Num = double;
using OptNum = std::optional<double>;
using Flag = bool;
using OptFlag = std::optional<bool>;
using Unit = UnitHandle;
using UnitList = bs::UnitList;
using Any = const Value&;
using OptAny = const std::optional<Value>&;
}  // namespace op

class Host {
 public:
  virtual ~Host();

#define HOST_OP(Result, Name, Params, Names) virtual Result Name Params = 0;
#include "scripting/host_ops.def"
#undef HOST_OP

  // Not an operation of the scripts: how the script state reports a script error that ended the
  // host's call `handler` (the name it called, or invoke's label). `callback` names the callback the
  // library was running for the level when the error came out of it (a timer's, a trigger area's, a
  // message box's, one replayed by SetTriggerCallbacks: the name the level defined it under, else its
  // own), and is empty when the handler raised the error itself. The battle goes on; the state must
  // be neither destroyed nor reached into from here (docs/EMBEDDING.md, Lifetimes).
  virtual void ReportScriptError(std::string_view handler, std::string_view callback,
                                 std::string_view message) = 0;
};

inline int UnitHandle::side() const {
  require("side");
  return toInteger<int>(HostCall(*host_)->GetUnitSide(*this));
}

// The operations' names, in the list's order.
inline constexpr std::array kHostOperations = {
#define HOST_OP(Result, Name, Params, Names) std::string_view(#Name),
#include "scripting/host_ops.def"
#undef HOST_OP
};

}  // namespace bs
