// The first death among "left" and among "right" brings two faction groups each, the
// third among "back" the titan; the 13th enemy death restores the victory.
#include "TroopFormationConfig/skirmish/titan_ladder.hpp"

namespace bs::levels::skirmish {
namespace {

class TitanGrind7b final : public TitanLadder {
 public:
  TitanGrind7b() : TitanLadder(&shape()) {
    define(handler::onUnitDestroyed, &TitanGrind7b::onUnitDestroyed);
    define("enterleft", &TitanGrind7b::enterleft);
    define("enterright", &TitanGrind7b::enterright);
    define("entertitan", &TitanGrind7b::entertitan);
  }

 private:
  static const LadderShape& shape() {
    static const LadderShape s = {.table = &titanTableTier7(),
                                  .start = {{"left", kArmy}, {"right", kArmy}, {"back", kArmy1}},
                                  .preview = {{"titan", kTitan},
                                              {"mossmane", kArmy1},
                                              {"elithen", kArmy1},
                                              {"ragnar", kArmy1},
                                              {"unak", kArmy1}},
                                  .assets = {idioms::kWarningEffect}};
    return s;
  }
  void deploySteps() override { SetWinnable(false); }
  // The group counters count a death on any side; the kill counter enemy deaths only.
  void onUnitDestroyed(UnitHandle unit) {
    const std::string group = unit.spawnId();
    if (group == "left" && ++leftdead == 1) {
      idioms::warn(*this, {"left1", "left2"});
      AddTimer(1, &TitanGrind7b::enterleft);
    }
    if (group == "right" && ++rightdead == 1) {
      idioms::warn(*this, {"right1", "right2"});
      AddTimer(1, &TitanGrind7b::enterright);
    }
    if (group == "back" && ++backdead == 3) {
      AddTimer(1, &TitanGrind7b::entertitan);
      idioms::warn(*this, {"titan"});
    }
    if (!unit.defender()) return;
    if (++destroyed == 13) SetWinnable(true);
  }
  void enterleft() {
    SpawnUnits("ragnar", Army1);
    SpawnUnits("mossmane", Army1);
  }
  void enterright() {
    SpawnUnits("elithen", Army1);
    SpawnUnits("unak", Army1);
  }
  void entertitan() { SpawnUnits("titan", Titan); }

  int leftdead = 0;
  int rightdead = 0;
  int backdead = 0;
};

}  // namespace

std::vector<LevelEntry> titanGrind7bLevels() { return {level<TitanGrind7b>("titangrind_7b")}; }

}  // namespace bs::levels::skirmish
