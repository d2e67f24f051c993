// The spell pick-up outposts: the host's victory waits for a count of defender deaths, pick-ups lie
// at up to four places and a new one is laid 2 s after every cast, rotating over the places; a guard
// speaks at the opening camera and at "trigger1". The wide maps add an endless respawn loop from the
// first entry into "trigger1" and win outright at their last count.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels {

struct SpellDrop {
  std::string spell;
  std::string place;
};

struct SpellOutpost {
  bool wide = false;
  // Wide maps: the deploy phase spawns (nothing) before suspending the victory rather than after.
  bool suspendFirst = true;
  bool spellTable = true;  // pick-ups at the castle-level table's level; otherwise at level 1
  std::vector<SpellDrop> rotation{
      {"PoisonCloud", "place1"}, {"Fireball", "place2"}, {"Freeze", "place3"}, {"Lightning", "place4"}};
  bool castCaption = false;  // every cast also shows the caption "Spellcast!"
  int winAt = 0;             // wide maps: the defender death that wins the battle
};

// Refuses (TableError) an outpost `name` whose pick-up rotation is empty: every cast reads its next row.
void checkSpellOutpost(std::string_view name, const SpellOutpost& outpost);

class SpellOutpostLevel final : public Level {
 public:
  explicit SpellOutpostLevel(const SpellOutpost& outpost);

 private:
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onLevelStart();
  void onCameraAnimationFinish(std::string cameraName);
  void trigger1_onTriggerEnter(UnitHandle unit);
  void onSpellCast(Value spellName, Value level);
  void onSpoilSpawned();
  void onUnitDestroyed(UnitHandle unit);
  void SpawnLoop();

  void setSpellLevel();
  const char* key(int line) const;

  const SpellOutpost outpost_;
  int destroyed = 0;
  int dropped = 0;
  int spawnturn = 0;
  double SpellLevel = 0;  // set in the deploy phase, before any pick-up is laid
};

}  // namespace bs::levels
