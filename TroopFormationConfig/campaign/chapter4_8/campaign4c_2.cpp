// campaign4c_2: waves released by kills, each behind its warning, one reinforcement group, and a last
// wave that makes the battle winnable. Each wave step is handed the kill count that scheduled it, so a
// kill in the second between the warning and the wave cannot swap the wave for another or lose it.
#include <optional>

#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"

namespace bs::levels::ch48 {

namespace {

enum class Wave { Wave1, Wave2, Buddy, Last };

struct WaveRow {
  int count;
  const char* line;  // nullptr: none
  std::initializer_list<const char*> warnAt;
  Wave wave;
};

const WaveRow kWaves[] = {
    {3, nullptr, {"fx1", "fx2"}, Wave::Wave1},
    {5, "TXT_CAMPAIGN_CAMPAIGN4C_2_WAVE", {"fx6", "fx7"}, Wave::Wave2},
    {6, "TXT_CAMPAIGN_CAMPAIGN4C_2_REINFORCE", {"re1", "re2", "re4", "re5"}, Wave::Buddy},
    {7, "TXT_CAMPAIGN_CAMPAIGN4C_2_WAVE2", {"fx1", "fx2", "fx3", "fx4", "fx5", "fx6", "fx7"}, Wave::Last},
};

const WaveRow* rowFor(int count) {
  for (const WaveRow& row : kWaves)
    if (row.count == count) return &row;
  return nullptr;
}

class Campaign4c_2 final : public OneOffBattle {
 public:
  Campaign4c_2() {
    define(handler::QueueAssets, &Campaign4c_2::QueueAssets);
    define(handler::onDeployStart, &Campaign4c_2::onDeployStart);
    define(handler::createStartingTroops, &Campaign4c_2::createStartingTroops);
    define(handler::onLevelStart, &Campaign4c_2::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign4c_2::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }

  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    line("TXT_CAMPAIGN4C_2_INTRO");
  }

  // The preview shows every copy the battle brings, in the order it brings them ("buddy" excepted).
  void createStartingTroops(bool forPlinthInspector) {
    SpawnUnits("start", Army);
    if (!forPlinthInspector) return;
    RespawnUnits("wave1", Army);
    RespawnUnits("wave2", Army);
    RespawnUnits("start", Army);
    RespawnUnits("wave1", Army);
    RespawnUnits("wave2", Army);
  }

  void onLevelStart() { SetVictoryBarEnabled(false); }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    const WaveRow* row = rowFor(destroyed);
    if (!row) return;
    if (row->line) line(row->line);
    idioms::warn(*this, row->warnAt);
    AddTimer(1, &Campaign4c_2::SpawnWave, destroyed);
  }

  void SpawnWave(int count) {
    const WaveRow* row = rowFor(count);
    if (!row) return;
    switch (row->wave) {
      case Wave::Wave1:
        RespawnUnits("wave1", Army);
        break;
      case Wave::Wave2:
        RespawnUnits("wave2", Army);
        break;
      case Wave::Buddy:
        SpawnUnits("buddy");
        break;
      case Wave::Last:
        SetVictoryBarEnabled(true);
        SetWinnable(true);
        RespawnUnits("start", Army);
        RespawnUnits("wave1", Army);
        RespawnUnits("wave2", Army);
        break;
    }
  }

  int Army = 5;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> campaign4c_2Levels() { return {level<Campaign4c_2>("campaign4c_2")}; }

}  // namespace bs::levels::ch48
