// The wave-bar defences of region 3d: two guard lines under a locked HUD, then waves at kill
// thresholds with allied volleys, every kill moving a "WAVES" bar by the level's own table, and the
// host's victory restored a few seconds after the closing line. The shape is one class; each
// defence's waves are its own.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

using campaign::alliedVolley;
using campaign::Hud;
using campaign::kGuard;

// Runs two defences on one base class that owns the script and leaves the fighting to its
// subclasses. The base plays the guard's lines, unlocks the HUD, sets up the bar at battle start
// and calls firstWave. From there kills drive the battle: onUnitDestroyed counts them, moves the
// bar and passes the count to onKill, where a subclass starts its next wave by timer. Groups are
// spawned and ordered by name, so an order must repeat the name its spawn used and come after it.
const std::vector<Hud> kHud = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders, Hud::Fight};

struct WaveBarRow {
  const char* firstLine;
  const char* secondLine;
  double startgameAfter;  // from the second line
  const char* levelStartLine;
  // One entry per kill, so the size is also the number of kills that closes the battle: ten in
  // campaign3d_2, twelve in campaign3d_4. Adding an entry moves the closing line one kill later.
  std::vector<double> fills;  // by kill count, from the first kill
  const char* closingLine;
  double winnerAfter;
};

class WaveBarDefence : public Level {
 public:
  explicit WaveBarDefence(WaveBarRow row) : row_(std::move(row)) {
    define("onDeployStart", &WaveBarDefence::onDeployStart);
    define("onLevelStart", &WaveBarDefence::onLevelStart);
    define("onUnitDestroyed", &WaveBarDefence::onUnitDestroyed);
    // The member is virtual, so a call through this pointer reaches the subclass's version.
    define("createStartingTroops", &WaveBarDefence::createStartingTroops);
  }

 protected:
  void onDeployStart() {
    campaign::heldBackOpening(*this, &WaveBarDefence::createStartingTroops, &WaveBarDefence::story, kHud);
  }
  virtual void createStartingTroops(bool) = 0;
  void story() {
    ShowDialogEternal(kGuard, row_.firstLine);
    AddTimer(4, &WaveBarDefence::secondaryText);
  }
  void secondaryText() {
    HideDialog();
    ShowDialogEternal(kGuard, row_.secondLine);
    // Both timers run from the second line, itself 4 s after the first. With startgameAfter 3 the
    // HUD unlocks 7 s after the first line, with 4 at 8 s.
    AddTimer(row_.startgameAfter, &WaveBarDefence::startgame);
    AddTimer(4, &WaveBarDefence::removeText);
  }
  void startgame() {
    HideDialog();
    campaign::setHud(*this, kHud, true);
    SetVictoryBarFill(0);
  }
  void removeText() { HideDialog(); }
  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double m : {0.25, 0.5, 0.75, 1.0}) AddVictoryBarMarker(m);
  }
  void onLevelStart() {
    SetupVictoryBar();
    firstWave();
    ShowDialog(kGuard, row_.levelStartLine);
    AddTimer(4, &WaveBarDefence::removeText);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    // Raised before the lookup, so kill 4 reads fills[3], which is 0.4 in campaign3d_2. The size
    // check below keeps kills beyond the table from reading past its end.
    ++destroyed;
    if (destroyed <= static_cast<int>(row_.fills.size())) SetVictoryBarFill(row_.fills[destroyed - 1]);
    onKill(destroyed);
    // Equality keeps later kills from repeating the closing line or starting winner again.
    if (destroyed == static_cast<int>(row_.fills.size())) {
      ShowDialogEternal(kGuard, row_.closingLine);
      AddTimer(row_.winnerAfter, &WaveBarDefence::winner);
    }
  }
  virtual void winner() { SetWinnable(true); }
  void line(const char* key) {
    ShowDialog(kGuard, key);
    AddTimer(4, &WaveBarDefence::removeText);
  }
  virtual void firstWave() = 0;
  virtual void onKill(int) = 0;

  const WaveBarRow row_;
  int destroyed = 0;
};

