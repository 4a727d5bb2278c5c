#include <gtest/gtest.h>

#include <cmath>

#include "model/cafe.h"

using namespace tarragon;

// Float arithmetic around a double-precision sine: worked out wholly in doubles the path lands an
// ulp away, and a replayed tap at a recorded mouse position would miss its bits.
TEST(MousePath, MousePathIsSinglePrecisionAroundADoubleSine) {
  Mouse m{115, 540, 3};
  for (int i = 0; i < 200; i++) {
    float t = 0.37f * static_cast<float>(i) + 0.013f;
    float x = 115.0f + 40.0f * static_cast<float>(std::sin(static_cast<double>(3.0f * t + 3.0f)));
    float y = 540.0f + 24.0f * static_cast<float>(std::cos(static_cast<double>(2.0f * t + 3.0f)));
    EXPECT_EQ(m.X(t), x) << "t = " << t;
    EXPECT_EQ(m.Y(t), y) << "t = " << t;
  }
}
