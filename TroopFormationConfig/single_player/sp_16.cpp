// A battle among glowing elder stones: four skeleton groups arrive 3 s apart from 8 s after Fight.
#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

class sp_16 final : public Level {
 public:
  sp_16() {
    define(handler::QueueAssets, &sp_16::QueueAssets);
    define(handler::onDeployStart, &sp_16::onDeployStart);
    define(handler::createStartingTroops, &sp_16::createStartingTroops);
    define(handler::onLevelStart, &sp_16::onLevelStart);
    define("SpawnLoop", &sp_16::SpawnLoop);
  }

 private:
  void QueueAssets() {
    QueueVFX("ElderStone_EnergyProp");
    QueueVFX("ElderStone_EnergyPropStones");
  }
  void onDeployStart() { createStartingTroops(false); }
  void createStartingTroops(bool forPlinthInspector) {
    Army = 22;
    Army2 = 22;
    Titan = 34;
    SpawnUnits("start", Army);
    SpawnUnits("titan", Titan);
    if (!forPlinthInspector) return;
    for (const char* g : kSkeletons) SpawnUnits(g, Army2);
  }
  void onLevelStart() {
    AddTimer(8, &sp_16::SpawnLoop);
    SetBattleTimeoutTime(300);
    PlayVFX("ElderStone_EnergyProp", "shape1");
    for (int i = 2; i <= 11; ++i) PlayVFX("ElderStone_EnergyPropStones", "shape" + std::to_string(i));
  }
  // One group a call; the loop runs six times, the last two bringing nothing.
  void SpawnLoop() {
    ++spawnCounter;
    if (spawnTurn < 4) RespawnUnits(kSkeletons[spawnTurn++], Army2);
    if (spawnCounter <= 5) AddTimer(3, &sp_16::SpawnLoop);
  }

  static constexpr const char* kSkeletons[4] = {"skeleton1", "skeleton2", "skeleton3", "skeleton4"};
  double Army = 0, Army2 = 0, Titan = 0;
  int spawnCounter = 0, spawnTurn = 0;
};

}  // namespace

std::vector<LevelEntry> sp16Levels() { return {level<sp_16>("sp_16")}; }

}  // namespace bs::levels::single_player
