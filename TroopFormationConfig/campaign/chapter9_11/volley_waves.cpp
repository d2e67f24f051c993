// The wave-bar battles with allied fireball volleys: their handlers and their rows.
#include "TroopFormationConfig/campaign/chapter9_11/volley_waves.hpp"

#include <string>

#include "TroopFormationConfig/shared/table_refs.hpp"

namespace bs::levels::ch911 {

// Plays battles in which each wave is a chain of timed stages started by a defender death or by
// the level start. onLevelStart and onUnitDestroyed both call startWaves with a count; it sets a
// timer for the first stage of the matching waves, and stage() then schedules its own successor
// until the chain ends. The same death counter picks the bar's fill and the dialog line, and at
// twelve it schedules winner(). Each level owns a copy of its row, and the row is checked before
// the level is registered.
void checkVolleyWaves(std::string_view name, const VolleyWaves& row) {
  for (std::size_t w = 0; w < row.waves.size(); ++w)
    if (row.waves[w].kill != 0) checkReleaseCount(name, "waves", w, "kill", row.waves[w].kill);
  for (const auto& [kill, line] : row.lines) checkReleaseCount(name, "a line's kill", kill);
}

namespace {

using idioms::LevelGlobal;

class VolleyWaveBattle final : public Level {
 public:
  // Takes the row by value and moves it in, so the temporary rows written in volleyWaveLevels may
  // end before the battle does.
  explicit VolleyWaveBattle(VolleyWaves row) : r(std::move(row)) {
    if (r.queueWarning) define(handler::QueueAssets, &VolleyWaveBattle::QueueAssets);
    define(handler::onDeployStart, &VolleyWaveBattle::onDeployStart);
    define(handler::onLevelStart, &VolleyWaveBattle::onLevelStart);
    define(handler::onUnitDestroyed, &VolleyWaveBattle::onUnitDestroyed);
    define(handler::createStartingTroops, &VolleyWaveBattle::createStartingTroops);
  }

 private:
  void QueueAssets() { QueueVFX("PA_SpawnReinforcement"); }

  void onDeployStart() {
    // The switches passed here are the ones startgame() turns on at the end of the opening, so
    // both places must name the same set.
    campaign::heldBackOpening(*this, &VolleyWaveBattle::createStartingTroops, &VolleyWaveBattle::story,
                              kFourSwitches);
  }

  void createStartingTroops(bool forPlinthInspector) {
    campaign::spawnAll(*this, r.globals, r.atDeploy);
    if (!forPlinthInspector) return;
    campaign::spawnAll(*this, r.globals, r.atDeploy);
    // Groups that reach the battle only through later stages, such as wave4a to wave4c of
    // campaign10_3, which arrive after the 9th kill.
    campaign::spawnAll(*this, r.globals, r.previewOnly);
  }

  void story() { AddTimer(r.storyDelay, &VolleyWaveBattle::startgame); }

  void startgame() {
    HideDialog();
    campaign::setHud(*this, kFourSwitches, true);
    SetVictoryBarFill(0);
  }

  void onLevelStart() {
    SetupVictoryBar();
    // No death has been counted yet, so this starts the waves whose `kill` is 0.
    startWaves(0);
    ShowDialog(idioms::kGuardPortrait, r.openingLine);
  }

  void SetupVictoryBar() {
    SetVictoryBarType("WAVES");
    for (double m : {0.25, 0.5, 0.75, 1.0}) AddVictoryBarMarker(m);
  }

  void startWaves(int kill) {
    for (std::size_t w = 0; w < r.waves.size(); ++w)
      if (r.waves[w].kill == kill)
        AddTimer(r.waves[w].stages.front().delay, &VolleyWaveBattle::stage, static_cast<double>(w), 0.0);
  }

  // One stage of a wave, then the next one after its delay.
  void stage(double wave, double index) {
    // A reference into the level's own row, which is not changed after construction.
    const std::vector<Stage>& stages = r.waves[static_cast<std::size_t>(wave)].stages;
    const Stage& s = stages[static_cast<std::size_t>(index)];
    idioms::warn(*this, s.warnAt);
    campaign::spawnAll(*this, r.globals, s.spawns);
    for (const char* at : s.fireAt) CastSpell("Fireball", 1, at, 0);
    for (const Order& o : s.orders) GiveNamedUnitMoveOrder(o.group, o.to);
    // Delays add up along the chain. For the wave at kill 9 in campaign10_3 they are 2, 1 and 0.5,
    // so the warning comes 2 s after the kill, the spawn at 3 s and the attack orders at 3.5 s.
    const auto next = static_cast<std::size_t>(index) + 1;
    if (next < stages.size()) AddTimer(stages[next].delay, &VolleyWaveBattle::stage, wave, index + 1);
  }

  void onUnitDestroyed(UnitHandle unit) {
    if (!unit.defender()) return;
    ++destroyed;
    // `fills` has twelve entries, so a 13th death would index past its end. Leaving here also
    // means that a line or wave set above 12 would not come.
    if (destroyed > 12) return;
    // The first death reads entry 0 and the twelfth entry 11, which is 1 in both rows.
    SetVictoryBarFill(r.fills[static_cast<std::size_t>(destroyed - 1)]);
    // find() leaves the map unchanged on a count without a line, where operator[] would insert an
    // empty entry.
    if (auto l = r.lines.find(destroyed); l != r.lines.end()) {
      if (l->second.eternal)
        ShowDialogEternal(idioms::kGuardPortrait, l->second.key);
      else
        ShowDialog(idioms::kGuardPortrait, l->second.key);
    }
    startWaves(destroyed);
    // The delay leaves time for the last line: campaign10_3 keeps the default 6 s, while
    // campaign10c_1, with no line at 12, waits 2 s.
    if (destroyed == 12) AddTimer(r.winnerDelay, &VolleyWaveBattle::winner);
  }

