// The raid boss template: intro line on the intro camera, the boss (summoned after Fight in tier 1),
// self-re-arming troop and spell streams, spoils and the tier's contest index, and Win at 180 s.
// Tiers 3 to 5 bring back the second titan after each of its deaths; tiers 4 and 5 add allies at deploy.
// Every level is a row naming its element and its tier.
#include "TroopFormationConfig/raid_boss/raid_boss.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "TroopFormationConfig/kinds.hpp"
#include "TroopFormationConfig/shared/table_refs.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::raid_boss {

namespace {

// Each troop stream respawns one of its two groups at every firing.
constexpr const char* kTroopGroups[4][2] = {{"SM1", "SM6"}, {"SM3", "SM7"}, {"SM2", "SM4"}, {"SM5", "SM8"}};

// Each spell stream strikes one of its four places at every firing.
constexpr const char* kSpellTargets[4][4] = {{"spell4", "spell5", "spell6", "spell7"},
                                             {"spell8", "spell9", "spell10", "spell11"},
                                             {"spell12", "spell13", "spell14", "spell15"},
                                             {"spell16", "spell17", "spell18", "spell19"}};

// Allied slots: a warning place and the group for a draw of 1, 2 and 3. Tier 4 uses the first four.
struct AlliedSlot {
  // Where the warning effect plays, one second before the slot's group is requested.
  const char* locator;
  // Alternatives, not a set: spawnAllies requests one of the three for each slot.
  const char* groups[3];
};
// The order matters, because a tier uses the first alliedSlots entries: 4 stops after "spawn4" and
// 8 takes them all. The draws array in spawnAllies has its own fixed size of 8, so a longer table
// needs that array enlarged too.
constexpr AlliedSlot kAlliedSlots[8] = {
    {"spawn1", {"MilitiaAlly1", "ArcherAlly1", "SpearmenAlly1"}},
    {"spawn2", {"MilitiaAlly2", "ArcherAlly2", "SpearmenAlly2"}},
    {"spawn3", {"MiltiaAlly3", "ArcherAlly3", "SpearmenAlly3"}},
    {"spawn4", {"MilitiaAlly4", "ArcherAlly4", "SpearmenAlly4"}},
    {"spawn5", {"HordeAlly1", "RagnarAlly1", "ElithenAlly1"}},
    {"spawn6", {"HordeAlly2", "RagnarAlly2", "ElithenAlly2"}},
    {"spawn7", {"UnakAlly1", "MossmaneAlly1", "MaidenAlly1"}},
    {"spawn8", {"UnakAlly2", "MossmaneAlly2", "MaidenAlly2"}},
};

// Each name serves twice: as the group spawned at deploy and later killed, and as the place where
// the warning effect plays.
constexpr const char* kSummoningTitans[5] = {"Titan1", "Titan2", "Titan3", "Titan4", "Titan5"};

}  // namespace

// Picks the spoils list for a tier. Tier 1, like any number outside 2 to 5, gets an empty list, so
// the caller's loop simply gives nothing.
const std::vector<const char*>& Spoils::forTier(int tier) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<const char*> none;
  switch (tier) {
    case 2:
      return tier2;
    case 3:
      return tier3;
    case 4:
      return tier4;
    case 5:
      return tier5;
    default:
      return none;
  }
}

