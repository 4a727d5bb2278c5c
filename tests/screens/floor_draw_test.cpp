// Drawing the floor pages: the helpers, the dining room, the kitchen bar and the overlays, seen
// through a painter that records every call.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "content/content.h"
#include "tests/support/floor_fixture.h"

using namespace tarragon;
using tarragon::floor_test::Call;
using tarragon::floor_test::FloorFixture;

namespace {

// Tests on this fixture call the drawing helpers directly instead of painting a page, so SetUp
// hands the screen the recording pen and sets the vertical offset to 0. Expected y values then
// equal the arguments unless a test picks an offset of its own.
struct Helpers : FloorFixture {
  void SetUp() override {
    Make();
    d->pen = &pen;
    d->offset = 0;
  }
};

// The id passed in is the same both times; the swap to "dessert3" happens inside Pic, which reads
// cafe.scene. The last call shows that scene 3 leaves "food0" as it is.
TEST_F(Helpers, DessertPictureFollowsTheRealm) {
  d->Pic("food1", 100, 100, 50);
  cafe.scene = 3;
  d->Pic("food1", 100, 100, 50);
  d->Pic("food0", 100, 100, 50);
  ASSERT_EQ(pen.calls.size(), 3u);
  EXPECT_EQ(pen.calls[0].s, "food1");
  EXPECT_EQ(pen.calls[1].s, "dessert3");
  EXPECT_EQ(pen.calls[2].s, "food0");
}

// x and y name the centre, and the height is the width divided by the picture's ratio. For "wide"
// the left edge is 100 - 80 / 2 = 60, the height 80 / 2 = 40, and the top 200 + 10 - 40 / 2 = 190,
// where the 10 is the offset. A ratio of 0 must not reach the division.
TEST_F(Helpers, PicKeepsProportionsAndCentres) {
  pen.ratios["wide"] = 2;
  pen.ratios["unknown"] = 0;
  d->offset = 10;
  d->Pic("wide", 100, 200, 80, 0x123456);
  d->Pic("unknown", 100, 200, 80);
  ASSERT_EQ(pen.calls.size(), 2u);
  const Call& c = pen.calls[0];
  EXPECT_FLOAT_EQ(c.x, 60);
  EXPECT_FLOAT_EQ(c.y, 190);
  EXPECT_FLOAT_EQ(c.w, 80);
  EXPECT_FLOAT_EQ(c.h, 40);
  EXPECT_EQ(c.color, 0x123456);
  EXPECT_FLOAT_EQ(pen.calls[1].h, 80) << "an id without proportions is drawn square";
}

// The fill starts at the reader's end of the trough: the left in English and Turkish, the right
// in Persian and Arabic.
TEST_F(Helpers, MeterFillHasAFloorAndACeiling) {
  // The trough is 100 wide with a margin of 3 on each side, so a full meter is 94 wide and 14
  // high. 0.5 gives 47, 3 is cut to 94, and 0.001 would give 0.094 but is raised to 2 so that it
  // can still be seen. Zero, negative and NaN values draw the trough alone, hence one box.
  struct Case {
    float f;
    int boxes;
    float fill;
  } cases[] = {{0.001f, 2, 2}, {0, 1, 0}, {-1, 1, 0}, {0.5f, 2, 47}, {3, 2, 94}, {NAN, 1, 0}};
  for (int lang : {0, 1, 2, 3}) {
    Make(lang);
    d->pen = &pen;
    d->offset = 0;
    const bool rtl = lang == 0 || lang == 3;
    for (const Case& k : cases) {
      pen.calls.clear();
      d->Meter(10, 20, 100, 20, k.f, Diner::Mint);
      ASSERT_EQ(Count('B'), k.boxes) << lang << " " << k.f;
      EXPECT_EQ(pen.calls[0].color, Diner::Night);
      EXPECT_FLOAT_EQ(pen.calls[0].radius, 10);
      if (k.boxes == 2) {
        EXPECT_FLOAT_EQ(pen.calls[1].w, k.fill) << lang << " " << k.f;
        // From the right the fill ends at 10 + 100 - 3 = 107, so its left edge moves with its
        // width; from the left it starts at 10 + 3 = 13 whatever the width.
        EXPECT_FLOAT_EQ(pen.calls[1].x, rtl ? 107 - k.fill : 13) << lang << " " << k.f;
        EXPECT_FLOAT_EQ(pen.calls[1].h, 14);
      }
    }
  }
}

// T takes the smaller of the caller's limit and the limit of the text itself: "goal" stops at 112
// when 300 is allowed, but at 90 when the caller asks for 90. "store" has no tighter limit here
// and keeps 300. For N the width grows with the digits: 4 * 36 * 0.68 = 97.92, while one digit
// would give 24.48 and is raised to 36.
TEST_F(Helpers, TextWidthLimits) {
  d->T("night", 0, 0, 20, Diner::Cream, 300);
  d->T("goal", 0, 0, 20, Diner::Cream, 300);
  d->T("goal", 0, 0, 20, Diner::Cream, 90);
  d->T("store", 0, 0, 20, Diner::Cream, 300);
  d->N("1234", 0, 0, 36, Diner::Gold);
  d->N("7", 0, 0, 36, Diner::Gold);
  ASSERT_EQ(pen.calls.size(), 6u);
  EXPECT_FLOAT_EQ(pen.calls[0].w, 71);
  EXPECT_FLOAT_EQ(pen.calls[1].w, 112);
  EXPECT_FLOAT_EQ(pen.calls[2].w, 90);
  EXPECT_FLOAT_EQ(pen.calls[3].w, 300);
  EXPECT_NEAR(pen.calls[4].w, 97.92f, 1e-3);
  EXPECT_FLOAT_EQ(pen.calls[5].w, 36) << "never narrower than the font size";
  EXPECT_EQ(pen.calls[0].s, Locale::Display("@night", 1));
}

// Sizes are multiplied by the zoom: 100 becomes 165, the height 20 becomes 33, the radius 10
// becomes 16.5. Opacity is left alone. The offset of 100 is added after the camera and is not
// zoomed, which is why it stands outside SY.
TEST_F(Helpers, WorldModeScalesThroughTheCamera) {
  d->world = true;
  d->zoom = 1.65f;
  d->offset = 100;
  d->Rect(200, 300, 100, 20, Diner::Mint, 10, 0.5f);
  d->Label("x", 360, 130, 20, Diner::Cream, 50);
  const Call& b = pen.calls[0];
  EXPECT_FLOAT_EQ(b.x, d->SX(200));
  EXPECT_FLOAT_EQ(b.y, d->SY(300) + 100);
  EXPECT_FLOAT_EQ(b.w, 165);
  EXPECT_FLOAT_EQ(b.h, 33);
  EXPECT_FLOAT_EQ(b.radius, 16.5f);
  EXPECT_FLOAT_EQ(b.opacity, 0.5f);
  const Call& t = pen.calls[1];
  EXPECT_FLOAT_EQ(t.x, 360);
  EXPECT_FLOAT_EQ(t.y, 230);
  EXPECT_FLOAT_EQ(t.h, 33);
  EXPECT_FLOAT_EQ(t.w, 82.5f);
}

// Three calls make up a button, in this order: the base, the coloured face 6 higher, then the
// caption. With a width of 470 the base starts at 360 - 235 = 125, and the caption gets 470 - 24 =
// 446, so that it stays inside the face.
TEST_F(Helpers, ButtonAndPadShapes) {
  d->Button("back", 1142, Diner::Mint, 470);
  ASSERT_EQ(pen.calls.size(), 3u);
  EXPECT_FLOAT_EQ(pen.calls[0].x, 125);
  EXPECT_FLOAT_EQ(pen.calls[0].y, 1103);
  EXPECT_FLOAT_EQ(pen.calls[0].h, 91);
  EXPECT_FLOAT_EQ(pen.calls[1].y, 1097);
  EXPECT_EQ(pen.calls[1].color, Diner::Mint);
  EXPECT_FLOAT_EQ(pen.calls[2].y, 1139);
  EXPECT_FLOAT_EQ(pen.calls[2].w, 446);
  EXPECT_EQ(pen.calls[2].color, Diner::Ink);

  // Each pad also records three calls, so the captions are numbers 2 and 5. The caption colour is
  // chosen from the face: Cream on Purple, Ink on Rose. Here the caption's width is 207 - 15 =
  // 192.
  pen.calls.clear();
  d->Pad("rotate", 360, 1211, 207, Diner::Purple, 25);
  d->Pad("save", 360, 1211, 207, Diner::Rose, 25);
  EXPECT_EQ(pen.calls[2].color, Diner::Cream) << "light caption on the dark face";
  EXPECT_EQ(pen.calls[5].color, Diner::Ink);
  EXPECT_FLOAT_EQ(pen.calls[2].w, 192);
  EXPECT_FLOAT_EQ(pen.calls[0].x, 256.5f);
}

using FloorDraw = FloorFixture;

// The chef counts as present once the perk is bought and member 0 is both hired and on the team,
// so the three are set together.
void HireChef(Cafe& c) {
  c.perks[4] = 1;
  c.book.hired[0] = true;
  c.book.team = {0};
}

// One slot has two looks. Without a chef it offers the hire button over the "headChef" picture,
// and with one it shows "paidChef" and the skill button. Both halves check that the other look is
// gone.
TEST_F(FloorDraw, NoChefShowsTheHirePlate) {
  Paint();
  EXPECT_NE(TextOf("hireBtn"), nullptr);
  EXPECT_NE(ImageOf("headChef"), nullptr);
  EXPECT_EQ(ImageOf("paidChef"), nullptr);
  EXPECT_EQ(TextOf("flash"), nullptr);

  HireChef(cafe);
  Paint();
  EXPECT_EQ(TextOf("hireBtn"), nullptr);
  EXPECT_NE(ImageOf("paidChef"), nullptr);
  ASSERT_NE(TextOf("flash"), nullptr);
  EXPECT_EQ(TextOf("flash")->color, Diner::Mint);
  // Arming the skill turns its button into a cancel button and adds the prompt to pick a dish.
  d->armed = true;
  Paint();
  ASSERT_NE(TextOf("cancelSkill"), nullptr);
  EXPECT_EQ(TextOf("cancelSkill")->color, Diner::Gold);
  EXPECT_NE(TextOf("pickFlash"), nullptr);
}

// The pan holds dish 2 with no cooking time left, so hot is the time until it burns. The limit
// belongs to the rose side: 3.01 is still Mint, exactly 3.0 is Rose. The frame and the "lift"
// caption must change together.
TEST_F(FloorDraw, FinishedFoodTurnsRoseThreeSecondsBeforeBurning) {
  cafe.pans[0] = 2;
  cafe.cook[0] = 0;
  cafe.duration[0] = 4;
  for (float hot : {3.01f, 3.0f}) {
    cafe.hot[0] = hot;
    Paint();
    const Call* frame = BoxAt(25, 907);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->color, hot > 3 ? Diner::Mint : Diner::Rose) << hot;
    ASSERT_NE(TextOf("lift"), nullptr);
    EXPECT_EQ(TextOf("lift")->color, frame->color);
    EXPECT_NE(ImageOf("food2"), nullptr);
  }
}

