/*
 * Checks how a 720 by 1400 design is fitted to a screen area, and how rows are spread over any
 * height left over.
 */
#include <gtest/gtest.h>

#include "app/portrait_layout.h"

using tarragon::PortraitLayout;

TEST(PortraitLayout, TallPhoneGetsExtraBand) {
  // The width sets the scale, 1080 / 720 = 1.5; the height is then 2400 / 1.5 = 1600, 200 more
  // than the design.
  PortraitLayout l(0, 0, 1080, 2400);
  EXPECT_FLOAT_EQ(l.Scale, 1.5f);
  EXPECT_EQ(l.Extra, 200);
  EXPECT_FLOAT_EQ(l.Height(), 1600);
  EXPECT_FLOAT_EQ(l.Left, 0);
  EXPECT_FLOAT_EQ(l.Top, 0);
  PortraitLayout offsetArea(30, 50, 1080, 2400);
  EXPECT_FLOAT_EQ(offsetArea.Left, 30);
  EXPECT_FLOAT_EQ(offsetArea.Top, 50);
}

TEST(PortraitLayout, WideAreaIsCentredWithoutExtra) {
  PortraitLayout l(0, 0, 1600, 2000);
  EXPECT_FLOAT_EQ(l.Scale, 2000.0f / 1400.0f);
  EXPECT_EQ(l.Extra, 0);
  float band = 1600 - 720 * l.Scale;
  EXPECT_NEAR(l.Left, band / 2, 1e-3);
  EXPECT_FLOAT_EQ(l.LocalX(l.Left), 0);
  EXPECT_NEAR(l.LocalX(l.Left + 720 * l.Scale), 720, 1e-3);
}

// Distances from row 240 grow by 1 + extra / 800: with 400, row 1040 goes to 240 + 800 * 1.5 =
// 1440. The last case, 238.999, must round to 239.
TEST(PortraitLayout, MapYSpreadsAroundLine240) {
  struct Case {
    int y, extra, expected;
  } cases[] = {{240, 0, 240}, {240, 999, 240}, {1040, 400, 1440}, {0, 400, -120}, {239, 1, 239}};
  for (const Case& c : cases) EXPECT_EQ(PortraitLayout::MapY(c.y, c.extra), c.expected) << c.y;
}

TEST(PortraitLayout, FloorYIsIdentityWithoutExtraAndExactAtBandEdges) {
  for (float y = -50; y < 1500; y += 37.5f) EXPECT_FLOAT_EQ(PortraitLayout::FloorY(y, 0), y);
  for (int e : {1, 200, 333, 1000}) {
    // The middle of the floor is shifted by half the extra height, the foot by all of it.
    float h = e / 2.0f;
    EXPECT_NEAR(PortraitLayout::FloorY(h + 135, e), 135, 1e-3);
    EXPECT_NEAR(PortraitLayout::FloorY(h + 1045, e), 1045, 1e-3);
    EXPECT_NEAR(PortraitLayout::FloorY(0.75f * e + 1115, e), 1115, 1e-3);
    EXPECT_NEAR(PortraitLayout::FloorY(e + 1294, e), 1294, 1e-3);
    EXPECT_NEAR(PortraitLayout::FloorY(e + 1400, e), 1400, 1e-3);
  }
}
