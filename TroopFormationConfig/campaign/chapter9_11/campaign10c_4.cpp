// campaign10c_4: hold the line. Four starting groups take their positions after Fight, six wave steps
// 20 s apart send the two wave groups again and again by the clock, the first enemy in a flank area
// calls down a one-shot volley on that flank, and an enemy reaching the loss area loses the battle.
#include <array>

#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

class Campaign10c_4 final : public Level {
 public:
  Campaign10c_4() {
    define(handler::onDeployStart, &Campaign10c_4::onDeployStart);
    define(handler::createStartingTroops, &Campaign10c_4::createStartingTroops);
    define(handler::onLevelStart, &Campaign10c_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign10c_4::onUnitDestroyed);
    define("AreaRight_onTriggerEnter", &Campaign10c_4::AreaRight_onTriggerEnter);
    define("AreaLeft_onTriggerEnter", &Campaign10c_4::AreaLeft_onTriggerEnter);
    define("lose_zone_onTriggerEnter", &Campaign10c_4::lose_zone_onTriggerEnter);
  }

 private:
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    SetTriggerCallbacks("AreaRight", &Campaign10c_4::AreaRight_onTriggerEnter);
    SetTriggerCallbacks("AreaLeft", &Campaign10c_4::AreaLeft_onTriggerEnter);
  }

  void createStartingTroops(bool forPlinthInspector) {
    starting();
    if (!forPlinthInspector) return;
    starting();
    for (int i = 0; i < 4; ++i) {
      RespawnUnits("spawnL", Army2);
      RespawnUnits("spawnR", Army3);
    }
  }
  void starting() {
    SpawnUnits("spawn1L", Army);
    SpawnUnits("spawn1R", Army1);
    SpawnUnits("spawn2L", Army);
    SpawnUnits("spawn2R", Army1);
  }

  void onLevelStart() {
    SetVictoryBarEnabled(false);
    SetTriggerCallbacks("lose_zone", &Campaign10c_4::lose_zone_onTriggerEnter);
    AddTimer(1, &Campaign10c_4::Start_SpawnMove);
    AddTimer(20, &Campaign10c_4::wave_spawn);
  }

  void Start_SpawnMove() {
    giveOrders(*this,
               {{"spawn1L", "zoneL"}, {"spawn1R", "zoneR"}, {"spawn2L", "zoneL2"}, {"spawn2R", "zoneR2"}});
  }

  void wave_spawn() {
    SetVictoryBarEnabled(true);
    SetupVictoryBar();
    SetVictoryBarFill(0);
    startright();
  }

  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double m : {0.25, 0.5, 0.75, 1.0}) AddVictoryBarMarker(m);
  }

  // The wave step: six in all, each queueing the next; steps 2, 3, 5 and 6 send the left group, steps
  // 1, 3, 4 and 6 the right one.
  void startright() {
    if (spawntotal >= 6) return;
    ++spawntotal;
    WinCondition();
    AddTimer(20, &Campaign10c_4::startright);
    if (spawntotal != 1 && spawntotal != 4) RespawnUnits("spawnL", Army2);
    if (spawntotal != 2 && spawntotal != 5) RespawnUnits("spawnR", Army3);
    if (spawntotal == 1) ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10C4_MORERIGHT");
  }

  void WinCondition() {
    if (spawntotal != 6) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10C4_FINAL");
    SetWinnable(true);
  }

  void onUnitDestroyed(UnitHandle unit) {
    const std::string group = unit.spawnId();
    if (group != "spawnL" && group != "spawnR") return;
    ++destroyed;
    static constexpr std::array<double, 24> kFill = {0.04, 0.08, 0.12, 0.16, 0.20, 0.25, 0.28, 0.32,
                                                     0.36, 0.40, 0.44, 0.50, 0.53, 0.56, 0.60, 0.64,
                                                     0.68, 0.75, 0.78, 0.80, 0.84, 0.88, 0.92, 1.0};
    if (destroyed <= 24) SetVictoryBarFill(kFill[static_cast<std::size_t>(destroyed - 1)]);
  }

  // The first defender in either flank area spends both; an attacker leaves them armed.
  void AreaRight_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    disableFlanks();
    fireballRight();
  }
  void AreaLeft_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    disableFlanks();
    fireballLeft();
  }
  void disableFlanks() {
    DisableTrigger("AreaLeft");
    DisableTrigger("AreaRight");
  }
  void fireballRight() {
    for (const char* at : {"fbr1", "fbr2", "fbr3", "fbr4", "fbr5", "fbr6"}) CastSpell("Fireball", 1, at, 0.1);
  }
  void fireballLeft() {
    for (const char* at : {"fbl1", "fbl2", "fbl3", "fbl4", "fbl5", "fbl6"}) CastSpell("Fireball", 1, at, 0.1);
  }

  void lose_zone_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN_10C4_LOSE");
    AddTimer(4, &Campaign10c_4::linebroken);
    DisableTrigger("lose_zone");
  }
  void linebroken() { Lose(); }

  int spawntotal = 0;
  int destroyed = 0;
  double Army = 24, Army1 = 24, Army2 = 24, Army3 = 24;
};

}  // namespace

std::vector<LevelEntry> campaign10c_4Levels() { return {level<Campaign10c_4>("campaign10c_4")}; }

}  // namespace bs::levels::ch911
