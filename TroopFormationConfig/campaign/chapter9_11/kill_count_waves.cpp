// The kill-count waves: their handlers and the table of members.
#include "TroopFormationConfig/campaign/chapter9_11/kill_count_waves.hpp"

#include <string>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels::ch911 {

// Runs battles in which counted deaths bring the next enemy groups, with one handler class driven
// by one table row per level. Registration checks each row and then builds a level that keeps a
// reference into the static table. At deploy the row's actions run in their listed order. After
// that onUnitDestroyed raises a single counter, looks for the threshold equal to it and hands that
// threshold's steps to run(). A step acts at once or sets a timer on another handler, and the
// optional handlers are registered only when the matching row field is filled, so steps and fields
// have to agree.
void checkKillCountWavesRow(std::string_view name, const KillCountWavesLevel& row) {
  checkReleaseCounts(name, "thresholds", row.thresholds, "kills", &Threshold::kills);
}

namespace {

WaveStep group(const char* g, LevelGlobal t = LevelGlobal::Army) { return {WaveStep::Group, {g, t}}; }
// Differs from group() only in the third GroupRequest value, which is set to true here and left at
// its default there.
WaveStep regroup(const char* g, LevelGlobal t) { return {WaveStep::Group, {g, t, true}}; }
const WaveStep kWinnable{WaveStep::Winnable};
const WaveStep kWin{WaveStep::WinNow};

class KillCountWaves final : public Level {
 public:
  // The row is kept by reference, so it must outlive the level; the function-local static in
  // members() gives it that lifetime. The globals are copied.
  explicit KillCountWaves(const KillCountWavesLevel& row) : row_(row), g_(row.globals) {
    if (!row_.queued.empty()) define(handler::QueueAssets, &KillCountWaves::QueueAssets);
    define(handler::onDeployStart, &KillCountWaves::onDeployStart);
    define(handler::onUnitDestroyed, &KillCountWaves::onUnitDestroyed);
    define(handler::createStartingTroops, &KillCountWaves::createStartingTroops);
    if (row_.bar) define(handler::onLevelStart, &KillCountWaves::onLevelStart);
    if (!row_.markers.empty()) define("SetupVictoryBar", &KillCountWaves::SetupVictoryBar);
    // A null group in firstSpawn means the row has no timed first wave. The camera handler serves
    // both the intro line and that wave, so either one is enough to register it.
    if (row_.introLine || row_.firstSpawn.group)
      define(handler::onCameraAnimationFinish, &KillCountWaves::onCameraAnimationFinish);
    if (row_.firstSpawn.group) define("FirstSpawn", &KillCountWaves::FirstSpawn);
    if (!row_.later.empty()) define("SpawnOneEnemyUnit", &KillCountWaves::SpawnOneEnemyUnit);
    for (const Threshold& t : row_.thresholds)
      for (const WaveStep& s : t.steps)
        if (s.kind == WaveStep::Terror) {
          // The two go together because startTerror ends by setting a timer on win. In the table
          // only campaign9c_1 has a Terror step.
          define("startTerror", &KillCountWaves::startTerror);
          define("win", &KillCountWaves::win);
        }
    const char* waveNames[] = {"wave1spawn", "wave2spawn", "wave3spawn"};
    // Runs parallel to waveNames, and run() holds the same list in the same order; a change to one
    // has to be made in all three.
    void (KillCountWaves::*waveFns[])() = {&KillCountWaves::wave1spawn, &KillCountWaves::wave2spawn,
                                           &KillCountWaves::wave3spawn};
    for (std::size_t i = 0; i < row_.waves.size() && i < 3; ++i) define(waveNames[i], waveFns[i]);
  }

 private:
  void QueueAssets() {
    for (const char* effect : row_.queued) QueueVFX(effect);
  }

