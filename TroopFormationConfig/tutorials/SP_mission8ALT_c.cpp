// A lesson battle that runs the tap-enemy order lesson on an archer, then brings the titan at the
// second enemy death and victory at the third.
#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/tutorials/kill_gated_fight.hpp"
#include "TroopFormationConfig/tutorials/registry.hpp"

namespace bs::levels::tutorials {

namespace {

const KillGatedFightRow kFight = {.titanAt = 2, .winAt = 3};

class SP_mission8ALT_c final : public KillGatedFight<TapEnemyLesson> {
 public:
  SP_mission8ALT_c()
      : KillGatedFight(kFight,
                       TapEnemyForm{.introLine = inPosition(kGuardPortrait, "TXT_SP2A_BATTLE_NEW"),
                                    .tapUnitType = "Archer*",
                                    .tapEnemyLine = inPosition(kGuardPortrait, "TXT_INTRO_TEXT_3")},
                       secureTheCityNewRow()) {
    // The lesson's flags start with no value here, which reads as false; the tap movie of the
    // "Militia" list is never asked for.
    shouldPlayTapUnitMovie = false;
  }

 private:
  // No battlefield animation and no SetWinnable at deploy.
  void onDeployStart() override {
    lockLessonHud();
    SpawnUnits("MilitiaCentre");
    restartOrLockSelection();
  }

  void scheduleTapUnit() override { AddTimer(1, &SP_mission8ALT_c::selectArcher); }
  void selectArcher() { tapFirstOfType(); }

  // The tutorial movie stays, selection and `inDeploy` are left as they are.
  void onLevelStart() override {
    openFight();
    SetWinnable(false);
  }

  void onTalkingHeadFinish(const std::string&) override {}
};

}  // namespace

std::vector<LevelEntry> spMission8ALTCLevels() {
  return {killGatedFightLevel<SP_mission8ALT_c>("SP_mission8ALT_c", kFight)};
}

}  // namespace bs::levels::tutorials
