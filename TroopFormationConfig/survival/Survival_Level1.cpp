// The first survival map: three starting groups, wave 2 at the 5th kill, and from the 7th kill a
// timed chain of wall breaks, advance prompts, spell drops and waves 3 to 16, most of their groups
// picked from randomised lists. Only the 900-second timer ends it.
#include <array>
#include <functional>
#include <string>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

namespace {

using Triple = std::array<const char*, 3>;
// One spell drop: a draw chooses one of the four rows, and the spell in column i of that row falls
// at `at[i]`, all at the same `level`.
struct Drop {
  int level;
  std::array<const char*, 3> at;
  std::array<Triple, 4> rows;
};

// The order matters: dropSpells1, dropSpells2 and dropSpells3 use entries 0, 1 and 2, and each
// entry's places lie by the circle that advance has just shown. The first and last entries share
// their first three rows and differ in the fourth, the places and the level.
const std::array<Drop, 3> kDrops = {{
    {15,
     {"spell1", "spell2", "spell3"},
     {{{"Fireball", "Freeze", "Shield"},
       {"Terror", "Lightning", "MeteorStrike"},
       {"RaiseDead", "Fireball", "Freeze"},
       {"Terror", "RaiseDead", "Shield"}}}},
    {15,
     {"spell4", "spell5", "spell6"},
     {{{"RaiseDead", "MeteorStrike", "Shield"},
       {"Fireball", "Fireball", "Terror"},
       {"Freeze", "Lightning", "Freeze"},
       {"Terror", "Freeze", "Shield"}}}},
    {5,
     {"spell7", "spell8", "spell9"},
     {{{"Fireball", "Freeze", "Shield"},
       {"Terror", "Lightning", "MeteorStrike"},
       {"RaiseDead", "Fireball", "Freeze"},
       {"Lightning", "Fireball", "Shield"}}}},
}};

// Waves 8 to 16: a caption step, and 1 s later a troop group and a titan pick.
struct LateWave {
  // This name is registered as a step, so it must differ from the names defined in the
  // constructor: "vfxWave6" is already wave 6's, and wave 8 uses "vfxWave6_5".
  const char* caption;  // the caption step's name
  // The prefix "List_" decides how troops() reads it: with it the name is a list to pick from,
  // without it the group itself.
  const char* troops;   // a list, or "enemy3"
  // Seconds, counted from this wave's spawn step and not from its caption.
  double nextAfter;     // to the next caption step; 0: the chain ends
};

// Entry k is wave k + 8, whatever number its caption step's name carries: "vfxWave7" is entry 1
// and so wave 9. The troops repeat in threes, list 14, list 15, "enemy3", and the first three
// waves that have a successor leave 35 s before it, the later ones 30 s.
const std::array<LateWave, 9> kLateWaves = {{
    {"vfxWave6_5", "List_Units14", 35},
    {"vfxWave7", "List_Units15", 35},
    {"vfxWave8", "enemy3", 35},
    {"vfxWave9", "List_Units14", 30},
    {"vfxWave10", "List_Units15", 30},
    {"vfxWave11", "enemy3", 30},
    {"vfxWave12", "List_Units14", 30},
    {"vfxWave13", "List_Units15", 30},
    {"vfxWave14", "enemy3", 0},
}};

// The battle is one long relay of timers: each step does its work and starts the timer of the
// next, so dropping one AddTimer silences everything behind it. Kills matter only at the
// beginning, where the 5th starts wave 2 as a side branch and the 7th starts the relay; from there
// on no step waits for enemies to die. Waves up to 7 are written out as methods, and wave 7 hands
// over to `late_`, which runs waves 8 to 16 from the kLateWaves table through lateCaption and
// lateSpawn.
class SurvivalLevel1 final : public Level {
 public:
  // The chain gets its step names and actions as functions of k. Entry 0 has the steps
  // "vfxWave6_5" and "spawnWave8Units", entry 8 "vfxWave14" and "spawnWave16Units"; the last
  // function registers a step under its name on this level.
  SurvivalLevel1()
      : late_(
            *this, kLateWaves.size(), [](std::size_t k) { return std::string(kLateWaves[k].caption); },
            [](std::size_t k) { return "spawnWave" + std::to_string(k + 8) + "Units"; },
            [this](std::size_t k) { lateCaption(k); }, [this](std::size_t k) { lateSpawn(k); },
            [this](std::string_view name, const Function& step) { define(name, step); }) {
    // Each list holds two groups named after its number: n = 4 gives "List_Units4" with "list4a"
    // and "list4b". A new list number in a pick needs this bound raised.
    for (int n = 1; n <= 15; ++n) {
      const std::string k = std::to_string(n);
      CreateRandomisedListOfThings("List_Units" + k, "list" + k + "a", "list" + k + "b");
    }
    CreateRandomisedListOfThings("List_Titan", "titan1", "titan2", "titan3");
    randomseed(wallclock());

    define(handler::QueueAssets, &SurvivalLevel1::QueueAssets);
    define(handler::onDeployStart, &SurvivalLevel1::onDeployStart);
    define(handler::onLevelStart, &SurvivalLevel1::onLevelStart);
    define(handler::onUnitDestroyed, &SurvivalLevel1::onUnitDestroyed);
    define(handler::createStartingTroops, &SurvivalLevel1::createStartingTroops);
    define("vfxWave2", &SurvivalLevel1::vfxWave2);
    define("spawnWave2", &SurvivalLevel1::spawnWave2);
    define("destroyWall1", &SurvivalLevel1::destroyWall1);
    define("destroyWall2", &SurvivalLevel1::destroyWall2);
    define("destroyWall3", &SurvivalLevel1::destroyWall3);
    define("moveUnits", &SurvivalLevel1::moveUnits);
    define("moveUnits2", &SurvivalLevel1::moveUnits2);
    define("moveUnits3", &SurvivalLevel1::moveUnits3);
    define("dropSpells1", &SurvivalLevel1::dropSpells1);
    define("dropSpells2", &SurvivalLevel1::dropSpells2);
    define("dropSpells3", &SurvivalLevel1::dropSpells3);
    define("spawnWave3", &SurvivalLevel1::spawnWave3);
    define("vfxWave3", &SurvivalLevel1::vfxWave3);
    define("spawnWave3Units", &SurvivalLevel1::spawnWave3Units);
    define("vfxWave4", &SurvivalLevel1::vfxWave4);
    define("spawnWave4Units", &SurvivalLevel1::spawnWave4Units);
    define("spawnWave5", &SurvivalLevel1::spawnWave5);
    define("spawnWave5Units", &SurvivalLevel1::spawnWave5Units);
    define("vfxWave6", &SurvivalLevel1::vfxWave6);
    define("spawnWave6Units", &SurvivalLevel1::spawnWave6Units);
    define("spawnWave7", &SurvivalLevel1::spawnWave7);
    define("vfxWave5", &SurvivalLevel1::vfxWave5);
    define("spawnWave7Units", &SurvivalLevel1::spawnWave7Units);
  }

  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SpawnUnits(pick("List_Units1"), Army2);
    SpawnUnits(pick("List_Units2"), Army2);
    SpawnUnits(pick("List_Units3"), Army2);
  }

