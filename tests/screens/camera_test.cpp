// The floor camera: coordinate spaces, band mapping of input, zoom and pan limits, bubbles.
#include <gtest/gtest.h>

#include "tests/support/floor_fixture.h"

using namespace tarragon;
using tarragon::floor_test::FloorFixture;

namespace {

using Camera = FloorFixture;

TEST_F(Camera, IdentityAtTheSmallestRoomAndZoomOne) {
  EXPECT_FLOAT_EQ(d->Scale(), 1);
  for (float v : {-300.0f, 0.0f, 130.0f, 360.0f, 907.5f}) {
    EXPECT_FLOAT_EQ(d->SX(v), v);
    EXPECT_FLOAT_EQ(d->SY(v), v);
    EXPECT_FLOAT_EQ(d->WX(v), v);
    EXPECT_FLOAT_EQ(d->WY(v), v);
  }
}

TEST_F(Camera, ScaleOfTheWidestRoom) {
  cafe.wing = 3;
  // The widest room is 1296 units, from -288 to 1008, fitted to a view 720 wide: 0.5556, and times
  // 1.65 that gives 0.9167.
  EXPECT_FLOAT_EQ(d->Scale(), 720.0f / 1296);
  d->zoom = 1.65f;
  EXPECT_NEAR(d->Scale(), 0.9167f, 1e-4);
  d->panX = 120;
  d->panY = -300;
  for (float v : {-288.0f, 130.0f, 1008.0f})
    EXPECT_NEAR(d->WX(d->SX(v)), v, 1e-3) << "the inverses undo each other";
  EXPECT_NEAR(d->WY(d->SY(700)), 700, 1e-3);
}

TEST_F(Camera, HitIncludesItsBorder) {
  // Width and height 20 reach 10 to each side of the centre (100, 50), so 110 and 90 still count.
  EXPECT_TRUE(Diner::Hit(110, 60, 100, 50, 20, 20));
  EXPECT_TRUE(Diner::Hit(90, 40, 100, 50, 20, 20));
  EXPECT_FALSE(Diner::Hit(110.01f, 50, 100, 50, 20, 20));
  EXPECT_FALSE(Diner::Hit(100, 39.99f, 100, 50, 20, 20));
}

TEST_F(Camera, InputOfThePlacePageWithExtraHeight) {
  d->extra = 200;
  d->page = Screen::Place;
  // The rows of keys move by different shares of the extra 200: the middle one by 100, the bottom
  // one by 200. Design y 1268 would be at canvas 1368 by the first shift and at 1468 by the
  // second; 1380 falls between them and stays at 1268.
  EXPECT_FLOAT_EQ(d->InputY(1360), 1260) << "middle row of keys";
  EXPECT_FLOAT_EQ(d->InputY(1380), 1268) << "the strip between the bands hits nothing";
  EXPECT_FLOAT_EQ(d->InputY(1480), 1280) << "bottom row of keys";
  EXPECT_FLOAT_EQ(d->InputY(600), 500);
  d->page = Screen::Shop;
  EXPECT_FLOAT_EQ(d->InputY(1480), 1380);
  d->page = Screen::Map;
  EXPECT_FLOAT_EQ(d->InputY(1480), 1480) << "journey pages keep canvas units";
}

TEST_F(Camera, FloorBandEdgesMapOntoThemselves) {
  d->extra = 200;
  // From the top, the edges are shifted by one half, one half, three quarters and all of extra,
  // and each must be undone by its own share.
  struct Edge {
    float canvas, design;
  } edges[] = {{135 + 100, 135}, {1045 + 100, 1045}, {1115 + 150, 1115}, {1294 + 200, 1294}};
  for (const Edge& e : edges) EXPECT_FLOAT_EQ(d->InputY(e.canvas), e.design) << e.canvas;
}

TEST_F(Camera, ZoomOnTheFloorShowsTheFrontOfTheRoom) {
  d->Zoom();
  EXPECT_FLOAT_EQ(d->zoom, 1.65f);
  EXPECT_FLOAT_EQ(d->panX, 0);
  // This is also the lowest pan that Bound allows at this zoom, so the view rests against its
  // limit.
  EXPECT_FLOAT_EQ(d->panY, -546);
  EXPECT_EQ(d->message, "pan");
  EXPECT_FLOAT_EQ(d->notice, 1.6f);
  d->Zoom();
  EXPECT_FLOAT_EQ(d->zoom, 1);
  EXPECT_FLOAT_EQ(d->panX, 0);
  EXPECT_FLOAT_EQ(d->panY, 0);
  EXPECT_LE(d->notice, 0) << "zooming out hides the message";

  cafe.wing = 2;
  d->Zoom();
  EXPECT_FLOAT_EQ(d->panY, -546) << "whatever the width";
}

TEST_F(Camera, ZoomOnThePlacePageCentresTheSelection) {
  d->page = Screen::Place;
  d->origin = 30;
  d->tx = 300;
  d->ty = 600;
  d->Zoom();
  // Centring x 300 needs a pan of (360 - 300) * 1.65 = 99, inside the limit of 234, so no clamping
  // disturbs it.
  EXPECT_NEAR(d->SX(300), 360, 1e-3);
  EXPECT_NEAR(d->SY(600), 530, 1e-3);
}

TEST_F(Camera, BoundLimitsThePan) {
  d->panX = 500;
  d->panY = 50;
  d->Bound();
  EXPECT_FLOAT_EQ(d->panX, 0) << "no pan at zoom 1";
  EXPECT_FLOAT_EQ(d->panY, 0);
  d->zoom = 1.65f;
  d->panX = 500;
  d->panY = -900;
  d->Bound();
  // Zoomed in, half the view grows from 360 to 594, which leaves 234 to pan on either side;
  // vertically the range is one-sided, from -546 to 0.
  EXPECT_NEAR(d->panX, 234, 1e-3);
  EXPECT_NEAR(d->panY, -546, 1e-3);
  d->panX = -500;
  d->panY = 10;
  d->Bound();
  EXPECT_NEAR(d->panX, -234, 1e-3);
  EXPECT_FLOAT_EQ(d->panY, 0);
}

TEST_F(Camera, SeatsAndWorkingPositions) {
  // Seat 0 belongs to chair piece 15, and its y lies 34 above that piece.
  EXPECT_FLOAT_EQ(d->X(0), cafe.px[15]);
  EXPECT_FLOAT_EQ(d->Y(0), cafe.py[15] - 34);
  d->page = Screen::Place;
  d->origin = 0;
  d->other = 15;
  d->tx = 400;
  d->ty = 700;
  d->ax = 320;
  d->ay = 657;
  d->Shift(450, 720);
  // Shift moved the table by (50, 20), and the partner follows by the same amount: 320 + 50 and
  // 657 + 20.
  EXPECT_FLOAT_EQ(d->ax, 370);
  EXPECT_FLOAT_EQ(d->ay, 677);
  EXPECT_FLOAT_EQ(d->FX(0), 450);
  EXPECT_FLOAT_EQ(d->FY(15), 677);
  EXPECT_FLOAT_EQ(d->FX(1), cafe.px[1]);
  d->page = Screen::Floor;
  EXPECT_FLOAT_EQ(d->FX(0), cafe.px[0]) << "working positions exist only while arranging";
  EXPECT_FLOAT_EQ(d->X(-1), 0) << "a seat outside the table reads as nothing";
  EXPECT_FLOAT_EQ(d->FY(38), 0);
}

TEST_F(Camera, BubblesTurnAwayFromTheEdges) {
  cafe.px[15] = 650;
  // The bubble stands 96 beside the chair: 650 - 96 = 554 here, and 150 + 96 = 246 in the next
  // case.
  EXPECT_FLOAT_EQ(d->BubbleX(0), 554) << "near the right edge: on the chair's left";
  cafe.px[15] = 150;
  EXPECT_FLOAT_EQ(d->BubbleX(0), 246) << "near the left edge: on its right";
  cafe.px[15] = -20;
  EXPECT_FLOAT_EQ(d->BubbleX(0), 109) << "kept 105 units inside the view";
}

TEST_F(Camera, BubblesFollowTheViewWhenZoomed) {
  // Zoomed in and panned to the right wall, a guest at the wall keeps its bubble beside it.
  d->zoom = 1.65f;
  d->panX = -234;
  cafe.px[15] = 640;
  float b = d->BubbleX(0);
  // 640 - 96 = 544 shows at 360 + 184 * 1.65 - 234, about 430. To the right of the chair it would
  // be 736, which shows near 746, past the view's width of 720.
  EXPECT_FLOAT_EQ(b, 544);
  float sx = d->SX(b);
  EXPECT_GE(sx, 105);
  EXPECT_LE(sx, 615);
}

}  // namespace
