// Ranger chapter 3, mission 4: an assault through three fireball gates and two spawning areas to the
// final area, which brings the last group and the titan, and 85 s later an allied group and three
// mossmane groups with the guard's line. The level wins the battle itself 4 s after the 29th kill.
#include "TroopFormationConfig/faction_campaigns/ranger/ranger_mission.hpp"
#include "scripting/idioms.hpp"

namespace bs::levels {
namespace {
using enum LevelGlobal;

// The allies and their mossmane are not previewed.
const RangerMissionParams kParams = {.army = 22,
                                     .army1 = 23,
                                     .army3 = 25,
                                     .titan = 35,
                                     .clock = 360,
                                     .killTotal = 29,
                                     .queuesGlow = false,
                                     .preview = {{"start", Army},
                                                 {"first1", Army},
                                                 {"first2", Army},
                                                 {"first3", Army},
                                                 {"first4", Army},
                                                 {"first5", Army},
                                                 {"first6", Army},
                                                 {"second1", Army1},
                                                 {"second2", Army1},
                                                 {"second3", Army1},
                                                 {"second4", Army1},
                                                 {"second5", Army1},
                                                 {"second6", Army1},
                                                 {"prefinal", Army3},
                                                 {"final", Army3},
                                                 {"titan", Titan}}};

// Plain pointers and a number, so the gate tables can be constexpr. The time counts from the entry
// to the gate's area.
struct Fireball {
  const char* step;
  double at;
  const char* locator;
};
// Ordered by time, not by number. The constructor loops over pointers to the three gate tables,
// which must be of one type, so a gate with a different number of fireballs would not compile.
constexpr Fireball kGate1[] = {{"fireball1", 1.0, "fb1"},
                               {"fireball3", 1.5, "fb3"},
                               {"fireball4", 2.4, "fb4"},
                               {"fireball2", 3.0, "fb2"}};
constexpr Fireball kGate2[] = {{"fireball5", 0.1, "fb5"},
                               {"fireball7", 1.5, "fb7"},
                               {"fireball8", 2.4, "fb8"},
                               {"fireball6", 3.0, "fb6"}};
// The first entry must stay the earliest: the third gate's handler schedules it apart from the
// rest.
constexpr Fireball kGate3[] = {{"fireball9", 0.1, "fb9"},
                               {"fireball11", 1.5, "fb11"},
                               {"fireball12", 2.4, "fb12"},
                               {"fireball10", 3.0, "fb10"}};

// The spawning areas' six warning steps, by group, from the entry; the first area warns at three
// of them, the second at none.
constexpr double kWaveAt[] = {3.5, 5.0, 3.75, 4.4, 4.75, 5.0};
// One entry per group, in the order of kWaveAt. An empty list means the group arrives with no
// warning shown, at the same pace as the others.
const std::vector<std::string> kFirstLocators[] = {{"first1FX"}, {}, {}, {"first4FX"}, {"first5FX"}, {}};

// The gates and spawning areas work independently of each other, with no check that an earlier one
// was entered. The final area starts the long chain: enemy camera, last group and titan, then the
// cavalry at 85 s.
class CampaignRanger3_4 final : public RangerMission {
 public:
  CampaignRanger3_4() : RangerMission(kParams) {
    define(handler::onDeployStart, &CampaignRanger3_4::onDeployStart);
    define(handler::onLevelStart, &CampaignRanger3_4::onLevelStart);
    define("walltrigger1_onTriggerEnter", &CampaignRanger3_4::walltrigger1_onTriggerEnter);
    define("spawnfirsttrigger_onTriggerEnter", &CampaignRanger3_4::spawnfirsttrigger_onTriggerEnter);
    define("walltrigger2_onTriggerEnter", &CampaignRanger3_4::walltrigger2_onTriggerEnter);
    define("walltrigger3_onTriggerEnter", &CampaignRanger3_4::walltrigger3_onTriggerEnter);
    define("spawnsecondtrigger_onTriggerEnter", &CampaignRanger3_4::spawnsecondtrigger_onTriggerEnter);
    define("finalspawn_onTriggerEnter", &CampaignRanger3_4::finalspawn_onTriggerEnter);
    define("cavalry", &CampaignRanger3_4::cavalry);
    define("talkinghead", &CampaignRanger3_4::talkinghead);
    define("stoptalkinghead", &CampaignRanger3_4::stoptalkinghead);
    define("allyspawnFX", &CampaignRanger3_4::allyspawnFX);
    define("endforreals", &CampaignRanger3_4::endforreals);
    // emplace_back returns a reference to the new inner vector. Adding the next gate may move the
    // vectors, so the reference is used within its own pass only.
    for (const auto* gate : {&kGate1, &kGate2, &kGate3}) {
      std::vector<std::pair<double, Function>>& out = gates.emplace_back();
      for (const Fireball& f : *gate) {
        // Copied into the lambda, which runs during the battle, long after the loop variable is
        // gone.
        const std::string at = f.locator;
        out.emplace_back(f.at, step(f.step, [this, at] { CastSpell("Fireball", 5, at, 0); }));
      }
    }
    // Warns at "ally1FX", a locator the allies' arrival uses again later.
    prefinalFX = arrival({"prefinalFX", {"ally1FX"}, "prefinalspawn", {{"prefinal", LevelGlobal::Army3}}});
    // One pass builds both waves. For k = 3 it makes "first4FX", which warns at the locator of
    // that name and spawns "first4", and "second4FX", which has no locator.
    for (int k = 0; k < 6; ++k) {
      const std::string n = std::to_string(k + 1);
      first.push_back(arrival(
          {"first" + n + "FX", kFirstLocators[k], "spawnfirst" + n, {{"first" + n, LevelGlobal::Army}}}));
      second.push_back(
          arrival({"second" + n + "FX", {}, "spawnsecond" + n, {{"second" + n, LevelGlobal::Army1}}}));
    }
    // The last group and the titan share a step, so they come together after the four warnings.
    finalspawnFX = arrival({"finalspawnFX",
                            {"finalspawn1FX", "finalspawn2FX", "finalspawn3FX", "titanFX"},
                            "finalspawn",
                            {{"final", LevelGlobal::Army3}, {"titan", LevelGlobal::Titan}}});
    // Built as a bare spawn step because allyspawnFX shows the warnings itself.
    allyspawn = spawnStep("allyspawn", {{"ally", LevelGlobal::Army}});
    // These steps have no locators, so the mossmane come without a visible warning.
    for (int k = 0; k < 3; ++k) {
      const std::string n = std::to_string(k + 1);
      moss.push_back(
          arrival({"mossspawn" + n + "FX", {}, "mossspawn" + n, {{"moss" + n, LevelGlobal::Army}}}));
    }
  }

