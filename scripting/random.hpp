// The one random source of a battle's script state, shared by the library's shuffles and the level.
// Deterministic for a seed on every platform; tests can script the draws.
#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace bs {

class RandomSource {
 public:
  explicit RandomSource(std::uint64_t seed = kDefaultSeed) : engine_(seed) {}
  static constexpr std::uint64_t kDefaultSeed = 0x5eed5eedULL;

  void seed(std::uint64_t s) { engine_.seed(s); }
  // A uniform whole number in [lo, hi] (hi below lo gives lo).
  std::int64_t integer(std::int64_t lo, std::int64_t hi);
  // A uniform fraction in [0, 1).
  double fraction() {
    if (!scripted_.empty()) [[unlikely]]
      return nextScripted();
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  }

  // Scripted draws come first, in order: an integer draw takes the next value clamped to its range, a
  // fraction draw takes it as it stands.
  void script(std::initializer_list<double> values) { scripted_.insert(scripted_.end(), values); }
  void script(double value) { scripted_.push_back(value); }

 private:
  double nextScripted();
  std::mt19937_64 engine_;
  std::deque<double> scripted_;
};

}  // namespace bs
