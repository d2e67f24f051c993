// The loss-zone defences of chapter 3: the enemy marches on a village and the battle is lost the
// moment an enemy steps into one of its loss zones, won at a number of kills. Told on campaign3a_2;
// the other defences are rows of what they change.
#include <iterator>
#include <optional>

#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels::ch3 {
namespace {

using campaign::Hud;
using campaign::Spawn;
using idioms::LevelGlobal;

// The callbacks of the loss zones, zone by zone.
constexpr const char* kZoneCallbacks[] = {"onTriggerEnter_End_Zone", "onTriggerEnter_End_Zone1",
                                          "onTriggerEnter_End_Zone2"};

struct DefenceWave {
  std::vector<const char*> warnAt;  // reinforcement warnings one second before the group; none: no warning
  Spawn spawn;
};

struct DefenceRow {
  campaign::LevelGlobals levels = {.Army = 1};
  std::vector<Spawn> deploySpawns = {{"Enemy"}};
  std::vector<const char*> lossZones = {"loss"};
  bool zonesArmedAtDeploy = true;
  bool zoneStaysArmed = true;  // else the first loss disables every zone
  int flankAreas = 1;          // 0: none; 1: with the flank line; 2: registered with no callbacks
  bool villageView = true;     // HUD lock, framing on "cam", two lines, unlock at 11.5 s
  bool eternalLines = true;    // the village view's lines and their hides
  const char* firstLine = "TXT_MISSION3A_2_1";
  std::optional<double> hideAt = std::nullopt;  // a HideDialog in the deploy phase of the viewless defences
  bool clock = true;                            // SetWinnable(false) and a 330-second clock at battle start
  bool march = true;                            // "Enemy" ordered to "loss" from 35 s, every 5 s
  std::vector<DefenceWave> waves = {{{}, {"wave1"}}};
  double firstWave = 10, waveGap = 8;
  int winAt = 7;
  std::vector<Spawn> preview = {{"Enemy"}, {"wave1"}};
  bool queueReinforcement = false;
};

class LossZoneDefence final : public Level {
 public:
  explicit LossZoneDefence(DefenceRow row) : row_(std::move(row)) {
    if (row_.queueReinforcement) define(handler::QueueAssets, &LossZoneDefence::QueueAssets);
    define(handler::onDeployStart, &LossZoneDefence::onDeployStart);
    define(handler::onLevelStart, &LossZoneDefence::onLevelStart);
    define(handler::onUnitDestroyed, &LossZoneDefence::onUnitDestroyed);
    define(handler::createStartingTroops, &LossZoneDefence::createStartingTroops);
    for (std::size_t i = 0; i < row_.lossZones.size(); ++i) {
      zoneFns_.emplace_back([this](UnitHandle u) { lossZoneEntered(u); }, kZoneCallbacks[i]);
      define(kZoneCallbacks[i], zoneFns_.back());
    }
    if (row_.flankAreas == 1) {
      define("onTriggerEnter_flankLeft", &LossZoneDefence::onTriggerEnter_flank);
      define("onTriggerEnter_flankRight", &LossZoneDefence::onTriggerEnter_flank);
    }
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }

  void onDeployStart() {
    spawnAll(*this, row_.levels, row_.deploySpawns);
    if (row_.zonesArmedAtDeploy) armZones();
    if (row_.flankAreas == 1) {
      SetTriggerCallbacks("flankLeft", &LossZoneDefence::onTriggerEnter_flank, nil);
      SetTriggerCallbacks("flankRight", &LossZoneDefence::onTriggerEnter_flank, nil);
    } else if (row_.flankAreas == 2) {
      // The flank callbacks are named here but never defined: the areas keep none.
      SetTriggerCallbacks("flankLeft", nil, nil);
      SetTriggerCallbacks("flankRight", nil, nil);
    }
    if (!row_.villageView) {
      createStartingTroops(false);
      SetWinnable(false);
      ShowDialog(idioms::kGuardPortrait, row_.firstLine);
      for (const char* zone : row_.lossZones) AddTargetCircle(zone);
      if (row_.hideAt) AddTimer(*row_.hideAt, HideDialog);
      return;
    }
    campaign::setHud(
        *this, {Hud::CameraControl, Hud::SelectionChange, Hud::MultipleSelection, Hud::AutoOrders}, false);
    createStartingTroops(false);
    SetFightButtonEnabled(false);
    AddTimer(4.5, &LossZoneDefence::villageview);
  }
  void createStartingTroops(bool forPlinthInspector) {
    if (forPlinthInspector) spawnAll(*this, row_.levels, row_.preview);
  }
  void armZones() {
    for (std::size_t i = 0; i < row_.lossZones.size(); ++i)
      SetTriggerCallbacks(row_.lossZones[i], zoneFns_[i], nil);
  }
  void showLine(const char* key) {
    if (row_.eternalLines)
      ShowDialogEternal(idioms::kGuardPortrait, key);
    else
      ShowDialog(idioms::kGuardPortrait, key);
  }

  // ---- the village view of the deploy phase ----
  void villageview() {
    FrameCamera("cam");
    showLine(row_.firstLine);
    EnableCameraControl(false);
    EnableSelectionChange(false);
    for (const char* zone : row_.lossZones) AddTargetCircle(zone);
    AddTimer(4, &LossZoneDefence::returnview);
    if (row_.eternalLines) AddTimer(4, HideDialog);
  }
  void returnview() {
    showLine("TXT_MISSION3A_2_2");
    ReturnCamera();
    AddTimer(3, &LossZoneDefence::unlock);
    if (row_.eternalLines) AddTimer(3, HideDialog);
  }
  void unlock() {
    campaign::setHud(*this, {Hud::Fight, Hud::MultipleSelection, Hud::SelectionChange, Hud::AutoOrders},
                     true);
  }

