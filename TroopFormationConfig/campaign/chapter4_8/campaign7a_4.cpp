// campaign7a_4: won 3 s after the first poll that finds "capture" held by attackers alone; a trap at
// the start and one at the end bring their groups.
#include "TroopFormationConfig/campaign/chapter4_8/capture.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {
namespace {

class Campaign7a_4 final : public CaptureAndWin {
 public:
  Campaign7a_4()
      : CaptureAndWin("capture", {{"trapStart", {spawn("startTrap")}}, {"trapEnd", {spawn("startEnd")}}}) {}

 private:
  void onDeployStart() override {
    AddTargetCircle("capture");
    createStartingTroops(false);
    SetWinnable(false);
  }
  void createStartingTroops(Value forPlinthInspector) override {
    SpawnUnits("start", Army2);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start", Army2);
    SpawnUnits("startTrap", Army);
    SpawnUnits("startEnd", Army);
  }
  // Only the first poll that finds the zone taken sets the victory timer.
  void whenTaken() override {
    if (message) return;
    message = true;
    AddTimer(3, &Campaign7a_4::Victory);
  }
  void Victory() { Win(); }
  Value trapLevel() const override { return Value(Army1); }

  bool message = false;
  int Army = 15;
  int Army1 = 15;
  int Army2 = 15;
};

}  // namespace

std::vector<LevelEntry> campaign7a_4Levels() { return {level<Campaign7a_4>("campaign7a_4")}; }

}  // namespace bs::levels::ch48
