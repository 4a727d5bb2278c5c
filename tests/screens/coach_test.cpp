// The first night's coach: a hand over the next useful tap with a caption, only on night 1 until
// it is first won; it changes nothing in the record, gives way to a wrong tap's message for the
// rest of the shift and can be closed for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "model/record_json.h"
#include "tests/support/floor_fixture.h"

using namespace tarragon;
using tarragon::floor_test::Call;
using tarragon::floor_test::FloorFixture;

namespace {

struct Coach : FloorFixture {
  int dismissed = 0;

  void SetUp() override { Night(1, 1); }
  void Night(int n, int frontier) {
    cafe = Cafe();
    cafe.book.frontier = frontier;
    ASSERT_TRUE(cafe.Enter(n, 0, 0));
    Make(1);
    d->extra = 120;
    d->coachDismissed = [this] { dismissed++; };
  }
  // The caption key on show ("" for none) and where the hand's fingertip is, in design units.
  std::string Shows(float* x = nullptr, float* y = nullptr) {
    Paint();
    const Call* hand = nullptr;
    for (const Call& c : pen.calls)
      if (c.op == 'I' && c.s == "hand") hand = &c;
    std::string shown;
    for (const char* key : {"coachCook", "coachLift", "coachServe", "coachWash"})
      if (TextOf(key)) shown = key;
    EXPECT_EQ(hand != nullptr, !shown.empty()) << "the hand and its caption come together";
    if (hand && x) *x = hand->x + 0.41f * hand->w;
    if (hand && y) *y = hand->y + 0.955f * hand->h;
    return shown;
  }
};

TEST_F(Coach, PointsAtTheNextUsefulTap) {
  float x = 0, y = 0;
  const float e = static_cast<float>(d->extra);
  EXPECT_EQ(Shows(&x, &y), "coachCook");
  EXPECT_NEAR(x, 97, 6) << "the first dish card";
  EXPECT_GT(y, 1115 + 0.75f * e);

  cafe.pans[0] = 0;
  cafe.cook[0] = 0;
  cafe.hot[0] = 8;
  EXPECT_EQ(Shows(&x, &y), "coachLift");
  EXPECT_NEAR(x, 88, 6) << "the stove with the finished dish";

  cafe.pans[0] = -1;
  cafe.stock[0] = 1;
  cafe.arrivals[1] = 0;
  cafe.orders[1] = 0;
  cafe.bonusDish[1] = -1;
  cafe.third[1] = -1;
  const int seat = cafe.ReadySeat();
  ASSERT_GE(seat, 0);
  EXPECT_EQ(Shows(&x, &y), "coachServe");
  EXPECT_NEAR(x, d->SX(d->X(seat)), 6) << "the guest whose order is complete";

  cafe.stock[0] = 0;
  for (int& o : cafe.orders) o = -1;
  cafe.dirty[0] = 1;
  EXPECT_EQ(Shows(&x, &y), "coachWash") << "the only stove is worn: wash it first";
  EXPECT_NEAR(x, 88, 6);
}

TEST_F(Coach, ChangesNoRecordFieldAndTheTapStillWorks) {
  const std::string before = ToJson(cafe).dump();
  ASSERT_EQ(Shows(), "coachCook");
  EXPECT_EQ(ToJson(cafe).dump(), before);
  Tap(97, CanvasY(1200));
  EXPECT_EQ(cafe.pans[0], 0) << "the card under the hand still cooks";
}

TEST_F(Coach, AWrongTapSendsItAwayForTheShift) {
  ASSERT_EQ(Shows(), "coachCook");
  Tap(10 + 175 * 3 + 87, CanvasY(1200));  // a dish not open yet
  EXPECT_EQ(d->message, "unlock");
  EXPECT_EQ(Shows(), "");
  d->notice = 0;  // the message is gone, the coach stays away
  EXPECT_EQ(Shows(), "");
  d->Go(1, 0);
  d->page = Screen::Floor;
  EXPECT_EQ(Shows(), "coachCook") << "a new try of the night brings it back";
}

TEST_F(Coach, TheCloseKeyEndsItForGood) {
  ASSERT_EQ(Shows(), "coachCook");
  Tap(550, CanvasY(1080));
  EXPECT_EQ(dismissed, 1);
  EXPECT_EQ(cafe.pans[0], -1) << "closing it starts nothing";
  EXPECT_EQ(Shows(), "");
  d->Go(1, 0);
  d->page = Screen::Floor;
  EXPECT_EQ(Shows(), "") << "closed stays closed";

  Night(1, 1);
  d->lang = 0;
  ASSERT_EQ(Shows(), "coachCook");
  Tap(100, CanvasY(1080));  // right-to-left readers find the key at the left end
  EXPECT_EQ(dismissed, 2);
}

// The caption covers the menu line's title but leaves the page number and both arrows in sight,
// in every language and on short and tall screens.
TEST_F(Coach, LeavesThePageNumberAndTheArrowsInSight) {
  for (int lang = 0; lang < 4; ++lang) {
    for (int extra : {0, 120, 400}) {
      Night(1, 1);
      d->lang = lang;
      d->extra = extra;
      ASSERT_EQ(Shows(), "coachCook");
      const Call* number = Plain("1/2");
      ASSERT_NE(number, nullptr);
      float left = 720, right = 0;
      for (const Call& c : pen.calls) {
        if (c.op != 'B' || c.color != Diner::Gold || c.h != 62) continue;
        left = std::min(left, c.x);
        right = std::max(right, c.x + c.w);
      }
      ASSERT_LT(left, right) << "the caption's panel";
      const std::string where =
          "language " + std::to_string(lang) + ", extra " + std::to_string(extra);
      EXPECT_LT(right, number->x - number->w / 2) << where;
      for (const char* arrow : {"foodPrev", "foodNext"}) {
        const auto drawn = Images(arrow);  // the menu line draws its arrows after the tool strip
        ASSERT_FALSE(drawn.empty());
        const Call* a = drawn.back();
        EXPECT_TRUE(a->x + a->w < left || a->x > right) << arrow << ", " << where;
      }
      const Call* caption = TextOf("coachCook");
      EXPECT_GE(caption->x - caption->w / 2, left) << where;
      EXPECT_LE(caption->x + caption->w / 2, right) << where;
    }
  }
}

TEST_F(Coach, OnlyOnTheFirstNightUntilItIsWon) {
  struct Case {
    int night, frontier;
    bool shown;
  } cases[] = {{1, 1, true}, {1, 2, false}, {2, 2, false}, {5, 5, false}};
  for (const Case& c : cases) {
    Night(c.night, c.frontier);
    EXPECT_EQ(!Shows().empty(), c.shown) << "night " << c.night << ", frontier " << c.frontier;
  }
  Night(1, 1);
  d->coached = true;  // closed in an earlier session
  EXPECT_EQ(Shows(), "");
  Night(1, 1);
  d->page = Screen::Shop;
  EXPECT_EQ(Shows(), "") << "not over the shop";
}

}  // namespace
