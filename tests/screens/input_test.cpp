// Pointer input on the floor pages: the tap slop, drags and pans, and the order in which a tap
// finds its target.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/floor_fixture.h"

using namespace tarragon;
using tarragon::floor_test::FloorFixture;

namespace {

struct Input : FloorFixture {
  // Seat 0's guest (chair at 190, 542) orders `dish`; `ready` portions wait in stock.
  void Order(int dish, int ready) {
    // An order of -1 marks a seat with nothing to serve, so dish 0 is a real order. Wait and
    // maxWait start equal, which gives the guest full patience.
    cafe.orders[0] = dish;
    cafe.arrivals[0] = 0;
    cafe.wait[0] = cafe.maxWait[0] = 20;
    cafe.stock[dish] = ready;
  }
  // The perk alone is not enough: with nobody on the team, the chef plate opens the crew page
  // instead of arming the skill.
  void HireChef() {
    cafe.perks[4] = 1;
    cafe.book.hired[0] = true;
    cafe.book.team = {0};
  }
  // Where a tap lands on seat 0's guest.
  static constexpr float GuestX = 190, GuestY = 500;
};

TEST_F(Input, PressAboveTheRoomStartsNoPan) {
  d->Zoom();
  d->Press(100, 224);
  EXPECT_FALSE(d->panning);
  d->Release(100, 224);
  EXPECT_EQ(d->page, Screen::Expand) << "the tap itself still works";

  d->page = Screen::Floor;
  d->Press(300, 600);
  EXPECT_TRUE(d->panning);
  d->Drag(300, 700);
  // Zooming leaves panY at its lower limit, (1 - 1.65) * 840 = -546, and the drag follows the
  // finger 100 down: -546 + 100 = -446.
  EXPECT_FLOAT_EQ(d->panY, -446);
  d->Release(300, 700);
  EXPECT_FALSE(d->down);
  EXPECT_EQ(d->page, Screen::Floor) << "a pan never taps";
}

TEST_F(Input, SevenUnitsIsStillATap) {
  // The distance is |dx| + |dy|, not the straight line: (3, 4) sums to exactly 7 and still taps,
  // while (3, 4.01) sums to 7.01 and does not, though its straight length is only about 5. The
  // limit itself counts as inside.
  struct Case {
    float dx, dy;
    bool tap;
  } cases[] = {{3, 4, true}, {0, 7, true}, {3, 4.01f, false}, {-7.01f, 0, false}};
  for (const Case& k : cases) {
    d->page = Screen::Floor;
    d->Press(100, 1340);  // the furniture key
    d->Drag(100 + k.dx / 2, 1340 + k.dy / 2);
    d->Release(100 + k.dx, 1340 + k.dy);
    EXPECT_EQ(d->page == Screen::Furniture, k.tap) << k.dx << " " << k.dy;
  }
}

TEST_F(Input, JitterBackInsideTheSlopIsNoTap) {
  d->Press(100, 1340);
  // Ten units leave the slop, and the gesture stays a drag from then on. The release, only 1 from
  // the press, would count as a tap if just the end point were measured.
  d->Drag(100, 1350);
  d->Release(100, 1341);
  EXPECT_EQ(d->page, Screen::Floor);
}

TEST_F(Input, EmptyFloorOnThePlacePage) {
  d->page = Screen::Place;
  d->Choose(0);  // table 0 at (265, 580) with its chair at (190, 542)
  // The pair moves as one: the chair keeps its offset of (190 - 265, 542 - 580) = (-75, -38) from
  // the table, so a table at (450, 730) puts it at (375, 692).
  Tap(450, 700);
  EXPECT_FLOAT_EQ(d->tx, 450);
  EXPECT_FLOAT_EQ(d->ty, 730) << "30 below the finger";
  EXPECT_FLOAT_EQ(d->ax, 375);
  EXPECT_FLOAT_EQ(d->ay, 692);
  EXPECT_FLOAT_EQ(cafe.px[0], 265) << "nothing is stored before saving";

  d->Choose(0);
  d->zoom = 1.65f;
  d->Press(450, 700);
  EXPECT_TRUE(d->panning);
  EXPECT_FALSE(d->dragging);
  d->Release(450, 700);
  EXPECT_FLOAT_EQ(d->tx, 265) << "zoomed in, the press pans instead";
}

TEST_F(Input, DraggingAPieceOnThePlacePage) {
  d->page = Screen::Place;
  // The press grips the table 23 above its own point (703 - 680), and the drag keeps that gap: a
  // finger at 720 gives 743. Chairs are stored 15 places after their tables, so table 1 brings
  // chair 16.
  d->Press(610, 680);  // on table 1 (610, 703)
  EXPECT_EQ(d->origin, 1);
  EXPECT_EQ(d->other, 16);
  EXPECT_TRUE(d->dragging);
  d->Drag(560, 720);
  EXPECT_FLOAT_EQ(d->tx, 560);
  EXPECT_FLOAT_EQ(d->ty, 743);
  EXPECT_FLOAT_EQ(d->ax, 484);
  d->Drag(-400, 2000);
  EXPECT_FLOAT_EQ(d->tx, 41) << "clamped to the room";
  EXPECT_FLOAT_EQ(d->ty, 928);
  d->Release(-400, 2000);
  EXPECT_FALSE(d->dragging);
  EXPECT_EQ(d->origin, 1) << "still selected";
  EXPECT_FLOAT_EQ(cafe.px[1], 610);
}

TEST_F(Input, OnlyTheLaterOfTwoOverlappingLinksFires) {
  int a = 0, b = 0;
  // Links count only while layoutPage matches the current page. Each is a box around its centre:
  // the second spans x 270 to 370, so (310, 610) lies in both, and the one added last wins.
  d->layoutPage = Screen::Floor;
  d->links.push_back({300, 600, 100, 100, [&] { a++; }});
  d->links.push_back({320, 620, 100, 100, [&] { b++; }});
  Tap(310, 610);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 1);
  // A hit clears the whole list, so a quick second tap finds no action left from the old layout.
  EXPECT_TRUE(d->links.empty());
  EXPECT_EQ(sounds, std::vector<int>{0});
  EXPECT_EQ(saves, 1);
  Tap(310, 610);
  EXPECT_EQ(a + b, 1) << "nothing fires before the next frame";

