// The Fallen King: a staged boss battle in five movements, each started by the player's progress. The
// first form retreats along "run" and "titan"; a defender at "retreat" raises the poison wall and arms
// the kill area "death"; the 6th, 9th and 13th enemy deaths start the scenes (the second form comes at
// the 9th); taking both circles ends the wall and the king's invincibility; his death brings the
// closing scene and the victory. Defeat at 360 s; the default victory is suspended throughout.
#include "TroopFormationConfig/black_king/black_king.hpp"

namespace bs::levels::black_king {
namespace {

constexpr const char* kKing = "talkingheads/full/fallenking";
constexpr const char* kRage = "SpawnRage";
// The first three places glow until a loop is told otherwise; the two bottom ones are also stopped
// singly as their circles are taken.
constexpr const char* kRagePlaces[] = {"titan", "statue1", "statue2", "bottomleft", "bottomright"};

// The counters are small state machines read by polling timers. A loop is ended or muted by moving
// its counter past the value it tests, not by cancelling the timer, so the exact numbers matter
// more than their order.
class Campaign3_7 final : public Level {
 public:
  Campaign3_7() {
    define(handler::QueueAssets, &Campaign3_7::QueueAssets);
    define(handler::onDeployStart, &Campaign3_7::onDeployStart);
    define(handler::onCameraAnimationFinish, &Campaign3_7::onCameraAnimationFinish);
    define(handler::onLevelStart, &Campaign3_7::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3_7::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3_7::createStartingTroops);
    define("unitsstandground", &Campaign3_7::unitsstandground);
    define("framecameraintro", &Campaign3_7::framecameraintro);
    define("introend", &Campaign3_7::introend);
    define("king0safety", &Campaign3_7::king0safety);
    define("SetupVictoryBar", &Campaign3_7::SetupVictoryBar);
    define("enter_onTriggerEnter", &Campaign3_7::enter_onTriggerEnter);
    define("titanretreat", &Campaign3_7::titanretreat);
    define("run_onTriggerEnter", &Campaign3_7::run_onTriggerEnter);
    define("titanremove", &Campaign3_7::titanremove);
    define("titan_onTriggerEnter", &Campaign3_7::titan_onTriggerEnter);
    define("Standstill", &Campaign3_7::Standstill);
    define("retreat_onTriggerEnter", &Campaign3_7::retreat_onTriggerEnter);
    define("cloudwallcheck", &Campaign3_7::cloudwallcheck);
    define("cloudwall", &Campaign3_7::cloudwall);
    define("death_onTriggerEnter", &Campaign3_7::death_onTriggerEnter);
    define("framecameratitanspell", &Campaign3_7::framecameratitanspell);
    define("BelecTalk", &Campaign3_7::BelecTalk);
    define("kingtalk", &Campaign3_7::kingtalk);
    define("armymarchright", &Campaign3_7::armymarchright);
    define("framecameratitanreinforcements1", &Campaign3_7::framecameratitanreinforcements1);
    define("gonetrick", &Campaign3_7::gonetrick);
    define("gone", &Campaign3_7::gone);
    define("spawnnewtitan", &Campaign3_7::spawnnewtitan);
    define("Standstill1", &Campaign3_7::Standstill1);
    define("kingsafety", &Campaign3_7::kingsafety);
    define("framecameratitanevolve", &Campaign3_7::framecameratitanevolve);
    define("BelecTalk1", &Campaign3_7::BelecTalk1);
    define("kingtalk1", &Campaign3_7::kingtalk1);
    define("armymarchleft", &Campaign3_7::armymarchleft);
    define("framecameratitanreinforcements2", &Campaign3_7::framecameratitanreinforcements2);
    define("callcircles", &Campaign3_7::callcircles);
    define("framecameraartifcats1", &Campaign3_7::framecameraartifcats1);
    define("framecameraartifcats2", &Campaign3_7::framecameraartifcats2);
    define("left_onTriggerEnter", &Campaign3_7::left_onTriggerEnter);
    define("right_onTriggerEnter", &Campaign3_7::right_onTriggerEnter);
    define("fallenkingregen", &Campaign3_7::fallenkingregen);
    define("fallenkingregen1", &Campaign3_7::fallenkingregen1);
    define("circlecapturedcheck", &Campaign3_7::circlecapturedcheck);
    define("framecameratitanready", &Campaign3_7::framecameratitanready);
    define("titandone", &Campaign3_7::titandone);
    define("king1kill", &Campaign3_7::king1kill);
    define("BelecTalk2", &Campaign3_7::BelecTalk2);
    define("Standstill2", &Campaign3_7::Standstill2);
    define("kingtalk2", &Campaign3_7::kingtalk2);
    define("skeletons", &Campaign3_7::skeletons);
    define("victory", &Campaign3_7::victory);
    define("awakening", &Campaign3_7::awakening);
    define("awakeningstory", &Campaign3_7::awakeningstory);
    define("awakentitan", &Campaign3_7::awakentitan);
    define("titanincoming", &Campaign3_7::titanincoming);
  }

