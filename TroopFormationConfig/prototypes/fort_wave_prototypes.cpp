// The prototypes of the fort-wave defence: six scaled by the castle level, with no preview, and
// waves2 at fixed levels with a titan that follows the last wave by a second.
#include "TroopFormationConfig/prototypes/wave_prototypes.hpp"
#include "TroopFormationConfig/shared/fort_waves.hpp"

namespace bs::levels::prototypes {

namespace {

using namespace fort;

const std::vector<double> kFourteenths = {4.0 / 14, 6.0 / 14, 11.0 / 14, 1.0};
const FortLine kIntro{idioms::kGuardPortrait, "TXT_FORTWAVES1_INTRO"};

// FortWaves3, FortWaves4 and FortWaves5 are one level under three names.
const FortWaves kFortWaves3 = {
    .levels = FortLevels::Castle,
    .circle = true,
    .protectRule = true,
    .markers = kFourteenths,
    .introLine = kIntro,
    .firstLine = FortLine{kKobar, "TXT_FORTWAVES1_WAVE1"},
    .thresholds = {{4, {wave("rand2"), line(kKobar, "TXT_FORTWAVES1_WAVE2")}},
                   {6, {wave("rand3"), line(kKobar, "TXT_FORTWAVES1_WAVE3")}},
                   {11, {wave("rand4"), line(kKobar, "TXT_FORTWAVES1_WAVE4"), kWinnable}}}};

const std::vector<std::pair<std::string, FortWaves>>& members() {
  static const std::vector<std::pair<std::string, FortWaves>> table = {
      // The first enemies are the battle map's own: no wave at the battle start.
      {"FortWaves1",
       {.levels = FortLevels::Castle,
        .circle = true,
        .protectRule = true,
        .markers = kFourteenths,
        .firstWave = std::nullopt,
        .introLine = kIntro,
        .firstLine = FortLine{idioms::kGuardPortrait, "TXT_FORTWAVES1_WAVE1"},
        .thresholds = {{4, {wave("rand2"), line(idioms::kGuardPortrait, "TXT_FORTWAVES1_WAVE2")}},
                       {6, {wave("rand3"), line(idioms::kGuardPortrait, "TXT_FORTWAVES1_WAVE3")}},
                       {11, {wave("rand4"), line(kRediruzu, "TXT_FORTWAVES1_WAVE4"), kWinnable}}}}},
      // Its bar keeps the markers of FortWaves1 while its waves come later.
      {"FortWaves2",
       {.levels = FortLevels::Castle,
        .circle = true,
        .protectRule = true,
        .markers = kFourteenths,
        .introLine = kIntro,
        .firstLine = FortLine{kKobar, "TXT_FORTWAVES2_WAVE1"},
        .thresholds = {{6, {wave("rand2"), line(kKobar, "TXT_FORTWAVES1_WAVE2")}},
                       {12, {wave("rand3"), line(kKobar, "TXT_FORTWAVES1_WAVE3")}},
                       {16, {wave("rand4"), line(kKobar, "TXT_FORTWAVES1_WAVE4"), kWinnable}}}}},
      {"FortWaves3", kFortWaves3},
      {"FortWaves4", kFortWaves3},
      {"FortWaves5", kFortWaves3},
      // No bar, no protect rule and no wave at the battle start; the circle only marks the place, and a
      // 240 s clock runs.
      {"egoskelFortWaves1",
       {.levels = FortLevels::Castle,
        .circle = true,
        .firstWave = std::nullopt,
        .clock = 240,
        .introLine = kIntro,
        .firstLine = FortLine{idioms::kGuardPortrait, "TXT_FORTWAVES1_WAVE1"},
        .thresholds = {{4, {wave("rand2"), line(idioms::kGuardPortrait, "TXT_FORTWAVES1_WAVE2"), kWinnable}},
                       {6, {wave("rand3"), line(idioms::kGuardPortrait, "TXT_FORTWAVES1_WAVE3")}},
                       {8, {wave("rand4"), line(kRediruzu, "TXT_FORTWAVES1_WAVE4")}}}}},
      {"waves2",
       {.levels = FortLevels::FixedInCreate,
        .army = 5,
        .army2 = 5,
        .titan = 11,
        .queued = {idioms::kWarningEffect},
        .protectRule = true,
        .markers = {2.0 / 12, 5.0 / 12, 7.0 / 12, 1.0},
        .introLine = kIntro,
        .thresholds = {{2, {kWinnable, wave("rand2", LevelGlobal::Army2)}},
                       {5, {wave("rand3")}},
                       {7, {kTitanInOneSecond, warning("fx1"), wave("rand4", LevelGlobal::Army2)}}},
        .preview = {{"rand1", LevelGlobal::Army2},
                    {"rand2"},
                    {"rand3"},
                    {"rand4", LevelGlobal::Army2},
                    {"titan", LevelGlobal::Titan}}}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> fortWavePrototypeLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, row] : members()) {
    checkFortWaves(name, row);
    out.push_back(level<FortWaveLevel>(name, std::cref(row)));
  }
  return out;
}

}  // namespace bs::levels::prototypes
