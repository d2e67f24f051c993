// campaign11_10: the titan gauntlet that ends the campaign. At fixed counts of enemy deaths four
// enemy leaders enter one after another, each announced by a line and arriving behind reinforcement
// warnings with its escorts; the first death of a unit of the last leader's group wins at once.
#include <vector>

#include "TroopFormationConfig/campaign/chapter9_11/one_offs.hpp"

namespace bs::levels::ch911 {

namespace {

using campaign::LevelGlobals;
using idioms::LevelGlobal;

// An escort that arrives `after` seconds after its leader's spawn step: warned then, spawned 1 s later.
struct Escort {
  const char* group;
  // Names a member of the level's `g` instead of holding a value; g.of() looks it up at the moment
  // of spawning, so these constant tables need no edit when the values change.
  LevelGlobal tier;
  const char* warnAt;
  double after;
};

// The second leader's escorts (`ragDelay1FX` to `ragDelay4FX`), then the third's (`unakDelay1FX` to
// `unakDelay7FX`).
const std::vector<Escort> kRagnarEscorts = {
    {"ragnarB1", LevelGlobal::Army2, "ragnarB1FX", 1},
    {"ragnarB2", LevelGlobal::Army2, "ragnarB2FX", 2},
    {"ragnarB3", LevelGlobal::Army2, "ragnarB3FX", 2.75},
    {"ragnarB4", LevelGlobal::Army2, "ragnarB4FX", 2.95},
};
// The timers refer to a row by its position. The A groups use Army1 (15) and the B groups Army3
// (30); the last one is warned 4 s after the leader's spawn and arrives at 5 s.
const std::vector<Escort> kUnakEscorts = {
    {"unakA1", LevelGlobal::Army1, "unakA1FX", 1},    {"unakA2", LevelGlobal::Army1, "unakA2FX", 2},
    {"unakA3", LevelGlobal::Army1, "unakA3FX", 2.75}, {"unakA4", LevelGlobal::Army1, "unakA4FX", 2.95},
    {"unakB1", LevelGlobal::Army3, "unakB1FX", 3},    {"unakB2", LevelGlobal::Army3, "unakB2FX", 3.5},
    {"unakB3", LevelGlobal::Army3, "unakB3FX", 4},
};

// One counter of defender deaths starts four chains, at 7, 12, 20 and 28. Each chain runs from a
// spoken line through the warnings to the spawn, with timers between the steps. The counter does
// not look at which group died, so a new leader can enter while the previous one is still alive.
// The second and third leaders share one escort path, told apart by the number passed along.
// Winnability stays off here, so victory comes from the direct Win() in onUnitDestroyed.
class Campaign11_10 final : public Level {
 public:
  Campaign11_10() {
    define(handler::QueueAssets, &Campaign11_10::QueueAssets);
    define(handler::onDeployStart, &Campaign11_10::onDeployStart);
    define(handler::onLevelStart, &Campaign11_10::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign11_10::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign11_10::createStartingTroops);
  }

 private:
  void QueueAssets() {
    QueueVFX("PA_SpawnReinforcement");
    QueueVFX("ElderStone_EnergyProp");
    QueueVFX("ElderStone_EnergyPropStones");
  }

  void onDeployStart() {
    campaign::setHud(*this, kFourSwitches, false);
    SetWinnable(false);
    ShowDialog("talkingheads/full/archivist", "TXT_11_10_1");
    AddTimer(1, &Campaign11_10::belecreply);
    // These groups are spawned directly, since createStartingTroops does nothing when called with
    // false.
    SpawnUnits("start", g.Army);
    SpawnUnits("start2", g.Army);
    AddTimer(8.5, &Campaign11_10::enablebuttons);
  }
  void belecreply() { ShowDialog(idioms::kGuardPortrait, "TXT_11_10_2"); }
  void enablebuttons() { campaign::setHud(*this, kFourSwitches, true); }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("rediruzu", Rediruzu);
    for (const Escort& e : kUnakEscorts) SpawnUnits(e.group, g.of(e.tier));
    SpawnUnits("start", g.Army);
    SpawnUnits("start2", g.Army);
    SpawnUnits("hero1", Hero);
    SpawnUnits("heroA", g.Army);
    SpawnUnits("ragnar2", Ragnar);
    SpawnUnits("ragnarA", g.Army2);
    SpawnUnits("ragnarB", g.Army2);
    for (const Escort& e : kRagnarEscorts) SpawnUnits(e.group, g.of(e.tier));
  }

  void onLevelStart() { SetWinnable(false); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // Equality makes each threshold fire once, as the count rises by one per death. Both timers
    // run from that death: for the first leader the line comes at 1 s, the warnings at 7 s and the
    // spawn at 8 s. For the second they come at 2, 8 and 9 s, and his escorts follow from 11 s to
    // 12.95 s.
    if (destroyed == 7) {
      AddTimer(1, &Campaign11_10::heroTalk);
      AddTimer(7, &Campaign11_10::heroFX);
    } else if (destroyed == 12) {
      AddTimer(2, &Campaign11_10::ragnarTalk);
      AddTimer(8, &Campaign11_10::ragnarFX);
    } else if (destroyed == 20) {
      AddTimer(2, &Campaign11_10::unakTalk);
      AddTimer(8, &Campaign11_10::unakFX);
    } else if (destroyed == 28) {
      AddTimer(2, &Campaign11_10::rediruzuTalk);
    }
    // This check stands outside the thresholds because it depends on the group and not on the
    // count.
    if (unit.spawnId() == "rediruzu") Win();
  }

