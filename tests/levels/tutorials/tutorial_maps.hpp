// Battle maps for the tutorial levels' tests: the groups each level's road relies on, with the sides
// the levels expect (the simulated host would otherwise make every undeclared group three defenders).
#pragma once

#include "sim/battle.hpp"

namespace bs::testing::tutorials {

// One group of `count` units of one type.
inline sim::GroupDecl group(const char* name, int side, const char* type, int count, bool titan = false) {
  return {.name = name, .side = side, .units = {{type, count}}, .titan = titan, .area = ""};
}

// The scripted first battle: one militia for the player, the allied line, Rediruzu's army, the
// skeletons and the titan.
inline sim::BattleOptions firstBattleMap() {
  sim::BattleOptions o;
  o.host.army = {{"Militia5", 1}};
  o.host.groups = {
      group("[START]Allies", 2, "AllyKnight", 2),
      group("[START]FrontRow", 3, "CampMilitia25", 2),
      group("[START]RearRow", 3, "CampArcher20", 2),
      group("[START]Rediruzu", 3, "FallenINTRO_Rediruzu", 1),
      group("killsingle", 1, "Skeleton", 1),
      group("killsecond", 1, "Skeleton", 2),
      group("spawn2", 1, "Skeleton", 3),
      group("Hero", 0, "IntroHero_Titan", 1, true),
      group("enemyarmy1", 3, "CampMilitia20", 1),
      group("enemyarmy2", 3, "CampMilitia20", 1),
      group("enemyarmy3", 3, "CampMilitia20", 1),
      group("enemyarmy4", 3, "CampMilitia20", 1),
  };
  return o;
}

// The cinematic first battle: the revealed titans and the armies on side 2, Rediruzu's host on side 3,
// the player's titan and the one skeleton defender.
inline sim::BattleOptions cinematicBattleMap() {
  sim::BattleOptions o;
  o.host.army = {{"Militia", 2}};
  o.host.groups = {
      group("Army1", 2, "Militia", 2),
      group("Army2", 2, "Archer", 2),
      group("Army3", 2, "Pikemen", 2),
      group("titanOne", 2, "SK_ChampionUnakMaleFTUE_SuperRare_01_Game", 1, true),
      group("titanTwo", 2, "SK_BezerkerMossmaneFemaleFTUE_SuperRare_01_Game", 1, true),
      group("titanThree", 2, "SK_GuardianRagnarMaleFTUE_SuperRare_01_Game", 1, true),
      group("enemyOne", 3, "Militia", 2),
      group("enemyTwo", 3, "Archer", 2),
      group("enemyThree", 3, "Unak", 2),
      group("[START]Rediruzu", 3, "SK_Special_RediruzuFTUE_01_Game", 1),
      group("dyingTitan", 2, "SK_GuardianHumanMaleFTUE_Common_01_Game_Dying", 1, true),
      group("Wave1", 3, "Militia", 2),
      group("Wave2", 3, "Archer", 2),
      group("Wave3", 3, "Militia", 2),
      group("Wave4", 3, "Archer", 2),
      group("Wave10", 3, "Elithen", 2),
      group("Ally", 2, "Militia", 2),
      group("Ally10", 2, "Archer", 2),
      group("Hero", 0, "SK_PaladinHumanMaleFTUE_ShadowKing_01_Game", 1, true),
      group("skeleton", 1, "Skeleton", 2),
      group("playerUnitModel", 2, "SK_PaladinHumanMaleFTUE_ShadowKing_01_Game_Model", 1),
      group("backUp", 2, "Militia", 3),
  };
  return o;
}

// The order lesson battles: the units the player deployed (standing from the deploy phase on) against
// the map's own enemies.
inline sim::BattleOptions lessonMap() {
  sim::BattleOptions o;
  o.host.army = {};
  o.host.groups = {
      group("[START]Enemy", 1, "Skeleton", 3),
      group("[START]PlayerMilitia", 0, "Militia", 3),
      group("[START]PlayerArcher", 0, "Archer_Basic", 1),
      group("[START]PlayerTitan", 0, "RagnarHero_Titan", 1, true),
      group("MilitiaLeft", 1, "Militia", 2),
      group("MilitiaCentre", 1, "Militia", 2),
      group("MilitiaRight", 1, "Militia", 2),
      group("spawn", 1, "Skeleton", 2),
      group("spawn1", 1, "Skeleton", 2),
      group("titan", 0, "Titan_Ally", 1, true),
  };
  return o;
}

// The prototypes: a few player units, the map's first enemies and the frozen armies of the valley.
inline sim::BattleOptions prototypeMap() {
  sim::BattleOptions o;
  o.host.army = {};
  o.host.groups = {
      group("[START]PlayerSoldiers", 0, "Soldier", 2), group("[START]Skeletons", 1, "Skeleton", 3),
      group("[START]ValleyAllies", 2, "Knight", 2),    group("[START]ValleyEnemies", 3, "Fallen", 2),
      group("Hero", 0, "PaladinHero", 1, true),
  };
  return o;
}

}  // namespace bs::testing::tutorials
