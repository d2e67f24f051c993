// Every level on a host whose every number is one a plain cast to an integer cannot take: NaN, an
// infinity, or far past any integer's range, for the castle and plinth levels, a unit's side and health,
// the clock, the spawn counts and the effect ids alike. Each handler is called with that number for its
// number arguments, every area the level watches is entered and left, and every timer is run. What
// the library and the levels make of the numbers is theirs to decide; that they make it without
// undefined behaviour is what the sanitizer build, which runs this suite, checks.
//
// A clock that answers NaN or +inf makes every timer's due time one that never comes, so on those rows
// the clock answers 0 in the second round: there, too, timers come due and their callbacks meet the odd
// numbers of every other operation. Every row must run timer callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "scripting/handlers.hpp"
#include "scripting/registry.hpp"
#include "scripting/script_state.hpp"
#include "sim/recording_host.hpp"
#include "tests/support/param_names.hpp"

namespace bs::testing {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr const char* kStopped = "stopped: the call never ends";

// Answers `number` to every operation that answers a number, the clock (ScriptGetTime) too unless it is
// set apart, and two units to every unit query.
// A level that would go on for ever on such answers (a timer that re-arms itself at an infinite due
// time, a loop until a count comes down) is stopped after kOperationsACall operations of one call into
// the state, as a failure of that call.
class OddNumberHost final : public sim::RecordingHost {
 public:
  static constexpr int kOperationsACall = 2000;

  explicit OddNumberHost(double number) : number_(number) {}

  void startCall() { operations_ = 0; }
  // From here on the clock answers `time`.
  void setClock(double time) { clock_ = time; }
  const std::vector<std::string>& errors() const { return errors_; }

  void ReportScriptError(std::string_view handler, std::string_view callback,
                         std::string_view message) override {
    errors_.push_back(std::string(handler) + (callback.empty() ? "" : " (" + std::string(callback) + ")") +
                      ": " + std::string(message));
  }

 protected:
  // Made from the one list of operations, so an operation added to it answers `number` too.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define HOST_OP(Result, Name, Params, Names) \
  Result act_##Name Params override { return answer<Result>(std::string_view(#Name) == "ScriptGetTime"); }
#include "scripting/host_ops.def"
#undef HOST_OP
#pragma GCC diagnostic pop

  void afterOperation() override {
    if (++operations_ > kOperationsACall) throw std::runtime_error(kStopped);
  }

 private:
  template <class Result>
  Result answer(bool clock) {
    if constexpr (std::is_same_v<Result, Num>)
      return clock && clock_ ? *clock_ : number_;
    else if constexpr (std::is_same_v<Result, UnitList>)
      return UnitList({UnitHandle(this, 1), UnitHandle(this, 2)});
    else if constexpr (!std::is_void_v<Result>)
      return Result();
  }

  double number_;
  std::optional<double> clock_;
  int operations_ = 0;
  std::vector<std::string> errors_;
};

// The arguments a handler of `Signature` is called with: `number` for each number, the first unit for
// each unit, true for each flag and a made-up word for each text.
template <class Signature>
struct HandlerArgs;
template <class... K>
struct HandlerArgs<void(K...)> {
  static std::vector<Value> make([[maybe_unused]] OddNumberHost& host, [[maybe_unused]] double number) {
    return {arg<K>(host, number)...};
  }
  template <class Kind>
  static Value arg(OddNumberHost& host, double number) {
    if constexpr (std::is_same_v<Kind, handler::Num>)
      return number;
    else if constexpr (std::is_same_v<Kind, handler::Unit>)
      return UnitHandle(&host, 1);
    else if constexpr (std::is_same_v<Kind, handler::Flag>)
      return true;
    else
      return "odd";
  }
};

struct OddNumber {
  const char* name;
  double number;
};

class OddHostNumbers : public ::testing::TestWithParam<OddNumber> {};

TEST_P(OddHostNumbers, EveryLevelPlaysEveryHandlerAreaAndTimer) {
  const double number = GetParam().number;
  std::uint64_t callbacks = 0;
  for (const LevelEntry& e : gameLevels().all()) {
    SCOPED_TRACE(e.name);
    OddNumberHost host(number);
    ScriptState state(host, gameLevels(), e.name);
    const auto call = [&](std::string_view name, const std::vector<Value>& args) {
      host.startCall();
      state.call(name, Args(args));
    };
    // Twice round: what the first round's handlers and timers set up (areas, timers, handlers
    // defined late) is reached in the second.
    for (int round = 0; round < 2; ++round) {
      if (round == 1 && !(number < kInfinity)) host.setClock(0);
#define HANDLER(Name, Params, Names, Meaning) \
  call(#Name, HandlerArgs<handler::tag::Name::Signature>::make(host, number));
#include "scripting/handlers.def"
#undef HANDLER
      for (const std::string& area : state.library().triggerNames()) {
        call("Tul_OnTriggerEnter", {Value(area), Value(UnitHandle(&host, 1))});
        call("Tul_OnTriggerLeave", {Value(area), Value(UnitHandle(&host, 1))});
      }
      // Run the queue at `number`, then at the end of time, where every timer that can come due is due.
      call("Tul_Timer", {Value(number)});
      call("Tul_Timer", {Value(kInfinity)});
    }
    // No call failed but those the host stopped.
    for (const std::string& error : host.errors())
      if (error.find(kStopped) == std::string::npos) ADD_FAILURE() << error;
    callbacks += state.library().timerCallbacksRun();
  }
  EXPECT_GT(callbacks, 0u) << "no level ran a timer's callback";
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, OddHostNumbers,
                         ::testing::Values(OddNumber{"NaN", std::nan("")},
                                           OddNumber{"PlusInfinity", kInfinity},
                                           OddNumber{"MinusInfinity", -kInfinity},
                                           OddNumber{"Plus1e300", 1e300}, OddNumber{"Minus1e300", -1e300}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bs::testing
