// Plays the first seconds of AdventureElithen1 on an engine of its own (mini_engine.hpp), by the
// level-script contract (docs/EMBEDDING.md), and prints what the level asks of the engine: the
// deploy-phase HUD lock and starting group, the intro lines, the unlock, Fight, the battle clock and
// spoils, and the first wave at the third kill.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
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
      : state_(engine_, bs::gameLevels(), level) {}

  // A call into the scripts, then every event it caused, each one call of its own.
  void call(const std::string& handler, std::vector<bs::Value> args = {}) {
    std::string line = "> " + handler + "(";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + shown(args[i]);
    engine::say(engine_.now, line + ")" + (state_.defines(handler) ? "" : " (no handler)"));
    state_.call(handler, bs::Args(args));
    deliver();
  }
  // The events raised so far, in the order they arose: never from inside a call into the scripts.
  void deliver() {
    while (!engine_.events.empty()) {
      auto [handler, args] = std::move(engine_.events.front());
      engine_.events.pop_front();
      call(handler, std::move(args));
    }
  }

  // The engine's own work, at a time of the script clock.
  void at(double t, std::function<void()> work) {
    agenda_.emplace(std::make_pair(t, seq_++), std::move(work));
  }

  // Moves the clock from one due moment to the next until `end`: at one moment the library's timers
  // first (Tul_Timer with the time reached; it runs every timer due by then), then the engine's work.
  void runUntil(double end) {
    for (;;) {
      std::optional<double> next = engine_.timerRequest;
      if (!agenda_.empty() && (!next || agenda_.begin()->first.first < *next))
        next = agenda_.begin()->first.first;
      if (!next || *next > end) break;
      engine_.now = std::max(engine_.now, *next);
      if (engine_.timerRequest && *engine_.timerRequest <= engine_.now) {
        engine_.timerRequest.reset();  // answered once: the library asks again when timers remain
        call("Tul_Timer", {bs::Value(engine_.now)});
        continue;
      }
      auto work = std::move(agenda_.begin()->second);
      agenda_.erase(agenda_.begin());
      work();
    }
    engine_.now = end;
  }

  engine::MiniEngine& engine() { return engine_; }

 private:
  static std::string shown(const bs::Value& v) {
    if (v.isText()) return "\"" + v.asText() + "\"";
    if (v.isUnit()) return "unit#" + std::to_string(v.asUnit().hostId());
    return v.str();
  }

  engine::MiniEngine engine_;
  bs::ScriptState state_;
  std::multimap<std::pair<double, int>, std::function<void()>> agenda_;
  int seq_ = 0;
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
    // The player presses Fight once the level has enabled it, looking each second from the intro's end.
    std::function<void()> pressFight = [&battle, &engine, &pressFight] {
      if (!engine.fightEnabled) return battle.at(engine.now + 1, pressFight);
      engine::say(engine.now, "# Fight");
      battle.call("onLevelStart");
      const double fight = engine.now;
      battle.at(fight + 3,
                [&battle] { battle.call("onCameraAnimationFinish", {bs::Value("BATTLE_START")}); });
      // From 2 s after Fight, a defender falls every 2 s, the lowest id first.
      for (int k = 1; k <= 3; ++k)
        battle.at(fight + 2 * k, [&battle, &engine] {
          engine.kill(engine.firstLiving(1));
          battle.deliver();
        });
    };
    battle.at(4, pressFight);
    battle.runUntil(21);
    return 0;
  } catch (const std::invalid_argument& e) {
    // An unknown level: the state is not built.
    std::fprintf(stderr, "embed_example: %s\n", e.what());
    return 2;
  }
}
