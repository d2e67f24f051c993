// Chapter 2's held-front battle: the front row stands without awareness until a timer wakes it. In the
// first version a back row arrives at the third enemy death and the parked titan is handed back to the
// player a second later; in the `_a` version the titan plays from the start and the third death closes.
#include "TroopFormationConfig/campaign/chapter2_battle.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch2 {
namespace {

using campaign::kKobar;

struct Campaign2_3Row {
  campaign::Chapter2Row skeleton;
  bool openingLine = true;  // "TXT_CAMPAIGN2_3_1" before the framing, the titan's control taken
  double awarenessAfter = 16.5;
  bool backRow = true;  // the back row and the titan's release at 3 kills, closing at 6; else closing at 3
};

class Campaign2_3 final : public campaign::Chapter2Battle {
 public:
  explicit Campaign2_3(Campaign2_3Row row) : Chapter2Battle(row.skeleton), row_(std::move(row)) {}

 private:
  void introCameraEnded() override {
    if (!row_.openingLine) return framecamera();
    ShowDialogEternal(kKobar, "TXT_CAMPAIGN2_3_1");
    AddTimer(6, HideDialog);
    DisableUserTitan();
  }
  void framecamera() {
    ShowDialogEternal(kKobar, "TXT_CAMPAIGN2_3_2");
    AddTimer(6, HideDialog);
    FrameCamera("camera");
    EnableCameraControl(false);
  }
  void onTalkingHeadFinish(std::string key) override {
    if (key == "TXT_CAMPAIGN2_3_1" && row_.openingLine) framecamera();
    if (key == "TXT_CAMPAIGN2_3_2") {
      go();
      ReturnCamera();
    }
  }
  void go() { SetFightButtonEnabled(true); }

  void onLevelStart() override {
    skeletonBattleStart();
    standstill("frontrow");
    AddTimer(row_.awarenessAfter, &Campaign2_3::awarenesson);
  }
  void awarenesson() { SetCanGrowAwareness("frontrow", true); }
  void awarenesson1() { SetCanGrowAwareness("backrow", true); }

  void onKill(int n) override {
    if (!row_.backRow) {
      if (n == 3) {
        ShowDialog(kKobar, "TXT_CAMPAIGN2_3_4");
        AddTimer(3, &Campaign2_3::win);
      }
      return;
    }
    if (n == 3) {
      ShowDialog(kKobar, "TXT_CAMPAIGN2_3_3");
      moreenemies();
    }
    if (n == 6) {
      AddTimer(6, &Campaign2_3::win);
      ShowDialog(kKobar, "TXT_CAMPAIGN2_3_4");
    }
  }
  void moreenemies() {
    AddTimer(1, &Campaign2_3::spawnmoreenemies);
    AddTimer(2, &Campaign2_3::release);
    idioms::warn(*this, {"enter1", "enter2", "enter3"});
  }
  void spawnmoreenemies() {
    SpawnUnits("backrow", Army);
    standstill("backrow");
    AddTimer(20.5, &Campaign2_3::awarenesson1);
  }
  // The parked titan becomes the player's again; from then on its death counts as a loss.
  void release() {
    for (UnitHandle u : GetUnits("*", "*", 3))
      if (u.isTitan()) SwitchSide(u, 0);
    EnableUserTitan();
    ShowDialog(kKobar, "TXT_CAMPAIGN2_3_6");
  }
  // Without the back row the closing line is hidden and the battle made winnable 4 s later still.
  void win() {
    if (row_.backRow) return Chapter2Battle::win();
    HideDialog();
    AddTimer(4, &Campaign2_3::endbattle);
  }
  void endbattle() { Chapter2Battle::win(); }

  const Campaign2_3Row row_;
};

}  // namespace

std::vector<LevelEntry> campaign2_3Levels() {
  return {
      level<Campaign2_3>("campaign2_3", Campaign2_3Row{.skeleton = {.startGroups = {"frontrow"},
                                                                    .previewGroups = {"frontrow", "backrow"},
                                                                    .titanSpot = "titan",
                                                                    .parkTitan = true,
                                                                    .lossAt = 3,
                                                                    .queueReinforcement = true}}),
      level<Campaign2_3>("campaign2_3_a", Campaign2_3Row{.skeleton = {.startGroups = {"frontrow"},
                                                                      .previewGroups = {"frontrow"},
                                                                      .titanSpot = "titanspawn",
                                                                      .lossAt = 4,
                                                                      .queueReinforcement = true},
                                                         .openingLine = false,
                                                         .awarenessAfter = 42.5,
                                                         .backRow = false}),
  };
}

}  // namespace bs::levels::ch2
