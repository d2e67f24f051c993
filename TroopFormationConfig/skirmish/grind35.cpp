// grind35: the one grind scaled by the player's castle level, a third group from castle level 5, no
// battle clock, and the guard's literal line when the intro camera ends.
#include "TroopFormationConfig/skirmish/skirmish.hpp"

namespace bs::levels::skirmish {
namespace {

class Grind35 final : public Level {
 public:
  Grind35() {
    define(handler::onDeployStart, &Grind35::onDeployStart);
    define(handler::onCameraAnimationFinish, &Grind35::onCameraAnimationFinish);
  }

 private:
  void onDeployStart() {
    Rank = GetPlayerCastleLevel();
    if (Rank <= 4) {
      Army = Rank - 1;
      Army1 = Rank - 2;
      SpawnUnits("spawn", Army);
      SpawnUnits("spawn1", Army1);
      return;
    }
    Army = Rank - 2;
    Army1 = Rank - 3;
    Army2 = Rank - 2;
    SpawnUnits("spawn", Army);
    SpawnUnits("spawn1", Army1);
    SpawnUnits("spawn2", Army2);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") ShowDialog(kGuardPortrait, "Prepare for battle, my Lord.");
  }

  double Rank = 0;
  double Army = 0;
  double Army1 = 0;
  double Army2 = 0;
};

}  // namespace

std::vector<LevelEntry> grind35Levels() { return {level<Grind35>("grind35")}; }

}  // namespace bs::levels::skirmish