  d->links.push_back({300, 600, 100, 100, [&] { a++; }});
  d->layoutPage = Screen::Shop;  // drawn for another page
  Tap(310, 610);
  EXPECT_EQ(a, 0);
}

TEST_F(Input, PreparationCardBlocksTheRoom) {
  cafe.dirty[0] = 1;
  Order(0, 1);
  d->prep = 0;
  Tap(88, 974);
  Tap(GuestX, GuestY);
  EXPECT_EQ(cafe.dirty[0], 1);
  EXPECT_EQ(cafe.orders[0], 0);
  d->Back();
  EXPECT_EQ(d->prep, -1);
  EXPECT_EQ(d->page, Screen::Floor);
  Tap(GuestX, GuestY);
  EXPECT_EQ(cafe.orders[0], -1) << "served once the card is closed";
}

TEST_F(Input, BossNightSwallowsRoomTaps) {
  Order(0, 1);
  cafe.boss = 1;
  Tap(GuestX, GuestY);
  EXPECT_EQ(cafe.orders[0], 0);
  Tap(96, 1200);  // dish card 0
  EXPECT_EQ(cafe.pans[0], 0) << "the kitchen bar still works";
  cafe.boss = 0;
  Tap(GuestX, GuestY);
  EXPECT_EQ(cafe.orders[0], -1);
}

TEST_F(Input, ServingMessages) {
  // The first case has dish 0 in stock but not the second dish the guest wants, so nothing is
  // handed over. The other two have no stock, and the message depends on whether dish 0 is already
  // cooking.
  struct Case {
    int bonus;
    bool cooking;
    const char* message;
  } cases[] = {{2, false, "bothNeeded"}, {0, true, "waiting"}, {0, false, "need"}};
  for (const Case& k : cases) {
    Order(0, k.bonus ? 1 : 0);
    cafe.bonusDish[0] = k.bonus;
    cafe.pans[0] = k.cooking ? 0 : -1;
    cafe.cook[0] = 2;
    d->message.clear();
    Tap(GuestX, GuestY);
    EXPECT_EQ(d->message, k.message);
    EXPECT_EQ(cafe.orders[0], 0);
  }
}

