// The plinth and PvP battle maps: the world-map site maps as rows of the site template, and the maps
// with battles of their own.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/plinth_pvp/B_GrindS_Champion.hpp"
#include "TroopFormationConfig/plinth_pvp/B_RangerGrind_Brosk6.hpp"
#include "TroopFormationConfig/plinth_pvp/UT_1_Gra_Wide.hpp"
#include "TroopFormationConfig/plinth_pvp/ambush_med.hpp"
#include "TroopFormationConfig/plinth_pvp/fort_waves.hpp"
#include "TroopFormationConfig/plinth_pvp/king_of_the_hill.hpp"
#include "TroopFormationConfig/plinth_pvp/marsh_lg.hpp"
#include "TroopFormationConfig/plinth_pvp/outpost.hpp"
#include "TroopFormationConfig/plinth_pvp/patrol.hpp"
#include "TroopFormationConfig/plinth_pvp/pve_ambush.hpp"
#include "TroopFormationConfig/plinth_pvp/pve_rescue.hpp"
#include "TroopFormationConfig/plinth_pvp/pve_wave.hpp"
#include "TroopFormationConfig/plinth_pvp/pvetitan_1.hpp"
#include "TroopFormationConfig/plinth_pvp/pvp_map.hpp"
#include "TroopFormationConfig/plinth_pvp/site_map.hpp"
#include "TroopFormationConfig/plinth_pvp/spell_outpost.hpp"

