// An ambush road: every 5 s each of ten areas with exactly one of the player's units in it brings its
// hidden group, so a straggler is punished and an army that keeps together is not. No victory of its
// own; lost at 600 s.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

struct Ambush {
  const char* area;
  const char* group;
};
constexpr Ambush kAmbushes[] = {
    {"Area1", "Spawnarea1"},   {"Area3", "Spawnarea3"},  {"Area5", "Spawnarea5"},   {"Area7", "Spawnarea7"},
    {"Area8", "Spawnarea8"},   {"Area9", "Spawnarea9"},  {"Area11", "Spawnarea11"}, {"Area12", "Spawnarea12"},
    {"Area13", "Spawnarea13"}, {"Area14", "Spawnarea14"}};

class WindingRoad final : public Level {
 public:
  WindingRoad() {
    define(handler::onDeployStart, &WindingRoad::onDeployStart);
    define(handler::onLevelStart, &WindingRoad::onLevelStart);
    define(handler::onCameraAnimationFinish, &WindingRoad::onCameraAnimationFinish);
    define("Stragglers", &WindingRoad::Stragglers);
  }

 private:
  void onDeployStart() { SetWinnable(false); }
  void onCameraAnimationFinish(std::string cameraName) {
    if (cameraName != "CAMERA_INTRO*") return;
    ShowMessageBox("Objective",
                   "Enemies lie hidden in the ground along this road, waiting to fall upon any unit that "
                   "strays on its own.\n\n"
                   "Move your units as a group so that they cannot be picked off one by one.\n\n"
                   "Tip: use multiple selection to move your whole army at once.");
  }
  void onLevelStart() {
    Stragglers();
    for (const char* at : {"Area14", "Area7", "Area5"}) AddTargetCircle(at);
    idioms::losingClock(*this, 600);
  }
  // A group spawns only at its first request, so each ambush comes at most once.
  void Stragglers() {
    AddTimer(5, &WindingRoad::Stragglers);
    for (const Ambush& a : kAmbushes)
      if (CountAttackersInTrigger(a.area) == 1) SpawnUnits(a.group);
  }
};

}  // namespace

std::vector<LevelEntry> WindingRoadLevels() { return {level<WindingRoad>("WindingRoad")}; }

}  // namespace bs::levels::prototypes
