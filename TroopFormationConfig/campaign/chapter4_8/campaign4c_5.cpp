// campaign4c_5: each trap counts its firing, and the kill counter brings a trap's group in the
// trap's stead when the player has not walked into it by then.
#include "TroopFormationConfig/campaign/chapter4_8/trap_filler_rows.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

using namespace trap_rows;
using campaign::PropEffect;
using campaign::TrapFiller;

class Campaign4c_5 final : public TrapFiller {
 public:
  explicit Campaign4c_5(TrapFillerRow row) : TrapFiller(std::move(row)) {
    define(handler::onUnitDestroyed, &Campaign4c_5::onUnitDestroyed);
  }

 private:
  void trapFired(std::size_t index) override { ++(index == 0 ? triggered : triggered1); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 2 && triggered == 0) SpawnUnits("start1", row_.levels.Army1);
    if (destroyed == 5 && triggered1 == 0) SpawnUnits("start2", row_.levels.Army2);
  }

  int destroyed = 0;
  int triggered = 0;
  int triggered1 = 0;
};

}  // namespace

std::vector<LevelEntry> campaign4c_5Levels() {
  return {
      level<Campaign4c_5>(
          "campaign4c_5",
          TrapFillerRow{.levels = all(5),
                        .queued = {"ElderStone_EnergyProp", "ElderStone_EnergyPropStones"},
                        .effects = {PropEffect{"ElderStone_EnergyProp", {"fx1"}},
                                    PropEffect{"ElderStone_EnergyPropStones", {"fx2", "fx3"}}},
                        .effectsBeforeGroups = true,
                        .starting = kStartOnly,
                        .traps = kTwoTraps,
                        .panningCamera = std::nullopt}),
  };
}

}  // namespace bs::levels::ch48
