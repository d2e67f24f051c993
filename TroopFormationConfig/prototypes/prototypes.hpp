// What every table of the prototypes folder shares: the kind its levels are listed under.
#pragma once

namespace bs::levels::prototypes {

inline constexpr const char* kKind = "prototypes";

}  // namespace bs::levels::prototypes
