// An engine's host as an engine team writes it: in a namespace of its own, with names of its own that
// the interface must not hide (a `Unit`, a `Text`), and the operations it gives no behaviour to
// expanded from the library's one list of operations. That it compiles is half the test; the other
// half is that a real level plays its deploy on it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "scripting/host.hpp"
#include "scripting/registry.hpp"
#include "scripting/script_state.hpp"

namespace engine_side {

struct Unit {
  int hitPoints = 0;
};
using Text = int;

class EngineHost final : public bs::Host {
 public:
#define HOST_OP(Result, Name, Params, Names) \
  Result Name Params override {              \
    (void)std::forward_as_tuple Names;       \
    operations.push_back(#Name);             \
    return Result();                         \
  }
#include "scripting/host_ops.def"
#undef HOST_OP
  void ReportScriptError(std::string_view handler, std::string_view message) override {
    errors.push_back(std::string(handler) + ": " + std::string(message));
  }

  // Inside the class, the engine's own names are the ones found.
  Unit strongest() const { return Unit{100}; }
  Text answer() const { return 42; }

  std::vector<std::string> operations;
  std::vector<std::string> errors;
};

static_assert(std::is_same_v<decltype(std::declval<EngineHost&>().strongest()), Unit>);
static_assert(std::is_same_v<decltype(std::declval<EngineHost&>().answer()), int>);

}  // namespace engine_side

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

TEST(HostOutsideTheLibrary, KeepsItsOwnNamesAndServesALevelThroughTheExpandedList) {
  engine_side::EngineHost host;
  EXPECT_EQ(host.strongest().hitPoints, 100);
  bs::ScriptState state(host, bs::gameLevels(), "AdventureElithen1");
  EXPECT_EQ(state.call("QueueAssets"), bs::ScriptState::CallResult::Called);
  EXPECT_EQ(state.call("onDeployStart"), bs::ScriptState::CallResult::Called);
  EXPECT_THAT(host.errors, IsEmpty());
  EXPECT_THAT(host.operations, Contains("GetPlayerCastleLevel"));
  EXPECT_THAT(host.operations, Contains("SpawnUnitsInternal"));
}

}  // namespace
