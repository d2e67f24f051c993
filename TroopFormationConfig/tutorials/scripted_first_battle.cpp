// The scripted first battle: an allied line holds against Rediruzu's army under a rain of fire while
// the player learns to select and order one militia, fights raised skeletons, lands the titan and
// walks it to the elder stone, where the Apocalypse ends the battle in a silent victory. Everything
// starts in onLevelStart. Its two versions differ only in how the six talking-head lines are shown.
#include <unordered_set>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/talking_heads.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

namespace {

// The talking heads of the battle; the defaults are BattleTutorialFTUE's.
struct FirstBattleDialogue {
  Say intro = inPosition(kSoldier, "TXT_FTUE2_INTRO_1A");      // 0.2 s after the player-control step
  Say tapLesson = inPosition(kSoldier, "TXT_FTUE2_INTRO_1B");  // the tap lesson
  Say titanLanded = inPosition(kKobar, "TXT_FTUE2_INTRO_1C");  // 7 s after the titan's entrance
  Say frontLines = inPosition(kKobar, "TXT_FTUE2_INTRO_1D");   // the titan reaches "Endgame"
  // Said on each entry of an attacker into the "wrongway" area, since that trigger is not disabled
  // afterwards.
  Say wrongWay = inPosition(kSoldier, "TXT_BATTLETUTORIAL_6");
  // Put up 3 s before Lose is called.
  Say lose = inPosition(kSoldier, "TXT_BATTLETUTORIAL_7");
};

constexpr const char* kRediruzuType = "FallenINTRO*";
// Compared whole with a unit's spawnId(), whereas kRediruzuType is passed to GetUnits as the unit
// type. The two strings are not interchangeable.
constexpr const char* kRediruzuSpawnId = "[START]Rediruzu";
constexpr const char* kTapMovie = "Media/UI/Tutorial_UnitCommands.swf";
constexpr const char* kOrderMovie = "Media/UI/Tutorial_UnitCommands02.swf";

// Runs the battle as a chain of timers, camera endings and map triggers, with `phase` tracking the
// militia lesson and `heroarrived` the titan lesson. Side 0 is the player, 1 the raised skeletons,
// 2 the allied line and 3 Rediruzu's army. The usual path is onLevelStart, the two intro cameras,
// playerControl, titanEntrance, endoftime, castApocalypse and gameover. Many callbacks can arrive
// more than once or in either order, so the counters and flags decide which of them still has an
// effect.
class ScriptedFirstBattle final : public Level {
 public:
  // Handlers named here answer engine events; the other steps are reached through AddTimer,
  // SetTriggerCallbacks or a direct call.
  explicit ScriptedFirstBattle(const FirstBattleDialogue& dialogue) : lines_(dialogue) {
    define(handler::QueueAssets, &ScriptedFirstBattle::QueueAssets);
    define(handler::onLevelStart, &ScriptedFirstBattle::onLevelStart);
    define(handler::onCameraAnimationFinish, &ScriptedFirstBattle::onCameraAnimationFinish);
    define(handler::onSwfMovieEnd, &ScriptedFirstBattle::onSwfMovieEnd);
    define(handler::onCutsceneSkip, &ScriptedFirstBattle::onCutsceneSkip);
    define(handler::onUnitSelected, &ScriptedFirstBattle::onUnitSelected);
    define(handler::onUnitDeselected, &ScriptedFirstBattle::onUnitDeselected);
    define(handler::onUnitOrderGiven, &ScriptedFirstBattle::onUnitOrderGiven);
    define(handler::onUnitDestroyed, &ScriptedFirstBattle::onUnitDestroyed);
  }

 private:
  // Queues the three effects that spawnendarmy, freyaentrance and rainingfire play later.
  void QueueAssets() {
    QueueVFX(idioms::kWarningEffect);
    QueueVFX("SpawnPaladinFX");
    QueueVFX("PA_TutorialFireball");
  }

