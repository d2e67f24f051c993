// The chapter 4 to 8 members of the waves-bar defence.
#include "TroopFormationConfig/shared/waves_bar.hpp"

#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::ch48 {

namespace {
// Keeps the waves-bar battles as rows of data and turns each row into a level registration. The
// rows sit in one table, built on first use and kept until the program ends. wavesBarLevels walks
// it in order, checks a row, then registers it under its name with a reference to that row. A
// battle here has no code of its own.
struct Member {
  const char* name;
  WavesBarLevel row;
};

// The table is static and handed out by const reference because the registrations refer to its
// rows; a temporary copy would leave them dangling.
const std::vector<Member>& members() {
  // Marks divide a double, since 3 / 13 in integers is 0 while 3.0 / 13 is about 0.23. Marks and
  // thresholds are separate lists: campaign6d_2 uses 3, 6 and 9 in both, but campaign8d_1 has its
  // first mark at 5/14 and its first threshold at 3.
  static const std::vector<Member> table = {
      {"campaign6b_1",
       {.armyInCreate = true,
        .markers = {2.0 / 10, 4.0 / 10, 6.0 / 10, 8.0 / 10, 1.0},
        .thresholds = {{1, {wave(respawn("militia1")), line("TXT_PVE_WAVES1_1")}},
                       {4, {kWinnable, wave(spawn("Militia2")), line("TXT_PVE_WAVES1_2")}},
                       {6, {wave(respawn("militia1"))}}},
        .previewLater = {spawn("militia1"), respawn("militia1"), spawn("Militia2")}}},
      {"campaign6d_2",
       {.army = 7,
        .starting = {spawn("wave1")},
        .markers = {3.0 / 13, 6.0 / 13, 9.0 / 13, 1.0},
        .thresholds = {{3, {kWinnable, wave(respawn("wave2"))}},
                       {6, {wave(respawn("wave3"))}},
                       {9, {wave(respawn("wave4"))}}},
        .protectArea = true,
        .previewLater = {spawn("wave2"), spawn("wave3"), spawn("wave4")}}},
      {"campaign6f_3",
       {.army = 8,
        .starting = {spawn("start")},
        .markers = {4.0 / 14, 8.0 / 14, 10.0 / 14, 1.0},
        .thresholds = {{4, {wave(respawn("start1"))}},
                       {8, {wave(respawn("start2"))}},
                       {10, {wave(respawn("start3"))}},
                       {13, {kWinnable}}},
        .protectArea = true,
        .previewLater = {spawn("start1"), spawn("start2"), spawn("start3")}}},
      {"campaign8d_1",
       {.army = 19,
        .starting = {spawn("militia")},
        .markers = {5.0 / 14, 10.0 / 14, 14.0 / 14, 1.0},
        .thresholds = {{3, {wave(respawn("militia1")), line("TXT_PVE_WAVES1_1")}},
                       {6, {kWinnable, wave(spawn("militia2")), line("TXT_PVE_WAVES1_2")}},
                       {10, {wave(spawn("militia3"))}}},
        .previewLater = {spawn("militia1"), spawn("militia2"), spawn("militia3")}}},
      {"campaign8e_3",
       {.army = 20,
        .deployGroups = {spawn("start")},
        .markers = {4.0 / 16, 8.0 / 16, 11.0 / 16, 1.0},
        .thresholds = {{4, {wave(spawn("spawn1"))}},
                       {8, {wave(spawn("spawn2"))}},
                       {11, {wave(spawn("spawn3")), kWinnable}}},
        .introLine = "TXT_DEFENSE_SKEL_INTRO",
        .previewLater = {spawn("spawn1"), spawn("spawn2"), spawn("spawn3"), spawn("start")}}},
  };
  return table;
}
}  // namespace

std::vector<LevelEntry> wavesBarLevels() {
  std::vector<LevelEntry> out;
  for (const Member& m : members()) {
    checkWavesBarRow(m.name, m.row);
    // The reference outlives this call because the row belongs to the static table, not to the
    // local vector.
    out.push_back(level<WavesBar>(m.name, std::cref(m.row)));
  }
  return out;
}

}  // namespace bs::levels::ch48
