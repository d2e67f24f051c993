#include "TroopFormationConfig/epic_raid/epic_raid.hpp"

#include <functional>

namespace bs::levels::epic_raid {

namespace {
constexpr const char* kWarningEffect = "PA_SpawnReinforcement";
constexpr const char* kPortrait = "talkingheads/full/guard";
// Group functions of a slot's sub-groups are lettered on from the slot's first letter.
constexpr char kSlotLetter[] = {'a', 'a', 'd', 'f'};
}  // namespace

Groups at(int level, std::initializer_list<Pick> picks) {
  Groups out;
  for (const Pick& p : picks) out.push_back({p, level});
  return out;
}

Groups join(std::initializer_list<Groups> parts) {
  Groups out;
  for (const Groups& g : parts) out.insert(out.end(), g.begin(), g.end());
  return out;
}

std::vector<std::string> range(const std::string& prefix, int first, int last) {
  std::vector<std::string> out;
  for (int i = first; i <= last; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

EpicRaid::EpicRaid(const EpicRaidRow& row) : row_(row) {
  randomseed(wallclock());
  for (const RandomList& list : row_.lists) {
    std::vector<Value> args{Value(list.name)};
    for (const std::string& item : list.items) args.emplace_back(item);
    library().CreateRandomisedListOfThings(Args(args));
  }

  define("QueueAssets", &EpicRaid::QueueAssets);
  define("onDeployStart", &EpicRaid::onDeployStart);
  define("onLevelStart", &EpicRaid::onLevelStart);
  define("onUnitDestroyed", &EpicRaid::onUnitDestroyed);
  define("introText", &EpicRaid::introText);
  define("turnOnHUD", &EpicRaid::turnOnHUD);
  define("waveMultiplier", &EpicRaid::waveMultiplier);

  // The level's wave functions, each under the name it has in its member.
  const std::size_t n = row_.waves.size();
  warnings_.resize(n);
  spawns_.resize(n);
  groupFunctions_.resize(n);
  Function shared;
  if (row_.form == WaveStart::Warned && row_.sharedWarning && n > 0)
    shared = function("vfxWave", [this] { warn(row_.waves.front().warnAt); });
  for (std::size_t i = 0; i < n; ++i) {
    const Wave& wave = row_.waves[i];
    const std::string number = std::to_string(static_cast<int>(i) + row_.firstFunctionNumber);
    switch (row_.form) {
      case WaveStart::Warned:
        warnings_[i] = shared ? shared : function("vfxWave" + number, [this, &wave] { warn(wave.warnAt); });
        spawns_[i] = function("spawnWave" + number, [this, i] { spawnWave(i); });
        break;
      case WaveStart::Unwarned:
        spawns_[i] = function("spawnWave" + number, [this, i] { spawnWave(i); });
        break;
      case WaveStart::ClockDriven: {
        const std::string step = std::to_string(i + 1);
        spawns_[i] = function("spawn" + step, [this, i] { spawnWave(i); });
        warnings_[i] = function("vfx" + step, [this, i, &wave] {
          warn(wave.warnAt);
          AddTimer(1.0, spawns_[i]);
        });
        break;
      }
      case WaveStart::SubGroupDraw:
        spawns_[i] = function("spawnWave" + number, [this, i] { drawWave(i); });
        for (const WavePart& part : wave.parts) {
          std::string name = part.function;
          if (part.slot > 0) name = "spawngroup" + number + char(kSlotLetter[part.slot] + part.pick - 1);
          groupFunctions_[i].push_back(name.empty() ? Function()
                                                    : function(name, [this, &part] { spawn(part.groups); }));
        }
        break;
    }
  }
}

Function EpicRaid::function(std::string name, std::function<void()> body) {
  const char* stable = names_.emplace_back(std::move(name)).c_str();
  Function fn([body = std::move(body)] { body(); }, stable);
  define(stable, fn);
  return fn;
}

void EpicRaid::QueueAssets() { QueueVFX(kWarningEffect); }

void EpicRaid::onDeployStart() {
  if (row_.clock == BattleClock::AtDeploy) SetBattleTimeoutTime(300, 0);
  for (const Entry& e : row_.start) {
    const Value id = e.pick.drawn ? GetRandomisedRandomThing(e.pick.id) : Value(e.pick.id);
    if (!id.isText()) continue;
    if (row_.respawnStart)
      RespawnUnits(id.asText(), e.level);
    else
      SpawnUnits(id.asText(), e.level);
  }
  setHud(false);
  AddTimer(1.0, &EpicRaid::introText);
  AddTimer(3.0, &EpicRaid::turnOnHUD);
}

void EpicRaid::setHud(bool on) {
  SetStandGuardButtonEnabled(on);
  EnableSelectionChange(on);
  SetMultipleUnitSelectionButtonEnabled(on);
  SetAutoOrdersButtonEnabled(on);
  SetFightButtonEnabled(on);
}

void EpicRaid::introText() {
  randomIntroText1 = random(1, row_.introLines);
  const std::string key = "TXT_EPIC_RAID_LEVEL_" + std::to_string(row_.contestIndex) + "_TALKING_HEAD_V" +
                          std::to_string(randomIntroText1);
  ShowDialogInPosition(kPortrait, key, "BOTTOM_LEFT");
}

void EpicRaid::turnOnHUD() { setHud(true); }

void EpicRaid::waveMultiplier() { UseContestWaveMultiplier(row_.contestIndex); }

void EpicRaid::onLevelStart() {
  if (row_.clock == BattleClock::AtLevelStart) SetBattleTimeoutTime(300, 0);
  for (const std::string& spoil : row_.spoils) GiveDefenderSpoil(spoil);
  if (!row_.contestIndexLast) AddTimer(0.3, &EpicRaid::waveMultiplier);
  if (row_.form == WaveStart::ClockDriven)
    for (std::size_t i = 0; i < row_.waves.size(); ++i) AddTimer(row_.waves[i].at, warnings_[i]);
  FadeDeadUnits();
  AddTimer(row_.winAt, Win);
  SetWinnable(false);
  SetVictoryBarEnabled(false);
  WinIfLose(true);
  if (row_.contestIndexLast) AddTimer(0.3, &EpicRaid::waveMultiplier);
}

void EpicRaid::onUnitDestroyed(UnitHandle unit) {
  if (!unit.defender()) return;
  ++destroyed;
  if (row_.form != WaveStart::ClockDriven)
    for (std::size_t i = 0; i < row_.waves.size(); ++i)
      if (destroyed == row_.waves[i].threshold) release(i);
  if (destroyed == row_.winnableCount) SetWinnable(true);
}

void EpicRaid::release(std::size_t wave) {
  if (row_.form == WaveStart::Warned) {
    AddTimer(0.5, warnings_[wave]);
    AddTimer(1.5, spawns_[wave]);
  } else {
    AddTimer(row_.waveDelay, spawns_[wave]);
  }
}

void EpicRaid::warn(const std::vector<std::string>& locators) {
  for (const std::string& at : locators) PlayVFX(kWarningEffect, at);
}

void EpicRaid::spawn(const Groups& groups) {
  for (const Entry& e : groups) {
    const Value id = e.pick.drawn ? GetRandomisedRandomThing(e.pick.id) : Value(e.pick.id);
    // A list that gives nothing leaves its place in the wave empty.
    if (id.isText()) RespawnUnits(id.asText(), e.level);
  }
}

void EpicRaid::spawnWave(std::size_t wave) {
  for (const std::string& spoil : row_.waves[wave].spoils) GiveDefenderSpoil(spoil);
  spawn(row_.waves[wave].groups);
}

void EpicRaid::drawWave(std::size_t wave) {
  const Wave& w = row_.waves[wave];
  // Every slot draws first, slot 1 first; the draw value of a slot is named after the wave before it.
  const std::string base = "randomSpawn" + std::to_string(wave + 1);
  std::vector<std::int64_t> picked(w.parts.size(), 0);
  for (std::size_t p = 0; p < w.parts.size(); ++p) {
    const WavePart& part = w.parts[p];
    if (part.slot == 0) continue;
    const std::string name = base + (part.slot == 1 ? "" : part.slot == 2 ? "a" : "b");
    picked[p] = draws_[name] = random(part.pick, part.pick);
  }
  for (std::size_t p = 0; p < w.parts.size(); ++p) {
    const WavePart& part = w.parts[p];
    if (part.slot == 0) {
      warn(part.warnAt);
    } else if (!part.silent) {
      const auto& subGroups = row_.subGroups[static_cast<std::size_t>(part.slot - 1)];
      const auto sub = static_cast<std::size_t>(picked[p] - 1);
      if (sub < subGroups.size()) warn(subGroups[sub]);
    }
    if (groupFunctions_[wave][p]) AddTimer(1.0, groupFunctions_[wave][p]);
  }
}

}  // namespace bs::levels::epic_raid
