// A second host at the 3rd enemy death, without warning, and the guard's line.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {
namespace {

using enum LevelGlobal;

// BlackKingBattle raises `destroyed` for each enemy death and then calls onKill, which turns the
// third one into the second host.
class Campaign1_1 final : public BlackKingBattle {
 public:
  using BlackKingBattle::BlackKingBattle;

 private:
  void onKill() override {
    // Equality, not a minimum: the 4th and later deaths must not request the host again.
    if (destroyed != 3) return;
    spawn({"spawn", Army1});
    spawn({"spawn1", Army2});
    spawn({"titan", Army2});
    guard("TXT_BLACKKING_CAMPAIGN1_1_1");
  }
};

}  // namespace

std::vector<LevelEntry> blackking_campaign1_1Levels() {
  // Suspend withholds the default victory until the 8th death, so clearing the field before the
  // host arrives wins nothing.
  const BlackKingLevel row = chapter1({.start = kTwoStarts,
                                       .preview = {{"titan"}, {"spawn"}, {"spawn1"}},
                                       .atFight = AtFight::Suspend,
                                       .winnableAt = 8});
  return {level<Campaign1_1>("blackking_campaign1_1", row)};
}

}  // namespace bs::levels::black_king
