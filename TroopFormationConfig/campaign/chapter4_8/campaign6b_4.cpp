// campaign6b_4, the first staged battle: the titan and five mossmane groups arrive one after another
// while the HUD is locked; the titan's death switches the parties; the hero is an assassination target;
// winnable 6 s after the 16th kill, lost at 300 s.
#include "TroopFormationConfig/campaign/chapter4_8/staged_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::ch48 {
namespace {

using idioms::Hud;
using idioms::setHud;

// Locked while the arrival chain runs; selection change is left alone.
constexpr std::initializer_list<Hud> kArrivalHud = {Hud::MultipleSelection, Hud::StandGuard, Hud::AutoOrders,
                                                    Hud::Fight};
class Campaign6b_4 final : public StagedBattle {
 public:
  Campaign6b_4() {
    define(handler::QueueAssets, &Campaign6b_4::QueueAssets);
    define(handler::onDeployStart, &Campaign6b_4::onDeployStart);
    define(handler::createStartingTroops, &Campaign6b_4::createStartingTroops);
    define(handler::onLevelStart, &Campaign6b_4::onLevelStart);
    define(handler::onUnitDestroyed, &Campaign6b_4::onUnitDestroyed);
  }

 private:
  void QueueAssets() { QueueVFX(idioms::kWarningEffect); }
  void onDeployStart() {
    SetWinnable(false);
    createStartingTroops(false);
    setHud(*this, kArrivalHud, false);
    AddTimer(5, &Campaign6b_4::titanfx);
    for (UnitHandle hero : GetUnits("*", "UnakHero*", 1)) {
      IntroCamFrameUnit(hero);
      AddAssassinationTarget(hero);
    }
    ShowDialog(idioms::kGuardPortrait, "TXT_CAMPAIGN6B_4_1");
  }
  void createStartingTroops(Value forPlinthInspector) {
    SpawnUnits("start", Army);
    if (!previewing(forPlinthInspector)) return;
    SpawnUnits("start", Army);
    SpawnUnits("start1", Army);
    SpawnUnits("startTitan", Titan);
    for (int k = 0; k <= 4; ++k) SpawnUnits(moss(k), Army);
  }
  // The arrival chain, each step scheduled by the one before.
  void titanfx() {
    PlayVFX(idioms::kWarningEffect, "titan");
    AddTimer(1, &Campaign6b_4::spawntitan);
  }
  void spawntitan() {
    SpawnUnits("startTitan", Titan);
    AddTimer(5, &Campaign6b_4::mossfx, 0);
  }
  void mossfx(int k) {
    PlayVFX(idioms::kWarningEffect, "moss" + std::to_string(k));
    AddTimer(1, &Campaign6b_4::spawnmoss, k);
  }
  void spawnmoss(int k) {
    SpawnUnits(moss(k), Army);
    if (k < 4)
      AddTimer(0.2, &Campaign6b_4::mossfx, k + 1);
    else
      AddTimer(4.3, &Campaign6b_4::startgame);
  }
  void startgame() { setHud(*this, kArrivalHud, true); }
  static std::string moss(int k) { return "startMoss" + std::to_string(k); }

  void onLevelStart() {
    SetTriggerCallbacks("rescue", nil, nil);
    SetVictoryBarType("ASSASSINATION");
    for (UnitHandle hero : GetUnits("*", "UnakHero*", 1)) AddAssassinationTarget(hero);
    SetAI1();
    SetAI2();
    idioms::losingClock(*this, 300);
  }
  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    if (unit.spawnId() == "startTitan") switchParties(parties_[0]);
    if (destroyed == 5) SpawnUnits("start1", Army);
    if (destroyed == 16) AddTimer(6, &Campaign6b_4::endgame);
  }

  int Army = 7;
  int Titan = 14;
};

}  // namespace

std::vector<LevelEntry> campaign6b_4Levels() { return {level<Campaign6b_4>("campaign6b_4")}; }

}  // namespace bs::levels::ch48
