// The dummy test beds: enemy groups at fixed levels that cast no spells and, from the battle's start,
// never grow aware of the player's units, for trying units against them. A member is a row: its
// groups in order with their levels, and what the preview requests again.
#pragma once

#include <vector>

#include "scripting/level.hpp"

namespace bs::levels::prototypes {

struct DummyGroup {
  const char* group;
  Value level;  // no value: a level global the member never sets, so the default level
};

struct DummyTestBedRow {
  std::vector<DummyGroup> groups;
  std::vector<DummyGroup> previewAgain;
};

class DummyTestBed final : public Level {
 public:
  explicit DummyTestBed(const DummyTestBedRow& row);

 private:
  void onDeployStart();
  void createStartingTroops(bool forPlinthInspector);
  void onLevelStart();

  const DummyTestBedRow& row_;
};

}  // namespace bs::levels::prototypes
