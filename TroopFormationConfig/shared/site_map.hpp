// The world-map site battles: a site's defenders are groups of the battle map, brought onto the field
// when the deploy phase begins and requested again for the plinth inspector's preview. Every site map
// is one row of this template; a row says its form, its globals and its two lists.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels {

enum class SiteForm {
  Shared,  // onDeployStart calls createStartingTroops(false), which spawns for battle and preview
  Split,   // onDeployStart spawns the battle list; createStartingTroops spawns only for the preview
};

// How createStartingTroops turns the site's plinth level into unit levels before it requests anything.
enum class PlinthTable {
  None,
  Castle,   // Army, Army1, Army2 (and SpellLevel from 20 on) from the plinth level; requests nothing more
  Food,     // Army from the plinth level
  RangerA,  // the grind sites' Army, Army1, Army2 (and SpellLevel from 20 on), from 3 on L-2, L-2, L-1
  RangerB,  // the same from the grind site's own table, L-1, L, L for most levels
  Pike,     // an encounter's Army and Army1, from 5 on L-2
};

// One spawn request: a group at the level that a global gives. A global the map never sets has no
// value, so the group comes at the default level. An empty group is drawn from the unnamed list.
struct SiteRequest {
  std::string group;
  std::string global;
};

struct SiteMap {
  SiteForm form = SiteForm::Shared;
  std::vector<std::pair<std::string, double>> globals{
      {"SpellLevel", 0}, {"Army", 0}, {"Army1", 0}, {"Army2", 0}, {"Rank", 0}};
  std::vector<SiteRequest> battle{};
  // The preview's own list; when it is the battle list, left unset.
  std::optional<std::vector<SiteRequest>> preview{};
  // The unnamed randomised list built at load, from which empty groups are drawn.
  std::vector<std::string> drawFrom{};
  PlinthTable plinth = PlinthTable::None;
  bool castleLevel = false;  // the table reads the player's castle level instead of the plinth level
  bool lightning = false;    // an endless curtain of defenders' lightning on "shock" from deploy on
};

class SiteMapLevel : public Level {
 public:
  explicit SiteMapLevel(const SiteMap& map);

 protected:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void lightning();

  Value& global(const std::string& name) { return globals_[name]; }

 private:
  void request(const std::vector<SiteRequest>& list);
  void readPlinthLevel();

  const SiteMap map_;
  std::map<std::string, Value> globals_;  // the level's globals, by their names
};

}  // namespace bs::levels