  void onDeployStart() {
    // The list order is the call order: campaign10_6 spawns its deploy groups, then its starting
    // troops, and suspends the victory rule last, while the default row suspends first.
    for (Deploy d : row_.deploy) switch (d) {
        case Deploy::Suspend:
          SetWinnable(false);
          break;
        case Deploy::Create:
          createStartingTroops(false);
          break;
        case Deploy::DeployGroups:
          requestAll(*this, g_, row_.deployGroups);
          break;
        case Deploy::ElderStone:
          PlayVFX("ElderStone_EnergyProp", "fx1");
          break;
      }
  }

  void onCameraAnimationFinish(std::string cameraName) {
    // Both names are compared exactly, so the asterisk is an ordinary character here and not a
    // wildcard.
    if (row_.introLine && cameraName == "CAMERA_INTRO*") ShowDialog(idioms::kGuardPortrait, row_.introLine);
    if (row_.firstSpawn.group && cameraName == "BATTLE_START") AddTimer(3, &KillCountWaves::FirstSpawn);
  }

  void onLevelStart() {
    // A row with a bar but no markers, such as campaign11_5, has no registered SetupVictoryBar and
    // only needs the type set.
    if (row_.markers.empty())
      SetVictoryBarType("WAVES");
    else
      SetupVictoryBar();
  }

  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double m : row_.markers) AddVictoryBarMarker(m);
  }

  void onUnitDestroyed(UnitHandle unit) {
    // Without countEveryDeath only defenders count, so the player's losses do not bring a wave
    // closer.
    if (!row_.countEveryDeath && !unit.defender()) return;
    // Rises by exactly one per counted death, so the equality test below meets each threshold
    // value once and its steps cannot run twice. In campaign9b_6 the 4th death brings spawn1 and
    // ragnar, the 8th spawn2, and the 11th spawn3 and the Titan group before the victory rule
    // returns.
    ++destroyed;
    for (const Threshold& t : row_.thresholds)
      if (destroyed == t.kills) {
        for (const WaveStep& s : t.steps) run(s);
        // Ends the search at the first match: a second threshold with the same count would not
        // run, and the winnableAbove test is skipped for this death.
        return;
      }
    // The comparison is strict. With 15, as in campaign11_5, the 16th death is the first to lift
    // the suspension, and later ones repeat the call.
    if (row_.winnableAbove > 0 && destroyed > row_.winnableAbove) SetWinnable(true);
  }

  void run(const WaveStep& s) {
    switch (s.kind) {
      case WaveStep::Group:
        request(*this, g_, s.group);
        break;
      case WaveStep::Winnable:
        // Lifts the suspension and leaves the outcome to the host's rule, whereas WinNow below
        // ends the battle itself.
        SetWinnable(true);
        break;
      case WaveStep::WinNow:
        Win();
        break;
      case WaveStep::Terror:
        // Starts a chain of timers: the casts come 1 s after the kill and the suspension is lifted
        // 6 s after them, so 7 s after the 11th kill in campaign9c_1.
        AddTimer(1, &KillCountWaves::startTerror);
        break;
      case WaveStep::TitanAfterLine:
        // Depends on two row fields: `later` must be filled, or the constructor has not registered
        // this handler, and laterLine supplies the dialog shown straight away while the spawn
        // waits 2 s.
        AddTimer(2, &KillCountWaves::SpawnOneEnemyUnit);
        ShowDialog(idioms::kGuardPortrait, row_.laterLine);
        break;
      case WaveStep::WarnedWave: {
        void (KillCountWaves::*fns[])() = {&KillCountWaves::wave1spawn, &KillCountWaves::wave2spawn,
                                           &KillCountWaves::wave3spawn};
        // Wave numbers start at 1, hence the subtraction; 0 would index before the array. The
        // warning below is given at once, so it precedes the spawn by this one second.
        AddTimer(1, fns[s.wave - 1]);
        idioms::warn(*this, s.at);
        break;
      }
    }
  }

  void FirstSpawn() { request(*this, g_, row_.firstSpawn); }
  void SpawnOneEnemyUnit() { requestAll(*this, g_, row_.later); }

  void startTerror() {
    CastSpell("Terror", 5, "spirit", 0);
    CastSpell("Terror", 5, "spirit1", 0);
    AddTimer(6, &KillCountWaves::win);
  }
  // Despite its name it does not call Win(); it only lets the host's victory rule apply again.
  void win() { SetWinnable(true); }

  // at() throws std::out_of_range when the row has fewer waves, so a step naming a missing wave
  // cannot read past the list.
  void wave1spawn() { request(*this, g_, row_.waves.at(0)); }
  void wave2spawn() { request(*this, g_, row_.waves.at(1)); }
  void wave3spawn() { request(*this, g_, row_.waves.at(2)); }

  // Starting groups are requested on every call, the preview list only when the flag asks for it.
  // A row whose deploy list lacks Create, such as campaign9a_3, does not get here through
  // onDeployStart.
  void createStartingTroops(Value forPlinthInspector) {
    requestAll(*this, g_, row_.starting);
    if (previewing(forPlinthInspector)) requestAll(*this, g_, row_.preview);
  }

  const KillCountWavesLevel& row_;
  const LevelGlobals g_;
  int destroyed = 0;
};