namespace {

// The values are used directly as indexes into elements(), counting from zero: Fire is 1 and
// selects the second row. A new element goes in the same position in both, or levels take another
// element's spell and spoils.
enum ElementId { Earth, Fire, Ice, Lightning, Physical, Poison, Void };

// Tier n sits at index n - 1, so the rows must stay in tier order. A field that a row leaves out
// takes the default declared in Tier; tier 2 is made of those defaults apart from its number.
const std::vector<Tier>& tiers() {
  // Built once and kept for the whole run, since the levels are handed pointers into this vector.
  static const std::vector<Tier> rows = {
      {.tier = 1,
       .titan = 20,
       .army = 10,
       .troopStarts = {20, 40, 60, 80},
       .troopPeriod = 25,
       .spellStarts = {15, 18, 21},
       .spellPeriod = 10,
       .summoningIntro = true},
      {.tier = 2},
      {.tier = 3,
       .titan = 50,
       .army = 20,
       .titan2 = 30,
       .troopStarts = {15, 35, 50, 65},
       .troopPeriod = 17.5,
       .spellStarts = {3, 5, 10, 13},
       .spellPeriod = 5},
      {.tier = 4,
       .titan = 60,
       .army = 25,
       .titan2 = 40,
       .allyArmy = 25,
       .alliedSlots = 4,
       .troopPeriod = 15,
       .spellPeriod = 3.5},
      {.tier = 5,
       .titan = 60,
       .army = 25,
       .titan2 = 50,
       .allyArmy = 25,
       .alliedSlots = 8,
       .troopStarts = {15, 30, 45, 60},
       .troopPeriod = 12.5,
       .spellPeriod = 3.5},
  };
  return rows;
}

// In the order of ElementId.
const std::vector<Element>& elements() {
  // Also static for the sake of the pointers handed to the levels. A null spell turns off both the
  // spell streams and the intro volley. The volley, summonedTitanSide and bursts are used by the
  // tier 1 intro alone.
  static const std::vector<Element> rows = {
      {.keyWord = "EARTH",
       .spoils = {.tier2 = {"H_285_5", "H_410_5", "EV_78_5"},
                  .tier3 = {"H_285_10", "H_410_10", "EV_78_10", "EV_83_10"},
                  .tier4 = {"H_286_5", "H_415_5", "EV_86_5", "EV_75_5"},
                  .tier5 = {"H_286_10", "H_415_10", "EV_86_10", "EV_75_10", "EV_432_10", "EV_333_10"}}},
      {.keyWord = "FIRE",
       .spell = "Fireball",
       .spoils = {.tier2 = {"H_6_5", "H_452_5", "EV_24_5"},
                  .tier3 = {"H_6_10", "H_452_10", "EV_24_10", "EV_25_10"},
                  .tier4 = {"H_165_5", "H_240_5", "EV_28_5", "EV_29_5"},
                  .tier5 = {"H_165_10", "H_240_10", "EV_28_10", "EV_29_10", "EV_298_10", "EV_299_10"}},
       // Six single casts, each place struck once at each level.
       .volley =
           {.casts =
                {{"spell1"}, {"spell2", true}, {"spell3"}, {"spell1", true}, {"spell2"}, {"spell3", true}},
            .castsPerStep = 1,
            .interval = 0.2,
            .introLevel = 5}},
      {.keyWord = "ICE",
       .spell = "Freeze",
       .spoils = {.tier2 = {"H_281_5", "H_460_5", "EV_34_5"},
                  .tier3 = {"H_281_10", "H_460_10", "EV_34_10", "EV_37_10"},
                  .tier4 = {"H_282_5", "H_167_5", "EV_207_5", "EV_208_5"},
                  .tier5 = {"H_282_10", "H_167_10", "EV_207_10", "EV_208_10", "EV_301_10", "EV_460_10"}}},
      {.keyWord = "LIGHTNING",
       .spell = "Lightning",
       .spoils = {.tier2 = {"H_380_5", "H_507_5", "H_382_5"},
                  .tier3 = {"H_380_10", "H_507_10", "H_382_10", "H_384_10"},
                  .tier4 = {"H_385_5", "H_515_5", "H_391_5", "H_393_5"},
                  .tier5 = {"H_385_10", "H_515_10", "H_391_10", "H_393_10", "H_272_10", "H_450_10"}},
       // Two salvos on the same three places.
       .volley = {.casts = {{"spell1"}, {"spell2"}, {"spell3"}, {"spell1"}, {"spell2"}, {"spell3"}},
                  .interval = 0.5},
       .summonedTitanSide = 2,
       .bursts = {0.825, 0.85, 0.8575, 0.9, 0.925, 0.95}},
      {.keyWord = "PHYSICAL",
       .spoils = {.tier2 = {"H_361_5", "H_362_5", "H_363_5", "H_289_5", "H_433_5", "H_301_5", "H_438_5",
                            "H_309_5", "H_443_5"},
                  .tier3 = {"H_361_10", "H_362_10", "H_363_10", "H_289_10", "H_433_10", "H_301_10",
                            "H_438_10", "H_309_10", "H_443_10", "H_345_10"},
                  .tier4 = {"H_361_10", "H_362_10", "H_363_10", "H_290_5", "H_186_5", "H_302_5", "H_246_5",
                            "H_310_5", "H_175_5", "EV_411_5", "EV_412_5", "EV_413_5"},
                  .tier5 = {"H_361_10", "H_362_10", "H_363_10", "H_290_10", "H_186_10", "H_302_10",
                            "H_246_10", "H_310_10", "H_175_10", "EV_411_10", "EV_412_10", "EV_413_10",
                            "EV_331_10", "EV_367_10", "EV_387_10"}}},
      {.keyWord = "POISON",
       .spell = "PoisonCloud",
       .spoils = {.tier2 = {"H_48_5", "H_458_5", "EV_79_5"},
                  .tier3 = {"H_48_10", "H_458_10", "EV_79_10", "EV_80_10"},
                  .tier4 = {"H_177_5", "H_424_5", "EV_68_5", "EV_69_5"},
                  .tier5 = {"H_177_10", "H_424_10", "EV_68_10", "EV_69_10", "EV_415_10", "EV_459_10"}},
       // The volley falls half a second after the titans die.
       .volley = {.delay = 0.5}},
      {.keyWord = "VOID",
       .spell = "Terror",
       .spoils = {.tier2 = {"H_519_5", "H_523_5", "H_540_5"},
                  .tier3 = {"H_519_10", "H_523_10", "H_540_10", "H_542_10"},
                  .tier4 = {"H_520_5", "H_531_5", "H_541_5", "H_543_5"},
                  .tier5 = {"H_520_10", "H_531_10", "H_541_10", "H_543_10", "EV_328_10", "EV_330_10"}}},
  };
  return rows;
}

}  // namespace

