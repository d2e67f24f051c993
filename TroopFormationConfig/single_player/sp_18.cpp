// Reinforcements from behind: six timed steps, 8 s apart from 10 s after Fight, each bringing one or
// two of four groups again at the castle level's table.
#include "TroopFormationConfig/single_player/single_player.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::single_player {
namespace {

class sp_18 final : public Level {
 public:
  sp_18() {
    define(handler::onDeployStart, &sp_18::onDeployStart);
    define(handler::onLevelStart, &sp_18::onLevelStart);
    define("SpawnLoop", &sp_18::SpawnLoop);
  }

 private:
  void onDeployStart() {
    ShowDialogDismiss(kGuardPortrait, "TXT_SP18_1");
    Rank = GetPlayerCastleLevel();
    Army = idioms::usualLevel(Rank);
    SpawnUnits("start", Army);
  }
  void onLevelStart() { AddTimer(10, &sp_18::SpawnLoop); }
  // The loop goes on every 8 s for the whole battle; after the sixth step its runs bring nothing.
  void SpawnLoop() {
    static const std::vector<std::vector<const char*>> kSteps = {
        {"reinforcement4", "reinforcement2"}, {"reinforcement1"},
        {"reinforcement3", "reinforcement1"}, {"reinforcement3"},
        {"reinforcement2", "reinforcement3"}, {"reinforcement4"}};
    ++spawnCounter;
    if (spawnCounter <= static_cast<int>(kSteps.size()))
      for (const char* g : kSteps[spawnCounter - 1]) RespawnUnit(g, Army);
    AddTimer(8, &sp_18::SpawnLoop);
  }

  double Army = 0, Rank = 0;
  int spawnCounter = 0;
};

}  // namespace

std::vector<LevelEntry> sp18Levels() { return {level<sp_18>("sp_18")}; }

}  // namespace bs::levels::single_player
