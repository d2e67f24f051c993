// The assassination template: a battle won by killing one marked enemy unit, the target, rather than
// the whole army. The target is marked at deploy (with the intro camera) and again at level start,
// the host's default victory is suspended, guards walk waypoints or patrol between areas, and a death
// in the target's group wins half a second later. Chapter 3 hides the victory bar and locks the HUD
// for a timed intro; the clock form (`clockForm`) suspends victory at level start under a 240-second
// clock (or, with `hostVictory`, leaves both to the host) and an "ASSASSINATION" bar. A member is a
// row; one with its own intro or steps derives and fills the hooks.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "TroopFormationConfig/campaign/idioms.hpp"

namespace bs::campaign {

// GetUnits(spawnPattern, typePattern, 1); an empty spawn pattern stands for the target's group.
struct TargetQuery {
  const char* spawnPattern = nullptr;
  const char* typePattern = "*";
};

// Guards walking from waypoint to waypoint: areas <stem>1 .. <stem>4, the last ending the walk.
struct WaypointWalk {
  std::vector<const char*> groups;
  const char* stem;
};

// A guard group turning between two areas whenever one of its units enters one of them.
struct Patrol {
  const char* group;
  const char* left;
  const char* right;
  bool firstOrder = false;  // sent to its left area when the battle begins
};

struct AssassinationRow {
  LevelGlobals levels = {};
  const char* targetGroup = nullptr;  // a death in this group wins
  TargetQuery deployQuery = {};       // marking at deploy, and the standstill steps
  TargetQuery startQuery = {};        // marking at level start
  std::vector<const char*> queued = {};
  std::vector<Spawn> deploySpawns = {};    // by onDeployStart before it calls createStartingTroops
  std::vector<Spawn> startingTroops = {};  // by createStartingTroops before its flag test
  std::vector<Spawn> afterStarting = {};   // by onDeployStart after createStartingTroops
  std::vector<Spawn> flagged = {};         // by createStartingTroops under its flag
  bool clockForm = false;
  bool hostVictory = false;    // clock form: no clock, and the host's default victory stays in force
  std::vector<Hud> lock = {};  // at deploy, after the starting groups
  std::vector<Hud> unlock = {};
  std::vector<WaypointWalk> walks = {};
  std::vector<Patrol> patrols = {};
  bool standstillRepeats = true;  // chapter 3 re-applies the hold every second
  bool standGround = false;       // hold with SetUnitStandGround instead of SetUnitStandGuard
  bool countsKills = false;       // the defender kill counter `destroyed`, with the onKill hook
};

class AssassinationTemplate : public Level {
 public:
  explicit AssassinationTemplate(AssassinationRow row) : row_(std::move(row)) {
    if (!row_.deployQuery.spawnPattern) row_.deployQuery.spawnPattern = row_.targetGroup;
    if (!row_.startQuery.spawnPattern) row_.startQuery.spawnPattern = row_.targetGroup;
    if (!row_.queued.empty()) define(handler::QueueAssets, &AssassinationTemplate::QueueAssets);
    define(handler::onDeployStart, &AssassinationTemplate::onDeployStart);
    define(handler::createStartingTroops, &AssassinationTemplate::createStartingTroops);
    define(handler::onLevelStart, &AssassinationTemplate::onLevelStart);
    define(handler::onUnitDestroyed, &AssassinationTemplate::onUnitDestroyed);
    for (const WaypointWalk& w : row_.walks)
      for (int n = 1; n <= 3; ++n)
        areaCallback(area(w.stem, n), [this, &w, n](UnitHandle u) { waypointEntered(w, n, u); });
    for (const Patrol& p : row_.patrols) {
      areaCallback(p.left, [this, &p](UnitHandle u) { patrolTurn(p.group, p.right, u); });
      areaCallback(p.right, [this, &p](UnitHandle u) { patrolTurn(p.group, p.left, u); });
    }
  }

 protected:
  void QueueAssets() {
    for (const char* fx : row_.queued) QueueVFX(fx);
  }

  void onDeployStart() {
    deployFirst();
    spawnAll(*this, row_.levels, row_.deploySpawns);
    if (!row_.clockForm) SetWinnable(false);
    createStartingTroops(false);
    spawnAll(*this, row_.levels, row_.afterStarting);
    setHud(*this, row_.lock, false);
    if (!row_.clockForm) deployIntro();
    mark(row_.deployQuery, true);
    afterDeployMarking();
  }