namespace bs::levels {

namespace {

constexpr const char* kKind = "plinth_pvp";
using enum SiteForm;
using Globals = std::vector<std::pair<std::string, double>>;
using List = std::vector<SiteRequest>;

// The five globals every victory-point map sets to 0, but for the one it leaves out.
Globals fiveBut(const std::string& missing) {
  Globals out;
  for (const char* g : {"SpellLevel", "Army", "Army1", "Army2", "Rank"})
    if (g != missing) out.emplace_back(g, 0);
  return out;
}
Globals zero(std::initializer_list<const char*> names) {
  Globals out;
  for (const char* g : names) out.emplace_back(g, 0);
  return out;
}

const Globals kAlphaBeta = zero({"SpellLevel", "Army", "ArmyAlpha", "ArmyBeta", "Rank"});
const Globals kSmall = zero({"Army", "Army1", "Army2", "Rank"});
const Globals kCastle = {{"SpellLevel", 2}, {"Army", 0}, {"ArmyBeta", 0}, {"Rank", 0}, {"SpawnGroup", 0}};
const Globals kCrystal = {{"SpellLevel", 2}, {"Army", 0}, {"Titan", 0},
                          {"ArmyBeta", 0},   {"Rank", 0}, {"SpawnGroup", 0}};

const List kTwo = {{"start", "Army"}, {"start1", "Army1"}};
const List kThree = {{"start", "Army"}, {"start1", "Army1"}, {"start3", "Army2"}};
const List kStart2 = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army2"}};
const List kStart2And3 = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army2"}, {"start3", "Army2"}};
const List kRanger = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army2"}};
const List kCastleGroups = {{"Group1", "Army"}, {"start", "Army"}};

const std::vector<std::pair<std::string, SiteMap>>& siteMaps() {
  static const std::vector<std::pair<std::string, SiteMap>> table = {
      // victory-point sites
      {"B_VP1_gra_med", {.battle = kStart2}},
      {"B_VP1_gra_med_alt1", {.battle = kStart2And3}},
      {"B_VP1_gra_med_ap", {.battle = kStart2And3}},
      {"B_VP1_gra_sml", {.globals = fiveBut("Army2"), .battle = kTwo}},
      {"B_VP1_gra_wide",
       {.battle = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army1"}, {"start3", "Army2"}}}},
      {"B_VP2_gra_sml", {.globals = fiveBut("SpellLevel"), .battle = kTwo}},
      {"B_VP2_gra_wide", {.battle = kThree}},
      {"B_VP3_gra_sml",
       {.globals = fiveBut("SpellLevel"),
        .battle = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army1"}}}},
      {"B_VP4_gra_med", {.battle = kThree}},
      {"B_VP4_gra_sml", {.globals = fiveBut("SpellLevel"), .battle = kTwo}},
      {"B_VP4_gra_wide", {.battle = kThree}},
      {"B_VP5_gra_med", {.battle = kThree}},
      {"B_VP5_gra_sml", {.globals = fiveBut("SpellLevel"), .battle = kTwo}},
      {"B_VP5_gra_wide", {.battle = kThree}},
      {"B_VP6_gra_med", {.battle = kThree}},
      {"B_VP6_gra_sml", {.globals = fiveBut("SpellLevel"), .battle = kTwo}},
      {"B_VP6_gra_wide", {.battle = kThree}},
      {"B_VP7_gra_med", {.battle = kThree}},
      {"B_VP8_gra_med", {.battle = kThree}},
      {"B_VP8_gra_sml", {.globals = fiveBut("SpellLevel"), .battle = kTwo}},
      {"B_VP8_gra_wide", {.battle = kThree}},
      {"B_VP9_gra_med", {.battle = kStart2}},
      {"B_VP9_gra_wide", {.battle = kThree}},
      {"B_VP10_gra_med", {.battle = kThree}},
      {"B_VP10_gra_sml", {.globals = fiveBut("SpellLevel"), .battle = kTwo}},
      {"B_VP10_gra_sml_alt2", {.battle = kTwo}},
      {"B_VP11_gra_med", {.battle = kThree}},
      {"B_VP11_gra_sml",
       {.globals = fiveBut("SpellLevel"), .battle = {{"spawn", "Army"}, {"spawn1", "Army1"}}}},
      {"B_VP11_gra_wide", {.battle = kThree}},
      {"B_VP12_gra_med", {.battle = kThree}},
      {"B_VP12_gra_sml", {.globals = fiveBut("SpellLevel"), .battle = kTwo}},
      {"B_VP12_gra_sml_alt1", {.globals = fiveBut("SpellLevel"), .battle = kTwo}},
      {"B_VP12_gra_wide", {.battle = kThree}},
      // player-castle sites
      {"119_PvP_Maps/B_PlayerCastle_13_to_18_Varn1",
       {.form = Split, .globals = kCastle, .battle = kCastleGroups}},
      {"119_PvP_Maps/B_PlayerCastle_19_to_25_Varn2",
       {.form = Split, .globals = kCastle, .battle = kCastleGroups, .lightning = true}},
      {"B_PlayerCastle_13_to_18_A",
       {.globals = zero({"SpellLevel", "Army", "Army1", "Rank"}), .plinth = PlinthTable::Castle}},
      // food and gold sites; the maps that set ArmyAlpha and ArmyBeta may still ask for Army1 and Army2
      {"B_Food1_gra_med", {.globals = kAlphaBeta, .battle = kThree}},
      {"B_Food1_gra_med_a",
       {.globals = kAlphaBeta,
        .battle = {{"start", "Army"}, {"start1", "ArmyAlpha"}, {"start3", "ArmyBeta"}}}},
      {"B_Food1_gra_med_alt1", {.globals = kAlphaBeta, .battle = kThree}},
      {"B_Food1_gra_sml", {.globals = kSmall, .battle = kTwo}},
      {"B_Food1_gra_sml_alt2", {.globals = kSmall, .battle = kTwo}},
      {"B_Food1_gra_wide", {.battle = kThree}},
      {"B_Food1_gra_wide_alt1", {.battle = kThree}},
      {"B_Food2_gra_sml", {.globals = kSmall, .battle = kTwo}},
      {"B_Food2_gra_wide", {.battle = kThree}},
      {"B_Food3_gra_med",
       {.globals = kAlphaBeta,
        .battle = {{"start", "Army"}, {"start1", "ArmyAlpha"}, {"start3", "ArmyBeta"}}}},
      {"B_Food3_gra_sml", {.globals = kSmall, .battle = kTwo}},
      {"B_Food3_gra_wide", {.battle = kThree}},
      {"B_Food3_gra_wide_alt2", {.battle = kThree}},
      {"B_Food4_gra_med",
       {.globals = kAlphaBeta,
        .battle = {{"start", "Army"}, {"start1", "Army1"}, {"start3", "ArmyBeta"}},
        .preview = List{{"start", "Army"}, {"start1", "Army1"}, {"start3", "Army"}}}},
      {"B_Food4_gra_med_alt1",
       {.globals = kAlphaBeta,
        .battle = {{"start", "Army"}, {"start1", "Army1"}, {"start3", "ArmyBeta"}},
        .preview = List{{"start", "Army"}, {"start1", "Army1"}, {"start3", "Army"}}}},
      {"B_Gold1_gra_wide", {.battle = kThree}},
      // crystal sites
      {"Crystal_01a",
       {.form = Split, .globals = kCrystal, .battle = {{"Group1", "Army"}, {"Titan1", "Titan"}}}},
      {"Crystal_01b",
       {.form = Split, .globals = kCrystal, .battle = {{"Group1", "Army"}, {"Titan1", "Titan"}}}},
      {"Crystal_8d", {.form = Split, .globals = kCastle, .battle = {{"Group1", "Army"}}}},
      // ranger grind sites: unit levels from the plinth or castle level, read at every spawning
      {"B_RangerGrind_02",
       {.battle = {{"start", "Army"}, {"start1", "Army1"}, {"start3", "Army2"}},
        .plinth = PlinthTable::RangerB}},
      {"B_RangerGrind_Brosk", {.battle = kRanger, .plinth = PlinthTable::RangerA, .castleLevel = true}},
      {"B_RangerGrind_Brosk1", {.battle = kRanger, .plinth = PlinthTable::RangerA, .castleLevel = true}},
      {"B_RangerGrind_Brosk2", {.battle = kTwo, .plinth = PlinthTable::RangerA}},
      // holding encounter maps
      {"med_valley",
       {.globals = zero({"Army", "Army1"}),
        .battle = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army"}, {"start3", "Army"}}}},
      {"militia_sml", {.globals = zero({"Army", "Army1"}), .battle = kTwo}},
      {"pike_river",
       {.globals = zero({"Army", "Army1", "Rank"}), .battle = kTwo, .plinth = PlinthTable::Pike}},
      // random-group food sites: one group of three drawn for the battle, one drawn for the preview
      {"NP_Food_01",
       {.form = Split,
        .globals = kCastle,
        .battle = {{"", "Army"}},
        .preview = List{{"", "Army"}, {"start", "Army"}},
        .drawFrom = {"Group1", "Group2", "Group3"},
        .plinth = PlinthTable::Food}},
      {"NP_Food_01a",
       {.form = Split,
        .globals = kCastle,
        .battle = {{"", "Army"}},
        .drawFrom = {"Group1", "Group2", "Group3"}}},
      {"NP_Food_01b",
       {.form = Split,
        .globals = kCastle,
        .battle = {{"", "Army"}},
        .drawFrom = {"Group1", "Group2", "Group3"}}},
      {"NP_Food_02a",
       {.form = Split,
        .globals = kCastle,
        .battle = {{"", "Army"}},
        .drawFrom = {"Group1", "Group2", "Group3"},
        .plinth = PlinthTable::Food}},
  };
  return table;
}

// The two PVP11_Dorr scripts differ only in how soon the second warning follows the first wave.
PvpMap pvp11(double warningAfterWave) {
  return {.waves = {{.warnAt = {"vfx1"}, .groups = {"wave1"}},
                    {.warnAt = {"vfx2", "vfx3"}, .groups = {"wave2", "wave3"}}},
          .warningAfterWave = warningAfterWave,
          .suspendVictory = true,
          .defeatClock = true};
}

// A wave a group, warned at "vfx<k>" where `warned`.
std::vector<PvpWave> oneGroupWaves(int count, bool warned) {
  std::vector<PvpWave> out;
  for (int k = 1; k <= count; ++k) {
    const std::string n = std::to_string(k);
    out.push_back({.warnAt = warned ? std::vector<std::string>{"vfx" + n} : std::vector<std::string>{},
                   .groups = {"wave" + n}});
  }
  return out;
}

const std::vector<std::pair<std::string, PvpMap>>& pvpMaps() {
  static const std::vector<std::pair<std::string, PvpMap>> table = {
      {"PVP11_Dorr", pvp11(5)},
      {"119_PvP_Maps/PVP11_Dorr", pvp11(1)},
      {"PVP12_Dorr", {}},
      {"PVP13_Dorr", {.queueAssets = false}},
      {"PVP16_Dorr",
       {.waves = {{.warnAt = {"vfx1", "vfx2"}, .groups = {"wave1"}},
                  {.warnAt = {"vfx3", "vfx5"}, .groups = {"wave2", "wave3"}}}}},
      {"PVP19_Dorr", {.queueAssets = false, .defeatClock = true}},
      {"PVP23_Dorr", {.waves = oneGroupWaves(4, true)}},
      {"LightningTroopTest_PVP14", {.queueAssets = false}},
      {"LightningTroopTest_PVP15", {.queueAssets = false}},
      {"LightningTroopTest_PVP27", {.waves = oneGroupWaves(4, false)}},
  };
  return table;
}

std::vector<std::string> spawns(int from, int to) {
  std::vector<std::string> out;
  for (int k = from; k <= to; ++k) out.push_back("spawn" + std::to_string(k));
  return out;
}

const std::vector<std::pair<std::string, Outpost>>& outposts() {
  static const std::vector<std::pair<std::string, Outpost>> table = {
      {"B_Outpost1_med", {.thresholds = {{1, spawns(1, 3)}}}},
      {"B_Outpost1_sml", {.thresholds = {{2, spawns(1, 3)}}, .countsFromLoad = true}},
      {"B_Outpost1_wide", {.thresholds = {{2, spawns(1, 4)}, {4, spawns(5, 7)}}}},
      {"B_Outpost3_med", {.thresholds = {{2, {"spawn1"}}}, .preview = false}},
      {"B_Outpost3_sml", {.thresholds = {{2, {"spawn1"}}}, .countsFromLoad = true, .preview = false}},
      {"B_Outpost7_med", {.thresholds = {{2, spawns(1, 2)}}}},
      {"B_Outpost7_sml", {.thresholds = {{1, {"spawn2"}}}, .preview = false}},
      {"B_Outpost7_wide", {.thresholds = {{2, spawns(1, 3)}}}},
      {"B_Outpost2_med", {.triggerGroups = spawns(1, 2)}},
      {"B_Outpost8_med", {.triggerGroups = spawns(1, 2)}},
  };
  return table;
}

using enum WaveStepKind;

const std::vector<std::pair<std::string, PveWave>>& pveWaves() {
  static const std::vector<std::pair<std::string, PveWave>> table = {
      {"pve_wave1",
       {.army = 4,
        .army2 = 3,
        .preview = {"militia1", "militia1", "Militia2"},
        .markers = {2.0 / 10, 4.0 / 10, 6.0 / 10, 8.0 / 10, 1.0},
        .thresholds = {{1, {{Respawn, "militia1", "Army"}, {Line, "TXT_PVE_WAVES1_1"}}},
                       {4, {{Winnable}, {Spawn, "Militia2", "Army2"}, {Line, "TXT_PVE_WAVES1_2"}}},
                       {6, {{Respawn, "militia1", "Army"}}}}}},
      {"pve_wave2",
       {.army = 7,
        .army2 = 7,
        .preview = {"militia1", "militia2", "militia2"},
        .markers = {5.0 / 14, 10.0 / 14, 14.0 / 14, 1.0},
        .openingLine = "TXT_PVE_WAVES2_1",
        .thresholds = {{3, {{Respawn, "militia1", "Army"}, {Line, "TXT_PVE_WAVES1_2"}}},
                       {6, {{Winnable}, {Spawn, "militia2", "Army2"}, {Line, "TXT_PVE_WAVES1_2"}}},
                       {10, {{Spawn, "militia3", "Army"}}}}}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> plinthPvpLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, map] : siteMaps()) out.push_back(kindLevel<SiteMapLevel>(name, kKind, map));
  out.push_back(kindLevel<UT_1_Gra_Wide>("UT_1_Gra_Wide", kKind));
  out.push_back(kindLevel<B_RangerGrind_Brosk6>("B_RangerGrind_Brosk6", kKind));
  out.push_back(kindLevel<pvetitan_1>("pvetitan_1", kKind));
  out.push_back(kindLevel<pve_ambush>("pve_ambush", kKind));
  out.push_back(kindLevel<ambush_med>("ambush_med", kKind));
  out.push_back(kindLevel<marsh_lg>("marsh_lg", kKind));
  out.push_back(kindLevel<patrol>("patrol", kKind));
  out.push_back(kindLevel<pve_rescue>("pve_rescue", kKind));
  out.push_back(kindLevel<KingOfTheHill>("king of the hill", kKind,
                                     ZoneMode{.spawn1Level = Value(5), .spawn2Level = Value(6)}));
  out.push_back(kindLevel<KingOfTheHill>("kohpve_cl4", kKind, ZoneMode{.holdFromFight = true}));
  for (const auto& [name, wave] : pveWaves()) out.push_back(kindLevel<PveWaveLevel>(name, kKind, wave));
  for (const auto& [name, outpost] : outposts()) out.push_back(kindLevel<OutpostLevel>(name, kKind, outpost));
  out.push_back(kindLevel<SpellOutpostLevel>("B_Outpost2_sml", kKind, SpellOutpost{}));
  out.push_back(kindLevel<SpellOutpostLevel>("B_Outpost8_sml", kKind, SpellOutpost{}));
  out.push_back(kindLevel<SpellOutpostLevel>("B_Outpost2_wide", kKind,
                                         SpellOutpost{.wide = true, .suspendFirst = false, .winAt = 14}));
  out.push_back(kindLevel<SpellOutpostLevel>(
      "B_Outpost8_wide", kKind,
      SpellOutpost{.wide = true,
                   .spellTable = false,
                   .rotation = {{"PoisonCloud", "place1"}, {"Fireball", "place2"}, {"Lightning", "place4"}},
                   .castCaption = true,
                   .winAt = 16}));
  for (const auto& [name, map] : pvpMaps()) out.push_back(kindLevel<PvpDefenceMap>(name, kKind, map));
  for (LevelEntry& e : fortWaveSiteLevels()) out.push_back(std::move(e));
  out.push_back(kindLevel<B_GrindS_Champion>("B_GrindS_Champion", kKind));
  return out;
}

}  // namespace bs::levels
