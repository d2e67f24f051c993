// Missions that only brief the player: a talking head or two at fixed moments and, for most, a battle
// clock. The map places the enemy and the host's rule gives the victory. Each member states its lines
// and its clock.
#include <optional>

#include "TroopFormationConfig/single_player/single_player.hpp"

namespace bs::levels::single_player {
namespace {

struct BriefingRow {
  const char* deployDismiss = nullptr;  // a line the player dismisses, at deploy
  const char* introDismiss = nullptr;   // the same when the intro camera ends
  std::optional<double> clock = std::nullopt;
  bool clockWithMode = false;             // the clock set as (seconds, 0) rather than with the seconds alone
  const char* battleStartLine = nullptr;  // a line that closes by itself, when the opening camera ends
};

class Briefing final : public Level {
 public:
  explicit Briefing(BriefingRow row) : row_(row) {
    define(handler::onDeployStart, &Briefing::onDeployStart);
    define(handler::onCameraAnimationFinish, &Briefing::onCameraAnimationFinish);
    define(handler::onLevelStart, &Briefing::onLevelStart);
  }

 private:
  void onDeployStart() {
    if (row_.deployDismiss) ShowDialogDismiss(kGuardPortrait, row_.deployDismiss);
  }
  void onCameraAnimationFinish(std::string camera) {
    if (camera == "CAMERA_INTRO*" && row_.introDismiss) ShowDialogDismiss(kGuardPortrait, row_.introDismiss);
    if (camera == "BATTLE_START" && row_.battleStartLine) ShowDialog(kGuardPortrait, row_.battleStartLine);
  }
  void onLevelStart() {
    if (!row_.clock) return;
    if (row_.clockWithMode)
      SetBattleTimeoutTime(*row_.clock, 0);
    else
      SetBattleTimeoutTime(*row_.clock);
  }

  const BriefingRow row_;
};

}  // namespace

std::vector<LevelEntry> briefingLevels() {
  return {
      level<Briefing>(
          "SP_1B", BriefingRow{.battleStartLine = "The undead are rising all across the land!\n\nThey must "
                                                  "be destroyed before they overrun us."}),
      level<Briefing>(
          "SP_1C", BriefingRow{.battleStartLine = "The undead have caught our army off guard! Turn and kill "
                                                  "them all!"}),
      level<Briefing>(
          "SP_3A", BriefingRow{.introDismiss = "TXT_SP3A_1B", .clock = 150, .battleStartLine = "TXT_SP3A_2"}),
      level<Briefing>("SP_spearmen2", BriefingRow{.introDismiss = "TXT_SPEARMEN2_1B", .clock = 150}),
      level<Briefing>("sp_archer",
                      BriefingRow{.deployDismiss = "TXT_SP_ARCHER_1B", .clock = 120, .clockWithMode = true}),
      level<Briefing>("sp_spearmen",
                      BriefingRow{.deployDismiss = "TXT_SP_SPEARMEN_3", .clock = 120, .clockWithMode = true}),
  };
}

}  // namespace bs::levels::single_player