  // Virtual: a member that sets more of its globals here (a spell level) still runs them at deploy.
  virtual void createStartingTroops(bool forPlinthInspector) {
    spawnAll(*this, row_.levels, row_.startingTroops);
    if (forPlinthInspector) spawnAll(*this, row_.levels, row_.flagged);
  }

  void onLevelStart() {
    if (row_.clockForm) {
      if (!row_.hostVictory) {
        SetBattleTimeoutTime(240, 0);
        SetWinnable(false);
      }
      beforeBarType();
      SetVictoryBarType("ASSASSINATION");
      mark(row_.startQuery, false);
      afterMarking();
      return;
    }
    registerAreas();
    SetVictoryBarEnabled(false);
    battleSteps();
    mark(row_.startQuery, false);
  }

  virtual void onUnitDestroyed(UnitHandle unit) {
    if (row_.countsKills && unit.defender()) onKill(++destroyed);
    if (unit.spawnId() == row_.targetGroup) AddTimer(0.5, &AssassinationTemplate::YouWin);
  }

  // ---- hooks ----
  virtual void deployFirst() {}
  virtual void deployIntro() {}
  virtual void afterDeployMarking() {}
  virtual void battleSteps() {}
  virtual void beforeBarType() {}
  virtual void afterMarking() {}
  virtual void onKill(int) {}
  virtual void registerAreas() {
    for (const Area& a : areas_) SetTriggerCallbacks(a.name, a.fn, nil);
  }

  // ---- steps members use ----
  void mark(const TargetQuery& q, bool introCamera) {
    for (UnitHandle u : GetUnits(q.spawnPattern, q.typePattern, 1)) {
      if (introCamera) IntroCamFrameUnit(u);
      AddAssassinationTarget(u);
    }
  }
  // The first orders of the guards that start walking when the battle begins.
  void firstOrders() {
    for (const WaypointWalk& w : row_.walks)
      for (const char* g : w.groups) GiveNamedUnitMoveOrder(g, area(w.stem, 1).c_str());
    for (const Patrol& p : row_.patrols)
      if (p.firstOrder) GiveNamedUnitMoveOrder(p.group, p.left);
  }
  void Standstill() {
    for (UnitHandle u : GetUnits(row_.deployQuery.spawnPattern, row_.deployQuery.typePattern, 1)) {
      if (row_.standGround)
        SetUnitStandGround(u, true);
      else
        SetUnitStandGuard(u, true);
    }
    SetCanGrowAwareness(row_.targetGroup, false);
    if (row_.standstillRepeats) AddTimer(1.0, &AssassinationTemplate::Standstill);
  }
  void Standstill2() {
    Standstill();
    AddTimer(5.0, &AssassinationTemplate::awarenesson);
  }
  void awarenesson() { SetCanGrowAwareness(row_.targetGroup, true); }
  void YouWin() { Win(); }
  void removeText() { HideDialog(); }
  void EnableControls() { setHud(*this, row_.unlock, true); }

  AssassinationRow row_;
  int destroyed = 0;

 private:
  struct Area {
    std::string name;
    Function fn;
  };
  static std::string area(const char* stem, int n) { return stem + std::to_string(n); }
  template <class F>
  void areaCallback(std::string name, F&& f) {
    names_.push_back("onTriggerEnter_" + name);
    Function fn(std::forward<F>(f), names_.back().c_str());
    define(names_.back().c_str(), fn);
    areas_.push_back({std::move(name), fn});
  }
  // Waypoint n of a walk sends the entering unit's group on to waypoint n + 1; the walk's last group
  // closes the waypoint behind it.
  void waypointEntered(const WaypointWalk& w, int n, UnitHandle unit) {
    const std::string group = unit.spawnId();
    for (const char* g : w.groups) {
      if (group != g) continue;
      GiveNamedUnitMoveOrder(g, area(w.stem, n + 1).c_str());
      if (g == w.groups.back()) DisableTrigger(area(w.stem, n).c_str());
      return;
    }
  }
  void patrolTurn(const char* group, const char* to, UnitHandle unit) {
    if (unit.spawnId() == group) GiveNamedUnitMoveOrder(group, to);
  }

  std::deque<std::string> names_;  // the callbacks' names, kept for their Functions
  std::vector<Area> areas_;
};

}  // namespace bs::campaign
