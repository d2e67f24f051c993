#include "TroopFormationConfig/survival/survival.hpp"

#include <utility>

namespace bs::levels {

namespace {

using Triple = std::array<const char*, 3>;

// The seven spell drops of every survival map: a level and the four triples that a draw of 1 to 4
// chooses between, for "spell1", "spell2", "spell3".
struct SpellDrop {
  int level;
  std::array<Triple, 4> triples;
};

const Triple kMixA = {"Fireball", "Freeze", "Shield"};
const Triple kMixB = {"Terror", "Lightning", "MeteorStrike"};
const Triple kMixC = {"RaiseDead", "Fireball", "Freeze"};
const Triple kMixD = {"Lightning", "Fireball", "Shield"};

const std::array<SpellDrop, 7> kDrops = {{
    {6, {{{"Fireball", "Fireball", "Shield"}, kMixB, kMixC, {"Terror", "RaiseDead", "Shield"}}}},
    {8,
     {{{"RaiseDead", "MeteorStrike", "Shield"},
       {"Fireball", "Fireball", "Terror"},
       {"Freeze", "Lightning", "Freeze"},
       {"MeteorStrike", "Freeze", "Shield"}}}},
    {12, {{kMixA, kMixB, kMixC, kMixD}}},
    {18,
     {{{"Fireball", "Fireball", "Fireball"},
       {"Lightning", "Lightning", "Lightning"},
       {"MeteorStrike", "MeteorStrike", "MeteorStrike"},
       {"PoisonCloud", "PoisonCloud", "PoisonCloud"}}}},
    {25, {{kMixA, kMixB, kMixC, kMixD}}},
    {25, {{kMixA, kMixB, kMixC, kMixD}}},
    {25,
     {{{"Fireball", "Fireball", "Freeze"},
       {"MeteorStrike", "MeteorStrike", "Terror"},
       {"Freeze", "Shield", "Freeze"},
       kMixD}}},
}};

const char* const kWarning = "PA_SpawnReinforcement";
const char* const kGuard = "talkingheads/full/guard";

}  // namespace

template <class F>
Function Survival::levelFunction(std::string name, F&& body) {
  const char* stable = names_.emplace_back(std::move(name)).c_str();
  Function fn(std::forward<F>(body), stable);
  define(stable, fn);
  steps_.emplace(stable, fn);
  return fn;
}

Function Survival::step(const std::string& name) const {
  const auto it = steps_.find(name);
  return it == steps_.end() ? Function() : it->second;
}

Survival::Survival(const SurvivalLevel& row) : row_(row) {
  randomseed(wallclock());
  define("QueueAssets", &Survival::QueueAssets);
  define("onDeployStart", &Survival::onDeployStart);
  define("onLevelStart", &Survival::onLevelStart);
  define("onUnitDestroyed", &Survival::onUnitDestroyed);
  define("createStartingTroops", &Survival::createStartingTroops);
  levelFunction("removeText", [this] { removeText(); });
  levelFunction("EnemySpellDrop", [this] { EnemySpellDrop(); });
  levelFunction("FireKing", [this] { FireKing(); });
  levelFunction("EnemySpells", [this] { EnemySpells(); });
  for (const auto& [name, places] : row_.warnings)
    levelFunction(name, [this, &places = places] {
      for (const std::string& place : places) PlayVFX(kWarning, place);
    });
  for (std::size_t w = 0; w < row_.waves.size(); ++w)
    levelFunction("spawnWave" + std::to_string(w + 2), [this, w] { spawnWave(w); });
  for (int d = 1; d <= static_cast<int>(kDrops.size()); ++d)
    levelFunction("dropSpells" + std::to_string(d), [this, d] { dropSpells(d); });
  for (std::size_t k = 0; k < row_.walls.size(); ++k)
    levelFunction("destroyWall" + std::to_string(k + 1), [this, k] {
      for (const std::string& place : row_.walls[k]) CastSpell("Fireball", 1, place, 0);
    });
}

void Survival::QueueAssets() { QueueVFX(kWarning); }

void Survival::onDeployStart() {
  SpawnUnits(row_.start, 3);
  SetBattleTimeoutTime(600, 0);
}

void Survival::onLevelStart() {
  if (row_.contestIndex) UseContestWaveMultiplier(1);
  if (row_.fadeDeadUnits) FadeDeadUnits();
  AddTimer(600, Win);
  SetWinnable(false);
  SetVictoryBarEnabled(false);
  WinIfLose(true);
}

// The preview shows nothing of a survival battle: its waves only exist once the fight is on.
void Survival::createStartingTroops(bool) {}

void Survival::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  for (std::size_t t = 0; t < row_.thresholds.size(); ++t)
    if (destroyed == row_.thresholds[t].kills) scheduleThreshold(t);
  if (destroyed == row_.finalThreshold) Win();
}

void Survival::scheduleThreshold(std::size_t index) {
  const SurvivalThreshold& t = row_.thresholds[index];
  if (!t.extra.empty()) AddTimer(t.extraAt, step(t.extra));
  if (t.clearAt >= 0) AddTimer(t.clearAt, step("removeText"));
  AddTimer(t.warnAt, step(t.warning));
  AddTimer(t.waveAt, step("spawnWave" + std::to_string(index + 2)));
  if (t.volleyAt >= 0) AddTimer(t.volleyAt, step("EnemySpellDrop"));
}

void Survival::spawn(const SurvivalSpawn& s, int level) {
  if (s.first)
    SpawnUnits(s.group, level);
  else
    RespawnUnits(s.group, level);
}

void Survival::spawnWave(std::size_t index) {
  const SurvivalWave& w = row_.waves[index];
  if (row_.contestIndex) UseContestWaveMultiplier(static_cast<int>(index) + 2);
  for (const std::string& spoil : w.spoils) GiveDefenderSpoil(spoil);
  for (const SurvivalSpawn& s : w.spawns) spawn(s, w.level);
  if (!w.titan.group.empty()) spawn(w.titan, w.titanLevel);
}

void Survival::dropSpells(int drop) {
  const int d = static_cast<int>(random(1, 4));
  randSpawn_[drop - 1] = d;
  const SpellDrop& spells = kDrops[drop - 1];
  const Triple& triple = spells.triples[d == 1 || d == 2 || d == 3 ? d - 1 : 3];
  DropSpell(triple[0], spells.level, "spell1");
  DropSpell(triple[1], spells.level, "spell2");
  DropSpell(triple[2], spells.level, "spell3");
}

void Survival::removeText() { HideDialog(); }

void Survival::EnemySpellDrop() {
  for (const std::string& place : row_.volley) CastSpell("Fireball", 25, place, 1);
}

void Survival::FireKing() { ShowDialogInPosition(kGuard, "TXT_SURVIVAL_WAVE_FIRE_KING", "BOTTOM_LEFT"); }

void Survival::EnemySpells() { ShowDialogInPosition(kGuard, "TXT_SURVIVAL_ENEMY_SPELLS", "BOTTOM_LEFT"); }

}  // namespace bs::levels
