// Two warned waves at the 4th and 8th deaths and enemy groups sent to two positions.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {
namespace {

using enum LevelGlobal;

// The 4th and 8th deaths each play warnings and start a 1 s timer that brings the wave. Move
// orders go out on timers of their own: "start1" 3 s after Fight, "spawn1a" 1 s after its wave.
class Campaign2_7 final : public BlackKingBattle {
 public:
  explicit Campaign2_7(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define(handler::onDeployStart, &Campaign2_7::onDeployStart);
    define(handler::onLevelStart, &Campaign2_7::onLevelStart);
    define("SetupVictoryBar", &Campaign2_7::SetupVictoryBar);
    define("MoveArcher1", &Campaign2_7::MoveArcher1);
    define("MoveArcher2", &Campaign2_7::MoveArcher2);
    define("wave1", &Campaign2_7::wave1);
    define("wave2", &Campaign2_7::wave2);
  }

 private:
  // Takes the base handler's place, so it must create the start groups itself; false leaves the
  // preview groups out.
  void onDeployStart() {
    createStartingTroops(false);
    guard("TXT_BLACKKING_CAMPAIGN2_7_INTRO");
  }
  void onLevelStart() {
    SetWinnable(false);
    SetupVictoryBar();
    SetVictoryBarFill(0);
    // Move targets only: the callbacks named here are never defined, so crossing them does nothing.
    SetTriggerCallbacks("trigger1", nil, nil);
    SetTriggerCallbacks("trigger2", nil, nil);
    AddTimer(3.0, &Campaign2_7::MoveArcher1);
  }
  // Markers in twelfths match the kill steps 4, 8 and 12; the fills of 0.33 and 0.66 stop just
  // short of the first two (0.333 and 0.667).
  void SetupVictoryBar() { setupVictoryBar(*this, {4.0 / 12, 8.0 / 12, 1.0}); }
  void MoveArcher1() {
    for (UnitHandle u : living("start1")) GiveUnitMoveOrder(u, "trigger1");
  }
  void MoveArcher2() {
    // The order reaches the units alive at this moment, so it has to run after wave1 has requested
    // the group.
    for (UnitHandle u : living("spawn1a")) GiveUnitMoveOrder(u, "trigger2");
  }
  void onKill() override {
    if (destroyed == 4) {
      idioms::warn(*this, {"fx2", "fx3", "fx4", "fx5"});
      AddTimer(1.0, &Campaign2_7::wave1);
      guard("TXT_BLACKKING_CAMPAIGN2_7_WAVE1");
      SetVictoryBarFill(0.33);
    }
    if (destroyed == 8) {
      PlayVFX(kWarningEffect, "fx1");
      AddTimer(1.0, &Campaign2_7::wave2);
      guard("TXT_BLACKKING_CAMPAIGN2_7_WAVE2");
      SetVictoryBarFill(0.66);
    }
    // The 12th death completes the bar and nothing more; wave2 is what releases the victory.
    if (destroyed == 12) SetVictoryBarFill(1.0);
  }
  void wave1() {
    spawn({"spawn1", Army2});
    spawn({"spawn1a", Army2});
    AddTimer(1.0, &Campaign2_7::MoveArcher2);
  }
  void wave2() {
    spawn({"titan", Army2});
    spawn({"spawn2", Army2});
    spawn({"spawn2a", Army2});
    // Released after the wave is requested: at the 8th death itself the field could be empty, and
    // the battle would be won before the titan came.
    SetWinnable(true);
  }
};

}  // namespace

std::vector<LevelEntry> blackking_campaign2_7Levels() {
  return {level<Campaign2_7>(
      "blackking_campaign2_7",
      chapter2({.start = kTwoStarts,
                .preview = {{"titan"}, {"spawn"}, {"spawn1"}, {"spawn1a"}, {"spawn2"}, {"spawn2a"}},
                .queued = {kWarningEffect},
                .countKills = true}))};
}

}  // namespace bs::levels::black_king
