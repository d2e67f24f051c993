// Battle maps for the tutorial levels' tests: the groups each level's road relies on, with the sides
// the levels expect (the simulated host would otherwise make every undeclared group three defenders).
#pragma once

#include "sim/battle.hpp"
#include "tests/support/test_maps.hpp"

namespace bs::testing::tutorials {

// The scripted first battle: one militia for the player, the allied line, Rediruzu's army, the
// skeletons and the titan.
inline sim::BattleOptions firstBattleMap() {
  sim::BattleOptions o;
  o.host.army = {{"Militia5", 1}};
  o.host.groups = {
      group({.name = "[START]Allies", .units = 2, .side = 2, .type = "AllyKnight"}),
      group({.name = "[START]FrontRow", .units = 2, .side = 3, .type = "CampMilitia25"}),
      group({.name = "[START]RearRow", .units = 2, .side = 3, .type = "CampArcher20"}),
      group({.name = "[START]Rediruzu", .units = 1, .side = 3, .type = "FallenINTRO_Rediruzu"}),
      group({.name = "killsingle", .units = 1, .type = "Skeleton"}),
      group({.name = "killsecond", .units = 2, .type = "Skeleton"}),
      group({.name = "spawn2", .type = "Skeleton"}),
      group({.name = "Hero", .units = 1, .side = 0, .type = "IntroHero_Titan", .titan = true}),
      group({.name = "enemyarmy1", .units = 1, .side = 3, .type = "CampMilitia20"}),
      group({.name = "enemyarmy2", .units = 1, .side = 3, .type = "CampMilitia20"}),
      group({.name = "enemyarmy3", .units = 1, .side = 3, .type = "CampMilitia20"}),
      group({.name = "enemyarmy4", .units = 1, .side = 3, .type = "CampMilitia20"}),
  };
  return o;
}

// The cinematic first battle: the revealed titans and the armies on side 2, Rediruzu's host on side 3,
// the player's titan and the one skeleton defender.
inline sim::BattleOptions cinematicBattleMap() {
  sim::BattleOptions o;
  o.host.army = {{"Militia", 2}};
  o.host.groups = {
      group({.name = "Army1", .units = 2, .side = 2, .type = "Militia"}),
      group({.name = "Army2", .units = 2, .side = 2, .type = "Archer"}),
      group({.name = "Army3", .units = 2, .side = 2, .type = "Pikemen"}),
      group({.name = "titanOne",
             .units = 1,
             .side = 2,
             .type = "SK_ChampionUnakMaleFTUE_SuperRare_01_Game",
             .titan = true}),
      group({.name = "titanTwo",
             .units = 1,
             .side = 2,
             .type = "SK_BezerkerMossmaneFemaleFTUE_SuperRare_01_Game",
             .titan = true}),
      group({.name = "titanThree",
             .units = 1,
             .side = 2,
             .type = "SK_GuardianRagnarMaleFTUE_SuperRare_01_Game",
             .titan = true}),
      group({.name = "enemyOne", .units = 2, .side = 3, .type = "Militia"}),
      group({.name = "enemyTwo", .units = 2, .side = 3, .type = "Archer"}),
      group({.name = "enemyThree", .units = 2, .side = 3, .type = "Unak"}),
      group({.name = "[START]Rediruzu", .units = 1, .side = 3, .type = "SK_Special_RediruzuFTUE_01_Game"}),
      group({.name = "dyingTitan",
             .units = 1,
             .side = 2,
             .type = "SK_GuardianHumanMaleFTUE_Common_01_Game_Dying",
             .titan = true}),
      group({.name = "Wave1", .units = 2, .side = 3, .type = "Militia"}),
      group({.name = "Wave2", .units = 2, .side = 3, .type = "Archer"}),
      group({.name = "Wave3", .units = 2, .side = 3, .type = "Militia"}),
      group({.name = "Wave4", .units = 2, .side = 3, .type = "Archer"}),
      group({.name = "Wave10", .units = 2, .side = 3, .type = "Elithen"}),
      group({.name = "Ally", .units = 2, .side = 2, .type = "Militia"}),
      group({.name = "Ally10", .units = 2, .side = 2, .type = "Archer"}),
      group({.name = "Hero",
             .units = 1,
             .side = 0,
             .type = "SK_PaladinHumanMaleFTUE_ShadowKing_01_Game",
             .titan = true}),
      group({.name = "skeleton", .units = 2, .type = "Skeleton"}),
      group({.name = "playerUnitModel",
             .units = 1,
             .side = 2,
             .type = "SK_PaladinHumanMaleFTUE_ShadowKing_01_Game_Model"}),
      group({.name = "backUp", .side = 2, .type = "Militia"}),
  };
  return o;
}

// The order lesson battles: the units the player deployed (standing from the deploy phase on) against
// the map's own enemies.
inline sim::BattleOptions lessonMap() {
  sim::BattleOptions o;
  o.host.army = {};
  o.host.groups = {
      group({.name = "[START]Enemy", .type = "Skeleton"}),
      group({.name = "[START]PlayerMilitia", .side = 0, .type = "Militia"}),
      group({.name = "[START]PlayerArcher", .units = 1, .side = 0, .type = "Archer_Basic"}),
      group({.name = "[START]PlayerTitan", .units = 1, .side = 0, .type = "RagnarHero_Titan", .titan = true}),
      group({.name = "MilitiaLeft", .units = 2, .type = "Militia"}),
      group({.name = "MilitiaCentre", .units = 2, .type = "Militia"}),
      group({.name = "MilitiaRight", .units = 2, .type = "Militia"}),
      group({.name = "spawn", .units = 2, .type = "Skeleton"}),
      group({.name = "spawn1", .units = 2, .type = "Skeleton"}),
      group({.name = "titan", .units = 1, .side = 0, .type = "Titan_Ally", .titan = true}),
  };
  return o;
}

// The prototypes: a few player units, the map's first enemies and the frozen armies of the valley.
inline sim::BattleOptions prototypeMap() {
  sim::BattleOptions o;
  o.host.army = {};
  o.host.groups = {
      group({.name = "[START]PlayerSoldiers", .units = 2, .side = 0, .type = "Soldier"}),
      group({.name = "[START]Skeletons", .type = "Skeleton"}),
      group({.name = "[START]ValleyAllies", .units = 2, .side = 2, .type = "Knight"}),
      group({.name = "[START]ValleyEnemies", .units = 2, .side = 3, .type = "Fallen"}),
      group({.name = "Hero", .units = 1, .side = 0, .type = "PaladinHero", .titan = true}),
  };
  return o;
}

}  // namespace bs::testing::tutorials