// ---- campaign3d_2: each wave's volley strikes after it appears, then the wave marches ----

class Campaign3d_2 final : public WaveBarDefence {
 public:
  Campaign3d_2()
      : WaveBarDefence({.firstLine = "TXT_MISSION3C_1_1",
                        .secondLine = "TXT_MISSION3C_1_2",
                        .startgameAfter = 3,
                        .levelStartLine = "TXT_CAMPAIGN_10C_1_3",
                        .fills = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
                        .closingLine = "TXT_MISSION3C_1_3",
                        .winnerAfter = 5}) {}

 private:
  void createStartingTroops(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("left", Army2);
    SpawnUnits("right", Army);
    SpawnUnits("midleft", Army1);
    SpawnUnits("midright", Army1);
  }
  // From battle start, "left" appears at 0.2 s, the volley follows at 10.2 s and the march order
  // at 18.2 s.
  void firstWave() override { AddTimer(0.2, &Campaign3d_2::wave1); }
  void wave1() {
    SpawnUnits("left", Army2);
    AddTimer(10, &Campaign3d_2::fireballwave1);
  }
  void fireballwave1() {
    alliedVolley(*this, {"fire1", "fire9"});
    AddTimer(8, GiveNamedUnitMoveOrder, "left", "attack1");
  }
  void wave2() {
    SpawnUnits("right", Army);
    AddTimer(7, &Campaign3d_2::fireballwave2);
  }
  void fireballwave2() {
    alliedVolley(*this, {"fire2", "fire10"});
    AddTimer(7, GiveNamedUnitMoveOrder, "right", "attack2");
  }
  void wave3() {
    SpawnUnits("midleft", Army1);
    SpawnUnits("midright", Army1);
    AddTimer(10, &Campaign3d_2::fireballwave3);
  }
  void fireballwave3() {
    alliedVolley(*this, {"fire5", "fire6", "fire7", "fire8"});
    AddTimer(9, &Campaign3d_2::attack3);
  }
  // Two groups need two orders, hence a method where the earlier waves hand a single order
  // straight to the timer.
  void attack3() {
    GiveNamedUnitMoveOrder("midright", "attackright");
    GiveNamedUnitMoveOrder("midleft", "attackleft");
  }
  // The count rises by one per kill, so each threshold is met once. Waves go by total kills, not
  // by a cleared field: the second is due at two kills even if some of "left" still stand.
  void onKill(int n) override {
    if (n == 2) AddTimer(0.1, &Campaign3d_2::wave2);
    if (n == 3) line("TXT_CAMPAIGN_10C_1_2");
    if (n == 5) {
      AddTimer(0.1, &Campaign3d_2::wave3);
      line("TXT_CAMPAIGN_10C_1_4");
    }
    if (n == 8) AddTimer(4, &Campaign3d_2::removeText);
  }

  int Army = 2, Army1 = 4, Army2 = 1;
};

// ---- campaign3d_4: each volley strikes before its wave comes through the portals ----

struct PortalWave {
  // The arrays are read by a shared index: groups[k] is sent to targets[k], so in the second entry
  // "wave3b" marches to "attackright". The size of three is also written into the loop in
  // attackwave.
  const char* portals[3];
  const char* groups[3];
  const char* targets[3];
  int level;  // 0: Army, 2: Army2
};

// Callers pass the position as a bare number: fireballwave2 starts entry 0, fireballwave3 entry 1,
// and the ninth kill entry 2. Reordering the rows changes which wave each one brings.
const PortalWave kPortalWaves[] = {
    {{"portalw2a", "portalw2b", "portalw2c"},
     {"wave2a", "wave2b", "wave2c"},
     {"attackleft", "attackleft", "attackleft"},
     0},
    {{"portalw3a", "portalw3b", "portalw3c"},
     {"wave3a", "wave3b", "wave3c"},
     {"archera", "attackright", "archerc"},
     0},
    {{"portal1", "portal2", "portal3"},
     {"wave4a", "wave4b", "wave4c"},
     {"attackwave4", "attackwave4", "attackwave4"},
     2},
};