  // ---- battle ----
  void onLevelStart() {
    if (row_.march) AddTimer(35, &LossZoneDefence::march);
    if (row_.clock) SetWinnable(false);
    SetVictoryBarEnabled(false);
    if (row_.clock) idioms::losingClock(*this, 330);
    if (!row_.zonesArmedAtDeploy) armZones();
    if (!row_.waves.empty()) AddTimer(row_.firstWave, &LossZoneDefence::wave, 0);
  }
  void march() {
    GiveNamedUnitMoveOrder("Enemy", "loss");
    AddTimer(5, &LossZoneDefence::march);
  }
  // The waves form a chain: each warning brings its group a second later, each group the next step.
  void wave(int i) {
    const DefenceWave& w = row_.waves[i];
    if (w.warnAt.empty()) return spawnwave(i);
    idioms::warn(*this, w.warnAt);
    AddTimer(1, &LossZoneDefence::spawnwave, i);
  }
  void spawnwave(int i) {
    const Spawn& s = row_.waves[i].spawn;
    SpawnUnits(s.group, row_.levels.of(s.tier));
    if (i + 1 < static_cast<int>(row_.waves.size())) AddTimer(row_.waveGap, &LossZoneDefence::wave, i + 1);
  }

  void lossZoneEntered(UnitHandle unit) {
    if (!unit.defender()) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_MISSION3A_2_4");
    Lose();
    if (row_.zoneStaysArmed) return;
    for (const char* zone : row_.lossZones) DisableTrigger(zone);
  }
  void onTriggerEnter_flank(UnitHandle unit) {
    if (!unit.defender()) return;
    ShowDialog(idioms::kGuardPortrait, "TXT_MISSION3A_2_3");
    DisableTrigger("flankLeft");
    DisableTrigger("flankRight");
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    if (++destroyed == row_.winAt) Win();
  }

  const DefenceRow row_;
  std::vector<Function> zoneFns_;
  int destroyed = 0;
};

// The region 3b defence: no village view, zones armed at battle start, five unwarned waves 8 s apart.
DefenceRow campaign3b_4Row() {
  return {.levels = {.Army = 1, .Army2 = 2, .Titan = 4},
          .lossZones = {"loss", "loss1", "loss2"},
          .zonesArmedAtDeploy = false,
          .zoneStaysArmed = false,
          .flankAreas = 0,
          .villageView = false,
          .firstLine = "TXT_MISSION3A_4_1",
          .clock = false,
          .march = false,
          .waves = {{{}, {"wave1"}},
                    {{}, {"wave2"}},
                    {{}, {"wave3", LevelGlobal::Army2}},
                    {{}, {"wave4"}},
                    {{}, {"Titan", LevelGlobal::Titan}}},
          .winAt = 8,
          .preview = {{"Enemy"},
                      {"wave1"},
                      {"wave2"},
                      {"wave4"},
                      {"wave3", LevelGlobal::Army2},
                      {"Titan", LevelGlobal::Titan}}};
}

// Its tuned version: the same, with a line hidden at 5 s, "Enemy" and two waves a tier up, and each wave
// after the reinforcement warning.
DefenceRow campaign3b_4ImprovedRow() {
  DefenceRow row = campaign3b_4Row();
  row.levels.Army1 = 1;
  row.deploySpawns = {{"Enemy", LevelGlobal::Army1}};
  row.hideAt = 5;
  row.waves = {{{"Wave1"}, {"wave1", LevelGlobal::Army1}},
               {{"Wave2"}, {"wave2"}},
               {{"Wave3Left", "Wave3Right"}, {"wave3", LevelGlobal::Army2}},
               {{"Wave4"}, {"wave4", LevelGlobal::Army1}},
               {{"TitanSpawn"}, {"Titan", LevelGlobal::Titan}}};
  row.preview = {{"Enemy", LevelGlobal::Army1}, {"wave1", LevelGlobal::Army1},
                 {"wave4", LevelGlobal::Army1}, {"wave2"},
                 {"wave3", LevelGlobal::Army2}, {"Titan", LevelGlobal::Titan}};
  row.queueReinforcement = true;
  return row;
}

// A defence's registration, once its loss zones are checked against their callbacks.
LevelEntry defence(const char* name, DefenceRow row) {
  checkRowCount(name, "lossZones", row.lossZones.size(), "kZoneCallbacks", std::size(kZoneCallbacks));
  return level<LossZoneDefence>(name, std::move(row));
}

}  // namespace

std::vector<LevelEntry> lossZoneDefenceLevels() {
  return {
      defence("campaign3a_2", DefenceRow{}),
      defence("campaign3a_4", DefenceRow{.deploySpawns = {{"Enemy"}, {"wave1"}},
                                         .lossZones = {"loss", "loss1"},
                                         .zoneStaysArmed = false,
                                         .flankAreas = 2,
                                         .eternalLines = false,
                                         .firstLine = "TXT_MISSION3A_4_1",
                                         .march = false,
                                         .waves = {}}),
      defence("campaign3b_4", campaign3b_4Row()),
      defence("campaign3b_4_improved", campaign3b_4ImprovedRow()),
  };
}

}  // namespace bs::levels::ch3
