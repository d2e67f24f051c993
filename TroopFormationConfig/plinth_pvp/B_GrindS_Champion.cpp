// A grind site of the fort-wave series that stages nothing: it only places the player's camera when the
// battle begins, and the host's own rules decide the battle.
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/level.hpp"

namespace bs::levels {

namespace {

class BGrindSChampion final : public Level {
 public:
  BGrindSChampion() { define(handler::onLevelStart, &BGrindSChampion::onLevelStart); }

 private:
  void onLevelStart() { SetPanningCamera(-146.1, -138.9, 58, 0.87, -0.26); }
};

}  // namespace

std::vector<LevelEntry> bGrindSChampionLevels() { return {level<BGrindSChampion>("B_GrindS_Champion")}; }

}  // namespace bs::levels
