// A level played from a scenario written in the runner's language: the battle is built with the
// scenario's settings, its actions are scheduled, and it is deployed and run to its end.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sim/battle.hpp"
#include "sim/scenario.hpp"

namespace bs::testing {

inline std::unique_ptr<sim::Battle> playScenario(std::string_view level, std::string_view scenarioText,
                                                 const std::string& file = "test.scn") {
  const sim::Scenario scenario = sim::parseScenario(scenarioText, file);
  auto battle = std::make_unique<sim::Battle>(level, scenario.options);
  sim::schedule(*battle, scenario);
  battle->deploy();
  battle->run();
  return battle;
}

}  // namespace bs::testing
