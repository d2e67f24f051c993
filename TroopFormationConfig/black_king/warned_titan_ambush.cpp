// The ambush of the two last chapter-1 battles: "trigger1" brings a group at once and the titan one
// second after its warning; with `westLine` (blackking_campaign1_9) the guard's line comes first.
#include "TroopFormationConfig/black_king/black_king.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels::black_king {
namespace {

using enum LevelGlobal;

class WarnedTitanAmbush final : public BlackKingBattle {
 public:
  WarnedTitanAmbush(BlackKingLevel row, bool westLine)
      : BlackKingBattle(std::move(row)), westLine_(westLine) {
    define(handler::onLevelStart, &WarnedTitanAmbush::onLevelStart);
    define("trigger1_onTriggerEnter", &WarnedTitanAmbush::trigger1_onTriggerEnter);
    define("SpawnTitan", &WarnedTitanAmbush::SpawnTitan);
  }

 private:
  void onLevelStart() {
    SetWinnable(true);
    SetTriggerCallbacks("trigger1", &WarnedTitanAmbush::trigger1_onTriggerEnter, nil);
  }
  void trigger1_onTriggerEnter(UnitHandle unit) {
    if (!unit.attacker()) return;
    if (westLine_) guard("TXT_CAMPAIGN_BLACKKING_WEST");
    PlayVFX(kWarningEffect, "fx1");
    AddTimer(1.0, &WarnedTitanAmbush::SpawnTitan);
    spawn({"spawn", Army2});
    DisableTrigger("trigger1");
  }
  void SpawnTitan() { spawn({"titan", Army2}); }

  bool westLine_;
};

}  // namespace

std::vector<LevelEntry> warnedTitanAmbushLevels() {
  const BlackKingLevel row =
      chapter1({.start = kTwoStarts, .preview = {{"titan"}, {"spawn"}}, .queued = {kWarningEffect}});
  return {
      level<WarnedTitanAmbush>("blackking_campaign1_8", row, false),
      level<WarnedTitanAmbush>("blackking_campaign1_9", row, true),
  };
}

}  // namespace bs::levels::black_king
