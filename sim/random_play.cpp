#include "sim/random_play.hpp"

#include <algorithm>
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
    addGroup(r.spawnId, r.type, static_cast<int>(r.side));
  }
  for (const SpawnRequest& r : preview(makeLevel, options.host)) addGroup(r.spawnId, r.spawnId, 1);
  return s;
}

std::string randomScenario(const LevelSurvey& s, std::uint64_t seed) {
  // Each draw is a statement of its own or the only draw in its expression, so the draws come in the
  // order written whatever the compiler's order of operands: a seed is one scenario on every build.
  Rng rng(seed);
  const bool onTop = rng.chance(50);
  const double end = 60 + static_cast<double>(rng.below(541));
  std::string out = "# sequence-break play, seed " + std::to_string(seed) + "\n";
  out += "seed " + std::to_string(seed) + "\n";
  out += "end " + timeText(end) + "\n";
  if (!onTop) out += "auto off\n";

  const std::vector<std::string> areas = writableOf(s.areas);
  std::vector<std::string> cameras = writableOf(s.cameras);
  for (const char* c : {"CAMERA_INTRO*", "BATTLE_START"}) cameras.push_back(c);
  const std::vector<std::string> movies = writableOf(s.movies), drops = writableOf(s.drops);
  std::vector<std::string> spells = writableOf(s.spells);
  if (spells.empty()) spells.push_back("Fireball");
  std::vector<const LevelSurvey::Group*> groups;
  for (const LevelSurvey::Group& g : s.groups)
    if (writable(g.name) && writable(g.type)) groups.push_back(&g);

  // Units placed inside areas from the start: a group the level spawns, declared standing in an area.
  if (!areas.empty() && !groups.empty() && rng.chance(50)) {
    std::set<std::string> placed;
    for (int n = 1 + static_cast<int>(rng.below(3)); n > 0; --n) {
      const LevelSurvey::Group& g = *rng.pick(groups);
      if (!placed.insert(g.name).second) continue;
      out += "group " + word(g.name) + " side " + std::to_string(std::clamp(g.side, 0, 3)) + " units " +
             word(g.type + "x" + std::to_string(g.count)) + " in " + word(rng.pick(areas)) + "\n";
    }
  }

  auto selector = [&]() -> std::string {
    switch (rng.below(6)) {
      case 0:
        return "unit#" + std::to_string(1 + rng.below(s.units + 5));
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
  };
  // A moment the level acted at (under automatic play), or anywhere in the run.
  auto when = [&](const auto& moments, auto timeOf) {
    if (moments.empty() || rng.chance(40))
      return std::min(static_cast<double>(rng.below(static_cast<std::size_t>(end * 10))) / 10, end);
    const double moment = timeOf(rng.pick(moments));
    return std::min(moment + static_cast<double>(rng.below(4)) / 2, end);
  };
  auto anyTime = [&] { return when(std::vector<double>{}, [](double t) { return t; }); };
  auto dialogueTime = [&] { return when(s.dialogue, [](double t) { return t; }); };

  std::vector<std::pair<double, std::string>> actions;
  auto at = [&](double t, std::string what) { actions.emplace_back(t, std::move(what)); };
  const std::size_t count = 20 + rng.below(181);
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t kind = rng.below(20);
    switch (kind) {
      case 0:
      case 1: {  // kill a unit the level has just ordered about
        const auto& m = s.orders.empty() ? LevelSurvey::Moment{} : rng.pick(s.orders);
        const double t = std::min(end, m.time + static_cast<double>(rng.below(3)) / 2);
        at(t, m.unit && rng.chance(70) ? "kill unit#" + std::to_string(m.unit) : "kill " + selector());
        break;
      }
      case 2:
      case 3:
      case 4: {  // enter and leave areas, again and again, with units from every side
        if (areas.empty()) break;
        const std::string area = word(rng.pick(areas));
        const std::string sel = selector();
        double t = anyTime();
        for (int k = 1 + static_cast<int>(rng.below(4)); k > 0 && t <= end; --k) {
          at(t, "enter " + area + " " + sel);
          if (rng.chance(70))
            at(std::min(end, t + static_cast<double>(rng.below(3))), "leave " + area + " " + sel);
          t += static_cast<double>(rng.below(20)) / 2;
        }
        break;
      }
      case 5: {  // close a message box or end a talking head early, or twice
        const double t = dialogueTime();
        const char* what = rng.chance(50) ? "box-close" : "talk-end";
        at(t, what);
        if (rng.chance(30)) at(t, what);
        break;
      }
      case 6: {  // report a camera's end early, late or twice
        const double t = anyTime();
        const std::string camera = "camera " + word(rng.pick(cameras));
        at(t, camera);
        if (rng.chance(30)) at(std::min(end, t + static_cast<double>(rng.below(3))), camera);
        break;
      }
      case 7: {  // Fight at an odd moment, and twice
        const double t = anyTime();
        at(t, "fight");
        if (rng.chance(40)) at(t, "fight");
        break;
      }
      case 8:
      case 9: {
        const double t = anyTime();
        const std::string spell = word(rng.pick(spells));
        at(t, (kind == 8 ? "cast " : "collect ") + spell + " " + std::to_string(1 + rng.below(5)));
        break;
      }
      case 10: {
        const double t = anyTime();
        at(t, "drop " + (drops.empty() ? std::string("drop1") : word(rng.pick(drops))));
        break;
      }
      case 11:
        at(anyTime(), "reinforce");
        break;
      case 12: {
        const double t = anyTime();
        at(t, "key " + std::string(rng.pick(std::vector<const char*>{"1", "2", "3", "space", "escape", "A"})));
        break;
      }
      case 13: {
        const double t = anyTime();
        const std::string sel = selector();
        at(t, "health " + sel + " " + std::to_string(rng.below(101)));
        break;
      }
      case 14: {
        const double t = anyTime();
        at(t, "engaged " + selector());
        break;
      }
      case 15: {
        const double t = anyTime();
        at(t, rng.chance(50) ? "select " + selector() : (rng.chance(50) ? "deselect" : "multiselect"));
        break;
      }
      case 16: {
        const double t = anyTime();
        const std::string sel = selector();
        at(t, "order " + sel + " " + (areas.empty() || rng.chance(30) ? "attack" : word(rng.pick(areas))));
        break;
      }
      case 17: {
        const double t = anyTime();
        at(t, movies.empty() || rng.chance(20) ? "movie-end movie" : "movie-end " + word(rng.pick(movies)));
        break;
      }
      case 18: {
        const double t = anyTime();
        at(t, rng.chance(50) ? "skip" : "cinematic-end");
        break;
      }
      default: {
        const double t = anyTime();
        at(t, "kill " + selector());
        break;
      }
    }
  }
  std::stable_sort(actions.begin(), actions.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [t, what] : actions) out += "at " + timeText(t) + " " + what + "\n";
  return out;
}

}  // namespace bs::sim
