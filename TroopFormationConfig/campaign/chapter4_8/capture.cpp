#include "TroopFormationConfig/campaign/chapter4_8/capture.hpp"

#include <deque>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {

void CapturePoll::triggercheck() {
  DefendersZone1 = CountDefendersInTrigger(zone_) > 0;
  AttackersZone1 = CountAttackersInTrigger(zone_) > 0;
  Success();
}

void CapturePoll::Success() {
  AddTimer(3.0, &CapturePoll::triggercheck);
  Captured1 = AttackersZone1 && !(needsNoDefender_ && DefendersZone1);
  if (Captured1)
    whenTaken();
  else
    whenNotTaken();
}

namespace {

// The template: the zone taken by any attacker brings a line and a two-wave counter-attack; the 7th
// defender kill wins, taken or not; a 240 s clock and no Lose timer.
class Campaign4c_1 final : public CapturePoll {
 public:
  Campaign4c_1() : CapturePoll("trigger1", false) {
    define("QueueAssets", &Campaign4c_1::QueueAssets);
    define("onDeployStart", &Campaign4c_1::onDeployStart);
    define("createStartingTroops", &Campaign4c_1::createStartingTroops);
    define("onLevelStart", &Campaign4c_1::onLevelStart);
    define("onUnitDestroyed", &Campaign4c_1::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(kWarning); }
  void onDeployStart() {
    createStartingTroops(false);
    ShowDialog(kPortrait, "TXT_CAMPAIGN4C_1_INTRO");
  }
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start", Army);
    SpawnUnits("spawn1", Army1);
    SpawnUnits("spawn2", Army1);
  }
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    SetBattleTimeoutTime(240);
    SetTriggerCallbacks("trigger1", nil, nil);
    AddTargetCircle("circle");
    triggercheck();
  }
  void whenTaken() override { wincondition(); }
  void wincondition() {
    cancelPolls();
    ShowDialog(kPortrait, "TXT_CAMPAIGN4C_1_CLAIM");
    AddTimer(1, &Campaign4c_1::warnwave1);
  }
  void warnwave1() {
    for (const char* at : {"fx1", "fx2", "fx2a"}) PlayVFX(kWarning, at);
    AddTimer(1, &Campaign4c_1::spawnwave1);
  }
  void spawnwave1() {
    SpawnUnits("spawn1", Army);
    AddTimer(19, &Campaign4c_1::warnwave2);
  }
  void warnwave2() {
    for (const char* at : {"fx3", "fx4"}) PlayVFX(kWarning, at);
    AddTimer(1, &Campaign4c_1::spawnwave2);
  }
  void spawnwave2() { SpawnUnits("spawn2", Army1); }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 7) Win();
  }

  int destroyed = 0;
  int Army = 4;
  int Army1 = 4;
};

// A one-shot trap of the capture members: the first attacker in the area brings its groups.
struct CaptureTrap {
  const char* area;
  std::vector<GroupSpawn> groups;
};

// Won with the zone held by attackers alone: at once (campaign6g_3) or 3 s after the first such poll
// (campaign7a_4); both arm their traps at Fight and poll to the end of the battle.
class CaptureAndWin : public CapturePoll {
 protected:
  CaptureAndWin(std::string zone, std::vector<CaptureTrap> traps)
      : CapturePoll(zone, true), zone_(std::move(zone)), traps_(std::move(traps)) {
    define("onDeployStart", &CaptureAndWin::onDeployStart);
    define("createStartingTroops", &CaptureAndWin::createStartingTroops);
    define("onLevelStart", &CaptureAndWin::onLevelStart);
    for (const CaptureTrap& trap : traps_) {
      Function fn([this, &trap](UnitHandle unit) { trapEntered(trap, unit); },
                  names_.emplace_back(std::string(trap.area) + "_onTriggerEnter").c_str());
      define(fn.name(), fn);
      callbacks_.push_back(fn);
    }
  }
  virtual void onDeployStart() = 0;
  virtual void createStartingTroops(Value forPlinthInspector) = 0;
  void onLevelStart() {
    for (std::size_t i = 0; i < traps_.size(); ++i) SetTriggerCallbacks(traps_[i].area, callbacks_[i], nil);
    SetTriggerCallbacks(zone_, nil, nil);
    triggercheck();
    SetBattleTimeoutTime(360, 0);
    AddTimer(360, Lose);
  }
  virtual Value trapLevel() const = 0;

 private:
  void trapEntered(const CaptureTrap& trap, UnitHandle unit) {
    if (!unit.attacker()) return;
    for (const GroupSpawn& s : trap.groups) request(*this, s, trapLevel(), Value());
    DisableTrigger(trap.area);
  }

  const std::string zone_;
  const std::vector<CaptureTrap> traps_;
  std::deque<std::string> names_;
  std::vector<Function> callbacks_;
};

class Campaign6g_3 final : public CaptureAndWin {
 public:
  Campaign6g_3()
      : CaptureAndWin("Capture",
                      {{"trap", {spawn("start1")}}, {"trap1", {spawn("start2"), respawn("start3")}}}) {
    define("QueueAssets", &Campaign6g_3::QueueAssets);
  }

 private:
  void QueueAssets() { QueueVFX(kWarning); }
  void onDeployStart() override {
    AddTargetCircle("Capture");
    createStartingTroops(false);
    SetWinnable(false);
    AddTimer(1, SpawnUnits, "startTitan", Titan);
    PlayVFX(kWarning, "titan");
    AddTimer(4, HideDialog);
  }
  void createStartingTroops(Value forPlinthInspector) override {
    SpawnUnits("start", Army);
    if (!previewing(forPlinthInspector)) return;
    for (const char* group : {"start", "start1", "start2", "start3"}) SpawnUnits(group, Army);
    SpawnUnits("startTitan", Titan);
  }
  void whenTaken() override { Win(); }
  Value trapLevel() const override { return Value(Army); }

