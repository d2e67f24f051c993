#include "TroopFormationConfig/campaign/chapter4_8/kill_count_filler.hpp"

namespace bs::levels::ch48 {

KillCountFiller::KillCountFiller(const KillCountFillerLevel& row) : row_(row) {
  if (!row_.armyInCreate) Army = Value(row_.army);
  if (row_.titan) Titan = Value(row_.titan);
  if (!row_.queued.empty()) define("QueueAssets", &KillCountFiller::QueueAssets);
  define("onDeployStart", &KillCountFiller::onDeployStart);
  define("createStartingTroops", &KillCountFiller::createStartingTroops);
  define("onLevelStart", &KillCountFiller::onLevelStart);
  define("onUnitDestroyed", &KillCountFiller::onUnitDestroyed);
  if (!row_.introLine.empty()) define("onCameraAnimationFinish", &KillCountFiller::onCameraAnimationFinish);

  // Each trap's enter callback is a function of its own, named after its area.
  callbackNames_.reserve(row_.deployTraps.size() + row_.levelStartTraps.size());
  for (const auto* traps : {&row_.deployTraps, &row_.levelStartTraps})
    for (const FillerTrap& trap : *traps) {
      const char* name = callbackNames_.emplace_back(trap.area + "_onTriggerEnter").c_str();
      Function fn([this, &trap](UnitHandle unit) { trapEntered(trap, unit); }, name);
      define(name, fn);
      trapCallbacks_.push_back(fn);
    }
  for (const FillerThreshold& t : row_.thresholds)
    for (const FillerStep& s : t.steps)
      if (s.kind == FillerStep::TitanLater) {
        titanLater_ = &s.spawn;
        define("SpawnOneEnemyUnit", &KillCountFiller::SpawnOneEnemyUnit);
      }
}

void KillCountFiller::QueueAssets() {
  for (const std::string& effect : row_.queued) QueueVFX(effect);
}

void KillCountFiller::onDeployStart() {
  for (const EffectAt& e : row_.deployEffects) PlayVFX(e.effect, e.locator);
  if (row_.winnableAt) SetWinnable(false);
  createStartingTroops(false);
  for (const GroupSpawn& s : row_.afterStarting) request(s);
  arm(row_.deployTraps);
}

void KillCountFiller::createStartingTroops(Value forPlinthInspector) {
  if (row_.armyInCreate) Army = Value(row_.army);
  for (const GroupSpawn& s : row_.starting) request(s);
  if (!previewing(forPlinthInspector)) return;
  for (const GroupSpawn& s : row_.starting) request(s);
  for (const GroupSpawn& s : row_.previewLater) request(s);
}

void KillCountFiller::onLevelStart() { arm(row_.levelStartTraps); }

void KillCountFiller::arm(const std::vector<FillerTrap>& traps) {
  const std::size_t first = &traps == &row_.deployTraps ? 0 : row_.deployTraps.size();
  for (std::size_t i = 0; i < traps.size(); ++i)
    SetTriggerCallbacks(traps[i].area, trapCallbacks_[first + i], nil);
}

void KillCountFiller::trapEntered(const FillerTrap& trap, UnitHandle unit) {
  if (!unit.attacker()) return;
  if (row_.trapDisablesFirst) {
    DisableTrigger(trap.area);
    request(trap.spawn);
  } else {
    request(trap.spawn);
    DisableTrigger(trap.area);
  }
}

void KillCountFiller::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  for (const FillerThreshold& t : row_.thresholds) {
    if (destroyed != t.kills) continue;
    for (const FillerStep& s : t.steps) {
      if (s.kind == FillerStep::Group)
        request(s.spawn);
      else if (s.kind == FillerStep::TitanLater)
        AddTimer(1, &KillCountFiller::SpawnOneEnemyUnit);
      else
        PlayVFX(kWarning, s.at);
    }
  }
  if (row_.winnableAt && destroyed == row_.winnableAt) SetWinnable(true);
}

void KillCountFiller::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName == "CAMERA_INTRO*") ShowDialog(kPortrait, row_.introLine);
}

void KillCountFiller::SpawnOneEnemyUnit() { request(*titanLater_); }

}  // namespace bs::levels::ch48
