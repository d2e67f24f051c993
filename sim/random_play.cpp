#include "sim/random_play.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "sim/battle.hpp"
#include "sim/scenario.hpp"

namespace bs::sim {

namespace {

// Keeps what the survey reads from an automatic run's calls.
class SurveySink final : public TraceSink {
 public:
  explicit SurveySink(LevelSurvey& s) : s_(s) {}
  bool wantsParts() const override { return true; }
  void write(const TraceEntry& e, const TraceParts* p) override {
    if (e.kind != TraceEntry::Kind::Call || !p) return;
    const std::string_view op = p->name;
    auto text = [&](std::size_t i) -> std::string {
      return i < p->args.size() && p->args[i].isText() ? p->args[i].asText() : std::string();
    };
    auto keep = [](std::set<std::string>& into, const std::string& word) {
      if (!word.empty() && into.size() < 64) into.insert(word);
    };
    if (op == "PlayCameraAnimation") keep(s_.cameras, text(0));
    if (op == "PlayTutorialMovie" || op == "PlayTutorialMovieOnUnit" || op == "PlaySwfMovie")
      keep(s_.movies, text(0));
    if (op == "CastSpell" || op == "CastSpellOnUnit" || op == "GiveSpellImmediate" || op == "DropSpell" ||
        op == "GetSpellCast")
      keep(s_.spells, text(0));
    if (op == "DropSpell") keep(s_.drops, text(2));
    if (op.find("Trigger") != std::string_view::npos) keep(s_.areas, text(0));
    if ((op.starts_with("ShowDialog") || op == "ScriptShowMessageBox") && s_.dialogue.size() < 256)
      s_.dialogue.push_back(e.time);
    if (s_.orders.size() >= 1024) return;
    for (const Value& v : p->args) {
      if (v.isUnit() && v.asUnit().valid()) {
        s_.orders.push_back({e.time, v.asUnit().hostId()});
        return;
      }
    }
    if (op.find("Spawn") != std::string_view::npos || op.find("Move") != std::string_view::npos)
      s_.orders.push_back({e.time, 0});
  }

 private:
  LevelSurvey& s_;
};

// splitmix64: small, fast and the same everywhere, so a seed means the same scenario on any machine.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::size_t below(std::size_t n) { return n ? static_cast<std::size_t>(next() % n) : 0; }
  bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
  template <class C>
  const auto& pick(const C& c) {
    auto it = c.begin();
    std::advance(it, below(c.size()));
    return *it;
  }