TEST_F(FloorDraw, StovesInEveryState) {
  cafe.perks[2] = 1;  // two stoves: the third is locked
  cafe.pans[0] = 1;
  cafe.cook[0] = 1;
  cafe.duration[0] = 4;
  cafe.dirty[1] = 1;
  Paint();
  auto stoves = Images("stove");
  ASSERT_EQ(stoves.size(), 3u);
  EXPECT_EQ(stoves[0]->color, 0xFFFFFF);
  EXPECT_EQ(stoves[1]->color, 0xFFFFFF);
  EXPECT_EQ(stoves[2]->color, 0x797283);
  // The first lock recorded is the one over the third stove. Stoves are 138 apart from 88, so its
  // centre is 88 + 2 * 138 = 364.
  auto locks = Images("lock");
  ASSERT_FALSE(locks.empty());
  EXPECT_FLOAT_EQ(locks[0]->cx(), 364);
  EXPECT_FLOAT_EQ(locks[0]->cy(), 977);
  EXPECT_NE(TextOf("wash"), nullptr) << "the dirty stove";
  EXPECT_NE(ImageOf("sponge"), nullptr);
  const Call* bar = BoxAt(28, 1010);  // the cooking meter's fill: a quarter left to cook
  ASSERT_NE(bar, nullptr);
  // The bar shows the part already cooked: 1 of 4 seconds is left, so it fills 1 - 1/4 = 0.75 of
  // its 120, which is 90.
  EXPECT_FLOAT_EQ(bar->w, 120 * 0.75f);
  EXPECT_EQ(bar->color, Diner::Gold);
}

