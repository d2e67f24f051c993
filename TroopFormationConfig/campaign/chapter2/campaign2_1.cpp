// The first story battle of chapter 2: its handlers and its versions' rows.
#include "TroopFormationConfig/campaign/chapter2/campaign2_1.hpp"

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels::ch2 {

// Turns each row into a level of the same class, after checking the row's closing count. The
// skeleton part of a row drives the chapter 2 base, and the rest is read by the handlers here.
// Control runs from the end of the intro camera to the intro line, whose end unlocks Fight, and
// then to onKill, where the running count of deaths sets off the fall-back, the win and the
// closing view.
void checkCampaign2_1Row(std::string_view name, const Campaign2_1Row& row) {
  checkReleaseCount(name, "closingAt", row.closingAt);
}

namespace {

using campaign::Hud;

class Campaign2_1 final : public campaign::Chapter2Battle {
 public:
  // The base is initialized before row_, so it reads the skeleton while the row is still whole;
  // the move comes after.
  explicit Campaign2_1(Campaign2_1Row row) : Chapter2Battle(row.skeleton), row_(std::move(row)) {}

 private:
  void introCameraEnded() override { AddTimer(0.1, &Campaign2_1::intro); }
  void intro() {
    if (row_.introInCorner)
      ShowDialogInPosition(row_.introPortrait, row_.introKey, "BOTTOM_LEFT");
    else
      ShowDialogEternal(row_.introPortrait, row_.introKey);
    FrameCamera("cameraintro");
    EnableCameraControl(false);
    // Both delays count from the same moment. With the default row the camera returns at 6.5 s and
    // the line is taken down at 7 s.
    AddTimer(row_.returnAfter, ReturnCamera);
    AddTimer(row_.hideAfter, HideDialog);
  }
  void onTalkingHeadFinish(std::string key) override {
    // Ends of other lines, such as the closing one, are ignored. A row's introKey must not be
    // null, since it is compared with a std::string.
    if (key == row_.introKey) SetFightButtonEnabled(true);
  }
  void onLevelStart() override {
    skeletonBattleStart();
    // Comes after the skeleton's start, so this lock is the last word on the button here.
    if (row_.relockStandGuard) SetStandGuardButtonEnabled(false);
  }
  void onKill(int n) override {
    if (n == 1) {
      // Every group gets its move order before any is put on hold; two seconds later awarenesson
      // lets the same groups grow aware again.
      for (const FallBack& f : row_.fallBack) GiveNamedUnitMoveOrder(f.group, f.point);
      for (const FallBack& f : row_.fallBack) standstill(f.group);
      AddTimer(2, &Campaign2_1::awarenesson);
    }
    if (n == row_.winAt) {
      AddTimer(row_.winDelay, &Campaign2_1::win);
      if (row_.winLine) ShowDialogInPosition(idioms::kGuardPortrait, row_.winLine, "BOTTOM_LEFT");
    }
    // The three counts are tested independently and by equality, so one death can set off several
    // steps. By default closingAt and winAt are both 4: the fourth death brings the closing view
    // after 0.1 s and the win step after 6 s.
    if (n == row_.closingAt) AddTimer(row_.closingDelay, &Campaign2_1::framecamera);
  }
  void awarenesson() {
    for (const FallBack& f : row_.fallBack) SetCanGrowAwareness(f.group, true);
  }
  void framecamera() {
    // A null closingKey drops only the line; the camera is still framed. Unlike the intro, no
    // ReturnCamera is timed here.
    if (row_.closingKey) ShowDialog(campaign::kKobar, row_.closingKey);
    FrameCamera("camera");
    EnableCameraControl(false);
  }

  const Campaign2_1Row row_;
};

// The registration of a version: its row checked, then its level.
LevelEntry campaign2_1Level(LevelName name, const Campaign2_1Row& row) {
  // Must precede the return, which moves `name` away; a refused row throws before any level is
  // made.
  checkCampaign2_1Row(name.name, row);
  return level<Campaign2_1>(std::move(name), row);
}

const std::vector<Hud> kLockWithStandGuard = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection,
                                              Hud::StandGuard};

}  // namespace

std::vector<LevelEntry> campaign2_1Levels() {
  // Members left out of a row keep the header's defaults, and those given must follow its
  // declaration order. campaign2_1_a leaves closingAt at 4 but sets winAt to 5, so its closing
  // view follows the fourth death and its win step the fifth.
  return {
      campaign2_1Level("campaign2_1",
                       Campaign2_1Row{.skeleton = {.startGroups = {"spawn", "extraarchers", "extraarchers1"},
                                                   .previewGroups = {"spawn", "extraarchers"},
                                                   .titanSpot = "titan"}}),
      campaign2_1Level(
          "campaign2_1_a",
          Campaign2_1Row{.skeleton = {.startGroups = {"spawn", "extraarchers", "extraarchers1"},
                                      .previewGroups = {"spawn", "extraarchers", "extraarchers1"},
                                      .lock = kLockWithStandGuard,
                                      .lossAt = 4},
                         .returnAfter = 5,
                         .hideAfter = 6,
                         .fallBack = {{"extraarchers", "move"}, {"extraarchers1", "move1"}},
                         .closingDelay = 3,
                         .winAt = 5}),
      campaign2_1Level("campaign2_1_a_variant",
                       Campaign2_1Row{.skeleton = {.startGroups = {"spawn", "extraarchers"},
                                                   .previewGroups = {"spawn", "extraarchers"},
                                                   .lock = kLockWithStandGuard,
                                                   .lossAt = 4},
                                      .introPortrait = idioms::kGuardPortrait,
                                      .introKey = "TXT_FTUE2_BATTLE_3A",
                                      .introInCorner = true,
                                      .returnAfter = 5,
                                      .hideAfter = 6,
                                      .closingAt = 3,
                                      .closingDelay = 3,
                                      .closingKey = nullptr,
                                      .winDelay = 5,
                                      .winLine = "TXT_FTUE2_BATTLE_3B",
                                      .relockStandGuard = true}),
  };
}

}  // namespace bs::levels::ch2
