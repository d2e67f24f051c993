// A test mission: one group at a level that follows the castle level, an intro line and a 180 s
// clock. Its surprise 10 s into the battle asks for the same group again, which spawns nothing.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class T_2 final : public Level {
 public:
  T_2() {
    define(handler::onDeployStart, &T_2::onDeployStart);
    define(handler::onLevelStart, &T_2::onLevelStart);
    define(handler::onCameraAnimationFinish, &T_2::onCameraAnimationFinish);
    define(handler::createStartingTroops, &T_2::createStartingTroops);
    define("suprise", &T_2::suprise);
  }

 private:
  void onDeployStart() { createStartingTroops(false); }
  void createStartingTroops(bool forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    if (Rank <= 3) {
      Army1 = 1;
      Army = 1;
      SpellLevel = 1;
    } else if (Rank == 4) {
      Army1 = 3;
      Army = 3;
      SpellLevel = 2;
    } else {
      Army1 = 4;
      Army = 4;
      SpellLevel = 4;
    }
    SpawnUnits("start1", Army1);
    if (forPlinthInspector) SpawnUnits("start1", Army1);
  }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName == "CAMERA_INTRO*") ShowDialog(kGuardPortrait, "TXT_T2_1");
  }
  void onLevelStart() {
    SetBattleTimeoutTime(180);
    AddTimer(10, &T_2::suprise);
  }
  void suprise() { SpawnUnits("start1", Army1); }

  Value Army1;  // no value until the table sets it
  Value Army, SpellLevel;
  double Rank = 0;
};

}  // namespace

std::vector<LevelEntry> T_2Levels() { return {level<T_2>("T_2")}; }

}  // namespace bs::levels::prototypes
