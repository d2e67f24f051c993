// The adventure template: HUD locked until the intro lines have played, a 300 s defeat clock from
// Fight, waves released by kills, trigger areas or timers behind their reinforcement warnings, and the
// host's victory rule held back until the level's kill count.
#include "TroopFormationConfig/adventure/adventure.hpp"

namespace bs::levels {

namespace {
constexpr const char* kPortrait = "talkingheads/full/guard";
constexpr const char* kPosition = "BOTTOM_LEFT";
constexpr const char* kWarning = "PA_SpawnReinforcement";

std::vector<std::string> withEnding(const std::vector<std::string>& ids, const char* ending) {
  std::vector<std::string> out;
  for (const std::string& id : ids) out.push_back(id + ending);
  return out;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& more) {
  to.insert(to.end(), more.begin(), more.end());
}

std::string textKey(const AdventureFaction& faction, int level, int line) {
  return "TXT_" + faction.word + "ADVENTURELEVEL" + std::to_string(level) + "_" + std::to_string(line);
}
}  // namespace

std::vector<std::string> adventureSpoils(const AdventureFaction& f, int number) {
  if (number <= 0 || number > 12) return {};
  if (number == 1) return f.level1;
  if (number == 2) return withEnding(f.level1, "_5");
  if (number == 3) return f.level3;
  if (number <= 7) {
    std::vector<std::string> out = withEnding(f.level3, "_10");
    for (int n = 5; n <= number; ++n) append(out, f.addedAt5To7[n - 5]);
    return out;
  }
  std::vector<std::string> out = f.level8;
  for (int n = 11; n <= number; ++n) append(out, f.addedAt11And12[n - 11]);
  return out;
}

template <class F>
Function Adventure::levelFunction(std::string name, F&& body) {
  const char* stable = names_.emplace_back(std::move(name)).c_str();
  Function fn(std::forward<F>(body), stable);
  define(stable, fn);
  return fn;
}

Adventure::Adventure(const AdventureLevel& level, const AdventureFaction& faction)
    : row_(level),
      key1_(textKey(faction, level.number, 1)),
      key2_(textKey(faction, level.number, 2)),
      spoils_(adventureSpoils(faction, level.number)),
      Army(level.army),
      Titan(level.titan) {
  define("QueueAssets", &Adventure::QueueAssets);
  define("onDeployStart", &Adventure::onDeployStart);
  define("onCameraAnimationFinish", &Adventure::onCameraAnimationFinish);
  define("onLevelStart", &Adventure::onLevelStart);
  define("onUnitDestroyed", &Adventure::onUnitDestroyed);
  define("createStartingTroops", &Adventure::createStartingTroops);

  if (row_.intro == AdventureIntro::Framed) {
    define("talkingHead1", &Adventure::talkingHead1);
    define("framecamera", &Adventure::framecamera);
  }
  define("talkingHead2", &Adventure::talkingHead2);
  define("removeText", &Adventure::removeText);
  define("revealUI", &Adventure::revealUI);

  for (std::size_t k = 0; k < row_.waves.size(); ++k) {
    const AdventureWave& w = row_.waves[k];
    const std::string n = std::to_string(k + 1);
    if (!w.warnAt.empty()) {
      spawnVfx_.push_back(
          levelFunction(w.warningName.empty() ? "spawnVfx" + n : w.warningName, [this, k] { warn(k); }));
      spawnwave_.push_back(levelFunction("spawnwave" + n, [this, k] { spawnWave(k); }));
    } else {
      spawnVfx_.emplace_back();
      spawnwave_.emplace_back();
    }
    if (w.by == AdventureRelease::Trigger) {
      triggerEnter_.push_back(levelFunction("trigger" + n + "enter_onTriggerEnter",
                                            [this, k](UnitHandle unit) { triggerEnter(k, unit); }));
    } else {
      triggerEnter_.emplace_back();
    }
    if (!w.fireballsAt.empty()) {
      fireball_.push_back(levelFunction("fireball" + n, [this, k] { fireballs(k); }));
    } else {
      fireball_.emplace_back();
    }
  }
}

void Adventure::QueueAssets() { QueueVFX(kWarning); }

void Adventure::onDeployStart() {
  EnableSelectionChange(false);
  SetMultipleUnitSelectionButtonEnabled(false);
  SetAutoOrdersButtonEnabled(false);
  SetFightButtonEnabled(false);
  SetStandGuardButtonEnabled(false);
  createStartingTroops(Value());
  SetWinnable(false);
  SpawnUnits("start", Army);
  if (!row_.targetCircle.empty()) AddTargetCircleWithArrow(row_.targetCircle);
}

void Adventure::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName != "CAMERA_INTRO*") return;
  if (row_.intro == AdventureIntro::Framed) {
    AddTimer(1, &Adventure::framecamera);
    return;
  }
  showLine(1);
  AddTimer(4, &Adventure::removeText);
  AddTimer(5, &Adventure::talkingHead2);
}

