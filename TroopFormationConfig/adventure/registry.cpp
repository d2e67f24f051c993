// The twelve adventure levels and the seven factions; every faction plays every level, so the 84
// registrations are the two tables crossed: "Adventure" + faction + level number.
#include "TroopFormationConfig/adventure/adventure.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

namespace {

using enum AdventureIntro;
using enum AdventureRelease;

// "<prefix><from><suffix>" .. "<prefix><to><suffix>", in number order.
std::vector<std::string> places(const std::string& prefix, int from, int to, const std::string& suffix = "") {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n) + suffix);
  return out;
}

// A train of timed waves one second apart, wave k warned at "vfx<k>".
std::vector<AdventureWave> timedTrain(int waves, double firstWarning) {
  std::vector<AdventureWave> out;
  for (int k = 1; k <= waves; ++k)
    out.push_back({.by = Timer, .delay = firstWarning + k - 1, .warnAt = {"vfx" + std::to_string(k)}});
  return out;
}

const std::vector<AdventureLevel>& adventureTable() {
  static const std::vector<AdventureLevel> table = {
      {.number = 1,
       .army = 10,
       .titan = 30,
       .waves = {{.kills = 3}, {.kills = 7, .warnAt = places("vfx", 1, 3), .warningName = "spawnVfx"}},
       .winnable = 11},
      {.number = 2,
       .army = 12,
       .titan = 40,
       .waves = {{.kills = 4}, {.kills = 8, .warnAt = places("vfx", 1, 2), .warningName = "spawnVfx"}},
       .winnable = 13},
      {.number = 3,
       .army = 14,
       .titan = 30,
       .intro = Framed,
       .targetCircle = "vfx1",
       .waves = {{.by = Trigger, .delay = 0.1, .warnAt = places("vfx", 1, 3, "wave1")},
                 {.by = Trigger,
                  .delay = 0.1,
                  .warnAt = {"vfx1wave2", "vfx2wave2", "vfx3wave2", "vfx1", "vfx2", "vfx3"}}},
       .winnable = 15},
      {.number = 4,
       .army = 16,
       .titan = 40,
       .waves = {{.kills = 5, .warnAt = {"vfx1", "vfx2"}},
                 {.kills = 11, .warnAt = {"vfx2", "vfx4", "vfx5", "vfx6"}}},
       .winnable = 17},
      {.number = 5,
       .army = 18,
       .titan = 50,
       .waves = {{.kills = 5}, {.kills = 11}},
       .winnable = 19,
       .previewWaves = 4},
      {.number = 6,
       .army = 20,
       .titan = 40,
       .intro = Framed,
       .targetCircle = "vfx11",
       .waves = {{.by = Trigger,
                  .delay = 3.5,
                  .warnAt = {"vfx1", "vfx2"},
                  .fireballsAt = {"fireball1", "fireball2"}},
                 {.by = Trigger,
                  .delay = 3.5,
                  .warnAt = {"vfx3", "vfx4"},
                  .fireballsAt = {"fireball3", "fireball4"}},
                 {.by = Trigger,
                  .delay = 3.5,
                  .warnAt = {"vfx5", "vfx6"},
                  .fireballsAt = {"fireball5", "fireball6"}},
                 {.by = Trigger, .delay = 0.5, .warnAt = places("vfx", 7, 11)}},
       .winnable = 21,
       .previewWaves = 4},
      {.number = 7,
       .army = 22,
       .titan = 50,
       .waves = {{.kills = 6, .warnAt = places("vfx", 1, 8)}, {.kills = 14, .warnAt = places("vfx", 1, 8)}},
       .winnable = 23},
      {.number = 8,
       .army = 24,
       .titan = 60,
       .waves = {{.by = Timer, .delay = 3, .warnAt = places("vfx", 1, 4)},
                 {.by = Timer, .delay = 6, .warnAt = places("vfx", 5, 7)},
                 {.by = Timer, .delay = 9, .warnAt = places("vfx", 8, 12)},
                 {.by = Timer, .delay = 12, .warnAt = places("vfx", 14, 18)},
                 {.by = Timer, .delay = 15, .warnAt = places("vfx", 19, 21)}},
       .winnable = 25,
       .previewWaves = 5},
      {.number = 9,
       .army = 25,
       .titan = 60,
       .intro = Framed,
       .waves = {{.kills = 7, .warnAt = places("vfx", 1, 3, "wave1")},
                 {.kills = 15, .warnAt = places("vfx", 1, 8, "wave2")}},
       .winnable = 25},
      {.number = 10,
       .army = 25,
       .titan = 60,
       .waves = timedTrain(18, 10),
       .titanAlone = true,
       .winnable = 27,
       .previewWaves = 17},
      {.number = 11,
       .army = 25,
       .titan = 60,
       .intro = Framed,
       .waves = {{.kills = 8, .warnAt = places("vfx", 1, 8, "wave1")},
                 {.kills = 17,
                  .warnAt = {"vfx1wave2", "vfx2wave2", "vfx3wave2", "vfx4wave2", "vfx6wave2", "vfx7wave2",
                             "vfx8wave2"}}},
       .winnable = 29},
      {.number = 12,
       .army = 25,
       .titan = 60,
       .waves = timedTrain(20, 5),
       .titanAlone = true,
       .winnable = 31,
       .previewWaves = 19},
  };
  return table;
}