 private:
  std::uint64_t state_;
};

// A word as the scenario language reads it back: quoted when it holds blanks, quotes, backslashes or
// a comment sign. Words with line breaks or other control characters cannot be written and are left out.
bool writable(std::string_view w) {
  return !w.empty() &&
         std::none_of(w.begin(), w.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}
std::string word(std::string_view w) {
  if (w.find_first_of(" \t\"\\#") == std::string_view::npos) return std::string(w);
  std::string out = "\"";
  for (char c : w) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

std::string timeText(double t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", t);
  return buf;
}

template <class C>
std::vector<std::string> writableOf(const C& words) {
  std::vector<std::string> out;
  for (const std::string& w : words)
    if (writable(w)) out.push_back(w);
  return out;
}

// What the actions of one scenario are drawn from: the survey's words that a scenario can hold, the
// run's end and the random source; and the actions drawn so far. Each draw is a statement of its own,
// so the order of the draws, and with it the scenario a seed makes, does not depend on the order in
// which a compiler evaluates the parts of an expression.
struct ScenarioDraw {
  ScenarioDraw(const LevelSurvey& s, Rng& r, double runEnd) : survey(s), rng(r), end(runEnd) {
    areas = writableOf(s.areas);
    cameras = writableOf(s.cameras);
    for (const char* c : {"CAMERA_INTRO*", "BATTLE_START"}) cameras.push_back(c);
    movies = writableOf(s.movies);
    drops = writableOf(s.drops);
    spells = writableOf(s.spells);
    if (spells.empty()) spells.push_back("Fireball");
    for (const LevelSurvey::Group& g : s.groups)
      if (writable(g.name) && writable(g.type)) groups.push_back(&g);
  }

  void at(double t, std::string what) { actions.emplace_back(t, std::move(what)); }
  // The action is drawn first (it is the argument), then its moment, anywhere in the run.
  void atAnyTime(std::string what) {
    const double t = anyTime();
    at(t, std::move(what));
  }

  std::string selector() {
    switch (rng.below(6)) {
      case 0:
        return "unit#" + std::to_string(1 + rng.below(survey.units + 5));
      case 1:
        return "side:" + std::to_string(rng.below(2));
      case 2:
        return "all side:" + std::to_string(rng.below(4));
      case 3:
        if (!groups.empty()) return word("group:" + rng.pick(groups)->name);
        return "side:1";
      case 4:
        if (!groups.empty()) return "all " + word("group:" + rng.pick(groups)->name);
        return "all side:1";
      default:
        return std::to_string(1 + rng.below(3)) + " type:*";
    }
  }
  // A moment the level acted at (under automatic play), or anywhere in the run.
  double when(const std::vector<double>& moments) {
    double t;
    if (moments.empty() || rng.chance(40)) {
      t = static_cast<double>(rng.below(static_cast<std::size_t>(end * 10))) / 10;
    } else {
      t = rng.pick(moments);
      t += static_cast<double>(rng.below(4)) / 2;
    }
    return std::min(t, end);
  }
  double anyTime() { return when({}); }
  double dialogueTime() { return when(survey.dialogue); }
  std::string pickSpell() { return word(rng.pick(spells)); }
  std::string spellLevel() { return std::to_string(1 + rng.below(5)); }

  const LevelSurvey& survey;
  Rng& rng;
  const double end;
  std::vector<std::string> areas, cameras, movies, drops, spells;
  std::vector<const LevelSurvey::Group*> groups;
  std::vector<std::pair<double, std::string>> actions;
  bool standNext = false;  // the next order without an area to go to stands its ground
};

// One kind of action: its share of the draws (of the table's total) and how one is drawn.
struct ActionKind {
  std::size_t shares;
  void (*draw)(ScenarioDraw&);
};

constexpr ActionKind kActionKinds[] = {
    // Kill a unit the level has just ordered about.
    {.shares = 2,
     .draw =
         [](ScenarioDraw& d) {
           const LevelSurvey::Moment m =
               d.survey.orders.empty() ? LevelSurvey::Moment{} : d.rng.pick(d.survey.orders);
           const double t = std::min(d.end, m.time + static_cast<double>(d.rng.below(3)) / 2);
           d.at(t,
                m.unit && d.rng.chance(70) ? "kill unit#" + std::to_string(m.unit) : "kill " + d.selector());
         }},
    // Enter and leave areas, again and again, with units from every side.
    {.shares = 3,
     .draw =
         [](ScenarioDraw& d) {
           if (d.areas.empty()) return;
           const std::string area = word(d.rng.pick(d.areas));
           const std::string sel = d.selector();
           double t = d.anyTime();
           for (int k = 1 + static_cast<int>(d.rng.below(4)); k > 0 && t <= d.end; --k) {
             d.at(t, "enter " + area + " " + sel);
             if (d.rng.chance(70))
               d.at(std::min(d.end, t + static_cast<double>(d.rng.below(3))), "leave " + area + " " + sel);
             t += static_cast<double>(d.rng.below(20)) / 2;
           }
         }},
    // Close a message box or end a talking head early, or twice.
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           const double t = d.dialogueTime();
           const char* what = d.rng.chance(50) ? "box-close" : "talk-end";
           d.at(t, what);
           if (d.rng.chance(30)) d.at(t, what);
         }},
    // Report a camera's end early, late or twice.
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           const double t = d.anyTime();
           const std::string camera = "camera " + word(d.rng.pick(d.cameras));
           d.at(t, camera);
           if (d.rng.chance(30)) d.at(std::min(d.end, t + static_cast<double>(d.rng.below(3))), camera);
         }},
    // Fight at an odd moment, and twice.
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           const double t = d.anyTime();
           d.at(t, "fight");
           if (d.rng.chance(40)) d.at(t, "fight");
         }},
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           const std::string level = d.spellLevel();
           d.atAnyTime("cast " + d.pickSpell() + " " + level);
         }},
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           const std::string level = d.spellLevel();
           d.atAnyTime("collect " + d.pickSpell() + " " + level);
         }},
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           d.atAnyTime("drop " + (d.drops.empty() ? std::string("drop1") : word(d.rng.pick(d.drops))));
         }},
    {.shares = 1, .draw = [](ScenarioDraw& d) { d.atAnyTime("reinforce"); }},
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           static constexpr std::array<const char*, 6> kKeys = {"1", "2", "3", "space", "escape", "A"};
           d.atAnyTime(std::string("key ") + d.rng.pick(kKeys));
         }},
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           const std::string percent = std::to_string(d.rng.below(101));
           d.atAnyTime("health " + d.selector() + " " + percent);
         }},
    {.shares = 1, .draw = [](ScenarioDraw& d) { d.atAnyTime("engaged " + d.selector()); }},
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           if (d.rng.chance(50))
             d.atAnyTime("select " + d.selector());
           else
             d.atAnyTime(d.rng.chance(50) ? "deselect" : "multiselect");
         }},
    // Order units to attack, to stand their ground or into an area.
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           std::string type;
           if (d.areas.empty()) {
             // The two types take turns rather than add a draw, so the scenario's other draws stay
             // where they were.
             type = d.standNext ? "STAND_GROUND" : "attack";
             d.standNext = !d.standNext;
           } else {
             const std::size_t roll = d.rng.below(100);
             type = roll < 15 ? "attack" : roll < 30 ? "STAND_GROUND" : word(d.rng.pick(d.areas));
           }
           d.atAnyTime("order " + d.selector() + " " + type);
         }},
    {.shares = 1,
     .draw =
         [](ScenarioDraw& d) {
           d.atAnyTime(d.movies.empty() || d.rng.chance(20) ? "movie-end movie"
                                                            : "movie-end " + word(d.rng.pick(d.movies)));
         }},
    {.shares = 1, .draw = [](ScenarioDraw& d) { d.atAnyTime(d.rng.chance(50) ? "skip" : "cinematic-end"); }},
    {.shares = 1, .draw = [](ScenarioDraw& d) { d.atAnyTime("kill " + d.selector()); }},
};

