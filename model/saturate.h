#pragma once
// Coins, counters and goals are fields that a script or a damaged save may set to anything near the
// ends of int: sums and products are worked out wide and kept inside int instead of overflowing.
#include <algorithm>
#include <cstdint>

namespace tarragon {

inline int Saturate(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

// field += amount, stopping at the ends of int.
inline void Gain(int32_t& field, long long amount) {
  field = Saturate(static_cast<long long>(field) + amount);
}

}  // namespace tarragon
