// The ranger campaign's numbers, one table per chapter: unit levels, battle clock, kill total and the
// callback that makes the battle winnable after it, and the plinth inspector's list.
#include <stdexcept>

#include "TroopFormationConfig/faction_campaigns/ranger_campaign.hpp"

namespace bs::levels {

namespace {
using enum LevelGlobal;

// Holds the ranger missions' numbers as constant rows, four to a chapter, and finds a row by its
// level name. A row states what differs from the struct's defaults, so campaign_ranger_1_2, which
// sets no clock, keeps the default one. Preview pairs name a level rather than give its number: in
// campaign_ranger_1_1 "spawn3" points to Army1, which that row sets to 5, and "spawnRanger3" to
// Titan, which is 3. Changing a level in a row therefore moves its previewed groups with it.
// Designated initializers must stay in the order in which the struct declares its fields.
const RangerMissionParams kChapter1[] = {
    {.name = "campaign_ranger_1_1",  // the cutscene groups' levels are the level's own
     .army = 4,
     .army1 = 5,
     .titan = 3,
     .clock = 300,
     .killTotal = 10,
     .preview = {{"start", Army},
                 {"spawn1", Army},
                 {"spawn2", Army},
                 {"spawn3", Army1},
                 {"spawnRanger1", Army},
                 {"spawnRanger2", Army},
                 {"spawnRanger3", Titan}}},
    {.name = "campaign_ranger_1_2",
     .army = 5,
     .army1 = 5,
     .titan = 4,
     .killTotal = 9,
     .finalCallback = "win",
     .preview =
         {{"rangerally", None}, {"start", Army}, {"titan", Titan}, {"pikes", Army1}, {"militia", Army}}},
    {.name = "campaign_ranger_1_3",
     .army = 5,
     .army1 = 6,
     .titan = 5,
     .clock = 300,
     .killTotal = 7,
     .preview =
         {{"pikemen", Army}, {"militia", Army}, {"archers", Army1}, {"titan", Titan}, {"militia2", Army1}}},
    {.name = "campaign_ranger_1_4",
     .army1 = 5,
     .army2 = 4,
     .titan = 5,
     .clock = 300,
     .killTotal = 11,
     // "archer2" is previewed at `Army1` though the battle brings it at `Army2`.
     .preview = {{"start", Army2},
                 {"skel1", Army2},
                 {"skel2", Army2},
                 {"skel3", Army2},
                 {"pike1", Army2},
                 {"pike2", Army2},
                 {"archer2", Army1},
                 {"titan", Titan},
                 {"skel4", Army1},
                 {"skel5", Army1},
                 {"moss1", Army1}}},
};

// The callback field is the name under which RangerMission registers winnableAgain, here "win" for
// campaign_ranger_2_3 and the default for the others. The kill timer takes the method itself, so
// the name matters to whatever calls the function by name. campaign_ranger_2_1 sets no titan
// level, and its preview refers to none.
const RangerMissionParams kChapter2[] = {
    {.name = "campaign_ranger_2_1",
     .army = 7,
     .army1 = 5,
     .army2 = 4,
     .clock = 300,
     .killTotal = 14,
     .preview = {{"start", Army2}, {"startpikes", Army}, {"wave2", Army1}, {"militia", Army}}},
    {.name = "campaign_ranger_2_2",  // the preview shows the first corridor's groups
     .army = 8,
     .army1 = 9,
     .army2 = 10,
     .titan = 10,
     .clock = 300,
     .killTotal = 10,
     .preview = {{"mossmane", Army},
                 {"militiatop", Army},
                 {"militiamiddle", Army},
                 {"ragnarcenter", Army1},
                 {"spawn6", Army1},
                 {"titan", Titan},
                 {"pikes", Army2}}},
    {.name = "campaign_ranger_2_3",  // `Army2` is never set: the second-half groups come at level -1
     .army = 10,
     .army1 = 11,  // read nowhere
     .titan = 10,
     .clock = 300,
     .killTotal = 14,
     .finalCallback = "win",
     .queuesGlow = false,
     .preview = {{"titan", Titan},
                 {"militia", Army},
                 {"militia2", Army},
                 {"militia3", Army2},
                 {"archers", Army},
                 {"archers2", Army2},
                 {"ragnar", Army},
                 {"ragnar2", Army2},
                 {"mossmane", Army},
                 {"mossmane2", Army2}}},
    {.name = "campaign_ranger_2_4",
     .army = 11,
     .army1 = 12,
     .titan = 18,
     .clock = 300,
     .killTotal = 30,
     .preview = {{"titan", Titan},
                 {"unak", Army1},
                 {"skelright", Army},
                 {"militia", Army},
                 {"skelleft", Army},
                 {"archpike", Army},
                 {"mossmane", Army},
                 {"elithen", Army}}},
};

// campaign_ranger_3_2 is the row with a delay of its own: its thirtieth kill starts a timer of 5 s
// where the others keep the default. campaign_ranger_3_1 leaves out army and campaign_ranger_3_4
// leaves out army2, and their previews keep clear of those levels; a group added at one of them
// needs the level set in the row first.
const RangerMissionParams kChapter3[] = {
    {.name = "campaign_ranger_3_1",
     .army1 = 14,
     .army2 = 15,
     .army3 = 16,
     .titan = 14,
     .clock = 360,
     .killTotal = 20,
     .preview =
         {{"spawn1", Army1}, {"spawn2", Army2}, {"spawn3", Army3}, {"final", Army2}, {"titan", Titan}}},
    {.name = "campaign_ranger_3_2",  // the mossmane rescuers are not previewed
     .army = 17,
     .army1 = 18,
     .army2 = 19,
     .clock = 420,
     .killTotal = 30,
     .finalCallback = "win",
     .finalDelay = 5,
     .preview = {{"start", Army},
                 {"12", Army},
                 {"10", Army},
                 {"8", Army1},
                 {"6", Army1},
                 {"4", Army2},
                 {"4rag", Army},
                 {"2", Army2},
                 {"ranger1", Army2},
                 {"ranger2", Army2},
                 {"ranger3", Army2},
                 {"ranger4", Army2},
                 {"ranger5", Army2},
                 {"ranger6", Army2}}},
    {.name = "campaign_ranger_3_3",  // "titanwall" is previewed one level above the battle's
     .army = 19,
     .army1 = 20,
     .army2 = 21,
     .titan = 28,
     .clock = 360,
     .killTotal = 21,
     .queuesGlow = false,
     .preview = {{"start", Army},
                 {"mossmane1", Army},
                 {"mossmane2", Army},
                 {"mossmane3", Army1},
                 {"mossmane4", Army1},
                 {"right", Army2},
                 {"left", Army2},
                 {"portalright", Army2},
                 {"portalleft", Army2},
                 {"titan", Titan},
                 {"titanwall", Army2}}},
    {.name = "campaign_ranger_3_4",  // the allies and their mossmane are not previewed
     .army = 22,
     .army1 = 23,
     .army3 = 25,
     .titan = 35,
     .clock = 360,
     .killTotal = 29,
     .queuesGlow = false,
     .preview = {{"start", Army},
                 {"first1", Army},
                 {"first2", Army},
                 {"first3", Army},
                 {"first4", Army},
                 {"first5", Army},
                 {"first6", Army},
                 {"second1", Army1},
                 {"second2", Army1},
                 {"second3", Army1},
                 {"second4", Army1},
                 {"second5", Army1},
                 {"second6", Army1},
                 {"prefinal", Army3},
                 {"final", Army3},
                 {"titan", Titan}}},
};
}  // namespace

// Returns a reference into the tables, which last as long as the program, so a mission may keep
// it. The rows hold strings and vectors that are filled at start-up, so a static initializer in
// another source file must not call this: the tables may not be built yet.
const RangerMissionParams& rangerMission(std::string_view name) {
  // std::begin turns each table into a plain pointer and its size is lost, hence the fixed 4 in
  // the inner loop. Each chapter must keep exactly four rows: a fifth would not be found, and with
  // three the loop would read past the end. "campaign_ranger_2_3" fails against the four names of
  // the first table and matches the third of the second, at the seventh comparison.
  for (const auto* chapter : {std::begin(kChapter1), std::begin(kChapter2), std::begin(kChapter3)})
    for (const RangerMissionParams* p = chapter; p != chapter + 4; ++p)
      if (p->name == name) return *p;
  // A reference cannot stand for "not found", so an unknown name ends in an exception that carries
  // it. The match is exact, including case.
  throw std::invalid_argument("no ranger mission " + std::string(name));
}

}  // namespace bs::levels
