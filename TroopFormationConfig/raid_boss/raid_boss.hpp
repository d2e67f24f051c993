// Raid boss battles: 180 seconds against an element's boss titan while four troop streams (and, where
// the element has a spell, spell streams) keep coming until the level's own Win. Seven elements by five
// tiers share this one class; an element row and a tier row say what each level changes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/level.hpp"

namespace bs::levels::raid_boss {

// One cast of a tier-1 pre-boss volley: the place struck, and whether it takes the intro's own level.
struct VolleyCast {
  const char* locator;
  bool introLevel = false;
};

// The spell volley of the tier-1 summoning intro: its casts in order, cast a step at a time, steps
// `interval` apart, the first `delay` after the summoning titans die.
struct Volley {
  std::vector<VolleyCast> casts = {{"spell1"}, {"spell2"}, {"spell3"}};
  int castsPerStep = 3;
  double interval = 0;
  double delay = 3;
  int introLevel = 0;  // SpellLevelIntro, for the casts that take it
};

// The defender spoils of one element, tier by tier (tier 1 gives none).
struct Spoils {
  std::vector<const char*> tier2 = {}, tier3 = {}, tier4 = {}, tier5 = {};
  const std::vector<const char*>& forTier(int tier) const;
};

struct Element {
  const char* keyWord = "";     // as it stands in the text key
  const char* spell = nullptr;  // no spell: no spell streams, no volley
  Spoils spoils = {};
  // Tier 1's summoning intro.
  Volley volley = {};
  int summonedTitanSide = 3;  // the side on which the five summoning titans are looked for
  std::array<double, 6> bursts = {0.9, 0.95, 1.0, 1.025, 1.1, 1.125};
};

// What a tier sets; the defaults are tier 2's, the plain template.
struct Tier {
  int tier = 2;  // also the contest index
  int titan = 35;
  int army = 15;                             // also the spell level: the two are equal in every tier
  std::optional<int> titan2 = std::nullopt;  // the second titan "Titan" and its respawn loop
  std::optional<int> allyArmy = std::nullopt;
  int alliedSlots = 0;
  std::array<double, 4> troopStarts = {20, 40, 55, 70};
  double troopPeriod = 20;
  std::vector<double> spellStarts = {5, 8, 12, 15};
  double spellPeriod = 8;
  bool summoningIntro = false;  // tier 1: five titans die and the boss is summoned after Fight
};

class RaidBoss final : public Level {
 public:
  RaidBoss(const Element* element, const Tier* tier);

  // Refuse (TableError) a row, named `row` in the refusal, that reads past the template's own tables:
  // more allied slots or spell starts than the template has, a volley in more steps than it has.
  static void checkTier(std::string_view row, const Tier& tier);
  static void checkElement(std::string_view row, const Element& element);

 private:
  void QueueAssets();
  void onDeployStart();
  void onCameraAnimationFinish(std::string cameraName);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);

  void removeText();
  void revealUI();
  void waveMultiplier();
  void setHudEnabled(bool on);

  void spawnRandomTroop(int stream);
  void spawnRandomTroop1() { spawnRandomTroop(0); }
  void spawnRandomTroop2() { spawnRandomTroop(1); }
  void spawnRandomTroop3() { spawnRandomTroop(2); }
  void spawnRandomTroop4() { spawnRandomTroop(3); }
  void beginLightning(int stream);
  void beginLightning1() { beginLightning(0); }
  void beginLightning2() { beginLightning(1); }
  void beginLightning3() { beginLightning(2); }
  void beginLightning4() { beginLightning(3); }

  void respawnTitanVFX();
  void respawnTitan();
  void spawnAlliesVFX();
  void spawnAllies();

  void playGodsVFX();
  void playGodDeath();
  void preBossVFX(int step);
  void preBossVFX1() { preBossVFX(0); }
  void preBossVFX2() { preBossVFX(1); }
  void preBossVFX3() { preBossVFX(2); }
  void preBossVFX4() { preBossVFX(3); }
  void preBossVFX5() { preBossVFX(4); }
  void preBossVFX6() { preBossVFX(5); }
  void summonBossVFX();
  void summonBossVFX2();
  void summonBoss();

  using Step = void (RaidBoss::*)();
  static constexpr Step kTroopStreams[] = {&RaidBoss::spawnRandomTroop1, &RaidBoss::spawnRandomTroop2,
                                           &RaidBoss::spawnRandomTroop3, &RaidBoss::spawnRandomTroop4};
  static constexpr Step kSpellStreams[] = {&RaidBoss::beginLightning1, &RaidBoss::beginLightning2,
                                           &RaidBoss::beginLightning3, &RaidBoss::beginLightning4};
  static constexpr Step kVolleySteps[] = {&RaidBoss::preBossVFX1, &RaidBoss::preBossVFX2,
                                          &RaidBoss::preBossVFX3, &RaidBoss::preBossVFX4,
                                          &RaidBoss::preBossVFX5, &RaidBoss::preBossVFX6};

  const Element& element_;
  const Tier& tier_;
  std::string textKey_;

  int Titan;
  int Army;
  int SpellLevel;
  std::optional<int> Titan2;
  std::optional<int> AllyArmy;
  int SpellLevelIntro;
};

}  // namespace bs::levels::raid_boss