// The fifth digit is what makes the figure smaller: 9999 is drawn at 36 and 10000 at 24.
TEST_F(FloorDraw, CoinCountShrinksFromTenThousand) {
  for (int coins : {9999, 10000}) {
    cafe.coins = coins;
    Paint();
    const Call* c = Plain(std::to_string(coins));
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->h, coins < 10000 ? 36 : 24);
  }
}

// Converting a float to int is undefined in C++ when the value does not fit, and NaN or infinity
// never fits. The page has to cope with such timers before it turns them into digits; the check is
// that it still writes text.
TEST_F(FloorDraw, WildTimersStillDraw) {
  cafe.pans[0] = 0;
  cafe.cook[0] = 0;
  cafe.perks[4] = 1;
  cafe.book.hired[0] = true;
  cafe.book.team = {0};
  for (float v : {1e30f, -1e30f, NAN, INFINITY}) {
    cafe.time = v;
    cafe.hot[0] = v;
    cafe.cooldown = v;
    Paint();
    EXPECT_GT(Count('T'), 0);
  }
}

// The countdown rounds up, so 74.2 seconds read 1:15, and it stops at 0:00 for a negative time.
TEST_F(FloorDraw, ClockTurnsRoseBelowSixteenSeconds) {
  struct Case {
    float time;
    std::string text;
    int color;
  } cases[] = {{16, "0:16", Diner::Cream},
               {15, "0:15", Diner::Rose},
               {74.2f, "1:15", Diner::Cream},
               {-3, "0:00", Diner::Rose}};
  for (const Case& k : cases) {
    cafe.time = k.time;
    Paint();
    const Call* c = Plain(k.text);
    ASSERT_NE(c, nullptr) << k.text;
    EXPECT_EQ(c->color, k.color) << k.text;
  }
  // Counting up rounds down instead: 75.9 elapsed seconds still read 1:15, not 1:16.
  cafe.kind = 1;  // endless: the clock counts up
  cafe.elapsed = 75.9f;
  Paint();
  EXPECT_NE(Plain("1:15"), nullptr);
}