  void winner() {
    // campaign10_3 shows its last line with ShowDialogEternal and hides it here; campaign10c_1
    // turns the hiding off.
    if (r.winnerHides) HideDialog();
    SetWinnable(true);
  }

  VolleyWaves r;
  int destroyed = 0;
};

// The registration of a member: its row checked, then its level.
LevelEntry volleyLevel(LevelName name, const VolleyWaves& row) {
  checkVolleyWaves(name.name, row);
  // The name is moved only now because the check above still reads it.
  return level<VolleyWaveBattle>(std::move(name), row);
}

}  // namespace

// Unlike a static table, the rows are built anew on each call. A stage lists its fields in the
// order delay, warnings, spawns, fireballs, orders, with {} holding the place of an unused one.
// The first wave of campaign10c_1 thus spawns "left" at 0.2 s, casts at 10.2 s and orders the
// advance at 18.2 s after the level start.
std::vector<LevelEntry> volleyWaveLevels() {
  return {
      volleyLevel(
          "campaign10_3",
          VolleyWaves{
              .globals = {.Army = 23, .Army1 = 23, .Army2 = 23},
              .queueWarning = true,
              .atDeploy = {{"wave1", LevelGlobal::Army1},
                           {"wave2", LevelGlobal::Army2},
                           {"wave3", LevelGlobal::Army}},
              .previewOnly = {{"wave4a"}, {"wave4b"}, {"wave4c"}},
              .openingLine = "TXT_CAMPAIGN_10_3_2",
              .fills = {0.1, 0.15, 0.25, 0.30, 0.40, 0.5, 0.55, 0.6, 0.75, 0.85, 0.9, 1},
              .lines = {{3, {"TXT_CAMPAIGN_10_3_3"}},
                        {6, {"TXT_CAMPAIGN_10_3_4"}},
                        {8, {"TXT_CAMPAIGN_10_3_5"}},
                        {12, {"TXT_CAMPAIGN_10_3_6", true}}},
              .waves =
                  {{0, {{1, {}, {}, {"fire5", "fire6"}}, {3, {}, {}, {}, {{"wave1", "attack"}}}}},
                   {3, {{4, {}, {}, {"fire1", "fire2"}}, {3, {}, {}, {}, {{"wave2", "attackleft"}}}}},
                   {6, {{4, {}, {}, {"fire3", "fire4"}}, {3, {}, {}, {}, {{"wave3", "attackright"}}}}},
                   {9,
                    {{2, {"portal1", "portal2", "portal3"}},
                     {1, {}, {{"wave4a"}, {"wave4b"}, {"wave4c"}}},
                     {0.5, {}, {}, {}, {{"wave4a", "attack"}, {"wave4b", "attack"}, {"wave4c", "attack"}}}}}},
          }),
      volleyLevel(
          "campaign10c_1",
          VolleyWaves{
              .globals = {.Army = 24, .Army1 = 24},
              .previewOnly = {{"left"},
                              {"right"},
                              {"midleft", LevelGlobal::Army1},
                              {"midright", LevelGlobal::Army1},
                              {"ambush"},
                              {"ambush1", LevelGlobal::Army1}},
              .storyDelay = 4,
              .openingLine = "TXT_CAMPAIGN_10C_1_3",
              .fills = {0.1, 0.15, 0.25, 0.30, 0.4, 0.5, 0.55, 0.65, 0.75, 0.8, 0.9, 1},
              .lines = {{3, {"TXT_CAMPAIGN_10C_1_2"}},
                        {5, {"TXT_CAMPAIGN_10C_1_4"}},
                        {8, {"TXT_CAMPAIGN_10C_1_5"}}},
              .waves = {{0,
                         {{0.2, {}, {{"left"}}},
                          {10, {}, {}, {"fire1", "fire9"}},
                          {8, {}, {}, {}, {{"left", "attack1"}}}}},
                        {2,
                         {{0.1, {}, {{"right"}}},
                          {10, {}, {}, {"fire2", "fire10"}},
                          {7, {}, {}, {}, {{"right", "attack2"}}}}},
                        {5,
                         {{0.1, {}, {{"midleft", LevelGlobal::Army1}, {"midright", LevelGlobal::Army1}}},
                          {10, {}, {}, {"fire5", "fire6", "fire7", "fire8"}},
                          {9, {}, {}, {}, {{"midright", "attackright"}, {"midleft", "attackleft"}}}}},
                        {7,
                         {{0.1, {}, {{"ambush"}, {"ambush1", LevelGlobal::Army1}}},
                          {2, {}, {}, {"fire3", "fire4", "fire11", "fire12"}},
                          {4, {}, {}, {}, {{"ambush", "attack3"}, {"ambush1", "attack4"}}}}}},
              .winnerDelay = 2,
              .winnerHides = false,
          }),
  };
}

}  // namespace bs::levels::ch911
