// The WAVES bar, skeletons and titan of titangrind_6, with its own warned arrivals from the left and
// right portals.
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels::skirmish {
namespace {

// Everything after the start hangs on the kill count: up to 8, even counts start arrivals, and the
// odd counts from 3 to 9 fill the bar. An arrival takes two steps, a warning and a timer whose
// method spawns the groups 1 s later; only the skeletons come without a warning. Timers already
// started run on whatever the count does next, so two arrivals can overlap when kills come fast.
class TitanGrind6a final : public TitanLadder {
 public:
  TitanGrind6a() : TitanLadder(&shape()) {
    define("enter", &TitanGrind6a::enter);
    define("enter1", &TitanGrind6a::enter1);
    define("enter2", &TitanGrind6a::enter2);
    define("skeletonspawn", &TitanGrind6a::skeletonspawn);
    define("titanenter", &TitanGrind6a::titanenter);
    define("titanspawn", &TitanGrind6a::titanspawn);
  }

 private:
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier6A(),
                                  .start = {{"elithen", kArmy}},
                                  .preview = {{"titan", kTitan},
                                              {"skeleton", kArmy},
                                              {"archer", kArmy1},
                                              {"archerr", kArmy1},
                                              {"mossmane", kArmy1},
                                              {"militia", kArmy},
                                              {"militiar", kArmy}},
                                  .assets = {idioms::kWarningEffect},
                                  .countsKills = true};
    return s;
  }
  void deploySteps() override { SetWinnable(false); }
  void beforeClock() override {
    // The bar is set up before it is filled; the 0 makes it start empty.
    SetupVictoryBar();
    SetVictoryBarFill(0);
  }
  void onKill(UnitHandle) override {
    switch (destroyed) {
      case 2:
        idioms::warn(*this, {"left1", "left2"});
        AddTimer(1, &TitanGrind6a::enter);
        break;
      case 3:
        // Each of the kills 3, 5, 7 and 9 adds a fifth, giving 0.2, 0.4, 0.6 and 0.8. The last
        // fifth waits for kill 12, where the victory is restored too, so a full bar and a winnable
        // battle go together.
        SetVictoryBarFill(0.2);
        break;
      case 4:
        idioms::warn(*this, {"right1", "right2"});
        AddTimer(1, &TitanGrind6a::enter1);
        break;
      case 5:
        SetVictoryBarFill(0.4);
        break;
      case 6:
        idioms::warn(*this, {"left", "right"});
        AddTimer(1, &TitanGrind6a::enter2);
        break;
      case 7:
        SetVictoryBarFill(0.6);
        break;
      case 8:
        // Two timers start side by side: the skeletons come 0.5 s after the eighth kill, the
        // titan's warning after 3 s and the titan itself 1 s later, 4 s after the kill.
        AddTimer(0.5, &TitanGrind6a::skeletonspawn);
        AddTimer(3, &TitanGrind6a::titanenter);
        break;
      case 9:
        SetVictoryBarFill(0.8);
        break;
      case 12:
        SetWinnable(true);
        SetVictoryBarFill(1);
        break;
    }
  }
  void enter() {
    SpawnUnits("militia", Army);
    SpawnUnits("archer", Army1);
  }
  void enter1() {
    SpawnUnits("militiar", Army);
    SpawnUnits("archerr", Army1);
  }
  void enter2() { SpawnUnits("mossmane", Army1); }
  void skeletonspawn() { RespawnUnits("skeleton", Army); }
  void titanenter() {
    idioms::warn(*this, {"left"});
    AddTimer(1, &TitanGrind6a::titanspawn);
  }
  void titanspawn() { SpawnUnits("titan", Titan); }
};

}  // namespace

std::vector<LevelEntry> titanGrind6aLevels() { return {level<TitanGrind6a>("titangrind_6a")}; }

}  // namespace bs::levels::skirmish
