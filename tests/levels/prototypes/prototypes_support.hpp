// The prototype, test and example levels are played and read as the one-off battles are.
#pragma once

#include "tests/support/one_off_battles.hpp"
#include "tests/support/trace_select.hpp"

namespace bs::testing::prototypes {

using one_off::killN;
using one_off::killOne;
using one_off::kSkipped;
using one_off::onMap;
using one_off::ops;
using one_off::timedOps;

}  // namespace bs::testing::prototypes
