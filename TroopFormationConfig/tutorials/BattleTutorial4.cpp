// The cinematic first battle: three titans revealed one after another under story movies, Rediruzu's
// arrival, one lesson (select the titan and walk it to a marked place), then the titan's sacrifice,
// a charge told by running cameras that ends in the Apocalypse and a silent victory. The skip button,
// offered during the reveals, wins at once.
#include <array>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/talking_heads.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

namespace {

constexpr const char* kRediruzuType = "SK_Special_RediruzuFTUE_01_Game";
constexpr const char* kShadowKingType = "SK_PaladinHumanMaleFTUE_ShadowKing_01_Game";
constexpr const char* kTapMovie = "Media/UI/Tutorial_UnitCommands.swf";
constexpr const char* kRevealMovie = "Media/UI/StorySetUp5.swf";

// One titan reveal: the groups of the titan before go, the new titan comes under its camera, and a
// look animation plays; from the look the next stage is timed.
struct Reveal {
  std::array<const char*, 2> killed;  // groups whose side-2 units are killed and hidden
  const char* titan;
  const char* camera;
  const char* lookType;
  const char* enemy;     // spawned 1 s after the look (none for the last reveal)
  double prepareAfter;   // from the look to the movie that announces the next reveal
  const char* nextArmy;  // spawned with that movie, or none
  double revealAfter;    // from that movie to the next reveal
};

constexpr std::array<Reveal, 3> kReveals = {{
    {{nullptr, nullptr},
     "titanOne",
     "CAMERA_TITAN1",
     "SK_ChampionUnakMaleFTUE_SuperRare_01_Game",
     "enemyTwo",
     3.2,
     "Army3",
     0.4},
    {{"titanOne", "Army1"},
     "titanTwo",
     "CAMERA_TITAN2",
     "SK_BezerkerMossmaneFemaleFTUE_SuperRare_01_Game",
     "enemyThree",
     2.5,
     nullptr,
     0.3},
    {{"titanTwo", "Army2"},
     "titanThree",
     "CAMERA_TITAN3",
     "SK_GuardianRagnarMaleFTUE_SuperRare_01_Game",
     nullptr,
     2.5,
     nullptr,
     0},
}};

class BattleTutorial4 final : public Level {
 public:
  BattleTutorial4() {
    define(handler::QueueAssets, &BattleTutorial4::QueueAssets);
    define(handler::onLevelStart, &BattleTutorial4::onLevelStart);
    define(handler::onSwfMovieEnd, &BattleTutorial4::onSwfMovieEnd);
    define(handler::onCutsceneSkip, &BattleTutorial4::onCutsceneSkip);
    define(handler::onCameraAnimationFinish, &BattleTutorial4::onCameraAnimationFinish);
    define(handler::onUnitSelected, &BattleTutorial4::onUnitSelected);
    define(handler::onUnitOrderGiven, &BattleTutorial4::onUnitOrderGiven);
    define(handler::onUnitDestroyed, &BattleTutorial4::onUnitDestroyed);
  }

 private:
  void QueueAssets() {
    QueueVFX("PA_FTUEHeroSwordEnergize");
    QueueVFX("SpawnPaladinFX");
    QueueVFX("PA_TutorialFireball");
    QueueVFX("Apocalypse_BuildUp");
  }

  void onLevelStart() {
    PlaySwfMovie("Media/UI/StorySetUp.swf");
    PlayCameraAnimation("camera_intro");
    SetMusicScriptID("FTUE");
    rediruzu = GetUnits("*", kRediruzuType, 3).first();
    for (UnitHandle u : GetUnits("*", kRediruzuType, 3)) EnableInvincibility(u);
    SetMinimalUI();
    SetWinnable(false);
    DisableNecromancer();
    SetTriggerCallbacks("wrongway", &BattleTutorial4::wrongway_onTriggerEnter);
    SetTriggerCallbacks("wrongway2", &BattleTutorial4::wrongway2_onTriggerEnter);
    EnableSelectionChange(false);
    SetTroopAndSpellSelectorEnabled(false);
    AddTimer(0.2, PlayMusicCue, "FTUE", "FTUE_CS_01");
    AddTimer(2.5, &BattleTutorial4::titanOne);
    AddTimer(2.5, &BattleTutorial4::enemyOne);
    milestone("ftue_1000_epicbattle");
    SetAlliedPlayers(0, 2);
  }

  // Every camera is started by a timer; no end is waited for.
  void onCameraAnimationFinish(const std::string&) {}

  // ---- the titan reveals ----

  void titanOne() {
    SpawnUnits("Army1", Army);
    SpawnUnits("Army2", Army);
    AddTimer(0.5, &BattleTutorial4::reveal, 0);
    PlaySwfMovie(kRevealMovie);
  }
  void enemyOne() { SpawnUnits("enemyOne", Army); }

  void reveal(int n) {
    const Reveal& r = kReveals[n];
    for (const char* group : r.killed)
      if (group) killAndHide(group, 2);
    SpawnUnits(r.titan, Army);
    if (n == 0) SetCutsceneSkipperEnabled(true);
    PlayCameraAnimation(r.camera);
    AddTimer(0, &BattleTutorial4::look, n);
  }

