// The faction-campaign template: starting groups from deploy, victory held back, kill thresholds and
// traps that bring the later groups (at once or behind the arrival warning), the end rule at the last
// stage, and the optional clock, WAVES bar, intro step and HUD lock.
#include "TroopFormationConfig/faction_campaigns/faction_campaign.hpp"

namespace bs::levels {

namespace {
constexpr const char* kWarning = "PA_SpawnReinforcement";
constexpr const char* kPortrait = "talkingheads/full/guard";

bool anyStep(const std::vector<CampaignStep>& steps, StepKind kind) {
  for (const CampaignStep& s : steps)
    if (s.kind == kind || anyStep(s.then, kind)) return true;
  return false;
}

bool uses(const FactionCampaignLevel& row, StepKind kind) {
  for (const CampaignThreshold& t : row.thresholds)
    if (anyStep(t.steps, kind)) return true;
  for (const CampaignThreshold& t : row.attackerThresholds)
    if (anyStep(t.steps, kind)) return true;
  for (const CampaignTrap& t : row.traps)
    if (anyStep(t.steps, kind) || anyStep(t.everyEntry, kind)) return true;
  for (const CampaignGroupDeath& g : row.groupDeaths)
    if (anyStep(g.steps, kind)) return true;
  return anyStep(row.beforeTroops, kind) || anyStep(row.battleStart, kind) ||
         anyStep(row.deployStart, kind) || anyStep(row.levelStart, kind) || anyStep(row.afterTraps, kind) ||
         anyStep(row.intro, kind);
}
}  // namespace

template <class F>
Function FactionCampaign::levelFunction(std::string name, F&& body) {
  const char* stable = names_.emplace_back(std::move(name)).c_str();
  Function fn(std::forward<F>(body), stable);
  define(stable, fn);
  return fn;
}

FactionCampaign::FactionCampaign(const FactionCampaignLevel& row)
    : row_(row),
      Army(row.army),
      Army1(row.army1),
      Army2(row.army2),
      Army3(row.army3),
      Titan(row.titan),
      SpellLevel(row.spellLevel) {
  if (uses(row_, StepKind::Effect) || !row_.closeFx.empty() || !row_.effects.empty())
    define("QueueAssets", &FactionCampaign::QueueAssets);
  define("onDeployStart", &FactionCampaign::onDeployStart);
  if (row_.introStep > 0 || !row_.intro.empty() || !row_.battleStart.empty())
    define("onCameraAnimationFinish", &FactionCampaign::onCameraAnimationFinish);
  if (row_.introStep > 0) define("startgame", &FactionCampaign::startgame);
  bool levelStartTrap = false;
  for (const CampaignTrap& t : row_.traps) levelStartTrap = levelStartTrap || t.atLevelStart;
  if (row_.timeout > 0 || (!row_.waveMarkers.empty() && !row_.barAtDeploy) || !row_.levelStart.empty() ||
      !row_.afterTraps.empty() || levelStartTrap)
    define("onLevelStart", &FactionCampaign::onLevelStart);
  if (!row_.thresholds.empty() || !row_.attackerThresholds.empty() || !row_.groupDeaths.empty())
    define("onUnitDestroyed", &FactionCampaign::onUnitDestroyed);
  define("createStartingTroops", &FactionCampaign::createStartingTroops);
  if (uses(row_, StepKind::Endgame)) define("endgame", &FactionCampaign::endgame);
  if (uses(row_, StepKind::Ending)) define("ending", &FactionCampaign::ending);
  if (!row_.waveMarkers.empty()) define("SetupVictoryBar", &FactionCampaign::setupVictoryBar);

  for (const CampaignThreshold& t : row_.thresholds) defineLaterFunctions(t.steps);
  for (const CampaignThreshold& t : row_.attackerThresholds) defineLaterFunctions(t.steps);
  for (const CampaignTrap& t : row_.traps) {
    defineLaterFunctions(t.steps);
    defineLaterFunctions(t.everyEntry);
  }
  for (const CampaignGroupDeath& g : row_.groupDeaths) defineLaterFunctions(g.steps);
  groupDeaths_.assign(row_.groupDeaths.size(), 0);
  defineLaterFunctions(row_.beforeTroops);
  defineLaterFunctions(row_.battleStart);
  defineLaterFunctions(row_.deployStart);
  defineLaterFunctions(row_.levelStart);
  defineLaterFunctions(row_.afterTraps);
  defineLaterFunctions(row_.intro);
  for (std::size_t k = 0; k < row_.traps.size(); ++k) {
    const CampaignTrap& t = row_.traps[k];
    trapEnter_.push_back(levelFunction(t.callback.empty() ? t.area + "_onTriggerEnter" : t.callback,
                                       [this, k](UnitHandle unit) { trapEnter(k, unit); }));
  }
  if (!row_.closeLine.empty()) {
    define("onTalkingHeadFinish", &FactionCampaign::onTalkingHeadFinish);
    closeSpawnFn_ = levelFunction("SpawnOnePlayerUnit", [this] { spawn(row_.closeSpawn); });
  }
}

void FactionCampaign::defineLaterFunctions(const std::vector<CampaignStep>& steps) {
  for (const CampaignStep& s : steps) {
    if (s.kind == StepKind::Once) defineLaterFunctions(s.then);
    if (s.kind != StepKind::Later) continue;
    const CampaignStep* step = &s;
    laterFunctions_.emplace_back(step, levelFunction(s.function, [this, step] { run(step->then); }));
    defineLaterFunctions(s.then);
  }
}

Function FactionCampaign::laterFunction(const CampaignStep& step) const {
  for (const auto& [s, fn] : laterFunctions_)
    if (s == &step) return fn;
  return Function();
}

Value FactionCampaign::level(Lv which) const {
  return pickLevel(which, Army, Army1, Army2, Army3, Titan);
}

void FactionCampaign::spawn(const CampaignSpawn& s) {
  if (s.respawn)
    RespawnUnits(s.group, level(s.level));
  else
    SpawnUnits(s.group, level(s.level));
}

void FactionCampaign::run(const std::vector<CampaignStep>& steps) {
  for (const CampaignStep& s : steps) {
    switch (s.kind) {
      case StepKind::Spawn:
        spawn(s.spawn);
        break;
      case StepKind::Effect:
        for (const std::string& at : s.fx) PlayVFX(kWarning, at);
        break;
      case StepKind::Later:
        if (s.flag)
          run(s.then);  // the named function called directly
        else
          AddTimer(s.value, laterFunction(s));
        break;
      case StepKind::Fill:
        SetVictoryBarFill(s.value);
        break;
      case StepKind::Winnable:
        SetWinnable(true);
        break;
      case StepKind::Endgame:
        AddTimer(s.value, &FactionCampaign::endgame);
        break;
      case StepKind::Ending:
        AddTimer(s.value, &FactionCampaign::ending);
        break;
      case StepKind::Dialog:
        ShowDialog(kPortrait, s.text);
        break;
      case StepKind::BarEnabled:
        SetVictoryBarEnabled(s.flag);
        break;
      case StepKind::Hud:
        idioms::setHud(*this, s.buttons.empty() ? row_.hudLock : s.buttons, s.flag);
        break;
      case StepKind::Play:
        for (const std::string& at : s.fx) PlayVFX(s.text, at);
        break;
      case StepKind::Stop:
        if (s.fx.empty()) StopVFX(s.text);
        for (const std::string& at : s.fx) StopVFX(s.text, at);
        break;
      case StepKind::Lose:
        Lose();
        break;
      case StepKind::Win:
        Win();
        break;
      case StepKind::HideDialog:
        HideDialog();
        break;
      case StepKind::Frame:
        FrameCamera(s.text);
        break;
      case StepKind::ReturnCameraAfter:
        AddTimer(s.value, ReturnCamera);
        break;
      case StepKind::EachUnit:
        for (UnitHandle u : GetUnits(s.text, s.fx[0], s.value)) {
          for (UnitAct a : s.acts) {
            switch (a) {
              case UnitAct::DisableDamage:
                DisableAttackDamage(u);
                break;
              case UnitAct::EnableDamage:
                EnableAttackDamage(u);
                break;
              case UnitAct::Invincible:
                EnableInvincibility(u);
                break;
              case UnitAct::Vulnerable:
                DisableInvincibility(u);
                break;
              case UnitAct::ToPlayer:
                SwitchSide(u, 0);
                break;
              case UnitAct::ToEnemy:
                SwitchSide(u, 1);
                break;
              case UnitAct::AllySide2WithPlayer:
                SetAlliedPlayers(2, 0);
                break;
              case UnitAct::FrameIntro:
                IntroCamFrameUnit(u);
                break;
              case UnitAct::AssassinationTarget:
                AddAssassinationTarget(u);
                break;
            }
          }
        }
        break;
      case StepKind::Allies:
        SetAlliedPlayers(std::stoi(s.fx[0]), std::stoi(s.fx[1]));
        break;
      case StepKind::Enemies:
        SetEnemyPlayers(std::stoi(s.fx[0]), std::stoi(s.fx[1]));
        break;
      case StepKind::Clock:
        SetBattleTimeoutTime(s.value, 0);
        AddTimer(s.value, Lose);
        break;
      case StepKind::Suspend:
        SetWinnable(false);
        break;
      case StepKind::NoAiSpells:
        DisableAiSpells();
        break;
      case StepKind::Cast:
        for (const std::string& at : s.fx) CastSpell(s.text, s.value, at, s.spawn.level == Lv::Army ? 0 : 1);
        break;
      case StepKind::Guard:
        for (UnitHandle u : GetUnits("*", s.spawn.group, 1)) SetUnitStandGuard(u, true);
        break;
      case StepKind::Awareness:
        SetCanGrowAwareness(s.spawn.group, s.flag);
        break;
      case StepKind::CameraControl:
        EnableCameraControl(s.flag);
        break;
      case StepKind::Order:
        GiveNamedUnitMoveOrder(s.spawn.group, s.text);
        break;
      case StepKind::BarType:
        SetVictoryBarType(s.text);
        break;
      case StepKind::Circle:
        if (s.flag)
          AddTargetCircleWithArrow(s.text);
        else
          AddTargetCircle(s.text);
        break;
      case StepKind::ClearCircles:
        ClearTargetCircles();
        break;
      case StepKind::DialogEternal:
        ShowDialogEternal(kPortrait, s.text);
        break;
      case StepKind::Timeout:
        SetBattleTimeoutTime(s.value, 0);
        break;
      case StepKind::Once:
        if (flags_.insert(s.text).second) run(s.then);
        break;
      case StepKind::SpawnLater:
        AddTimer(s.value, SpawnUnits, s.spawn.group, level(s.spawn.level));
        break;
    }
  }
}

void FactionCampaign::QueueAssets() {
  if (uses(row_, StepKind::Effect) || !row_.closeFx.empty()) QueueVFX(kWarning);
  for (const std::string& fx : row_.effects) QueueVFX(fx);
}

void FactionCampaign::onDeployStart() {
  if (row_.trapsFirst) registerDeployTraps();
  if (row_.winnableBeforeTroops) SetWinnable(false);
  run(row_.beforeTroops);
  createStartingTroops(false);
  if (!row_.hostRule && !row_.winnableBeforeTroops) SetWinnable(false);
  if (row_.barAtDeploy) setupVictoryBar();
  if (!row_.trapsLast && !row_.trapsFirst) registerDeployTraps();
  run(row_.deployStart);
  if (row_.trapsLast) registerDeployTraps();
}

void FactionCampaign::registerDeployTraps() {
  for (std::size_t k = 0; k < row_.traps.size(); ++k)
    if (!row_.traps[k].atLevelStart) registerTrap(k);
}

void FactionCampaign::onCameraAnimationFinish(std::string cameraName) {
  if (cameraName == "BATTLE_START") run(row_.battleStart);
  if (cameraName != "CAMERA_INTRO*") return;
  run(row_.intro);
  if (row_.introStep > 0) AddTimer(row_.introStep, &FactionCampaign::startgame);
}

void FactionCampaign::startgame() {
  HideDialog();
  if (!row_.hudLock.empty()) idioms::setHud(*this, row_.hudLock, true);
}

void FactionCampaign::setupVictoryBar() {
  SetVictoryBarType("WAVES");
  for (double m : row_.waveMarkers) AddVictoryBarMarker(m);
}

void FactionCampaign::onLevelStart() {
  if (row_.timeout > 0) {
    SetBattleTimeoutTime(row_.timeout, 0);
    if (row_.loseAtTimeout) AddTimer(row_.timeout, Lose);
  }
  if (!row_.waveMarkers.empty() && !row_.barAtDeploy) {
    setupVictoryBar();
    if (row_.barFilled) SetVictoryBarFill(0);
  }
  run(row_.levelStart);
  for (std::size_t k = 0; k < row_.traps.size(); ++k)
    if (row_.traps[k].atLevelStart) registerTrap(k);
  run(row_.afterTraps);
}

void FactionCampaign::registerTrap(std::size_t k) { SetTriggerCallbacks(row_.traps[k].area, trapEnter_[k]); }

void FactionCampaign::trapEnter(std::size_t k, UnitHandle unit) {
  const CampaignTrap& t = row_.traps[k];
  const bool releases = t.side ? unit.side() == *t.side : unit.attacker() || (t.anySide && unit.defender());
  if (releases) {
    auto disarm = [&] {
      if (t.disarms.empty()) DisableTrigger(t.area);
      for (const std::string& area : t.disarms) DisableTrigger(area);
    };
    if (t.disarmFirst) disarm();
    run(t.steps);
    if (!t.disarmFirst) disarm();
  }
  run(t.everyEntry);
}

void FactionCampaign::onUnitDestroyed(UnitHandle unit) {
  for (std::size_t g = 0; g < row_.groupDeaths.size(); ++g) {
    const CampaignGroupDeath& rule = row_.groupDeaths[g];
    if (rule.anySide && unit.spawnId() == rule.group && (rule.count == 0 || ++groupDeaths_[g] == rule.count))
      run(rule.steps);
  }
  if (unit.defender()) {
    ++destroyed;
    for (std::size_t g = 0; g < row_.groupDeaths.size(); ++g) {
      const CampaignGroupDeath& rule = row_.groupDeaths[g];
      if (!rule.anySide && unit.spawnId() == rule.group &&
          (rule.count == 0 || ++groupDeaths_[g] == rule.count))
        run(rule.steps);
    }
    for (const CampaignThreshold& t : row_.thresholds)
      if (destroyed == t.kills) run(t.steps);
  } else if (unit.attacker() && !row_.attackerThresholds.empty()) {
    ++death;
    for (const CampaignThreshold& t : row_.attackerThresholds)
      if (death == t.kills) run(t.steps);
  }
}

void FactionCampaign::createStartingTroops(Value forPlinthInspector) {
  for (const CampaignSpawn& s : row_.starting) spawn(s);
  if (!forPlinthInspector.truthy()) return;
  for (const CampaignSpawn& s : row_.preview) spawn(s);
}

void FactionCampaign::onTalkingHeadFinish(std::string text) {
  if (text != row_.closeLine) return;
  HideDialog();
  AddTimer(1, closeSpawnFn_);
  for (const std::string& at : row_.closeFx) PlayVFX(kWarning, at);
}

void FactionCampaign::endgame() {
  HideDialog();
  SetWinnable(true);
}

void FactionCampaign::ending() {
  HideDialog();
  SetWinnable(true);
}

}  // namespace bs::levels
