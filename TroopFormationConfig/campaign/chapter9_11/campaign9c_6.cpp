// The three-stage portal battle: after the opening camera, five portal stones light at random
// moments, then the boss and the stage's wave groups come through, each behind its own warning, the
// waves in random order; a stage ends at a death that leaves no enemy alive, the next one 4 s later,
// and 4 s after the third the level wins.
#include <string>

#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

// Cycles through one loop three times, with bossStage saying which round is running. The end of
// the opening camera sets it to 1 and starts the stone sequence; the end of that sequence picks
// the stage's spawn list. onUnitDestroyed advances the number and restarts the stones, or
// schedules the win after the third round. Steps are linked by timers, so each reads bossStage
// when it fires, not when it was scheduled.
constexpr const char* kStones = "ElderStone_EnergyPropStones";
constexpr const char* kPortals = "List_Portal_Effect_Locations";

class Campaign9c_6 final : public Level {
 public:
  Campaign9c_6() {
    createList("List_Spawn_Unit_IDs_WaveOne", {"1A", "1B", "1C", "1D"});
    createList("List_Spawn_Unit_IDs_WaveTwo", {"2A", "2B", "2C"});
    createList("List_Spawn_Unit_IDs_WaveThree", {"3A", "3B", "3C", "3D", "3E", "3F"});
    createList(kPortals,
               {"Portal_Stone_1", "Portal_Stone_2", "Portal_Stone_3", "Portal_Stone_4", "Portal_Stone_5"});
    define(handler::QueueAssets, &Campaign9c_6::QueueAssets);
    define(handler::onDeployStart, &Campaign9c_6::onDeployStart);
    define(handler::onLevelStart, &Campaign9c_6::onLevelStart);
    define(handler::onCameraAnimationFinish, &Campaign9c_6::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &Campaign9c_6::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign9c_6::createStartingTroops);
    define("StartSpawningEffect", &Campaign9c_6::StartSpawningEffect);
    define("onStartingEffectEnded", &Campaign9c_6::onStartingEffectEnded);
    define("FirstSpawn", &Campaign9c_6::FirstSpawn);
    define("SecondSpawn", &Campaign9c_6::SecondSpawn);
    define("ThirdSpawn", &Campaign9c_6::ThirdSpawn);
    define("SpawnUnitWithEffect", &Campaign9c_6::SpawnUnitWithEffect);
  }

 private:
  // The library call takes one flat argument list, so the list's name goes first and its items
  // follow.
  void createList(const char* name, std::initializer_list<const char*> items) {
    std::vector<Value> args{Value(name)};
    for (const char* item : items) args.emplace_back(item);
    library().CreateRandomisedListOfThings(Args(args));
  }

  void QueueAssets() {
    QueueVFX(idioms::kWarningEffect);
    QueueVFX(kStones);
  }

  void onDeployStart() { ShowDialog("talkingheads/full/archivist", "TXT_CAMPAIGN9C_6_1"); }

  void onLevelStart() {
    // No enemy is alive between stages, so the ordinary victory rule would end the battle after
    // the first one.
    SetWinnable(false);
    SetVictoryBarEnabled(false);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    // Other camera animations are ignored; until this one ends bossStage is 0 and deaths advance
    // nothing.
    if (cameraName != "BATTLE_START") return;
    HideDialog();
    bossStage = 1;
    AddTimer(2, &Campaign9c_6::StartSpawningEffect);
  }

  // The portal sequence: every stone once, in a new order, at randomly spaced moments.
  void StartSpawningEffect() {
    const int n = GetSizeOfRandomisedList(kPortals);
    double offset = 0;
    for (int i = 1; i <= n; ++i) {
      // Each offset is computed from i, not added to the last one. If random() gives 0 to 1, stone
      // 1 lights 1.5 to 1.75 s after the call and stone 5 after 3.5 to 4.75 s.
      offset = i * (0.5 + random() / 4);
      const Value stone = GetRandomisedRandomThing(kPortals);
      AddTimer(1 + offset, PlayVFX, kStones, stone);
    }
    // After the loop offset still holds the last stone's value, so this step is due at the same
    // moment as that stone.
    AddTimer(1 + offset, &Campaign9c_6::onStartingEffectEnded);
  }

  void onStartingEffectEnded() {
    // The first stage waits 2 s more; the later ones spawn as soon as the sequence ends.
    if (bossStage == 1)
      AddTimer(2, &Campaign9c_6::FirstSpawn);
    else if (bossStage == 2)
      SecondSpawn();
    else if (bossStage == 3)
      ThirdSpawn();
  }

  void FirstSpawn() { spawnStage("List_Spawn_Unit_IDs_WaveOne"); }
  void SecondSpawn() { spawnStage("List_Spawn_Unit_IDs_WaveTwo"); }
  void ThirdSpawn() { spawnStage("List_Spawn_Unit_IDs_WaveThree"); }

  void spawnStage(const char* list) {
    AddTimer(1.4, HideDialog);
    // The boss returns in every stage and so needs a respawn; each wave group is listed for one
    // stage and is spawned once.
    SpawnUnitWithEffect("Boss", true);
    const int n = GetSizeOfRandomisedList(list);
    // Warnings come 0.2 s apart: the first at 1.2 s, the sixth of stage three at 2.2 s, with the
    // units 1 s behind each. Dividing by 5.0 matters, as k / 5 in integers would give 0 for k
    // below 5.
    for (int k = 1; k <= n; ++k)
      AddTimer(1 + k / 5.0, &Campaign9c_6::SpawnUnitWithEffect, GetRandomisedRandomThing(list), false);
    AddTimer(1, StopVFX, kStones);
  }

  // The item is a name suffix: "1A" shows its warning at "Spawn_Effect_1A" and brings the group
  // "unitSpawn_1A".
  void SpawnUnitWithEffect(std::string item, bool respawn) {
    PlayVFX(idioms::kWarningEffect, "Spawn_Effect_" + item);
    if (respawn)
      AddTimer(1, RespawnUnits, "unitSpawn_" + item, Army);
    else
      AddTimer(1, SpawnUnits, "unitSpawn_" + item, Army);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (GetUnits("*", "*", 1).empty()) {
      if (bossStage == 1 || bossStage == 2) {
        AddTimer(4, &Campaign9c_6::StartSpawningEffect);
        // The stones restart 4 s from now, so the new number is in place before
        // onStartingEffectEnded reads it.
        ++bossStage;
      } else if (bossStage == 3) {
        AddTimer(4, Win);
      }
    }
    // Runs at the boss's death in any stage, whether or not other enemies still live.
    if (unit.spawnId() == "unitSpawn_Boss") AddTimer(4.5, HideDeadUnit, unit);
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    // These names repeat the constructor's three wave lists plus the boss; a group added there
    // must be added here to show in the preview.
    for (const char* item :
         {"Boss", "1A", "1B", "1C", "1D", "2A", "2B", "2C", "3A", "3B", "3C", "3D", "3E", "3F"})
      SpawnUnits(std::string("unitSpawn_") + item, Army);
  }

  int bossStage = 0;
  int Army = 23;
};

}  // namespace

std::vector<LevelEntry> campaign9c_6Levels() { return {level<Campaign9c_6>("campaign9c_6")}; }

}  // namespace bs::levels::ch911