void Adventure::framecamera() {
  FrameCamera("camera");
  AddTimer(0.5, &Adventure::talkingHead1);
  AddTimer(5.5, &Adventure::removeText);
  AddTimer(6, ReturnCamera);
  AddTimer(7, &Adventure::talkingHead2);
  AddTimer(12, &Adventure::removeText);
  AddTimer(13, &Adventure::revealUI);
  EnableCameraControl(false);
}

void Adventure::talkingHead1() { showLine(1); }

void Adventure::talkingHead2() {
  showLine(2);
  if (row_.intro == AdventureIntro::Framed) return;  // framecamera queued the rest of the intro
  AddTimer(4, &Adventure::removeText);
  AddTimer(5, &Adventure::revealUI);
}

void Adventure::showLine(int line) {
  ShowDialogEternalInPosition(kPortrait, line == 1 ? key1_ : key2_, kPosition);
}

void Adventure::removeText() { HideDialog(); }

void Adventure::revealUI() {
  EnableSelectionChange(true);
  SetMultipleUnitSelectionButtonEnabled(true);
  SetAutoOrdersButtonEnabled(true);
  SetFightButtonEnabled(true);
  SetStandGuardButtonEnabled(true);
  if (row_.intro == AdventureIntro::Framed) EnableCameraControl(true);
}

void Adventure::onLevelStart() {
  SetBattleTimeoutTime(300, 0);
  AddTimer(300, Lose);
  SetWinnable(false);
  for (const std::string& id : spoils_) GiveDefenderSpoil(id);
  for (std::size_t k = 0; k < row_.waves.size(); ++k) {
    const AdventureWave& w = row_.waves[k];
    if (w.by == AdventureRelease::Trigger)
      SetTriggerCallbacks("trigger" + std::to_string(k + 1), triggerEnter_[k]);
    else if (w.by == AdventureRelease::Timer)
      AddTimer(w.delay, spawnVfx_[k]);
  }
}

void Adventure::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  for (std::size_t k = 0; k < row_.waves.size(); ++k) {
    const AdventureWave& w = row_.waves[k];
    if (w.by != AdventureRelease::Kills || destroyed != w.kills) continue;
    if (w.warnAt.empty())
      spawnWave(k);  // unwarned: on the field with the kill that released it
    else
      AddTimer(w.delay, spawnVfx_[k]);
  }
  if (destroyed == row_.winnable) SetWinnable(true);
}

void Adventure::triggerEnter(std::size_t k, UnitHandle unit) {
  if (!unit.attacker()) return;
  const AdventureWave& w = row_.waves[k];
  AddTimer(w.delay, spawnVfx_[k]);
  if (fireball_[k]) AddTimer(0.1, fireball_[k]);
  DisableTrigger("trigger" + std::to_string(k + 1));
}

void Adventure::fireballs(std::size_t k) {
  for (const std::string& at : row_.waves[k].fireballsAt) CastSpell("Fireball", 1, at, 0);
}

void Adventure::warn(std::size_t k) {
  for (const std::string& at : row_.waves[k].warnAt) PlayVFX(kWarning, at);
  AddTimer(1, spawnwave_[k]);
}

void Adventure::spawnWave(std::size_t k) {
  const bool last = k + 1 == row_.waves.size();
  if (!(last && row_.titanAlone)) SpawnUnits(waveGroup(k), Army);
  if (last) SpawnUnits("Titan", Titan);
}

void Adventure::createStartingTroops(Value forPlinthInspector) {
  if (!(forPlinthInspector.isBool() && forPlinthInspector.asBool())) return;
  SpawnUnits("start", Army);
  for (int k = 0; k < row_.previewWaves; ++k) SpawnUnits(waveGroup(k), Army);
  SpawnUnits("Titan", Titan);
}

}  // namespace bs::levels