// Both pointers are dereferenced at once, so neither may be null. The dialog key is assembled from
// the two rows: FIRE with tier 3 gives "TXT_RAIDBOSS_FIRE_LVL3". Spells are cast at the army's
// level, except for the volley casts marked introLevel, which use SpellLevelIntro.
RaidBoss::RaidBoss(const Element* element, const Tier* tier)
    : element_(*element),
      tier_(*tier),
      textKey_(std::string("TXT_RAIDBOSS_") + element->keyWord + "_LVL" + std::to_string(tier->tier)),
      Titan(tier->titan),
      Army(tier->army),
      SpellLevel(tier->army),
      Titan2(tier->titan2),
      AllyArmy(tier->allyArmy),
      SpellLevelIntro(element->volley.introLevel) {
  // Seeds from the clock before anything is drawn, so that troop, spell and ally draws vary
  // between battles.
  randomseed(wallclock());
  define(handler::QueueAssets, &RaidBoss::QueueAssets);
  define(handler::onDeployStart, &RaidBoss::onDeployStart);
  define(handler::onCameraAnimationFinish, &RaidBoss::onCameraAnimationFinish);
  define(handler::onLevelStart, &RaidBoss::onLevelStart);
  // Tiers without a second titan keep the library's handler, which logs every death.
  if (tier_.titan2) define(handler::onUnitDestroyed, &RaidBoss::onUnitDestroyed);
}

// Every PlayVFX call in this file uses this one effect; another effect played here would need
// queueing as well.
void RaidBoss::QueueAssets() { QueueVFX(idioms::kWarningEffect); }

// Switches the player's controls as one group, so that hiding and restoring them cannot drift
// apart. They go off at deploy and come back through revealUI.
void RaidBoss::setHudEnabled(bool on) {
  EnableSelectionChange(on);
  SetMultipleUnitSelectionButtonEnabled(on);
  SetAutoOrdersButtonEnabled(on);
  SetFightButtonEnabled(on);
  SetStandGuardButtonEnabled(on);
}

