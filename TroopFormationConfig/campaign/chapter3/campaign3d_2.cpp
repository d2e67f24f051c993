// campaign3d_2: each wave's volley strikes after it appears, then the wave marches.
#include "TroopFormationConfig/campaign/chapter3/wave_bar_defence.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch3 {
namespace {

// The first wave starts from firstWave and the later ones from kill counts in onKill, so an early
// wave that is not killed holds back the next. Within each wave the steps are linked by timers:
// spawn, volley, march.
class Campaign3d_2 final : public WaveBarDefence {
 public:
  Campaign3d_2()
      : WaveBarDefence({.firstLine = "TXT_MISSION3C_1_1",
                        .secondLine = "TXT_MISSION3C_1_2",
                        .startgameAfter = 3,
                        .levelStartLine = "TXT_CAMPAIGN_10C_1_3",
                        .fills = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1},
                        .closingLine = "TXT_MISSION3C_1_3",
                        .winnerAfter = 5}) {}

 private:
  // Groups are spawned here for the preview alone; in battle each one appears in its own wave
  // method. The levels are written in both places and have to be changed together.
  void createStartingTroops(bool forPlinthInspector) override {
    if (!forPlinthInspector) return;
    SpawnUnits("left", Army2);
    SpawnUnits("right", Army);
    SpawnUnits("midleft", Army1);
    SpawnUnits("midright", Army1);
  }
  // Counted from this call, "left" appears at 0.2 seconds, the volley falls at 10.2 and the group
  // marches at 18.2.
  void firstWave() override { AddTimer(0.2, &Campaign3d_2::wave1); }
  void wave1() {
    SpawnUnits("left", Army2);
    AddTimer(10, &Campaign3d_2::fireballwave1);
  }
  void fireballwave1() {
    alliedVolley(*this, {"fire1", "fire9"});
    AddTimer(8, GiveNamedUnitMoveOrder, "left", "attack1");
  }
  // Counted from the spawn, the volley comes at 7 seconds and the march at 14, shorter than the
  // first wave's 10 and 18.
  void wave2() {
    SpawnUnits("right", Army);
    AddTimer(7, &Campaign3d_2::fireballwave2);
  }
  void fireballwave2() {
    alliedVolley(*this, {"fire2", "fire10"});
    AddTimer(7, GiveNamedUnitMoveOrder, "right", "attack2");
  }
  void wave3() {
    SpawnUnits("midleft", Army1);
    SpawnUnits("midright", Army1);
    AddTimer(10, &Campaign3d_2::fireballwave3);
  }
  void fireballwave3() {
    alliedVolley(*this, {"fire5", "fire6", "fire7", "fire8"});
    // This wave has two groups with different destinations, so the timer calls a method that gives
    // both orders; the earlier waves pass their single order straight to the timer.
    AddTimer(9, &Campaign3d_2::attack3);
  }
  void attack3() {
    GiveNamedUnitMoveOrder("midright", "attackright");
    GiveNamedUnitMoveOrder("midleft", "attackleft");
  }
  // The tests use equality, so a step runs only when the count is exactly that number. The second
  // kill brings wave2 and the fifth brings wave3, each 0.1 seconds later. The other branches only
  // change the text.
  void onKill(int n) override {
    if (n == 2) AddTimer(0.1, &Campaign3d_2::wave2);
    if (n == 3) line("TXT_CAMPAIGN_10C_1_2");
    if (n == 5) {
      AddTimer(0.1, &Campaign3d_2::wave3);
      line("TXT_CAMPAIGN_10C_1_4");
    }
    if (n == 8) AddTimer(4, &Campaign3d_2::removeText);
  }

  int Army = 2, Army1 = 4, Army2 = 1;
};

}  // namespace

std::vector<LevelEntry> campaign3d_2Levels() { return {level<Campaign3d_2>("campaign3d_2")}; }

}  // namespace bs::levels::ch3
