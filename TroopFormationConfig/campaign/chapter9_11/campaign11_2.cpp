// Hold "finish" while three reinforcement waves come, each at its kill count or at the next 30 s mark
// of the clock, whichever is first; the enemy's majority in the zone loses the battle, and from the
// 3rd defender death on the host's rule wins it once no defender is left.
#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"
#include "TroopFormationConfig/campaign/chapter9_11/zone_majority.hpp"

namespace bs::levels::ch911 {
namespace {

constexpr const char* kSoldier = "talkingheads/full/soldier";

class Campaign11_2 final : public ZoneMajority {
 public:
  Campaign11_2() : ZoneMajority("finish") {
    define(handler::QueueAssets, &Campaign11_2::QueueAssets);
    define(handler::onDeployStart, &Campaign11_2::onDeployStart);
    define(handler::onLevelStart, &Campaign11_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign11_2::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign11_2::createStartingTroops);
    define("SetupVictoryBar", &Campaign11_2::SetupVictoryBar);
    define("SpawnWaves", &Campaign11_2::SpawnWaves);
    define("SpawnRand2", &Campaign11_2::SpawnRand2);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    campaign::enemyOpening(*this, Army, &Campaign11_2::createStartingTroops);
    ShowDialog(kSoldier, "TXT_CAMPAIGN_11_2_INTRO");
  }

  void onLevelStart() {
    SetupVictoryBar();
    triggercheck();
    AddTimer(30, &Campaign11_2::SpawnWaves);
  }

  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double m : {3.0 / 14, 5.0 / 14, 8.0 / 14, 1.0}) AddVictoryBarMarker(m);
  }

  void whenHeld() override { ShowDialog(kSoldier, "TXT_CAMPAIGN_11_2_RETREAT"); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 3) {
      SetWinnable(true);
      SpawnUnits("rand1", Army);
      ShowDialog(kSoldier, "TXT_CAMPAIGN_11_2_1");
      wave1 = true;
    } else if (destroyed == 5) {
      idioms::warn(*this, {"fx1", "fx2", "fx3"});
      AddTimer(1, &Campaign11_2::SpawnRand2);
      ShowDialog(kSoldier, "TXT_CAMPAIGN_11_2_2");
      wave2 = true;
    } else if (destroyed == 8) {
      SpawnUnits("rand3", Army1);
      ShowDialog(kSoldier, "TXT_CAMPAIGN_11_2_3");
      wave3 = true;
    } else if (destroyed == 12) {
      ShowDialog(kSoldier, "TXT_CAMPAIGN_11_2_CLOSE");
    }
  }

  void SpawnRand2() { SpawnUnits("rand2", Army2); }

  // The clock starts the first wave not yet started, one every 30 s, without warning or delay.
  void SpawnWaves() {
    AddTimer(30, &Campaign11_2::SpawnWaves);
    if (!wave1) {
      wave1 = true;
      SpawnUnits("rand1", Army);
      ShowDialog(kSoldier, "TXT_CAMPAIGN_11_2_1");
    } else if (!wave2) {
      wave2 = true;
      SpawnUnits("rand2", Army2);
      ShowDialog(kSoldier, "TXT_CAMPAIGN_11_2_2");
    } else if (!wave3) {
      wave3 = true;
      SpawnUnits("rand3", Army1);
      ShowDialog(kSoldier, "TXT_CAMPAIGN_11_2_3");
    }
  }

  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("Enemy", Army);
    SpawnUnits("rand3", Army1);
    SpawnUnits("rand1", Army);
    SpawnUnits("rand2", Army2);
  }

  int Army = 25;
  int Army1 = 25;
  int Army2 = 25;
  int destroyed = 0;
  bool wave1 = false;
  bool wave2 = false;
  bool wave3 = false;
};

}  // namespace

std::vector<LevelEntry> campaign11_2Levels() { return {level<Campaign11_2>("campaign11_2")}; }

}  // namespace bs::levels::ch911
