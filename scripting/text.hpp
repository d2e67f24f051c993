// Equality of short texts (handler, area and group names) without a call into the C library: names
// are compared on every event, and most are under 32 bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// For the few steps of the hottest paths (a call by name, a crossing) that the compiler would keep
// apart: each is called from a handful of places, and the call costs more than its body.
#if defined(__GNUC__) || defined(__clang__)
#define BS_HOT_INLINE [[gnu::always_inline]] inline
#else
#define BS_HOT_INLINE inline
#endif

namespace bs {

inline bool sameText(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  if (n >= 8) {
    // Eight bytes at a time; the last load overlaps the one before it instead of looping bytewise.
    std::uint64_t x, y;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      std::memcpy(&x, p + i, 8);
      std::memcpy(&y, q + i, 8);
      if (x != y) return false;
    }
    std::memcpy(&x, p + n - 8, 8);
    std::memcpy(&y, q + n - 8, 8);
    return x == y;
  }
  if (n >= 4) {
    // Four to seven bytes: the first four and the last four, overlapping.
    std::uint32_t x, y, u, v;
    std::memcpy(&x, p, 4);
    std::memcpy(&y, q, 4);
    std::memcpy(&u, p + n - 4, 4);
    std::memcpy(&v, q + n - 4, 4);
    return ((x ^ y) | (u ^ v)) == 0;
  }
  for (std::size_t i = 0; i < n; ++i)
    if (p[i] != q[i]) return false;
  return true;
}

// A name as a lookup compares it: its length and its first, second and last eight bytes (overlapping
// for names under 24 bytes, missing bytes zero). Names of up to 24 bytes are equal exactly when their
// keys are, so a table that keeps the key beside the name decides a hit without reading the name;
// longer names are compared in full after.
struct TextKey {
  std::uint64_t size = 0, first = 0, second = 0, last = 0;

  static constexpr std::size_t kExact = 24;  // up to this length the key alone decides equality

  static TextKey of(std::string_view s) {
    TextKey k;
    k.size = s.size();
    const char* p = s.data();
    const std::size_t n = s.size();
    if (n >= 8) {
      std::memcpy(&k.first, p, 8);
      std::memcpy(&k.last, p + n - 8, 8);
      if (n >= 16) std::memcpy(&k.second, p + 8, 8);
    } else if (n >= 4) {
      // Four to seven bytes: the first four and the last four, overlapping.
      std::uint32_t lo, hi;
      std::memcpy(&lo, p, 4);
      std::memcpy(&hi, p + n - 4, 4);
      k.first = lo | (std::uint64_t{hi} << 32);
    } else {
      for (std::size_t i = 0; i < n; ++i)
        k.first |= std::uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    }
    return k;
  }
  // One test, not four: the words of a probed entry differ from the name's in no learnable way.
  friend bool operator==(const TextKey& a, const TextKey& b) {
    return ((a.size ^ b.size) | (a.first ^ b.first) | (a.second ^ b.second) | (a.last ^ b.last)) == 0;
  }
  // Whether the text `name` with this key equals `kept`, whose key is `keptKey`.
  bool matches(const TextKey& keptKey, std::string_view kept, std::string_view name) const {
    return keptKey == *this && (size <= kExact || sameText(kept, name));
  }
};

}  // namespace bs