// In the right-to-left languages, 0 and 3, the label stands to the right of the count, at 531; in
// the others it stands to the left, at 415. Its width stays 112, the limit that T puts on "goal".
TEST_F(FloorDraw, GoalLabelSideFollowsTheWritingDirection) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang);
    Paint();
    const Call* goal = TextOf("goal");
    const Call* count = Plain("0/" + std::to_string(cafe.Goal()));
    ASSERT_NE(goal, nullptr);
    ASSERT_NE(count, nullptr);
    bool rtl = lang == 0 || lang == 3;
    EXPECT_EQ(goal->x > count->x, rtl) << lang;
    EXPECT_FLOAT_EQ(goal->x, rtl ? 531 : 415);
    EXPECT_FLOAT_EQ(goal->w, 112);
  }
}

// Lower rows take a larger share of the extra height e = 200: the coin moves by e/4 = 50, the bar
// by e/2 = 100, the start caption by 5e/8 = 125 and the dish cards by 3e/4 = 150.
TEST_F(FloorDraw, TopBarSpreadsOverTheExtraHeight) {
  d->extra = 200;
  Paint();
  const Call* top = ImageOf("top");
  ASSERT_NE(top, nullptr);
  EXPECT_FLOAT_EQ(top->h, 235);
  EXPECT_FLOAT_EQ(ImageOf("coin")->cy(), 63 + 50) << "top bar icons sit e/4 lower";
  EXPECT_FLOAT_EQ(ImageOf("bar")->cy(), 1011 + 100);
  EXPECT_FLOAT_EQ(ImageOf("key0")->y, 1501);
  EXPECT_FLOAT_EQ(ImageOf("card0")->y, 1122 + 150);
  EXPECT_FLOAT_EQ(TextOf("start")->y, 1080 + 125);
  EXPECT_NE(Plain("شب 1"), nullptr);
}

// The chairs in these cases are 80 apart or on the same spot, closer than the 122 that two waiters
// need side by side. The pair at 640 and 560 and the one at 100 also lie near the walls, so the
// second waiter has to be moved aside without leaving the range from 55 to 665.
TEST_F(FloorDraw, TwoWaitersNeverOverlap) {
  cafe.perks[0] = 2;
  cafe.book.hired[1] = true;
  cafe.book.team = {1};
  ASSERT_EQ(cafe.Waiters(), 2);
  d->walks = {0.8f, 0.8f};  // halfway: both at their tables
  struct Case {
    float chair0, chair1;
  } cases[] = {{190, 110}, {640, 560}, {100, 100}};
  for (const Case& k : cases) {
    // The chair of table i is kept at index i + 15, so 15 and 16 are the seats of the two target
    // tables.
    cafe.px[15] = k.chair0;
    cafe.py[15] = 540;
    cafe.px[16] = k.chair1;
    cafe.py[16] = 540;
    d->targets = {0, 1};
    Paint();
    const Call *a = nullptr, *b = nullptr;
    // The picture names go on after the prefix, so the match is on the start of the name. The
    // pointers lead into pen.calls and hold until the next Paint() records anew.
    for (const Call& c : pen.calls) {
      if (c.op != 'I') continue;
      if (c.s.rfind("walk6x", 0) == 0) a = &c;
      if (c.s.rfind("walk7x", 0) == 0) b = &c;
    }
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_GE(std::fabs(a->cx() - b->cx()), 122 - 1e-3) << k.chair0 << " " << k.chair1;
    EXPECT_LE(b->cx(), 665 + 1e-3);
    EXPECT_GE(b->cx(), 55 - 1e-3);
  }
}

