// The black king campaign's level shape: a castle-level table that sets the battle's unit tiers, the
// start groups spawned at those tiers when the deploy phase begins, and the later groups that the
// plinth inspector lists. The designer's template and chapters 1 and 2 are one class with a row per
// level; a level that stages more (ambush areas, warned arrivals, portal glows) is a small subclass
// that replaces the handlers it needs.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "TroopFormationConfig/kinds.hpp"
#include "scripting/idioms.hpp"
#include "scripting/level.hpp"

namespace bs::levels::black_king {

using idioms::kGuardPortrait;
inline constexpr const char* kSoldier = "talkingheads/full/soldier";
inline constexpr const char* kRediruzu = "talkingheads/full/rediruzu";
using idioms::kWarningEffect;
inline constexpr const char* kGlow = "ElderStone_EnergyPropStones";

using idioms::Hud;
// The HUD buttons that the third chapter's intros lock and unlock, in their order.
inline constexpr Hud kFourButtons[] = {Hud::AutoOrders, Hud::Fight, Hud::MultipleSelection, Hud::StandGuard};

using idioms::LevelGlobal;
// The unit tiers that a castle-level table sets (Army to Army3), and its spell level.
struct Tiers : idioms::LevelGlobals<double> {
  double SpellLevel = 0;
};

// Every black king table has the same form: castle levels at or below `floor` play as the floor, and
// above it the top tier follows the castle level (less `offset`), each further tier one lower; the
// spell level is the castle level less 2 (taken at the floor unless `spellFromRank`).
struct CastleTable {
  int floor = 10;
  int offset = 0;
  bool spellFromRank = false;
};

inline Tiers castleTiers(double rank, const CastleTable& t) {
  const double base = rank <= t.floor ? t.floor : rank;
  Tiers out;
  out.Army = base - t.offset;
  out.Army1 = out.Army - 1;
  out.Army2 = out.Army - 2;
  out.Army3 = out.Army - 3;
  out.SpellLevel = (t.spellFromRank ? rank : base) - 2;
  return out;
}

inline constexpr CastleTable kTemplateTable{.floor = 10};
inline constexpr CastleTable kChapter1Table{.floor = 10, .offset = 1};
inline constexpr CastleTable kChapter2Table{.floor = 12};

// A group and its tier; `respawn` requests it with RespawnUnits (it comes again at every call).
struct Group {
  const char* name;
  LevelGlobal tier = LevelGlobal::Army2;
  bool respawn = false;
};

inline void request(Level& l, const Tiers& t, const Group& g) {
  if (g.respawn)
    l.RespawnUnits(g.name, t.of(g.tier));
  else
    l.SpawnUnits(g.name, t.of(g.tier));
}

// A framing step of an intro or a scene: a line shown until it is hidden `seconds` later, and the view
// held at `camera`, out of the player's control, for as long.
inline void framedLine(Level& l, const char* portrait, const char* key, const char* camera, double seconds) {
  l.ShowDialogEternal(portrait, key);
  l.AddTimer(seconds, l.HideDialog);
  l.FrameCamera(camera);
  l.EnableCameraControl(false);
  l.AddTimer(seconds, l.ReturnCamera);
}

// Every living side-1 unit of `group` killed at once, its body hidden; each death reaches
// onUnitDestroyed like any other.
inline void strikeDown(Level& l, const char* group) {
  for (UnitHandle u : l.GetUnits(group, "*", 1)) {
    l.KillUnit(u);
    l.HideDeadUnit(u);
  }
}

// What the host's default victory does from Fight.
enum class AtFight {
  Nothing,   // left as it is: won once no enemy is left
  Winnable,  // SetWinnable(true)
  Suspend,   // SetWinnable(false), restored at the `winnableAt`-th enemy death
};

struct BlackKingLevel {
  CastleTable table = kChapter1Table;
  std::vector<Group> start{};
  std::vector<Group> preview{};       // after the start groups, with the flag set
  std::vector<Group> deployAgain{};   // asked for once more after createStartingTroops at deploy
  std::vector<const char*> queued{};  // effects queued in QueueAssets (none: QueueAssets not defined)
  AtFight atFight = AtFight::Nothing;
  int winnableAt = 0;       // with Suspend: the enemy death that restores the default victory
  bool levelStart = true;   // whether the level defines onLevelStart at all
  bool countKills = false;  // the kill counter, also where no threshold restores the victory
};

// The shape: castle table, start groups, preview, the victory switch at Fight and the kill gate.
class BlackKingBattle : public Level {
 public:
  explicit BlackKingBattle(BlackKingLevel row);

