// Army balance (enemy levels relative to the castle level) and opposition size control (keeping the
// player facing a set number of enemies for his castle level).
#include <algorithm>

#include "scripting/host.hpp"
#include "scripting/library.hpp"

namespace bs {

// A repeat call is logged as misuse but still takes effect, because the level is stored before the
// flag is checked, so the last call wins.
void Library::SetArmyBalanceSystemLevel(double newLevel) {
  detail::enterScripts();
  armyBalanceSystem_level = newLevel;
  if (armyBalanceSystem_hasBeenReset) {
    log("Army Balance System has been set a second time - you shouldn't do this!");
  } else {
    log("Army Balance System set to ", newLevel);
    armyBalanceSystem_hasBeenReset = true;
  }
}

// Clamps the sum to 1..25 and keeps fractions: level 24 with offset 3 gives 25, level 2 with
// offset -4 gives 1.
double Library::GetArmyBalanceSystemValue(double offset) const {
  const double v = armyBalanceSystem_level + offset;
  if (v < 1) return 1;
  if (v > 25) return 25;
  return v;
}

// Only whole levels from 1 to 25 have a size: 10 gives 10, while 10.5 and 26 give 0. With a target
// of 0, set-up switches the control off, since no enemy count is below it.
int Library::OppositionSizeControl_GetNumberOfUnits(double level) {
  const int whole = toInteger<int>(level);
  if (level != whole) return 0;
  switch (whole) {
    case 1:
    case 2:
      return 5;
    case 3:
    case 4:
      return 7;
    case 5:
    case 6:
      return 8;
    case 7:
    case 8:
      return 9;
    case 9:
    case 10:
      return 10;
    case 11:
    case 12:
      return 11;
    case 13:
    case 14:
      return 12;
    case 15:
    case 16:
      return 13;
    case 17:
    case 18:
    case 19:
    case 20:
      return 14;
    case 21:
    case 22:
    case 23:
      return 15;
    case 24:
    case 25:
      return 16;
    default:
      return 0;
  }
}

int Library::countEnemies() {
  return static_cast<int>(host_->GetUnits("*", std::string_view("*"), 1.0).size());
}

void Library::OppositionSizeControl_SetUp(Args args) {
  detail::enterScripts();
  const double level = args.empty() ? 0 : args[0].asNumber();
  OppositionSizeControl_active = true;
  // Read once here and reused for each reinforcement, so a later change of the balance level has
  // no effect on them until set-up runs again.
  OppositionSizeControl_levelOfUnits = GetArmyBalanceNormal();
  OppositionSizeControl_numberOfUnitsTotal = OppositionSizeControl_GetNumberOfUnits(level);
  // Enemies already on the map count towards the total: with a target of 10 and 6 present, 4
  // remain to be spawned.
  OppositionSizeControl_numberOfUnitsSpawned = OppositionSizeControl_numberOfUnitsCurrent = countEnemies();
  if (args.size() > 1) {
    const Value listName("List_OppositionSizeControlSpawns");
    const Value create[] = {listName};
    CreateRandomisedListOfThings(Args(create));
    for (std::size_t i = 1; i < args.size(); ++i) {
      const Value add[] = {listName, args[i]};
      AddToRandomisedListOfThings(Args(add));
    }
  } else {
    log("OppositionSizeControl - There are no spawns entered in OppositionSizeControl_SetUp");
    OppositionSizeControl_active = false;
    return;
  }
  if (OppositionSizeControl_numberOfUnitsSpawned < OppositionSizeControl_numberOfUnitsTotal) {
    log("OppositionSizeControl - Set up with ", OppositionSizeControl_numberOfUnitsSpawned,
        " starting units, a unit level of ", OppositionSizeControl_levelOfUnits, " and a limit of ",
        OppositionSizeControl_numberOfUnitsTotal);
  } else {
    log("OppositionSizeControl - Starting units higher or equal to target number of units, no extras will be "
        "spawned");
    OppositionSizeControl_active = false;
  }
}

// The limit applies to enemies spawned in total, not to those alive at once. Each death draws at
// most one spawn, and that spawn comes whole, so the total can pass the target: at 9 of 10, a
// group of 3 makes 12, and later deaths bring nothing.
void Library::OppositionSizeControl_onUnitDestroyed(UnitHandle unit) {
  detail::enterScripts();
  if (!OppositionSizeControl_active) {
    log("OppositionSizeControl - OppositionSizeControl_onUnitDestroyed being called without being set up "
        "properly");
    return;
  }
  if (unit.side() != 1) return;
  double& spawned = OppositionSizeControl_numberOfUnitsSpawned;
  double& current = OppositionSizeControl_numberOfUnitsCurrent;
  const double target = OppositionSizeControl_numberOfUnitsTotal;
  // Relies on the host no longer listing the dead unit; if it were still listed, the recount below
  // would take it for an extra one.
  current -= 1;
  const int present = countEnemies();
  // The difference can be negative: if two of 6 are gone at the first report, 5 are expected and 4
  // found, so the total drops by 1; the second report expects 3, finds 4 and restores it.
  if (present != current) {
    const double extra = present - current;
    log("OppositionSizeControl - Extra ", extra, " units detected, changing total spawned to ",
        spawned + extra, " of ", target);
    spawned += extra;
    current = present;
  }
  if (spawned < target) {
    // The size of a spawn is learned by counting before and after. One that adds nothing leaves
    // the total unchanged, so the next death draws again.
    const int before = countEnemies();
    const Value draw[] = {Value("List_OppositionSizeControlSpawns")};
    const Value next = GetRandomisedRandomThing(Args(draw));
    RespawnUnits(next.isText() ? std::string_view(next.asText()) : std::string_view(),
                 OppositionSizeControl_levelOfUnits, Value());
    const double added = countEnemies() - before;
    spawned += added;
    current += added;
    if (added == 1)
      log("OppositionSizeControl - Spawning 1 unit making ", spawned, " of ", target);
    else
      log("OppositionSizeControl - Spawning ", added, " units making ", spawned, " of ", target);
  } else if (spawned > target) {
    log("OppositionSizeControl - Limit of ", target, " exceeded (total of ", spawned, " spawned)");
  } else {
    log("OppositionSizeControl - Limit of ", target, " reached");
  }
}

}  // namespace bs