TEST_F(FloorDraw, GuestWhoLeftShowsLateWithoutCoin) {
  d->Left(0);
  Paint();
  const Call* late = TextOf("late");
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->color, Diner::Rose);
  EXPECT_EQ(Images("coin").size(), 1u) << "only the top bar's coin";

  // Payment at the same table replaces the "late" note. Its coin is the second one on the page,
  // next to that of the top bar, and the coin in flight makes three.
  d->Paid(0, 25, -1);
  Paint();
  EXPECT_EQ(TextOf("late"), nullptr);
  EXPECT_NE(Plain("+25"), nullptr);
  EXPECT_EQ(Images("coin").size(), 2u);
  d->pops[0] = 0.3f;  // the coin flies to the counter
  Paint();
  EXPECT_EQ(Images("coin").size(), 3u);
}

// Cards stand 175 apart from x = 15, four to a page. With two dishes unlocked, slots 2 and 3 are
// locked and each shows a "night" caption; the unlock night of slot 2 is written at 114 + 2 * 175
// = 464.
TEST_F(FloorDraw, DishCardsLockedAndNeeded) {
  cafe.orders[0] = 0;  // a guest wants dish 0
  cafe.orders[1] = 2;  // and one wants a dish that is still locked
  ASSERT_EQ(cafe.Dishes(), 2);
  Paint();
  EXPECT_EQ(BoxAt(15, 1116)->color, Diner::Mint) << "wanted and nothing cooking";
  EXPECT_EQ(BoxAt(190, 1116)->color, Diner::Night);
  EXPECT_EQ(BoxAt(365, 1116)->color, Diner::Night) << "a locked card ignores demand";
  EXPECT_EQ(Texts("night").size(), 2u);
  ASSERT_NE(TextAt(464, 1248), nullptr);
  EXPECT_EQ(TextAt(464, 1248)->s, Locale::Display("3", 1)) << "the night dish 2 unlocks";
  EXPECT_EQ(ImageOf("card2")->color, 0x735E79);
  EXPECT_EQ(ImageOf("card0")->color, 0xFFFFFF);

  d->foodPage = 1;
  Paint();
  EXPECT_EQ(Texts("night").size(), 4u) << "dishes 4 to 7";
  // Page 1 starts at dish 4, so slot 0 must show Unlock[4] and slot 3 Unlock[7].
  for (int slot = 0; slot < 4; ++slot) {
    const Call* night = TextAt(114 + 175.0f * slot, 1248);
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(night->s, Locale::Display(std::to_string(Cafe::Unlock[slot + 4]), 1));
  }

  // One portion in stock meets the single order for dish 0, so its card no longer asks to be
  // cooked. Arming the skill then marks both unlocked cards in Gold, whether stocked or not, and
  // still leaves the locked one dark.
  d->foodPage = 0;
  cafe.stock[0] = 1;
  Paint();
  EXPECT_EQ(BoxAt(15, 1116)->color, Diner::Night) << "covered by stock";
  d->armed = true;
  Paint();
  EXPECT_EQ(BoxAt(15, 1116)->color, Diner::Gold);
  EXPECT_EQ(BoxAt(190, 1116)->color, Diner::Gold);
  EXPECT_EQ(BoxAt(365, 1116)->color, Diner::Night);
}

// Dish 5 sits on page 1 while page 0 is open, so its own card cannot show the demand. A Mint spark
// at x = 697 does it instead; the loop looks for that one among the sparks drawn.
TEST_F(FloorDraw, HintSparkPointsToTheOtherPage) {
  cafe.night = 9;  // six dishes unlocked
  cafe.orders[0] = 5;
  Paint();
  bool spark = false;
  for (const Call* c : Images("spark"))
    if (std::fabs(c->cx() - 697) < 0.01f && c->color == Diner::Mint) spark = true;
  EXPECT_TRUE(spark);
}

// For perk 4 the shop describes the skill of the current level, "skill2" at level 2, in place of
// the general "tip4". Perk 0 keeps its ordinary tip.
TEST_F(FloorDraw, ShopShowsTheChefSkillOfItsLevel) {
  d->page = Screen::Shop;
  cafe.perks[4] = 2;
  Paint();
  EXPECT_NE(TextOf("skill2"), nullptr);
  EXPECT_EQ(TextOf("tip4"), nullptr);
  EXPECT_NE(TextOf("tip0"), nullptr);
  EXPECT_NE(TextOf("shop"), nullptr);
}

