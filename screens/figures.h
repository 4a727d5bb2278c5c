#pragma once
// Figures as the screens print them.
#include <cmath>
#include <cstdio>
#include <string>

namespace tarragon {

// Whole units, rounded up. A value set by a script may lie far outside an int, and converting it
// would be undefined, so the rounded value is printed as it is.
inline std::string Up(float v) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", std::ceil(static_cast<double>(v)) + 0.0);
  return text;
}

}  // namespace tarragon
