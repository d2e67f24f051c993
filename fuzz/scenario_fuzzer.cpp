// libFuzzer target for the scenario language: no input may crash or hang it, every input the parser
// refuses is refused with a ScenarioError naming a line of that input ("FILE:LINE: message"), and every
// input it accepts is played: its map and army set up on a real level, deployed, Fight pressed and the
// first seconds of the battle run with the scenario's actions. So a scenario whose setup asks for more
// memory or time than its limits allow fails under the fuzzer's own limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sim/scenario.hpp"

namespace {

// Under automatic play this level presses Fight at 14 s; the run ends a few seconds later.
constexpr const char* kLevel = "AdventureElithen1";
constexpr double kPlaySeconds = 20;

// Room for any setup (a unit makes four entries at the most, entering its area as it is spawned) and
// for an action on every unit after it. Past it the fuzzer would measure how many actions a scenario
// holds, each of them bounded, rather than what the scenario sets up.
constexpr std::size_t kTraceBound = 8 * bs::sim::kMaxUnits;
struct TraceBound {};

// Counts the trace and keeps none of it; stops the run once the trace passes the bound.
class BoundedSink final : public bs::sim::TraceSink {
 public:
  void write(const bs::sim::TraceEntry&, const bs::sim::TraceParts*) override {
    if (++entries_ > kTraceBound) throw TraceBound{};
  }

 private:
  std::size_t entries_ = 0;
};

void checkRefusal(std::string_view text, const bs::sim::ScenarioError& e) {
  std::size_t lines = 1;
  for (char c : text) lines += c == '\n';
  // Only a file larger than the limit is refused as a whole, at no line.
  const bool wholeFile = e.line() == 0 && text.size() > bs::sim::kMaxScenarioBytes;
  const std::string prefix = "fuzz.scn" + (wholeFile ? std::string() : ":" + std::to_string(e.line())) + ": ";
  if ((!wholeFile && (e.line() < 1 || static_cast<std::size_t>(e.line()) > lines)) || e.message().empty() ||
      std::string_view(e.what()).substr(0, prefix.size()) != prefix)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  bs::sim::Scenario scenario;
  try {
    scenario = bs::sim::parseScenario(text, "fuzz.scn");
  } catch (const bs::sim::ScenarioError& e) {
    checkRefusal(text, e);
    return 0;
  }
  // Automatic play always, so every battle reaches Fight and places the army, whatever the scenario's
  // `auto` says; its own actions come on top, those after the end of the run unplayed.
  BoundedSink sink;
  bs::sim::BattleOptions options = scenario.options;
  options.autoPlay = true;
  options.end = kPlaySeconds;
  options.traceSink = &sink;
  try {
    bs::sim::Battle battle(kLevel, options);
    bs::sim::schedule(battle, scenario);
    battle.deploy();
    battle.run();
  } catch (const TraceBound&) {
  }
  return 0;  // any other exception escapes and is reported as a crash
}
