// Furnishing the room: the catalogue, the keys of the arranging page, rotation and the search
// for the best free spot.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/floor_fixture.h"

using namespace tarragon;
using tarragon::floor_test::FloorFixture;

namespace {

struct Arrange : FloorFixture {
  void SetUp() override { Make(1, Screen::Furniture); }
  // Catalogue card i of the current tab, in English: the first card of a row is the left one.
  void Card(int i) { Tap(i % 2 == 0 ? 206.0f : 514.0f, 454.0f + 210 * (i / 2)); }
  // Takes piece id in hand on the arranging page. A choice of 0 stands for moving a piece that is
  // already in the room; while a new table set is being bought it is 1.
  void Rearrange(int id) {
    d->page = Screen::Place;
    d->choice = 0;
    d->Choose(id);
  }
  // The bottom keys change meaning with the state: Left is "no" while buying, "undo" with a piece
  // in hand and "back" without one; Middle is "bestSpot" with a piece and "store" without. Row is
  // the line of keys above them, with rotation at x 360 and the solo switch at 125.
  static constexpr float Left = 123, Middle = 359, Right = 593, Bottom = 1335, Row = 1211;
};

TEST_F(Arrange, TableSetsRunOut) {
  struct Case {
    int wing, capacity;
    const char* message;
  } cases[] = {{0, 6, "needMore"}, {2, 12, "needMore"}, {3, 15, "sold"}};
  for (const Case& k : cases) {
    cafe.wing = k.wing;
    cafe.capacity = k.capacity;
    cafe.coins = 1000;
    // Two cases in a row expect "needMore", so a message left from the round before would hide a
    // tap that did nothing.
    d->message.clear();
    Card(0);
    EXPECT_EQ(d->message, k.message);
    EXPECT_EQ(d->page, Screen::Furniture);
  }
}

TEST_F(Arrange, DecorationAlreadyInTheRoom) {
  cafe.layout[30] = 3;
  cafe.px[30] = 400;
  cafe.py[30] = 800;
  cafe.coins = 1000;
  Card(2);  // kind 3
  EXPECT_EQ(d->message, "inuse");
  EXPECT_EQ(d->page, Screen::Furniture);
  cafe.coins = 0;
  Card(3);  // kind 4, too dear
  EXPECT_EQ(d->message, "coins");
  EXPECT_EQ(sounds.back(), 3);
}

TEST_F(Arrange, BuyingATableSetAndPlacingIt) {
  cafe.coins = 500;
  Card(0);
  ASSERT_EQ(d->page, Screen::Place);
  EXPECT_EQ(d->choice, 1);
  // With three sets in the room the new table takes slot 3, and its chair the slot 15 further on,
  // 3 + 15 = 18.
  EXPECT_EQ(d->origin, 3);
  EXPECT_EQ(d->other, 18);
  EXPECT_EQ(d->message, "clear");
  EXPECT_TRUE(d->Good());
  EXPECT_FLOAT_EQ(d->ax - d->tx, -80) << "the chair keeps its place beside the table";
  EXPECT_FLOAT_EQ(d->ay - d->ty, -43);
  Paint();
  EXPECT_NE(TextOf("buyHere"), nullptr);
  Tap(Right, Bottom);
  EXPECT_EQ(d->page, Screen::Floor);
  EXPECT_EQ(cafe.capacity, 4);
  EXPECT_EQ(cafe.layout[3], 1);
  EXPECT_EQ(cafe.layout[18], 11);
  EXPECT_FLOAT_EQ(cafe.px[3], d->tx);
  EXPECT_EQ(d->message, "placed");
  EXPECT_EQ(sounds.back(), 2);
  EXPECT_EQ(d->choice, 0);
  EXPECT_GE(saves, 1);
}

TEST_F(Arrange, LeavingWhileBuyingStoresNothing) {
  cafe.coins = 500;
  Card(3);  // a decoration
  ASSERT_EQ(d->page, Screen::Place);
  // Kind 4 goes to slot 31, next to slot 30 where kind 3 sat in the test above; a decoration has
  // no partner, hence -1.
  EXPECT_EQ(d->origin, 31);
  EXPECT_EQ(d->other, -1);
  Tap(Left, Bottom);  // "no"
  EXPECT_EQ(d->page, Screen::Furniture);
  EXPECT_EQ(cafe.layout[31], 0);
  EXPECT_EQ(cafe.coins, 500);
}

TEST_F(Arrange, BlockedSpotKeepsTheSelection) {
  Rearrange(0);
  d->Shift(cafe.px[1], cafe.py[1]);  // onto table 1
  ASSERT_FALSE(d->Good());
  sounds.clear();
  Tap(Right, Bottom);
  EXPECT_EQ(d->message, "blocked");
  EXPECT_EQ(sounds, std::vector<int>{3});
  EXPECT_EQ(d->origin, 0);
  EXPECT_FLOAT_EQ(cafe.px[0], 265);
}

TEST_F(Arrange, MovingAPairAndUndo) {
  Rearrange(0);
  d->Suggest();
  ASSERT_TRUE(d->Good());
  float x = d->tx, a = d->ax;
  Tap(Right, Bottom);
  EXPECT_EQ(d->message, "rearranged");
  EXPECT_EQ(sounds.back(), 1);
  EXPECT_FLOAT_EQ(cafe.px[0], x);
  EXPECT_FLOAT_EQ(cafe.px[15], a);
  // Confirming a move drops the selection but stays on the page, ready for another piece; a
  // purchase went back to the floor instead.
  EXPECT_EQ(d->origin, -1);

  Rearrange(1);
  // Shift changes the working position and not the record, so after the undo px[1] is still 610.
  d->Shift(d->tx + 40, d->ty);
  Tap(Left, Bottom);  // "undo"
  EXPECT_EQ(d->origin, -1);
  EXPECT_FLOAT_EQ(cafe.px[1], 610);
  EXPECT_EQ(d->page, Screen::Place);
  Tap(Left, Bottom);  // "back"
  EXPECT_EQ(d->page, Screen::Floor);
}

TEST_F(Arrange, FourTurnsBringThePartnerBack) {
  Rearrange(0);
  float dx = d->ax - d->tx, dy = d->ay - d->ty;
  Tap(360, Row);
  // One turn maps (dx, dy) to (-1.6 dy, 0.625 dx). As 1.6 * 0.625 = 1, two turns give (-dx, -dy)
  // and four give the start again: (-80, -43) becomes (68.8, -50), then (80, 43).
  EXPECT_NEAR(d->ax - d->tx, -1.6f * dy, 1e-3);
  EXPECT_NEAR(d->ay - d->ty, 0.625f * dx, 1e-3);
  for (int n = 0; n < 3; ++n) Tap(360, Row);
  EXPECT_NEAR(d->ax - d->tx, dx, 1e-3);
  EXPECT_NEAR(d->ay - d->ty, dy, 1e-3);
}

TEST_F(Arrange, NoCandidateAnywhere) {
  Rearrange(0);
  d->ay = d->ty + 5000;  // a partner that can never stand in the room
  float x = d->tx, y = d->ty;
  // At scale 1.65 about the middle, x 265 shows at 360 - 95 * 1.65 + 150, about 353. With the panX
  // of -234 used further down it shows at about -31, outside the view, and the failed search then
  // resets the zoom.
  d->zoom = 1.65f;
  d->panX = 150;  // the table at 265 stays in view
  d->panY = 0;
  Tap(Middle, Bottom);  // "bestSpot"
  EXPECT_EQ(d->message, "blocked");
  EXPECT_FLOAT_EQ(d->tx, x);
  EXPECT_FLOAT_EQ(d->ty, y);
  EXPECT_FLOAT_EQ(d->zoom, 1.65f) << "the camera stays";

  d->panX = -234;  // now the current spot is off the view
  Tap(Middle, Bottom);
  EXPECT_EQ(d->message, "blocked");
  EXPECT_FLOAT_EQ(d->zoom, 1);
}

TEST_F(Arrange, BestSpotKeepsAwayFromOtherPieces) {
  cafe.coins = 500;
  Card(3);
  ASSERT_EQ(d->message, "clear");
  EXPECT_TRUE(d->Good());
  // The limit is a squared distance, so it asks for more than 60 units of clearance.
  EXPECT_GT(d->Space(d->tx, d->ty), 60 * 60) << "not squeezed against a table";
  float sx = d->SX(d->tx), sy = d->SY(d->ty);
  EXPECT_TRUE(sx >= 48 && sx <= 672 && sy >= 265 && sy <= 915) << "inside the view";
}

TEST_F(Arrange, SoloKey) {
  Rearrange(15);  // a chair
  EXPECT_EQ(d->other, 0);
  Tap(125, Row);
  EXPECT_TRUE(d->solo);
  EXPECT_EQ(d->other, -1) << "the chair moves alone";
  EXPECT_EQ(d->message, "moveHint");
  Paint();
  EXPECT_EQ(TextOf("rotate"), nullptr);
  EXPECT_NE(TextOf("moveOne"), nullptr);
  float ax = d->ax;
  Tap(360, Row);
  EXPECT_FLOAT_EQ(d->ax, ax) << "no partner to rotate";
  Tap(125, Row);
  EXPECT_FALSE(d->solo);
  EXPECT_EQ(d->other, 0);
  EXPECT_EQ(d->message, "drag");
}

TEST_F(Arrange, VipOffer) {
  Rearrange(15);
  cafe.coins = 0;
  Tap(589, 1200);
  EXPECT_EQ(d->message, "coins");
  cafe.coins = 200;
  Tap(589, 1200);
  EXPECT_EQ(d->message, "bought");
  // The chair is in hand, yet the purchase changes its table: piece 0 becomes kind 2 for 200 - 90
  // = 110 coins.
  EXPECT_EQ(cafe.layout[0], 2);
  EXPECT_EQ(cafe.coins, 90);
  EXPECT_EQ(d->page, Screen::Place) << "arranging goes on";
  EXPECT_EQ(d->origin, 15);
  Paint();
  EXPECT_EQ(TextOf("getVIP"), nullptr) << "a VIP table has nothing more to buy";
  Tap(589, 1200);
  EXPECT_EQ(cafe.coins, 90);
}

TEST_F(Arrange, CatalogueKeys) {
  Tap(520, 301);
  EXPECT_EQ(d->tab, 1);
  Card(4);
  EXPECT_EQ(d->page, Screen::Expand);
  // Another page now covers the catalogue, so it is put back by hand before the next card is
  // tapped.
  d->page = Screen::Furniture;
  Card(5);
  EXPECT_EQ(d->page, Screen::Challenge);
  d->page = Screen::Furniture;
  Tap(200, 301);
  EXPECT_EQ(d->tab, 0);
  Tap(360, 1044);
  EXPECT_EQ(d->page, Screen::Place);
  EXPECT_EQ(d->choice, 0);
  EXPECT_EQ(d->origin, -1);
  Tap(Middle, Bottom);  // "store"
  EXPECT_EQ(d->page, Screen::Furniture);
  Tap(360, 1149);
  EXPECT_EQ(d->page, Screen::Floor);
}

TEST_F(Arrange, BackFromPlaceReturnsToTheCatalogue) {
  Rearrange(0);
  // Back leaves in one step even with a piece in hand and lands on the catalogue, where the Left
  // key first undoes and then goes to the floor.
  d->Back();
  EXPECT_EQ(d->page, Screen::Furniture);
  EXPECT_EQ(d->origin, -1);
  EXPECT_EQ(d->other, -1);
}

}  // namespace
