// The battle host's operations as the scripts call them: one pure virtual method per operation, made
// from the list in host_ops.def. An engine embeds the library by implementing this class; the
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

namespace host_types {
using Text = std::string_view;
using OptText = std::optional<std::string_view>;
using Num = double;
using OptNum = std::optional<double>;
using Flag = bool;
using OptFlag = std::optional<bool>;
using Unit = UnitHandle;
using Any = const Value&;
using OptAny = const std::optional<Value>&;
}  // namespace host_types

class Host {
 public:
  virtual ~Host();

 protected:
  using Text = host_types::Text;
  using OptText = host_types::OptText;
  using Num = host_types::Num;
  using OptNum = host_types::OptNum;
  using Flag = host_types::Flag;
  using OptFlag = host_types::OptFlag;
  using Unit = host_types::Unit;
  using Any = host_types::Any;
  using OptAny = host_types::OptAny;

 public:
#define HOST_OP(Result, Name, Params, Names) virtual Result Name Params = 0;
#include "scripting/host_ops.def"
#undef HOST_OP

  // Not an operation of the scripts: how the script state reports a script error that ended the
  // handler or callback `handler`. The battle goes on.
  virtual void ReportScriptError(std::string_view handler, std::string_view message) = 0;
};

inline int UnitHandle::side() const {
  require("side");
  return static_cast<int>(host_->GetUnitSide(*this));
}

// The operations' names, in the list's order.
inline constexpr std::array kHostOperations = {
#define HOST_OP(Result, Name, Params, Names) std::string_view(#Name),
#include "scripting/host_ops.def"
#undef HOST_OP
};

}  // namespace bs