// Sets the opposing sides while the controls are off. Tier 1 places the five summoning titans and
// leaves "Boss" to summonBoss; the other tiers place the boss right away.
void RaidBoss::onDeployStart() {
  // Holds for the deploy phase; onLevelStart replaces it with 180.
  SetBattleTimeoutTime(300, 0);
  setHudEnabled(false);
  // The return inside this branch is what keeps the boss off the field until the intro has played.
  // In tier 1 the five titans come at level 20 and "start" at level 10.
  if (tier_.summoningIntro) {
    for (const char* titan : kSummoningTitans) SpawnUnits(titan, Titan);
    SpawnUnits("start", Army);
    return;
  }
  SpawnUnits("start", Army);
  SpawnUnits("Boss", Titan);
  // A level of zero means the tier has no second titan, so nothing is requested.
  if (Titan2) SpawnUnits("Titan", Titan2);
}

// Runs the opening by timers counted from the end of the intro camera: ally warnings at 2 s,
// allies at 3 s, the dialog gone at 4 s and the controls back at 5 s. The ally steps happen only
// in tiers with allied slots.
void RaidBoss::onCameraAnimationFinish(std::string cameraName) {
  // The comparison is exact and the asterisk is an ordinary character in it, not a wildcard. The
  // controls are restored only past this test, so the name must match the camera's to the letter.
  if (cameraName != "CAMERA_INTRO*") return;
  ShowDialogEternalInPosition(idioms::kGuardPortrait, textKey_, "BOTTOM_LEFT");
  // Tier 1 looks at "camera" for 4 s, the same time as the dialog stays up, and is back a second
  // before the controls return.
  if (tier_.summoningIntro) {
    FrameCamera("camera");
    AddTimer(4, ReturnCamera);
  }
  AddTimer(5, &RaidBoss::revealUI);
  AddTimer(4, &RaidBoss::removeText);
  if (tier_.alliedSlots > 0) AddTimer(2, &RaidBoss::spawnAlliesVFX);
}

void RaidBoss::removeText() { HideDialog(); }
// A timer callback here takes no argument, hence this wrapper around setHudEnabled(true).
void RaidBoss::revealUI() { setHudEnabled(true); }

// Arms everything that runs during the fight. The timers count from the same moment, and the troop
// and spell streams keep themselves going after their first firing.
void RaidBoss::onLevelStart() {
  // The same 180 s as the Win timer below; change the two together.
  SetBattleTimeoutTime(180, 0);
  AddTimer(180, Win);
  if (tier_.summoningIntro) AddTimer(2, &RaidBoss::playGodsVFX);
  // All four troop streams run in every tier, each from its own start time. In tier 1 the first
  // fires at 20 s, then every 25 s: 45, 70 and so on up to 170, the last before the 180 s mark.
  for (std::size_t k = 0; k < 4; ++k) AddTimer(tier_.troopStarts[k], kTroopStreams[k]);
  // Nothing in this file turns this back on; victory is left to the timed Win.
  SetWinnable(false);
  // Elements without a spell skip this. The number of start times decides how many streams run:
  // tier 1 has three, so the fourth stream, on "spell16" to "spell19", never starts there. The
  // bound of 4 protects the index into kSpellStreams.
  if (element_.spell)
    for (std::size_t k = 0; k < tier_.spellStarts.size() && k < 4; ++k)
      AddTimer(tier_.spellStarts[k], kSpellStreams[k]);
  // The spoils are assigned as the battle starts, whatever happens to the boss later.
  for (const char* spoil : element_.spoils.forTier(tier_.tier)) GiveDefenderSpoil(spoil);
  AddTimer(0.3, &RaidBoss::waveMultiplier);
}

// The tier number itself is the argument, so tier 3 passes 3.
void RaidBoss::waveMultiplier() { UseContestWaveMultiplier(tier_.tier); }

