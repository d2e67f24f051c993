// campaign6c_4: two halves, each switched by the third death in its own starting group; every switched unit
// is logged. A titan at the 7th kill, the last group and the end at the 14th; lost at 300 s.
#include "TroopFormationConfig/campaign/chapter4_8/staged_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

// Counts deaths at two levels: one total for the battle and one for each starting half. The group
// pairs given to the base class become parties_[0] for the left and parties_[1] for the right, and
// onUnitDestroyed picks the pair by the dead unit's group. The total, destroyed, comes from the
// base class and releases the titan and the last group whatever state the halves are in.
class Campaign6c_4 final : public StagedBattle {
 public:
  Campaign6c_4() : StagedBattle({{"left2", "left3"}, {"right2", "right3"}}) {
    define(handler::QueueAssets, &Campaign6c_4::QueueAssets);
    define(handler::onDeployStart, &Campaign6c_4::onDeployStart);
    define(handler::createStartingTroops, &Campaign6c_4::createStartingTroops);
    define(handler::onLevelStart, &Campaign6c_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign6c_4::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN6C_4_1");
  }
  void createStartingTroops(Value forPlinthInspector) {
    // These six groups stand on the field in battle and preview alike; those after the preview
    // test are extra for the inspector.
    for (const char* group : {"startLeft", "startRight", "left2", "left3", "right2", "right3"})
      SpawnUnits(group, Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start", Army);
    SpawnUnits("start1", Army);
    SpawnUnits("startTitan", Titan);
    SpawnUnits("ragnar", Army);
    // One spawn and three respawns ask for "ragnar" four times in all.
    for (int i = 0; i < 3; ++i) RespawnUnits("ragnar", Army);
    SpawnUnits("startEnd", Army);
  }
  void onLevelStart() {
    SetTriggerCallbacks("left", nil, nil);
    SetTriggerCallbacks("right", nil, nil);
    SetAI1();
    SetAI2();
    idioms::losingClock(*this, 300);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    const std::string group = unit.spawnId();
    // The increment sits behind the group test, so only "startLeft" deaths raise it. Three of
    // those plus four other defenders make leftdestroyed 3 but destroyed 7, and the party switches
    // once, at exactly 3.
    if (group == "startLeft" && ++leftdestroyed == 3) switchParties(parties_[0], true);
    if (group == "startRight" && ++rightdestroyed == 3) switchParties(parties_[1], true);
    if (destroyed == 7) {
      SpawnUnits("start1", nil);
      PlayVFX(idioms::kWarningEffect, "titan");
      AddTimer(1, SpawnUnits, "startTitan", Titan);
    }
    if (destroyed == 14) {
      SpawnUnits("startEnd", Army);
      // The end follows 12 s after the last group is spawned, whether or not that group has been
      // beaten.
      AddTimer(12, &Campaign6c_4::endgame);
    }
  }

  int leftdestroyed = 0;
  int rightdestroyed = 0;
  int Army = 7;
  int Titan = 15;
};

}  // namespace

std::vector<LevelEntry> campaign6c_4Levels() { return {level<Campaign6c_4>("campaign6c_4")}; }

}  // namespace bs::levels::ch48
