#include <gtest/gtest.h>

#include <set>

#include "scripting/registry.hpp"

namespace bs {

TEST(Registry, NamesAreUniqueAndFoundByNameAndLocation) {
  std::set<std::string> names;
  for (const LevelEntry& e : gameLevels().all()) {
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    EXPECT_EQ(gameLevels().find(e.name), &e);
    EXPECT_EQ(gameLevels().find(LevelRegistry::location(e)), &e);
  }
}

TEST(Registry, UnknownNamesAreNotFoundAndNeverPaths) {
  for (const char* name : {"", "nope", "../../etc/passwd", "Media/GameData/TroopFormationConfig/", "/tmp/x"})
    EXPECT_EQ(gameLevels().find(name), nullptr) << name;
}

}  // namespace bs