  void onLevelStart() {
    SetUseEnteringAnims(true);
    rainingfire();
    SetMinimalUI();
    SetWinnable(false);
    SetCinematicTimeout(-1);
    DisableNecromancer();
    SetTriggerCallbacks("wrongway", &ScriptedFirstBattle::wrongway_onTriggerEnter);
    SetTriggerCallbacks("stoparmy", &ScriptedFirstBattle::stoparmy_onTriggerEnter);
    SetTriggerCallbacks("Losetrigger", &ScriptedFirstBattle::Losetrigger_onTriggerEnter);
    SetTriggerCallbacks("ignoredskeleton", &ScriptedFirstBattle::ignoredskeleton_onTriggerEnter);
    SetTroopAndSpellSelectorEnabled(false);
    SetTriggerCallbacks("killtrigger1", &ScriptedFirstBattle::killtrigger1_onTriggerEnter);
    SetTriggerCallbacks("killtrigger2", &ScriptedFirstBattle::killtrigger2_onTriggerEnter);
    SetTriggerCallbacks("killtrigger3", &ScriptedFirstBattle::killtrigger3_onTriggerEnter);
    // The map has two more kill areas; no callback is stored for them, so entering them does nothing.
    SetTriggerCallbacks("killtrigger4", nil);
    SetTriggerCallbacks("killtrigger5", nil);
    SetTriggerCallbacks("stopmilitia", &ScriptedFirstBattle::stopmilitia_onTriggerEnter);
    SetPanningCamera(-58.0, 160, 28.8, 0.05, -0.3);
    // The allies, CampMilitia25 and Rediruzu are frozen for the opening. SetAI4 and SetAI4a
    // release the last two once the intro camera ends or is skipped.
    SetAI1();
    SetAI2();
    SetAI2rediruzu();
    // The first wave is set off at 12 s; from then on spawnendarmy renews its own timer.
    AddTimer(12, &ScriptedFirstBattle::spawnendarmy);
    PlaySwfMovie("Media/UI/StorySetUp.swf");
    SetMusicScriptID("FTUE");
    PlayMusicCue("FTUE", "FTUE_01_Enter");
    milestone("ftue_1000_epicbattle");
    AddTimer(2.8, &ScriptedFirstBattle::StartCameraIntro);
    SetAlliedPlayers(0, 2);
  }

  void StartCameraIntro() { PlayCameraAnimation("CAMERA_INTRO"); }

  // The end of each camera move drives the next part of the story: CAMERA_INTRO leads to the
  // clash, CAMERA_CLASH to player control and CAMERA_ELDERSTONE to the Apocalypse.
  void onCameraAnimationFinish(const std::string& cameraName) {
    if (cameraName == "CAMERA_INTRO") {
      // From here a skip no longer repeats the release of the army that onCutsceneSkip does in
      // phase 0.
      phase = 1;
      PlaySwfMovie("Media/UI/StorySetUp2.swf");
      milestone("ftue_1100_rediruzugates");
      // Rediruzu is released at once, CampMilitia25 after 2 s, and the clash camera starts at 3 s,
      // so the army has been let go for a second when the camera turns to it.
      AddTimer(3, PlayCameraAnimation, "CAMERA_CLASH");
      AddTimer(2, &ScriptedFirstBattle::SetAI4);
      SetAI4a();
    } else if (cameraName == "CAMERA_CLASH") {
      playerControl();
    } else if (cameraName == "CAMERA_ELDERSTONE") {
      castApocalypse();
    } else if (cameraName == "CAMERA_ACTION*") {
      SetPanningCameraLimit(159, 326);
    }
  }

