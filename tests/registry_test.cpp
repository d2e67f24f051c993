#include "scripting/registry.hpp"

#include <gtest/gtest.h>

#include <set>

namespace bs {

TEST(Registry, NamesAreUniqueAndFoundByNameAndLocation) {
  std::set<std::string> names;
  for (const LevelEntry& e : gameLevels().all()) {
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
    EXPECT_EQ(gameLevels().find(e.name), &e);
    EXPECT_EQ(gameLevels().find(LevelRegistry::location(e)), &e);
  }
}

// A kind is the folder its levels live in: a level whose registering file is known sits under its kind's
// folder, so a table joined into the wrong kind's registry is caught.
TEST(Registry, EveryLevelIsRegisteredFromItsKindsFolder) {
  for (const LevelEntry& e : gameLevels().all()) {
    if (e.source.empty()) continue;
    EXPECT_NE(e.source.find("TroopFormationConfig/" + e.kind + "/"), std::string::npos)
        << e.name << " (" << e.kind << ") is registered from " << e.source;
  }
}

// Disabled while some kinds still register their levels without their file.
TEST(Registry, EveryLevelKnowsTheFileThatRegistersIt) {
  for (const LevelEntry& e : gameLevels().all()) EXPECT_FALSE(e.source.empty()) << e.name;
}

TEST(Registry, UnknownNamesAreNotFoundAndNeverPaths) {
  for (const char* name : {"", "nope", "../../etc/passwd", "Media/GameData/TroopFormationConfig/", "/tmp/x"})
    EXPECT_EQ(gameLevels().find(name), nullptr) << name;
}

}  // namespace bs

namespace bs {

// Two maps share the bare name PVP11_Dorr: the top-level one and the one in 119_PvP_Maps.
TEST(Registry, BareNameFindsTheTopLevelScriptAndTheSubfolderNeedsItsPath) {
  LevelRegistry r;
  r.add(LevelEntry{"PVP11_Dorr", "plinth_pvp", {}, {}});
  r.add(LevelEntry{"119_PvP_Maps/PVP11_Dorr", "plinth_pvp", {}, {}});
  r.add(LevelEntry{"119_PvP_Maps/PVP12_Only", "plinth_pvp", {}, {}});
  const LevelEntry* top = &r.all()[0];
  const LevelEntry* sub = &r.all()[1];
  EXPECT_EQ(r.find("PVP11_Dorr"), top);
  EXPECT_EQ(r.find("Media/GameData/TroopFormationConfig/PVP11_Dorr"), top);
  EXPECT_EQ(r.find("119_PvP_Maps/PVP11_Dorr"), sub);
  EXPECT_EQ(r.find("Media/GameData/TroopFormationConfig/119_PvP_Maps/PVP11_Dorr"), sub);
  EXPECT_EQ(r.find("PVP12_Only"), &r.all()[2]);  // a subfolder map without a twin by its bare name
  EXPECT_EQ(r.find("pvp11_dorr"), nullptr);      // letter case counts
  EXPECT_THROW(r.add(LevelEntry{"PVP11_Dorr", "plinth_pvp", {}, {}}), std::logic_error);
}

// A second registration of a name is refused, naming the level and where each registration is written,
// and the registry keeps the first.
TEST(Registry, ASecondRegistrationNamesBothFiles) {
  struct Row {
    std::string firstSource, secondSource, message;
  };
  const Row rows[] = {
      {"/src/TroopFormationConfig/prototypes/Forest.cpp", "../TroopFormationConfig/prototypes/Bridge.cpp",
       "level 'Forest' is registered twice: in /src/TroopFormationConfig/prototypes/Forest.cpp and in "
       "../TroopFormationConfig/prototypes/Bridge.cpp"},
      {"/src/TroopFormationConfig/prototypes/Forest.cpp", "/src/TroopFormationConfig/prototypes/Forest.cpp",
       "level 'Forest' is registered twice: in /src/TroopFormationConfig/prototypes/Forest.cpp and in "
       "/src/TroopFormationConfig/prototypes/Forest.cpp"},
      {"/src/Forest.cpp", "",
       "level 'Forest' is registered twice: in /src/Forest.cpp and in a table that names no file"},
  };
  for (const Row& row : rows) {
    LevelRegistry r;
    r.add(LevelEntry{"Forest", "prototypes", {}, row.firstSource});
    try {
      r.add(LevelEntry{"Forest", "prototypes", {}, row.secondSource});
      ADD_FAILURE() << "no refusal: " << row.message;
    } catch (const DuplicateLevel& e) {
      EXPECT_EQ(std::string(e.what()), row.message);
    }
    ASSERT_EQ(r.all().size(), 1u);
    EXPECT_EQ(r.all()[0].source, row.firstSource);
  }
}

}  // namespace bs
