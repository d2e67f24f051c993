// The order lesson battles: SecureYourCity (told whole) and SecureTheCityNew (other lines, line timers
// and unit).
#include "TroopFormationConfig/shared/secure_your_city.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

std::vector<LevelEntry> secureYourCityLevels() {
  return {
      level<SecureYourCity>("SecureYourCity", OrderLessonRow{}),
      level<SecureYourCity>("SecureTheCityNew", secureTheCityNewRow()),
  };
}

}  // namespace bs::levels::tutorials
