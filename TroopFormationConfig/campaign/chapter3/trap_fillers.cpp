// Chapter 3's fillers on the trap-filler template: its members, and the levels that keep only its
// elder stones or only its groups.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/trap_filler.hpp"

namespace bs::levels::ch3 {

using campaign::TrapFiller;
using idioms::LevelGlobal;

// Builds one level per entry from the shared TrapFiller class, so the levels differ purely in the
// row they pass. A field left out of a row keeps the template's default, while a field given as {}
// is emptied, which is how a level drops its groups, effects or traps. campaign3a_5 passes an
// untouched row and so is the template itself; campaign3a_6 changes nothing but the camera.
// Removing a {} therefore brings the default content back instead of leaving the field empty.
std::vector<LevelEntry> trapFillerLevels() {
  // Names the empty optional once for the rows that go without the panning camera. Leaving
  // panningCamera out would not do the same, since the row's own default would then apply.
  const auto noCamera = std::nullopt;
  // Designated initialisers must follow the order in which TrapFillerRow declares its fields, or
  // the row does not compile. Group names tie fields together: in campaign3e_3 "spawn1" is both
  // the flagged group and the one its single trap spawns, so a rename has to touch both. In
  // campaign3b_1 each group names its own level global, so "start2" can be made stronger through
  // Army2 without touching "start".
  return {
      level<TrapFiller>("campaign3a_5", campaign::TrapFillerRow{}),
      level<TrapFiller>("campaign3a_6", campaign::TrapFillerRow{.panningCamera = noCamera}),
      level<TrapFiller>("campaign3e_3", campaign::TrapFillerRow{.levels = {.Army = 3},
                                                                .queued = {},
                                                                .effects = {},
                                                                .direct = {{"start"}},
                                                                .starting = {},
                                                                .flagged = {{"spawn1"}},
                                                                .traps = {{.spawn = {"spawn1"}}},
                                                                .panningCamera = noCamera}),
      // Elder stones only: the map places the opposition.
      level<TrapFiller>("campaign3a_1", campaign::TrapFillerRow{.definesCreateStartingTroops = false,
                                                                .starting = {},
                                                                .flagged = {},
                                                                .traps = {},
                                                                .panningCamera = noCamera}),
      level<TrapFiller>(
          "campaign3d_5",
          campaign::TrapFillerRow{.queued = {"ElderStone_EnergyProp", "ElderStone_EnergyPropStones"},
                                  .effects = {{"ElderStone_EnergyProp", {"trigger1"}},
                                              {"ElderStone_EnergyPropStones", {"trigger2", "trigger3"}}},
                                  .definesCreateStartingTroops = false,
                                  .starting = {},
                                  .flagged = {},
                                  .traps = {},
                                  .panningCamera = noCamera}),
      // Groups only: no trap.
      level<TrapFiller>("campaign3b_1",
                        campaign::TrapFillerRow{.levels = {.Army = 1, .Army1 = 1, .Army2 = 1},
                                                .effects = {{"ElderStone_EnergyProp", {"stone"}}},
                                                .starting = {{"start", LevelGlobal::Army},
                                                             {"start1", LevelGlobal::Army1},
                                                             {"start2", LevelGlobal::Army2}},
                                                .flagged = {{"start", LevelGlobal::Army},
                                                            {"start1", LevelGlobal::Army1},
                                                            {"start2", LevelGlobal::Army2}},
                                                .traps = {},
                                                .panningCamera = noCamera}),
      level<TrapFiller>(
          "campaign3c_3",
          campaign::TrapFillerRow{.levels = {.Army = 1, .Army1 = 1},
                                  .effects = {{"ElderStone_EnergyProp", {"stone", "stone1"}}},
                                  .flagged = {{"start", LevelGlobal::Army}, {"start1", LevelGlobal::Army1}},
                                  .traps = {},
                                  .panningCamera = noCamera}),
  };
}

}  // namespace bs::levels::ch3
