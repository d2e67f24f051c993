// The fort-wave defence: its handlers, run by the member row each level passes.
#include "TroopFormationConfig/shared/fort_waves.hpp"

#include <cmath>

#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels {

using namespace fort;

// Deaths are counted up before they are compared, so 1 is the lowest count a threshold can match.
void checkFortWaves(std::string_view name, const FortWaves& row) {
  checkReleaseCounts(name, "thresholds", row.thresholds, "deaths", &FortThreshold::deaths);
}

// The level keeps a reference to the row, not a copy, so the row must outlive it. Optional
// handlers are defined only where the row gives them something to do.
FortWaveLevel::FortWaveLevel(const FortWaves& row) : row_(row) {
  if (row_.levels == FortLevels::Fixed) setLevels();
  if (!row_.queued.empty()) define(handler::QueueAssets, &FortWaveLevel::QueueAssets);
  define(handler::onDeployStart, &FortWaveLevel::onDeployStart);
  // Castle members return from onDeployStart before the starting troops, so their `starting` and
  // `preview` lists are not read.
  if (row_.levels != FortLevels::Castle)
    define(handler::createStartingTroops, &FortWaveLevel::createStartingTroops);
  define(handler::onCameraAnimationFinish, &FortWaveLevel::onCameraAnimationFinish);
  define(handler::onLevelStart, &FortWaveLevel::onLevelStart);
  define(handler::onUnitDestroyed, &FortWaveLevel::onUnitDestroyed);
  define("FireText", &FortWaveLevel::FireText);
  if (!row_.markers.empty()) define("SetupVictoryBar", &FortWaveLevel::SetupVictoryBar);
  if (row_.protectRule) {
    define("protect_onTriggerEnter", &FortWaveLevel::protect_onTriggerEnter);
    define("gameover", &FortWaveLevel::gameover);
  }
  for (const FortThreshold& t : row_.thresholds)
    for (const FortStep& s : t.steps)
      if (s.kind == FortStep::TitanLater) define("SpawnTitan", &FortWaveLevel::SpawnTitan);
}

void FortWaveLevel::QueueAssets() {
  for (const std::string& fx : row_.queued) QueueVFX(fx);
}

void FortWaveLevel::setLevels() {
  Army = row_.army;
  Army1 = row_.army1;
  Army2 = row_.army2;
  Titan = row_.titan;
}

// Built afresh from the current fields at each call, so a request takes the level as it stands at
// that moment and the fields must be set first.
Value FortWaveLevel::global(LevelGlobal at) const {
  return idioms::LevelGlobals<double>{.Army = Army, .Army1 = Army1, .Army2 = Army2, .Titan = Titan}.of(at);
}

void FortWaveLevel::request(const FortRequest& r) {
  if (r.again)
    RespawnUnits(r.group, global(r.at));
  else
    SpawnUnits(r.group, global(r.at));
}

void FortWaveLevel::onDeployStart() {
  // From here on only a Winnable step among the thresholds gives the victory rule back.
  SetWinnable(false);
  if (row_.circle) AddTargetCircle("protect");
  if (row_.levels == FortLevels::Castle) {
    Rank = GetPlayerCastleLevel();
    // Castle levels 3 and 4 both give 1, and 5 gives 2.
    Army = Rank <= 3 ? 1 : Rank - 3;
    return;
  }
  // The false flag leaves out the preview groups, so a deploy requests only `starting`.
  createStartingTroops(false);
}

void FortWaveLevel::createStartingTroops(Value forPlinthInspector) {
  if (row_.levels == FortLevels::Site) {
    // Whole site levels: 1 to 3 give 1, 4 and above two below the site; below 1 leaves Army as it was.
    Rank = GetPlinthLevel();
    // Rank is a double, hence the floor tests: 3 gives 1, 4 gives 2, but 4.5 matches neither
    // branch and Army keeps its value, 0 at first. From 20 up fractions pass, so 20.5 gives 18.5.
    if (Rank >= 1 && Rank <= 3 && Rank == std::floor(Rank))
      Army = 1;
    else if (Rank >= 20 || (Rank >= 4 && Rank == std::floor(Rank)))
      Army = Rank - 2;
  } else if (row_.levels == FortLevels::FixedInCreate) {
    // Must come before the requests below, which read these fields; until then they are 0.
    setLevels();
  }
  for (const FortRequest& r : row_.starting) request(r);
  if (!forPlinthInspector.truthy()) return;
  for (const FortRequest& r : row_.preview) request(r);
}

void FortWaveLevel::onCameraAnimationFinish(std::string cameraName) {
  // The asterisk is compared as a plain character, not as a wildcard.
  if (cameraName == "CAMERA_INTRO*" && row_.introLine)
    ShowDialog(row_.introLine->portrait, row_.introLine->key);
}

void FortWaveLevel::onLevelStart() {
  if (!row_.markers.empty()) SetupVictoryBar();
  if (row_.protectRule) SetTriggerCallbacks("protect", &FortWaveLevel::protect_onTriggerEnter);
  if (row_.firstWave) RespawnUnits("rand1", global(*row_.firstWave));
  // Scheduled for every member; FireText itself checks whether there is a line.
  AddTimer(1, &FortWaveLevel::FireText);
  if (row_.clock) SetBattleTimeoutTime(*row_.clock);
  if (row_.glows) {
    PlayVFX("ElderStone_EnergyProp", "shape1");
    for (const char* at : {"shape2", "shape3", "shape4", "shape5", "shape6"})
      PlayVFX("ElderStone_EnergyPropStones", at);
  }
}

void FortWaveLevel::FireText() {
  if (row_.firstLine) ShowDialog(row_.firstLine->portrait, row_.firstLine->key);
}

void FortWaveLevel::SetupVictoryBar() {
  SetVictoryBarType("WAVES");
  for (double m : row_.markers) AddVictoryBarMarker(m);
}

void FortWaveLevel::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  // The count rises by one per defender death, so a threshold runs at most once. With `deaths` 4
  // it runs on the fourth death; thresholds sharing a count all run, in row order, and so do the
  // steps within each.
  for (const FortThreshold& t : row_.thresholds) {
    if (t.deaths != destroyed) continue;
    for (const FortStep& s : t.steps) {
      switch (s.kind) {
        case FortStep::Wave:
          request(s.request);
          break;
        case FortStep::Line:
          ShowDialog(s.line.portrait, s.line.key);
          break;
        case FortStep::Winnable:
          SetWinnable(true);
          break;
        case FortStep::Titan:
          SpawnUnits("titan", Titan);
          break;
        case FortStep::TitanLater:
          // Steps listed after this one run at once, before the titan is requested.
          AddTimer(1, &FortWaveLevel::SpawnTitan);
          break;
        case FortStep::Warning:
          PlayVFX(idioms::kWarningEffect, s.locator);
          break;
      }
    }
  }
}

// The area stays armed: every defender that reaches it shows the line and schedules a defeat; the
// first defeat ends the battle.
void FortWaveLevel::protect_onTriggerEnter(UnitHandle unit) {
  if (!unit.defender()) return;
  ShowDialog(kGuardPortrait, "TXT_FORTWAVES1_FAIL");
  AddTimer(3, &FortWaveLevel::gameover);
}

void FortWaveLevel::gameover() { Lose(); }

void FortWaveLevel::SpawnTitan() { SpawnUnits("titan", Titan); }

}  // namespace bs::levels