constexpr LevelGlobal A1 = LevelGlobal::Army1, A2 = LevelGlobal::Army2, A3 = LevelGlobal::Army3,
                      T = LevelGlobal::Titan;

// The empty group name only fills its place: run() does not read it for this kind and takes the
// group from the row's `waves` by number.
WaveStep warnedWave(int wave, std::vector<const char*> at) {
  return {WaveStep::WarnedWave, {""}, wave, std::move(at)};
}

struct Member {
  const char* name;
  KillCountWavesLevel row;
};

// Built on the first call and kept until the program ends, which the levels' references rely on.
// Fields a row omits take the defaults of KillCountWavesLevel, so campaign9c_1, which lists no
// deploy actions, still suspends the rule and creates its starting troops. Steps inside a
// threshold run left to right, so groups listed before kWinnable are requested before the
// suspension is lifted.
const std::vector<Member>& members() {
  static const std::vector<Member> table = {
      {"campaign9a_3",
       {.globals = {.Army = 21},
        .deploy = {Deploy::Suspend},
        .preview = {{"spawn1"}, {"spawn1a"}, {"spawn2"}, {"spawn2a"}, {"spawn3a"}, {"spawn3"}},
        .thresholds = {{1, {group("spawn1a")}},
                       {4, {group("spawn1")}},
                       {5, {group("spawn2a")}},
                       {7, {group("spawn2")}},
                       {8, {group("spawn3a"), kWinnable}},
                       {10, {group("spawn3")}}},
        .bar = true,
        .markers = {4.0 / 16, 8.0 / 16, 11.0 / 16, 1.0}}},
      {"campaign9b_6",
       {.globals = {.Army1 = 22, .Titan = 32},
        .deploy = {Deploy::Suspend},
        .preview =
            {{"spawn0", A1}, {"spawn1", A1}, {"spawn2", A1}, {"spawn3", A1}, {"Titan", T}, {"ragnar", A1}},
        .thresholds = {{4, {group("spawn1", A1), group("ragnar", A1)}},
                       {8, {group("spawn2", A1)}},
                       {11, {group("spawn3", A1), group("Titan", T), kWinnable}}},
        .bar = true,
        .markers = {4.0 / 16, 8.0 / 16, 11.0 / 16, 1.0},
        .firstSpawn = {"spawn0", A1}}},
      {"campaign9c_1",
       {.globals = {.Army = 22, .Army1 = 22},
        .starting = {{"start"}},
        .preview = {{"start"}, {"start1"}},
        .thresholds = {{6, {regroup("start1", A1)}}, {11, {{WaveStep::Terror}}}}}},
      {"campaign9c_3",
       {.globals = {.Army = 22, .Army1 = 22},
        .starting = {{"start", A1}},
        .preview = {{"start", A1}, {"start1", A1}},
        .thresholds = {{6, {group("start1")}}, {10, {kWinnable}}}}},
      {"campaign9c_5",
       {.globals = {.Army = 22, .Army1 = 22, .Army2 = 22},
        .starting = {{"start", A2}},
        .preview = {{"start", A2}, {"start1"}, {"start2"}},
        .thresholds = {{6, {group("start1", A1)}}, {8, {group("start2")}}, {11, {kWinnable}}}}},
      {"campaign9d_1",
       {.globals = {.Army1 = 22, .Army2 = 22, .Army3 = 22},
        .preview = {{"spawn3", A1}, {"spawn2", A2}, {"spawn1", A3}},
        .thresholds = {{4, {group("spawn1", A3)}},
                       {8, {group("spawn2", A2)}},
                       {11, {group("spawn3", A1), kWinnable}}},
        .bar = true,
        .markers = {4.0 / 18, 8.0 / 18, 11.0 / 18, 1.0},
        .introLine = "TXT_DEFENSE_SKEL_INTRO"}},
      {"campaign10_6",
       {.globals = {.Army = 23, .Army1 = 23, .Titan = 38},
        .deploy = {Deploy::DeployGroups, Deploy::Create, Deploy::Suspend},
        .deployGroups = {{"Enemy", A1}},
        .preview = {{"spawn1"}, {"titan", T}, {"Enemy", A1}},
        .thresholds = {{4, {{WaveStep::TitanAfterLine}}}, {10, {kWin}}},
        .later = {{"spawn1"}, {"titan", T}},
        .laterLine = "TXT_CAMPAIGN_10_6_1"}},
      {"campaign10_7",
       {.globals = {.Army = 23},
        .deploy = {Deploy::Create},
        .preview = {{"spawn1"}, {"spawn2"}},
        .thresholds = {{4, {group("spawn2")}}, {10, {group("spawn1")}}}}},
      {"campaign11_5",
       {.globals = {.Army = 25, .Army1 = 25, .Army2 = 25},
        .deploy = {Deploy::DeployGroups, Deploy::Suspend, Deploy::Create, Deploy::ElderStone},
        .deployGroups = {{"Enemy", A2}},
        .preview = {{"wave3"}, {"wave1"}, {"wave2", A1}, {"Enemy", A2}},
        .thresholds = {{4, {warnedWave(1, {"fx2", "fx3", "fx4", "fx5", "fx6"})}},
                       {9, {warnedWave(2, {"fx7", "fx8", "fx9"})}},
                       {13, {warnedWave(3, {"fx10", "fx11", "fx13"})}}},
        .countEveryDeath = true,
        .winnableAbove = 15,
        .bar = true,
        .waves = {{"wave1"}, {"wave2", A1}, {"wave3"}},
        .queued = {idioms::kWarningEffect, "ElderStone_EnergyProp"}}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> killCountWaveLevels() {
  std::vector<LevelEntry> out;
  for (const Member& m : members()) {
    // The checks come before the level is added, so a row that is refused stops the whole table
    // from being returned.
    checkKillCountWavesRow(m.name, m.row);
    checkRowCount(m.name, "waves", m.row.waves.size(), "wave1spawn .. wave3spawn", 3);
    for (const Threshold& t : m.row.thresholds)
      for (const WaveStep& s : t.steps)
        if (s.kind == WaveStep::WarnedWave)
          checkRowRef(m.name, "a warned wave's wave", s.wave, "waves", m.row.waves.size());
    // std::cref passes on a reference to the static row in place of a copy, matching the reference
    // member of the class.
    out.push_back(level<KillCountWaves>(m.name, std::cref(m.row)));
  }
  return out;
}

}  // namespace bs::levels::ch911