TEST_F(Input, ServingATappedGuestPays) {
  Order(0, 1);
  int coins = cafe.coins;
  Tap(GuestX, GuestY);
  EXPECT_EQ(cafe.orders[0], -1);
  EXPECT_GT(cafe.coins, coins);
  EXPECT_EQ(d->gains[0], cafe.coins - coins);
  EXPECT_FLOAT_EQ(d->pops[0], 1.25f);
  EXPECT_EQ(sounds.back(), 2);
  EXPECT_GE(saves, 1);
}

TEST_F(Input, ArmedSkillCooksATwoStepDishAtOnce) {
  cafe.scene = 3;  // dish 0 takes two steps here
  ASSERT_TRUE(cafe.Complex(0));
  HireChef();
  Tap(96, 1200);
  EXPECT_EQ(d->prep, 0) << "unarmed: the preparation card opens";
  EXPECT_EQ(sounds.back(), 1);
  d->Back();
  // The skill is spent by one dish: the portion goes straight to stock without the card, and armed
  // is false again.
  d->armed = true;
  Tap(96, 1200);
  EXPECT_EQ(d->prep, -1);
  EXPECT_EQ(cafe.stock[0], 1);
  EXPECT_FALSE(d->armed);
  EXPECT_FLOAT_EQ(d->chefPop, 0.8f);
  EXPECT_EQ(d->chefFood, 0);
  EXPECT_EQ(d->message, "instantDone");
  EXPECT_EQ(sounds.back(), 4);
}

TEST_F(Input, UpperPartOfAnIdleStoveReachesTheGuest) {
  cafe.px[15] = 130;  // a guest sitting just above the first stove
  cafe.py[15] = 1000;
  // The table moves along with its chair. A guest is tapped 42 above the chair, here at y 958, so
  // the tap at 960 is nearer to the guest than the one at 930, yet the stove takes it.
  cafe.px[0] = 300;
  cafe.py[0] = 1040;
  Order(0, 1);
  Tap(88, 960);
  EXPECT_EQ(cafe.orders[0], 0) << "the lower part belongs to the stove";
  Tap(88, 930);
  EXPECT_EQ(cafe.orders[0], -1);
}

TEST_F(Input, DishCardMessages) {
  // A pan of -1 is empty, and one with no time left holds finished food, so the first case asks to
  // lift it; with 3 left the same pan is busy. Five portions fill the stock, hence the last
  // refusal.
  struct Case {
    int pan, cook, dirty, stock;
    const char* message;
  } cases[] = {{1, 0, 0, 0, "liftFood"},
               {-1, 0, 1, 0, "washHint"},
               {1, 3, 0, 0, "busy"},
               {-1, 0, 0, 5, "full"}};
  for (const Case& k : cases) {
    cafe.pans[0] = k.pan;
    cafe.cook[0] = static_cast<float>(k.cook);
    cafe.dirty[0] = k.dirty;
    cafe.stock[0] = k.stock;
    d->message.clear();
    Tap(96, 1200);
    EXPECT_EQ(d->message, k.message);
  }
  Tap(446, 1200);
  EXPECT_EQ(d->message, "unlock") << "dish 2 opens on night 3";
  cafe.pans[0] = -1;
  cafe.dirty[0] = 0;
  cafe.stock[0] = 0;
  sounds.clear();
  Tap(96, 1200);
  EXPECT_EQ(cafe.pans[0], 0);
  EXPECT_TRUE(cafe.started);
  EXPECT_EQ(sounds, std::vector<int>{0});
}

TEST_F(Input, StoveTaps) {
  cafe.dirty[0] = 1;
  Tap(88, 974);
  EXPECT_EQ(cafe.dirty[0], 0);
  EXPECT_EQ(d->message, "washed");
  EXPECT_EQ(sounds.back(), 1);
  cafe.pans[0] = 1;
  cafe.cook[0] = 0;
  Tap(88, 1000);
  EXPECT_EQ(cafe.stock[1], 1);
  EXPECT_EQ(sounds.back(), 2);
  EXPECT_TRUE(d->message == "stored" || d->message == "washHint");
}

