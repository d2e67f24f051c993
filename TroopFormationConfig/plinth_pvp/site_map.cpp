// The site template: the battle list at deploy, the preview list for the plinth inspector, each
// request one SpawnUnits at the level its global gives; the random-group food sites draw their group,
// some sites derive levels from the plinth level, and one castle site keeps a lightning curtain up.
// Every site map is a row of the table at the end.
#include "TroopFormationConfig/plinth_pvp/site_map.hpp"

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

SiteMapLevel::SiteMapLevel(const SiteMap& map) : map_(map) {
  for (const auto& [name, value] : map_.globals) globals_[name] = Value(value);
  if (!map_.drawFrom.empty()) {
    std::vector<Value> items(map_.drawFrom.begin(), map_.drawFrom.end());
    library().CreateRandomisedListOfThings(Args(items));
  }
  define("onDeployStart", &SiteMapLevel::onDeployStart);
  define("createStartingTroops", &SiteMapLevel::createStartingTroops);
  if (map_.lightning) define("lightning", &SiteMapLevel::lightning);
}

void SiteMapLevel::request(const std::vector<SiteRequest>& list) {
  for (const SiteRequest& r : list) {
    const auto it = globals_.find(r.global);
    const Value level = it == globals_.end() ? Value() : it->second;
    if (!r.group.empty()) {
      SpawnUnits(r.group, level);
      continue;
    }
    // The draw names the list's first item, which holds no "List_" and so reads the unnamed list.
    const Value drawn = GetRandomisedRandomThing(map_.drawFrom.front());
    if (drawn.isText()) SpawnUnits(drawn.asText(), level);
  }
}

void SiteMapLevel::onDeployStart() {
  if (map_.form == SiteForm::Shared) {
    createStartingTroops(nil);
    return;
  }
  request(map_.battle);
  if (map_.lightning) AddTimer(0.5, &SiteMapLevel::lightning);
}

void SiteMapLevel::createStartingTroops(Value forPlinthInspector) {
  readPlinthLevel();
  if (map_.form == SiteForm::Shared) request(map_.battle);
  if (forPlinthInspector.truthy()) request(map_.preview ? *map_.preview : map_.battle);
}

namespace {
// Army, Army1 and Army2 by level, for the levels whose rows differ from the table's rule; no row
// for a level below 1 or a fraction below 20.
struct LevelRow {
  int level;
  double army[3];
};
constexpr LevelRow kCastleRows[] = {{1, {1, 1, 1}}, {2, {1, 2, 2}}, {3, {1, 1, 3}}, {4, {2, 3, 2}}};
constexpr LevelRow kRangerARows[] = {{1, {1, 1, 1}}, {2, {1, 2, 2}}};
constexpr LevelRow kRangerBRows[] = {{1, {1, 1, 1}}, {2, {1, 2, 2}}, {3, {1, 3, 3}},    {4, {2, 3, 4}},
                                     {5, {3, 5, 5}}, {6, {4, 6, 6}}, {11, {10, 10, 11}}};
constexpr LevelRow kPikeRows[] = {{1, {1, 1, 1}}, {2, {1, 2, 2}}, {3, {1, 1, 1}}, {4, {2, 3, 3}}};

template <std::size_t N>
const LevelRow* rowFor(const LevelRow (&rows)[N], double level) {
  for (const LevelRow& r : rows)
    if (r.level == level) return &r;
  return nullptr;
}
}  // namespace

void SiteMapLevel::readPlinthLevel() {
  if (map_.plinth == PlinthTable::None) return;
  const double L = map_.castleLevel ? GetPlayerCastleLevel() : GetPlinthLevel();
  global("Rank") = Value(L);
  if (L < 1 || (L < 20 && L != static_cast<int>(L))) return;
  if (map_.plinth == PlinthTable::Food) {
    global("Army") = Value(L <= 3 ? 1.0 : L - 2);
    return;
  }
  const LevelRow* row = nullptr;
  double rule[3] = {L - 2, L - 2, L - 2};
  if (map_.plinth == PlinthTable::Castle) {
    row = rowFor(kCastleRows, L);
  } else if (map_.plinth == PlinthTable::RangerA) {
    row = rowFor(kRangerARows, L);
    rule[2] = L - 1;
  } else if (map_.plinth == PlinthTable::Pike) {
    row = rowFor(kPikeRows, L);
  } else {
    row = rowFor(kRangerBRows, L);
    if (L < 20) {
      rule[0] = L - 1, rule[1] = L, rule[2] = L;
    } else {
      rule[0] = rule[1] = rule[2] = L - 1;
    }
  }
  const char* names[3] = {"Army", "Army1", "Army2"};
  for (int i = 0; i < 3; ++i) global(names[i]) = Value(row ? row->army[i] : rule[i]);
  if (L >= 20 && map_.plinth != PlinthTable::Pike) global("SpellLevel") = Value(L - 2);
}

void SiteMapLevel::lightning() {
  CastSpell("Lightning", 25, "shock", 1);
  AddTimer(random(1, 10), &SiteMapLevel::lightning);
}

namespace {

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

}  // namespace

std::vector<LevelEntry> siteMapLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, map] : siteMaps()) out.push_back(level<SiteMapLevel>(name, map));
  return out;
}

}  // namespace bs::levels
