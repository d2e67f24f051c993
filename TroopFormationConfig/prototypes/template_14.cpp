// A hazard template: poison clouds and lightning on random numbered areas, two endless chains
// from the start of the deploy phase that strike both sides.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"
#include "TroopFormationConfig/prototypes/spell_rain.hpp"

namespace bs::levels::prototypes {
namespace {

constexpr SpellRain kPoison = {.spell = "PoisonCloud", .locator = "strike", .places = 6, .maxDelay = 5};
constexpr SpellRain kLightning = {.spell = "Lightning", .locator = "storm", .places = 7, .maxDelay = 5};

class template14 final : public Level {
 public:
  template14() {
    define("onDeployStart", &template14::onDeployStart);
    define("createStartingTroops", &template14::createStartingTroops);
    define("onLevelStart", &template14::onLevelStart);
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
  void poisongas() { rainStep(*this, kPoison, SpellLevel, &template14::poisongas); }
  void raininghell() { rainStep(*this, kLightning, SpellLevel, &template14::raininghell); }

  double SpellLevel = 0;
};

}  // namespace

std::vector<LevelEntry> template14Levels() { return {level<template14>("template 14", kKind)}; }

}  // namespace bs::levels::prototypes
