// The fort-wave defence around the central area "protect": the first wave "rand1" when the battle
// begins and "rand2" to "rand4", in this order, at three counts of defender deaths, each with its own
// line; the host's victory is held back from deploy until one of the counts. A member adds what its
// row says: the circle on "protect", the rule that a defender reaching it loses the battle 3 s later,
// the "WAVES" bar, an intro line, the titan, the elder-stone glows and a battle clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scripting/idioms.hpp"
#include "scripting/level.hpp"
#include "scripting/registry.hpp"

namespace bs::levels {

namespace fort {
using idioms::kGuardPortrait;
inline constexpr const char* kKobar = "talkingheads/full/Kobar";
inline constexpr const char* kRediruzu = "talkingheads/full/rediruzu";
}  // namespace fort

// The globals that give the groups their unit levels: Army, Army1, Army2 and Titan, of the shared
// `idioms::LevelGlobal`.
using idioms::LevelGlobal;

// Where the unit levels come from.
enum class FortLevels {
  Site,           // createStartingTroops reads the site level: 1 to 3 give 1, 4 and above the level minus 2
  Castle,         // onDeployStart reads the castle level: 3 or below give 1, above the level minus 3
  Fixed,          // the row's values, set at load
  FixedInCreate,  // the row's values, set by createStartingTroops
};

struct FortRequest {
  std::string group;
  LevelGlobal at = LevelGlobal::Army;
  bool again = false;  // RespawnUnits rather than SpawnUnits
};

struct FortLine {
  std::string portrait;
  std::string key;
};

struct FortStep {
  enum Kind {
    Wave,        // the request
    Line,        // the line, closing by itself
    Winnable,    // the host's victory rule holds again
    Titan,       // "titan" at Titan now
    TitanLater,  // SpawnTitan 1 s later
    Warning,     // the arrival warning at `locator`
  } kind = Wave;
  FortRequest request{};
  FortLine line{};
  std::string locator{};
};

namespace fort {
inline FortStep wave(std::string group, LevelGlobal at = LevelGlobal::Army) {
  return {FortStep::Wave, {std::move(group), at}};
}
inline FortStep line(const char* portrait, const char* key) { return {FortStep::Line, {}, {portrait, key}}; }
inline FortStep warning(const char* locator) { return {FortStep::Warning, {}, {}, locator}; }
inline const FortStep kWinnable{FortStep::Winnable};
inline const FortStep kTitan{FortStep::Titan};
inline const FortStep kTitanInOneSecond{FortStep::TitanLater};
}  // namespace fort

struct FortThreshold {
  int deaths = 0;
  std::vector<FortStep> steps{};
};

struct FortWaves {
  FortLevels levels = FortLevels::Site;
  double army = 0, army1 = 0, army2 = 0, titan = 0;  // the Fixed values
  std::vector<std::string> queued{};                 // QueueAssets, when any
  bool circle = false;                               // AddTargetCircle("protect") at deploy
  bool protectRule = false;
  std::vector<double> markers{};                             // the "WAVES" bar's markers; no bar when empty
  std::optional<LevelGlobal> firstWave = LevelGlobal::Army;  // "rand1" again at level start
  std::optional<double> clock{};                             // SetBattleTimeoutTime, mode left out
  bool glows = false;                                        // the elder-stone effects at level start
  std::optional<FortLine> introLine{};
  std::optional<FortLine> firstLine{};  // FireText: 1 s into the battle; nothing when unset
  std::vector<FortThreshold> thresholds{};
  // Every member but the castle-scaled ones defines createStartingTroops and calls it at deploy.
  std::vector<FortRequest> starting{};  // requested by createStartingTroops whatever its flag
  std::vector<FortRequest> preview{};   // requested under its flag
};

// Refuses (TableError) a member `name` with a threshold no count of defender deaths reaches: its
// `deaths` below 1, so its wave, its line and the victory rule's return where it comes there would
// never come. Both tables of members check their rows with it as they register them.
void checkFortWaves(std::string_view name, const FortWaves& row);

class FortWaveLevel final : public Level {
 public:
  explicit FortWaveLevel(const FortWaves& row);

 private:
  void QueueAssets();
  void onDeployStart();
  void createStartingTroops(Value forPlinthInspector);
  void onCameraAnimationFinish(std::string cameraName);
  void onLevelStart();
  void onUnitDestroyed(UnitHandle unit);
  void FireText();
  void SetupVictoryBar();
  void protect_onTriggerEnter(UnitHandle unit);
  void gameover();
  void SpawnTitan();

  void setLevels();
  void request(const FortRequest& r);
  Value global(LevelGlobal at) const;

  const FortWaves& row_;
  int destroyed = 0;
  double Army = 0, Army1 = 0, Army2 = 0, Titan = 0;
  double Rank = 0;
};

}  // namespace bs::levels
