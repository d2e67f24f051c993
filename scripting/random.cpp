#include "scripting/random.hpp"

#include <algorithm>

namespace bs {

std::int64_t RandomSource::integer(std::int64_t lo, std::int64_t hi) {
  if (hi < lo) hi = lo;
  if (!scripted_.empty()) {
    double v = scripted_.front();
    scripted_.pop_front();
    return std::clamp(static_cast<std::int64_t>(v), lo, hi);
  }
  // Rejection sampling keeps the draw uniform and independent of the standard library's distributions.
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  if (span == 0) return static_cast<std::int64_t>(engine_());
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t r;
  do r = engine_();
  while (r >= limit);
  return lo + static_cast<std::int64_t>(r % span);
}

double RandomSource::nextScripted() {
  const double v = scripted_.front();
  scripted_.pop_front();
  return v;
}

}  // namespace bs
