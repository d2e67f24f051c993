/*
 * Runs a defence from one row of data: deploy suspends victory and requests the first groups, then
 * each defender death raises a count that is compared with the row's thresholds. A matching
 * threshold plays its steps, which request groups, show lines or make victory possible again. The
 * level keeps a reference to its row, so the row must outlive it.
 */
#include "TroopFormationConfig/shared/waves_bar.hpp"

#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels::ch48 {

void checkWavesBarRow(std::string_view name, const WavesBarLevel& row) {
  checkReleaseCounts(name, "thresholds", row.thresholds, "kills", &WavesThreshold::kills);
}

WavesBar::WavesBar(const WavesBarLevel& row) : row_(row) {
  if (!row_.armyInCreate) Army = Value(row_.army);
  define(handler::onDeployStart, &WavesBar::onDeployStart);
  if (row_.preview) define(handler::createStartingTroops, &WavesBar::createStartingTroops);
  define(handler::onLevelStart, &WavesBar::onLevelStart);
  define(handler::onUnitDestroyed, &WavesBar::onUnitDestroyed);
  if (!row_.introLine.empty()) define(handler::onCameraAnimationFinish, &WavesBar::onCameraAnimationFinish);
}

void WavesBar::onDeployStart() {
  SetWinnable(false);
  if (row_.deployGroups.empty()) {
    createStartingTroops(false);
    return;
  }
  for (const idioms::GroupSpawn& s : row_.deployGroups) request(s);
}

void WavesBar::createStartingTroops(Value forPlinthInspector) {
  // Set before the requests below, because request reads Army at each call.
  if (row_.armyInCreate) Army = Value(row_.army);
  for (const idioms::GroupSpawn& s : row_.starting) request(s);
  if (!idioms::previewing(forPlinthInspector)) return;
  for (const idioms::GroupSpawn& s : row_.previewLater) request(s);
}

void WavesBar::onLevelStart() {
  SetupVictoryBar();
  if (row_.protectArea) SetTriggerCallbacks("protect", nil, nil);
}

void WavesBar::SetupVictoryBar() {
  SetVictoryBarType("WAVES");
  for (double at : row_.markers) AddVictoryBarMarker(at);
}

void WavesBar::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  // Counted before the comparison, so the first death is 1. Equality plays a threshold once, as
  // the count passes it: kills 5 matches the fifth death and not the sixth. Thresholds with the
  // same kills all play, in row order.
  ++destroyed;
  for (const WavesThreshold& t : row_.thresholds) {
    if (destroyed != t.kills) continue;
    for (const WavesStep& s : t.steps) {
      if (s.kind == WavesStep::Group)
        request(s.spawn);
      else if (s.kind == WavesStep::Line)
        ShowDialog(idioms::kGuardPortrait, s.key);
      else
        SetWinnable(true);
    }
  }
}

void WavesBar::onCameraAnimationFinish(std::string cameraName) {
  // A plain string comparison: the star is part of the name, not a wildcard.
  if (cameraName == "CAMERA_INTRO*") ShowDialog(idioms::kGuardPortrait, row_.introLine);
}

}  // namespace bs::levels::ch48
