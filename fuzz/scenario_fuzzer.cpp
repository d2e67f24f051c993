// libFuzzer target for the scenario parser: no input may crash or hang it, and every input it refuses
// is refused with a ScenarioError naming a line of that input ("FILE:LINE: message").
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sim/scenario.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    bs::sim::parseScenario(text, "fuzz.scn");
  } catch (const bs::sim::ScenarioError& e) {
    std::size_t lines = 1;
    for (char c : text) lines += c == '\n';
    const std::string prefix = "fuzz.scn:" + std::to_string(e.line()) + ": ";
    if (e.line() < 1 || static_cast<std::size_t>(e.line()) > lines || e.message().empty() ||
        std::string_view(e.what()).substr(0, prefix.size()) != prefix)
      std::abort();
  }
  return 0;  // any other exception escapes and is reported as a crash
}
