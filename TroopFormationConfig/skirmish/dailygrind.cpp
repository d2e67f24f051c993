// The daily battle order: take the village ("capture") and hold it. Polls every 3 s look for the
// player's units in the area; the first that finds one starts a hold of `Timer` seconds while enemy
// groups arrive from directions drawn at random. A unit of the player in the area when the hold ends
// wins; none there 45 s into the battle loses 5 s later. The host's own victory stays off.
#include <string>
#include <vector>

#include "TroopFormationConfig/skirmish/skirmish.hpp"

namespace bs::levels::skirmish {
namespace {

// None sets no battle timeout. Check sets 45 s at the battle's start. CheckThenHold does the same
// and replaces it with the length of the hold at the capture.
enum class Clock { None, Check, CheckThenHold };

struct DailyGrindRow {
  int directions = 4;  // groups "spawn_1" .. "spawn_<n>" in "List_Units"
  bool barHiddenAtDeploy = true;
  bool barShownAtCapture = false;
  Clock clock = Clock::None;
};

struct CastleRow {
  double upTo;  // castle levels up to this one (the last row: every higher level)
  double army;
  double hold;
  double interval;
};

// Rows must stay sorted by `upTo`, since the first match is taken. Castle level 3 falls in the
// first row: army 4, a hold of 60 s and 40 s between groups.
constexpr CastleRow kCastleTable[] = {
    {5, 4, 60, 40},    {6, 4, 60, 30},    {7, 5, 60, 20},    {8, 7, 90, 35},    {9, 8, 90, 30},
    {10, 9, 90, 30},   {11, 10, 90, 30},  {12, 11, 90, 30},  {13, 12, 90, 25},  {14, 13, 90, 20},
    {15, 14, 120, 20}, {16, 15, 120, 20}, {17, 16, 120, 20}, {18, 17, 120, 20}, {19, 18, 120, 20},
};

class DailyGrind final : public Level {
 public:
  // Keeps a reference to the row, not a copy, so the row has to outlive the level.
  explicit DailyGrind(const DailyGrindRow* row) : row_(*row) {
    CreateRandomisedListOfThings("List_Dialogue", "TXT_DAILY_BATTLEORDER_VILLAGE_1",
                                 "TXT_DAILY_BATTLEORDER_VILLAGE_2", "TXT_DAILY_BATTLEORDER_VILLAGE_3",
                                 "TXT_DAILY_BATTLEORDER_VILLAGE_4");
    CreateRandomisedListOfThings("List_Defeat", "TXT_DAILY_BATTLEORDER_LOSE_1",
                                 "TXT_DAILY_BATTLEORDER_LOSE_2", "TXT_DAILY_BATTLEORDER_LOSE_3",
                                 "TXT_DAILY_BATTLEORDER_LOSE_4");
    CreateRandomisedListOfThings("List_Leavemessage", "TXT_DAILY_BATTLEORDER_EXIT_1",
                                 "TXT_DAILY_BATTLEORDER_EXIT_2", "TXT_DAILY_BATTLEORDER_EXIT_3",
                                 "TXT_DAILY_BATTLEORDER_EXIT_4");
    // The names drawn in battle have to agree with `directions`, which the preview loop counts by.
    // Any value other than 4 gives three names here, so a new count needs its own branch.
    if (row_.directions == 4)
      CreateRandomisedListOfThings("List_Units", "spawn_1", "spawn_2", "spawn_3", "spawn_4");
    else
      CreateRandomisedListOfThings("List_Units", "spawn_1", "spawn_2", "spawn_3");

    define(handler::onDeployStart, &DailyGrind::onDeployStart);
    define(handler::createStartingTroops, &DailyGrind::createStartingTroops);
    define(handler::onLevelStart, &DailyGrind::onLevelStart);
    define("capture_onTriggerLeave", &DailyGrind::capture_onTriggerLeave);
    define("leaving_onTriggerLeave", &DailyGrind::leaving_onTriggerLeave);
    define("triggercheck", &DailyGrind::triggercheck);
    define("Success", &DailyGrind::Success);
    define("wincondition", &DailyGrind::wincondition);
    define("Spawnloop", &DailyGrind::Spawnloop);
    define("ending", &DailyGrind::ending);
    define("triggercheckend", &DailyGrind::triggercheckend);
    define("result", &DailyGrind::result);
    define("capturecheck", &DailyGrind::capturecheck);
    define("capturecheckresult", &DailyGrind::capturecheckresult);
    define("Victory", &DailyGrind::Victory);
    define("Defeat", &DailyGrind::Defeat);
  }

 private:
  void onDeployStart() {
    AddTargetCircle("circle");
    createStartingTroops(false);
    if (row_.barHiddenAtDeploy) SetVictoryBarEnabled(false);
  }

  // Sets the level of the groups, the hold and the spawn interval as well as placing "start".
  // Those fields are 0 until it has run, so it has to come before the battle, as onDeployStart
  // sees to.
  void createStartingTroops(bool forPlinthInspector) {
    Rank = GetPlayerCastleLevel();
    const CastleRow* r = nullptr;
    for (const CastleRow& c : kCastleTable)
      if (Rank <= c.upTo) {
        r = &c;
        break;
      }
    if (r != nullptr) {
      Army = r->army;
      Timer = r->hold;
      EnemySpawnTimer = r->interval;
    } else {
      // Reached above castle level 19, where no row matches. Level 20 gives army 18, the same as
      // level 19, and level 22 gives 20, both with a hold of 150 s.
      Army = Rank - 2;
      Timer = 150;
      EnemySpawnTimer = 20;
    }
    SpawnUnits("start", Army);
    if (!forPlinthInspector) return;
    for (int k = 1; k <= row_.directions; ++k) SpawnUnits("spawn_" + std::to_string(k), Army);
  }

