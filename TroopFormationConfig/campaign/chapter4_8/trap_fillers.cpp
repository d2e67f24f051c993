// The trap fillers of chapters 4 and 6: rows of the trap-filler template. None of them places the
// panning camera, and within a level every group spawns at the one unit level of the row; a level
// without elder stones queues nothing.
#include "TroopFormationConfig/campaign/trap_filler.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

using campaign::PropEffect;
using campaign::Spawn;
using campaign::Tier;
using campaign::TrapFiller;
using campaign::TrapFillerRow;
using campaign::TrapFillerTrap;

constexpr campaign::LevelGlobals all(double level) { return {.Army = level, .Army1 = level, .Army2 = level}; }

const std::vector<Spawn> kStartGroups = {{"start", Tier::Army}, {"start1", Tier::Army1}};
const std::vector<Spawn> kThreeGroups = {
    {"start", Tier::Army}, {"start1", Tier::Army1}, {"start2", Tier::Army2}};
const std::vector<Spawn> kStartOnly = {{"start", Tier::Army}};
// "trap" brings "start1", "trap1" brings "start2".
const std::vector<TrapFillerTrap> kTwoTraps = {
    {.spawn = {"start1", Tier::Army1}},
    {.area = "trap1", .callback = "trap1_onTriggerEnter", .spawn = {"start2", Tier::Army2}}};

// Elder stones only: the map places the opposition.
TrapFillerRow stonesOnly(std::vector<const char*> queued) {
  return {.queued = std::move(queued),
          .effects = {{"ElderStone_EnergyPropStones", {"trigger1"}}},
          .definesCreateStartingTroops = false,
          .starting = {},
          .flagged = {},
          .traps = {},
          .panningCamera = std::nullopt};
}

// Groups and traps without elder stones.
TrapFillerRow noStones(double level, std::vector<Spawn> starting, std::vector<TrapFillerTrap> traps) {
  return {.levels = all(level),
          .queued = {},
          .effects = {},
          .starting = std::move(starting),
          .flagged = kThreeGroups,
          .traps = std::move(traps),
          .panningCamera = std::nullopt};
}

// campaign4c_5: each trap counts its firing, and the kill counter brings a trap's group in the
// trap's stead when the player has not walked into it by then.
class Campaign4c_5 final : public TrapFiller {
 public:
  explicit Campaign4c_5(TrapFillerRow row) : TrapFiller(std::move(row)) {
    define("onUnitDestroyed", &Campaign4c_5::onUnitDestroyed);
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

std::vector<LevelEntry> trapFillerLevels() {
  const auto noCamera = std::nullopt;
  return {
      level<TrapFiller>("campaign4a_1", stonesOnly({"ElderStone_EnergyPropStones"})),
      // Plays its effect without queueing it.
      level<TrapFiller>("campaign4a_4", stonesOnly({})),
      level<TrapFiller>(
          "campaign4b_1",
          TrapFillerRow{.effects = {{"ElderStone_EnergyProp",
                                     {"stone", "stone1", "stone2", "stone3", "stone4", "stone5"}}},
                        .panningCamera = noCamera}),
      level<TrapFiller>("campaign4b_4", TrapFillerRow{.effects = {{"ElderStone_EnergyProp", {"stone"}}},
                                                      .panningCamera = noCamera}),
      level<TrapFiller>("campaign4b_5",
                        TrapFillerRow{.starting = kThreeGroups, .traps = {}, .panningCamera = noCamera}),
      level<TrapFiller>("campaign4c_3", noStones(0, kStartOnly, kTwoTraps)),
      level<Campaign4c_5>(
          "campaign4c_5",
          TrapFillerRow{.levels = all(5),
                        .queued = {"ElderStone_EnergyProp", "ElderStone_EnergyPropStones"},
                        .effects = {PropEffect{"ElderStone_EnergyProp", {"fx1"}},
                                    PropEffect{"ElderStone_EnergyPropStones", {"fx2", "fx3"}}},
                        .effectsBeforeGroups = true,
                        .starting = kStartOnly,
                        .traps = kTwoTraps,
                        .panningCamera = noCamera}),
      level<TrapFiller>("campaign6a_1", noStones(5, kThreeGroups, {})),
      level<TrapFiller>("campaign6a_2", noStones(5, kStartGroups, {TrapFillerTrap{}})),
      // Here "trap" brings "start2" and "trap1" brings "start1".
      level<TrapFiller>(
          "campaign6a_3",
          noStones(
              6, kStartOnly,
              {TrapFillerTrap{},
               {.area = "trap1", .callback = "trap1_onTriggerEnter", .spawn = {"start1", Tier::Army1}}})),
      level<TrapFiller>("campaign6a_4", noStones(6, kThreeGroups, {})),
      level<TrapFiller>("campaign6a_6", noStones(6, kStartOnly, kTwoTraps)),
      // No starting group; its one trap area is "trigger1", still served by trap_onTriggerEnter.
      level<TrapFiller>("campaign6c_1",
                        TrapFillerRow{.levels = {.Army = 6},
                                      .queued = {},
                                      .effects = {},
                                      .starting = {},
                                      .flagged = {{"spawn1", Tier::Army}},
                                      .traps = {{.area = "trigger1", .spawn = {"spawn1", Tier::Army}}},
                                      .panningCamera = noCamera}),
      level<TrapFiller>("campaign6e_2", noStones(7, kStartGroups, {TrapFillerTrap{}})),
  };
}

}  // namespace bs::levels::ch48
