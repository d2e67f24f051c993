// The trap fillers of chapters 4 and 6: rows of the trap-filler template. None of them places the
// panning camera, and within a level every group spawns at the one unit level of the row; a level
// without elder stones queues nothing.
#include "TroopFormationConfig/campaign/chapter4_8/tables.hpp"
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
      kindLevel<TrapFiller>("campaign4a_1", "campaign", stonesOnly({"ElderStone_EnergyPropStones"})),
      // Plays its effect without queueing it.
      kindLevel<TrapFiller>("campaign4a_4", "campaign", stonesOnly({})),
      kindLevel<TrapFiller>(
          "campaign4b_1", "campaign",
          TrapFillerRow{.effects = {{"ElderStone_EnergyProp",
                                     {"stone", "stone1", "stone2", "stone3", "stone4", "stone5"}}},
                        .panningCamera = noCamera}),
      kindLevel<TrapFiller>(
          "campaign4b_4", "campaign",
          TrapFillerRow{.effects = {{"ElderStone_EnergyProp", {"stone"}}}, .panningCamera = noCamera}),
      kindLevel<TrapFiller>("campaign4b_5", "campaign",
                        TrapFillerRow{.starting = kThreeGroups, .traps = {}, .panningCamera = noCamera}),
      kindLevel<TrapFiller>("campaign4c_3", "campaign", noStones(0, kStartOnly, kTwoTraps)),
      kindLevel<Campaign4c_5>(
          "campaign4c_5", "campaign",
          TrapFillerRow{.levels = all(5),
                        .queued = {"ElderStone_EnergyProp", "ElderStone_EnergyPropStones"},
                        .effects = {PropEffect{"ElderStone_EnergyProp", {"fx1"}},
                                    PropEffect{"ElderStone_EnergyPropStones", {"fx2", "fx3"}}},
                        .effectsBeforeGroups = true,
                        .starting = kStartOnly,
                        .traps = kTwoTraps,
                        .panningCamera = noCamera}),
      kindLevel<TrapFiller>("campaign6a_1", "campaign", noStones(5, kThreeGroups, {})),
      kindLevel<TrapFiller>("campaign6a_2", "campaign", noStones(5, kStartGroups, {TrapFillerTrap{}})),
      // Here "trap" brings "start2" and "trap1" brings "start1".
      kindLevel<TrapFiller>(
          "campaign6a_3", "campaign",
          noStones(
              6, kStartOnly,
              {TrapFillerTrap{},
               {.area = "trap1", .callback = "trap1_onTriggerEnter", .spawn = {"start1", Tier::Army1}}})),
      kindLevel<TrapFiller>("campaign6a_4", "campaign", noStones(6, kThreeGroups, {})),
      kindLevel<TrapFiller>("campaign6a_6", "campaign", noStones(6, kStartOnly, kTwoTraps)),
      // No starting group; its one trap area is "trigger1", still served by trap_onTriggerEnter.
      kindLevel<TrapFiller>("campaign6c_1", "campaign",
                        TrapFillerRow{.levels = {.Army = 6},
                                      .queued = {},
                                      .effects = {},
                                      .starting = {},
                                      .flagged = {{"spawn1", Tier::Army}},
                                      .traps = {{.area = "trigger1", .spawn = {"spawn1", Tier::Army}}},
                                      .panningCamera = noCamera}),
      kindLevel<TrapFiller>("campaign6e_2", "campaign", noStones(7, kStartGroups, {TrapFillerTrap{}})),
  };
}

}  // namespace bs::levels::ch48
