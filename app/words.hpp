// The runner's counted words, shared by its summaries.
#pragma once

#include <cstdint>
#include <string>

namespace bs {

// "1 level", "3 levels".
inline std::string counted(std::uint64_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace bs