// The new set uses the first free index, cafe.capacity, with its chair 15 further on, and its
// places come from tx, ty and ax, ay. Captions for moving or upgrading make sense only for a set
// already owned, so they must be missing here.
TEST_F(FloorDraw, PlacePageWhileBuyingATableSet) {
  d->page = Screen::Place;
  d->choice = 1;
  d->origin = cafe.capacity;
  d->other = cafe.capacity + 15;
  d->tx = 400;
  d->ty = 700;
  d->ax = 320;
  d->ay = 657;
  Paint();
  EXPECT_NE(TextOf("no"), nullptr);
  EXPECT_NE(TextOf("buyHere"), nullptr);
  EXPECT_NE(TextOf("rotate"), nullptr);
  EXPECT_EQ(TextOf("getVIP"), nullptr);
  EXPECT_EQ(TextOf("moveAll"), nullptr);
  EXPECT_EQ(TextOf("moveOne"), nullptr);
  EXPECT_NE(ImageOf("desk0"), nullptr) << "the table being bought";
  EXPECT_EQ(Images("disc").size(), 11u) << "the dotted line to its chair";
  EXPECT_EQ(TextOf("foodMenu"), nullptr) << "no kitchen while arranging";

  d->choice = 0;  // rearranging an owned table of level 1
  d->origin = 0;
  d->other = 15;
  Paint();
  EXPECT_NE(TextOf("getVIP"), nullptr);
  EXPECT_NE(TextOf("moveAll"), nullptr);
  EXPECT_NE(TextOf("undo"), nullptr);
  EXPECT_NE(TextOf("save"), nullptr);
  // With -1 in both fields no piece is picked up, and the page offers its general keys.
  d->origin = d->other = -1;
  Paint();
  EXPECT_NE(TextOf("edit"), nullptr);
  EXPECT_NE(TextOf("finish"), nullptr);
  EXPECT_NE(TextOf("store"), nullptr);
  EXPECT_NE(TextOf("back"), nullptr);
}

// celebrate counts down from 2, so 2 - start is the time since the shower began. The coin at x =
// 28 is at 130 when it starts and at 130 + 0.57 * 710 = 534.7 one second later. At 0 the shower is
// over and the top bar's coin is left.
TEST_F(FloorDraw, CoinShowerFallsFromItsStart) {
  for (float start : {2.0f, 1.0f}) {
    d->celebrate = start;
    Paint();
    bool found = false;
    float want = 130 + 0.57f * 710 * (2 - start);
    for (const Call* c : Images("coin"))
      if (std::fabs(c->cx() - 28) < 0.01f && std::fabs(c->cy() - want) < 0.01f) found = true;
    EXPECT_TRUE(found) << start;
  }
  d->celebrate = 0;
  Paint();
  EXPECT_EQ(Images("coin").size(), 1u);
}

TEST_F(FloorDraw, HeartsOfTheLossLimit) {
  cafe.kind = 2;  // survival: two losses allowed
  ASSERT_EQ(cafe.LossCap(), 2);
  for (int lost : {0, 1, 2}) {
    cafe.lost = lost;
    Paint();
    const Call* lives = nullptr;
    for (const Call& c : pen.calls)
      if (&c == TextAt(250, 181)) lives = &c;
    ASSERT_NE(lives, nullptr);
    // Two losses are allowed and the third ends the shift, so the figure is cap + 1 - lost: 3, 2,
    // then 1. It turns Rose on the last one.
    EXPECT_EQ(lives->s, Locale::Display(std::to_string(3 - lost), 1));
    EXPECT_EQ(lives->color, lost == 2 ? Diner::Rose : Diner::Cream);
  }
  cafe.kind = 0;
  Paint();
  EXPECT_NE(ImageOf("foodPrev"), nullptr);
  EXPECT_EQ(ImageOf("heart"), nullptr);
}

TEST_F(FloorDraw, PiecesAreDrawnFrontLast) {
  Paint();
  // A desk's picture is centred 34 above its anchor and a chair's 50 above, so the centres alone
  // would not be in order. The anchors are what the drawing sorts by. The count of six guards the
  // check, as an empty list would also pass is_sorted.
  std::vector<float> depth;
  for (const Call& c : pen.calls)
    if (c.op == 'I' && c.cy() < 1045 && (c.s == "desk0" || c.s == "chair0" || c.s == "right0"))
      depth.push_back(c.cy() + (c.s == "desk0" ? 34.0f : 50.0f));  // back to the anchor
  ASSERT_EQ(depth.size(), 6u);
  EXPECT_TRUE(std::is_sorted(depth.begin(), depth.end()));
}

// The address is taken before the first frame, so the vector must already have its room by then; a
// reallocation in a later frame would change data().
TEST_F(FloorDraw, DepthOrderReusesItsScratch) {
  const int* scratch = d->sorted.data();
  for (int frame = 0; frame < 3; ++frame) Paint();
  EXPECT_EQ(d->sorted.data(), scratch);
  EXPECT_EQ(d->sorted.size(), 38u);
}

