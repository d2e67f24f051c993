// campaign8d_6: fireballs rain on both armies from the battle start to its end; the leader stands on
// the field from the deploy phase and charges with the titan group at the 6th kill.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

constexpr idioms::SpellRain kFireballRain = {
    .spell = "Fireball", .prefix = "strikes", .locators = 6, .side = 3, .longestDelay = 2};

class Campaign8d_6 final : public OneOffBattle {
 public:
  Campaign8d_6() {
    define(handler::onDeployStart, &Campaign8d_6::onDeployStart);
    define(handler::createStartingTroops, &Campaign8d_6::createStartingTroops);
    define(handler::onLevelStart, &Campaign8d_6::onLevelStart);
    define(handler::onCameraAnimationFinish, &Campaign8d_6::onCameraAnimationFinish);
    define(handler::onUnitDestroyed, &Campaign8d_6::onUnitDestroyed);
  }

 private:
  void onDeployStart() {
    SpawnUnits("titangroup", Army1);
    SpawnUnits("Leader", Titan);
    SpawnUnits("start", Army);
  }

  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    SpawnUnits("Leader", Titan);
    SpawnUnits("titangroup", Army1);
    SpawnUnits("start", Army);
  }

  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    line("TXT_CAMPAIGN8D_6_1");
    line("TXT_CAMPAIGN8D_6_2");
  }

  void onLevelStart() { unicornparade(); }

  void unicornparade() { idioms::rainOnce(*this, kFireballRain, 3, &Campaign8d_6::unicornparade); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (destroyed == 2) SpawnUnits("Leader", Titan);
    if (destroyed == 6) {
      GiveNamedUnitMoveOrder("titangroup", "point1");
      GiveNamedUnitMoveOrder("Leader", "point1");
    }
  }

  int Army = 20;
  int Army1 = 20;
  int Titan = 30;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign8d_6Levels() { return {level<Campaign8d_6>("campaign8d_6")}; }

}  // namespace bs::levels::ch48