// One firing of a troop stream. The draw is 1 or 2 and the table counts from zero, hence the minus
// one: on stream 0 a draw of 2 brings back "SM6".
void RaidBoss::spawnRandomTroop(int stream) {
  const auto draw = random(1, 2);
  RespawnUnits(kTroopGroups[stream][draw - 1], Army);
  // Re-arms the same stream. Each kTroopStreams entry has to call back with its own number, or one
  // stream would carry on another's groups.
  AddTimer(tier_.troopPeriod, kTroopStreams[stream]);
}

// One firing of a spell stream. Despite the name it casts whatever spell the element has, Fireball
// or Terror as much as Lightning. It relies on onLevelStart starting no stream when the spell is
// null.
void RaidBoss::beginLightning(int stream) {
  const auto draw = random(1, 4);
  CastSpell(element_.spell, SpellLevel, kSpellTargets[stream][draw - 1], 1);
  // The period counts from this firing, so streams can fall into step: tier 3 starts them at 3, 5,
  // 10 and 13 s with a period of 5 s, which makes the second and third fire together from 10 s and
  // the first and fourth from 13 s.
  AddTimer(tier_.spellPeriod, kSpellStreams[stream]);
}

// Compares a tier's counts with the tables they index. A negative alliedSlots is raised to 0
// first, because cast to an unsigned type it would become a huge number; the slot loops treat it
// as no slots anyway.
void RaidBoss::checkTier(std::string_view row, const Tier& tier) {
  checkRowCount(row, "alliedSlots", static_cast<std::size_t>(std::max(tier.alliedSlots, 0)), "kAlliedSlots",
                std::size(kAlliedSlots));
  // onLevelStart starts no more than four streams, so a further start time would be passed over
  // without notice.
  checkRowCount(row, "spellStarts", tier.spellStarts.size(), "kSpellStreams", std::size(kSpellStreams));
}

// Checks that the volley fits the steps available. preBossVFX stops after the last entry of
// kVolleySteps, and any casts left over would never fall.
void RaidBoss::checkElement(std::string_view row, const Element& element) {
  const Volley& v = element.volley;
  // Has to come before the division below, which a zero would break.
  if (v.castsPerStep < 1) refuseRow(row, "castsPerStep " + std::to_string(v.castsPerStep) + " casts nothing");
  const std::size_t per = static_cast<std::size_t>(v.castsPerStep);
  // The division rounds up so that a last, partly filled step counts: seven casts at three per
  // step make (7 + 2) / 3 = 3 steps.
  checkRowCount(row, "the volley's steps", (v.casts.size() + per - 1) / per, "kVolleySteps",
                std::size(kVolleySteps));
}

// ---- the second titan (tiers 3 to 5) ----

void RaidBoss::onUnitDestroyed(UnitHandle unit) {
  // Compares the whole spawn id, so the tier 1 groups "Titan1" to "Titan5" do not match. Each
  // matching death arms its own pair of timers, a warning at 9 s and the return at 10 s, and as
  // the titan returns under the same id its next death starts the cycle again.
  if (unit.spawnId() != "Titan") return;
  AddTimer(9, &RaidBoss::respawnTitanVFX);
  AddTimer(10, &RaidBoss::respawnTitan);
}

// The warning uses the place called "Titan1", while the group that follows is "Titan".
void RaidBoss::respawnTitanVFX() { PlayVFX(idioms::kWarningEffect, "Titan1"); }
// Comes back at the same level as at deploy, however often it has died.
void RaidBoss::respawnTitan() { RespawnUnits("Titan", Titan2); }

// ---- allies (tiers 4 and 5) ----

void RaidBoss::spawnAlliesVFX() {
  for (int slot = 0; slot < tier_.alliedSlots; ++slot)
    PlayVFX(idioms::kWarningEffect, kAlliedSlots[slot].locator);
  // The players get one second between the warning and the allies.
  AddTimer(1, &RaidBoss::spawnAllies);
}

