// The volley-wave and hand-scripted one-off battles of chapters 9 to 11: their own tests play them under
// automatic play, each on a map of its own; the rest of the chapters' table plays on one shared map.
#pragma once

#include <string>
#include <vector>

namespace bs::testing {

inline const std::vector<std::string> kOwnMapLevels = {
    "campaign10_3",  "campaign10c_1", "campaign10_1",  "campaign10_2",  "campaign10_5",  "campaign10_9",
    "campaign10c_4", "campaign10c_6", "campaign10a_4", "campaign10a_5", "campaign10a_6", "campaign10b_5",
    "campaign11_1",  "campaign11_10", "campaign11_3",  "campaign11_4",  "campaign11_6",  "campaign11_9"};

}  // namespace bs::testing
