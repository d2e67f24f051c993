// The order lesson with three enemy militia: the tap movie on the titan, the tap-enemy step, a camera
// framing and no clock.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/secure_your_city.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

namespace {

class SecureTheCityNewVariant final : public TapEnemyLesson {
 public:
  SecureTheCityNewVariant() : TapEnemyLesson(TapEnemyForm{}, variantRow()) {
    define(handler::createStartingTroops, &SecureTheCityNewVariant::createStartingTroops);
  }

 private:
  static OrderLessonRow variantRow() {
    OrderLessonRow row = secureTheCityNewRow();
    row.battleClock = 0;
    return row;
  }

  void onDeployStart() override {
    for (const char* group : kMilitia) SpawnUnits(group, Army);
    TapEnemyLesson::onDeployStart();
  }

  // For the plinth inspector only; the battle spawns the militia at deploy.
  void createStartingTroops(bool forPlinthInspector) {
    if (!forPlinthInspector) return;
    for (const char* group : kMilitia) SpawnUnits(group, Army);
  }

  static constexpr const char* kMilitia[] = {"MilitiaLeft", "MilitiaCentre", "MilitiaRight"};
  int Army = 1;
};

}  // namespace

std::vector<LevelEntry> secureTheCityNewVariantLevels() {
  return {level<SecureTheCityNewVariant>("SecureTheCityNewVariant")};
}

}  // namespace bs::levels::tutorials
