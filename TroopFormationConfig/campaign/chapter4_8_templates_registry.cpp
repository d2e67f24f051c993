// The story campaign's chapter 4 to 8 levels built on templates: the kill-count filler, staged-battle,
// patrol-run, capture, kill-count win and waves-bar templates, with the one-off fillers beside them.
#include "TroopFormationConfig/campaign/chapter4_8/tables.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter4To8TemplateLevels() {
  std::vector<LevelEntry> out;
  for (auto table :
       {ch48::killCountFillerLevels, ch48::killCountWinLevels, ch48::oneOffFillerLevels, ch48::wavesBarLevels,
        ch48::patrolRunLevels, ch48::captureLevels, ch48::stagedBattleLevels})
    for (LevelEntry& e : table()) out.push_back(std::move(e));
  return out;
}

}  // namespace bs::levels
