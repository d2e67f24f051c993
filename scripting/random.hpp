// The one random source of a battle's script state, shared by the library's shuffles and the level.
// Deterministic for a seed on every platform; tests can script the draws.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace bs {

// The 64-bit Mersenne twister (the standard library's mt19937_64, draw for draw). Its own so that the
// refill of the state, once every 312 draws, is a loop the compiler turns into vector code; a level
// that re-arms a timer with a random delay pays for it on every step.
class Mt64 {
 public:
  explicit Mt64(std::uint64_t seed) { this->seed(seed); }
  void seed(std::uint64_t s);
  std::uint64_t operator()() {
    if (next_ >= kSize) [[unlikely]]
      refill();
    std::uint64_t z = state_[next_++];
    z ^= (z >> 29) & 0x5555555555555555ULL;
    z ^= (z << 17) & 0x71d67fffeda60000ULL;
    z ^= (z << 37) & 0xfff7eee000000000ULL;
    return z ^ (z >> 43);
  }

 private:
  static constexpr std::size_t kSize = 312;
  void refill();
  std::uint64_t state_[kSize];
  std::size_t next_ = kSize;
};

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
  void script(std::initializer_list<double> values);
  void script(double value);

 private:
  double nextScripted();
  Mt64 engine_;
  std::deque<double> scripted_;
};

}  // namespace bs