  void onLevelStart() {
    SetBattleTimeoutTime(900, 0);
    // The timer and the displayed limit are separate calls with the same 900, so change both
    // together. Nothing in this class makes the battle winnable again, so this Win is its only
    // one.
    AddTimer(900, Win);
    SetWinnable(false);
  }

  void onUnitDestroyed(UnitHandle unit) {
    // Deaths on the player's side stop here and do not bring the waves nearer.
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 5) {
      AddTimer(1, &SurvivalLevel1::vfxWave2);
      AddTimer(2, &SurvivalLevel1::spawnWave2);
    }
    // Adding up the delays from this kill: the first wall breaks at 3 s, wave 3 arrives at 23 s,
    // wave 7 at 158 s and wave 16 at 457 s. If the 7th kill comes later than 443 s into the
    // battle, the 900 s run out before wave 16.
    if (destroyed == 7) AddTimer(3, &SurvivalLevel1::destroyWall1);
  }

  void createStartingTroops(bool) {}

  void vfxWave2() {
    caption("Wave 2");
    idioms::warn(*this, {"vfx1", "vfx2", "vfx3", "vfx4"});
  }
  void spawnWave2() {
    SpawnUnits(pick("List_Units4"), Titan3);
    SpawnUnits(pick("List_Units5"), Army1);
  }

  void destroyWall1() {
    fireballs({"fireball1", "fireball2", "fireball3", "fireball4"});
    AddTimer(3, &SurvivalLevel1::moveUnits);
  }
  // The spell drop is a side branch that starts nothing further; the 15 s timer is the one that
  // carries the relay on. moveUnits2 and moveUnits3 are built the same way.
  void moveUnits() {
    advance("spell2");
    AddTimer(3, &SurvivalLevel1::dropSpells1);
    AddTimer(15, &SurvivalLevel1::spawnWave3);
  }
  void dropSpells1() { dropSpells(0); }
  void spawnWave3() {
    caption("Wave 3");
    // Takes away the circle that advance put up 15 s earlier, so the old prompt does not stay
    // through the wave.
    ClearTargetCircles();
    AddTimer(1, &SurvivalLevel1::vfxWave3);
    AddTimer(2, &SurvivalLevel1::spawnWave3Units);
  }
  void vfxWave3() { idioms::warn(*this, {"vfx7", "vfx8"}); }
  void spawnWave3Units() {
    SpawnUnits("enemy1", Army);
    SpawnUnits(pick("List_Units6"), Army1);
    SpawnUnits(pick("List_Units7"), Army1);
    AddTimer(15, &SurvivalLevel1::vfxWave4);
  }
  void vfxWave4() {
    caption("Wave 4");
    idioms::warn(*this, {"vfx5", "vfx9", "vfx9a"});
    AddTimer(1, &SurvivalLevel1::spawnWave4Units);
  }
  void spawnWave4Units() {
    SpawnUnits(pick("List_Units8"), Army);
    SpawnUnits(pick("List_Units9"), Army);
    SpawnUnits(pick("List_Units10"), Titan2);
    AddTimer(25, &SurvivalLevel1::destroyWall2);
  }

  void destroyWall2() {
    fireballs({"fireball5", "fireball6", "fireball7"});
    AddTimer(3, &SurvivalLevel1::moveUnits2);
  }
  void moveUnits2() {
    advance("spell5");
    AddTimer(3, &SurvivalLevel1::dropSpells2);
    AddTimer(15, &SurvivalLevel1::spawnWave5);
  }
  void dropSpells2() { dropSpells(1); }
  void spawnWave5() {
    caption("Wave 5");
    ClearTargetCircles();
    AddTimer(2, &SurvivalLevel1::spawnWave5Units);
  }
  void spawnWave5Units() {
    SpawnUnits(pick("List_Units11"), Army);
    AddTimer(25, &SurvivalLevel1::vfxWave6);
  }
  void vfxWave6() {
    caption("Wave 6");
    idioms::warn(*this, {"vfx10"});
    AddTimer(1, &SurvivalLevel1::spawnWave6Units);
  }
  void spawnWave6Units() {
    SpawnUnits(pick("List_Units12"), Army);
    SpawnUnits(pick("List_Units13"), Titan1);
    AddTimer(25, &SurvivalLevel1::destroyWall3);
  }

  void destroyWall3() {
    fireballs({"fireball8", "fireball9", "fireball10"});
    AddTimer(3, &SurvivalLevel1::moveUnits3);
  }
  void moveUnits3() {
    advance("spell8");
    AddTimer(3, &SurvivalLevel1::dropSpells3);
    // This gap is 18 s where the two earlier advances leave 15 s, and spawnWave7 only captions:
    // its units come 2 s later, by way of vfxWave5.
    AddTimer(18, &SurvivalLevel1::spawnWave7);
  }
  void dropSpells3() { dropSpells(2); }
  void spawnWave7() {
    caption("Wave 7");
    ClearTargetCircles();
    AddTimer(1, &SurvivalLevel1::vfxWave5);
  }
  // Despite its number this is wave 7's warning; wave 5 has none and goes from its caption
  // straight to its units.
  void vfxWave5() {
    idioms::warn(*this, {"vfx11"});
    AddTimer(1, &SurvivalLevel1::spawnWave7Units);
  }
  void spawnWave7Units() {
    SpawnUnits(pick("List_Titan"), Titan);
    SpawnUnits("enemy3", Army);
    // Hands over to the table-driven chain: entry 0's caption step, wave 8, follows 35 s after
    // wave 7's units.
    AddTimer(35, late_.warning(0));
  }

 private:
  // The next group of a randomised list, by name.
  std::string pick(const char* list) { return GetRandomisedRandomThing(list).asText(); }
  // "List_Units14" yields whichever group the list gives next, while "enemy3" comes back
  // unchanged.
  std::string troops(const char* listOrGroup) {
    return std::string_view(listOrGroup).starts_with("List_") ? pick(listOrGroup) : listOrGroup;
  }
  void caption(const char* text) { ShowDialogInPosition(idioms::kGuardPortrait, text, "BOTTOM_LEFT"); }
  void fireballs(std::initializer_list<const char*> places) {
    for (const char* place : places) CastSpell("Fireball", 1, place, 0);
  }
  void advance(const char* circle) {
    caption("Move forward!");
    AddTargetCircleWithArrow(circle);
  }
  void dropSpells(std::size_t k) {
    const int d = static_cast<int>(random(1, 4));
    drawn_[k] = d;
    const Drop& drop = kDrops[k];
    // Draws 1, 2 and 3 take rows 0, 1 and 2, and any other value takes row 3, so the index stays
    // inside the table. For k = 1 and a draw of 2, Fireball falls at "spell4", Fireball at
    // "spell5" and Terror at "spell6", at level 15. `k` itself is not checked and must be below 3.
    const Triple& row = drop.rows[d == 1 || d == 2 || d == 3 ? d - 1 : 3];
    for (std::size_t i = 0; i < 3; ++i) DropSpell(row[i], drop.level, drop.at[i]);
  }

  void lateCaption(std::size_t k) {
    // The temporary string lives until the end of this statement, so the pointer is good for the
    // call but must not be kept.
    caption(("Wave " + std::to_string(k + 8)).c_str());
    idioms::warn(*this, {"vfx11"});
    late_.arriveAfter(k, 1);
  }
  // Waves 8 and 9 bring groups new to the battle; from wave 10 on the groups come again.
  void lateSpawn(std::size_t k) {
    const LateWave& w = kLateWaves[k];
    // By entry 2 everything has been on the field before: "enemy3" came with wave 7, and lists 14
    // and 15 were first used by waves 8 and 9. A reordered table needs this bound checked again.
    if (k < 2) {
      SpawnUnits(troops(w.troops), Army);
      SpawnUnits(pick("List_Titan"), Titan);
    } else {
      RespawnUnits(troops(w.troops), Army);
      RespawnUnits(pick("List_Titan"), Titan);
    }
    // The last entry's 0 starts no timer, so after wave 16 only the 900 s timer is left.
    if (w.nextAfter > 0) late_.nextAfter(k, w.nextAfter);
  }

  // Here a higher suffix means a lower value, and the waves climb towards the plain names: Army2
  // at deploy, Army1 in waves 2 and 3, Army from wave 3 on; Titan3 in wave 2, Titan2 in wave 4,
  // Titan1 in wave 6, Titan from wave 7.
  int Army = 20;
  int Army1 = 18;
  int Army2 = 15;
  int Titan = 50;
  int Titan1 = 40;
  int Titan2 = 35;
  int Titan3 = 30;
  int destroyed = 0;
  std::array<int, 3> drawn_{};
  // Declared last, so the other members are initialised before it. Its functions capture `this`,
  // so they hold only while this object stays alive at the same address.
  idioms::SpawnChain late_;  // waves 8 to 16
};

}  // namespace

std::vector<LevelEntry> survivalLevel1Levels() { return {level<SurvivalLevel1>("Survival_Level1")}; }

}  // namespace bs::levels
