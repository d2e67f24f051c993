#include "mini_engine.hpp"

#include <cstdio>
#include <string>

namespace engine {

void say(double time, const std::string& text) { std::printf("%7.3f  %s\n", time, text.c_str()); }

std::optional<std::string> PrintingHost::text(double n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", n);
  return std::string(buf);
}

std::optional<std::string> PrintingHost::text(const bs::Value& v) {
  if (v.isText()) return text(std::string_view(v.asText()));
  return v.str();
}

bs::UnitHandle MiniEngine::firstLiving(double side) {
  for (std::uint32_t id = 1; id <= units.size(); ++id)
    if (units[id - 1].side == side && units[id - 1].health > 0) return bs::UnitHandle(this, id);
  return {};
}

void MiniEngine::kill(const bs::UnitHandle& u) {
  UnitRecord* r = unit(u);
  if (!r || r->health <= 0) return;
  r->health = 0;
  events.push_back({"onUnitDestroyed", {bs::Value(u)}});
}

// Each group of the map is four units of the group's name, the titan one; a group spawns once a battle
// unless respawned.
bs::op::Num MiniEngine::SpawnUnitsInternal(bs::op::Text spawnId, bs::op::Flag respawn, bs::op::Num level,
                                           bs::op::Num aggroOverride, bs::op::Flag applyBuffs) {
  asked("SpawnUnitsInternal", std::forward_as_tuple(spawnId, respawn, level, aggroOverride, applyBuffs));
  const std::string group(spawnId);
  bool before = false;
  for (const std::string& g : spawned_) before = before || g == group;
  if (before && !respawn) return 0;
  if (!before) spawned_.push_back(group);
  const int count = group == "Titan" ? 1 : 4;
  for (int i = 0; i < count; ++i) units.push_back({group, group, 1, 1});
  return count;
}

bs::op::UnitList MiniEngine::GetUnits(bs::op::Text spawnIdPattern, bs::op::OptText, bs::op::OptNum side) {
  bs::UnitList out;
  for (std::uint32_t id = 1; id <= units.size(); ++id) {
    const UnitRecord& r = units[id - 1];
    if (r.health <= 0 || (side && r.side != *side)) continue;
    if (spawnIdPattern == "*" || spawnIdPattern == r.group) out.push_back(bs::UnitHandle(this, id));
  }
  return out;
}

void MiniEngine::KillUnit(bs::op::Unit u, bs::op::OptFlag flag) {
  asked("KillUnit", std::forward_as_tuple(u, flag));
  kill(u);
}

void MiniEngine::SetFightButtonEnabled(bs::op::Flag flag) {
  asked("SetFightButtonEnabled", std::forward_as_tuple(flag));
  fightEnabled = flag;
}

void MiniEngine::SetWinnable(bs::op::Flag flag) {
  asked("SetWinnable", std::forward_as_tuple(flag));
  winnable = flag;
}

void MiniEngine::Win() {
  asked("Win", std::forward_as_tuple());
  decide("victory (Win)");
}

void MiniEngine::Lose() {
  asked("Lose", std::forward_as_tuple());
  decide("defeat (Lose)");
}

// Only noted: the state that is calling this engine now is destroyed once its call has returned, never
// from inside it. The first decision stands.
void MiniEngine::decide(const char* what) {
  if (!outcome) outcome = what;
}

void MiniEngine::ShowDialogEternalInPosition(bs::op::Text portrait, bs::op::Text line,
                                             bs::op::Text position) {
  asked("ShowDialogEternalInPosition", std::forward_as_tuple(portrait, line, position));
  showing_ = std::string(line);
}

// The line on screen closes; the scripts hear of it once this call into them has returned.
void MiniEngine::HideDialog() {
  asked("HideDialog", std::forward_as_tuple());
  if (!showing_) return;
  events.push_back({"onTalkingHeadFinish", {bs::Value(*showing_)}});
  showing_.reset();
}

void MiniEngine::ScriptPrint(bs::op::Text line) { say(now, "log: " + std::string(line)); }

void MiniEngine::ReportScriptError(std::string_view handler, std::string_view callback,
                                   std::string_view message) {
  // The callback the library was running when the error came out of it (a timer's, an area's), if any.
  const std::string in =
      callback.empty() ? std::string(handler) : std::string(handler) + " (" + std::string(callback) + ")";
  say(now, "script error in " + in + ": " + std::string(message));
}

}  // namespace engine
