#include "scripting/random.hpp"

#include <algorithm>

#include "scripting/to_integer.hpp"

namespace bs {

void Mt64::seed(std::uint64_t s) {
  state_[0] = s;
  for (std::size_t i = 1; i < kSize; ++i)
    state_[i] = 6364136223846793005ULL * (state_[i - 1] ^ (state_[i - 1] >> 62)) + i;
  next_ = kSize;
}

void Mt64::refill() {
  constexpr std::size_t kShift = 156;
  constexpr std::uint64_t kUpper = ~std::uint64_t{0} << 31, kLower = ~kUpper;
  constexpr std::uint64_t kMatrix = 0xb5026f5aa96619e9ULL;
  // Each word mixes with the next and with the word kShift on; the last wraps round to the first.
  // Written without a branch on the low bit, so each loop runs as vector code.
  auto twist = [](std::uint64_t far, std::uint64_t self, std::uint64_t next) {
    const std::uint64_t y = (self & kUpper) | (next & kLower);
    return far ^ (y >> 1) ^ ((0 - (y & 1)) & kMatrix);
  };
  std::size_t i = 0;
  for (; i < kSize - kShift; ++i) state_[i] = twist(state_[i + kShift], state_[i], state_[i + 1]);
  for (; i < kSize - 1; ++i) state_[i] = twist(state_[i + kShift - kSize], state_[i], state_[i + 1]);
  state_[kSize - 1] = twist(state_[kShift - 1], state_[kSize - 1], state_[0]);
  next_ = 0;
}

std::int64_t RandomSource::integer(std::int64_t lo, std::int64_t hi) {
  if (hi < lo) hi = lo;
  if (!scripted_.empty()) {
    double v = scripted_.front();
    scripted_.pop_front();
    return std::clamp(toInteger<std::int64_t>(v), lo, hi);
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

void RandomSource::script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
void RandomSource::script(double value) { scripted_.push_back(value); }

double RandomSource::nextScripted() {
  const double v = scripted_.front();
  scripted_.pop_front();
  return v;
}

}  // namespace bs
