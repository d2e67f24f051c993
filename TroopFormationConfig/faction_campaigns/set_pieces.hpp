// The mossmane and ragnar missions that are one of a kind, each in the file of its name: small
// subclasses of the faction-campaign template where they keep its frame, levels of their own where
// they do not.
#pragma once

#include <memory>
#include <vector>

#include "scripting/level.hpp"
#include "scripting/registry.hpp"

namespace bs::levels {

std::unique_ptr<Level> makeCampaignMossmane1_10();
std::unique_ptr<Level> makeCampaignRagnar2_1();
std::unique_ptr<Level> makeCampaignRagnar2_2();
std::unique_ptr<Level> makeCampaignRagnar2_7();
std::unique_ptr<Level> makeCampaignRagnar2_10();
std::unique_ptr<Level> makeCampaignRagnar2_5_alt();

// Their registrations, under their level names.
std::vector<LevelEntry> mossmaneRagnarSetPieces();

}  // namespace bs::levels
