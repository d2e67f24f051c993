// The leader, an assassination target, is sent from hold to hold as the enemy falls;
// the battle is won 0.5 s after a "Leader" dies and never by clearing the field.
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels::skirmish {
namespace {

class TitanGrind6b final : public TitanLadder {
 public:
  TitanGrind6b() : TitanLadder(&shape()) {
    define("awarenesson", &TitanGrind6b::awarenesson);
    define("YouWin", &TitanGrind6b::YouWin);
  }

 private:
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier6B(),
                                  .start = {{"Leader", kTitan},
                                            {"skeleton", kArmy},
                                            {"archer", kArmy1},
                                            {"mossmane", kArmy1},
                                            {"elithen", kArmy},
                                            {"militia", kArmy}},
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override {
    SetWinnable(false);
    for (UnitHandle u : GetUnits("*", "Leader", 1)) {
      IntroCamFrameUnit(u);
      AddAssassinationTarget(u);
    }
  }
  void beforeClock() override {
    SetVictoryBarType("ASSASSINATION");
    // The deploy units were recreated for the battle: the targets are marked again.
    for (UnitHandle u : GetUnits("*", "Leader*", 1)) AddAssassinationTarget(u);
    GiveNamedUnitMoveOrder("Leader", "point1");
    Standstill();
  }
  // Every "Leader" death queues a win; the first to fall due ends the battle.
  void onKill(UnitHandle unit) override {
    if (unit.spawnId() == "Leader") {
      AddTimer(0.5, &TitanGrind6b::YouWin);
    } else if (destroyed == 4) {
      GiveNamedUnitMoveOrder("Leader", "point2");
      Standstill();
    } else if (destroyed == 6) {
      GiveNamedUnitMoveOrder("Leader", "point3");
      Standstill2();
    }
  }
  void Standstill() { standstill("Leader"); }
  void Standstill2() {
    Standstill();
    AddTimer(5.0, &TitanGrind6b::awarenesson);
  }
  void awarenesson() { SetCanGrowAwareness("Leader", true); }
  void YouWin() { Win(); }
};

}  // namespace

std::vector<LevelEntry> titanGrind6bLevels() { return {level<TitanGrind6b>("titangrind_6b")}; }

}  // namespace bs::levels::skirmish
