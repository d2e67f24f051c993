// Every registered level played to its end under automatic play, kind by kind: each kind's settings (its
// map, its end, the castle levels it is played at) and the end its levels reach; a level that needs more
// (a map of its own, a restarted battle, a zone taken, another end) has rows of its own. No run raises a
// script error its row does not expect or is stopped by the runaway guard, and the plinth preview of every
// level is made without a script error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/registry.hpp"
#include "sim/battle.hpp"
#include "tests/levels/campaign/chapter9_11/own_map_levels.hpp"
#include "tests/levels/campaign/chapter9_11/support.hpp"
#include "tests/levels/survival/survival_support.hpp"
#include "tests/levels/tutorials/tutorial_maps.hpp"
#include "tests/support/param_names.hpp"

namespace bs::testing {
namespace {

using Kind = sim::Outcome::Kind;

// The end a run is expected to reach.
struct End {
  enum class Decided { Unchecked, Yes, No };
  Decided decided = Decided::Unchecked;
  std::optional<Kind> kind = std::nullopt;
  const char* reason = nullptr;  // null: any reason
};
const End kAnyEnd{};
const End kDecided{.decided = End::Decided::Yes};
const End kUndecided{.decided = End::Decided::No};  // only the end of the run stops it
End ends(Kind kind, const char* reason = nullptr) {
  return {.decided = End::Decided::Yes, .kind = kind, .reason = reason};
}

struct LevelRow;
using Settings = sim::BattleOptions (*)(const LevelRow&);

// One run of a level whose play differs from its kind's; a level may have several.
struct LevelRow {
  const char* level;
  End end = kAnyEnd;
  Settings settings = nullptr;              // null: the kind's
  std::vector<sim::GroupDecl> groups = {};  // map groups (placed at deploy when named [START])
  int groupUnits = 0;                       // units of a made-up group; 0: the settings' own
  bool restarted = false;
  const char* zone = nullptr;  // an attacker walks into it 80 s into the run
  int errors = 0;              // script errors the run raises
};

struct KindRow {
  const char* kind;
  std::size_t levels;  // how many the registry holds
  Settings settings;
  End end;                              // of a level without a row of its own
  std::vector<double> castles;          // every run is played at each (empty: the settings' castle)
  std::vector<LevelRow> rows;           // the levels played otherwise
  std::vector<const char*> names = {};  // levels the kind must hold besides its rows'
  bool previewShowsGroups = false;      // the preview brings at least one group
  bool winsOnceOnAnEmptyField = false;  // victory returns once, and no defender stands at the end
};

sim::BattleOptions autoPlay(const LevelRow& row, double end) {
  sim::BattleOptions o;
  o.autoPlay = true;
  o.end = end;
  o.host.groups = row.groups;
  return o;
}
sim::BattleOptions theDefaults(const LevelRow& row) { return autoPlay(row, sim::BattleOptions{}.end); }
sim::BattleOptions for600(const LevelRow& row) { return autoPlay(row, 600); }
sim::BattleOptions for900(const LevelRow& row) { return autoPlay(row, 900); }
template <int kUnits, int kEnd>
sim::BattleOptions groupsOf(const LevelRow& row) {
  sim::BattleOptions o = autoPlay(row, kEnd);
  o.host.madeUpGroupUnits = kUnits;
  return o;
}

// The tutorials' maps: the groups each level's road relies on, with the sides the level expects.
template <sim::BattleOptions (*kMap)()>
sim::BattleOptions tutorialMap(const LevelRow&) {
  sim::BattleOptions o = kMap();
  o.autoPlay = true;
  o.end = 600;
  return o;
}
const auto kFirstBattle = tutorialMap<tutorials::firstBattleMap>;
const auto kCinematic = tutorialMap<tutorials::cinematicBattleMap>;
const auto kLesson = tutorialMap<tutorials::lessonMap>;
const auto kPrototype = tutorialMap<tutorials::prototypeMap>;

// Chapters 2 and 3: the map the host makes up, 900 s.
sim::BattleOptions chapters2And3(const LevelRow& row) { return for900(row); }
// Chapters 4 to 8: every group the level's preview names, ten defenders each (a titan alone), beside
// the row's own groups.
sim::BattleOptions ampleMap(const LevelRow& row) {
  sim::BattleOptions o = theDefaults(row);
  for (const sim::SpawnRequest& r : sim::preview(row.level, {})) {
    bool known = false;
    for (const sim::GroupDecl& g : o.host.groups) known = known || g.name == r.spawnId;
    if (known) continue;
    const bool titan = r.spawnId.find("itan") != std::string::npos;
    sim::GroupDecl g =
        group({.name = r.spawnId, .units = titan ? 1 : 10, .type = std::string(r.spawnId) + "Unit"});
    g.titan = titan;
    o.host.groups.push_back(g);
  }
  return o;
}
// Chapters 9 to 11 (but the levels with maps of their own): a camp of six defenders of the map's own
// from the deploy phase, six units in every group a level spawns.
sim::BattleOptions withCamp(const LevelRow&) {
  sim::BattleOptions o = ch911::withCamp(6, 6);
  o.autoPlay = true;
  return o;
}
// Survival: groups that hold what the kill thresholds count, so the long battles reach their last death.
sim::BattleOptions survivalMap(const LevelRow& row) {
  sim::BattleOptions o = survival::mapFor(row.level);
  o.autoPlay = true;
  return o;
}

sim::GroupDecl troops(const char* name, int units) {
  return {.name = name, .side = 1, .units = {{"Troop", units}}, .titan = false, .area = ""};
}
sim::GroupDecl campaignGroup(const char* name, int side, int units) {
  return group({.name = name, .units = units, .side = side, .type = std::string(name) + "Unit"});
}

const std::vector<sim::GroupDecl> kEpicRaid4 = {troops("start", 7), troops("TopRightGroup", 2),
                                                troops("BottomRightGroup", 2)};
const std::vector<sim::GroupDecl> kEpicRaid5 = {troops("start", 7), troops("MossmaneGroupLeft1", 2),
                                                troops("MossmaneGroupRight1", 2)};
const std::vector<sim::GroupDecl> kEpicRaid9 = {troops("start", 10), troops("wave2", 12), troops("wave3", 12),
                                                troops("wave4", 12), troops("wave5", 12), troops("wave6", 12),
                                                troops("wave7", 13), troops("wave8", 13)};
const std::vector<sim::GroupDecl> kStagedParties = {campaignGroup("[START]allies", 2, 4),
                                                    campaignGroup("[START]raiders", 3, 4)};
const std::vector<sim::GroupDecl> kLargerEnemy = {
    {.name = "Enemy", .side = 1, .units = {{"Enemy", 6}}, .titan = false, .area = ""}};

std::vector<KindRow> kindRows() {
  const auto ch23 = chapters2And3;
  const auto rule = ends(Kind::Victory, "rule");
  const auto win = ends(Kind::Victory, "Win");
  const auto lose = ends(Kind::Defeat, "Lose");
  const auto victory = ends(Kind::Victory);
  return {
      // Automatic play walks a player unit into every area that has a callback, so the scripted first
      // battle meets "Losetrigger" and is lost; it never selects or orders, so a first attempt at an
      // order lesson waits in the deploy phase for good, and a restarted one (lesson skipped) plays its
      // fight.
      {.kind = "tutorials",
       .levels = 11,
       .settings = for600,
       .end = kAnyEnd,
       .castles = {},
       .rows = {{"BattleTutorialFTUE", lose, kFirstBattle},
                {"BattleTutorialFTUE", lose},
                {"BattleTutorial3", lose, kFirstBattle},
                {"BattleTutorial3", lose},
                {"BattleTutorial4", ends(Kind::SilentVictory, "WinSilently"), kCinematic},
                {"BattleTutorial4", ends(Kind::SilentVictory, "WinSilently")},
                {"SecureYourCity", kUndecided, kLesson},
                {"SecureYourCity", rule, kLesson, {}, 0, true},
                {"SecureYourCity", rule, nullptr, {}, 0, true},
                {"SecureTheCityNew", kUndecided, kLesson},
                {"SecureTheCityNew", rule, kLesson, {}, 0, true},
                {"SecureTheCityNewVariant", kUndecided, kLesson},
                {"SecureTheCityNewVariant", rule, kLesson, {}, 0, true},
                {"SecureTheCityNewVariant", rule, nullptr, {}, 0, true},
                {"SP_mission8ALT_b", win, kLesson},
                {"SP_mission8ALT_b", kUndecided},
                {"SP_mission8ALT_c", kUndecided, kLesson},
                {"SP_mission8ALT_c", win, kLesson, {}, 0, true},
                {"SP_mission8ALT_c", win, nullptr, {}, 0, true},
                {"Tutorial", kUndecided, kPrototype},
                {"Tutorial", kUndecided},
                {"FTUE_Concept_1", rule, kPrototype},
                {"FTUE_Concept_1", kUndecided},
                {"FTUE_Concept_2", rule, kPrototype},
                {"FTUE_Concept_2", rule}}},
      // Chapters 2 and 3: under automatic play the player's units walk only into areas that have
      // callbacks: campaign2a_3's portal is reached and won; the fleeing target of campaign3c_6 reaches
      // "end" before its turn to die comes. Automatic play never selects or orders, so a first attempt at
      // campaign2_1_variant waits in its order lesson for good. A larger "Enemy" group serves levels
      // whose thresholds outnumber the made-up map.
      // Chapters 4 to 8: the kill-count fillers and trap fillers end by the victory rule once the
      // winnable count is met and no enemy is left; the stones-only levels and campaign6c_1 spawn
      // nothing at deploy, so on a made-up map no defender stands when the battle begins; the
      // assassinations win by the target's death, which automatic play reaches first; the capture
      // levels are won by kills, by the zone, or by holding out, and lost at 360 s when nobody takes it.
      // Chapters 9 to 11 (their table) end on the map with a camp of its own.
      {.kind = "campaign",
       .levels = 208,
       .settings = theDefaults,
       .end = kAnyEnd,
       .castles = {},
       .rows =
           {
               {"campaign2_1", victory, ch23},
               {"campaign2_1_a", victory, ch23},
               {"campaign2_1_a_variant", victory, ch23},
               {"campaign2_1_variant", kUndecided, ch23},
               {"campaign2_1_variant", win, ch23, {}, 0, true},
               {"campaign2_2", victory, ch23},
               {"campaign2_2_a", victory, ch23},
               {"campaign2_3", victory, ch23},
               {"campaign2_3_a", victory, ch23},
               {"campaign2a_1", victory, ch23},
               {"campaign2a_1_a", victory, ch23},
               {"campaign2a_2", victory, ch23, kLargerEnemy},
               {"campaign2a_3", victory, ch23},
               {"campaign2a_4", victory, ch23},
               {"campaign2b_1", victory, ch23},
               {"campaign2b_2", victory, ch23},
               {"campaign2b_3", victory, ch23},
               {"campaign2b_4", victory, ch23},
               {"campaign3a_5", victory, ch23},
               {"campaign3a_6", victory, ch23},
               {"campaign3e_3", victory, ch23},
               {"campaign3a_1", kAnyEnd, ch23},
               {"campaign3d_5", kAnyEnd, ch23},
               {"campaign3b_1", victory, ch23},
               {"campaign3c_3", victory, ch23},
               {"campaign3a_3", victory, ch23},
               {"campaign3c_2", victory, ch23},
               {"campaign3e_1", victory, ch23},
               {"campaign3e_2", victory, ch23},
               {"campaign3a_2", victory, ch23, kLargerEnemy},
               {"campaign3a_4", victory, ch23, kLargerEnemy},
               {"campaign3b_4", victory, ch23},
               {"campaign3b_4_improved", victory, ch23},
               {"campaign3b_2", victory, ch23},
               {"campaign3c_1", victory, ch23},
               {"campaign3c_1_improved", victory, ch23},
               {"campaign3c_4", victory, ch23},
               {"campaign3c_4_improved", victory, ch23},
               {"campaign3c_6", ends(Kind::Defeat), ch23},
               {"campaign3c_6_improved", ends(Kind::Defeat), ch23},
               {"campaign3d_1", victory, ch23},
               {"campaign3d_2", victory, ch23},
               {"campaign3d_4", victory, ch23},
               {"campaign3d_6", victory, ch23, kLargerEnemy},
               {"campaign3e_4", victory, ch23},
               {"campaign3e_5", victory, ch23},
               {"campaign3e_6", victory, ch23},
               // Chapters 4 to 8: trap fillers and assassinations on the made-up map.
               {"campaign4a_1", rule, for900},
               {"campaign4a_4", rule, for900},
               {"campaign4b_1", rule, for900},
               {"campaign4b_4", rule, for900},
               {"campaign4b_5", rule, for900},
               {"campaign4c_3", rule, for900},
               {"campaign4c_5", rule, for900},
               {"campaign6a_1", rule, for900},
               {"campaign6a_2", rule, for900},
               {"campaign6a_3", rule, for900},
               {"campaign6a_4", rule, for900},
               {"campaign6a_6", rule, for900},
               {"campaign6c_1", rule, for900},
               {"campaign6e_2", rule, for900},
               {"campaign8c_4", win, for900},
               {"campaign6g_6", win, for900},
               {"campaign7b_6", win, for900},
               {"campaign8a_2", win, for900},
               {"campaign8b_3", win, for900},
               {"campaign4f_3", win, for900},
               // Chapters 4 to 8 on the ample map: kill-count fillers.
               {"campaign4a_6", rule, ampleMap},
               {"campaign4d_4", rule, ampleMap},
               {"campaign6b_2", rule, ampleMap},
               {"campaign6c_3", rule, ampleMap},
               {"campaign6d_1", rule, ampleMap},
               {"campaign6e_1", rule, ampleMap},
               {"campaign6e_3", rule, ampleMap},
               {"campaign6f_1", rule, ampleMap},
               {"campaign6f_2", rule, ampleMap},
               {"campaign6f_4", rule, ampleMap},
               {"campaign6g_1", rule, ampleMap},
               {"campaign6g_2", rule, ampleMap},
               {"campaign6g_4", rule, ampleMap},
               {"campaign6g_5", rule, ampleMap},
               {"campaign7a_3", rule, ampleMap},
               {"campaign7a_5", rule, ampleMap},
               {"campaign7b_5", rule, ampleMap},
               {"campaign7c_3", rule, ampleMap},
               {"campaign7c_4", rule, ampleMap},
               {"campaign8a_1", rule, ampleMap},
               {"campaign8a_5", rule, ampleMap},
               {"campaign8c_2", rule, ampleMap},
               {"campaign8c_3", rule, ampleMap},
               {"campaign8c_5", rule, ampleMap},
               {"campaign8d_4", rule, ampleMap},
               // Kill-count wins: the level's Win at its count.
               {"campaign7a_1", win, ampleMap},
               {"campaign7a_2", win, ampleMap},
               {"campaign7b_1", win, ampleMap},
               {"campaign7b_2", win, ampleMap},
               {"campaign7b_3", win, ampleMap},
               {"campaign8a_3", win, ampleMap},
               {"campaign8b_2", win, ampleMap},
               {"campaign8c_1", win, ampleMap},
               {"campaign8d_3", win, ampleMap},
               {"campaign8e_2", win, ampleMap},
               // One-off fillers: the host's rules.
               {"campaign4a_5", rule, ampleMap},
               {"campaign4d_1", rule, ampleMap},
               {"campaign4d_2", rule, ampleMap},
               {"campaign4f_2", rule, ampleMap},
               {"campaign4f_4", rule, ampleMap},
               {"campaign7b_4", rule, ampleMap},
               {"campaign8e_1", rule, ampleMap},
               // Waves bar.
               {"campaign6b_1", rule, ampleMap, {campaignGroup("[START]militia", 1, 2)}},
               {"campaign6d_2", rule, ampleMap},
               {"campaign6f_3", rule, ampleMap},
               {"campaign8d_1", rule, ampleMap},
               {"campaign8e_3", rule, ampleMap},
               {"campaign4c_6", rule, ampleMap},
               {"campaign4d_5", win, ampleMap},
               {"campaign4e_5", win, ampleMap},
               // Patrol runs: the areas, then the exit, then the last enemies.
               {"campaign6b_3", rule, ampleMap},
               {"campaign7a_6", rule, ampleMap},
               {"campaign8e_6", rule, ampleMap},
               // Capture.
               {"campaign4c_1", win, ampleMap},
               {"campaign6g_3", win, ampleMap, {}, 0, false, "Capture"},
               {"campaign6g_3", lose, ampleMap},
               {"campaign7a_4", win, ampleMap, {}, 0, false, "capture"},
               {"campaign7a_4", lose, ampleMap},
               {"campaign8b_1", win, ampleMap},
               {"campaign8e_5", win, ampleMap, {}, 0, false, "Capture1"},
               // Staged battles.
               {"campaign6b_4", rule, ampleMap, kStagedParties},
               {"campaign6c_4",
                rule,
                ampleMap,
                {campaignGroup("left2", 2, 3), campaignGroup("left3", 3, 3), campaignGroup("right2", 2, 3),
                 campaignGroup("right3", 3, 3)}},
               {"campaign6d_4",
                win,
                ampleMap,
                {campaignGroup("allies", 2, 4), campaignGroup("enemy2", 3, 4)}},
               {"campaign6e_4",
                rule,
                ampleMap,
                {campaignGroup("Ally", 2, 4), campaignGroup("[START]raiders", 3, 4)}},
               {"campaign8a_4", rule, ampleMap, kStagedParties},
           }},
      {.kind = "adventure", .levels = 84, .settings = theDefaults, .end = kAnyEnd, .castles = {}, .rows = {}},
      // Levels 1 to 3 name no group sizes; three units a group carry them through. The others count on
      // the groups their maps hold.
      {.kind = "epic_raid",
       .levels = 25,
       .settings = groupsOf<1, 1800>,
       .end = rule,
       .castles = {},
       .rows = {{"EpicRaidEvent_LVL1a", rule, nullptr, {}, 3},
                {"EpicRaidEvent_LVL1b", rule, nullptr, {}, 3},
                {"EpicRaidEvent_LVL1c", rule, nullptr, {}, 3},
                {"EpicRaidEvent_LVL2a", rule, nullptr, {}, 3},
                {"EpicRaidEvent_LVL2b", rule, nullptr, {}, 3},
                {"EpicRaidEvent_LVL3a", rule, nullptr, {}, 3},
                {"EpicRaidEvent_LVL3b", rule, nullptr, {}, 3},
                {"EpicRaidEvent_LVL3c", rule, nullptr, {}, 3},
                {"EpicRaidEvent_LVL4a", rule, nullptr, kEpicRaid4},
                {"EpicRaidEvent_LVL4b", rule, nullptr, kEpicRaid4},
                {"EpicRaidEvent_LVL4c", rule, nullptr, kEpicRaid4},
                {"EpicRaidEvent_LVL5a", rule, nullptr, kEpicRaid5},
                {"EpicRaidEvent_LVL5b", rule, nullptr, kEpicRaid5},
                {"EpicRaidEvent_LVL7aV3", rule, nullptr, {troops("start", 9)}},
                {"EpicRaidEvent_LVL9a", rule, nullptr, kEpicRaid9},
                {"EpicRaidEvent_LVL9b", rule, nullptr, kEpicRaid9},
                {"EpicRaidEvent_LVL9c", rule, nullptr, kEpicRaid9},
                {"EpicRaidEvent_LVL10b", rule, nullptr, {troops("start", 10)}}},
       .names = {"EpicRaidEvent_LVL6aV2", "EpicRaidEvent_LVL6b", "EpicRaidEvent_LVL6c", "EpicRaidEvent_LVL7b",
                 "EpicRaidEvent_LVL7c", "EpicRaidEvent_LVL8a", "EpicRaidEvent_LVL11a"},
       .winsOnceOnAnEmptyField = true},
      {.kind = "raid_boss", .levels = 35, .settings = theDefaults, .end = kAnyEnd, .castles = {}, .rows = {}},
      // Every scripted end of these battles is a victory.
      {.kind = "survival",
       .levels = 10,
       .settings = survivalMap,
       .end = victory,
       .castles = {},
       .rows = {},
       .names = {"Survival_Level1", "Survival_Level2", "Survival_Level2_1", "Survival_Level3",
                 "Survival_Level4", "SpellDefence_1", "SpellDefence_2", "SpellDefence_3", "SpellDefence_4",
                 "SpellDefence_5"}},
      // A level with no end of its own is ended only by the host's rules, which automatic play never meets.
      {.kind = "faction_campaigns",
       .levels = 115,
       .settings = groupsOf<8, 900>,
       .end = kDecided,
       .castles = {},
       .rows = {{"campaign_ragnar_2_5_alt", kAnyEnd}}},
      // Six units a made-up group: enough enemies for every kill threshold.
      {.kind = "black_king",
       .levels = 26,
       .settings = groupsOf<6, 900>,
       .end = kDecided,
       .castles = {1, 25},
       .rows = {},
       .names = {"BlackKing_Grind1_Example", "blackking_campaign1_1",
                 "blackking_campaign1_2",    "blackking_campaign1_3",
                 "blackking_campaign1_4",    "blackking_campaign1_5",
                 "blackking_campaign1_6",    "blackking_campaign1_7",
                 "blackking_campaign1_8",    "blackking_campaign1_9",
                 "blackking_campaign2_1",    "blackking_campaign2_2",
                 "blackking_campaign2_3",    "blackking_campaign2_4",
                 "blackking_campaign2_5",    "blackking_campaign2_6",
                 "blackking_campaign2_7",    "blackking_campaign2_8",
                 "blackking_campaign3_1",    "blackking_campaign3_2",
                 "blackking_campaign3_3",    "blackking_campaign3_4",
                 "blackking_campaign3_5",    "blackking_campaign3_6",
                 "blackking_campaign3_7",    "boss_1"},
       .previewShowsGroups = true},
      // Eight units a made-up group: enough enemies for every kill step.
      {.kind = "skirmish",
       .levels = 95,
       .settings = groupsOf<8, 1800>,
       .end = kDecided,
       .castles = {1, 10, 25},
       .rows = {},
       .names = {"grind1", "grind35", "grind37", "grind34A", "dailygrind_1", "dailygrind_4",
                 "TitanArena1_Dorr", "TitanArena7_Dorr", "titangrind_1", "titangrind_1a", "titangrind_4c",
                 "titangrind_5a", "titangrind_7c"}},
      // Two maps share the bare name PVP11_Dorr: the top-level one and the one in 119_PvP_Maps.
      {.kind = "plinth_pvp",
       .levels = 106,
       .settings = for900,
       .end = kAnyEnd,
       .castles = {},
       .rows = {},
       .names = {"PVP11_Dorr", "119_PvP_Maps/PVP11_Dorr"}},
      {.kind = "single_player",
       .levels = 42,
       .settings = for600,
       .end = kAnyEnd,
       .castles = {2, 14},
       .rows = {},
       .names = {"SP_21",
                 "SP_22",
                 "SP_13",
                 "SP_15",
                 "SP_19",
                 "SP_5",
                 "SP_9",
                 "SP_C3M1",
                 "SP_6",
                 "SP_7",
                 "SP_8",
                 "Reinforcements",
                 "SP_14",
                 "SP_14_old",
                 "SP_2A",
                 "SP_2B",
                 "sp_battledrops",
                 "SP_3",
                 "SP_3B",
                 "SP_1A",
                 "SP_1D",
                 "SP_4",
                 "SP_5_1",
                 "SP_5_2",
                 "SP_5_3",
                 "sp_16",
                 "sp_18",
                 "SP_1B",
                 "SP_1C",
                 "SP_3A",
                 "SP_spearmen2",
                 "sp_archer",
                 "sp_spearmen",
                 "SP_Mission5",
                 "SP_Mission6",
                 "SP_Mission7",
                 "SP_Mission8",
                 "SP_mission8ALT",
                 "SP_mission8ALT_a",
                 "AKingdomLost",
                 "AKingdomLostALT",
                 "AKingdomReclaimed"}},
      // The wave prototypes and demo battles play 900 s. The examples, test beds, templates and mechanic
      // prototypes are played as `battlescript check` plays them: the cancelled popup, the box chain and
      // the reserves of ScriptTest leave no group for its victory; the stubs have no way to win;
      // automatic play walks an attacker into the fatal area of the capture levels, TUL_7808 and
      // WindingRoad.
      {.kind = "prototypes",
       .levels = 48,
       .settings = for900,
       .end = kAnyEnd,
       .castles = {},
       .rows = {{"ScriptTest", kUndecided, theDefaults},
                {"TZH_NewScriptStuff_eg", ends(Kind::Defeat), theDefaults},
                {"TestMap", victory, theDefaults},
                {"vfxexample", victory, theDefaults},
                {"example", victory, theDefaults},
                {"XoScriptTest", victory, theDefaults},
                {"Forest", victory, theDefaults},
                {"RangerDummy", victory, theDefaults},
                {"RangerDummyMelee", victory, theDefaults},
                {"RPStestbedVarchers", victory, theDefaults},
                {"dorr_test02", victory, theDefaults},
                {"dorr_test03", victory, theDefaults},
                {"EmptyLevel", kUndecided, theDefaults},
                {"HeroMoveTest", kUndecided, theDefaults},
                {"RPS_Miltia_Panther", kUndecided, theDefaults},
                {"template4", victory, theDefaults},
                {"template 14", victory, theDefaults},
                {"template3", victory, theDefaults},
                {"vp_small2", victory, theDefaults},
                {"CaptureTheElderStone", ends(Kind::Defeat), theDefaults},
                {"CaptureTheElderStone2", ends(Kind::Defeat), theDefaults},
                {"ChargeAttacks", victory, theDefaults},
                {"ChargeAttacks_improved", victory, theDefaults},
                {"HeroSpawning", victory, theDefaults},
                {"LargeScaleBattle_2", victory, theDefaults},
                {"TUL_7808", ends(Kind::Defeat), theDefaults},
                {"T_1", victory, theDefaults},
                {"T_1ALT", victory, theDefaults},
                {"T_2", victory, theDefaults},
                {"Void_1", victory, theDefaults},
                {"WindingRoad", ends(Kind::Defeat), theDefaults},
                {"WindingRoad2", victory, theDefaults}}},
  };
}

const std::vector<KindRow>& kinds() {
  static const std::vector<KindRow> rows = [] {
    std::vector<KindRow> out = kindRows();
    // Chapters 9 to 11: every level of their table but those with maps of their own ends on the map
    // with a camp.
    for (KindRow& k : out) {
      if (std::string_view(k.kind) != "campaign") continue;
      for (const LevelEntry& e : levels::campaignChapter9To11Levels())
        if (std::find(kOwnMapLevels.begin(), kOwnMapLevels.end(), e.name) == kOwnMapLevels.end())
          k.rows.push_back(
              {.level = gameLevels().find(e.name)->name.c_str(), .end = kDecided, .settings = withCamp});
    }
    return out;
  }();
  return rows;
}

const KindRow* kindRowOf(const std::string& kind) {
  for (const KindRow& k : kinds())
    if (kind == k.kind) return &k;
  return nullptr;
}

std::vector<std::string> registeredNames() {
  std::vector<std::string> out;
  for (const LevelEntry& e : gameLevels().all()) out.push_back(e.name);
  return out;
}

class AutoPlay : public ::testing::TestWithParam<std::string> {};

void play(const std::string& level, const KindRow& kind, const LevelRow& row, double castle) {
  sim::BattleOptions o = (row.settings ? row.settings : kind.settings)(row);
  o.autoPlay = true;
  if (castle > 0) o.host.castleLevel = castle;
  if (row.groupUnits > 0) o.host.madeUpGroupUnits = row.groupUnits;
  o.host.restarted = row.restarted;
  sim::Battle b(level, o);
  b.deploy();
  if (row.zone) {
    b.runUntil(60);
    ASSERT_EQ(b.host().phase(), sim::Phase::Battle);
    const std::string zone = row.zone;
    b.at(b.now() + 20, [&b, zone] {
      if (!b.attackers().empty()) b.enter(zone, b.attackers().front());
    });
  }
  b.run();
  EXPECT_EQ(b.scriptErrors(), row.errors) << b.trace().text();
  EXPECT_FALSE(b.runawayStopped());
  int outcomes = 0;
  for (const sim::TraceEntry& e : b.trace().entries()) outcomes += e.kind == sim::TraceEntry::Kind::Outcome;
  const End& end = row.end;
  if (end.decided == End::Decided::Yes) {
    ASSERT_TRUE(b.outcome().has_value()) << b.trace().text();
    EXPECT_EQ(outcomes, 1);
  }
  if (end.decided == End::Decided::No) {
    EXPECT_FALSE(b.outcome().has_value()) << b.trace().text();
  }
  if (end.kind) {
    EXPECT_EQ(b.outcome()->kind, *end.kind) << b.trace().text();
  }
  if (end.reason) {
    EXPECT_EQ(b.outcome()->reason, end.reason) << b.trace().text();
  }
  if (kind.winsOnceOnAnEmptyField) {
    const auto calls = b.trace().calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetWinnable(true)"), 1);
    EXPECT_TRUE(b.defenders().empty());
  }
  sim::Trace preview;
  const std::vector<sim::SpawnRequest> shown = sim::preview(level, o.host, &preview);
  for (const sim::TraceEntry& e : preview.entries())
    EXPECT_NE(e.kind, sim::TraceEntry::Kind::Error) << e.text;
  if (kind.previewShowsGroups) {
    EXPECT_FALSE(shown.empty());
  }
}

TEST_P(AutoPlay, PlaysToTheEndItsRowsExpect) {
  const std::string& level = GetParam();
  const LevelEntry* entry = gameLevels().find(level);
  ASSERT_NE(entry, nullptr);
  const KindRow* kind = kindRowOf(entry->kind);
  ASSERT_NE(kind, nullptr) << "no settings for the kind " << entry->kind;
  std::vector<LevelRow> runs;
  for (const LevelRow& r : kind->rows)
    if (r.level && level == r.level) runs.push_back(r);
  if (runs.empty()) runs.push_back({.level = entry->name.c_str(), .end = kind->end});
  const std::vector<double> castles = kind->castles.empty() ? std::vector<double>{0} : kind->castles;
  for (std::size_t i = 0; i < runs.size(); ++i)
    for (double castle : castles) {
      SCOPED_TRACE("run " + std::to_string(i + 1) + (castle > 0 ? " at castle level " + num(castle) : ""));
      play(level, *kind, runs[i], castle);
    }
}

// The registry holds each kind's levels under that kind: as many as the kind's row says, among them
// every level its rows and names name; every registered kind has a row. Chapters 2 and 3 hold exactly
// the levels of their rows, survival lists its levels in its order, and no skirmish is registered
// under the number the ladder skips.
TEST(AutoPlayTable, EveryKindHoldsTheLevelsItsRowNames) {
  std::map<std::string, std::vector<std::string>> byKind;
  for (const LevelEntry& e : gameLevels().all()) byKind[e.kind].push_back(e.name);
  for (const auto& [kind, names] : byKind) EXPECT_NE(kindRowOf(kind), nullptr) << kind;
  for (const KindRow& k : kinds()) {
    SCOPED_TRACE(k.kind);
    EXPECT_EQ(byKind[k.kind].size(), k.levels);
    const auto holds = [&k](const char* name) {
      const LevelEntry* e = gameLevels().find(name);
      ASSERT_NE(e, nullptr) << name;
      EXPECT_EQ(e->kind, k.kind) << name;
    };
    for (const LevelRow& r : k.rows) holds(r.level);
    for (const char* name : k.names) holds(name);
  }

  std::set<std::string> chapters2And3Rows, chapters2And3Tables;
  for (const LevelRow& r : kindRowOf("campaign")->rows)
    if (r.settings == chapters2And3) chapters2And3Rows.insert(r.level);
  for (auto table : {levels::campaignChapter2Levels, levels::campaignChapter3Levels})
    for (const LevelEntry& e : table()) EXPECT_TRUE(chapters2And3Tables.insert(e.name).second) << e.name;
  EXPECT_EQ(chapters2And3Tables, chapters2And3Rows);

  const std::vector<const char*>& survival = kindRowOf("survival")->names;
  EXPECT_EQ(byKind["survival"], std::vector<std::string>(survival.begin(), survival.end()));
  EXPECT_EQ(gameLevels().find("grind36"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, AutoPlay, ::testing::ValuesIn(registeredNames()),
                         [](const auto& info) { return testName(info.param); });

}  // namespace
}  // namespace bs::testing