  void look(int n) {
    const Reveal& r = kReveals[n];
    PlayUnitAnimation(GetUnits("*", r.lookType, 2).first(), "FTUE_Look");
    if (n + 1 == static_cast<int>(kReveals.size())) {
      AddTimer(r.prepareAfter, &BattleTutorial4::nextMessage);
      return;
    }
    AddTimer(1.0, SpawnUnits, r.enemy, Army);
    AddTimer(r.prepareAfter, &BattleTutorial4::announceReveal, n + 1);
  }

  // The movie before a reveal (with the army of the reveal before, where it has one).
  void announceReveal(int n) {
    const Reveal& before = kReveals[n - 1];
    if (before.nextArmy) SpawnUnits(before.nextArmy, Army);
    PlaySwfMovie(kRevealMovie);
    AddTimer(before.revealAfter, &BattleTutorial4::reveal, n);
  }

  // ---- Rediruzu ----

  void nextMessage() {
    PlaySwfMovie("Media/UI/StorySetUp2.swf");
    milestone("ftue_1100_rediruzugates");
    AddTimer(3.4, PlayMusicCue, "FTUE", "FTUE_CS_02_Interactive");
    AddTimer(3.7, &BattleTutorial4::rediruzuCam);
    AddTimer(0.3, PlayCameraAnimation, "CAMERA_KILL");
  }

  void rediruzuCam() {
    killAndHide("titanThree", 2);
    killAndHide("Army3", 2);
    SpawnUnits("[START]Rediruzu", Army);
    SpawnUnits("dyingTitan", Army);
    SpawnUnits("Wave1", Army);
    SpawnUnits("Wave2", Army);
    SpawnUnits("Ally", Army2);
    AddTimer(1.5, SpawnUnits, "Ally10", Army);
    AddTimer(1.5, SpawnUnits, "Wave10", Army);
    AddTimer(8, &BattleTutorial4::moveCamera);
    AddTimer(7, &BattleTutorial4::titanArrival);
    AddTimer(4.5, SetCutsceneSkipperEnabled, false);
    AddTimer(9, SpawnUnits, "Wave3", Army);
    AddTimer(13, SpawnUnits, "Wave4", Army);
    SetUnitInert(rediruzu, true);
    PlayUnitAnimation(rediruzu, "FTUE_Look");
    EnableInvincibility(rediruzu);
    const UnitHandle guardian = GetUnits("*", "SK_GuardianHumanMaleFTUE_Common_01_Game*", 2).first();
    SetUnitInert(guardian, true);
    PlayUnitAnimation(guardian, "FTUE_Look");
    // The battle behind the lesson is scenery.
    for (int side : {3, 2})
      for (const char* type : {"Archer", "Militia", "Pikemen", "Unak", "Elithen"})
        for (UnitHandle u : GetUnits("*", type, side)) {
          EnableInvincibility(u);
          DisableAttackDamage(u);
        }
  }

  // ---- the titan and the lesson ----

  void titanArrival() {
    PlayUnitAnimation(rediruzu, "FTUE_Idle");
    SpawnUnits("Hero", Army1);
    SpawnUnits("skeleton", Army);
  }

  void moveCamera() { AddTimer(2.5, &BattleTutorial4::tutorialText); }

  void tutorialText() {
    EnableSelectionChange(false);
    say(*this, eternalInPosition(kFallenKing, "TXT_INTRO_TEXT_1"));
    AddTimer(2.3, &BattleTutorial4::extraText);
  }

  void extraText() {
    EnableSelectionChange(true);
    playTapUnitMovie();
    milestone("ftue_1300_showselecttap");
  }

  void playTapUnitMovie() {
    if (!shouldPlayTapUnitMovie) return;
    PlayTutorialMovieOnUnit(kTapMovie, GetUnits("Hero", "*", 0).first());
    shouldPlayTapUnitMovie = false;
  }

  // Selection change is locked here, so the host reports no further selection: only the first counts.
  void onUnitSelected(UnitHandle unit) {
    if (!unit.attacker()) return;
    shouldPlayTapUnitMovie = false;
    HideDialog();
    CloseTutorialMovie();
    EnableSelectionChange(false);
    titanselect = 1;
    AddTimer(1, &BattleTutorial4::tapEnemy);
    AddTimer(15, &BattleTutorial4::moveTitan);
  }

  void tapEnemy() {
    say(*this, inPosition(kFallenKing, "TXT_INTRO_TEXT_3"));
    FrameCamera("cam");
    AddTargetCircleWithArrow("vfx1");
    AddTimer(7, &BattleTutorial4::removeText);
  }

  void removeText() { HideDialog(); }

  void moveTitan() {
    GiveNamedUnitMoveOrder("Hero", "vfx1");
    AddTimer(3, &BattleTutorial4::keepMovingTitan);
  }

  void keepMovingTitan() {
    if (titanselect == 1) moveTitan();
  }

