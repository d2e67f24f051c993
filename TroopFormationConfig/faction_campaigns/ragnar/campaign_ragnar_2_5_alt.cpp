// Skeletons teleport in beside the allied ragnar troops (side 2), first on a side drawn at the start
// with the allied charge towards it, then on the player's side. Whenever no skeleton is left the
// left-hand ones come again. The level restores victory nowhere: the host's rules end the battle.
#include <string>

#include "TroopFormationConfig/faction_campaigns/ragnar/portal_spawn.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {

// Runs a skeleton battle from one random side and a chain of timers. onLevelStart draws
// RagnarSideRight, and the end of the BATTLE_START camera starts the chain: first wave at once,
// allied charge at 2 s, opposite wave at 8 s, a logged count at 12 s. Both waves and the later
// refills go through SpawnSkeletons, which draws codes from a shuffled list and hands each to
// SpawnUnitWithEffect on its own timer.
constexpr const char* kKobar = "talkingheads/full/Kobar";
constexpr const char* kLeft = "List_Spawn_Unit_IDs_Left";
constexpr const char* kRight = "List_Spawn_Unit_IDs_Right";

class CampaignRagnar2_5Alt final : public Level {
 public:
  CampaignRagnar2_5Alt() {
    CreateRandomisedListOfThings(kLeft, "skeletonL1", "skeletonL2", "skeletonL3");
    CreateRandomisedListOfThings(kRight, "skeletonR1", "skeletonR2", "skeletonR3");
    define(handler::QueueAssets, &CampaignRagnar2_5Alt::QueueAssets);
    define(handler::onDeployStart, &CampaignRagnar2_5Alt::onDeployStart);
    define(handler::onLevelStart, &CampaignRagnar2_5Alt::onLevelStart);
    define(handler::onCameraAnimationFinish, &CampaignRagnar2_5Alt::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &CampaignRagnar2_5Alt::onUnitDestroyed);
    define("SpawnSkeletons", &CampaignRagnar2_5Alt::SpawnSkeletons);
    define("MarkUnits", &CampaignRagnar2_5Alt::MarkUnits);
    define("StartRagnarRunning", &CampaignRagnar2_5Alt::StartRagnarRunning);
    define("SpawnPlayerSideSkeletons", &CampaignRagnar2_5Alt::SpawnPlayerSideSkeletons);
    define("SpawnUnitWithEffect", &CampaignRagnar2_5Alt::SpawnUnitWithEffect);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    ShowDialog(idioms::kGuardPortrait, "We need to stop this fighting, we have always been allies!");
    ShowDialog(kKobar, "The Ragnar are under attack from within, your help is not required.");
  }

  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    SetEnemyPlayers(2, 1);
    SetAlliedPlayers(2, 0);
    // Drawn once, before the camera handler reads it. The charge and the second wave reuse the
    // same value, so changing it mid-battle would send them to sides that no longer match the
    // first wave.
    RagnarSideRight = random() < 0.5;
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "BATTLE_START") return;
    SpawnSkeletons(RagnarSideRight);
    HideDialog();
    ShowDialog(idioms::kGuardPortrait, "Something is teleporting in!");
    AddTimer(2, &CampaignRagnar2_5Alt::StartRagnarRunning);
    AddTimer(8, &CampaignRagnar2_5Alt::SpawnPlayerSideSkeletons);
  }

  // No side given counts as the left.
  void SpawnSkeletons(Value right) {
    const char* list = right.truthy() ? kRight : kLeft;
    const int groups = GetSizeOfRandomisedList(list);
    // Three codes give delays of 1.2, 1.4 and 1.6 s. The 5.0 keeps the division fractional: with
    // an integer 5 all three would come at 1 s. Each code is drawn here, when its timer is set,
    // not when it fires.
    for (int i = 1; i <= groups; ++i)
      AddTimer(1 + i / 5.0, &CampaignRagnar2_5Alt::SpawnUnitWithEffect, GetRandomisedRandomThing(list), true);
  }

  void StartRagnarRunning() {
    HideDialog();
    ShowDialog(kKobar, "Not more of them!");
    // The prefix and the troop's name together form the target: a right-hand draw sends
    // "[START]_MiddleRagnar" to "RightCharge_MiddleRagnar".
    const std::string charge = RagnarSideRight ? "RightCharge_" : "LeftCharge_";
    for (const char* who : {"RightRagnar", "MiddleRagnar", "LeftRagnar"})
      GiveNamedUnitMoveOrder(std::string("[START]_") + who, charge + who);
  }

  void SpawnPlayerSideSkeletons() {
    SpawnSkeletons(!RagnarSideRight);
    ShowDialog(
        kKobar,
        "There are more teleporting in on the other side, if you want to help you can take care of those.");
    // The last skeleton of this wave is due 1.6 s from now, so a count at 4 s comes after the
    // whole wave was scheduled to appear.
    AddTimer(4, &CampaignRagnar2_5Alt::MarkUnits, !RagnarSideRight);
  }

  // Only logs how many of that side's skeletons are alive.
  void MarkUnits(Value right) {
    print(GetUnits(right.truthy() ? "*skeletonR*" : "*skeletonL*", "*", 1).size());
  }

  void SpawnUnitWithEffect(std::string code, bool respawn) {
    spawnUnitWithEffect(*this, code, respawn, Value());
  }

  void onUnitDestroyed(UnitHandle) {
    // Checked at every reported death, whichever side the unit was on. The empty Value is falsy,
    // so refills ignore RagnarSideRight.
    if (GetUnits("*", "*", 1).empty()) SpawnSkeletons(Value());
  }

  bool RagnarSideRight = false;
};

}  // namespace

std::vector<LevelEntry> campaignRagnar2_5AltLevels() {
  return {level<CampaignRagnar2_5Alt>("campaign_ragnar_2_5_alt")};
}

}  // namespace bs::levels
