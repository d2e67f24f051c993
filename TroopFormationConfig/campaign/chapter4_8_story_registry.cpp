// The one-off story battles of chapters 4 to 8: chapter 4's story levels and the chapter-5 strays, the
// captive rescue, and the chapter 6-8 set pieces. Each level file holds its own registration.
#include "TroopFormationConfig/campaign/chapter4_8_story/story_level.hpp"
#include "TroopFormationConfig/kinds.hpp"

namespace bs::levels {

std::vector<LevelEntry> campaignChapter4To8StoryLevels() {
  using namespace campaign;
  return {
      campaign4a_2Level(), campaign4b_2Level(), campaign4c_2Level(), campaign4c_4Level(), campaign4d_3Level(),
      campaign4d_6Level(), campaign4f_1Level(), campaign51Level(),   campaign59Level(),   campaign6c_2Level(),
      campaign6d_3Level(), campaign7c_1Level(), campaign7c_2Level(), campaign8a_6Level(), campaign8b_4Level(),
      campaign8c_6Level(), campaign8d_2Level(), campaign8d_5Level(), campaign8d_6Level(),
  };
}

}  // namespace bs::levels
