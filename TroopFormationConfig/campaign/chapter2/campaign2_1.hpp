// The first story battle of chapter 2, on the chapter 2 skeleton: the archers fall back at the first
// enemy death, a closing framing and line come at a later count, and the battle becomes winnable
// after the last. Its versions differ only in their rows; the lesson form, campaign2_1_variant,
// stands on the order lesson instead and has a file of its own.
#pragma once

#include <string_view>
#include <vector>

#include "TroopFormationConfig/campaign/chapter2_battle.hpp"

namespace bs::levels::ch2 {

struct FallBack {
  const char* group;
  const char* point;
};

struct Campaign2_1Row {
  campaign::Chapter2Row skeleton;
  const char* introPortrait = campaign::kKobar;
  const char* introKey = "TXT_CAMPAIGN2_1_2";
  bool introInCorner = false;  // a line in the bottom-left corner that may close by itself
  double returnAfter = 6.5, hideAfter = 7;
  std::vector<FallBack> fallBack = {{"extraarchers", "move"}};
  int closingAt = 4;
  double closingDelay = 0.1;
  const char* closingKey = "TXT_CAMPAIGN2_1_4";  // none: the closing framing shows no line
  int winAt = 4;
  double winDelay = 6;
  const char* winLine = nullptr;  // a guard line in the corner at the winnable count
  bool relockStandGuard = false;
};

// Refuses (TableError) a version `name` whose closing comes at a count no enemy death reaches: its
// `closingAt` below 1, so the closing framing and its line would never come. (`winAt` and the
// skeleton's `lossAt`, the counts that make the battle winnable and that lose it, are left to the row.)
void checkCampaign2_1Row(std::string_view name, const Campaign2_1Row& row);

}  // namespace bs::levels::ch2