  // The first leader.
  void heroTalk() { ShowDialog("talkingheads/full/generictitan", "TXT_11_10_3"); }
  void heroFX() {
    idioms::warn(*this, {"heroFX", "mossFX1", "mossFX2"});
    AddTimer(1, &Campaign11_10::camHero);
  }
  void camHero() {
    SpawnUnits("hero1", Hero);
    SpawnUnits("heroA", g.Army);
  }

  // The second leader, with four escorts staggered after him.
  void ragnarTalk() { ShowDialog("talkingheads/full/rediruzu", "TXT_11_10_4"); }
  void ragnarFX() {
    idioms::warn(*this, {"ragnarFX", "ragnarFX1", "ragnarFX2", "ragnarFX3"});
    AddTimer(1, &Campaign11_10::camRagnar);
  }
  void camRagnar() {
    SpawnUnits("ragnar2", Ragnar);
    SpawnUnits("ragnarA", g.Army2);
    SpawnUnits("ragnarB", g.Army2);
    // All escort delays start from this spawn step, so moving the call would shift the whole
    // series.
    staggerEscorts(0);
  }

  // The third leader, alone, with seven escorts staggered after him.
  void unakTalk() { ShowDialog(idioms::kGuardPortrait, "TXT_11_10_5"); }
  void unakFX() {
    idioms::warn(*this, {"unakFX"});
    AddTimer(1, &Campaign11_10::camUnak);
  }
  void camUnak() {
    SpawnUnits("unak3", Unak);
    staggerEscorts(1);
  }

  const std::vector<Escort>& escortsOf(double leader) const {
    // Zero selects the second leader's table and any other number the third's, so another
    // staggered leader would need a case of its own here.
    return leader == 0 ? kRagnarEscorts : kUnakEscorts;
  }
  void staggerEscorts(double leader) {
    // One timer is queued per row, carrying the leader and row numbers instead of the row. Leader
    // 0 with index 2 means "ragnarB3": warned 2.75 s after the leader's spawn and spawned at 3.75
    // s. The tables are constants at namespace scope, so the lookup still holds when the timers
    // fire.
    const std::vector<Escort>& escorts = escortsOf(leader);
    for (std::size_t i = 0; i < escorts.size(); ++i)
      AddTimer(escorts[i].after, &Campaign11_10::escortFX, leader, static_cast<double>(i));
  }
  void escortFX(double leader, double index) {
    // The index travels as a double and is cast back. The subscript is unchecked and relies on
    // staggerEscorts having passed a row of the same table.
    PlayVFX("PA_SpawnReinforcement", escortsOf(leader)[static_cast<std::size_t>(index)].warnAt);
    AddTimer(1, &Campaign11_10::escort, leader, index);
  }
  void escort(double leader, double index) {
    const Escort& e = escortsOf(leader)[static_cast<std::size_t>(index)];
    SpawnUnits(e.group, g.of(e.tier));
  }

  // The last leader, framed by the camera behind five warnings.
  void rediruzuTalk() {
    FrameCamera("camRediruzu");
    ShowDialog(idioms::kGuardPortrait, "TXT_11_10_5");
    EnableCameraControl(false);
    // Timed to outlast the entrance: the fifth warning plays at 3.25 s and the leader spawns at
    // 4.25 s, so the camera stays on the spot for another 2.25 s. Lengthening the warnings means
    // lengthening this too.
    AddTimer(6.5, ReturnCamera);
    AddTimer(2, &Campaign11_10::rediruzuFX, "rediruzuFX1");
    AddTimer(2.2, &Campaign11_10::rediruzuFX, "rediruzuFX2");
    AddTimer(2.4, &Campaign11_10::rediruzuFX, "rediruzuFX3");
    AddTimer(2.6, &Campaign11_10::rediruzuFX, "rediruzuFX4");
    AddTimer(3.25, &Campaign11_10::rediruzuFX5);
  }
  void rediruzuFX(const std::string& at) { PlayVFX("PA_SpawnReinforcement", at); }
  void rediruzuFX5() {
    PlayVFX("PA_SpawnReinforcement", "rediruzuFX5");
    AddTimer(1, &Campaign11_10::camRediruzu);
  }
  void camRediruzu() { SpawnUnits("rediruzu", Rediruzu); }

  int destroyed = 0;
  // Army serves the two starting groups and "heroA", Army2 everything that comes with the second
  // leader, and Army1 and Army3 the third leader's escorts. The leaders have their own values
  // below.
  LevelGlobals g{.Army = 15, .Army1 = 15, .Army2 = 20, .Army3 = 30};
  double Hero = 40, Ragnar = 50, Unak = 55, Rediruzu = 60;
};

}  // namespace

std::vector<LevelEntry> campaign11_10Levels() { return {level<Campaign11_10>("campaign11_10")}; }

}  // namespace bs::levels::ch911
