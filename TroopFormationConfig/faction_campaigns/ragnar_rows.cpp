// The ragnar campaign's template missions.
#include "TroopFormationConfig/faction_campaigns/rows.hpp"

namespace bs::levels {

namespace {
using enum Lv;
using idioms::Hud;
}  // namespace

// The table is handed out by const reference, so callers share one copy and cannot change a row. A
// caller that needs a different level or threshold has to copy the row first.
const std::vector<FactionCampaignRow>& ragnarCampaignRows() {
  // The static is filled on the first call only, and initialising it is thread-safe in C++. In
  // campaign_ragnar_1 the second later is nested in the first, so its 0.3 s count from the moment
  // the camera control is taken, not from the intro: 0.1 + 0.3 = 0.4 s. Moved out beside the
  // first, it would open Fight 0.1 s sooner. That row is also the only one here with a HUD lock;
  // the others differ just in levels, groups, kill counts, traps and previews.
  static const std::vector<FactionCampaignRow> rows = {
      // Fight opens 0.4 s after the intro; the camera control is never given back.
      {"campaign_ragnar_1",
       {.army = 11,
        .army1 = 11,
        .army2 = 11,
        .army3 = 11,
        .spellLevel = 0,
        .starting = {{"start", Army}, {"ragnar", Army3}},
        .thresholds = {{5, {winnable()}}},
        .winnableBeforeTroops = true,
        .deployStart = {hud(false)},
        .intro = {later(0.1, "framecamera", {cameraControl(false), later(0.3, "buttonunlock", {hud(true)})})},
        .hudLock = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection}}},
      {"campaign_ragnar_2",
       {.army = 12,
        .army1 = 12,
        .army2 = 12,
        .army3 = 12,
        .spellLevel = 0,
        .starting = {{"start", Army}},
        .thresholds = {{2, {S("start1")}}, {6, {endgameAfter(8)}}},
        .preview = {{"start1", Army}}}},
      {"campaign_ragnar_3",
       {.army = 13,
        .army1 = 13,
        .army2 = 13,
        .army3 = 13,
        .spellLevel = 0,
        .starting = {{"start", Army}},
        .thresholds = {{3, {R("start2", Army1)}}, {8, {winnable()}}},
        .traps = {{.area = "trap", .steps = {R("start1", Army1)}, .atLevelStart = true}},
        .preview = {{"start1", Army1}, {"start2", Army1}}}},
      {"campaign_ragnar_2_3",
       {.army = 14,
        .army3 = 14,
        .spellLevel = 9,
        .starting = {{"start", Army}, {"ragnar", Army3}},
        .thresholds = {{6, {winnable()}}}}},
      {"campaign_ragnar_2_4",
       {.army = 12,
        .army3 = 12,
        .spellLevel = 9,
        .starting = {{"start", Army}},
        .thresholds = {{1, {S("ragnar", Army3)}}, {5, {winnable()}}},
        .preview = {{"ragnar", Army3}}}},
      {"campaign_ragnar_2_5",
       {.army = 13,
        .spellLevel = 9,
        .starting = {{"start", Army}, {"start1", Army}, {"start2", Army}},
        .thresholds = {{2, {order("start1", "charge1")}},
                       {5, {order("start2", "charge2")}},
                       {8, {winnable()}}}}},
      {"campaign_ragnar_2_8",
       {.army = 12, .spellLevel = 9, .starting = {{"start", Army}}, .thresholds = {{5, {winnable()}}}}},
      {"campaign_ragnar_2_9",
       {.army = 13, .spellLevel = 9, .starting = {{"start", Army}}, .thresholds = {{6, {winnable()}}}}},
      {"campaign_ragnar_3_1",
       {.army = 13, .spellLevel = 11, .starting = {{"start", Army}}, .thresholds = {{6, {winnable()}}}}},
      {"campaign_ragnar_3_4",
       {.army = 13,
        .army1 = 13,
        .spellLevel = 11,
        .starting = {{"start", Army}, {"hero1", Army}, {"hero2", Army}},
        .thresholds = {{5, {S("start2")}}, {9, {winnable()}}},
        .traps = {{.area = "trap", .steps = {S("start1")}, .atLevelStart = true}},
        .preview = {{"start1", Army}, {"start2", Army}}}},
  };
  // The rows outlive the call because the vector is static; a plain local here would leave the
  // caller with a dangling reference.
  return rows;
}

}  // namespace bs::levels