  int Army = 8;
  int Titan = 20;
};

class Campaign7a_4 final : public CaptureAndWin {
 public:
  Campaign7a_4()
      : CaptureAndWin("capture", {{"trapStart", {spawn("startTrap")}}, {"trapEnd", {spawn("startEnd")}}}) {}

 private:
  void onDeployStart() override {
    AddTargetCircle("capture");
    createStartingTroops(false);
    SetWinnable(false);
  }
  void createStartingTroops(Value forPlinthInspector) override {
    SpawnUnits("start", Army2);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start", Army2);
    SpawnUnits("startTrap", Army);
    SpawnUnits("startEnd", Army);
  }
  // Only the first poll that finds the zone taken sets the victory timer.
  void whenTaken() override {
    if (message) return;
    message = true;
    AddTimer(3, &Campaign7a_4::Victory);
  }
  void Victory() { Win(); }
  Value trapLevel() const override { return Value(Army1); }

  bool message = false;
  int Army = 15;
  int Army1 = 15;
  int Army2 = 15;
};

// The survive variant: the zone is marked, never polled; "spawn2" comes every 20 s from 10 s and the
// battle is won at 63 s, a second before its clock runs out.
class Campaign8b_1 final : public Level {
 public:
  Campaign8b_1() {
    define("onDeployStart", &Campaign8b_1::onDeployStart);
    define("createStartingTroops", &Campaign8b_1::createStartingTroops);
    define("onLevelStart", &Campaign8b_1::onLevelStart);
  }

 private:
  void onDeployStart() {
    AddTargetCircle("Capture1");
    createStartingTroops(false);
    ShowDialog(kPortrait, "TXT_KOH_1");
    AddTimer(5, &Campaign8b_1::removeText);
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn1", Army);
    SpawnUnits("spawn2", Army);
    for (int i = 0; i < 2; ++i) {
      RespawnUnits("spawn1", Army);
      RespawnUnits("spawn2", Army);
    }
  }
  void onLevelStart() {
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    AddTimer(10, &Campaign8b_1::Spawnloop);
    ShowDialog(kPortrait, "TXT_KOH_2");
    AddTimer(5, &Campaign8b_1::removeText);
    SpawnUnits("spawn1", Army);
    AddTimer(60, &Campaign8b_1::Victory);
    SetBattleTimeoutTime(64.0, 0);
  }
  void Spawnloop() {
    RespawnUnits("spawn2", Army);
    AddTimer(20, &Campaign8b_1::Spawnloop);
  }
  void Victory() { AddTimer(3, &Campaign8b_1::timeoutWin); }
  void timeoutWin() { Win(); }
  void removeText() { HideDialog(); }

  int Army = 18;
};

// The hold variant: any attacker in "Capture1" takes it; the zone must then be held for 59.5 s against
// "spawn2" every 12 s. Before the capture, each poll that finds it empty of attackers asks for "spawn1"
// 12 s later, and each attacker leaving it starts one more poll.
class Campaign8e_5 final : public CapturePoll {
 public:
  Campaign8e_5() : CapturePoll("Capture1", false) {
    define("onDeployStart", &Campaign8e_5::onDeployStart);
    define("createStartingTroops", &Campaign8e_5::createStartingTroops);
    define("onCameraAnimationFinish", &Campaign8e_5::onCameraAnimationFinish);
    define("onLevelStart", &Campaign8e_5::onLevelStart);
    define("Capture1_onTriggerLeave", &Campaign8e_5::Capture1_onTriggerLeave);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    SpawnUnits("start", Army);
  }
  void createStartingTroops(Value forPlinthInspector) {
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("spawn1", Army);
    for (int i = 0; i < 4; ++i) RespawnUnits("spawn2", Army);
    SpawnUnits("start", Army);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") ShowDialog(kPortrait, "TXT_CAMPAIGN8E_5_1");
  }
  void onLevelStart() {
    SetTriggerCallbacks("Capture1", nil, &Campaign8e_5::Capture1_onTriggerLeave);
    triggercheck();
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    AddTargetCircle("Capture1");
  }
  void Capture1_onTriggerLeave(UnitHandle unit) {
    if (!Captured1 && unit.attacker()) AddTimer(3, &Campaign8e_5::triggercheck);
  }
  void whenNotTaken() override { AddTimer(12, &Campaign8e_5::enemywave); }
  void enemywave() { SpawnUnits("spawn1", Army); }
  void whenTaken() override { wincondition(); }
  void wincondition() {
    cancelPolls();
    SpawnUnits("spawn1", Army);
    AddTimer(59.5, &Campaign8e_5::Victory);
    SetBattleTimeoutTime(60.0, 0);
    AddTimer(12, &Campaign8e_5::Spawnloop);
  }
  void Spawnloop() {
    RespawnUnits("spawn2", Army);
    AddTimer(12, &Campaign8e_5::Spawnloop);
  }
  void Victory() { Win(); }

  int Army = 20;
};

}  // namespace

std::vector<LevelEntry> captureLevels() {
  return {level<Campaign4c_1>("campaign4c_1"), level<Campaign6g_3>("campaign6g_3"),
          level<Campaign7a_4>("campaign7a_4"), level<Campaign8b_1>("campaign8b_1"),
          level<Campaign8e_5>("campaign8e_5")};
}

}  // namespace bs::levels::ch48
