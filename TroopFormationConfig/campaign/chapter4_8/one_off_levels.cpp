// The registrations of the one-off fillers of chapters 4 to 8.
#include "TroopFormationConfig/campaign/chapter4_8/one_offs.hpp"
#include "TroopFormationConfig/campaign/chapter4_8/tables.hpp"

namespace bs::levels::ch48 {

// Entries here are written out field by field, each naming its own factory function, where the
// tables of rows go through level<T>. Names must match the levels exactly, since no template
// derives them.
std::vector<LevelEntry> oneOffFillerLevels() {
  return {
      {"campaign4a_5", "campaign", makeCampaign4a_5, {}}, {"campaign4d_1", "campaign", makeCampaign4d_1, {}},
      {"campaign4d_2", "campaign", makeCampaign4d_2, {}}, {"campaign4f_2", "campaign", makeCampaign4f_2, {}},
      {"campaign4f_4", "campaign", makeCampaign4f_4, {}}, {"campaign7b_4", "campaign", makeCampaign7b_4, {}},
      {"campaign8e_1", "campaign", makeCampaign8e_1, {}},
  };
}

}  // namespace bs::levels::ch48
