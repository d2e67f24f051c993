// The site template: the battle list at deploy, the preview list for the plinth inspector, each
// request one SpawnUnits at the level its global gives; the random-group food sites draw their group,
// some sites derive levels from the plinth level, and one castle site keeps a lightning curtain up.
#include "TroopFormationConfig/shared/site_map.hpp"

namespace bs::levels {

SiteMapLevel::SiteMapLevel(const SiteMap& map) : map_(map) {
  for (const auto& [name, value] : map_.globals) globals_[name] = Value(value);
  if (!map_.drawFrom.empty()) {
    std::vector<Value> items(map_.drawFrom.begin(), map_.drawFrom.end());
    library().CreateRandomisedListOfThings(Args(items));
  }
  define(handler::onDeployStart, &SiteMapLevel::onDeployStart);
  define(handler::createStartingTroops, &SiteMapLevel::createStartingTroops);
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
  if (!(L >= 1) || (L < 20 && L != toInteger<int>(L))) return;  // NaN too: it matches no row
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

}  // namespace bs::levels
