// The ranger missions, each in the file of its name.
#pragma once

#include <memory>

#include "scripting/level.hpp"

namespace bs::levels {

// Declares one factory for each ranger mission, four to a chapter. The returned unique_ptr hands
// ownership to the caller, who sees just the Level base, so this header needs no mission class or
// its parameters.
std::unique_ptr<Level> makeCampaignRanger1_1();
std::unique_ptr<Level> makeCampaignRanger1_2();
std::unique_ptr<Level> makeCampaignRanger1_3();
std::unique_ptr<Level> makeCampaignRanger1_4();
std::unique_ptr<Level> makeCampaignRanger2_1();
std::unique_ptr<Level> makeCampaignRanger2_2();
std::unique_ptr<Level> makeCampaignRanger2_3();
std::unique_ptr<Level> makeCampaignRanger2_4();
std::unique_ptr<Level> makeCampaignRanger3_1();
std::unique_ptr<Level> makeCampaignRanger3_2();
std::unique_ptr<Level> makeCampaignRanger3_3();
std::unique_ptr<Level> makeCampaignRanger3_4();

}  // namespace bs::levels
