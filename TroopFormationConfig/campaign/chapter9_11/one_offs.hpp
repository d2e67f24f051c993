// The chapter 9 to 11 levels of this folder that are one of a kind, each in the file of its name.
#pragma once

#include <memory>

#include "scripting/level.hpp"

namespace bs::levels::ch911 {

std::unique_ptr<Level> makeCampaign9a_2();
std::unique_ptr<Level> makeCampaign9d_2();
std::unique_ptr<Level> makeCampaign10_4();
std::unique_ptr<Level> makeCampaign10b_1();
std::unique_ptr<Level> makeCampaign10b_3();
std::unique_ptr<Level> makeCampaign10b_4();
std::unique_ptr<Level> makeCampaign10c_3();
std::unique_ptr<Level> makeCampaign11_8();
std::unique_ptr<Level> makeCampaign10a_3();
std::unique_ptr<Level> makeCampaign10c_5();
std::unique_ptr<Level> makeCampaign9c_4();
std::unique_ptr<Level> makeCampaign11_2();
std::unique_ptr<Level> makeCampaign11_7();
std::unique_ptr<Level> makeCampaign9c_2();
std::unique_ptr<Level> makeCampaign10_8();
std::unique_ptr<Level> makeCampaign10a_2();
std::unique_ptr<Level> makeCampaign10_10();
std::unique_ptr<Level> makeCampaign10b_2();
std::unique_ptr<Level> makeCampaign10b_6();
std::unique_ptr<Level> makeCampaign9a_4();
std::unique_ptr<Level> makeCampaign9b_2();
std::unique_ptr<Level> makeCampaign9d_4();
std::unique_ptr<Level> makeCampaign9d_6();
std::unique_ptr<Level> makeCampaign9b_1();
std::unique_ptr<Level> makeCampaign9b_4();
std::unique_ptr<Level> makeCampaign9b_5();
std::unique_ptr<Level> makeCampaign9c_6();

}  // namespace bs::levels::ch911
