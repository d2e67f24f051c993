// A template of four elder-stone effects, played at deploy; nothing else.
#include "TroopFormationConfig/prototypes/example_and_test_levels.hpp"

namespace bs::levels::prototypes {
namespace {

class template3 final : public Level {
 public:
  template3() {
    define(handler::QueueAssets, &template3::QueueAssets);
    define(handler::onDeployStart, &template3::onDeployStart);
  }

 private:
  void QueueAssets() { QueueVFX("ElderStone_EnergyPropStones"); }
  void onDeployStart() {
    for (const char* at : {"trigger1", "trigger2", "trigger3", "trigger4"})
      PlayVFX("ElderStone_EnergyPropStones", at);
  }
};

}  // namespace

std::vector<LevelEntry> template3Levels() { return {level<template3>("template3")}; }

}  // namespace bs::levels::prototypes