  // The player is given the militia; the first skeleton rises and the armies become scenery.
  void playerControl() {
    // The cutscenes end here, so skipping ends with them.
    SetCutsceneSkipperEnabled(false);
    const UnitHandle militia = GetUnits("*", "Militia5", 0).first();
    AddTimer(4, &ScriptedFirstBattle::playTapUnitMovie);
    AddTimer(4, LogMetricsMilestoneEvent, "ftue", "ftue_1300_showselecttap");
    PlayMusicCue("FTUE", "FTUE_02_Player_Control");
    ForceSelectAlly(militia);
    // The camera stays locked until the player's first order, when onUnitOrderGiven gives it back.
    EnableCameraControl(false);
    SetPanningCamera(-59.5, 175.2, 66.9, 0.04, -0.25);
    SetPanningCameraLimit(140, 230);
    // Only after the forced selection, so a selection event it raises is not the player's.
    phase = 2;
    sayLater(*this, 0.2, lines_.intro);
    milestone("ftue_1200_deadarisen");
    SpawnUnits("killsingle");
    // Has to follow SpawnUnits, because standGuard reaches just the units listed at the moment it
    // runs. The skeleton then waits until an attacker enters "startkillsingle".
    Setskeleton();
    PlaySFX("SFX_RAISEDEAD_FTUE");
    SetTriggerCallbacks("startkillsingle", &ScriptedFirstBattle::startkillsingle_onTriggerEnter);
    // Both armies lose their attack damage first, and Rediruzu gets his back afterwards; in the
    // other order the sweep over side 3 would undo the exception. playTapUnitMovie takes it away
    // again 4 s later.
    for (UnitHandle u : GetUnits("*", "*", 3)) DisableAttackDamage(u);
    for (UnitHandle u : GetUnits("*", "*", 2)) DisableAttackDamage(u);
    for (UnitHandle u : GetUnits("*", kRediruzuType, 3)) EnableAttackDamage(u);
  }

  void playTapUnitMovie() {
    // Stands before the flag test, so Rediruzu turns harmless even when the player has already
    // selected the militia and no movie is due.
    for (UnitHandle u : GetUnits("*", kRediruzuType, 3)) DisableAttackDamage(u);
    if (!shouldPlayTapUnitMovie) return;
    HideDialog();
    say(*this, lines_.tapLesson);
    PlayTutorialMovieOnUnit(kTapMovie, GetUnits("*", "Militia5", 0).first());
    // Cleared after one showing; onUnitDeselected must set it again before it can ask for a
    // repeat.
    shouldPlayTapUnitMovie = false;
  }

  void playGiveOrderMovie() {
    // The flag is read when the timer fires, not when it is set: an order given within the half
    // second after the selection clears it, and the movie is left out.
    if (shouldPlayGiveOrderMovie) PlayTutorialMovieOnUnit(kOrderMovie, GetUnits("*", "Militia5", 0).first());
  }

  void onUnitSelected(UnitHandle unit) {
    // Selections of units that are not attackers do not advance the lesson.
    if (!unit.attacker()) return;
    // The first selection in phase 2 ends the tap lesson and locks the selection, so the militia
    // stays chosen for the order lesson. titanEntrance unlocks it.
    if (phase == 2) {
      phase = 3;
      shouldPlayTapUnitMovie = false;
      EnableSelectionChange(false);
      SetStandGuardButtonEnabled(false);
      ClearTargetCircles();
      milestone("ftue_1400_tapfirstunit");
      CloseTutorialMovie();
      HideDialog();
      AddTimer(0.5, &ScriptedFirstBattle::playGiveOrderMovie);
      AddTimer(0.5, LogMetricsMilestoneEvent, "ftue", "ftue_1500_showmoveorder");
    } else if (phase > 2) {
      CloseTutorialMovie();
    }
    // The titan counts as selected just once: moving to 2 closes this branch, and the selection
    // stays locked until an order is given.
    if (heroarrived == 1 && unit.spawnId() == "Hero") {
      EnableSelectionChange(false);
      heroarrived = 2;
    }
  }