// chefPop runs down from 0.8 to 0, carrying the dish from 539, 939 to the card. Card 1 is centred
// at 15 + 162 / 2 + 175 = 271. The value 1e-6 is the very end of the flight while it is still on,
// and w < 60 keeps a bigger picture of the dish from passing for it.
TEST_F(FloorDraw, InstantDishFliesToItsCard) {
  d->chefFood = 1;
  d->chefPop = 0.8f;  // just started: at the chef's hand
  Paint();
  const Call* food = ImageOf("food1");
  ASSERT_NE(food, nullptr);
  bool atChef = false;
  for (const Call* c : Images("food1"))
    if (std::fabs(c->cx() - 539) < 0.01f && std::fabs(c->cy() - 939) < 0.01f) atChef = true;
  EXPECT_TRUE(atChef);
  d->chefPop = 1e-6f;  // arriving on the card of dish 1
  Paint();
  bool atCard = false;
  for (const Call* c : Images("food1"))
    if (std::fabs(c->cx() - 271) < 0.1f && std::fabs(c->cy() - 1175) < 0.1f && c->w < 60)
      atCard = true;
  EXPECT_TRUE(atCard);
}

TEST_F(FloorDraw, PiecesOutsideTheViewAreSkipped) {
  Paint();
  size_t all = Images("desk0").size();
  // 234 is 360 * 0.65, half the canvas width times the added zoom, which brings the left wall to
  // the edge of the view.
  d->zoom = 1.65f;
  d->panX = 234;  // the left wall
  Paint();
  EXPECT_LT(Images("desk0").size(), all) << "the table at x 610 is off the view";
}

// bonusDish stores the dish plus one, so 2 means dish 1 and 0 means no second dish. Dish 0 is in
// stock and dish 1 is not, which leaves the order half ready: a tick, but not complete.
TEST_F(FloorDraw, SeatedGuestWithTwoDishesAndAVip) {
  std::fill(cafe.orders.begin(), cafe.orders.end(), -1);
  cafe.orders[0] = 0;
  cafe.bonusDish[0] = 2;  // and dish 1
  cafe.wait[0] = cafe.maxWait[0] = 20;
  cafe.stock[0] = 1;
  cafe.special[0] = 3;
  Paint();
  EXPECT_NE(ImageOf("checkFood"), nullptr) << "the ready dish is ticked";
  EXPECT_NE(ImageOf("vipCrown"), nullptr);
  const Call* tag = Plain(Content::Specials[3][0]);
  ASSERT_NE(tag, nullptr) << "name tag";
  // The calls lie in one vector in drawing order, so a lower address means drawn earlier. Each
  // desk must come before the tag.
  for (const Call* desk : Images("desk0"))
    EXPECT_LT(desk, tag) << "no table is drawn over a name tag";
  EXPECT_EQ(ImageOf("bubble"), nullptr);

  // With the second dish gone, the one portion in stock completes the order, and the disc behind
  // the bubble appears.
  cafe.bonusDish[0] = 0;
  cafe.vip[0] = 1;
  cafe.special[0] = 0;
  Paint();
  EXPECT_NE(ImageOf("bubble"), nullptr);
  EXPECT_NE(ImageOf("disc"), nullptr) << "complete: the bubble glows";
}

TEST_F(FloorDraw, EveryOverlayPageDraws) {
  d->extra = 200;
  struct Case {
    Screen page;
    const char* title;
  } cases[] = {{Screen::Shop, "shop"},
               {Screen::Furniture, "design"},
               {Screen::Expand, "renovate"},
               {Screen::Challenge, "mission"},
               {Screen::Difficulty, "pickMode"}};
  for (const Case& k : cases) {
    d->page = k.page;
    Paint();
    const Call* title = TextOf(k.title);
    ASSERT_NE(title, nullptr) << k.title;
    // An extra height of 200 pushes the panel down, so a title must lie below 200, while the dim
    // still starts at 0, 0 and reaches the full 1600.
    EXPECT_GT(title->y, 100 + 100) << "drawn in the middle band";
    const Call* dim = BoxAt(0, 0);
    ASSERT_NE(dim, nullptr);
    EXPECT_FLOAT_EQ(dim->h, 1600) << "the dim covers the canvas";
  }
  d->page = Screen::Furniture;
  d->tab = 1;
  Paint();
  EXPECT_NE(TextOf("renovate"), nullptr);
  EXPECT_NE(TextOf("mission"), nullptr);
  EXPECT_NE(TextOf("name7"), nullptr);
}

}  // namespace

