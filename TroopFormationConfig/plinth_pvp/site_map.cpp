// The site maps, each a row of the site template.
#include "TroopFormationConfig/shared/site_map.hpp"

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace {

using enum SiteForm;
using Globals = std::vector<std::pair<std::string, double>>;
using List = std::vector<SiteRequest>;

// The five globals every victory-point map sets to 0, but for the one it leaves out.
Globals fiveBut(const std::string& missing) {
  Globals out;
  // The order of this list is the order of the result. Leaving out "Army2", for instance, gives
  // SpellLevel, Army, Army1 and Rank, each 0. The test compares text, since missing is a
  // std::string, and a name that is not in the list removes nothing, so all five come back.
  for (const char* g : {"SpellLevel", "Army", "Army1", "Army2", "Rank"})
    if (g != missing) out.emplace_back(g, 0);
  return out;
}
// Serves the maps whose globals are not the victory-point five. It gives every name the value 0,
// so a set with another starting value, such as kCastle, has to be written out in full.
Globals zero(std::initializer_list<const char*> names) {
  Globals out;
  for (const char* g : names) out.emplace_back(g, 0);
  return out;
}

// This and the constants below are built at run time when the program starts, and siteMaps()
// copies them into its table on its first call. That call must therefore not come from the
// start-up code of another source file, where the order is not fixed and these could still be
// unbuilt.
const Globals kAlphaBeta = zero({"SpellLevel", "Army", "ArmyAlpha", "ArmyBeta", "Rank"});
// Holds the same four names in the same order as fiveBut("SpellLevel"), but the small food sites
// use this one and the small victory-point sites the other, so a change here leaves the latter
// alone.
const Globals kSmall = zero({"Army", "Army1", "Army2", "Rank"});
// SpellLevel starts at 2 here, not 0. The set is shared beyond the castles: "Crystal_8d" and the
// four random-group food sites use it as well, so an edit reaches them too.
const Globals kCastle = {{"SpellLevel", 2}, {"Army", 0}, {"ArmyBeta", 0}, {"Rank", 0}, {"SpawnGroup", 0}};
// The castle set with Titan added, which "Crystal_01a" and "Crystal_01b" name as the level of
// their "Titan1" request.
const Globals kCrystal = {{"SpellLevel", 2}, {"Army", 0}, {"Titan", 0},
                          {"ArmyBeta", 0},   {"Rank", 0}, {"SpawnGroup", 0}};

// Each request pairs a group with the name of the global that gives its level. The global is plain
// text, so the compiler does not notice a misspelt one.
const List kTwo = {{"start", "Army"}, {"start1", "Army1"}};
// The third group is "start3", with no "start2"; maps that need "start2" use one of the next two
// lists. This is the list most wide victory-point sites share, so a change to it touches many
// rows.
const List kThree = {{"start", "Army"}, {"start1", "Army1"}, {"start3", "Army2"}};
const List kStart2 = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army2"}};
// "start2" and "start3" both take their level from Army2, so the two groups cannot be given
// different levels through the globals.
const List kStart2And3 = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army2"}, {"start3", "Army2"}};
// Has the same entries as kStart2 but is kept apart, so the ranger sites that use it can change
// without moving the victory-point sites.
const List kRanger = {{"start", "Army"}, {"start1", "Army1"}, {"start2", "Army2"}};
// Both groups are requested at Army; ArmyBeta is set by kCastle but not used by this list.
const List kCastleGroups = {{"Group1", "Army"}, {"start", "Army"}};

// Maps each level name to its row. A row writes only the fields in which it differs, and the rest
// keep the defaults of SiteMap: "B_VP1_gra_med" gives its battle list and nothing else. Designated
// initialisers have to follow the order in which SiteMap declares its fields, or the row does not
// compile.
const std::vector<std::pair<std::string, SiteMap>>& siteMaps() {
  // Built once, on the first call. Three rows write out a preview of their own: "NP_Food_01" and
  // the two "B_Food4" medium maps. In the latter, "start3" takes its level from ArmyBeta in the
  // battle but from Army in the preview, so a change to one list does not carry over to the other.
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
  // Returning a reference is sound because the table is static and lives until the program ends.
  return table;
}

}  // namespace

// Makes one entry for each row, in table order. Names are not compared here, so a repeated name
// would yield two entries rather than an error at this point.
std::vector<LevelEntry> siteMapLevels() {
  std::vector<LevelEntry> out;
  // Every row becomes the same SiteMapLevel class, so maps differ only through their data; a new
  // site needs a row in the table and no new class.
  for (const auto& [name, map] : siteMaps()) out.push_back(level<SiteMapLevel>(name, map));
  return out;
}

}  // namespace bs::levels
