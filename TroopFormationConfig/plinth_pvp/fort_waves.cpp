// The fort-wave members that are site maps.
#include "TroopFormationConfig/shared/fort_waves.hpp"

#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

using namespace fort;

namespace {

// Built during static initialisation and copied into the rows when siteMembers() first runs, so
// that call must come after it, not from another file's static initialiser.
const std::vector<FortRequest> kSitePreview = {{"rand2"}, {"rand3"}, {"rand4"}, {"rand1"}};

// The table is a function static because the makers registered below keep references to its rows.
// The entry that carries kWinnable differs by map: the one at 11 for the first, at 3 for the
// second, at 4 for "hordes". In "hordes" the first three markers are its thresholds 4, 6 and 11
// divided by 14, about 0.29, 0.43 and 0.79, so a changed threshold needs its marker changed too.
const std::vector<std::pair<std::string, FortWaves>>& siteMembers() {
  static const std::vector<std::pair<std::string, FortWaves>> table = {
      {"B_GrindS_Berserker_med",
       {.circle = true,
        .introLine = FortLine{kGuardPortrait, "TXT_FORTWAVES1_INTRO"},
        .firstLine = FortLine{kKobar, "TXT_FORTWAVES1_WAVE1"},
        .thresholds = {{3, {wave("rand2"), line(kKobar, "TXT_FORTWAVES1_WAVE2")}},
                       {5, {wave("rand3"), line(kKobar, "TXT_FORTWAVES1_WAVE3")}},
                       {11, {wave("rand4"), line(kKobar, "TXT_FORTWAVES1_WAVE4"), kWinnable}}},
        .preview = kSitePreview}},
      {"B_GrindS_Guardian_wide",
       {.firstLine = FortLine{kGuardPortrait, "TXT_FORTWAVES1_WAVE1"},
        .thresholds = {{3, {wave("rand2"), line(kGuardPortrait, "TXT_FORTWAVES1_WAVE2"), kWinnable}},
                       {5, {wave("rand3"), line(kGuardPortrait, "TXT_FORTWAVES1_WAVE3")}},
                       {7, {wave("rand4"), line(kRediruzu, "TXT_FORTWAVES1_WAVE4")}}},
        .preview = kSitePreview}},
      {"hordes",
       {.levels = FortLevels::Fixed,
        .army = 18,
        .army1 = 18,
        .army2 = 18,
        .titan = 25,
        .queued = {"ElderStone_EnergyProp", "ElderStone_EnergyPropStones"},
        .protectRule = true,
        .markers = {4.0 / 14, 6.0 / 14, 11.0 / 14, 1.0},
        .firstWave = LevelGlobal::Army1,
        .glows = true,
        .thresholds = {{4, {wave("rand2", LevelGlobal::Army1), kWinnable}},
                       {6, {wave("rand3")}},
                       {11, {wave("rand4"), kTitan}}},
        .starting = {{"start", LevelGlobal::Army2, true}},
        .preview = {{"start", LevelGlobal::Army2},
                    {"rand2"},
                    {"rand3"},
                    {"rand4"},
                    {"titan", LevelGlobal::Titan},
                    {"rand1", LevelGlobal::Army1, true}}}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> fortWaveLevels() {
  std::vector<LevelEntry> out;
  for (const auto& [name, row] : siteMembers()) {
    // Each row is checked before its level is registered.
    checkFortWaves(name, row);
    // `level` captures its arguments by value; std::cref makes that capture a reference to the
    // static row instead of a copy of it.
    out.push_back(level<FortWaveLevel>(name, std::cref(row)));
  }
  return out;
}

}  // namespace bs::levels
