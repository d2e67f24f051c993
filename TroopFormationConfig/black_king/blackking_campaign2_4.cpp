// The titan between two glows at the 4th death with a group behind it, another group at the 7th.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {
namespace {

using enum LevelGlobal;

// The 4th death sets off a timed chain: effects at once, the titan 1 s later and "spawn" 2 s after
// that, 3 s in all. The 7th death brings "spawn1" on its own count, whether or not that chain has
// finished.
class Campaign2_4 final : public BlackKingBattle {
 public:
  explicit Campaign2_4(BlackKingLevel row) : BlackKingBattle(std::move(row)) {
    define("spawntitan", &Campaign2_4::spawntitan);
    define("skeletonspawn", &Campaign2_4::skeletonspawn);
  }

 private:
  void onKill() override {
    if (destroyed == 4) {
      PlayVFX(kGlow, "glowleft");
      PlayVFX(kGlow, "glowright");
      PlayVFX(kWarningEffect, "titanspawn");
      AddTimer(1, &Campaign2_4::spawntitan);
    }
    if (destroyed == 7) spawn({"spawn1", Army2, true});
  }
  void spawntitan() {
    spawn({"titan", Army2});
    AddTimer(2, &Campaign2_4::skeletonspawn);
    // The glows started at the 4th death are put out here, as the titan arrives.
    StopVFX(kGlow, "glowleft");
    StopVFX(kGlow, "glowright");
  }
  void skeletonspawn() { spawn({"spawn", Army2, true}); }
};

}  // namespace

std::vector<LevelEntry> blackking_campaign2_4Levels() {
  // The default victory is held back to the 11th death, beyond both kill steps.
  return {
      level<Campaign2_4>("blackking_campaign2_4",
                         chapter2({.start = {{"start"}},
                                   .preview = {{"titan"}, {"spawn", Army2, true}, {"spawn1", Army2, true}},
                                   .queued = kPortalEffects,
                                   .atFight = AtFight::Suspend,
                                   .winnableAt = 11}))};
}

}  // namespace bs::levels::black_king