  void onUnitDeselected() {
    // Before the tap lesson is done, an emptied selection is filled again with the first unit of
    // side 0, and the tap movie is shown anew after half a second.
    if (phase == 2) {
      ForceSelectAlly(GetUnits("*", "*", 0).first());
      if (shouldPlayGiveOrderMovie) {
        CloseTutorialMovie();
        shouldPlayTapUnitMovie = true;
        AddTimer(0.5, &ScriptedFirstBattle::playTapUnitMovie);
      }
    }
    // Between the titan's landing and its selection, losing the selection picks the titan for the
    // player.
    if (heroarrived == 1) {
      ForceSelectAlly(GetUnits("*", "IntroHero*", 0).first());
      if (shouldPlayGiveOrderMovie2) CloseTutorialMovie();
    }
  }

  // Any order type counts.
  void onUnitOrderGiven(UnitHandle, const std::string&) {
    // Orders before the landing belong to the militia lesson and may be many, so `singleanalytic`
    // lets the milestone be logged once. With `heroarrived` at 1 an order changes nothing here, as
    // the titan has not been selected yet.
    if (heroarrived == 0) {
      shouldPlayGiveOrderMovie = false;
      CloseTutorialMovie();
      HideDialog();
      EnableCameraControl(true);
      if (singleanalytic == 0) {
        singleanalytic = 1;
        milestone("ftue_1600_movefirstunit");
      }
    } else if (heroarrived == 2) {
      shouldPlayGiveOrderMovie2 = false;
      CloseTutorialMovie();
      ClearTargetCircles();
      EnableCameraControl(true);
      EnableSelectionChange(true);
      // Leaves both lessons behind: no branch of the selection and order handlers tests for 4.
      heroarrived = 4;
    }
  }

  // ---- areas before the titan ----

  void startkillsingle_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    Setskeletongo();
    DisableTrigger("startkillsingle");
    ForceGiveMoveOrder("");
  }