TEST_F(Input, KeysAndStrip) {
  struct Case {
    float x, y;
    Screen page;
  } cases[] = {{100, 1340, Screen::Furniture}, {300, 1340, Screen::Shop},
               {650, 1340, Screen::Guide},     {100, 180, Screen::Expand},
               {300, 180, Screen::Difficulty}, {550, 180, Screen::Challenge},
               {665, 65, Screen::Pause}};
  for (const Case& k : cases) {
    // A fresh controller for each key, because the tap before has left the floor page. Tab starts
    // at 1 to show that the furniture key resets it.
    Make();
    d->tab = 1;
    Tap(k.x, k.y);
    EXPECT_EQ(d->page, k.page) << k.x << " " << k.y;
    if (k.page == Screen::Furniture) {
      EXPECT_EQ(d->tab, 0);
    }
  }
  Make();
  Tap(460, 1340);
  EXPECT_EQ(d->message, "charge") << "the moon is not charged";
  cafe.started = true;
  Tap(300, 180);
  EXPECT_EQ(d->page, Screen::Floor) << "no difficulty change once the shift runs";
  EXPECT_FALSE(cafe.flashText.empty());
}

TEST_F(Input, DishPageArrows) {
  Tap(40, 1080);
  EXPECT_EQ(d->foodPage, 0);
  Tap(680, 1080);
  EXPECT_EQ(d->foodPage, 1);
  EXPECT_EQ(sounds.back(), 1);
  Tap(680, 1080);
  EXPECT_EQ(d->foodPage, 1);
  Tap(40, 1080);
  EXPECT_EQ(d->foodPage, 0);
}

TEST_F(Input, ExpandingTheRoom) {
  d->page = Screen::Expand;
  cafe.coins = 0;
  Tap(360, 977);
  EXPECT_EQ(d->message, "coins");
  EXPECT_EQ(sounds.back(), 3);
  EXPECT_EQ(cafe.wing, 0);
  cafe.coins = 500;
  d->zoom = 1.65f;
  Tap(360, 977);
  EXPECT_EQ(cafe.wing, 1);
  EXPECT_EQ(d->page, Screen::Floor);
  EXPECT_FLOAT_EQ(d->celebrate, 2);
  EXPECT_EQ(d->message, "added");
  EXPECT_FLOAT_EQ(d->zoom, 1);
  EXPECT_EQ(sounds.back(), 4);
  // Wing 3 is the last one. The sounds are cleared first because the closing tap must add none of
  // its own.
  cafe.wing = 3;
  d->page = Screen::Expand;
  sounds.clear();
  Tap(360, 977);
  EXPECT_EQ(d->page, Screen::Floor) << "nothing left to build: the key closes";
  EXPECT_EQ(cafe.wing, 3);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(Input, ChefPlate) {
  // The plate leads to whatever is missing: the shop without the perk, the crew page without a
  // chef. With both it switches the skill on and off, and a running cooldown blocks it with a
  // message.
  Tap(607, 990);
  EXPECT_EQ(d->message, "hireHint");
  EXPECT_EQ(d->page, Screen::Shop);
  d->page = Screen::Floor;
  cafe.perks[4] = 1;  // the perk without a chef on the team
  Tap(607, 990);
  EXPECT_EQ(d->page, Screen::Crew);
  Make();
  HireChef();
  Tap(607, 990);
  EXPECT_TRUE(d->armed);
  Tap(607, 990);
  EXPECT_FALSE(d->armed);
  cafe.cooldown = 5;
  Tap(607, 990);
  EXPECT_EQ(d->message, "charging");
}

TEST_F(Input, PettingTheCat) {
  cafe.layout[37] = 10;
  cafe.px[37] = 420;
  cafe.py[37] = 800;
  int coins = cafe.coins;
  Tap(420, 760);
  EXPECT_EQ(d->message, "pet");
  EXPECT_FLOAT_EQ(d->celebrate, 1);
  EXPECT_EQ(cafe.coins, coins + 15);
  Tap(420, 760);
  EXPECT_EQ(d->message, "fed");
}

TEST_F(Input, CatchingAMouse) {
  cafe.incident = 1;
  cafe.hazard = 5;
  ASSERT_EQ(cafe.EventOn(), 1);
  cafe.mice = {Mouse{200, 300, 0}, Mouse{400, 600, 0}};
  float x = cafe.mice[1].X(d->age), y = cafe.mice[1].Y(d->age);
  Tap(x + 60, y);
  EXPECT_EQ(cafe.mice.size(), 2u) << "just outside the mouse";
  // The reach is a square, not a circle: 53 off on both axes is about 75 away and still hits,
  // while 60 along one axis misses.
  Tap(x + 53, y - 53);
  ASSERT_EQ(cafe.mice.size(), 1u);
  EXPECT_FLOAT_EQ(cafe.mice[0].x, 200) << "the mouse under the finger was caught";
  EXPECT_EQ(sounds, std::vector<int>{1});
}

TEST_F(Input, TapsOutsideTheCanvasAreIgnored) {
  for (auto [x, y] :
       {std::pair{-1.0f, 1340.0f}, {721.0f, 1340.0f}, {100.0f, -1.0f}, {100.0f, 1401.0f}}) {
    d->Tap(x, y);
    EXPECT_EQ(d->page, Screen::Floor);
  }
  // The canvas is 720 by 1400, and extra makes it taller: 1340 + 200 = 1540 would be outside
  // without it.
  d->extra = 200;
  d->Tap(100, 1540);
  EXPECT_EQ(d->page, Screen::Furniture) << "the key row moved down with the canvas";
}

TEST_F(Input, ShopAndDifficultyPages) {
  d->page = Screen::Shop;
  cafe.coins = 0;
  Tap(360, 392);
  EXPECT_EQ(d->message, "coins");
  cafe.coins = 1000;
  Tap(360, 392);
  EXPECT_EQ(d->message, "bought");
  EXPECT_EQ(cafe.perks[0], 1);
  Tap(360, 1142);
  EXPECT_EQ(d->page, Screen::Floor);

  d->page = Screen::Difficulty;
  Tap(360, 439 + 396);
  EXPECT_EQ(cafe.pendingMode, 2);
  EXPECT_EQ(d->page, Screen::Floor);
}

}  // namespace

