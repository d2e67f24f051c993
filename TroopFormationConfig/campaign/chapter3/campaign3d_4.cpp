// campaign3d_4: each volley strikes before its wave comes through the portals.
#include "TroopFormationConfig/campaign/chapter3/wave_bar_defence.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

// The arrays are matched by position: groups[k] marches to targets[k]. Each has exactly three
// slots, and the loops read all of them, so a row with fewer names would hand over null pointers.
struct PortalWave {
  const char* portals[3];
  const char* groups[3];
  const char* targets[3];
  int level;  // 0: Army, 2: Army2
};

// Rows are picked by index, and the index is not the number in the group names: row 0 holds the
// "wave2" groups, row 1 "wave3" and row 2 "wave4". The first wave has no row because it does not
// come through portals.
const PortalWave kPortalWaves[] = {
    {{"portalw2a", "portalw2b", "portalw2c"},
     {"wave2a", "wave2b", "wave2c"},
     {"attackleft", "attackleft", "attackleft"},
     0},
    {{"portalw3a", "portalw3b", "portalw3c"},
     {"wave3a", "wave3b", "wave3c"},
     {"archera", "attackright", "archerc"},
     0},
    {{"portal1", "portal2", "portal3"},
     {"wave4a", "wave4b", "wave4c"},
     {"attackwave4", "attackwave4", "attackwave4"},
     2},
};

// Every portal wave passes its row index along the chain startwave, spawnwave, attackwave, so one
// set of methods serves all three rows. Kill counts in onKill start each chain; the first two
// chains have a volley in front and the last has none.
class Campaign3d_4 final : public WaveBarDefence {
 public:
  Campaign3d_4()
      : WaveBarDefence({.firstLine = "TXT_MISSION3C_2_1",
                        .secondLine = "TXT_MISSION3C_2_2",
                        .startgameAfter = 4,
                        .levelStartLine = "TXT_CAMPAIGN_10_3_2",
                        .fills = {0.1, 0.15, 0.25, 0.30, 0.40, 0.5, 0.55, 0.6, 0.75, 0.85, 0.9, 1},
                        .closingLine = "TXT_MISSION3C_2_3",
                        .winnerAfter = 6}) {
    define(handler::QueueAssets, &Campaign3d_4::QueueAssets);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }
  // "wave1" comes before the preview check, so it spawns with the flag false as well. The portal
  // groups are for the preview only, because spawnwave brings them in during battle.
  void createStartingTroops(bool forPlinthInspector) override {
    SpawnUnits("wave1", Army1);
    if (!forPlinthInspector) return;
    SpawnUnits("wave1", Army1);
    for (const PortalWave& w : kPortalWaves)
      for (const char* g : w.groups) SpawnUnits(g, w.level == 2 ? Army2 : Army);
  }
  // "wave1" only needs a volley at 1 second and its marching order at 4.
  void firstWave() override { AddTimer(1, &Campaign3d_4::fireballwave1); }
  void fireballwave1() {
    alliedVolley(*this, {"fire5", "fire6"});
    AddTimer(3, GiveNamedUnitMoveOrder, "wave1", "attack");
  }
  // The whole chain after the third kill runs: volley at 4 seconds, portal warning at 7, spawn at
  // 8, march at 8.5.
  void fireballwave2() {
    alliedVolley(*this, {"fire1", "fire2"});
    AddTimer(3, &Campaign3d_4::startwave, 0);
  }
  void fireballwave3() {
    alliedVolley(*this, {"fire3", "fire4"});
    AddTimer(3, &Campaign3d_4::startwave, 1);
  }
  void startwave(int i) {
    idioms::warn(*this, kPortalWaves[i].portals);
    AddTimer(1, &Campaign3d_4::spawnwave, i);
  }
  void spawnwave(int i) {
    const PortalWave& w = kPortalWaves[i];
    // A level of 2 selects Army2, which is 4; any other value falls back to Army, which is 3. The
    // preview loop above uses the same test, so a new level code must be added in both.
    for (const char* g : w.groups) SpawnUnits(g, w.level == 2 ? Army2 : Army);
    // The order waits half a second after the spawn, since it addresses the groups by name and
    // they have to be on the field first.
    AddTimer(0.5, &Campaign3d_4::attackwave, i);
  }
  void attackwave(int i) {
    const PortalWave& w = kPortalWaves[i];
    for (int k = 0; k < 3; ++k) GiveNamedUnitMoveOrder(w.groups[k], w.targets[k]);
  }
  void onKill(int n) override {
    if (n == 3) {
      AddTimer(4, &Campaign3d_4::fireballwave2);
      line("TXT_CAMPAIGN_10_3_3");
    }
    if (n == 6) {
      AddTimer(4, &Campaign3d_4::fireballwave3);
      line("TXT_CAMPAIGN_10_3_4");
    }
    // The last wave skips the volley and goes straight to its portals: warning 2 seconds after the
    // ninth kill, spawn at 3 and march at 3.5.
    if (n == 9) AddTimer(2, &Campaign3d_4::startwave, 2);
  }
  // Replaces the base class's version: it removes the dialog and makes the battle winnable,
  // without calling Win itself.
  void winner() override {
    HideDialog();
    SetWinnable(true);
  }

  int Army = 3, Army1 = 2, Army2 = 4;
};

}  // namespace

std::vector<LevelEntry> campaign3d_4Levels() { return {level<Campaign3d_4>("campaign3d_4")}; }

}  // namespace bs::levels::ch3
