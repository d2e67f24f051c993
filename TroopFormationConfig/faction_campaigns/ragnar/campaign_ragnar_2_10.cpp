// The chapter-2 finale: a boss and four escort groups through the portals, twice. Each stage opens
// with three portal stones lighting in shuffled order; the escort's codes come shuffled from their
// list. A death that leaves no defender alive clears the stage, even with groups of it still due
// (they then come during the next); in the second stage each such death wins 4 s later.
#include <string>

#include "TroopFormationConfig/faction_campaigns/ragnar/portal_spawn.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {

constexpr const char* kStone = "ElderStone_EnergyPropStones";
constexpr const char* kWaveOne = "List_Spawn_Unit_IDs_WaveOne";
constexpr const char* kWaveTwo = "List_Spawn_Unit_IDs_WaveTwo";
constexpr const char* kStones = "List_Portal_Effect_Locations";

class CampaignRagnar2_10 final : public Level {
 public:
  CampaignRagnar2_10() {
    CreateRandomisedListOfThings(kWaveOne, "1A", "1B", "1C", "1D");
    CreateRandomisedListOfThings(kWaveTwo, "2A", "2B", "2C", "2D");
    CreateRandomisedListOfThings(kStones, "Portal_Stone_2", "Portal_Stone_3", "Portal_Stone_4");
    define(handler::QueueAssets, &CampaignRagnar2_10::QueueAssets);
    define(handler::onDeployStart, &CampaignRagnar2_10::onDeployStart);
    define(handler::onLevelStart, &CampaignRagnar2_10::onLevelStart);
    define(handler::onCameraAnimationFinish, &CampaignRagnar2_10::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &CampaignRagnar2_10::onUnitDestroyed);
    define(handler::createStartingTroops, &CampaignRagnar2_10::createStartingTroops);
    define("StartSpawningEffect", &CampaignRagnar2_10::StartSpawningEffect);
    define("onStartingEffectEnded", &CampaignRagnar2_10::onStartingEffectEnded);
    define("FirstSpawn", &CampaignRagnar2_10::FirstSpawn);
    define("SecondSpawn", &CampaignRagnar2_10::SecondSpawn);
    define("SpawnUnitWithEffect", &CampaignRagnar2_10::SpawnUnitWithEffect);
  }

 private:
  void QueueAssets() {
    QueueVFX(idioms::kWarningEffect);
    QueueVFX(kStone);
  }

  void onDeployStart() {
    createStartingTroops(false);
    SetAutoOrdersButtonEnabled(false);
  }

  void onLevelStart() {
    SetWinnable(false);
    SetAutoOrdersButtonEnabled(true);
    SetVictoryBarEnabled(false);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "BATTLE_START") return;
    bossStage = 1;
    AddTimer(2, &CampaignRagnar2_10::StartSpawningEffect);
  }

  // The stones light one after another, each at i x (0.5 to 0.75) s past the first second; the stage
  // goes on right after the last.
  void StartSpawningEffect() {
    double offset = 0;
    const int stones = GetSizeOfRandomisedList(kStones);
    for (int i = 1; i <= stones; ++i) {
      offset = i * (0.5 + random() / 4);
      AddTimer(1 + offset, PlayVFX, std::string(kStone), GetRandomisedRandomThing(kStones));
    }
    AddTimer(1 + offset, &CampaignRagnar2_10::onStartingEffectEnded);
  }

  void onStartingEffectEnded() {
    if (bossStage == 1)
      AddTimer(2, &CampaignRagnar2_10::FirstSpawn);
    else if (bossStage == 2)
      SecondSpawn();
  }

  void FirstSpawn() { spawnStage(Titan, kWaveOne); }
  void SecondSpawn() { spawnStage(Army, kWaveTwo); }  // the second boss at `Army`, not `Titan`

  void spawnStage(const Value& bossLevel, const char* escort) {
    SpawnUnitWithEffect("Boss", true, bossLevel);
    const int groups = GetSizeOfRandomisedList(escort);
    for (int i = 1; i <= groups; ++i)
      AddTimer(1 + i / 5.0, &CampaignRagnar2_10::SpawnUnitWithEffect, GetRandomisedRandomThing(escort), false,
               Army);
    AddTimer(1, StopVFX, std::string(kStone));
  }

  void SpawnUnitWithEffect(std::string code, bool respawn, Value unitLevel) {
    spawnUnitWithEffect(*this, code, respawn, unitLevel);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (GetUnits("*", "*", 1).empty()) {
      if (bossStage == 1) {
        AddTimer(4, &CampaignRagnar2_10::StartSpawningEffect);
        bossStage = 2;
      } else if (bossStage == 2) {
        AddTimer(4, Win);
      }
    }
    if (unit.spawnId() == "unitSpawn_Boss") AddTimer(4.5, HideDeadUnit, unit);
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!forPlinthInspector.truthy()) return;
    for (const char* code : {"1A", "1B", "1C", "1D", "2A", "2B", "2C", "2D"})
      SpawnUnits(std::string("unitSpawn_") + code, Army);
    SpawnUnits("unitSpawn_Boss", Titan);
  }

  Value Army = 14;
  Value Titan = 18;
  [[maybe_unused]] Value SpellLevel = 0;
  [[maybe_unused]] int Rank = 0;
  int bossStage = 0;  // 1 from the opening camera's end, 2 once the first stage is cleared
};

}  // namespace

std::vector<LevelEntry> campaignRagnar2_10Levels() {
  return {level<CampaignRagnar2_10>("campaign_ragnar_2_10")};
}

}  // namespace bs::levels