  void stopmilitia_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // Once one skeleton has fallen, the player's units are no longer halted here.
    if (destroyed != 1) Stopplayer();
    DisableTrigger("stopmilitia");
  }

  void wrongway_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    sayLater(*this, 0, lines_.wrongWay);
    Stopplayer();
  }

  void Losetrigger_onTriggerEnter(UnitHandle) {
    say(*this, lines_.lose);
    // Leaves the line on screen for 3 s before the defeat.
    AddTimer(3, Lose);
  }

  void stoparmy_onTriggerEnter(UnitHandle unit) {
    // One particular militia crossing the area serves as the signal to halt CampArcher20; other
    // units pass without effect.
    if (unit.id() == "CampMilitia20") SetAI2bArcher();
  }

  // ---- the titan ----

  void onUnitDestroyed(UnitHandle unit) {
    // `destroyed` counts defenders only. The first death brings the titan unless ignoredskeleton
    // already did, and the fifth sends it on its run a second later.
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 1 && CallMeOnce == 0) {
      SkeletonNotDead = 1;
      DisableTrigger("stopmilitia");
      DisableTrigger("ignoredskeleton");
      titanEntrance();
    }
    if (destroyed == 5) AddTimer(1, &ScriptedFirstBattle::playanimation);
  }

  void ignoredskeleton_onTriggerEnter(UnitHandle unit) {
    // Covers a player who walks past the first skeleton. CallMeOnce stops a later first kill from
    // calling titanEntrance again, while SkeletonNotDead stops this trigger after a kill, so the
    // titan comes once whichever happens first.
    if (!unit.attacker() || SkeletonNotDead != 0) return;
    CallMeOnce = 1;
    SkeletonNotDead = 2;
    titanEntrance();
  }

  void titanEntrance() {
    EnableSelectionChange(true);
    PlaySFX("SFX_RAISEDEAD_FTUE");
    SpawnUnits("killsecond");
    SpawnUnits("spawn2");
    // Freezes both new groups, and whatever is left of side 1, until an attacker enters
    // "startdefenders".
    Setskeleton();
    AddTimer(1, &ScriptedFirstBattle::freyaentrance);
    AddTimer(2, &ScriptedFirstBattle::Stopplayer);
    // These two areas get their callbacks only now, so a unit that crossed them earlier has set
    // nothing off.
    SetTriggerCallbacks("startdefenders", &ScriptedFirstBattle::startdefenders_onTriggerEnter);
    SetTriggerCallbacks("Endgame", &ScriptedFirstBattle::Endgame_onTriggerEnter);
  }

  // Times here count from 1 s after titanEntrance. The effect therefore plays at 3.5 s, the camera
  // moves at 4 s, the titan spawns at 6.5 s, its line comes at 8 s, and the finale is forced at 41
  // s if the titan has not reached "Endgame".
  void freyaentrance() {
    AddTimer(2.5, PlayMusicCue, "FTUE", "FTUE_03_Titan_Spawn");
    AddTimer(2.5, PlaySFX, "sfx_ftue_TitanSpawn_entry");
    AddTimer(2.5, PlayVFX, "SpawnPaladinFX", "StaffofPower");
    AddTimer(3, &ScriptedFirstBattle::camchange);
    AddTimer(5.5, SpawnUnits, "Hero");
    AddTimer(5.5, &ScriptedFirstBattle::comedykill);
    sayLater(*this, 7, lines_.titanLanded);
    AddTimer(40, &ScriptedFirstBattle::endoftime);
  }

  void camchange() { SetPanningCamera(-76.7, 205, 10, 0.1, -0.25); }

  // The titan lands on the second skeleton group.
  void comedykill() {
    for (UnitHandle u : GetUnits("killsecond", "*", 1)) RadialDamageUnit(u, 100, 100, 4);
    // Opens the titan lesson: until this is set, orders still count for the militia and a selected
    // titan is not noticed.
    heroarrived = 1;
    milestone("ftue_1700_titanfall");
    PlaySFX("sfx_ftue_TitanSpawn_land");
  }

  void startdefenders_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    Setskeletongo();
    DisableTrigger("startdefenders");
    SetAI4();
  }

  // ---- the titan's run and the finale ----

  void playanimation() {
    // The player's control ends here; the titan is walked to "Endgame", whose trigger starts the
    // finale.
    shouldPlayGiveOrderMovie2 = false;
    CloseTutorialMovie();
    ClearTargetCircles();
    DeselectAll();
    EnableSelectionChange(false);
    GiveNamedUnitMoveOrder("Hero", "Endgame");
  }

  void Endgame_onTriggerEnter(UnitHandle unit) {
    // Other attackers may enter without effect; the finale waits for the titan itself.
    if (!unit.attacker() || unit.spawnId() != "Hero") return;
    HideDialog();
    say(*this, lines_.frontLines);
    milestone("ftue_1800_movefrontlines");
    SetPanningCamera(-75, 253, 10, 0.1, -0.25);
    // The 40 s fallback is dropped before the finale is asked for at once, otherwise endoftime
    // would run a second time.
    CancelTimer(&ScriptedFirstBattle::endoftime);
    AddTimer(0, &ScriptedFirstBattle::endoftime);
  }

  void endoftime() {
    PlayBattlefieldAnimation("ELDERSTONE1");
    PlayCameraAnimation("CAMERA_ELDERSTONE");
    // castApocalypse does nothing until this is set.
    finish = 1;
    // A titan that arrives after the fallback has fired can no longer start the finale again.
    DisableTrigger("Endgame");
    Stopplayer();
    ForceGiveMoveOrder("");
    PlayUnitAnimation(GetUnits("*", "IntroHero*", 0).first(), "ActivateElderStone");
    DeselectAll();
    EnableSelectionChange(false);
    EnableCameraControl(false);
    for (UnitHandle u : GetUnits("*", kRediruzuType, 3)) EnableAttackDamage(u);
  }

  void castApocalypse() {
    if (finish != 1) return;
    WinSilently();
    // Undoes the harmlessness that playerControl and SpawnOneEnemyUnit gave to sides 2 and 3.
    for (UnitHandle u : GetUnits("*", "*", 2)) EnableAttackDamage(u);
    for (UnitHandle u : GetUnits("*", "*", 3)) EnableAttackDamage(u);
    // Moved to side 3 before they die, so the player's deaths never count as skeletons.
    for (UnitHandle u : GetUnits("*", "*", 0)) {
      SwitchSide(u, 3);
      KillUnit(u);
      HideDeadUnit(u);
    }
    milestone("ftue_1900_showapocalypse");
    CastSpell("Apocalypse", 1, "Apocalypsepos", 0);
    CloseTutorialMovie();
    AddTimer(4, &ScriptedFirstBattle::gameover);
    milestone("ftue_2000_apocalypsenow");
    PlaySFX("sfx_ftue_ApocalypseSpell");
    PlayMusicCue("FTUE", "FTUE_04_Spell_Cast");
  }

  void gameover() {
    milestone("ftue_2100_splashscreenload");
    WinSilently();
  }

  // ---- the scenery: fire rain, army waves, kill areas ----

  void rainingfire() {
    // Plays one fireball and sets its own next timer, so the rain goes on until the timers are
    // cancelled. A draw of 1 gives a gap of 1.4 s, a draw of 2 one of 2.4 s.
    PlayVFXRandomLocation("PA_TutorialFireball", 50, 35, 0, 0, 300);
    AddTimer(0.4 + static_cast<double>(random(1, 2)), &ScriptedFirstBattle::rainingfire);
  }

  // Each of the four groups gets its own random delay, with the warning effect at its locator 2 s
  // ahead of the units. A draw of 0.5 gives a delay of 2 s: warning at 2 s, units at 4 s. The next
  // wave is set 20 s after this one started.
  void spawnendarmy() {
    handler1 = random() * 4;
    handler2 = random() * 4;
    handler3 = random() * 4;
    handler4 = random() * 4;
    const double offsets[] = {handler1, handler2, handler3, handler4};
    static constexpr const char* kLocators[] = {"pos1", "pos2", "pos3", "pos4"};
    static constexpr const char* kGroups[] = {"enemyarmy1", "enemyarmy2", "enemyarmy3", "enemyarmy4"};
    for (int k = 0; k < 4; ++k) {
      AddTimer(offsets[k], PlayVFX, idioms::kWarningEffect, kLocators[k]);
      AddTimer(offsets[k] + 2, &ScriptedFirstBattle::SpawnOneEnemyUnit, kGroups[k]);
    }
    AddTimer(20, &ScriptedFirstBattle::spawnendarmy);
  }

  // The newcomers stay harmless.
  void SpawnOneEnemyUnit(const std::string& group) {
    RespawnUnits(group);
    // Sweeps the whole of side 3, not just the group that came, so Rediruzu is included.
    for (UnitHandle u : GetUnits("*", "*", 3)) DisableAttackDamage(u);
  }

  void killtrigger1_onTriggerEnter(UnitHandle unit) { doKillTrigger(unit, "killtrigger1"); }
  void killtrigger2_onTriggerEnter(UnitHandle unit) { doKillTrigger(unit, "killtrigger2"); }
  void killtrigger3_onTriggerEnter(UnitHandle unit) { doKillTrigger(unit, "killtrigger3"); }

  // A besieger reaching a kill area takes everyone of its side there down with it, Rediruzu aside.
  void doKillTrigger(UnitHandle unit, const char* area) {
    if (unit.side() != 3 || unit.spawnId() == kRediruzuSpawnId) return;
    // Units already queued are skipped, so each gets one pair of timers. If A enters at 0 s with B
    // inside, both die at 3 s and are hidden at 6 s; when C enters at 1 s, A and B are passed over
    // and C dies at 4 s.
    for (UnitHandle u : GetUnitsInTrigger(area, 3)) {
      if (u.spawnId() == kRediruzuSpawnId || queuedKills.contains(u)) continue;
      queuedKills.insert(u);
      AddTimer(3, KillUnit, u);
      AddTimer(6, &ScriptedFirstBattle::doHide, u);
    }
  }

  void doHide(UnitHandle unit) {
    HideDeadUnit(unit);
    // Forgets the handle once the body is hidden, so the set holds just the units still waiting.
    queuedKills.erase(unit);
  }

  // ---- skip and the rest ----

  void onCutsceneSkip() {
    print("onCutsceneSkip phase=", phase);
    SetCutsceneSkipperEnabled(false);
    // Must come before the timers below, or they would be cancelled too. The fire rain and the
    // army waves live on their own timers and have to be started again by hand.
    CancelAllTimers();
    rainingfire();
    SetPanningCameraLimit(140, 230);
    AddTimer(8, &ScriptedFirstBattle::spawnendarmy);
    // A skip in phase 0 releases the army here, as the end of the intro camera would have done,
    // and then falls through to playerControl. In phase 1 just playerControl follows, and from
    // phase 2 on neither runs.
    if (phase == 0) {
      SetAI4();
      SetAI4a();
      phase = 1;
    }
    if (phase < 2) playerControl();
  }

  void onSwfMovieEnd(const std::string& movie) { print("onSwfMovieEnd", movie); }

  // ---- freezing and releasing: stand guard on every unit GetUnits lists for the side and type ----

  void standGuard(int side, const char* unitType, bool flag) {
    // Acts on the units present at the call; those spawned later keep their own state until
    // another call.
    for (UnitHandle u : GetUnits("*", unitType, side)) SetUnitStandGuard(u, flag);
  }
  void SetAI1() { standGuard(2, "*", true); }
  void SetAI2() { standGuard(3, "CampMilitia25", true); }
  void SetAI2rediruzu() { standGuard(3, kRediruzuType, true); }
  void SetAI2bArcher() { standGuard(3, "CampArcher20", true); }
  void SetAI4() { standGuard(3, "CampMilitia25", false); }
  void SetAI4a() { standGuard(3, kRediruzuType, false); }
  void Setskeleton() { standGuard(1, "*", true); }
  void Setskeletongo() { standGuard(1, "*", false); }
  void Stopplayer() { standGuard(0, "*", true); }

  void milestone(const char* name) { LogMetricsMilestoneEvent("ftue", name); }

  const FirstBattleDialogue lines_;
  // 0 during the intro camera, 1 during the clash, 2 while the player is to tap the militia, 3
  // once it is selected.
  int phase = 0;
  int destroyed = 0;
  // 0 before the titan lands, 1 landed, 2 selected by the player, 4 ordered; 3 is not used.
  int heroarrived = 0;
  int finish = 0;
  int CallMeOnce = 0;
  int SkeletonNotDead = 0;
  int singleanalytic = 0;
  bool shouldPlayTapUnitMovie = true;
  bool shouldPlayGiveOrderMovie = true;
  bool shouldPlayGiveOrderMovie2 = true;
  // Besiegers with a kill or hide timer pending, filled by doKillTrigger and emptied by doHide.
  std::unordered_set<UnitHandle> queuedKills;
  double handler1 = 0, handler2 = 0, handler3 = 0, handler4 = 0;
};

}  // namespace

// Both entries build the same class. An empty FirstBattleDialogue keeps the default lines, while
// BattleTutorial3 sets all six; a line left out there would silently fall back to the default.
std::vector<LevelEntry> scriptedFirstBattleLevels() {
  return {
      level<ScriptedFirstBattle>("BattleTutorialFTUE", FirstBattleDialogue{}),
      level<ScriptedFirstBattle>("BattleTutorial3",
                                 FirstBattleDialogue{
                                     .intro = plain(kSoldier, "TXT_BATTLETUTORIAL_2"),
                                     .tapLesson = dismiss(kSoldier, "TXT_BATTLETUTORIAL_1"),
                                     .titanLanded = plain(kKobar, "TXT_BATTLETUTORIAL_3"),
                                     .frontLines = plain(kKobar, "TXT_BATTLETUTORIAL_11"),
                                     .wrongWay = plain(kSoldier, "TXT_BATTLETUTORIAL_6"),
                                     .lose = plain(kSoldier, "TXT_BATTLETUTORIAL_7"),
                                 }),
  };
}

}  // namespace bs::levels::tutorials
