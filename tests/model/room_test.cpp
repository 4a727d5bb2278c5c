/*
 * Checks the furnishing rules: prices, spacing, moving, upgrades and enlarging the room. A piece
 * lives in a fixed slot, with tables in 0 to 14, the chair of table i in i + 15 and decoration
 * kind k in k + 27; layout holds the kind, 0 for none, and px and py the position. Kinds 1 and 11
 * are a plain table and chair, 2 and 12 the special ones. Purchases take the next table slot from
 * capacity, which is why the tests watch both. The last test makes the same calls as script lines.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "model/cafe.h"
#include "platform/headless/protocol.h"
#include "tests/support/room_spots.h"

using namespace tarragon;
using namespace tarragon::testing_room;

namespace {

struct Room : ::testing::Test {
  Cafe c;
  void SetUp() override { c.coins = 100000; }

  // An empty floor, so that spacing can be measured against single pieces.
  void Empty() {
    // Clearing the kinds is enough to take the pieces off the floor, as a slot of kind 0 does not
    // block others whatever its old position. Capacity goes to 0 as well so that it agrees with
    // the empty slots.
    std::fill(c.layout.begin(), c.layout.end(), 0);
    c.capacity = 0;
  }
};

}  // namespace

TEST_F(Room, TablePricesRiseToTheCapAndStopAtMaxSeats) {
  // The price rises by 45 a table from 50 at three tables. It stops at 140: the seventh table
  // would come to 185 but is quoted at 140 below.
  const int prices[] = {50, 95, 140};
  for (int price : prices) {
    ASSERT_EQ(c.Quote(1), price) << "capacity " << c.capacity;
    int before = c.coins;
    ASSERT_TRUE(BuyTable(c));
    EXPECT_EQ(c.coins, before - price);
  }
  EXPECT_EQ(c.capacity, 6);
  EXPECT_EQ(c.layout[5], 1);
  EXPECT_EQ(c.layout[20], 11);
  EXPECT_EQ(c.Quote(1), -1) << "capacity is MaxSeats";
  EXPECT_EQ(c.Quote(2), -1);
  EXPECT_FALSE(c.Furnish(1, 360, 700, 300, 660));
  EXPECT_EQ(c.capacity, 6);

  // Enlarging raises MaxSeats, so tables are for sale again; a special one costs 35 more than a
  // plain one here.
  ASSERT_TRUE(c.Expand());
  EXPECT_EQ(c.Quote(1), 140);
  EXPECT_EQ(c.Quote(2), 175);
  int before = c.coins;
  ASSERT_TRUE(BuyTable(c, 2));
  EXPECT_EQ(c.coins, before - 175);
  // Capacity was 6 before the purchase, so the table goes to slot 6 and its chair to 6 + 15 = 21.
  EXPECT_EQ(c.layout[6], 2);
  EXPECT_EQ(c.layout[21], 12);
  EXPECT_TRUE(c.Own(2));
  EXPECT_TRUE(c.Valid()) << "a furnished room passes its own checks";
}

TEST_F(Room, PurchasesNeedCoinsAndAnOpenShift) {
  c.coins = 49;
  EXPECT_FALSE(BuyTable(c));
  EXPECT_EQ(c.capacity, 3);
  EXPECT_EQ(c.coins, 49);
  c.coins = 50;
  // With 50 coins the table is affordable, so its refusal can only come from done. The same
  // purchase succeeds as soon as done is cleared.
  c.done = true;
  EXPECT_FALSE(BuyTable(c));
  EXPECT_FALSE(c.Expand());
  EXPECT_FALSE(c.UpgradeSeat(0));
  EXPECT_FALSE(c.Move(0, c.px[0], c.py[0], -1, 0, 0));
  EXPECT_EQ(c.coins, 50);
  c.done = false;
  EXPECT_TRUE(BuyTable(c));
  EXPECT_EQ(c.coins, 0);
}

TEST_F(Room, DecorationIsBoughtOnceAndMovedAlone) {
  ASSERT_EQ(c.Quote(5), 185);
  EXPECT_FALSE(c.Own(5));
  ASSERT_TRUE(BuyDecoration(c, 5));
  EXPECT_TRUE(c.Own(5));
  EXPECT_EQ(c.layout[32], 5);
  // A decoration already owned has no price, and a second attempt must cost nothing.
  EXPECT_EQ(c.Quote(5), -1);
  int coins = c.coins;
  EXPECT_FALSE(BuyDecoration(c, 5));
  EXPECT_EQ(c.coins, coins);

  float x = 0, y = 0;
  c.layout[32] = 0;  // look for a spot without the piece itself in the way
  ASSERT_TRUE(FindSpot(c, 32, -1, x, y));
  c.layout[32] = 5;
  EXPECT_FALSE(c.Move(32, x, y, 17, 0, 0)) << "a decoration has no partner";
  EXPECT_TRUE(c.Move(32, x, y, -1, 0, 0));
  EXPECT_FLOAT_EQ(c.px[32], x);
  EXPECT_FLOAT_EQ(c.py[32], y);
}

TEST_F(Room, QuoteCoversEveryKind) {
  const int decorations[] = {45, 125, 185, 260, 110, 205, 155, 130};
  for (int k = 3; k <= 10; k++) EXPECT_EQ(c.Quote(k), decorations[k - 3]) << k;
  // Chair kinds 11 and 12 have no price of their own, since a chair comes with its table.
  for (int k : {-1, 0, 11, 12, 13, 1000}) EXPECT_EQ(c.Quote(k), -1) << k;
  EXPECT_TRUE(c.Own(1));
  EXPECT_FALSE(c.Own(2));
  for (int k : {-30, 0, 11, 99}) EXPECT_FALSE(c.Own(k)) << k;
}

TEST_F(Room, FloorOutlineAtWingZero) {
  EXPECT_TRUE(c.Inside(360, 445));
  EXPECT_FALSE(c.Inside(360, std::nextafter(445.0f, 0.0f)));
  // The back wall slopes away from its peak at x = 360. At 296 to either side the floor begins at
  // 445 + 0.49 * 296 = 590.04. The bounds belong to the floor, so the tests step to the very next
  // float to find the first point outside.
  float edge = 445.0f + 0.49f * 296.0f;
  for (float x : {64.0f, 656.0f}) {
    EXPECT_TRUE(c.Inside(x, edge)) << x;
    EXPECT_FALSE(c.Inside(x, std::nextafter(edge, 0.0f))) << x;
    EXPECT_TRUE(c.Inside(x, 908)) << x;
    EXPECT_FALSE(c.Inside(x, 908.5f)) << x;
  }
  EXPECT_FALSE(c.Inside(63.5f, 800));
  EXPECT_FALSE(c.Inside(656.5f, 800));
  // Comparisons with NaN are false, so a check written as "outside if less or greater" would let
  // it in.
  EXPECT_FALSE(c.Inside(NAN, 600));
  c.wing = 1;
  // One enlargement moves the side walls out by 96, from 296 to 392 off the middle, and the
  // largest y by 224, from 908 to 1132.
  EXPECT_TRUE(c.Inside(360 - 392, 1132));
  EXPECT_FALSE(c.Inside(360, 1133));
  c.wing = 2000000000;  // damaged, as a script may set it: no overflow
  EXPECT_TRUE(c.Inside(360, 2000));
}

TEST_F(Room, SpacingRadiiAndTheFloorEllipse) {
  Empty();
  c.Put(3, 1, 360, 700);
  // Spacing depends on the pair. Two tables 100 apart are too close for 110 and 111 is enough; in
  // y the same radius shrinks to 0.69 * 110 = 75.9. A table and its own chair may stand at 70 but
  // not at 67.
  EXPECT_FALSE(c.Fits(4, 460, 700, -1, -1)) << "tables of different seats: radius 110";
  EXPECT_TRUE(c.Fits(4, 471, 700, -1, -1));
  EXPECT_FALSE(c.Fits(4, 360, 700 + 0.69f * 110 - 1, -1, -1)) << "flattened to 0.69 in y";
  EXPECT_TRUE(c.Fits(4, 360, 700 + 0.69f * 110 + 1, -1, -1));
  EXPECT_TRUE(c.Fits(18, 430, 700, -1, -1)) << "a table and its own chair: radius 68";
  EXPECT_FALSE(c.Fits(18, 427, 700, -1, -1));
  // The last two arguments name slots to leave out, which lets a piece or a table with its chair
  // be moved without colliding with its own old place.
  EXPECT_TRUE(c.Fits(4, 460, 700, 3, -1)) << "the skipped piece does not count";
  EXPECT_TRUE(c.Fits(4, 460, 700, -1, 3));

  Empty();
  c.Put(30, 3, 360, 700);
  EXPECT_FALSE(c.Fits(4, 460, 700, -1, -1)) << "near a decoration: radius 115";
  EXPECT_FALSE(c.Fits(31, 474, 700, -1, -1));
  EXPECT_TRUE(c.Fits(4, 476, 700, -1, -1));

  EXPECT_TRUE(c.Near(0, 0, 10, 0, 11));
  // The limit itself is not near: a distance equal to the size counts as far enough.
  EXPECT_FALSE(c.Near(0, 0, 10, 0, 10));
  EXPECT_FALSE(c.Near(0, 0, 0, 0, 0)) << "a zero size holds no point";
  for (int id : {-1, 38, 1000}) EXPECT_FALSE(c.Fits(id, 360, 700, -1, -1)) << id;
}

TEST_F(Room, PairKeepsTheTableChairDistance) {
  Empty();
  // Clear judges two new positions together. They must fit the floor and the other pieces and also
  // keep 68 from each other, so 70 passes and 65 fails. Checking each alone against the old layout
  // would miss that.
  EXPECT_TRUE(c.Clear(3, 360, 700, 18, 290, 700));
  EXPECT_FALSE(c.Clear(3, 360, 700, 18, 295, 700)) << "the two new positions are 65 apart";
  EXPECT_FALSE(c.Clear(3, 360, 700, 18, 360, 300)) << "the chair is off the floor";
  EXPECT_FALSE(c.Clear(3, 360, 700, 40, 290, 700));
}

TEST_F(Room, TableBoughtDuringAShiftSeatsAGuest) {
  c.started = true;
  ASSERT_TRUE(BuyTable(c));
  // Capacity was 3, so the new table is seat 3, and it gets its guest at once instead of waiting
  // for the next arrival.
  EXPECT_GE(c.orders[3], 0);
  EXPECT_LT(c.orders[3], c.Dishes());
  EXPECT_FLOAT_EQ(c.arrivals[3], 1) << "the guest walks in";

  Cafe boss;
  boss.coins = 1000;
  boss.started = true;
  boss.boss = 1;
  ASSERT_TRUE(BuyTable(boss));
  EXPECT_EQ(boss.orders[3], -1) << "no guests in a boss battle";

  Cafe idle;
  idle.coins = 1000;
  ASSERT_TRUE(BuyTable(idle));
  EXPECT_EQ(idle.orders[3], -1) << "no guest before the clock starts";
}

TEST_F(Room, DecorationEffectsAtPurchase) {
  c.started = true;
  c.time = 50;
  // Decoration 8 adds ten seconds to the running clock. Decoration 3, below, adds three seconds to
  // both the remaining and the full patience, so the two stay in step.
  ASSERT_TRUE(BuyDecoration(c, 8));
  EXPECT_FLOAT_EQ(c.time, 60);

  c.orders[0] = 0;
  c.wait[0] = 7;
  c.maxWait[0] = 20;
  // Seat 1 has patience numbers left over but no order, so its wait must stay at 5.
  c.orders[1] = -1;
  c.wait[1] = 5;
  c.maxWait[1] = 5;
  ASSERT_TRUE(BuyDecoration(c, 3));
  EXPECT_FLOAT_EQ(c.wait[0], 10);
  EXPECT_FLOAT_EQ(c.maxWait[0], 23);
  EXPECT_FLOAT_EQ(c.wait[1], 5) << "only guests with an order";
}

TEST_F(Room, MoveTakesOnlyATableWithItsOwnChair) {
  ASSERT_TRUE(BuyTable(c));
  float x = c.px[3], y = c.py[3];
  EXPECT_FALSE(c.Move(3, x, y, 19, x - 75, y - 38)) << "the chair of table 3 is 18";
  EXPECT_TRUE(c.Move(3, x, y, 18, x - 75, y - 38));
  EXPECT_TRUE(c.Move(18, x - 75, y - 38, 3, x, y)) << "the chair may lead";
  // Putting a table back where it stands works because its own slot is left out of the spacing
  // check.
  EXPECT_TRUE(c.Move(3, x, y, -1, 0, 0));

  // In order: a slot below and one above the 38 slots, a partner below -1, a decoration as
  // partner, the empty table slot 5, a matching pair of empty slots, and a decoration not owned.
  // Only -1 means no partner.
  struct Case {
    int id, other;
  } refused[] = {{-1, -1}, {38, -1}, {3, -2}, {3, 30}, {5, -1}, {14, 29}, {33, -1}};
  for (const Case& k : refused) {
    EXPECT_FALSE(c.Move(k.id, x, y, k.other, x - 75, y - 38)) << k.id << " " << k.other;
  }
  EXPECT_FALSE(c.Move(3, c.px[0], c.py[0], -1, 0, 0)) << "onto another table";
  EXPECT_FLOAT_EQ(c.px[3], x);
  EXPECT_FLOAT_EQ(c.py[3], y);
}

TEST_F(Room, UpgradeSeat) {
  c.coins = 110;
  // Slot 3 has no table yet and 15 is a chair; the coins would be enough, so the index alone is
  // refused.
  for (int id : {-1, 3, 15, 100}) EXPECT_FALSE(c.UpgradeSeat(id)) << id;
  ASSERT_TRUE(c.UpgradeSeat(1));
  EXPECT_EQ(c.coins, 0);
  // Table and chair change kind together, or the pair would no longer match.
  EXPECT_EQ(c.layout[1], 2);
  EXPECT_EQ(c.layout[16], 12);
  c.coins = 500;
  EXPECT_FALSE(c.UpgradeSeat(1)) << "already special";
  c.coins = 109;
  EXPECT_FALSE(c.UpgradeSeat(0));
  EXPECT_EQ(c.layout[0], 1);
}

TEST_F(Room, ThreeEnlargementsCost1260) {
  c.coins = 1260;
  EXPECT_EQ(c.Expansion(), 120);
  ASSERT_TRUE(c.Expand());
  EXPECT_EQ(c.Expansion(), 360);
  ASSERT_TRUE(c.Expand());
  EXPECT_EQ(c.Expansion(), 780);
  ASSERT_TRUE(c.Expand());
  EXPECT_EQ(c.coins, 0);
  EXPECT_EQ(c.wing, 3);
  EXPECT_EQ(c.Expansion(), -1);
  c.coins = 10000;
  EXPECT_FALSE(c.Expand());
  EXPECT_EQ(c.wing, 3);
  // The last enlargement is tried again with one coin less than its price of 780.
  c.wing = 2;
  c.coins = 779;
  EXPECT_FALSE(c.Expand());
  EXPECT_EQ(c.coins, 779);
}

TEST_F(Room, DamagedCountsAreRefusedNotRead) {
  Cafe d;
  d.Put(PieceCount, 1, 0, 0);
  d.Put(-3, 1, 0, 0);
  EXPECT_EQ(SaveText(d), SaveText(Cafe()));

  Cafe e;
  e.coins = 100000;
  // A capacity of 15 is refused too, because table slots end at 14 and the next one would be the
  // chair of table 0.
  for (int capacity : {-5, 15, 2000000000}) {
    e.capacity = capacity;
    e.wing = 3;
    EXPECT_EQ(e.Quote(1), -1) << capacity;
    EXPECT_FALSE(e.Furnish(1, 360, 700, 290, 700)) << capacity;
    EXPECT_FALSE(e.UpgradeSeat(14)) << capacity;
  }
  e.capacity = 3;
  e.wing = -1;
  EXPECT_EQ(e.Expansion(), -1);
  EXPECT_EQ(e.Quote(1), -1);
}

TEST(RoomScript, CallsReachTheLayoutAndRefuseBadIndices) {
  headless::Session s(TARRAGON_DATA_DIR);
  struct Case {
    const char* line;
    const char* answer;
  } cases[] = {
      {R"({"op":"call","name":"Quote","args":[1]})", R"({"result":50})"},
      {R"({"op":"call","name":"Expansion"})", R"({"result":120})"},
      {R"({"op":"call","name":"Inside","args":[360,445]})", R"({"result":true})"},
      {R"({"op":"call","name":"Own","args":[1]})", R"({"result":true})"},
      {R"({"op":"call","name":"Fits","args":[40,360,700,-1,-1]})", R"({"result":false})"},
      {R"({"op":"call","name":"Move","args":[3,360,700,19,290,700]})", R"({"result":false})"},
      {R"({"op":"call","name":"Move","args":[-7,360,700,-1,0,0]})", R"({"result":false})"},
      {R"({"op":"call","name":"UpgradeSeat","args":[99]})", R"({"result":false})"},
      {R"({"op":"call","name":"Furnish","args":[99,360,700,0,0]})", R"({"result":false})"},
      {R"({"op":"call","name":"Expand"})", R"({"result":false})"},
  };
  // All lines share one session, but none of them changes the game: Expand is refused because a
  // new game has 40 coins and the first enlargement costs 120.
  for (const Case& k : cases) EXPECT_EQ(headless::Handle(s, k.line), k.answer) << k.line;
  // A wrong argument type is an error in the answer, unlike a refused index, which is an ordinary
  // false result.
  std::string wrong = headless::Handle(s, R"({"op":"call","name":"Quote","args":["one"]})");
  EXPECT_NE(wrong.find("error"), std::string::npos) << wrong;
}
