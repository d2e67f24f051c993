// The test program's start-up on tables that make no registry: a suite draws its rows from the registry
// while GoogleTest registers it, as the level suites do. The program must say why in one line and exit
// with code 2 (tests/support/test_main.cpp), never end in an exception thrown from the suite's rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripting/registry.hpp"

namespace bs {
// In place of the game's tables: one with a row that refers past another table.
const LevelRegistry& gameLevels() {
  throw RegistryError("Faulty: a warned wave's wave 7 is outside waves, which has 3 rows (1 to 3)");
}
}  // namespace bs

namespace {

std::vector<std::string> registeredNames() {
  std::vector<std::string> out;
  for (const bs::LevelEntry& e : bs::gameLevels().all()) out.push_back(e.name);
  return out;
}

class EveryLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryLevel, IsNeverReached) { ADD_FAILURE() << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Registered, EveryLevel, ::testing::ValuesIn(registeredNames()));

}  // namespace
