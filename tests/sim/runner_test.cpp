#include <gtest/gtest.h>

#include <sstream>

#include "app/runner.hpp"
#include "tests/sim/example_level.hpp"

TEST(Scratch, Show) {
  std::ostringstream out, err;
  const char* argv[] = {"battlescript", "run", "ExampleOutpost", "--scenario", BS_TEST_DATA_DIR "/sim/scenarios/outpost.scn"};
  int rc = bs::runBattlescript(5, argv, bs::testing::exampleLevels(), out, err);
  std::cout << rc << "\n" << out.str() << err.str();
}
