// The reinforcement test beds: a reserve 15 s into the battle, a group at the first enemy death, and
// the host's victory back in force from the first death among that group. Members differ only in
// their opening line.
#pragma once

#include "scripting/level.hpp"

namespace bs::levels::prototypes {

struct DorrTestRow {
  const char* portrait;
  const char* opening;
};

class DorrTest final : public Level {
 public:
  explicit DorrTest(const DorrTestRow& row);

 private:
  void onDeployStart();
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void HeroUnitDestroyed1(UnitHandle unit);
  void HeroUnitDestroyed2(UnitHandle unit);
  void reinforcements();

  const DorrTestRow& row_;
};

}  // namespace bs::levels::prototypes