constexpr std::size_t kActionShares = [] {
  std::size_t n = 0;
  for (const ActionKind& k : kActionKinds) n += k.shares;
  return n;
}();

const ActionKind& drawKind(Rng& rng) {
  std::size_t share = rng.below(kActionShares);
  for (const ActionKind& k : kActionKinds) {
    if (share < k.shares) return k;
    share -= k.shares;
  }
  return kActionKinds[0];  // not reached: the shares add up to kActionShares
}

}  // namespace

LevelSurvey survey(const LevelFactory& makeLevel) {
  LevelSurvey s;
  SurveySink sink(s);
  BattleOptions options = Scenario::defaultOptions();
  options.traceSink = &sink;
  Battle battle(makeLevel, options);
  battle.deploy();
  battle.run();
  for (const std::string& area : battle.state().library().triggerNames())
    if (s.areas.size() < 64) s.areas.insert(area);
  SimHost& host = battle.host();
  s.units = static_cast<std::uint32_t>(host.unitCount());
  auto addGroup = [&](const std::string& name, const std::string& type, int side) {
    if (name.empty() || name.find('*') != std::string::npos) return;
    for (LevelSurvey::Group& g : s.groups)
      if (g.name == name) {
        g.count = std::min(g.count + 1, 5);
        return;
      }
    if (s.groups.size() < 64) s.groups.push_back({name, type.empty() ? name : type, side, 1});
  };
  for (std::uint32_t id = 1; id <= s.units; ++id) {
    const SimHost::UnitRec& r = *host.unit(host.handle(id));
    addGroup(r.spawnId, r.type, toInteger<int>(r.side));
  }
  for (const SpawnRequest& r : preview(makeLevel, options.host)) addGroup(r.spawnId, r.spawnId, 1);
  return s;
}

std::string randomScenario(const LevelSurvey& s, std::uint64_t seed) {
  Rng rng(seed);
  const bool onTop = rng.chance(50);
  const double end = 60 + static_cast<double>(rng.below(541));
  std::string out = "# sequence-break play, seed " + std::to_string(seed) + "\n";
  out += "seed " + std::to_string(seed) + "\n";
  out += "end " + timeText(end) + "\n";
  if (!onTop) out += "auto off\n";

  ScenarioDraw d(s, rng, end);
  // Units placed inside areas from the start: a group the level spawns, declared standing in an area.
  if (!d.areas.empty() && !d.groups.empty() && rng.chance(50)) {
    std::set<std::string> placed;
    for (int n = 1 + static_cast<int>(rng.below(3)); n > 0; --n) {
      const LevelSurvey::Group& g = *rng.pick(d.groups);
      if (!placed.insert(g.name).second) continue;
      out += "group " + word(g.name) + " side " + std::to_string(std::clamp(g.side, 0, 3)) + " units " +
             word(g.type + "x" + std::to_string(g.count)) + " in " + word(rng.pick(d.areas)) + "\n";
    }
  }

  const std::size_t count = 20 + rng.below(181);
  for (std::size_t i = 0; i < count; ++i) drawKind(rng).draw(d);
  std::stable_sort(d.actions.begin(), d.actions.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [t, what] : d.actions) out += "at " + timeText(t) + " " + what + "\n";
  return out;
}

}  // namespace bs::sim
