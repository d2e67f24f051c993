// The grind levels at fixed unit levels: their groups stand on the field from deploy under a
// 240-second clock, and the host's own rules decide. The kill-count members add a win at the N-th
// enemy death and, some of them, archers sent to their posts, trap areas that release waves, or a
// timed defeat with the host's victory held back.
#include <string>
#include <vector>

#include "TroopFormationConfig/skirmish/skirmish.hpp"
#include "TroopFormationConfig/skirmish/titan_trial.hpp"

namespace bs::levels::skirmish {
namespace {

struct GrindGroup {
  std::string id;
  double level;
};

struct GrindMove {
  std::string group, post;
};

// A one-shot trap: the first of the player's units in `area` brings `group`.
struct GrindTrap {
  std::string area;
  GrindGroup wave;
};

struct GrindRow {
  std::vector<GrindGroup> groups;     // spawned at deploy, in this order
  int kills = 0;                      // the N-th enemy death wins; 0: the level counts no deaths
  bool deploySpawns = false;          // onDeployStart spawns the groups; createStartingTroops only previews
  bool clock = true;                  // the 240 s battle clock at the battle start (false: no onLevelStart)
  bool timedDefeat = false;           // victory held back, a 300 s clock and Lose when it runs out
  std::vector<GrindMove> posts = {};  // move orders 10 s into the battle
  std::vector<GrindTrap> traps = {};
};

class Grind final : public Level {
 public:
  explicit Grind(const GrindRow* row) : row_(*row) {
    define(handler::onDeployStart, &Grind::onDeployStart);
    define(handler::createStartingTroops, &Grind::createStartingTroops);
    if (row_.clock) define(handler::onLevelStart, &Grind::onLevelStart);
    if (row_.kills > 0) define(handler::onUnitDestroyed, &Grind::onUnitDestroyed);
    if (!row_.posts.empty()) define("moveArchers", &Grind::moveArchers);
    if (row_.timedDefeat) {
      define(handler::onCameraAnimationFinish, &Grind::onCameraAnimationFinish);
      define("enableControls", &Grind::enableControls);
    }
    for (std::size_t k = 0; k < row_.traps.size(); ++k) {
      const char* name = names_.emplace_back(row_.traps[k].area + "_onTriggerEnter").c_str();
      trapEnter_.emplace_back([this, k](UnitHandle unit) { trapEnter(k, unit); }, name);
      define(name, trapEnter_.back());
    }
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    if (row_.timedDefeat) holdVictory(*this);
    if (row_.deploySpawns) spawnGroups();
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!row_.deploySpawns) spawnGroups();
    if (!forPlinthInspector) return;
    spawnGroups();  // the members that spawn at deploy themselves preview here; the others ask again
    for (const GrindTrap& t : row_.traps) SpawnUnits(t.wave.id, t.wave.level);
  }

  void spawnGroups() {
    for (const GrindGroup& g : row_.groups) SpawnUnits(g.id, g.level);
  }

  void onLevelStart() {
    if (row_.timedDefeat) {
      idioms::losingClock(*this, kTrialSeconds);
    } else {
      SetBattleTimeoutTime(240);
    }
    if (!row_.posts.empty()) AddTimer(10, &Grind::moveArchers);
    for (std::size_t k = 0; k < row_.traps.size(); ++k)
      SetTriggerCallbacks(row_.traps[k].area, trapEnter_[k]);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (countEnemyDeath(unit, destroyed) && destroyed == row_.kills) Win();
  }

  void moveArchers() {
    for (const GrindMove& m : row_.posts) GiveNamedUnitMoveOrder(m.group, m.post);
  }

  void trapEnter(std::size_t k, UnitHandle unit) {
    if (!unit.attacker()) return;
    SpawnUnits(row_.traps[k].wave.id, row_.traps[k].wave.level);
    DisableTrigger(row_.traps[k].area);
  }

  // The map's intro camera locks the controls. Left locked, Fight could never be pressed, so they come
  // back after the same 4 s that the timed trials give their intro.
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO") return;
    EnableCameraControl(false);
    EnableSelectionChange(false);
    SetFightButtonEnabled(false);
    AddTimer(4, &Grind::enableControls);
  }
  void enableControls() {
    EnableCameraControl(true);
    EnableSelectionChange(true);
    SetFightButtonEnabled(true);
  }

  const GrindRow& row_;
  std::vector<std::string> names_;
  std::vector<Function> trapEnter_;
  int destroyed = 0;
};

