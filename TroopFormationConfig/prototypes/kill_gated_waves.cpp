// The defence waves: enemy deaths bring the next enemies, three groups at three kill counts under a
// "WAVES" bar, on the waves-bar defence of the story campaign, here with no preview and no starting
// group.
#include "TroopFormationConfig/campaign/chapter4_8/common.hpp"
#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"
#include "TroopFormationConfig/shared/waves_bar.hpp"

namespace bs::levels::prototypes {

namespace {

using ch48::kWinnable;
using ch48::spawn;
using ch48::wave;

// Groups "spawn1" to "spawn3" at the three counts, the third with the victory rule back; the bar's
// markers are the counts over the level's own total.
ch48::WavesBarLevel defenceWaves(int first, int second, int third, double over) {
  return {.army = 0,
          .markers = {first / over, second / over, third / over, 1.0},
          .thresholds = {{first, {wave(spawn("spawn1"))}},
                         {second, {wave(spawn("spawn2"))}},
                         {third, {wave(spawn("spawn3")), kWinnable}}},
          .introLine = "TXT_DEFENSE_SKEL_INTRO",
          .preview = false};
}

const std::vector<std::pair<std::string, ch48::WavesBarLevel>>& defenceWaveMembers() {
  static const std::vector<std::pair<std::string, ch48::WavesBarLevel>> table = {
      {"defense_wave_1", defenceWaves(4, 8, 11, 16)},
      {"defense_wave_4", defenceWaves(4, 8, 11, 18)},
      {"defense_wave_militia_1", defenceWaves(3, 6, 9, 12)},
      {"defense_wave_militia_2", defenceWaves(3, 7, 10, 15)},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> defenceWaveLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, row] : defenceWaveMembers()) {
    ch48::checkWavesBarRow(name, row);
    out.push_back(level<ch48::WavesBar>(name, std::cref(row)));
  }
  return out;
}

}  // namespace bs::levels::prototypes
