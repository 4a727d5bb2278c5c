// Word-and-number pairs of the kitchen bar and the difficulty panel read in the language's own
// direction: the right-to-left layout keeps its places, left-to-right swaps the two.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/support/floor_fixture.h"

using namespace tarragon;
using tarragon::floor_test::Call;
using tarragon::floor_test::FloorFixture;

namespace {

struct ReadingOrder : FloorFixture {};

TEST_F(ReadingOrder, LockedCardNamesTheNightBeforeItsNumber) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang);
    ASSERT_EQ(cafe.Dishes(), 2);
    Paint();
    bool rtl = lang == 0 || lang == 3;
    for (int slot : {2, 3}) {
      float x0 = 175.0f * slot;
      const Call* word = TextAt(x0 + (rtl ? 114 : 67), 1250);
      const Call* number = TextAt(x0 + (rtl ? 67 : 114), 1248);
      ASSERT_NE(word, nullptr) << lang << " " << slot;
      ASSERT_NE(number, nullptr) << lang << " " << slot;
      EXPECT_EQ(word->s, Shown("night"));
      EXPECT_FLOAT_EQ(word->w, 71);
      EXPECT_EQ(word->color, Diner::Cream);
      EXPECT_EQ(number->s, Locale::Display(std::to_string(Cafe::Unlock[slot]), lang));
      EXPECT_EQ(number->color, Diner::Gold);
    }
  }
}

TEST_F(ReadingOrder, DifficultyRowNamesTheGoalBeforeItsNumber) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang, Screen::Difficulty);
    Paint();
    bool rtl = lang == 0 || lang == 3;
    auto goals = Texts("goal");
    // The top bar's label comes first; the three rows follow.
    ASSERT_EQ(goals.size(), 4u) << lang;
    for (int i = 0; i < 3; ++i) {
      float y = 351.0f + 198 * i + 54;
      const Call* word = goals[i + 1];
      EXPECT_FLOAT_EQ(word->x, rtl ? 245 : 141) << lang << " " << i;
      EXPECT_FLOAT_EQ(word->y, y);
      EXPECT_FLOAT_EQ(word->w, 112);
      const Call* number = TextAt(rtl ? 141 : 245, y);
      ASSERT_NE(number, nullptr) << lang << " " << i;
      EXPECT_EQ(number->s, Locale::Display(std::to_string(cafe.GoalFor(i)), lang));
      EXPECT_EQ(number->h, 31);
    }
  }
}

TEST_F(ReadingOrder, FinishedDishSaysLiftBeforeItsSeconds) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang);
    cafe.pans[0] = 0;
    cafe.cook[0] = 0;
    cafe.hot[0] = 2.5f;
    ASSERT_TRUE(cafe.IsHot(0));
    Paint();
    bool rtl = lang == 0 || lang == 3;
    const Call* word = TextAt(rtl ? 105 : 71, 992);
    const Call* number = TextAt(rtl ? 50 : 126, 992);
    ASSERT_NE(word, nullptr) << lang;
    ASSERT_NE(number, nullptr) << lang;
    EXPECT_EQ(word->s, Shown("lift"));
    EXPECT_EQ(number->s, Locale::Display("3", lang));
  }
}

}  // namespace

// An upgrade row starts where its reader starts: picture, name and price from the right in
// Persian and Arabic, from the left (the price at the far end) in English and Turkish.
TEST_F(ReadingOrder, UpgradeRowsRunInTheReadersDirection) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang, Screen::Shop);
    Paint();
    const bool rtl = lang == 0 || lang == 3;
    const float e = static_cast<float>(d->extra);
    for (int j = 0; j < PerkCount; ++j) {
      const float t = floor_layout::ShopRow(j).y - 68 + e / 2;
      const Call* name = TextOf(Diner::Key("upgrade", j));
      ASSERT_NE(name, nullptr) << lang << " " << j;
      EXPECT_FLOAT_EQ(name->x, rtl ? 380 : 340) << lang << " " << j;
      bool pictured = false;
      for (const Call* c : Images(Diner::Goods[j]))
        pictured |=
            std::fabs(c->cx() - (rtl ? 598 : 122)) < 0.01f && std::fabs(c->cy() - (t + 68)) < 0.01f;
      EXPECT_TRUE(pictured) << lang << " " << j;
      const Call* plate = BoxAt(rtl ? 78 : 518, t + 25);
      ASSERT_NE(plate, nullptr) << lang << " " << j;
      EXPECT_FLOAT_EQ(plate->w, 124);
      EXPECT_NE(TextAt(rtl ? 140 : 580, t + 54), nullptr) << "the price on its plate";
    }
  }
}

// The catalogue runs in the reader's direction: the first tab and the first card of each row at
// the right in Persian and Arabic, at the left in English and Turkish, each card led by its
// picture, and a tap on the first card buys the first table set.
TEST_F(ReadingOrder, CatalogueRunsInTheReadersDirection) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang, Screen::Furniture);
    cafe.coins = 1000;
    d->tab = 1;
    const bool rtl = lang == 0 || lang == 3;
    const float first = rtl ? 514 : 206, lead = rtl ? 1 : -1;
    const float e = static_cast<float>(d->extra);
    Paint();
    const Call* tab = TextOf("sets");
    ASSERT_NE(tab, nullptr) << lang;
    EXPECT_FLOAT_EQ(tab->x, rtl ? 511 : 209) << lang;
    Tap(rtl ? 511 : 209, 301);
    EXPECT_EQ(d->tab, 0) << lang;
    Paint();
    for (int k : {1, 2}) {
      const float x = k == 1 ? first : 720 - first, t = 354 + e / 2;
      const Call* picture = ImageOf(Diner::Key("item", k));
      ASSERT_NE(picture, nullptr) << lang << " " << k;
      EXPECT_FLOAT_EQ(picture->cx(), x + 75 * lead) << lang << " " << k;
      EXPECT_NEAR(picture->cy(), t + 53, 0.01f) << lang << " " << k;
    }
    Tap(first, 454);
    EXPECT_EQ(d->page, Screen::Place) << lang;
    EXPECT_EQ(d->choice, 1) << lang;
  }
}