 private:
  // ---- small steps ----
  // A scene's line: shown until the scene hides it `seconds` later.
  void line(const char* portrait, const char* key, double seconds) {
    ShowDialogEternal(portrait, key);
    AddTimer(seconds, HideDialog);
  }
  void frame(const char* locator) {
    // Does not schedule the way back: a caller that wants the camera returned adds its own
    // ReturnCamera timer.
    FrameCamera(locator);
    EnableCameraControl(false);
  }
  // Makes the player's army hold its ground while a scene has the camera.
  void unitsstandground() {
    for (UnitHandle u : GetUnits("*", "*", 0)) SetUnitStandGuard(u, true);
  }
  void hud(bool on) {
    idioms::setHud(*this, {Hud::Fight, Hud::MultipleSelection, Hud::AutoOrders, Hud::StandGuard}, on);
  }
  // Pins the units of a form in place and sets whether their awareness may grow. Both forms start
  // with it off; Standstill2 turns it on for the second.
  void holdByType(const char* group, bool awareness) {
    for (UnitHandle u : GetUnits("*", group, 1)) SetUnitStandGuard(u, true);
    SetCanGrowAwareness(group, awareness);
  }

  // ---- deploy and intro ----
  void QueueAssets() {
    QueueVFX(kWarningEffect);
    QueueVFX("PoisonGround");
    QueueVFX(kRage);
  }
  void onDeployStart() {
    createStartingTroops(false);
    DisableNecromancer();
    hud(false);
    // Stays off for the whole class, so emptying the field between stages wins nothing; the one
    // call to Win is queued by titanincoming.
    SetWinnable(false);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") AddTimer(1, &Campaign3_7::framecameraintro);
  }
  void framecameraintro() {
    framedLine(*this, kKing, "TXT_CAMPAIGN_BLACKKING3_7_OPENING", "camera", 7);
    // Just after the 7 s shot is over, which puts the buttons back 8.1 s after the intro
    // animation.
    AddTimer(7.1, &Campaign3_7::introend);
  }
  void introend() { hud(true); }

  // ---- battle start ----
  void onLevelStart() {
    idioms::losingClock(*this, 360);
    // Three triggers are armed from the start. The others wait for their stage: "titan" for "run",
    // "death" for "retreat", and "left" and "right" for the 13th kill.
    SetTriggerCallbacks("enter", &Campaign3_7::enter_onTriggerEnter, nil);
    SetTriggerCallbacks("retreat", &Campaign3_7::retreat_onTriggerEnter, nil);
    SetTriggerCallbacks("run", &Campaign3_7::run_onTriggerEnter, nil);
    DisableAiSpells();
    // The first form must outlast the early fight, because it is taken away by script at the ninth
    // kill and replaced.
    king0safety();
    SetupVictoryBar();
    SetVictoryBarFill(0);
  }
  void king0safety() {
    for (UnitHandle u : GetUnits("fallenking0", "*", 1)) EnableInvincibility(u);
  }
  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double m : {0.2, 0.4, 0.6, 0.8, 1.0}) AddVictoryBarMarker(m);
  }

