// The list of contract handlers against the battle driver: every event the host raises is a listed
// handler, called with the kinds of argument the list gives it, and every listed handler is raised.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "scripting/level.hpp"
#include "sim/battle.hpp"
#include "tests/support/test_maps.hpp"

using namespace bs;
using namespace bs::testing;

namespace {

// Each call: the handler's name and the kinds of its arguments, "(Text, Unit)".
using Calls = std::vector<std::pair<std::string, std::string>>;

const char* kindOf(const Value& v) {
  if (v.isText()) return "Text";
  if (v.isNumber()) return "Num";
  if (v.isBool()) return "Flag";
  if (v.isUnit()) return "Unit";
  return "other";
}

void record(const Function& self, Args args, Value*) {
  std::string kinds = "(";
  for (std::size_t i = 0; i < args.size(); ++i) kinds += std::string(i ? ", " : "") + kindOf(args[i]);
  static_cast<Calls*>(self.target())->emplace_back(self.name(), kinds + ")");
}

// The kinds the list gives a handler: "(Text trigger, Unit unit)" -> "(Text, Unit)".
std::string listedKinds(const std::string& params) {
  std::istringstream in(params.substr(1, params.size() - 2));
  std::string out = "(";
  for (std::string part; std::getline(in, part, ',');) {
    std::istringstream words(part);
    std::string kind;
    words >> kind;
    out += (out.size() > 1 ? ", " : "") + kind;
  }
  return out + ")";
}

// A level that defines every listed handler as a recorder, and nothing else: the library's own handlers
// are replaced too, so the calls are the host's alone.
class Recorder final : public Level {
 public:
  explicit Recorder(Calls& calls) {
    for (const handler::Entry& h : handler::kAll) define(h.name, Function::make(&record, &calls, 0, h.name));
  }
};

TEST(HandlerList, TheHostRaisesEveryListedHandlerWithItsListedKindsAndNothingElse) {
  Calls calls;
  const LevelFactory make = [&calls] { return std::make_unique<Recorder>(calls); };
  sim::Battle b(make, onMap({group({.name = "enemy", .units = 2, .type = "Militia"})}));
  auto& level = static_cast<Recorder&>(b.state().level());
  b.deploy();
  level.SetWinnable(false);
  level.SpawnUnitsInternal("enemy", false, 1, 0, true);
  level.SetCutsceneSkipperEnabled(true);
  level.SetScriptedReinforcementsEnabled(true);
  b.cameraFinished("CAMERA_INTRO*");
  ASSERT_TRUE(b.fight()) << b.trace().text();
  const UnitHandle enemy = b.defenders().front();
  const UnitHandle ours = b.attackers().front();
  b.select(enemy);
  b.deselect();
  b.multiselect();
  b.order(ours, "move");
  b.cast("Fireball", 2);
  b.collect("Heal", 1);
  b.drop("drop1");
  b.key("K");
  b.health(ours, 50);
  b.engaged(ours);
  b.cinematicEnd();
  b.skip();
  b.reinforce();
  level.ShowDialog("portrait", "TXT_LINE");
  b.talkEnd();
  level.PlaySwfMovie("movie.swf");
  b.movieEnd("movie.swf");
  level.ShowMessageBox("title", "text");
  b.boxClose();
  b.enter("area", ours);
  b.leave("area", ours);
  level.ScriptSetNextTimer(b.now() + 1);
  b.advance(2);
  while (!b.defenders().empty()) b.kill(b.defenders().front());
  while (!b.attackers().empty()) b.kill(b.attackers().front());
  sim::preview(make, {});

  std::map<std::string, std::string> listed;
  for (const handler::Entry& h : handler::kAll) listed[h.name] = listedKinds(h.params);
  std::set<std::string> raised;
  for (const auto& [name, kinds] : calls) {
    raised.insert(name);
    const auto it = listed.find(name);
    if (it != listed.end()) {
      EXPECT_EQ(kinds, it->second) << name;
    }
  }
  for (const auto& [name, kinds] : listed) EXPECT_TRUE(raised.count(name)) << name << " was never raised";
  for (const std::string& line : b.trace().lines()) {
    if (line.rfind("> ", 0) != 0) continue;
    const std::string name = line.substr(2, line.find('(') - 2);
    EXPECT_TRUE(listed.count(name)) << "the host raised " << name << ", which the list lacks";
  }
}

// A host operation or library function defined as a handler is checked by its own parameters, and what
// passes is called with the handler's arguments: the selected unit framed, the key pressed printed.
class BoundHandlers final : public Level {
 public:
  BoundHandlers() {
    define(handler::onDeployStart, [this] { SetWinnable(false); });
    define(handler::onUnitSelected, FrameCamera);
    define(handler::onKeyDown, print);
    define(handler::onCutsceneSkip, HideDialog);
  }
};

TEST(HandlerList, AHostOperationOrLibraryFunctionDefinedAsAHandlerGetsTheHandlersArguments) {
  sim::Battle b([] { return std::make_unique<BoundHandlers>(); },
                onMap({group({.name = "enemy", .units = 1, .type = "Militia"})}));
  b.deploy();
  b.state().level().SpawnUnitsInternal("enemy", false, 1, 0, true);
  b.state().level().SetCutsceneSkipperEnabled(true);
  const UnitHandle unit = b.defenders().front();
  const std::size_t mark = b.trace().mark();
  b.select(unit);
  b.key("K");
  b.skip();
  EXPECT_THAT(b.trace().calls(mark),
              ::testing::ElementsAre("FrameCamera(unit#" + std::to_string(unit.hostId()) + ")",
                                     R"(ScriptPrint("K"))", "HideDialog()"));
}

}  // namespace
