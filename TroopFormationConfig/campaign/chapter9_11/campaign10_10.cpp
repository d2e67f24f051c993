// The commander battle: an allied party fights beside the player, a story commander must live (his
// death loses 3 s later), his health is read once a second and each of three thresholds brings a line
// and five seconds of invincibility; the second wave holds until seven or fewer enemies are left, and
// the level wins 1 s after the last enemy's death.
#include "TroopFormationConfig/campaign/chapter9_11/common.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {
namespace {

class Campaign10_10 final : public Level {
 public:
  Campaign10_10() {
    define(handler::onDeployStart, &Campaign10_10::onDeployStart);
    define(handler::onLevelStart, &Campaign10_10::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10_10::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign10_10::createStartingTroops);
    define("CheckCommanderHealth", &Campaign10_10::CheckCommanderHealth);
    define("ClearShowDialog", &Campaign10_10::ClearShowDialog);
    define("InvincibleForShortTime", &Campaign10_10::InvincibleForShortTime);
    define("SecondWaveStandGuard", &Campaign10_10::SecondWaveStandGuard);
    define("HideTalkingHead", &Campaign10_10::HideTalkingHead);
  }

 private:
  void onDeployStart() {
    SpawnUnits("Enemy", Army2);
    SpawnUnits("Enemy1", Army);
    SetWinnable(false);
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10_10_2");
    for (UnitHandle u : GetUnits("*", "*", 2)) SetForceShowBannerIcon(u, true);
    AddTimer(4.5, &Campaign10_10::HideTalkingHead);
  }

  void onLevelStart() {
    SetAlliedPlayers(0, 2);
    SetEnemyPlayers(1, 2);
    // A map without the commander leaves nothing to poll.
    if (UnitHandle commander = GetUnits("*", "Hero_Story_Commander*").first())
      CheckCommanderHealth(commander, 0);
    SecondWaveStandGuard(true);
  }

  // One poll: at most one threshold row per poll, each in turn, then the next poll while he lives.
  void CheckCommanderHealth(UnitHandle commander, double shown) {
    struct Row {
      double below;
      const char* key;
    };
    static constexpr Row rows[] = {
        {0.6, "TXT_CAMPAIGN_10_10_4"}, {0.4, "TXT_CAMPAIGN_10_10_5"}, {0.2, "TXT_CAMPAIGN_10_10_6"}};
    const double h = commander.health();
    const int n = toInteger<int>(shown);
    if (n >= 0 && n < 3 && h < rows[n].below) {
      ClearShowDialog(idioms::kGuardPortrait, rows[n].key);
      InvincibleForShortTime(commander);
      shown = n + 1;
    }
    if (h > 0) AddTimer(1, &Campaign10_10::CheckCommanderHealth, commander, shown);
  }

  // The new line replaces whatever line is showing instead of queueing behind it.
  void ClearShowDialog(std::string portrait, std::string key) {
    HideDialog();
    ShowDialog(portrait, key);
  }

  void InvincibleForShortTime(UnitHandle unit) {
    EnableInvincibility(unit);
    AddTimer(5, DisableInvincibility, unit);
  }

  void SecondWaveStandGuard(bool flag) {
    for (UnitHandle u : GetUnits("secondWave_[START]")) SetUnitStandGuard(u, flag);
  }

  void HideTalkingHead() { HideDialog(); }

  void onUnitDestroyed(UnitHandle unit) {
    if (unit.id() == "Hero_Story_Commander7") {
      AddTimer(1, &Campaign10_10::ClearShowDialog, idioms::kGuardPortrait, "TXT_CAMPAIGN_10_10_7");
      AddTimer(3, Lose);
      return;
    }
    const std::size_t left = GetUnits("*", "*", 1).size();
    if (left == 0)
      AddTimer(1, Win);
    else if (left <= 7)
      SecondWaveStandGuard(false);
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army2);
    SpawnUnits("Enemy1", Army);
    SpawnUnits("secondWave_[START]", Army);
  }

  int Army = 24;
  int Army2 = 24;
  [[maybe_unused]] int Army1 = 24;  // set as the level sets it; read by nothing
};

}  // namespace

std::vector<LevelEntry> campaign10_10Levels() { return {level<Campaign10_10>("campaign10_10")}; }

}  // namespace bs::levels::ch911
