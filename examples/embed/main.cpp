// Plays AdventureElithen1 to its outcome on an engine of its own (mini_engine.hpp), by the level-script
// contract (docs/EMBEDDING.md), and prints what the level asks of the engine: the deploy-phase HUD lock
// and starting group, the intro lines, the unlock, Fight, the battle clock and spoils, the first wave at
// the third kill, the warned second wave with its titan at the seventh, the battle made winnable at the
// eleventh, and the victory when the last defender falls. The last line is the outcome.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "mini_engine.hpp"
#include "scripting/registry.hpp"
#include "scripting/script_state.hpp"

namespace {

class Battle {
 public:
  explicit Battle(const char* level)
      // The state keeps a reference to the engine and calls it while it is built (the library reads
      // the castle level): the engine is made first and outlives it. No handler runs yet.
      : state_(std::make_unique<bs::ScriptState>(engine_, bs::gameLevels(), level)) {}

  // A call into the scripts, then every event it caused, each one call of its own.
  void call(const std::string& handler, std::vector<bs::Value> args = {}) {
    callOnce(handler, std::move(args));
    settle();
  }

  // The engine's own work, at a time of the script clock.
  void at(double t, std::function<void()> work) {
    agenda_.emplace(std::make_pair(t, seq_++), std::move(work));
  }

  // Moves the clock from one due moment to the next until `end` or the battle's end: at one moment the
  // library's timers first (Tul_Timer with the time reached; it runs every timer due by then), then the
  // engine's work, after which what that work raised (a unit's death) is delivered.
  void runUntil(double end) {
    while (!ended()) {
      std::optional<double> next = engine_.timerRequest;
      if (!agenda_.empty() && (!next || agenda_.begin()->first.first < *next))
        next = agenda_.begin()->first.first;
      if (!next || *next > end) break;
      engine_.now = std::max(engine_.now, *next);
      if (engine_.timerRequest && *engine_.timerRequest <= engine_.now) {
        engine_.timerRequest.reset();  // used up by the call: the library asks again when timers remain
        callTimers();
        continue;
      }
      auto work = std::move(agenda_.begin()->second);
      agenda_.erase(agenda_.begin());
      work();
      settle();
    }
  }

  bool ended() const { return !state_; }
  engine::MiniEngine& engine() { return engine_; }

 private:
  // Tul_Timer for the time reached, then what it caused. A call that failed in a timer's callback asks
  // for nothing, so the timers still due and every later one would wait for ever: while a failed call
  // ran a callback, the call is made again, up to 1000 calls in all, the bound against a timer that fails
  // and re-arms itself with no delay (past it the engine stops calling at that moment).
  void callTimers() {
    for (int calls = 0; calls < 1000; ++calls) {
      const std::uint64_t ran = state_->library().timerCallbacksRun();
      if (callOnce("Tul_Timer", {bs::Value(engine_.now)}) != bs::ScriptState::CallResult::Failed || ended() ||
          state_->library().timerCallbacksRun() == ran)
        break;
    }
    settle();
  }

  // One call into the scripts, never from inside another: what it causes waits in the engine's events.
  bs::ScriptState::CallResult callOnce(const std::string& handler, std::vector<bs::Value> args) {
    if (ended()) return bs::ScriptState::CallResult::Missing;
    std::string line = "> " + handler + "(";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + shown(args[i]);
    engine::say(engine_.now, line + ")" + (state_->defines(handler) ? "" : " (no handler)"));
    const bs::ScriptState::CallResult result = state_->call(handler, bs::Args(args));
    // Win or Lose was noted inside the call; now that the call has returned, the battle may end.
    if (engine_.outcome) end();
    return result;
  }

  // The events raised so far, in the order they arose; then, in the battle phase, the fall of the last
  // defender (the level hears of it once the events of that death are delivered) and the victory rule.
  void settle() {
    while (!ended()) {
      if (!engine_.events.empty()) {
        auto [handler, args] = std::move(engine_.events.front());
        engine_.events.pop_front();
        callOnce(handler, std::move(args));
        continue;
      }
      if (!engine_.battle) return;
      const bool defenders = engine_.firstLiving(1).valid();
      if (defendersStood_ && !defenders) {
        defendersStood_ = false;
        callOnce("onDefenderDestroyed", {});
        continue;
      }
      defendersStood_ = defenders;
      if (engine_.winnable && !defenders) {
        engine_.outcome = "victory (rule)";
        end();
      }
      return;
    }
  }

  // The battle is over: its state goes (which calls nothing on the engine), and with it whatever the
  // engine still held for it.
  void end() {
    state_.reset();
    engine_.events.clear();
    agenda_.clear();
    engine::say(engine_.now, "= " + *engine_.outcome);
  }

  static std::string shown(const bs::Value& v) {
    if (v.isText()) return "\"" + v.asText() + "\"";
    if (v.isUnit()) return "unit#" + std::to_string(v.asUnit().hostId());
    return v.str();
  }

  engine::MiniEngine engine_;
  std::unique_ptr<bs::ScriptState> state_;  // none once the battle has ended
  std::multimap<std::pair<double, int>, std::function<void()>> agenda_;
  int seq_ = 0;
  bool defendersStood_ = false;  // a defender lived when the engine last looked, in the battle phase
};

}  // namespace

int main() {
  try {
    Battle battle("AdventureElithen1");
    engine::MiniEngine& engine = battle.engine();

    // Deploy: the assets, then the deploy phase begins.
    battle.call("QueueAssets");
    battle.call("onDeployStart");
    // The intro fly-by ends 3 s into deploy; the level hears the camera's name, asterisk and all.
    battle.at(3, [&] { battle.call("onCameraAnimationFinish", {bs::Value("CAMERA_INTRO*")}); });
    // From 2 s after Fight, a defender falls every 2 s, the lowest id first.
    std::function<void()> strike = [&battle, &engine, &strike] {
      engine.kill(engine.firstLiving(1));
      battle.at(engine.now + 2, strike);
    };
    // The player presses Fight once the level has enabled it, looking each second from the intro's end.
    std::function<void()> pressFight = [&battle, &engine, &pressFight, &strike] {
      if (!engine.fightEnabled) return battle.at(engine.now + 1, pressFight);
      engine::say(engine.now, "# Fight");
      engine.battle = true;
      battle.call("onLevelStart");
      battle.at(engine.now + 3,
                [&battle] { battle.call("onCameraAnimationFinish", {bs::Value("BATTLE_START")}); });
      battle.at(engine.now + 2, strike);
    };
    battle.at(4, pressFight);
    // The level's own clock loses the battle 300 s after Fight: it is decided well before the end.
    battle.runUntil(600);
    if (!battle.ended()) {
      engine::say(engine.now, "= no outcome");
      return 1;
    }
    return 0;
  } catch (const std::invalid_argument& e) {
    // An unknown level: the state is not built.
    std::fprintf(stderr, "embed_example: %s\n", e.what());
    return 2;
  }
}
