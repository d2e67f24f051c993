// The trap fillers of chapter 4: rows of the trap-filler template. None of them places the panning
// camera, and within a level every group spawns at the one unit level of the row; a level without
// elder stones queues nothing.
#include "TroopFormationConfig/campaign/chapter4_8/trap_filler_rows.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

using namespace trap_rows;
using campaign::TrapFiller;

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

}  // namespace

std::vector<LevelEntry> chapter4TrapFillerLevels() {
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
  };
}

}  // namespace bs::levels::ch48
