#pragma once

#include <algorithm>

namespace zef {

// How many grilles or deflectors may share the required area or exhaust.
inline constexpr int kMinimumCount = 1;
inline constexpr int kMaximumCount = 4;

inline constexpr int ClampCount(int count) { return std::clamp(count, kMinimumCount, kMaximumCount); }

}  // namespace zef