 private:
  void onDeployStart() {
    SpawnUnits("start", Army);
    SetWinnable(false);
  }
  void onLevelStart() {
    SetTriggerCallbacks("walltrigger1", &CampaignRanger3_4::walltrigger1_onTriggerEnter);
    SetTriggerCallbacks("spawnfirsttrigger", &CampaignRanger3_4::spawnfirsttrigger_onTriggerEnter);
    SetTriggerCallbacks("walltrigger2", &CampaignRanger3_4::walltrigger2_onTriggerEnter);
    SetTriggerCallbacks("walltrigger3", &CampaignRanger3_4::walltrigger3_onTriggerEnter);
    SetTriggerCallbacks("spawnsecondtrigger", &CampaignRanger3_4::spawnsecondtrigger_onTriggerEnter);
    SetTriggerCallbacks("finalspawn", &CampaignRanger3_4::finalspawn_onTriggerEnter);
    startClock();
  }

  // The index is zero-based and unchecked, so k must be 0 to 2. The third gate does not come
  // through here, as it has an extra step to slip in.
  void fireGate(std::size_t k) {
    for (const auto& [at, fn] : gates[k]) AddTimer(at, fn);
  }
  // This gate's first fireball falls 1.0 s after the entry; at the other two gates it falls after
  // 0.1 s.
  void walltrigger1_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"walltrigger1"}, [&] { fireGate(0); });
  }
  void walltrigger2_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"walltrigger2"}, [&] { fireGate(1); });
  }
  // The third gate also brings "prefinal", warned with its first fireball.
  void walltrigger3_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"walltrigger3"}, [&] {
      // The first fireball and prefinalFX are both due at 0.1 s, and steps due together run in the
      // order they were scheduled. The fireball is therefore scheduled on its own first, and the
      // loop starts at 1 so as not to cast it twice. "prefinal" spawns at 1.1 s.
      AddTimer(gates[2][0].first, gates[2][0].second);
      AddTimer(0.1, prefinalFX);
      for (std::size_t i = 1; i < gates[2].size(); ++i) AddTimer(gates[2][i].first, gates[2][i].second);
    });
  }

  // Steps due at the same moment run in the order of the groups.
  void spawnfirsttrigger_onTriggerEnter(UnitHandle unit) {
    // Groups do not come in number order: warnings run 1, 3, 4, 5 at 3.5, 3.75, 4.4 and 4.75 s,
    // then 2 and 6 together at 5.0 s, with 2 first. The units follow a second later, from 4.5 to
    // 6.0 s.
    oneShot(unit, {"spawnfirsttrigger"}, [&] {
      for (int k = 0; k < 6; ++k) AddTimer(kWaveAt[k], first[k]);
    });
  }
  // Keeps the first area's timing, with the groups at Army1.
  void spawnsecondtrigger_onTriggerEnter(UnitHandle unit) {
    oneShot(unit, {"spawnsecondtrigger"}, [&] {
      for (int k = 0; k < 6; ++k) AddTimer(kWaveAt[k], second[k]);
    });
  }

  // The cavalry comes 85 s after the entry, whatever has happened meanwhile.
  void finalspawn_onTriggerEnter(UnitHandle unit) {
    // The view moves at once and returns at 4 s. The titan and the last group arrive at 2 s, while
    // the camera is still on them.
    oneShot(unit, {"finalspawn"}, [&] {
      FrameCamera("enemycam");
      EnableCameraControl(false);
      AddTimer(4, ReturnCamera);
      AddTimer(1, finalspawnFX);
      AddTimer(85, &CampaignRanger3_4::cavalry);
    });
  }
  // Both follow-ups start 1 s in. Counted from this call, the allies spawn at 2 s, the view
  // returns at 3 s, the line disappears at 6 s and the mossmane arrive from 6.0 to 6.5 s.
  void cavalry() {
    FrameCamera("allycam");
    EnableCameraControl(false);
    AddTimer(3, ReturnCamera);
    AddTimer(1, &CampaignRanger3_4::allyspawnFX);
    AddTimer(1, &CampaignRanger3_4::talkinghead);
  }
  void talkinghead() {
    ShowDialogInPosition(idioms::kGuardPortrait, "TXT_RANGERBAT_C3_M4_TH1", "BOTTOM_LEFT");
    // Scheduled from here, so the line stays up for 5 s whenever it was shown.
    AddTimer(5, &CampaignRanger3_4::stoptalkinghead);
  }
  void stoptalkinghead() { HideDialog(); }
  void allyspawnFX() {
    // The allies spawn one second after these four warnings; the locator numbers skip 4.
    warnThen({"ally1FX", "ally2FX", "ally3FX", "ally5FX"}, allyspawn);
    // These delays count from this method, not from the allies' spawn, and a further second passes
    // before the units appear.
    AddTimer(4.00, moss[0]);
    AddTimer(4.25, moss[1]);
    AddTimer(4.50, moss[2]);
  }

  // Winnable 3 s after the 29th kill, and won a second after that, enemies left or not.
  void onWinnableAgain() override { AddTimer(1, &CampaignRanger3_4::endforreals); }
  // Declares the win outright, without looking at the units still on the field.
  void endforreals() { Win(); }

  // The outer index is the gate, from 0; the inner pairs hold the delay from its entry and the
  // step to run.
  std::vector<std::vector<std::pair<double, Function>>> gates;
  Function prefinalFX, finalspawnFX, allyspawn;
  // The handlers index these with fixed counts, six for each wave and three for the mossmane, so
  // the constructor's loops must fill at least that many.
  std::vector<Function> first, second, moss;
};

}  // namespace

// The string names the level for the rest of the program, while the class itself stays private to
// this source.
std::vector<LevelEntry> campaignRanger3_4Levels() {
  return {level<CampaignRanger3_4>("campaign_ranger_3_4")};
}

}  // namespace bs::levels
