// The ragnar campaign's later chapter-1 missions and the unak campaign: template rows, the two
// missions that need code of their own beside their row, and the unak set pieces.
#pragma once

#include <memory>
#include <vector>

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> ragnarUnakCampaignLevels();

std::unique_ptr<Level> makeCampaignUnak2_4();
std::unique_ptr<Level> makeCampaignUnak3_2();
std::unique_ptr<Level> makeCampaignUnak3_4();

}  // namespace bs::levels