  // ---- the first form's retreat ----
  void enter_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    // Sends the king to "run", whose trigger then passes him on to "titan". Disabling "enter"
    // keeps later attackers from repeating the order and the line.
    titanretreat();
    DisableTrigger("enter");
    ShowDialog(kKing, "TXT_CAMPAIGN_BLACKKING3_7_BKRETREAT");
  }
  void titanretreat() { GiveNamedUnitMoveOrder("fallenking0", "run"); }
  void run_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    DisableTrigger("run");
    SetTriggerCallbacks("titan", &Campaign3_7::titan_onTriggerEnter, nil);
    Standstill();
    // The king is held first and ordered onward half a second later, so the hold does not come
    // after the new order and undo it.
    AddTimer(0.5, &Campaign3_7::titanremove);
  }
  void titanremove() { GiveNamedUnitMoveOrder("fallenking0", "titan"); }
  void titan_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    Standstill();
    DisableTrigger("titan");
  }
  void Standstill() { holdByType("fallenking0", false); }

  // ---- poison wall and kill area ----
  void retreat_onTriggerEnter(UnitHandle unit) {
    if (!unit.defender()) return;
    DisableTrigger("retreat");
    // The trigger is disabled above, so this adds 1 once. From 0 it gives 1, the value that keeps
    // the wall going. If titandone has already added 2, it gives 3 and the wall does not start.
    titanfeeding += 1;
    AddTimer(0.1, &Campaign3_7::cloudwallcheck);
    // Once both circles are taken the kill area is off for good: a defender reaching "retreat" only
    // then must not arm it again for the rest of the battle.
    if (!circlesTaken()) SetTriggerCallbacks("death", &Campaign3_7::death_onTriggerEnter, nil);
  }
  bool circlesTaken() const { return leftcircle == 2 && rightcircle == 2; }
  // Alternates with cloudwall: a value of 1 casts and queues the next check in 15 s. When
  // titandone raises it to 3, the next check casts nothing and queues nothing, so the loop ends
  // there.
  void cloudwallcheck() {
    if (titanfeeding == 1) cloudwall();
  }
  void cloudwall() {
    for (const char* at : {"poison", "poison1", "poison2"}) CastSpell("PoisonCloud", 5, at, 1);
    AddTimer(15, &Campaign3_7::cloudwallcheck);
  }
  void death_onTriggerEnter(UnitHandle unit) {
    // Defenders cross the area unharmed.
    if (unit.attacker()) KillUnit(unit);
  }

  // ---- kill counter ----
  void onUnitDestroyed(UnitHandle unit) {
    if (unit.defender()) {
      ++destroyed;
      // Exact comparisons let each scene start once, at its own kill, while the count runs on.
      // Deaths of units brought by earlier scenes count as well.
      if (destroyed == 6) {
        framecameratitanspell();
        SetVictoryBarFill(0.2);
      }
      if (destroyed == 9) {
        AddTimer(2, &Campaign3_7::framecameratitanevolve);
        gonetrick();
        SetVictoryBarFill(0.4);
      }
      if (destroyed == 13) {
        // The circles and their triggers are set up before the poll below begins to read them.
        callcircles();
        AddTimer(1, &Campaign3_7::framecameraartifcats1);
        circlecapturedcheck();
        SetVictoryBarFill(0.6);
      }
    }
    // Matches the second form's spawn id exactly, so striking down "fallenking0" during the swap
    // does not set off the ending.
    if (unit.spawnId() == "fallenking") {
      AddTimer(0.5, &Campaign3_7::victory);
      SetVictoryBarFill(1.0);
      // Removes the skeletons left on the field, so they do not fight on through the closing
      // scene.
      strikeDown(*this, "skeleton");
    }
  }

  // ---- first scene, at the 6th kill ----
  void framecameratitanspell() {
    line(kKing, "TXT_CAMPAIGN_BLACKKING3_7_BKSPELLCAST", 7);
    unitsstandground();
    frame("camera1");
    // Set before the call below, which tests it at once; in the other order the glow would wait
    // for the loop's next turn 2 s later.
    playvfx = 1;
    fallenkingregen();
    // Covers three lines of 7 s: the king at 0, the guard at 7 and the king again at 14. The next
    // shot starts at 14 + 8 = 22 s, one second after the camera is back.
    AddTimer(21, ReturnCamera);
    AddTimer(7, &Campaign3_7::BelecTalk);
  }
  void BelecTalk() {
    line(kGuardPortrait, "TXT_CAMPAIGN_BLACKKING3_7_GASWARNING", 7);
    AddTimer(7, &Campaign3_7::kingtalk);
  }
  void kingtalk() {
    line(kKing, "TXT_CAMPAIGN_BLACKKING3_7_BKINSULT", 7);
    AddTimer(6.5, &Campaign3_7::armymarchright);
    AddTimer(8, &Campaign3_7::framecameratitanreinforcements1);
  }
  void armymarchright() {
    rightspawn += 1;
    // Three waves in all, at 20.5, 24.5 and 28.5 s after the sixth kill. The timer keeps running,
    // but from the fourth turn on the count is past 3 and nothing is sent.
    if (rightspawn <= 3) RespawnUnits("rightmilitia", t_.Army2);
    AddTimer(4, &Campaign3_7::armymarchright);
  }
  void framecameratitanreinforcements1() {
    framedLine(*this, kGuardPortrait, "TXT_CAMPAIGN_BLACKKING3_7_REINFORCEMENTS1", "camera2", 8);
  }

  // ---- second scene, at the 9th kill ----
  void gonetrick() {
    PlayVFX(kWarningEffect, "titan");
    AddTimer(1, &Campaign3_7::gone);
    AddTimer(1, &Campaign3_7::spawnnewtitan);
  }
  void gone() { strikeDown(*this, "fallenking0"); }
  void spawnnewtitan() {
    SpawnUnits("fallenking", t_.Army);
    // These two look the king up among the units on the field, so they have to follow the spawn.
    // He stays invincible until titandone.
    Standstill1();
    kingsafety();
  }
  void Standstill1() { holdByType("fallenking", false); }
  void kingsafety() {
    for (UnitHandle u : GetUnits("fallenking", "*", 1)) EnableInvincibility(u);
  }
  void framecameratitanevolve() {
    line(kKing, "TXT_CAMPAIGN_BLACKKING3_7_BKEVOLVE", 7);
    unitsstandground();
    frame("camera1");
    // Tells the first loop to stop the glow, and the line below hands it to the second loop, which
    // begins 2 s later.
    playvfx = 2;
    playvfx1 = 1;
    AddTimer(2, &Campaign3_7::fallenkingregen1);
    AddTimer(21, ReturnCamera);
    AddTimer(7, &Campaign3_7::BelecTalk1);
  }
  void BelecTalk1() {
    line(kGuardPortrait, "TXT_CAMPAIGN_BLACKKING3_7_WARNING", 7);
    AddTimer(7, &Campaign3_7::kingtalk1);
  }
  void kingtalk1() {
    line(kKing, "TXT_CAMPAIGN_BLACKKING3_7_BKINSULT1", 7);
    AddTimer(6.5, &Campaign3_7::armymarchleft);
    AddTimer(8, &Campaign3_7::framecameratitanreinforcements2);
  }
  void armymarchleft() {
    // The same scheme as on the right: the waves come 20.5, 24.5 and 28.5 s after this scene
    // opens, which is 2 s later counted from the ninth kill.
    leftspawn += 1;
    if (leftspawn <= 3) RespawnUnits("leftmilitia", t_.Army2);
    AddTimer(4, &Campaign3_7::armymarchleft);
  }
  void framecameratitanreinforcements2() {
    framedLine(*this, kGuardPortrait, "TXT_CAMPAIGN_BLACKKING3_7_REINFORCEMENTS2", "camera3", 8);
  }

  // ---- third scene, at the 13th kill ----
  void callcircles() {
    AddTargetCircle("circleleft");
    AddTargetCircle("circleright");
    SetTriggerCallbacks("left", &Campaign3_7::left_onTriggerEnter, nil);
    SetTriggerCallbacks("right", &Campaign3_7::right_onTriggerEnter, nil);
  }
  void framecameraartifcats1() {
    // One line of 10 s spans both shots: the left circle from 0 to 5 s and the right one from 6 to
    // 11 s.
    line(kGuardPortrait, "TXT_CAMPAIGN_BLACKKING3_7_SWITCHES", 10);
    unitsstandground();
    frame("circleleft");
    AddTimer(5, ReturnCamera);
    AddTimer(6, &Campaign3_7::framecameraartifcats2);
  }
  void framecameraartifcats2() {
    frame("circleright");
    unitsstandground();
    AddTimer(5, ReturnCamera);
  }
  void left_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("left");
    // Disabling the trigger first limits this to a single step from 0 to 1. One attacker is
    // enough, and leaving the circle afterwards does not give it back.
    leftcircle += 1;
    StopVFX(kRage, "bottomleft");
  }
  void right_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    DisableTrigger("right");
    rightcircle += 1;
    StopVFX(kRage, "bottomright");
  }

  // ---- rage-effect loops ----
  void fallenkingregen() {
    if (playvfx == 1)
      for (const char* at : kRagePlaces) PlayVFX(kRage, at);
    if (playvfx == 2)
      for (const char* at : kRagePlaces) StopVFX(kRage, at);
    AddTimer(2, &Campaign3_7::fallenkingregen);
  }
  // Plays while its flag is 1. circlecapturedcheck adds 2, and at 3 the loop goes on turning
  // without playing.
  void fallenkingregen1() {
    if (playvfx1 == 1)
      for (const char* at : kRagePlaces) PlayVFX(kRage, at);
    AddTimer(2, &Campaign3_7::fallenkingregen1);
  }

  // ---- circle poll ----
  void circlecapturedcheck() {
    if (leftcircle == 1 && rightcircle == 1) {
      AddTimer(1, &Campaign3_7::titandone);
      ClearTargetCircles();
      playvfx1 += 2;
      framecameratitanready();
      DisableTrigger("death");
      // The value 2 also tells circlesTaken that the kill area must stay off, should a defender
      // reach "retreat" after this.
      leftcircle = 2;
      rightcircle = 2;
      SetVictoryBarFill(0.8);
    } else if ((leftcircle == 1 && rightcircle == 0) || (leftcircle == 0 && rightcircle == 1)) {
      SetVictoryBarFill(0.7);
    }
    AddTimer(1, &Campaign3_7::circlecapturedcheck);
  }

  // ---- fourth scene, both circles taken ----
  void framecameratitanready() {
    line(kKing, "TXT_CAMPAIGN_BLACKKING3_7_BKCOMPLETE", 7);
    frame("camera1");
    unitsstandground();
    AddTimer(7, &Campaign3_7::BelecTalk2);
    AddTimer(21, ReturnCamera);
    // Ends the ban set by DisableAiSpells at battle start, 9 s after the camera returns.
    AddTimer(30, EnableAiSpells);
  }
  void titandone() {
    // Lifts the counter off 1, which stops the poison wall at its next check.
    titanfeeding += 2;
    // The king can be hurt from this moment but regains his awareness 10 s later, while the scene
    // is still running.
    AddTimer(10, &Campaign3_7::Standstill2);
    king1kill();
  }
  // Kills nobody: it takes the second form's invincibility away so that the player can.
  void king1kill() {
    for (UnitHandle u : GetUnits("fallenking", "*", 1)) DisableInvincibility(u);
  }
  void BelecTalk2() {
    line(kGuardPortrait, "TXT_CAMPAIGN_BLACKKING3_7_SURRENDER", 7);
    AddTimer(7, &Campaign3_7::kingtalk2);
    // Lands 7 + 8 = 15 s into the scene, one second after the king's threat begins.
    AddTimer(8, &Campaign3_7::skeletons);
  }
  void Standstill2() { holdByType("fallenking", true); }
  void kingtalk2() { line(kKing, "TXT_CAMPAIGN_BLACKKING3_7_BKTHREAT", 7); }
  void skeletons() { RespawnUnits("skeleton", t_.Army2); }

  // ---- closing scene ----
  void victory() {
    line(kGuardPortrait, "TXT_CAMPAIGN_BLACKKING3_7_BKDEATH", 10);
    frame("fallenking1");
    AddTimer(10, ReturnCamera);
    AddTimer(12, &Campaign3_7::awakening);
    AddTimer(13, &Campaign3_7::awakeningstory);
  }
  void awakening() {
    // Repeats the effect every second until awakentitan sets the flag; the next turn then returns
    // without queueing another.
    if (awaken != 0) return;
    PlayVFX(kWarningEffect, "titan");
    AddTimer(1, &Campaign3_7::awakening);
  }
  void awakeningstory() {
    line(kGuardPortrait, "TXT_CAMPAIGN_BLACKKING3_7_BKAWAKEN", 10);
    frame("titan");
    AddTimer(11, &Campaign3_7::awakentitan);
  }
  void awakentitan() {
    // Set before the final effect, so the repeating one gives way to it.
    awaken = 1;
    PlayVFX(kWarningEffect, "titan");
    AddTimer(1, &Campaign3_7::titanincoming);
  }
  void titanincoming() {
    SpawnUnits("FriendlyTitan", nil);
    line(kKing, "TXT_CAMPAIGN_BLACKKING3_7_BKRETURN", 9);
    EnableCameraControl(false);
    AddTimer(11, Win);
  }

  void createStartingTroops(Value forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    t_ = castleTiers(Rank, {.floor = 15, .spellFromRank = true});
    SpawnUnits("army", t_.Army2);
    // The first form gets a fixed 10 instead of a castle tier, unlike the army beside it, so the
    // player's level does not change this argument.
    SpawnUnits("fallenking0", 10);
    // The militias normally march in during the scenes; a true argument places them at once.
    if (!forPlinthInspector.truthy()) return;
    SpawnUnits("leftmilitia", t_.Army2);
    SpawnUnits("rightmilitia", t_.Army2);
  }

  int destroyed = 0;
  double Rank = 0;
  Tiers t_;
  int titanfeeding = 0;
  int playvfx = 0, playvfx1 = 0;
  int rightspawn = 0, leftspawn = 0;
  int leftcircle = 0, rightcircle = 0;
  int awaken = 0;
};

}  // namespace

std::vector<LevelEntry> blackking_campaign3_7Levels() {
  return {level<Campaign3_7>("blackking_campaign3_7")};
}

}  // namespace bs::levels::black_king