namespace {

TEST_F(Input, RandomGesturesKeepTheControllerSound) {
  // A deterministic storm of presses, drags, releases and frames over every floor page.
  uint32_t seed = 12345;
  auto next = [&](float lo, float hi) {
    // Unsigned overflow wraps, which the generator relies on. Dropping the low 8 bits leaves 24,
    // which a float holds exactly, so the fraction runs from 0 to just under 1.
    seed = seed * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1 << 24);
  };
  const Screen pages[] = {Screen::Floor,  Screen::Shop,      Screen::Furniture, Screen::Place,
                          Screen::Expand, Screen::Challenge, Screen::Difficulty};
  cafe.coins = 5000;
  d->extra = 160;
  for (int n = 0; n < 3000; ++n) {
    if (n % 50 == 0) d->page = pages[static_cast<int>(next(0, 6.99f))];
    float x = next(-20, 740), y = next(-20, 1580);
    d->Press(x, y);
    int moves = static_cast<int>(next(0, 3.99f));
    for (int m = 0; m < moves; ++m) d->Drag(x + next(-60, 60), y + next(-60, 60));
    d->Release(x + next(-5, 5), y + next(-5, 5));
    if (n % 7 == 0) d->Update(0.05f);
    if (n % 5 == 0) Paint();
    if (d->IsJourney()) d->page = Screen::Floor;
    ASSERT_TRUE(d->zoom == 1 || d->zoom == 1.65f);
    // The limits keep the view on the room: at zoom 1.65 panX stays within 0.65 * 360 = 234 either
    // way and panY between -546 and 0, while at zoom 1 both must be 0. The 1e-3 allows for float
    // rounding.
    float m = (d->zoom - 1) * 360;
    ASSERT_LE(std::abs(d->panX), m + 1e-3f);
    ASSERT_LE(d->panY, 1e-3f);
    ASSERT_GE(d->panY, (1 - d->zoom) * 840 - 1e-3f);
    ASSERT_GE(d->origin, -1);
    ASSERT_LT(d->origin, 38);
    ASSERT_GE(d->other, -1);
    ASSERT_LT(d->other, 38);
    ASSERT_TRUE(d->foodPage == 0 || d->foodPage == 1);
    ASSERT_TRUE(cafe.Shaped());
    ASSERT_GE(cafe.coins, 0);
  }
}

}  // namespace