std::vector<GrindGroup> band(std::vector<std::string> ids, double level) {
  std::vector<GrindGroup> out;
  for (std::string& id : ids) out.push_back({std::move(id), level});
  return out;
}
std::vector<GrindGroup> spawns(double level) { return band({"spawn", "spawn1", "spawn2"}, level); }

const std::vector<std::pair<const char*, GrindRow>>& rows() {
  static const std::vector<std::pair<const char*, GrindRow>> table = {
      {"grind1",
       {.groups = {{"Enemy", 4}, {"Enemy1", 3}, {"Enemy2", 4}},
        .kills = 9,
        .deploySpawns = true,
        .clock = false}},
      {"grind2", {.groups = spawns(5)}},
      {"grind3",
       {.groups = {{"Enemy", 3},
                   {"Archer1", 3},
                   {"Archer2", 3},
                   {"Archer3", 3},
                   {"Archer4", 3},
                   {"Archer5", 3},
                   {"Archer6", 3}},
        .kills = 10,
        .posts = {{"Archer1", "archer1"},
                  {"Archer2", "archer2"},
                  {"Archer3", "archer3"},
                  {"Archer4", "archer4"},
                  {"Archer5", "archer5"},
                  {"Archer6", "archer6"}}}},
      {"grind4", {.groups = spawns(6)}},
      {"grind5", {.groups = band({"spawn", "spawn2"}, 6)}},
      {"grind6", {.groups = band({"start", "start1"}, 6)}},
      {"grind6A", {.groups = band({"start", "start1", "spawn2"}, 21)}},
      {"grind7", {.groups = band({"Enemy", "Enemy1", "Enemy2"}, 4), .kills = 11}},
      {"grind7A", {.groups = spawns(17)}},
      {"grind8", {.groups = spawns(14)}},
      {"grind9",
       {.groups = band({"Enemy", "Archers"}, 4), .kills = 11, .deploySpawns = true, .timedDefeat = true}},
      {"grind10", {.groups = spawns(5)}},
      {"grind11", {.groups = band({"Enemy", "Enemy1"}, 3), .kills = 10}},
      {"grind12", {.groups = spawns(6)}},
      {"grind12A", {.groups = spawns(17)}},
      {"grind13", {.groups = spawns(6)}},
      {"grind13A", {.groups = spawns(13)}},
      {"grind14", {.groups = spawns(20)}},
      {"grind15", {.groups = spawns(6)}},
      {"grind16",
       {.groups = band({"Enemy", "Archer", "Enemy1", "Enemy2"}, 3), .kills = 16, .deploySpawns = true}},
      {"grind16A", {.groups = spawns(17)}},
      {"grind17", {.groups = spawns(5)}},
      {"grind18", {.groups = spawns(14)}},
      {"grind19", {.groups = {{"spawn", 6}, {"spawn1", 5}, {"spawn2", 6}}}},
      {"grind20",
       {.groups = band({"Enemy", "Enemy1"}, 4),
        .kills = 14,
        .traps = {{"trigger1", {"wave1", 4}}, {"trigger2", {"wave2", 4}}, {"trigger3", {"wave3", 3}}}}},
      {"grind20A", {.groups = spawns(21)}},
      {"grind21", {.groups = {{"spawn", 6}, {"spawn1", 7}, {"spawn2", 7}}}},
      {"grind22", {.groups = spawns(6)}},
      {"grind24", {.groups = band({"start", "spawn1", "spawn2"}, 17)}},
      {"grind25", {.groups = band({"start", "start1", "spawn2"}, 21)}},
      {"grind26", {.groups = band({"spawn", "spawn1"}, 5)}},
      {"grind27", {.groups = spawns(13)}},
      {"grind28", {.groups = band({"start"}, 17)}},
      {"grind29", {.groups = spawns(21)}},
      {"grind30", {.groups = band({"spawn", "start"}, 17)}},
      {"grind31", {.groups = band({"start", "start1"}, 14)}},
      {"grind32", {.groups = spawns(20)}},
      {"grind33", {.groups = spawns(13)}},
      {"grind34", {.groups = spawns(17)}},
      {"grind34A", {.groups = spawns(20)}},
      {"grind37", {.groups = spawns(14)}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> grindLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, row] : rows()) out.push_back(level<Grind>(name, &row));
  return out;
}

}  // namespace bs::levels::skirmish
