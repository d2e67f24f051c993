// The trap fillers of chapter 6: rows of the trap-filler template, groups and traps without elder
// stones, every group of a level at the one unit level of its row. None of them places the panning
// camera.
#include "TroopFormationConfig/campaign/chapter4_8/trap_filler_rows.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

using namespace trap_rows;
using campaign::TrapFiller;

const std::vector<Spawn> kStartGroups = {{"start", LevelGlobal::Army}, {"start1", LevelGlobal::Army1}};

}  // namespace

std::vector<LevelEntry> chapter6TrapFillerLevels() {
  const auto noCamera = std::nullopt;
  return {
      level<TrapFiller>("campaign6a_1", noStones(5, kThreeGroups, {})),
      level<TrapFiller>("campaign6a_2", noStones(5, kStartGroups, {TrapFillerTrap{}})),
      // Here "trap" brings "start2" and "trap1" brings "start1".
      level<TrapFiller>("campaign6a_3", noStones(6, kStartOnly,
                                                 {TrapFillerTrap{},
                                                  {.area = "trap1",
                                                   .callback = "trap1_onTriggerEnter",
                                                   .spawn = {"start1", LevelGlobal::Army1}}})),
      level<TrapFiller>("campaign6a_4", noStones(6, kThreeGroups, {})),
      level<TrapFiller>("campaign6a_6", noStones(6, kStartOnly, kTwoTraps)),
      // No starting group; its one trap area is "trigger1", still served by trap_onTriggerEnter.
      level<TrapFiller>("campaign6c_1",
                        TrapFillerRow{.levels = {.Army = 6},
                                      .queued = {},
                                      .effects = {},
                                      .starting = {},
                                      .flagged = {{"spawn1", LevelGlobal::Army}},
                                      .traps = {{.area = "trigger1", .spawn = {"spawn1", LevelGlobal::Army}}},
                                      .panningCamera = noCamera}),
      level<TrapFiller>("campaign6e_2", noStones(7, kStartGroups, {TrapFillerTrap{}})),
  };
}

}  // namespace bs::levels::ch48