namespace {

TEST_F(FloorDraw, DamagedRecordIsNeitherDrawnNorTapped) {
  // A script may bend a count out of range; nothing on the floor pages may read past an array.
  for (int cut = 0; cut < 3; ++cut) {
    Make();
    // Each pass bends one field, so a failure points to one count. Every page must then record no
    // image, box or text at all.
    if (cut == 0) cafe.wing = 1 << 30;
    if (cut == 1) cafe.capacity = 40;
    if (cut == 2) cafe.perks[Perk::Stove] = 9;
    for (Screen p : {Screen::Floor, Screen::Shop, Screen::Furniture, Screen::Place, Screen::Expand,
                     Screen::Challenge, Screen::Difficulty}) {
      d->page = p;
      d->origin = 0;
      d->other = 15;
      Paint();
      EXPECT_EQ(Count('I') + Count('B') + Count('T'), 0) << ScreenName(p);
      // Nothing is asserted about the touches: getting through a press, a drag, a release and a
      // tap at each height is the check.
      for (float y : {300.0f, 600.0f, 974.0f, 1200.0f, 1340.0f}) {
        d->Press(200, y);
        d->Drag(260, y + 40);
        d->Release(260, y + 40);
        Tap(200, y);
      }
    }
    // The bent value is dropped before the next pass, so that Make() and the next cut start from a
    // default record.
    cafe = Cafe();
  }
}

}  // namespace

namespace {

// The fixed keys of the floor show the press too: a held dish card is shaded until the finger
// lifts, and the dish starts on the release.
TEST_F(FloorFixture, AHeldDishCardIsShadedUntilTheRelease) {
  d->extra = 200;
  // The opacity range tells the shade from the card's frame, which can also be a Night box at x =
  // 15.
  auto shades = [&] {
    int n = 0;
    for (const Call& c : pen.calls)
      if (c.op == 'B' && c.color == Diner::Night && c.opacity > 0.3f && c.opacity < 0.4f &&
          c.x == 15 && c.w == 162)
        n++;
    return n;
  };
  Paint();
  EXPECT_EQ(shades(), 0);
  // 96 is the middle of the first card, 15 + 162 / 2. In pans, -1 is an empty stove and 0 is dish
  // 0, so the two checks below differ by the release alone.
  d->Press(96, CanvasY(1200));
  Paint();
  EXPECT_EQ(shades(), 1);
  EXPECT_EQ(cafe.pans[0], -1) << "nothing cooks before the release";
  d->Release(96, CanvasY(1200));
  Paint();
  EXPECT_EQ(shades(), 0);
  EXPECT_EQ(cafe.pans[0], 0);
}

}  // namespace

namespace {

// A guest on the way in or out is drawn in the depth order of its feet: the tables nearer the
// front cover it, the ones behind it do not.
TEST_F(FloorFixture, WalkingGuestsAreDrawnAmongTheTablesByDepth) {
  // Six tables are laid out so that guests pass both in front of and behind some of them. Table i
  // has its chair at i + 15.
  cafe.capacity = 6;
  for (int i = 0; i < 6; ++i) {
    cafe.layout[i] = 1;
    cafe.layout[i + 15] = 11;
  }
  Make();
  for (float left : {0.2f, 0.6f, 1.1f}) {
    cafe.departing[2] = left;
    cafe.arrivals[4] = left;
    Paint();
    float s = d->Scale();
    int walkers = 0;
    for (size_t w = 0; w < pen.calls.size(); ++w) {
      const Call& g = pen.calls[w];
      if (g.op != 'I' || g.s.rfind("walk", 0) != 0) continue;
      walkers++;
      // Centres are turned into ground points: feet 43 below a walker's centre, a desk's ground 34
      // below its own, both scaled. At scale 1 a walker centred at 500 has its feet at 543, so a
      // desk drawn earlier may stand at 548 at most, and one drawn later must stand beyond 538.
      // The 5 allows for near ties.
      float feet = g.cy() + 43 * s;
      for (size_t k = 0; k < pen.calls.size(); ++k) {
        const Call& t = pen.calls[k];
        if (t.op != 'I' || t.s.rfind("desk", 0) != 0) continue;
        float ground = t.cy() + 34 * s;
        if (k < w)
          EXPECT_LE(ground, feet + 5 * s) << "a table in front drawn under the guest, " << left;
        else
          EXPECT_GT(ground, feet - 5 * s) << "a table behind drawn over the guest, " << left;
      }
    }
    // One guest leaves and one arrives. The count also makes sure that the loops above had walkers
    // to compare.
    EXPECT_EQ(walkers, 2);
  }
}

}  // namespace