class Campaign3d_4 final : public WaveBarDefence {
 public:
  Campaign3d_4()
      : WaveBarDefence({.firstLine = "TXT_MISSION3C_2_1",
                        .secondLine = "TXT_MISSION3C_2_2",
                        .startgameAfter = 4,
                        .levelStartLine = "TXT_CAMPAIGN_10_3_2",
                        .fills = {0.1, 0.15, 0.25, 0.30, 0.40, 0.5, 0.55, 0.6, 0.75, 0.85, 0.9, 1},
                        .closingLine = "TXT_MISSION3C_2_3",
                        .winnerAfter = 6}) {
    define("QueueAssets", &Campaign3d_4::QueueAssets);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  void createStartingTroops(bool forPlinthInspector) override {
    SpawnUnits("wave1", Army1);
    if (!forPlinthInspector) return;
    SpawnUnits("wave1", Army1);
    for (const PortalWave& w : kPortalWaves)
      for (const char* g : w.groups) SpawnUnits(g, w.level == 2 ? Army2 : Army);
  }
  // Nothing is spawned here, because createStartingTroops puts "wave1" on the field whatever its
  // flag.
  void firstWave() override { AddTimer(1, &Campaign3d_4::fireballwave1); }
  void fireballwave1() {
    alliedVolley(*this, {"fire5", "fire6"});
    AddTimer(3, GiveNamedUnitMoveOrder, "wave1", "attack");
  }
  void fireballwave2() {
    alliedVolley(*this, {"fire1", "fire2"});
    AddTimer(3, &Campaign3d_4::startwave, 0);
  }
  void fireballwave3() {
    alliedVolley(*this, {"fire3", "fire4"});
    AddTimer(3, &Campaign3d_4::startwave, 1);
  }
  // The index travels through the timers: effects now, groups 1 s later, orders 0.5 s after that.
  // Counted from the third kill, the volley comes at 4 s, the effects at 7, the groups at 8 and
  // the march at 8.5.
  void startwave(int i) {
    for (const char* at : kPortalWaves[i].portals) PlayVFX("PA_SpawnReinforcement", at);
    AddTimer(1, &Campaign3d_4::spawnwave, i);
  }
  void spawnwave(int i) {
    const PortalWave& w = kPortalWaves[i];
    for (const char* g : w.groups) SpawnUnits(g, w.level == 2 ? Army2 : Army);
    AddTimer(0.5, &Campaign3d_4::attackwave, i);
  }
  void attackwave(int i) {
    const PortalWave& w = kPortalWaves[i];
    for (int k = 0; k < 3; ++k) GiveNamedUnitMoveOrder(w.groups[k], w.targets[k]);
  }
  void onKill(int n) override {
    if (n == 3) {
      AddTimer(4, &Campaign3d_4::fireballwave2);
      line("TXT_CAMPAIGN_10_3_3");
    }
    if (n == 6) {
      AddTimer(4, &Campaign3d_4::fireballwave3);
      line("TXT_CAMPAIGN_10_3_4");
    }
    // The last wave has no volley and no line, so it goes straight to the portals and marches 3.5
    // s after the ninth kill.
    if (n == 9) AddTimer(2, &Campaign3d_4::startwave, 2);
  }
  void winner() override {
    // The closing line was shown with ShowDialogEternal, so it is taken down before victory is
    // allowed.
    HideDialog();
    SetWinnable(true);
  }

  int Army = 3, Army1 = 2, Army2 = 4;
};

}  // namespace

std::vector<LevelEntry> waveBarDefenceLevels() {
  return {level<Campaign3d_2>("campaign3d_2"), level<Campaign3d_4>("campaign3d_4")};
}

}  // namespace bs::levels::ch3
