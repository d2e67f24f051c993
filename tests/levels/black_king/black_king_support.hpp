// What the black king levels' tests share: the campaign tests' trace readers and a few short forms.
#pragma once

#include <string>

#include "tests/levels/campaign/campaign_support.hpp"

namespace bs::black_king_test {

using campaign_test::at;
using campaign_test::Lines;
using campaign_test::ops;
using campaign_test::opsStarting;

// What the level did from `mark` on: its host operations without the library's log lines, the timer
// queue's clock requests and the queries of units and areas.
inline bool bookkeeping(std::string l) {
  if (auto blank = l.find(' '); blank != std::string::npos && l[0] >= '0' && l[0] <= '9')
    l.erase(0, blank + 1);
  for (const char* p : {"ScriptPrint(", "ScriptGetTime(", "ScriptSetNextTimer(", "GetUnit"})
    if (l.starts_with(p)) return true;
  return false;
}
inline Lines acts(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  for (std::string& l : ops(b, mark))
    if (!bookkeeping(l)) out.push_back(std::move(l));
  return out;
}
// As acts, each line led by its script time (see campaign_test::at).
inline Lines timedActs(const sim::Battle& b, std::size_t mark = 0) {
  Lines out;
  for (std::string& l : campaign_test::timedOps(b, mark))
    if (!bookkeeping(l)) out.push_back(std::move(l));
  return out;
}

// The spawn line a level's SpawnUnits (or, with `respawn`, RespawnUnits) makes.
inline std::string spawn(const std::string& group, const std::string& level, bool respawn = false) {
  return "SpawnUnitsInternal(\"" + group + "\", " + (respawn ? "true" : "false") + ", " + level + ", " +
         (respawn ? "-1" : "0") + ", true)";
}
inline std::string respawn(const std::string& group, const std::string& level) {
  return spawn(group, level, true);
}

inline std::string guard(const std::string& key) {
  return "ShowDialog(\"talkingheads/full/guard\", \"" + key + "\")";
}

inline sim::BattleOptions castle(double level, int groupUnits = 3) {
  sim::BattleOptions o;
  o.host.castleLevel = level;
  o.host.madeUpGroupUnits = groupUnits;
  return o;
}

// Kills `n` living defenders, the first listed each time.
inline void killDefenders(sim::Battle& b, int n) {
  for (int i = 0; i < n && !b.defenders().empty(); ++i) b.kill(b.defenders().front());
}

}  // namespace bs::black_king_test
