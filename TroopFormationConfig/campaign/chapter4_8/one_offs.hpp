// The one-off levels of chapters 4 to 8 that stand beside the templates, each in the file of its name.
#pragma once

#include <memory>

#include "scripting/level.hpp"

namespace bs::levels::ch48 {

std::unique_ptr<Level> makeCampaign4a_5();
std::unique_ptr<Level> makeCampaign4d_1();
std::unique_ptr<Level> makeCampaign4d_2();
std::unique_ptr<Level> makeCampaign4f_2();
std::unique_ptr<Level> makeCampaign4f_4();
std::unique_ptr<Level> makeCampaign7b_4();
std::unique_ptr<Level> makeCampaign8e_1();
std::unique_ptr<Level> makeCampaign4c_6();
std::unique_ptr<Level> makeCampaign4d_5();
std::unique_ptr<Level> makeCampaign4e_5();

}  // namespace bs::levels::ch48