  // Any order type counts.
  void onUnitOrderGiven(UnitHandle, const std::string&) {
    CloseTutorialMovie();
    EnableCameraControl(true);
    if (singleanalytic == 0) {
      singleanalytic = 1;
      milestone("ftue_1800_movefrontlines");
    }
  }

  void wrongway_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) GiveNamedUnitMoveOrder("Hero", "vfx1");
  }
  void wrongway2_onTriggerEnter(UnitHandle unit) {
    if (unit.attacker()) GiveNamedUnitMoveOrder("Hero", "vfx1");
  }

  // ---- the charge ----

  // The first defender death starts the charge; later ones (the Apocalypse kills the rest) would pile
  // up a second charge's spawns, timers and silent victories, so they are ignored.
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender() || chargeStarted) return;
    chargeStarted = true;
    titanselect = 2;
    for (UnitHandle u : GetUnits("*", kShadowKingType, 0)) SetUnitStandGuard(u, true);
    AddTimer(1, &BattleTutorial4::playCharge);
  }

  void playCharge() {
    PlaySwfMovie("Media/UI/StorySetUp3.swf");
    milestone("ftue_1500_titan_sacrifice_text");
    for (UnitHandle u : GetUnits("skeleton", "*", 1)) HideDeadUnit(u);
    AddTimer(0.3, GiveNamedUnitMoveOrder, "Hero", "wrongway");
    AddTimer(2.0, &BattleTutorial4::chargeCollide);
    AddTimer(2.5, &BattleTutorial4::chargeBackUp);
    AddTimer(3.0, PlayMusicCue, "FTUE", "FTUE_CS_03");
    AddTimer(3.6, PlaySFX, "sfx_ftue_spell_weaponcharge");
    AddTimer(3.6, PlayCameraAnimation, "CAMERA_RUN_01");
    AddTimer(4.65, PlayVFX, "PA_FTUEHeroSwordEnergize", "vfx_SwordEnergize");
    AddTimer(4.65, PlayVFX, "Apocalypse_BuildUp", "vfx_SwordEnergize");
    AddTimer(4.65, LogMetricsMilestoneEvent, "ftue", "ftue_1600_titan_power_up");
    AddTimer(8.8, PlayCameraAnimation, "CAMERA_RUN_02");
    AddTimer(8.8, LogMetricsMilestoneEvent, "ftue", "ftue_1700_titan_charge");
    AddTimer(11.1, PlayCameraAnimation, "CAMERA_RUN_03");
    AddTimer(12.0, &BattleTutorial4::castApocalypse);
    AddTimer(12.6, PlayCameraAnimation, "CAMERA_RUN_04");
    AddTimer(14.6, PlayCameraAnimation, "CAMERA_APOCALYPSE");
  }

  void chargeCollide() {
    SpawnUnits("playerUnitModel", Army);
    PlayUnitAnimation(GetUnits("*", "SK_PaladinHumanMaleFTUE_ShadowKing_01_Game*", 2).first(), "Collide");
    PlayUnitAnimation(rediruzu, "Collide");
  }

  void chargeBackUp() {
    SpawnUnits("backUp", Army);
    killAndHide("Hero", 0);
  }

  void castApocalypse() {
    AddTimer(3.5, &BattleTutorial4::winLevel);
    for (UnitHandle u : GetUnits("*", "*", 2)) EnableAttackDamage(u);
    for (UnitHandle u : GetUnits("*", "*", 3)) EnableAttackDamage(u);
    milestone("ftue_1900_showapocalypse");
    CastSpell("Apocalypse", 1, "Apocalypsepos", 0);
    CloseTutorialMovie();
    AddTimer(1.9, PlaySFX, "sfx_ftue_spell_apocolypse_explosion");
  }

  void winLevel() {
    WinSilently();
    SetWinnable(true);
    WinSilently();
  }

  // ---- skip and movies ----

  void onCutsceneSkip() {
    print("onCutsceneSkip phase=", phase);
    milestone("ftue_1200_button_skipped");
    SetCutsceneSkipperEnabled(false);
    CancelAllTimers();
    winLevel();
  }

  void onSwfMovieEnd(const std::string& movie) {
    print("onSwfMovieEnd", movie);
    if (movie == "Media/UI/StorySetUp.swf") SetCutsceneSkipperEnabled(true);
  }

  void killAndHide(const char* group, int side) {
    for (UnitHandle u : GetUnits(group, "*", side)) {
      KillUnit(u);
      HideDeadUnit(u);
    }
  }

  void milestone(const char* name) { LogMetricsMilestoneEvent("ftue", name); }

  int Army = 1;
  int Army1 = 30;
  int Army2 = 5;
  UnitHandle rediruzu;
  int titanselect = 0;
  bool shouldPlayTapUnitMovie = true;
  int singleanalytic = 0;
  int phase = 0;
  bool chargeStarted = false;
};

}  // namespace

std::vector<LevelEntry> battleTutorial4Levels() { return {level<BattleTutorial4>("BattleTutorial4")}; }

}  // namespace bs::levels::tutorials
