// The spell pick-up outpost template and its four maps.
#include "TroopFormationConfig/plinth_pvp/spell_outpost.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {

// Binds the battle's event names to methods that play the outpost from one SpellOutpost record,
// whose wide flag picks between two courses. The deploy phase suspends the victory and sets the
// pick-up level where the table is used; the level start then arms the trigger and lays the first
// two pick-ups. After that, casts, defender deaths and, on wide maps, a self-renewing timer drive
// the battle, each keeping its place in a counter of its own.
SpellOutpostLevel::SpellOutpostLevel(const SpellOutpost& outpost) : outpost_(outpost) {
  define(handler::onDeployStart, &SpellOutpostLevel::onDeployStart);
  define(handler::createStartingTroops, &SpellOutpostLevel::createStartingTroops);
  define(handler::onLevelStart, &SpellOutpostLevel::onLevelStart);
  define(handler::onCameraAnimationFinish, &SpellOutpostLevel::onCameraAnimationFinish);
  define("trigger1_onTriggerEnter", &SpellOutpostLevel::trigger1_onTriggerEnter);
  define(handler::onSpellCast, &SpellOutpostLevel::onSpellCast);
  define("onSpoilSpawned", &SpellOutpostLevel::onSpoilSpawned);
  define(handler::onUnitDestroyed, &SpellOutpostLevel::onUnitDestroyed);
  if (outpost_.wide) define("SpawnLoop", &SpellOutpostLevel::SpawnLoop);
}

const char* SpellOutpostLevel::key(int line) const {
  // The texts follow wide, not the number in the map's name: B_Outpost2_wide shows the
  // TXT_OUTPOST8 lines.
  if (outpost_.wide) return line == 1 ? "TXT_OUTPOST8_1" : "TXT_OUTPOST8_2";
  return line == 1 ? "TXT_OUTPOST2_1" : "TXT_OUTPOST2_2";
}

// The pick-ups' level from the player's castle level: 1 up to 3, then two below it, at most 11.
void SpellOutpostLevel::setSpellLevel() {
  const double L = GetPlayerCastleLevel();
  // Castle level 3 gives 1, 4 gives 2, 12 gives 10, and 13 or more gives 11.
  SpellLevel = L <= 3 ? 1.0 : L <= 12 ? L - 2 : 11.0;
}

void SpellOutpostLevel::onDeployStart() {
  if (!outpost_.wide) {
    SetWinnable(false);
    setSpellLevel();
    return;
  }
  if (outpost_.suspendFirst) SetWinnable(false);
  // nil is not truthy, so this call spawns nothing; what it does do is set the pick-up level on
  // wide maps that use the table.
  createStartingTroops(nil);
  if (!outpost_.suspendFirst) SetWinnable(false);
}

void SpellOutpostLevel::createStartingTroops(Value forPlinthInspector) {
  if (outpost_.wide && outpost_.spellTable) setSpellLevel();
  if (!forPlinthInspector.truthy()) return;
  SpawnUnits("spawn1", nil);
  SpawnUnits("spawn2", nil);
  SpawnUnits("spawn1", nil);
}

void SpellOutpostLevel::onLevelStart() {
  SetTriggerCallbacks("trigger1", &SpellOutpostLevel::trigger1_onTriggerEnter, nil);
  if (outpost_.wide) {
    DropSpell("Freeze19", 1, "place4");
    DropSpell("Lightning19", 1, "place2");
    ForceGiveMoveOrder("trigger1");
    return;
  }
  DropSpell("PoisonCloud", SpellLevel, "place4");
  DropSpell("Lightning", SpellLevel, "place2");
  RespawnUnits("spawn1", nil, nil);
}

void SpellOutpostLevel::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName == "BATTLE_START") ShowDialogDismiss(idioms::kGuardPortrait, key(1));
}

void SpellOutpostLevel::trigger1_onTriggerEnter(UnitHandle unit) {
  // Defenders return before the trigger is disabled, so it stays armed until the first attacker
  // enters.
  if (!unit.attacker()) return;
  if (outpost_.wide) SpawnUnits("spawn1", nil);
  ShowDialog(idioms::kGuardPortrait, key(2));
  if (outpost_.wide) {
    AddTimer(4.0, SetTutorial, "");
    // To be started once per battle: a second start would run another chain beside the first,
    // hence the disabled trigger below.
    AddTimer(10.0, &SpellOutpostLevel::SpawnLoop);
  }
  DisableTrigger("trigger1");
}

void checkSpellOutpost(std::string_view name, const SpellOutpost& outpost) {
  if (outpost.rotation.empty()) refuseRow(name, "rotation is empty: a cast's pick-up reads its next row");
}

void SpellOutpostLevel::onSpellCast(Value, Value) {
  if (outpost_.castCaption) AddTimer(0.0, SetTutorial, "Spellcast!");
  // Each cast gets its own timer, so two casts within 2 s still bring two pick-ups, from
  // successive rows.
  AddTimer(2.0, &SpellOutpostLevel::onSpoilSpawned);
}

void SpellOutpostLevel::onSpoilSpawned() {
  const SpellDrop& drop = outpost_.rotation[static_cast<std::size_t>(dropped)];
  DropSpell(drop.spell, outpost_.spellTable ? SpellLevel : 1.0, drop.place);
  // Keeps the index inside the table: with three rows it runs 0, 1, 2, 0. An empty table would
  // mean a division by zero, which checkSpellOutpost rules out beforehand.
  dropped = (dropped + 1) % static_cast<int>(outpost_.rotation.size());
}

void SpellOutpostLevel::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  if (outpost_.wide) {
    if (destroyed == 12) SetWinnable(true);
    if (destroyed == outpost_.winAt) Win();
    return;
  }
  if (destroyed == 1 || destroyed == 5) RespawnUnits("spawn2", nil, nil);
  if (destroyed == 3) RespawnUnits("spawn1", nil, nil);
  if (destroyed == 7) SetWinnable(true);
}

void SpellOutpostLevel::SpawnLoop() {
  if (spawnturn == 0) {
    RespawnUnits("spawn2", nil, nil);
    spawnturn = 1;
  } else {
    RespawnUnits("spawn1", nil, nil);
    spawnturn = 0;
  }
  // Re-arms without any end condition: after an entry at 0 s, spawn2 comes at 10 s, spawn1 at 20 s
  // and spawn2 again at 30 s.
  AddTimer(10.0, &SpellOutpostLevel::SpawnLoop);
}

namespace {

const std::vector<std::pair<const char*, SpellOutpost>>& outposts() {
  // Empty braces keep the header's defaults: not wide, table level, four-row rotation. The table
  // is built on the first call and lives until the program ends, so the returned reference stays
  // valid.
  static const std::vector<std::pair<const char*, SpellOutpost>> table = {
      {"B_Outpost2_sml", {}},
      {"B_Outpost8_sml", {}},
      {"B_Outpost2_wide", {.wide = true, .suspendFirst = false, .winAt = 14}},
      {"B_Outpost8_wide",
       {.wide = true,
        .spellTable = false,
        .rotation = {{"PoisonCloud", "place1"}, {"Fireball", "place2"}, {"Lightning", "place4"}},
        .castCaption = true,
        .winAt = 16}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> spellOutpostLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, outpost] : outposts()) {
    checkSpellOutpost(name, outpost);
    out.push_back(level<SpellOutpostLevel>(name, outpost));
  }
  return out;
}

}  // namespace bs::levels
