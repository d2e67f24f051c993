// The adventure battles: a short clearing fight against a starting group and its reinforcement waves,
// the last of them with a titan, won once enough defenders have fallen and none is left, lost five
// minutes after Fight. Twelve levels for each of seven factions share this one shape; a level row says
// what its battle sets, a faction row what its scripts name (the text-key word and the spoil lists).
#pragma once

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "scripting/level.hpp"
#include "scripting/registry.hpp"

namespace bs::levels::adventure {

enum class AdventureIntro {
  Plain,   // the two lines straight after the intro camera
  Framed,  // the view framed at "camera" while the lines play
};

enum class AdventureRelease { Kills, Trigger, Timer };

// One reinforcement wave. Wave k spawns the group "wave<k>" (and the last wave the titan as well). It is
// released `by` the `kills`-th defender death, by the first attacker in the area "trigger<k>", or by
// Fight itself (Timer).
struct AdventureWave {
  AdventureRelease by = AdventureRelease::Kills;
  int kills = 0;     // Kills: the defender death that releases the wave
  double delay = 1;  // seconds from the release (the kill, the area entry, Fight) to the warning
  // Places of the reinforcement warning, in order; the group spawns 1 s after the warning. None: the
  // group spawns at the release itself, unwarned, and `delay` is not used.
  std::vector<std::string> warnAt{};
  // Trigger: the places of the two allied fireballs cast 0.1 s after the entry, if any.
  std::vector<std::string> fireballsAt{};
  // The warning function's name when it is not "spawnVfx<k>".
  std::string warningName{};
};

// A battle row. Name rows find it by its `number` and `variant`, never by its place in the table, so a
// row may be added anywhere.
struct AdventureLevel {
  // The level it plays: the number in its text keys (TXT_<FACTION>ADVENTURELEVEL<number>_1) and the
  // spoils it gives (adventureSpoils); the level its name rows give.
  int number = 0;
  // A variant's own name, which its name rows give too; empty for the level itself. A variant keeps
  // its level's `number`, and so its text keys and spoils.
  std::string variant{};
  int army = 0;   // the unit level of "start" and of every wave's group
  int titan = 0;  // the unit level of "Titan"
  AdventureIntro intro = AdventureIntro::Plain;
  std::string targetCircle{};  // shown at deploy and never removed; none when empty
  std::vector<AdventureWave> waves{};
  bool titanAlone = false;  // the last wave brings the titan instead of its own group
  int winnable = 0;         // the defender death from which the host's victory rule holds
  int previewWaves = 2;     // the preview shows "wave1" .. "wave<n>" between "start" and "Titan"
};

// A faction's spoil lists, kept as the few lists from which all twelve are made: level 2 gives the
// level-1 ids with "_5", level 4 the level-3 ids with "_10"; levels 5 to 7 append to the level before;
// levels 9 and 10 repeat level 8; levels 11 and 12 append again.
struct AdventureFaction {
  std::string word{};  // as in the text keys: "ELITHEN"
  std::vector<std::string> level1{};
  std::vector<std::string> level3{};
  std::array<std::vector<std::string>, 3> addedAt5To7{};  // already ending in "_10"
  std::vector<std::string> level8{};
  std::array<std::vector<std::string>, 2> addedAt11And12{};
};

// The spoil ids that `faction`'s script of level `number` gives at level start, in call order.
std::vector<std::string> adventureSpoils(const AdventureFaction& faction, int number);

// The factions, in the order of the faction table.
enum class AdventureFactionId { Elithen, Human, Mossmane, Ragnar, Unak, Viking, Void };

// A name row: a level name, whose text keys and spoils it has, and the battle row it plays.
struct AdventureRow {
  const char* name;
  AdventureFactionId faction;
  int level;                 // the battle row's `number`
  const char* variant = "";  // the battle row's `variant`: empty for the level itself
};

// The registrations of the name rows `names`: each plays the one row of `battles` with its level and
// variant, with its faction's row of `factions`. A name row whose battle row is missing or written
// twice, or whose faction has no row, is refused (TableError) as one line naming the name row, the
// table and its size; so is one whose battle has a `Kills` wave with no kill count (`kills` below 1).
std::vector<LevelEntry> adventureEntries(const std::vector<AdventureRow>& names,
                                         const std::vector<AdventureLevel>& battles,
                                         const std::vector<AdventureFaction>& factions);

class Adventure final : public Level {
 public:
  Adventure(const AdventureLevel& level, const AdventureFaction& faction);

 private:
  void QueueAssets();
  void onDeployStart();
  void onCameraAnimationFinish(std::string cameraName);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void createStartingTroops(Value forPlinthInspector);

  void talkingHead1();
  void talkingHead2();
  void removeText();
  void revealUI();
  void framecamera();

  void showLine(int line);
  void release(std::size_t wave);
  void warn(std::size_t wave);
  void spawnWave(std::size_t wave);
  void triggerEnter(std::size_t wave, UnitHandle unit);
  void fireballs(std::size_t wave);
  std::string waveGroup(std::size_t wave) const { return "wave" + std::to_string(wave + 1); }
  // Defines a level function under `name` (kept alive here, as the state refers to its text).
  template <class F>
  Function levelFunction(std::string name, F&& body);

  const AdventureLevel& row_;
  const std::string key1_, key2_;
  const std::vector<std::string> spoils_;
  std::deque<std::string> names_;
  std::vector<Function> spawnVfx_, spawnwave_, triggerEnter_, fireball_;

  int destroyed = 0;
  int Army;
  int Titan;
  [[maybe_unused]] int SpellLevel = 0;  // read by no handler
  [[maybe_unused]] int Rank = 0;
};

}  // namespace bs::levels::adventure
