/*
 * Exercises the crew and market pages by opening a screen, painting it, finding labels, pictures
 * and tap areas in what was drawn, and tapping them. Purchases and changes are then checked in the
 * shared Cafe record, along with toasts and sounds where they matter. Because lookups work on what
 * was painted, a test paints again after a change before it looks for a new label. Persian texts
 * serve as lookup keys whatever the language, and the crew rows' positions are given for
 * right-to-left reading.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "tests/support/journey_fixture.h"

using namespace tarragon;
using namespace tarragon::journey;

namespace {

// In Persian, whose right-to-left rows are the layout's own places.
struct CrewScreens : Screens {
  void SetUp() override { Make(0); }
  void Show(Screen s) {
    d->Open(s);
    Paint();
  }
  // Row i's reference line on a screen with the given extra height.
  float Row(int i, int extra = 0) const { return 311 + 163 * i + extra * (i + 1) / 7.0f; }
  // Fills in the record directly, so no coins are spent, and gives the test a fully rested member
  // to start from.
  void Hire(int id) {
    cafe.book.hired[id] = true;
    cafe.book.energy[id] = 100;
  }
};

}  // namespace

TEST_F(CrewScreens, EveryRowStartsWithItsHireButton) {
  Show(Screen::Crew);
  for (int i = 0; i < 6; ++i) {
    // The price comes from to_string and so has Latin digits, while numbers inside the fixed
    // Persian texts, such as the drink's ۳۵, have Persian ones. Expected strings must keep both
    // forms, and the two spaces.
    const Call* b = TextOf("استخدام  " + std::to_string(Cafe::Salary[i]));
    ASSERT_NE(b, nullptr) << i;
    EXPECT_FLOAT_EQ(b->x, 175);
    EXPECT_FLOAT_EQ(b->y, Row(i) - 43);
    EXPECT_NE(ImageOf(Content::Roles[i][3]), nullptr);
  }
  EXPECT_EQ(TextOf("نوشیدنی ۳۵"), nullptr);
  EXPECT_NE(TextOf("اعضای فعال  0 از ۳  •  خستگی از شب ۱۰"), nullptr);

  // 170 - 165 leaves 5, too little for the 195 of row 3, so the second tap is refused.
  cafe.coins = 170;
  TapText("استخدام  165");
  EXPECT_TRUE(cafe.book.hired[2]);
  EXPECT_EQ(cafe.coins, 5);
  EXPECT_EQ(d->toast, "خرید انجام شد");
  EXPECT_EQ(sounds, (std::vector<int>{0, 2}));
  Paint();
  TapText("استخدام  195");
  EXPECT_FALSE(cafe.book.hired[3]);
  EXPECT_EQ(d->toast, "سکه کافی نیست یا این گزینه در دسترس نیست");
  EXPECT_EQ(sounds.back(), 3);
}

// A row starts where its reader starts: the portrait at the right in Persian and Arabic, at the
// left in English and Turkish, with every part of the row mirrored and still answering its tap.
TEST_F(CrewScreens, RowsFollowTheReadingDirection) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang);
    Hire(1);
    Show(Screen::Crew);
    const bool rtl = lang == 0 || lang == 3;
    // The other two languages reflect the Persian positions in the page's width of 720: 632
    // becomes 88 and 175 becomes 545.
    auto at = [rtl](float x) { return rtl ? x : 720 - x; };
    const Call* portrait = ImageOf(Content::Roles[1][3]);
    ASSERT_NE(portrait, nullptr) << lang;
    EXPECT_FLOAT_EQ(portrait->x + portrait->w / 2, at(632)) << lang;
    const Call* name = TextOf(Content::Roles[1][0]);
    ASSERT_NE(name, nullptr) << lang;
    EXPECT_FLOAT_EQ(name->x, at(464)) << lang;
    // Member 1 is hired already, so the hire button is looked for in row 0.
    const Call* hire = TextOf("استخدام  " + std::to_string(Cafe::Salary[0]));
    ASSERT_NE(hire, nullptr) << lang;
    EXPECT_FLOAT_EQ(hire->x, at(175)) << lang;
    const Call* figure = TextOf("100٪");
    ASSERT_NE(figure, nullptr) << lang;
    EXPECT_FLOAT_EQ(figure->x, at(614)) << lang;
    Tap(at(260), Row(1) - 75);  // rest
    EXPECT_TRUE(cafe.book.rest[1]) << lang;
    Paint();
    // The member is resting by now and can still join the line-up.
    Tap(at(114), Row(1) - 75);  // into the line-up
    EXPECT_EQ(cafe.book.team, (std::vector<int32_t>{1})) << lang;
    // Both changes are undone so that the next language starts from the same state.
    cafe.book.rest[1] = false;
    cafe.book.team.clear();
  }
}

TEST_F(CrewScreens, RestingMemberComesBack) {
  Hire(2);
  cafe.book.rest[2] = true;
  Show(Screen::Crew);
  // Its own words, not the screens' "Back".
  EXPECT_EQ(CountText("بازگشت"), 1);
  TapText("بازگشت به کار");
  EXPECT_FALSE(cafe.book.rest[2]);
  EXPECT_EQ(d->toast, "به کار برگشت");
  // Had the tap landed on the screen's own back key, the page would have changed.
  EXPECT_EQ(d->page, Screen::Crew);
  Paint();
  TapText("استراحت");
  EXPECT_TRUE(cafe.book.rest[2]);
  EXPECT_EQ(d->toast, "در زمان بازی انرژی می‌گیرد");
}

TEST_F(CrewScreens, TrainingUpToTheTop) {
  Hire(3);
  cafe.book.stamina[3] = 2;
  cafe.coins = 400;
  Show(Screen::Crew);
  TapText("توان 360");
  EXPECT_EQ(cafe.book.stamina[3], 3);
  EXPECT_EQ(cafe.coins, 40);
  Paint();
  // At stamina 3 the button stays under another label, and its tap brings the refusal toast
  // without raising the value.
  ASSERT_NE(TextOf("حداکثر توان"), nullptr);
  TapText("حداکثر توان");
  EXPECT_EQ(cafe.book.stamina[3], 3);
  EXPECT_EQ(d->toast, "سکه کافی نیست یا این گزینه در دسترس نیست");
  EXPECT_EQ(sounds.back(), 3);
}

TEST_F(CrewScreens, EnergyBarAndDrink) {
  Hire(4);
  // Shown as 21, so the figure is rounded up and not to the nearest; it also lies under the 25
  // where the bar changes colour.
  cafe.book.energy[4] = 20.2f;
  cafe.coins = 50;
  Show(Screen::Crew);
  const Call* figure = TextOf("21٪");
  ASSERT_NE(figure, nullptr);
  EXPECT_FLOAT_EQ(figure->y, Row(4));
  bool rose = false;
  for (const Call& r : pen.calls) rose |= r.op == 'B' && r.color == Diner::Rose;
  EXPECT_TRUE(rose) << "below 25 energy the bar is rose";
  TapText("نوشیدنی ۳۵");
  EXPECT_FLOAT_EQ(cafe.book.energy[4], 100);
  EXPECT_EQ(cafe.coins, 15);
}

TEST_F(CrewScreens, LineUpChangesAndTheirRefusals) {
  for (int id : {1, 2, 3, 5}) Hire(id);
  cafe.book.team = {1, 2, 3};
  // With 140 more height, row i moves down by 20 * (i + 1): 120 for row 5 and 60 for row 2. The
  // tap areas have to move with it.
  d->Resize(140);
  Show(Screen::Crew);
  EXPECT_NE(TextOf("اعضای فعال  3 از ۳  •  خستگی از شب ۱۰"), nullptr);
  ASSERT_NE(LinkAt(114, Row(5, 140) - 75), nullptr);
  Tap(114, Row(5, 140) - 75);  // "انتخاب" of the repairman with a full line-up
  EXPECT_EQ(d->toast, "اول یک نفر را از ترکیب خارج کن");
  Paint();
  Tap(114, Row(2, 140) - 75);  // "خروج" of the cleaner
  EXPECT_EQ(cafe.book.team, (std::vector<int32_t>{1, 3}));
  // A place in the line-up is free now, so the next refusal comes from the live shift and not from
  // a full team.
  cafe.live = cafe.started = true;
  Paint();
  Tap(114, Row(5, 140) - 75);
  EXPECT_EQ(d->toast, "تغییر ترکیب بین شب‌ها ممکن است");
  EXPECT_EQ(cafe.book.team.size(), 2u);
}

TEST_F(CrewScreens, MarketDishQuality) {
  // Tiles run two to a row, so dish 7 is in row 3, at y 693 + 139 * 3 = 1110, and as the second of
  // its pair it stands at the left in Persian. The step from quality 2 to 3 costs 900.
  cafe.book.quality[7] = 2;
  cafe.coins = 1000;
  Show(Screen::Market);
  const Call* price = TextOf("900 سکه");
  ASSERT_NE(price, nullptr);
  EXPECT_FLOAT_EQ(price->x, 200 - 41);
  EXPECT_FLOAT_EQ(price->y, 693 + 139 * 3 + 36);
  Tap(200, 693 + 139 * 3);
  EXPECT_EQ(cafe.book.quality[7], 3);
  EXPECT_EQ(cafe.coins, 100);
  Paint();
  EXPECT_NE(TextOf("تکمیل شد"), nullptr);
  int full = 0;
  for (const Call& r : pen.calls)
    if (r.op == 'I' && r.s == "star" && r.w == 19) full++;
  EXPECT_EQ(full, 3);
  // This is dish 6, the other tile of the row; the remaining 100 coins do not pay for its next
  // step.
  Tap(522, 693 + 139 * 3);
  EXPECT_EQ(cafe.coins, 100);
  EXPECT_EQ(sounds.back(), 3);
}

// The dish tiles run in the reader's direction, each led by its picture: the first of a row at the
// right in Persian and Arabic, at the left in English and Turkish, and a tap there improves it.
TEST_F(CrewScreens, MarketTilesFollowTheReadingDirection) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang);
    cafe.coins = 1000;
    // Each round improves dish 2, so both qualities go back to 0 before the next language.
    cafe.book.quality[2] = cafe.book.quality[3] = 0;
    Show(Screen::Market);
    const bool rtl = lang == 0 || lang == 3;
    const struct {
      int dish;
      float x;
    } tiles[] = {{2, rtl ? 522.0f : 200.0f}, {3, rtl ? 200.0f : 522.0f}};
    // The two columns swap places instead of being reflected in 720, as 200 + 522 is 722. Dish 2
    // has its picture at 522 + 91 = 613 from right to left, and at 200 - 91 = 109 from left to
    // right.
    for (const auto& tile : tiles) {
      const Call* picture = ImageOf(Diner::Food[tile.dish]);
      ASSERT_NE(picture, nullptr) << lang;
      EXPECT_FLOAT_EQ(picture->x + picture->w / 2, tile.x + (rtl ? 91 : -91)) << lang;
      const Call* name = TextOf(d->MenuName(tile.dish));
      ASSERT_NE(name, nullptr) << lang;
      EXPECT_FLOAT_EQ(name->x, tile.x + (rtl ? -40 : 40)) << lang;
    }
    Tap(rtl ? 522 : 200, 693 + 139);
    EXPECT_EQ(cafe.book.quality[2], 1) << lang;
    EXPECT_EQ(cafe.book.quality[3], 0) << lang;
  }
}

TEST_F(CrewScreens, MarketLicenceOfRealmTwo) {
  cafe.book.venues = 3;
  cafe.scene = 2;
  cafe.coins = 500;
  Show(Screen::Market);
  EXPECT_NE(TextOf("دستور ویژهٔ " + Content::Realms[2][0]), nullptr);
  EXPECT_NE(TextOf("برگر غول"), nullptr);
  TapText("خرید دستور  490");
  EXPECT_TRUE(cafe.book.licenses[2]);
  EXPECT_EQ(cafe.coins, 10);
  Paint();
  EXPECT_NE(TextOf("دستور باز شده"), nullptr);
  EXPECT_NE(TextOf("برگر سلطنتی"), nullptr) << "dish 0 takes the realm's burger name";
  EXPECT_NE(ImageOf("food0"), nullptr);
  EXPECT_NE(ImageOf("dessert2"), nullptr) << "dish 1 is the realm's dessert";
  // Tapping a licence already held takes no coins and answers with the same toast as a lack of
  // money.
  TapText("دستور باز شده");
  EXPECT_EQ(cafe.coins, 10);
  EXPECT_EQ(d->toast, "سکه کافی نیست یا این گزینه در دسترس نیست");
}

TEST_F(CrewScreens, MarketLeadsToTheShopAndBack) {
  d->Resize(200);
  Show(Screen::Market);
  // An extra height of 200 moves this link down by 30, from 206 to 236, and its tap area must be
  // found there.
  ASSERT_NE(LinkAt(360, 206 + 30), nullptr);
  TapText("ارتقای اجاق، شعله و کارکنان");
  EXPECT_EQ(d->page, Screen::Shop);
  // The shop was opened over the market, so going back takes one page at a time: first the market,
  // then the map.
  d->Back();
  EXPECT_EQ(d->page, Screen::Market);
  Paint();
  TapText("بازگشت");
  EXPECT_EQ(d->page, Screen::Map);
}
