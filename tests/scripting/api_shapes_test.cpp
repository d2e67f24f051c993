// Compiles the shapes in which levels call the library and the host, and runs them once.
#include <gtest/gtest.h>

#include <memory>

#include "scripting/level.hpp"
#include "sim/battle.hpp"

using namespace bs;

namespace {
class Shapes final : public Level {
 public:
  Shapes() {
    randomseed(wallclock());
    CreateRandomisedListOfThings("List_Units", "a", "b", "c");
    define("onDeployStart", &Shapes::onDeployStart);
    define("onLevelStart", [this] { SetBattleTimeoutTime(300); });
  }
  void onDeployStart() {
    SetTriggerCallbacks("trap", &Shapes::trap_onTriggerEnter);
    SetTriggerCallbacks("zone", &Shapes::trap_onTriggerEnter, &Shapes::trap_onTriggerLeave);
    SetTriggerCallbacks("none", nil, nil);
    TimerRecord r = AddTimer(5, &Shapes::step, 3, "x");
    CancelTimer(r);
    CancelTimer(&Shapes::step);
    AddTimer(1, RespawnUnits, "wave", Army);
    AddTimer(2, ShowDialogInPosition, "p", "TXT_A", "BOTTOM_LEFT");
    AddTimer(3, [this] { HideDialog(); });
    ShowDialog("p", "TXT_B", &Shapes::said);
    UnitList us = GetUnits("*", "*", 1);
    for (UnitHandle u : us) SetUnitStandGuard(u, true);
    FrameCamera(us.first());
    FrameCamera("camera");
    GiveUnitMoveOrder("Enemy", "charge");
    KillUnit(us.first(), true);
    StopVFX("fx");
    CastSpell("Fireball", 1, "strike1", 0.1);
    Value item = GetRandomisedRandomThing("List_Units");
    if (item.isText()) SpawnUnits(item.asText(), Army);
    int n = GetSizeOfRandomisedList("List_Units");
    print("size", n, item, us.first());
    double lvl = GetArmyBalanceNormal();
    SetArmyBalanceSystemLevel(lvl);
    if (startswith("campaign", "camp")) DisableNecromancer();
    ShowMessageBoxes("T1", "B1", "T2", "B2", &Shapes::said);
    OppositionSizeControl_SetUp(9, "g1", "g2");
    AddTimer(300, Lose);
    AddVisualTimer(10, Win);
    int x = random(1, 6);
    (void)x;
  }
  void step(int n, std::string s) { print(n, s); }
  void said() {}
  void trap_onTriggerEnter(UnitHandle u) {
    if (u.attacker()) DisableTrigger("trap");
  }
  void trap_onTriggerLeave(UnitHandle) {}
  Value Army;  // never set: reaches the wrappers as no value
};
}  // namespace

TEST(ApiShapes, LevelCallsCompileAndRun) {
  sim::Battle b([] { return std::make_unique<Shapes>(); });
  b.deploy();
  b.advance(20);
  EXPECT_EQ(b.scriptErrors(), 0) << b.trace().text();
}

// A function written in place keeps its body (and what it captured) while any copy of it is left,
// through copies, moves, assignments and self-assignment, and lets it go with the last one.
TEST(ApiShapes, AFunctionWrittenInPlaceLivesAsLongAsItsLastCopy) {
  auto captured = std::make_shared<int>(7);
  std::weak_ptr<int> watch = captured;
  int calls = 0;
  Function f([captured = std::move(captured), &calls] { calls += *captured; });
  {
    Function copy = f;
    Function moved = std::move(copy);
    Function assigned;
    assigned = moved;
    const Function& same = assigned;
    assigned = same;
    moved = Function();
    assigned.run(Args());
    EXPECT_TRUE(assigned == f);
    f = std::move(assigned);
  }
  EXPECT_FALSE(watch.expired());
  f.run(Args());
  EXPECT_EQ(calls, 14);
  f = Function();
  EXPECT_TRUE(watch.expired());
}
