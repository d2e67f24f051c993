// Kill-released waves through the portal under a "WAVES" bar, the titan last.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {
namespace {

using enum LevelGlobal;

// onKill steps through the battle at the 1st, 4th, 7th, 9th, 12th and 14th enemy deaths, each step
// setting the bar to its next marker. Steps that open the portal start a 1 s timer whose method
// brings a group and puts the glow out. The default victory stays off until the 14th death.
class Campaign2_3 final : public BlackKingBattle {
 public:
  explicit Campaign2_3(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define(handler::onLevelStart, &Campaign2_3::onLevelStart);
    define("SetupVictoryBar", &Campaign2_3::SetupVictoryBar);
    define("spawnenemy", &Campaign2_3::spawnenemy);
    define("spawnenemy1", &Campaign2_3::spawnenemy1);
    define("spawntitan", &Campaign2_3::spawntitan);
  }

 private:
  void onLevelStart() {
    SetWinnable(false);
    SetupVictoryBar();
    SetVictoryBarFill(0);
  }
  void SetupVictoryBar() { setupVictoryBar(*this, {0.1, 0.3, 0.5, 0.7, 0.9, 1}); }
  // The glow is left for the timed arrival to stop, so a step that calls this must also start such
  // a timer.
  void portal() {
    PlayVFX(kWarningEffect, "portal");
    PlayVFX(kGlow, "glow");
  }
  void onKill() override {
    switch (destroyed) {
      case 1:
        portal();
        // Two groups answer the first death: this one at once, "spawn4" with the timer 1 s later.
        spawn({"spawn", Army2, true});
        AddTimer(1, &Campaign2_3::spawnenemy);
        SetVictoryBarFill(0.1);
        break;
      case 4:
        portal();
        spawn({"spawn1", Army2, true});
        AddTimer(1, &Campaign2_3::spawnenemy1);
        SetVictoryBarFill(0.3);
        break;
      case 7:
        spawn({"spawn2", Army2, true});
        SetVictoryBarFill(0.5);
        break;
      case 9:
        spawn({"spawn3", Army2, true});
        SetVictoryBarFill(0.7);
        break;
      case 12:
        portal();
        AddTimer(1, &Campaign2_3::spawntitan);
        SetVictoryBarFill(0.9);
        break;
      case 14:
        // The battle is won once no enemy is left, so a unit still standing after the 14th death
        // holds the victory back.
        SetWinnable(true);
        SetVictoryBarFill(1);
        break;
      default:
        break;
    }
  }
  void spawnenemy() {
    spawn({"spawn4", Army2});
    StopVFX(kGlow, "glow");
  }
  void spawnenemy1() {
    spawn({"spawn5", Army2});
    StopVFX(kGlow, "glow");
  }
  void spawntitan() {
    spawn({"titan", Army2});
    StopVFX(kGlow, "glow");
  }
};

}  // namespace

std::vector<LevelEntry> blackking_campaign2_3Levels() {
  // No threshold is given, so countKills is what asks for the kill counter that onKill's steps
  // depend on.
  const BlackKingLevel row = chapter2({.start = {{"start", Army1}},
                                       .preview = {{"titan"},
                                                   {"spawn", Army2, true},
                                                   {"spawn1", Army2, true},
                                                   {"spawn2", Army2, true},
                                                   {"spawn3", Army2, true},
                                                   {"spawn4"},
                                                   {"spawn5"}},
                                       .queued = kPortalEffects,
                                       .countKills = true});
  return {level<Campaign2_3>("blackking_campaign2_3", row)};
}

}  // namespace bs::levels::black_king
