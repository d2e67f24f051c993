// A hazard template: poison clouds and lightning on random numbered areas, two endless chains
// from the start of the deploy phase that strike both sides.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels::prototypes {
namespace {

constexpr idioms::SpellRain kPoison = {
    .spell = "PoisonCloud", .prefix = "strike", .locators = 6, .longestDelay = 5};
constexpr idioms::SpellRain kLightning = {
    .spell = "Lightning", .prefix = "storm", .locators = 7, .longestDelay = 5};

class template14 final : public Level {
 public:
  template14() {
    define(handler::onDeployStart, &template14::onDeployStart);
    define(handler::createStartingTroops, &template14::createStartingTroops);
    define(handler::onLevelStart, &template14::onLevelStart);
    define("poisongas", &template14::poisongas);
    define("raininghell", &template14::raininghell);
  }

 private:
  void onDeployStart() {
    createStartingTroops(false);
    poisongas();
    raininghell();
  }
  // Spawns nothing, in the battle or the preview.
  void createStartingTroops(bool) { SpellLevel = 7; }
  void onLevelStart() {}
  void poisongas() { idioms::rainOnce(*this, kPoison, SpellLevel, &template14::poisongas); }
  void raininghell() { idioms::rainOnce(*this, kLightning, SpellLevel, &template14::raininghell); }

  double SpellLevel = 0;
};

}  // namespace

std::vector<LevelEntry> template14Levels() { return {level<template14>("template 14")}; }

}  // namespace bs::levels::prototypes