const std::vector<AdventureFaction>& factionTable() {
  static const std::vector<AdventureFaction> table = {
      {.name = "Elithen",
       .word = "ELITHEN",
       .level1 = {"H_280", "H_105", "H_267"},
       .level3 = {"H_281", "H_106", "H_267"},
       .addedAt5To7 = {{{"EV_34_10"}, {"EV_37_10"}, {"EV_35_10"}}},
       .level8 = {"H_282_10", "H_167_10", "EV_38_10", "EV_41_10", "EV_38_10", "EV_257_10"},
       .addedAt11And12 = {{{"EV_301_10"}, {"EV_300_10"}}}},
      {.name = "Human",
       .word = "HUMAN",
       .level1 = {"H_288", "H_62", "H_300", "H_65", "H_308", "H_71", "H_168"},
       .level3 = {"H_289", "H_63", "H_301", "H_66", "H_309", "H_72", "H_168"},
       .addedAt5To7 = {{{"H_361_10", "H_362_10", "H_363_10", "EV_345_10"}, {"EV_240_10"}, {}}},
       .level8 = {"H_290_10", "H_186_10", "H_302_10", "H_246_10", "H_310_10", "H_171_10", "H_194_10",
                  "EV_260_10", "EV_346_10", "EV_411_10", "EV_412_10", "EV_378_10", "EV_241_10", "EV_224_10",
                  "EV_107_10"},
       .addedAt11And12 = {{{"EV_331_10", "EV_367_10", "EV_387_10"},
                           {"EV_332_10", "EV_448_10", "EV_388_10"}}}},
      {.name = "Mossmane",
       .word = "MOSSMANE",
       .level1 = {"H_47", "H_99", "H_199"},
       .level3 = {"H_48", "H_100", "H_199"},
       .addedAt5To7 = {{{"EV_79_10"}, {"EV_80_10"}, {"EV_67_10"}}},
       .level8 = {"H_177_10", "H_424_10", "EV_68_10", "EV_69_10", "EV_429_10", "EV_256_10"},
       .addedAt11And12 = {{{"EV_416_10"}, {"EV_415_10"}}}},
      {.name = "Ragnar",
       .word = "RAGNAR",
       .level1 = {"H_284", "H_108", "H_261"},
       .level3 = {"H_285", "H_109", "H_261"},
       .addedAt5To7 = {{{"EV_78_10"}, {"EV_83_10"}, {"EV_84_10"}}},
       .level8 = {"H_286_10", "H_415_10", "EV_86_10", "EV_75_10", "EV_425_10", "EV_259_10"},
       .addedAt11And12 = {{{"EV_333_10"}, {"EV_334_10"}}}},
      {.name = "Unak",
       .word = "UNAK",
       .level1 = {"H_5", "H_77", "H_18"},
       .level3 = {"H_6", "H_448", "H_18"},
       .addedAt5To7 = {{{"EV_24_10"}, {"EV_25_10"}, {"EV_23_10"}}},
       .level8 = {"H_165_10", "H_427_10", "H_174_10", "EV_28_10", "EV_29_10", "EV_258_10"},
       .addedAt11And12 = {{{"EV_298_10"}, {"EV_299_10"}}}},
      {.name = "Viking",
       .word = "VIKING",
       .level1 = {"H_375", "H_376", "EV_185"},
       .level3 = {"H_380", "H_381", "EV_185"},
       .addedAt5To7 = {{{"H_382_10"}, {"H_383_10"}, {"H_384_10"}}},
       .level8 = {"H_385_10", "H_515_10", "H_391_10", "H_393_10", "EV_255_10", "EV_276_10"},
       .addedAt11And12 = {{{"EV_272_10"}, {"EV_384_10"}}}},
      {.name = "Void",
       .word = "VOID",
       .level1 = {"H_518", "H_521", "H_540"},
       .level3 = {"H_519", "H_529", "H_540"},
       .addedAt5To7 = {{{"H_542_10"}, {"H_544_10"}, {"H_536_10"}}},
       .level8 = {"H_520_10", "H_530_10", "H_541_10", "H_543_10", "H_545_10", "H_539_10"},
       .addedAt11And12 = {{{"EV_328_10"}, {"EV_330_10"}}}},
  };
  return table;
}

}  // namespace

std::vector<LevelEntry> adventureLevels() {
  std::vector<LevelEntry> out;
  for (const AdventureFaction& faction : factionTable())
    for (const AdventureLevel& level : adventureTable())
      out.push_back(levels::kindLevel<Adventure>("Adventure" + faction.name + std::to_string(level.number),
                                             "adventure", std::cref(level), std::cref(faction)));
  return out;
}

}  // namespace bs::levels