 protected:
  void QueueAssets();
  void onDeployStart();
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void createStartingTroops(Value forPlinthInspector);

  // The kill gate's own thresholds: called after each enemy death has raised `destroyed`.
  virtual void onKill() {}

  void spawn(const Group& g) { request(*this, tiers_, g); }
  Value at(LevelGlobal t) const { return tiers_.of(t); }
  void guard(const char* key) { ShowDialog(kGuardPortrait, key); }
  // Every living side-`side` unit of `group`.
  UnitList living(const char* group, double side = 1) { return GetUnits(group, "*", side); }

  BlackKingLevel row_;
  Tiers tiers_;
  double Rank = 0;
  int destroyed = 0;
};

// The battle's chapter: a row's castle-level table (a row's default is chapter 1's).
inline BlackKingLevel chapter1(BlackKingLevel row) { return row; }
inline BlackKingLevel chapter2(BlackKingLevel row) {
  row.table = kChapter2Table;
  return row;
}

inline const std::vector<Group> kTwoStarts = {{"start"}, {"start1"}};
// What the levels that bring enemies through the portal queue: its warning and its glow.
inline const std::vector<const char*> kPortalEffects = {kWarningEffect, kGlow};

// The "WAVES" bar with its markers, then the fill at 0.
inline void setupVictoryBar(Level& l, std::initializer_list<double> markers) {
  l.SetVictoryBarType("WAVES");
  for (double m : markers) l.AddVictoryBarMarker(m);
}

// The template's rows, one table per run in the game's order (black_king.cpp).
std::vector<LevelEntry> grind1ExampleLevels();
std::vector<LevelEntry> campaign1_2To1_3Levels();
std::vector<LevelEntry> campaign1_5Levels();
std::vector<LevelEntry> campaign2_1To2_2Levels();
std::vector<LevelEntry> campaign2_6Levels();
std::vector<LevelEntry> campaign2_8Levels();
// The subclass levels of chapters 1 and 2, the third chapter's set pieces, the Fallen King and the
// boss battle: one file each, named after its level (warned_titan_ambush.cpp holds two).
std::vector<LevelEntry> blackking_campaign1_1Levels();
std::vector<LevelEntry> blackking_campaign1_4Levels();
std::vector<LevelEntry> blackking_campaign1_6Levels();
std::vector<LevelEntry> blackking_campaign1_7Levels();
std::vector<LevelEntry> warnedTitanAmbushLevels();
std::vector<LevelEntry> blackking_campaign2_3Levels();
std::vector<LevelEntry> blackking_campaign2_4Levels();
std::vector<LevelEntry> blackking_campaign2_5Levels();
std::vector<LevelEntry> blackking_campaign2_7Levels();
std::vector<LevelEntry> blackking_campaign3_1Levels();
std::vector<LevelEntry> blackking_campaign3_2Levels();
std::vector<LevelEntry> blackking_campaign3_3Levels();
std::vector<LevelEntry> blackking_campaign3_4Levels();
std::vector<LevelEntry> blackking_campaign3_5Levels();
std::vector<LevelEntry> blackking_campaign3_6Levels();
std::vector<LevelEntry> blackking_campaign3_7Levels();
std::vector<LevelEntry> boss_1Levels();

}  // namespace bs::levels::black_king
