// Liberation: 1 s after the fifth enemy death "prisoner" is freed; 11 s after it the enemy titan and
// three groups counter-attack under Rediruzu's line, and the battle becomes winnable by clearing the
// field.
#include "TroopFormationConfig/black_king/black_king.hpp"

namespace bs::levels::black_king {
namespace {

class Campaign3_4 final : public Level {
 public:
  Campaign3_4() {
    define(handler::QueueAssets, &Campaign3_4::QueueAssets);
    define(handler::onDeployStart, &Campaign3_4::onDeployStart);
    define(handler::onLevelStart, &Campaign3_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign3_4::onUnitDestroyed);
    define(handler::createStartingTroops, &Campaign3_4::createStartingTroops);
    define("Liberate", &Campaign3_4::Liberate);
    define("SpawnFX", &Campaign3_4::SpawnFX);
    define("Counter_Attack", &Campaign3_4::Counter_Attack);
  }

 private:
  void QueueAssets() { QueueVFX(kWarningEffect); }
  void onDeployStart() {
    createStartingTroops(false);
    ShowDialog(kGuardPortrait, "TXT_BLACKKING_CAMPAIGN3_4_INTRO");
  }
  void onLevelStart() {
    // Without this, killing the starting enemies before the counter-attack would win by default.
    // Counter_Attack turns both settings back on.
    SetWinnable(false);
    SetVictoryBarEnabled(false);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // The exact comparison starts the sequence once: the sixth and later deaths, those of the
    // counter-attack included, still raise the count but match nothing.
    if (destroyed != 5) return;
    ShowDialog(kSoldier, "TXT_BLACKKING_CAMPAIGN3_4_PREP");
    AddTimer(1, &Campaign3_4::Liberate);
    idioms::warn(*this, {"fx10", "fx11", "fx12", "fx13"});
    // SpawnFX adds its own second of warning, so the units land at 10 + 1 = 11 s. Changing either
    // delay moves the attack relative to the prisoner's release at 1 s.
    AddTimer(10, &Campaign3_4::SpawnFX);
  }
  void Liberate() { SpawnUnits("prisoner", t_.Army2); }
  void SpawnFX() {
    idioms::warn(*this, {"fx1", "fx2", "fx3", "fx4", "fx5", "fx7", "fx8", "fx9"});
    AddTimer(1, &Campaign3_4::Counter_Attack);
  }
  void Counter_Attack() {
    ShowDialog(kRediruzu, "TXT_BLACKKING_CAMPAIGN3_4_ATTACK");
    SpawnUnits("titan", t_.Army2);
    for (const char* g : {"spawn", "spawn1", "spawn2"}) SpawnUnits(g, t_.Army1);
    // Follows the spawn calls, so that the default victory is judged with the counter-attack
    // requested and not on a field the player has just emptied.
    SetWinnable(true);
    SetVictoryBarEnabled(true);
  }
  void createStartingTroops(Value forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    // Every spawn in this class takes its strength from these tiers, so this has to run before the
    // first kill can start the later steps; onDeployStart sees to that.
    t_ = castleTiers(Rank, {.floor = 12});
    for (const char* g : {"start1", "start2", "start"}) SpawnUnits(g, t_.Army1);
    if (!forPlinthInspector.truthy()) return;
    for (const char* g : {"start1", "start2", "start"}) SpawnUnits(g, t_.Army1);
    SpawnUnits("titan", t_.Army2);
    for (const char* g : {"spawn", "spawn1", "spawn2"}) SpawnUnits(g, t_.Army1);
  }

  double Rank = 0;
  Tiers t_;
  int destroyed = 0;
};

}  // namespace

std::vector<LevelEntry> blackking_campaign3_4Levels() {
  return {level<Campaign3_4>("blackking_campaign3_4")};
}

}  // namespace bs::levels::black_king