// Requests one group for each slot in use, all at the AllyArmy level. Slots draw independently, so
// several may bring the same kind of troop.
void RaidBoss::spawnAllies() {
  // Every slot draws before any group comes.
  std::array<std::int64_t, 8> draws{};
  for (int slot = 0; slot < tier_.alliedSlots; ++slot) draws[slot] = random(1, 3);
  for (int slot = 0; slot < tier_.alliedSlots; ++slot) {
    // Turns a draw into an index: 1 gives 0, 2 gives 1 and anything else gives 2, so the index
    // always stays within the three groups.
    const int pick = draws[slot] == 1 ? 0 : draws[slot] == 2 ? 1 : 2;
    SpawnUnits(kAlliedSlots[slot].groups[pick], AllyArmy);
  }
}

// ---- the summoning intro (tier 1) ----

void RaidBoss::playGodsVFX() {
  // First step of the tier 1 summoning, 2 s into the battle. The titans die at 3 s, the boss's own
  // effects are armed at 7 s and the boss arrives at 9 s.
  idioms::warn(*this, kSummoningTitans);
  AddTimer(1, &RaidBoss::playGodDeath);
}

// Kills the five titans placed at deploy, looking them up on the side the element names, then
// starts the volley and the boss's arrival as two separate timer chains.
void RaidBoss::playGodDeath() {
  for (const char* titan : kSummoningTitans)
    for (UnitHandle unit : GetUnits(titan, "*", element_.summonedTitanSide)) KillUnit(unit);
  // Without a spell there is no volley, but the boss still comes.
  if (element_.spell) AddTimer(element_.volley.delay, kVolleySteps[0]);
  // Counted from the deaths and not from the end of the volley, so a longer volley does not hold
  // the boss back.
  AddTimer(4, &RaidBoss::summonBossVFX);
}

// Casts one step of the volley and arms the next. Step s covers the casts from s * per up to, but
// not including, (s + 1) * per. Fire has one cast per step: step 1 strikes "spell2" at level 5,
// and the unmarked casts use SpellLevel, which is 10 in tier 1.
void RaidBoss::preBossVFX(int step) {
  const Volley& v = element_.volley;
  const std::size_t per = static_cast<std::size_t>(v.castsPerStep);
  const std::size_t first = static_cast<std::size_t>(step) * per;
  // The second bound lets the last step hold fewer casts than the others.
  for (std::size_t i = first; i < first + per && i < v.casts.size(); ++i)
    CastSpell(element_.spell, v.casts[i].introLevel ? SpellLevelIntro : SpellLevel, v.casts[i].locator, 1);
  const std::size_t next = static_cast<std::size_t>(step) + 1;
  // Arms a step only if it has something to cast and an entry in kVolleySteps. With Fire's six
  // casts, step 5 finds 6 < 6 false and the volley ends, 1 s after its first cast.
  if (next * per < v.casts.size() && next < std::size(kVolleySteps)) AddTimer(v.interval, kVolleySteps[next]);
}

void RaidBoss::summonBossVFX() {
  // All offsets count from this moment rather than from one another. Lightning's six effects, from
  // 0.825 to 0.95 s, therefore crowd into an eighth of a second, well before the boss at 2 s.
  for (double offset : element_.bursts) AddTimer(offset, &RaidBoss::summonBossVFX2);
  AddTimer(2, &RaidBoss::summonBoss);
}

void RaidBoss::summonBossVFX2() { PlayVFX(idioms::kWarningEffect, "Boss"); }
// Uses the level that the other tiers give the boss at deploy.
void RaidBoss::summonBoss() { SpawnUnits("Boss", Titan); }

