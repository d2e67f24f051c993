// The black king campaign: the template and chapters 1 and 2 on the level shape, the third chapter's
// set pieces, the Fallen King and the boss battle.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

// Builds the campaign's level table by handing kindTable the "black_king" label and one factory
// function per battle or group of battles. The factories live in the nested black_king namespace,
// which is why the body opens it first.
std::vector<LevelEntry> blackKingLevels() {
  using namespace black_king;
  // The functions are passed by name, not called here. One factory may return several levels:
  // warnedTitanAmbushLevels gives blackking_campaign1_8 and blackking_campaign1_9, while
  // boss_1Levels gives one. A new factory has to be added to this list for its levels to enter the
  // table.
  return kindTable("black_king", {grind1ExampleLevels,
                                  blackking_campaign1_1Levels,
                                  campaign1_2To1_3Levels,
                                  blackking_campaign1_4Levels,
                                  campaign1_5Levels,
                                  blackking_campaign1_6Levels,
                                  blackking_campaign1_7Levels,
                                  warnedTitanAmbushLevels,
                                  campaign2_1To2_2Levels,
                                  blackking_campaign2_3Levels,
                                  blackking_campaign2_4Levels,
                                  blackking_campaign2_5Levels,
                                  campaign2_6Levels,
                                  blackking_campaign2_7Levels,
                                  campaign2_8Levels,
                                  blackking_campaign3_1Levels,
                                  blackking_campaign3_2Levels,
                                  blackking_campaign3_3Levels,
                                  blackking_campaign3_4Levels,
                                  blackking_campaign3_5Levels,
                                  blackking_campaign3_6Levels,
                                  blackking_campaign3_7Levels,
                                  boss_1Levels});
}

}  // namespace bs::levels
