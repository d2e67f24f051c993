// What a released wave brings, exactly: effects, spoils and groups in order, with their delays after
// the threshold death, for the waves where members differ or where the order of a moment matters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/levels/epic_raid/epic_raid_support.hpp"

namespace bs::testing::epic_raid {
namespace {

// One moment of a battle to check: which level to play, which death to watch, and the full list of
// lines that death has to bring. Each case is played from the start of its own battle, so the
// cases share no state and can be added, removed or reordered freely.
struct ContentCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as GoogleTest requires of parameter names.
  const char* name;
  // Passed to the battle as the level to load. Several cases may name the same level with
  // different deaths: EpicRaidEvent_LVL6aV2 appears with 7, 14, 43 and 53.
  const char* level;
  // Counted from 1 since the fight began, across all waves and not within the current one. With 4,
  // three units die first and the fourth death is the one measured.
  int death;
  // Compared as a whole vector, so order, repeats and length all count. Lines that share a delay
  // must stand in the order in which the battle issues them.
  std::vector<std::string> lines;
};

// The block of five spoils that several waves bring before their groups. It must stay defined
// above kContents, because that table copies it while being initialized and objects in one source
// file are initialized in the order they are written. The order from D_1 to D_5 is itself part of
// what is checked.
const std::vector<std::string> kFiveDrops = {spoil("D_1"), spoil("D_2"), spoil("D_3"), spoil("D_4"),
                                             spoil("D_5")};

const ContentCase kContents[] = {
    {"L1aWave2Warned", "EpicRaidEvent_LVL1a", 4,
     cat({after(0.5, {warning("vfxTop1"), warning("vfxTop2"), warning("vfxBottomLeft1"),
                      warning("vfxBottomLeft2"), warning("vfxBottomRight1"), warning("vfxBottomRight2")}),
          after(1.5, respawnAll(18, {"ArcherTop1", "ArcherTop2", "ArcherTop3", "MilitiaRight1",
                                     "MilitiaRight2", "MilitiaLeft1", "MilitiaLeft2"}))})},
    {"L1aWave5HasNoEffects", "EpicRaidEvent_LVL1a", 25,
     after(1.5, respawnAll(20, {"SkeletonRaidRight", "SkeletonRaidLeft", "SkeletonTopLeft3",
                                "SkeletonTopRight2", "SkeletonTopLeft4", "SkeletonTopRight1"}))},
    {"L2aWave2DrawsTheCaveGroups", "EpicRaidEvent_LVL2a", 5,
     after(1.5, respawnAll(19, {"MilitiaCave1", "SpearmanCave2", "Skeleton2", "Skeleton3", "Skeleton4",
                                "Skeleton5", "Skeleton6"}))},
    {"L2bWave3EarlierAndUnwarned", "EpicRaidEvent_LVL2b", 10,
     after(1.5, respawnAll(19, {"SpearmanRaidTop", "MilitiaTop1", "MilitiaTop2", "MilitiaTop3", "MilitiaTop4",
                                "ArcherTop1", "ArcherTop2", "Skeleton3"}))},
    {"L3aWave6TitanFirst", "EpicRaidEvent_LVL3a", 36,
     after(1.5, {respawn("Titan", 30), respawn("Group1", 22), respawn("Group2", 22)})},
    {"L4aWave6OneLevelLower", "EpicRaidEvent_LVL4a", 37,
     after(1.5, {respawn("Titan", 30), respawn("TopRightGroup", 22), respawn("BottomRightGroup", 22),
                 respawn("UnakTop1", 21)})},
    {"L4bWave6Warned", "EpicRaidEvent_LVL4b", 37,
     cat({after(0.5, vfxRange("vfx", 1, 6)),
          after(1.5, {respawn("Titan", 30), respawn("TopRightGroup", 22), respawn("BottomRightGroup", 22),
                      respawn("UnakTop1", 22)})})},
    {"L4bWave4WarnsAtThree", "EpicRaidEvent_LVL4b", 21,
     cat({after(0.5, vfxRange("vfx", 4, 6)),
          after(1.5, respawnAll(21, {"ElithenRaidTop1", "ElithenRaidTop2", "ElithenLeft1", "ElithenRight1",
                                     "Skeleton4", "Skeleton3", "UnakTop1"}))})},
    {"L4aWave5SkeletonsLower", "EpicRaidEvent_LVL4a", 28,
     after(1.5, cat({respawnAll(22, {"TopRightGroup", "BottomRightGroup", "ElithenRaidTop2", "ElithenRight1",
                                     "ElithenLeft1"}),
                     respawnAll(21, {"Skeleton1", "Skeleton2"})}))},
    {"L4cWave5", "EpicRaidEvent_LVL4c", 28,
     after(1.5, respawnAll(22, {"TopRightGroup", "BottomRightGroup", "ElithenRaidTop2", "ElithenRight1",
                                "ElithenLeft1", "Skeleton1", "Skeleton2"}))},
    {"L5aWave3DrawsLeft", "EpicRaidEvent_LVL5a", 14,
     after(1.5, respawnAll(21, {"MossmaneGroupLeft1", "MilitiaRaidLeft1", "SkeletonRaidMiddle1",
                                "MossmaneRaidMiddle1", "UnakCloseRight1", "UnakCloseLeft1"}))},
    {"L5bWave3DrawsRight", "EpicRaidEvent_LVL5b", 14,
     after(1.5, respawnAll(21, {"MossmaneGroupRight1", "MilitiaRaidLeft1", "SkeletonRaidMiddle1",
                                "MossmaneRaidMiddle1", "UnakCloseRight1", "UnakCloseLeft1"}))},
    {"L5bWave7TitanFirst", "EpicRaidEvent_LVL5b", 44,
     after(1.5, cat({{respawn("Titan2", 40)},
                     respawnAll(25, {"MossmaneRaidCloseLeft1", "MossmaneRaidCloseRight1",
                                     "MilitiaCloseRight1", "SpearmanCloseRight1", "MilitiaCloseLeft1",
                                     "UnakCloseLeft1", "SkeletonBottomLeft1"})}))},
    {"L6bWave2", "EpicRaidEvent_LVL6b", 7,
     cat({after(0.5, vfxRange("", 3, 10)),
          after(1.5, respawnAll(23, {"RagnarRaidMiddleB1", "ArcherMiddleB1", "UnakMiddleA1", "RagnarTopLeft1",
                                     "RagnarTopRight1", "MilitiaMiddleA1", "SpearmenTopRight1"}))})},
    {"L6cWave2", "EpicRaidEvent_LVL6c", 7,
     cat({after(0.5, vfxRange("vfx", 1, 12)),
          after(1.5, respawnAll(23, {"RagnarRaidMiddleB1", "ArcherMiddleB1", "UnakMiddleA1", "RagnarTopLeft1",
                                     "RagnarTopRight1", "MilitiaMiddleA1", "SpearmanTopRight1"}))})},
    {"L6cWave7SkipsVfx7To9", "EpicRaidEvent_LVL6c", 53,
     cat({after(0.5, cat({vfxRange("vfx", 1, 6), vfxRange("vfx", 10, 12)})),
          after(1.5, cat({{respawn("Titan2", 40)},
                          respawnAll(25, {"MossmaneRaidMiddleA1", "RagnarRaidMiddleA1", "RagnarRaidMiddleB1",
                                          "ElithenBottomLeft1", "Skeleton1", "Skeleton4", "RagnarTopRight1",
                                          "RagnarTopLeft1", "MossmaneTopLeft1", "MossmaneTopRight1"})}))})},
    {"L6aV2Wave2SlotBySlot", "EpicRaidEvent_LVL6aV2", 7,
     cat({after(0.5, vfxRange("vfx", 1, 10)),
          after(1.5, respawnAll(23, {"RagnarRaidBottomLeft1", "Elithen1", "Militia1", "MossmaneRaid1",
                                     "Spearman1", "Mossmane2", "Ragnar4"}))})},
    {"L6aV2Wave3PicksSubGroups3And2", "EpicRaidEvent_LVL6aV2", 14,
     cat({after(0.5, cat({vfxRange("vfx", 21, 25), vfxRange("vfx", 16, 20)})),
          after(1.5, respawnAll(24, {"RagnarRaidBottomRight1", "Ragnar9", "Ragnar10", "SkeletonRaidBottom1",
                                     "Mossmane3", "Ragnar8", "Unak2", "Spearman2"}))})},
    {"L6aV2Wave6Fixed", "EpicRaidEvent_LVL6aV2", 43,
     cat({after(0.5, vfxRange("vfx", 6, 20)),
          after(1.5, cat({{respawn("Titan1", 30)},
                          respawnAll(25, {"RagnarRaidTopLeft1", "RagnarRaidTopRight1", "Militia2", "Unak1",
                                          "Unak2", "Spearman1", "Spearman2", "Archer1", "Ragnar4"})}))})},
    {"L6aV2Wave7TitanAddedFirst", "EpicRaidEvent_LVL6aV2", 53,
     cat({after(0.5, vfxRange("vfx", 6, 15)),
          after(1.5,
                cat({{respawn("Titan2", 40)},
                     respawnAll(25, {"RagnarRaidBottomMiddle1", "Ragnar5", "Militia2", "Ragnar6", "Archer1",
                                     "RagnarRaidTopLeft1", "Mossmane2", "Unak1", "Ragnar4"})}))})},
    {"L7aV3Wave2", "EpicRaidEvent_LVL7aV3", 9,
     cat({after(1.0, cat({vfxRange("", 1, 3), vfxRange("", 10, 12)})),
          after(2.0, respawnAll(24, {"Spearman1", "Militia1", "Archer1", "UnakRaid1", "Unak1", "Elithen4",
                                     "Militia4", "Archer4", "StormMaidenRaid4", "StormMaiden4"}))})},
    {"L7aV3Wave6TitanAfterTheSlots", "EpicRaidEvent_LVL7aV3", 56,
     cat({after(1.0,
                cat({vfxRange("", 1, 3), vfxRange("", 13, 15), vfxRange("", 16, 18), vfxRange("", 4, 6)})),
          after(2.0,
                cat({respawnAll(25, {"Unak1", "Militia1", "Archer1", "Ragnar1", "Spearmen1", "RagnarRaid1",
                                     "Elithen5", "Militia5", "Mossmane5", "StormMaidenRaid5", "Ragnar5",
                                     "Mossmane6", "StormMaiden6", "ElithenRaid6"}),
                     {respawn("Titan1", 30)}}))})},
    {"L7aV3Wave7Militia3Twice", "EpicRaidEvent_LVL7aV3", 70,
     cat({after(1.0, vfxRange("", 1, 15)),
          after(2.0, cat({{respawn("Titan2", 40)},
                          respawnAll(25, {"Elithen2", "Militia2", "StormMaiden4", "StormMaiden5", "Elithen5",
                                          "Militia3", "Archer1", "StormMaidenRaid4", "RagnarRaid5",
                                          "Mossmane4", "Mossmane5", "Unak2", "Ragnar2", "Militia3"})}))})},
    {"L7bWave6SameSixLocators", "EpicRaidEvent_LVL7b", 56,
     cat({after(0.5, vfxRange("", 1, 6)),
          after(1.5,
                cat({{respawn("Titan1", 30)},
                     respawnAll(25, {"ElithenRaidMiddle1", "ElithenRaidMiddle2", "StormMaidenRaidMiddle1",
                                     "Skeleton1", "Skeleton2", "StormMaidenRight1", "StormMaidenRight2",
                                     "StormMaidenLeft1", "StormMaidenLeft2", "StormMaidenBottomLeft1",
                                     "StormMaidenBottomRight1", "UnakBottomRight1", "UnakBottomLeft1"})}))})},
    {"L7cWave2Unannounced", "EpicRaidEvent_LVL7c", 9,
     after(1.5,
           respawnAll(24, {"StormMaidenRaidTopLeft1", "StormMaidenRaidTopRight1", "StormMaidenRaidMiddle1",
                           "StormMaidenTopRight1", "StormMaidenTopLeft1", "Skeleton1", "Skeleton2",
                           "ArcherMiddle1", "ArcherMiddle2", "MilitiaMiddle1"}))},
    {"L8aWave2", "EpicRaidEvent_LVL8a", 9,
     after(1.5,
           respawnAll(25, {"RagnarRaidTopLeft1", "RagnarRaidTopRight1", "MossmaneRaidTop1", "HordeTopRight1",
                           "HordeTopRight2", "HordeTopLeft1", "HordeTopLeft2", "HordeTop1", "UnakTopRight1",
                           "UnakTopRight2", "UnakTopLeft1", "UnakTopLeft2"}))},
    {"L8aWave7HordeTopRight1Twice", "EpicRaidEvent_LVL8a", 74,
     after(1.5,
           cat({{respawn("Titan2", 50)},
                respawnAll(25, {"SkeletonRaidMiddle1", "SkeletonRaidRight1", "SkeletonRaidLeft1",
                                "MossmaneRaidTop1", "HordeRight1", "HordeRight2", "HordeLeft1", "HordeLeft2",
                                "HordeTopRight1", "HordeTopLeft1", "RagnarTopLeft1", "UnakTopLeft1",
                                "RagnarTopRight1", "HordeTopRight1", "StormMaidenTop1"})}))},
    {"L9aWave4SpoilsFirst", "EpicRaidEvent_LVL9a", 34,
     cat({after(0.5, vfxRange("vfx", 1, 15)), after(1.5, cat({kFiveDrops, {respawn("wave4", 25)}}))})},
    {"L9aWave8", "EpicRaidEvent_LVL9a", 84,
     cat({after(0.5, vfxRange("vfx", 7, 9)),
          after(1.5, cat({kFiveDrops, {respawn("wave8", 25), respawn("Titan2", 50)}}))})},
    {"L9bWave8WarnsAt9Alone", "EpicRaidEvent_LVL9b", 84,
     cat({after(0.5, {warning("9")}),
          after(1.5, cat({kFiveDrops, {respawn("wave8", 25), respawn("Titan2", 50)}}))})},
    {"L9cWave7TitanAfterItsGroup", "EpicRaidEvent_LVL9c", 70,
     after(1.5, {respawn("wave7", 25), respawn("Titan1", 40)})},
    {"L10bWave2", "EpicRaidEvent_LVL10b", 10,
     after(0.5, respawnAll(25, {"SkeletonRaid2", "MilitiaRaid2", "Skeleton1", "Skeleton2", "Skeleton3",
                                "Skeleton4", "Mossmane1", "Ragnar2", "Unak1", "Spearman1", "Militia1",
                                "Militia2", "RagnarX1", "RagnarX2"}))},
    {"L10bWave4SpoilsFirst", "EpicRaidEvent_LVL10b", 38,
     after(0.5, cat({kFiveDrops,
                     respawnAll(25, {"RagnarRaid1", "MossmaneRaid2", "MilitiaRaid3", "Unak2", "Spearman1",
                                     "Unak1", "Archer1", "Spearman2", "Militia1", "Militia2", "Ragnar1",
                                     "Ragnar2", "Mossmane2", "MaidenX1", "MaidenX2"})}))},
    {"L10bWave7TitanFirst", "EpicRaidEvent_LVL10b", 84,
     after(0.5, cat({{respawn("Titan3", 55)},
                     respawnAll(
                         25, {"MossmaneRaid2", "MilitiaRaid2", "RagnarRaid1", "MaidenRaid1", "Unak2",
                              "Ragnar2", "Mossmane1", "Archer1", "Spearman2", "Unak1", "Spearman1", "Horde1",
                              "Horde2", "Horde3", "Horde4", "Maiden1", "MossmaneX1", "MaidenX2"})}))},
};

// Adds no state of its own and exists to give the parameterized test its case type. Everything a
// case needs is built inside the test body.
class EpicRaidContent : public ::testing::TestWithParam<ContentCase> {};

// Kills units one at a time up to the one before the threshold, then records what the next death
// sets off and compares it with the table. The whole run is made once for each of two wall clock
// values, so content that came out differently under the two would fail at least one of the
// comparisons.
TEST_P(EpicRaidContent, TheThresholdDeathBringsExactlyThis) {
  const ContentCase& c = GetParam();
  // These waves draw only from lists of one group, so every battle brings the same.
  for (std::int64_t wall : {1, 1700000000}) {
    // A new battle for each clock value, so no deaths or pending waves carry over from the first
    // run to the second.
    sim::Battle b(c.level, crowded(wall));
    // Has to come before the first kill, since the table counts deaths from the start of the
    // fight.
    toFight(b, kToFight);
    // Stops one short of the threshold: for a case with death 37 this loop makes 36 kills and
    // leaves the 37th to be measured below.
    for (int death = 1; death < c.death; ++death) {
      // A failed kill ends the test here, because every later death would be miscounted and the
      // comparison would look at the wrong moment. It also skips the second clock value.
      ASSERT_TRUE(killOne(b));
      // Lets the waves released by earlier deaths arrive completely before the next kill. The
      // longest delay in the table is 2.0 s, so 2.5 s keeps lines of a previous wave from spilling
      // into the measured stretch.
      b.advance(2.5);
    }
    // Taken with no time passing before the kill, so it is the zero point for the delays written
    // in the table.
    const double t0 = b.now();
    // Must be set before the kill and not after it, so that lines issued at the very moment of
    // death are included too.
    const std::size_t mark = b.mark();
    ASSERT_TRUE(killOne(b));
    // Has to outlast the longest expected delay. At 2.0 s the L7aV3 groups arrive with half a
    // second to spare, whereas a wait of 1.5 s would cut them off. A new case with a longer delay
    // needs a longer wait here.
    b.advance(2.5);
    // A mismatch does not stop the loop, so the other clock value is still tried, and the message
    // tells which of the two runs failed.
    EXPECT_EQ(waveLines(b, mark, t0), c.lines) << "wall clock " << wall;
  }
}

// Names each test after its case, as in
// Waves/EpicRaidContent.TheThresholdDeathBringsExactlyThis/L1aWave2Warned, so a single wave can be
// picked with a test filter and a failure names the wave instead of an index.
INSTANTIATE_TEST_SUITE_P(Waves, EpicRaidContent, ::testing::ValuesIn(kContents),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bs::testing::epic_raid