namespace {

struct RaidBossRow {
  const char* name;   // the level name
  ElementId element;  // whose boss, spell, spoils and intro volley
  int tier;           // 1 to 5: the row of tiers() that sets levels, streams and allies
};

// Each of the seven elements appears once with each of the five tiers, 35 levels in all.
const std::vector<RaidBossRow>& rows() {
  static const std::vector<RaidBossRow> table = {
      {.name = "RaidBossEarth1", .element = Earth, .tier = 1},
      {.name = "RaidBossEarth2", .element = Earth, .tier = 2},
      {.name = "RaidBossEarth3", .element = Earth, .tier = 3},
      {.name = "RaidBossEarth4", .element = Earth, .tier = 4},
      {.name = "RaidBossEarth5", .element = Earth, .tier = 5},
      {.name = "RaidBossFire1", .element = Fire, .tier = 1},
      {.name = "RaidBossFire2", .element = Fire, .tier = 2},
      {.name = "RaidBossFire3", .element = Fire, .tier = 3},
      {.name = "RaidBossFire4", .element = Fire, .tier = 4},
      {.name = "RaidBossFire5", .element = Fire, .tier = 5},
      {.name = "RaidBossIce1", .element = Ice, .tier = 1},
      {.name = "RaidBossIce2", .element = Ice, .tier = 2},
      {.name = "RaidBossIce3", .element = Ice, .tier = 3},
      {.name = "RaidBossIce4", .element = Ice, .tier = 4},
      {.name = "RaidBossIce5", .element = Ice, .tier = 5},
      {.name = "RaidBossLightning1", .element = Lightning, .tier = 1},
      {.name = "RaidBossLightning2", .element = Lightning, .tier = 2},
      {.name = "RaidBossLightning3", .element = Lightning, .tier = 3},
      {.name = "RaidBossLightning4", .element = Lightning, .tier = 4},
      {.name = "RaidBossLightning5", .element = Lightning, .tier = 5},
      {.name = "RaidBossPhysical1", .element = Physical, .tier = 1},
      {.name = "RaidBossPhysical2", .element = Physical, .tier = 2},
      {.name = "RaidBossPhysical3", .element = Physical, .tier = 3},
      {.name = "RaidBossPhysical4", .element = Physical, .tier = 4},
      {.name = "RaidBossPhysical5", .element = Physical, .tier = 5},
      {.name = "RaidBossPoison1", .element = Poison, .tier = 1},
      {.name = "RaidBossPoison2", .element = Poison, .tier = 2},
      {.name = "RaidBossPoison3", .element = Poison, .tier = 3},
      {.name = "RaidBossPoison4", .element = Poison, .tier = 4},
      {.name = "RaidBossPoison5", .element = Poison, .tier = 5},
      {.name = "RaidBossVoid1", .element = Void, .tier = 1},
      {.name = "RaidBossVoid2", .element = Void, .tier = 2},
      {.name = "RaidBossVoid3", .element = Void, .tier = 3},
      {.name = "RaidBossVoid4", .element = Void, .tier = 4},
      {.name = "RaidBossVoid5", .element = Void, .tier = 5},
  };
  return table;
}

}  // namespace

// Checks the shared tier and element rows first, then turns each named row into a level, so that
// no entry is made from a row that has not been checked. The labels count rows from one, the
// vectors from zero.
std::vector<LevelEntry> raidBossLevels() {
  for (std::size_t t = 0; t < tiers().size(); ++t)
    RaidBoss::checkTier(tableRow("tiers()", t + 1), tiers()[t]);
  for (std::size_t e = 0; e < elements().size(); ++e)
    RaidBoss::checkElement(tableRow("elements()", e + 1), elements()[e]);
  std::vector<LevelEntry> out;
  for (const RaidBossRow& r : rows()) {
    // The final 0 is there because elements are numbered from zero, whereas tiers start at one.
    checkRowRef(r.name, "element", r.element, "elements()", elements().size(), 0);
    checkRowRef(r.name, "tier", r.tier, "tiers()", tiers().size());
    // "RaidBossVoid5" takes elements()[6] and tiers()[4]. The level receives addresses inside the
    // static tables, which stay valid because those vectors are never changed after they are
    // built.
    out.push_back(
        level<RaidBoss>(r.name, &elements()[r.element], &tiers()[static_cast<std::size_t>(r.tier - 1)]));
  }
  return out;
}

}  // namespace bs::levels::raid_boss
