// A battle engine of its own, as small as an engine that plays a battle to its outcome can be: units in
// groups with a side and health, one script clock with its single timer request, the Fight button,
// talking-head lines, the victory rule, and the events its operations cause, held until the call into
// the scripts that caused them has returned. Every operation the level asks for is printed.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "scripting/host.hpp"

namespace engine {

// One line of what happened: the script time and the text.
void say(double time, const std::string& text);

// Every operation, printed with its arguments and answered with nothing (no units, zero, false):
// made from the library's one list of operations, which writes its types in full, so the list
// expands here, outside the library's namespace. The engine below gives behaviour to the few
// operations that AdventureElithen1's battle needs.
class PrintingHost : public bs::Host {
 public:
#define HOST_OP(Result, Name, Params, Names)   \
  Result Name Params override {                \
    asked(#Name, std::forward_as_tuple Names); \
    return Result();                           \
  }
#include "scripting/host_ops.def"
#undef HOST_OP

 protected:
  virtual double clock() const = 0;
  // "SpawnUnitsInternal("wave1", false, 10, 0, true)": trailing arguments left out are not written.
  template <class Tuple>
  void asked(const char* name, const Tuple& args) {
    std::vector<std::optional<std::string>> parts;
    std::apply([&](const auto&... a) { (parts.push_back(text(a)), ...); }, args);
    while (!parts.empty() && !parts.back()) parts.pop_back();
    std::string line = std::string(name) + "(";
    for (std::size_t i = 0; i < parts.size(); ++i) line += (i ? ", " : "") + parts[i].value_or("nil");
    say(clock(), line + ")");
  }

 private:
  static std::optional<std::string> text(std::string_view s) { return "\"" + std::string(s) + "\""; }
  static std::optional<std::string> text(double n);
  static std::optional<std::string> text(bool b) { return b ? "true" : "false"; }
  static std::optional<std::string> text(const bs::UnitHandle& u) {
    return u.valid() ? "unit#" + std::to_string(u.hostId()) : "no unit";
  }
  static std::optional<std::string> text(const bs::Value& v);
  template <class T>
  static std::optional<std::string> text(const std::optional<T>& o) {
    return o ? text(*o) : std::nullopt;
  }
};

class MiniEngine final : public PrintingHost {
 public:
  struct UnitRecord {
    std::string type;
    std::string group;
    double side = 1;
    double health = 1;
  };

  double now = 0;
  std::optional<double> timerRequest;  // the one pending ScriptSetNextTimer, absolute script time
  bool fightEnabled = true;
  bool battle = false;   // Fight was pressed: the battle phase, in which the victory rule holds
  bool winnable = true;  // the scripts suspend the victory rule with SetWinnable(false)
  // "victory (Win)", "defeat (Lose)": noted by the operation that decided it, inside a call into the
  // scripts; the battle ends once that call has returned.
  std::optional<std::string> outcome;
  std::deque<std::pair<std::string, std::vector<bs::Value>>> events;  // handler and arguments
  std::vector<UnitRecord> units;  // unit id N is units[N - 1]; id 0 is "no unit"

  UnitRecord* unit(const bs::UnitHandle& u) {
    return u.valid() && u.hostId() <= units.size() ? &units[u.hostId() - 1] : nullptr;
  }
  // The lowest-id living unit of a side, or "no unit".
  bs::UnitHandle firstLiving(double side);
  // A unit falls (in combat, or by KillUnit): its death is raised as an event.
  void kill(const bs::UnitHandle& u);

  // ---- the operations this engine gives behaviour to ----
  bs::op::Num SpawnUnitsInternal(bs::op::Text spawnId, bs::op::Flag respawn, bs::op::Num level,
                                 bs::op::Num aggroOverride, bs::op::Flag applyBuffs) override;
  bs::op::UnitList GetUnits(bs::op::Text spawnIdPattern, bs::op::OptText unitTypePattern,
                            bs::op::OptNum side) override;
  // Views of the engine's own strings, valid until the next operation as the interface asks.
  bs::op::Text GetUnitId(bs::op::Unit u) override { return unit(u) ? bs::op::Text(unit(u)->type) : ""; }
  bs::op::Num GetUnitSide(bs::op::Unit u) override { return unit(u) ? unit(u)->side : 0; }
  bs::op::Num GetUnitHealth(bs::op::Unit u) override { return unit(u) ? unit(u)->health : 0; }
  bs::op::Text GetUnitSpawnId(bs::op::Unit u) override { return unit(u) ? bs::op::Text(unit(u)->group) : ""; }
  void KillUnit(bs::op::Unit u, bs::op::OptFlag flag) override;
  bs::op::Num GetPlayerCastleLevel() override { return 10; }
  void SetFightButtonEnabled(bs::op::Flag flag) override;
  void SetWinnable(bs::op::Flag flag) override;
  void Win() override;
  void Lose() override;
  void ShowDialogEternalInPosition(bs::op::Text portrait, bs::op::Text text, bs::op::Text position) override;
  void HideDialog() override;
  bs::op::Num ScriptGetTime() override { return now; }
  void ScriptSetNextTimer(bs::op::Num time) override { timerRequest = time; }
  void ScriptPrint(bs::op::Text line) override;
  void ReportScriptError(std::string_view handler, std::string_view callback,
                         std::string_view message) override;

 private:
  double clock() const override { return now; }
  void decide(const char* what);
  std::vector<std::string> spawned_;    // groups spawned this battle
  std::optional<std::string> showing_;  // the talking-head line on screen
};

}  // namespace engine