  void onLevelStart() {
    // The nil stands in the place of the enter callback: arrivals are found by polling, and the
    // area reports departures only.
    SetTriggerCallbacks("capture", nil, &DailyGrind::capture_onTriggerLeave);
    SetTriggerCallbacks("leaving", nil, &DailyGrind::leaving_onTriggerLeave);
    // The first poll runs at once, not after 3 s, so a unit already standing in the village starts
    // the hold immediately.
    triggercheck();
    SetWinnable(false);
    SetVictoryBarEnabled(false);
    if (row_.clock != Clock::None) SetBattleTimeoutTime(45, 0);
    AddTimer(45, &DailyGrind::capturecheck);
  }

  bool playerInVillage() { return CountAttackersInTrigger("capture") > 0; }

  void triggercheck() {
    AttackersZone1 = playerInVillage();
    CountDefendersInTrigger("capture");  // enemies in the village neither block nor delay the capture
    // Queued before Success on purpose. A capture cancels the polls inside wincondition, and a
    // poll queued after that would survive and start a second hold 3 s later.
    AddTimer(3.0, &DailyGrind::triggercheck);
    Success();
  }

  // Copies the latest poll into `captured`, which the leave callback reads to decide whether
  // polling goes on.
  void Success() {
    captured = AttackersZone1;
    if (captured) wincondition();
  }

  // Each departure before the capture starts one more chain of polls; the capture cancels them all.
  void capture_onTriggerLeave(UnitHandle unit) {
    if (unit.attacker() && !captured) AddTimer(3.0, &DailyGrind::triggercheck);
  }

  // Runs at the capture and starts two independent timers, one for the end of the hold and one for
  // the groups. With a hold of 90 s and an interval of 35 s, groups come 0, 30 and 65 s after the
  // capture; the next would be due at 100 s.
  void wincondition() {
    CancelTimer(&DailyGrind::triggercheck);
    ShowDialog(kGuardPortrait, GetRandomisedRandomThing("List_Dialogue").asText());
    SpawnUnits(GetRandomisedRandomThing("List_Units").asText(), Army);
    AddTimer(Timer, &DailyGrind::ending);
    if (row_.clock == Clock::CheckThenHold) SetBattleTimeoutTime(Timer, 0);
    AddTimer(30.0, &DailyGrind::Spawnloop);
    if (row_.barShownAtCapture) SetVictoryBarEnabled(true);
  }

  void Spawnloop() {
    // The draw can name a group that has already come. RespawnUnits is used here because asking
    // SpawnUnits for the same group again brings nothing more.
    RespawnUnits(GetRandomisedRandomThing("List_Units").asText(), Army);
    AddTimer(EnemySpawnTimer, &DailyGrind::Spawnloop);
  }

  // The count has to come before the verdict: triggercheckend overwrites `captured` with who is in
  // the village now, and result reads it. Having captured the village earlier does not count by
  // itself.
  void ending() {
    triggercheckend();
    result();
  }
  void triggercheckend() { captured = playerInVillage(); }
  void result() {
    if (captured)
      Victory();
    else
      Defeat();
  }

  // Looks only at who is in the village at this moment, so a hold that is already running does not
  // replace the presence of a unit.
  void capturecheck() {
    captured = playerInVillage();
    capturecheckresult();
  }
  void capturecheckresult() {
    if (captured) return;
    ShowDialog(kGuardPortrait, GetRandomisedRandomThing("List_Defeat").asText());
    // The 5 s leave time for the dialogue. No method here cancels this timer once it is queued.
    AddTimer(5, &DailyGrind::Defeat);
  }

  void leaving_onTriggerLeave(UnitHandle unit) {
    if (!unit.attacker()) return;
    ShowDialog(kGuardPortrait, GetRandomisedRandomThing("List_Leavemessage").asText());
    // Limits the message to the first of the player's units that leaves; enemy units return above
    // and do not use it up.
    DisableTrigger("leaving");
  }

  void Victory() { Win(); }
  void Defeat() { Lose(); }

  const DailyGrindRow& row_;
  double Rank = 0;
  double Army = 0;
  double Timer = 0;
  double EnemySpawnTimer = 0;
  bool AttackersZone1 = false;
  bool captured = false;
};

// Fields a row does not name keep the defaults of DailyGrindRow: "dailygrind_2" has three
// directions and the 45 s clock, and its bar is still hidden at deploy. The table is static, so
// pointers into it stay valid.
const std::vector<std::pair<const char*, DailyGrindRow>>& rows() {
  static const std::vector<std::pair<const char*, DailyGrindRow>> table = {
      {"dailygrind_1", {.barShownAtCapture = true}},
      {"dailygrind_2", {.directions = 3, .clock = Clock::Check}},
      {"dailygrind_3", {.barHiddenAtDeploy = false, .clock = Clock::CheckThenHold}},
      {"dailygrind_4", {.directions = 3, .barHiddenAtDeploy = false}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> dailyGrindLevels() {
  std::vector<LevelEntry> out;
  // `row` must be bound by reference. Its address goes into the level entry, and the address of a
  // loop copy would dangle after each pass.
  for (const auto& [name, row] : rows()) out.push_back(level<DailyGrind>(name, &row));
  return out;
}

}  // namespace bs::levels::skirmish
