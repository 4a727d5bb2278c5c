/*
 * Checks the pages around a shift: mode cards, briefing, pause, leaving, guide and results. The
 * tests put the cafe into the state they need, through Go and Enter or by setting its fields, then
 * paint and compare what was drawn, and tap a label to see which page follows. The results page
 * reads the cafe's counts at each paint, so a test can change a field and paint again. A new page
 * has to be painted before it is tapped, since taps hit what was last laid out.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "tests/support/journey_fixture.h"

using namespace tarragon;
using namespace tarragon::journey;

namespace {

struct Menus : Screens {
  void SetUp() override {
    Make();
    // The hook reads the field at each call, so a test can change the day after set-up. A date is
    // the year, month and day in one number.
    d->date = [this] { return date; };
  }
  int date = 20261226;

  // A story night that has just been won, as the results show it.
  void WonNight(int n, int venues) {
    // The frontier is the first night not yet won, so it stands one past n, but never past 60, the
    // last night.
    cafe.book.venues = venues;
    cafe.book.frontier = std::min(60, n + 1);
    // Enter has to come first, since it sets up the night whose counts are then overwritten. A
    // failed ASSERT leaves only this helper, not the calling test.
    ASSERT_TRUE(cafe.Enter(n, 0, 0));
    cafe.served = 99;
    cafe.income = 9999;
    cafe.lost = 0;
    cafe.done = true;
    ASSERT_TRUE(cafe.Won());
    d->page = Screen::Results;
  }
};

}  // namespace

TEST_F(Menus, DailyCardFollowsTheDateAndTheClaim) {
  d->Open(Screen::Modes);
  Paint();
  EXPECT_NE(TextOf(Content::DailyRules[0]), nullptr);
  EXPECT_NE(TextOf("جایزهٔ امروز  135 سکه"), nullptr);
  date = 20270101;
  Paint();
  EXPECT_NE(TextOf(Content::DailyRules[1]), nullptr);
  EXPECT_NE(TextOf("جایزهٔ امروز  145 سکه"), nullptr);
  // The claim holds the date of a reward already taken, and a match with today replaces the sum on
  // the card.
  cafe.book.dailyClaim = 20270101;
  Paint();
  EXPECT_NE(TextOf("جایزهٔ امروز دریافت شد"), nullptr);
  EXPECT_EQ(TextOf("جایزهٔ امروز  145 سکه"), nullptr);
}

TEST_F(Menus, ModeCardsLeadToTheMapOrABriefing) {
  cafe.book.bestRuns = {0, 17, 4, 0};
  cafe.book.frontier = 12;
  d->Resize(100);
  for (int k = 0; k < 4; ++k) {
    d->Home();
    d->Open(Screen::Modes);
    Paint();
    if (k == 0) {
      EXPECT_NE(TextOf("ادامه از شب 12"), nullptr);
      EXPECT_NE(TextOf("رکورد  17"), nullptr);
      EXPECT_NE(TextOf("رکورد  4"), nullptr);
    }
    // The extra 100 is shared over five gaps, and card k has k + 1 of them above it: card 0 is at
    // 282 + 20 = 302, card 3 at 1077 + 80 = 1157.
    const float y = 282 + 265 * k + 100 * (k + 1) / 5.0f;
    ASSERT_NE(LinkAt(360, y), nullptr) << k;
    Tap(360, y);
    if (k == 0) {
      EXPECT_EQ(d->page, Screen::Map);
    } else {
      EXPECT_EQ(d->page, Screen::Brief);
      EXPECT_EQ(cafe.kind, k);
      // Entering a briefing from a mode card leaves the history empty, so there is no step back to
      // the cards.
      EXPECT_TRUE(d->history.empty());
    }
  }
  d->Home();
  d->Open(Screen::Modes);
  Paint();
  TapText("بازگشت");
  EXPECT_EQ(d->page, Screen::Map);
}

TEST_F(Menus, GuestHints) {
  struct Case {
    int night, kind;
    std::string hint;
  } cases[] = {
      {1, 0, "اولین غذا را خودت از منو انتخاب کن."},
      {2, 0, Content::Specials[1][0] + " • " + Content::Specials[1][2]},
      {1, 3, Content::Specials[2][0] + " • " + Content::Specials[2][2]},  // the daily is night 4
      {23, 0, Content::Specials[8][0] + " • " + Content::Specials[8][2]},
      {5, 0, "برای تحویل، کارت غذای باس را لمس کن."},
      {20, 0,
       "اول هر سه غذا را آماده کن، بعد کارت‌ها را لمس کن."},
  };
  // Night 23 lies in the third realm, so three venues and a frontier beyond it are set for Go to
  // reach its briefing.
  cafe.book.frontier = 30;
  cafe.book.venues = 3;
  for (const Case& c : cases) {
    d->Go(c.night, c.kind);
    ASSERT_EQ(d->page, Screen::Brief) << c.night;
    Paint();
    const Call* hint = TextOf(c.hint);
    ASSERT_NE(hint, nullptr) << c.night << " " << c.kind;
    EXPECT_FLOAT_EQ(hint->y, 850);
  }
}

TEST_F(Menus, BriefingShowsTheNightAndItsGoals) {
  cafe.book.frontier = 3;
  d->Go(3, 0);
  Paint();
  EXPECT_NE(TextOf(Content::Realms[0][0]), nullptr);
  EXPECT_NE(TextOf(Content::Dispatches[0][2]), nullptr);
  EXPECT_NE(TextOf("شب 3   •   " + std::to_string(static_cast<int>(cafe.time)) + " ثانیه"),
            nullptr);
  EXPECT_NE(TextOf("تحویل " + std::to_string(cafe.Goal()) + " سفارش"), nullptr);
  EXPECT_NE(TextOf("فروش " + std::to_string(cafe.SalesGoal()) + " سکه"), nullptr);
  EXPECT_NE(TextOf("تیم  0 از ۳"), nullptr);
  EXPECT_EQ(CountImage("bat"), 2);

  d->Go(1, 1);
  Paint();
  // LossCap is the number of guests that may leave; the next one ends the run, hence the + 1.
  EXPECT_NE(TextOf("فرصت تا خروج " + std::to_string(cafe.LossCap() + 1) + " مهمان"), nullptr);
  EXPECT_NE(TextOf("رکورد قبلی  0"), nullptr);
  EXPECT_NE(TextOf(Content::Realms[0][3]), nullptr);
}

TEST_F(Menus, BriefingButtons) {
  cafe.book.frontier = 6;
  d->Go(4, 0);
  Paint();
  TapText("سخت");
  // A new level is applied to the waiting night at once: the choice and the mode in play both
  // change, while the night stays 4.
  EXPECT_EQ(cafe.pendingMode, 1);
  EXPECT_EQ(cafe.mode, 1);
  EXPECT_EQ(cafe.night, 4);
  Paint();
  const Call* hard = TextOf("سخت");
  EXPECT_EQ(hard->color, Diner::Ink) << "the chosen level is drawn in style 2";
  TapText("تیم  0 از ۳");
  EXPECT_EQ(d->page, Screen::Crew);
  d->Back();
  Paint();
  TapText("بازار و ارتقا");
  EXPECT_EQ(d->page, Screen::Market);
  d->Back();
  Paint();
  TapText("شروع بازی");
  EXPECT_EQ(d->page, Screen::Floor);
  EXPECT_FALSE(cafe.started) << "a normal night starts with the first dish";

  d->Go(5, 0);
  Paint();
  EXPECT_NE(ImageOf("boss1"), nullptr);
  EXPECT_NE(TextOf(Content::Monsters[0][0]), nullptr);
  TapText("شروع بازی");
  EXPECT_EQ(d->page, Screen::Floor);
  EXPECT_TRUE(cafe.started) << "a boss fight starts at once";

  d->Go(2, 0);
  Paint();
  TapText("بازگشت به نقشه");
  EXPECT_EQ(d->page, Screen::Map);
  EXPECT_FALSE(cafe.live);
}

TEST_F(Menus, PauseSwitchesAndButtons) {
  d->Go(1, 0);
  d->page = Screen::Floor;
  d->Back();
  ASSERT_EQ(d->page, Screen::Pause);
  const char* music[] = {"موسیقی • روشن", "موسیقی • آرام", "موسیقی • خاموش", "موسیقی • روشن"};
  // Three taps go once round, from on through soft and off, and end at 0 again. The last paint in
  // the loop also serves the sound switch tapped next.
  for (int k = 0; k < 3; ++k) {
    Paint();
    TapText(music[k]);
    Paint();
    EXPECT_NE(TextOf(music[k + 1]), nullptr);
  }
  EXPECT_EQ(cafe.music, 0);
  TapText("صدا • روشن");
  EXPECT_TRUE(cafe.mute);
  Paint();
  TapText("صدا • خاموش");
  EXPECT_FALSE(cafe.mute);

  const std::pair<const char*, Screen> opens[] = {{"تیم و استراحت", Screen::Crew},
                                                  {"بازار و ارتقا", Screen::Market},
                                                  {"راهنمای بازی", Screen::Guide},
                                                  {"ترک این دور", Screen::Confirm}};
  for (auto [title, target] : opens) {
    d->manual = 2;
    Paint();
    TapText(title);
    EXPECT_EQ(d->page, target) << title;
    if (target == Screen::Guide) {
      EXPECT_EQ(d->manual, 0);
    }
    d->Back();
    ASSERT_EQ(d->page, Screen::Pause);
  }
  Paint();
  TapText("ادامهٔ بازی");
  EXPECT_EQ(d->page, Screen::Floor);
}

TEST_F(Menus, LeavingAShift) {
  d->Go(1, 0);
  cafe.started = true;
  d->page = Screen::Floor;
  d->Back();
  d->Open(Screen::Confirm);
  Paint();
  TapText("ادامهٔ بازی");
  EXPECT_EQ(d->page, Screen::Floor);
  // Resuming drops the pause and confirm pages from the history. If they stayed, the next Back
  // could return to one of them instead of pausing again.
  EXPECT_TRUE(d->history.empty());
  d->Back();
  d->Open(Screen::Confirm);
  Paint();
  TapText("بازگشت به نقشه");
  EXPECT_EQ(d->page, Screen::Map);
  EXPECT_FALSE(cafe.live);
  EXPECT_FALSE(cafe.started);
}

TEST_F(Menus, GuideWrapsRoundBothEnds) {
  d->manual = 0;
  d->Open(Screen::Guide);
  Paint();
  EXPECT_NE(TextOf("1 / ۵"), nullptr);
  TapText("قبلی");
  EXPECT_EQ(d->manual, 4);
  Paint();
  EXPECT_NE(TextOf("5 / ۵"), nullptr);
  const std::vector<std::string>& page = Content::GuidePages[4];
  EXPECT_NE(TextOf(page[0]), nullptr);
  for (size_t e = 1; e < page.size(); ++e) {
    const Call* line = TextOf(page[e]);
    ASSERT_NE(line, nullptr);
    // Entry 0 is the title, so line e sits 81 * (e - 1) below 342, and the odd entries are Cream.
    EXPECT_FLOAT_EQ(line->y, 342 + 81 * (e - 1));
    EXPECT_EQ(line->color, e % 2 ? Diner::Cream : Diner::Mint);
  }
  TapText("بعدی");
  EXPECT_EQ(d->manual, 0);
  Paint();
  TapText("بعدی");
  EXPECT_EQ(d->manual, 1);
  // Wrapped into 0 to 4, -7 becomes 3, shown as 4. A plain % 5 gives -2 in C++, so the remainder
  // has to be lifted by 5.
  d->manual = -7;  // whatever a script left behind, the page is in range
  Paint();
  EXPECT_NE(TextOf("4 / ۵"), nullptr);
}

TEST_F(Menus, ResultsAfterWinningNightSevenLeadToNightEight) {
  WonNight(7, 1);
  Paint();
  EXPECT_NE(TextOf("پایان موفق"), nullptr);
  EXPECT_NE(TextOf("آفرین، سرآشپز!"), nullptr);
  EXPECT_NE(ImageOf("moon"), nullptr);
  TapText("شب بعد");
  EXPECT_EQ(d->page, Screen::Brief);
  EXPECT_EQ(cafe.night, 8);
}

TEST_F(Menus, ResultsAfterTheLastNightOfAVenue) {
  WonNight(10, 1);
  Paint();
  EXPECT_NE(TextOf("پاداش ویژهٔ باس دریافت شد"), nullptr);
  TapText("افتتاح شعبهٔ بعد");
  EXPECT_EQ(d->page, Screen::Map);
  // The first key has left the results, so the win is set up again to test the other one. Only one
  // venue is open, which is why the first key leads to the map and not to night 11.
  WonNight(10, 1);
  Paint();
  TapText("تکرار نبرد");
  EXPECT_EQ(d->page, Screen::Brief);
  EXPECT_EQ(cafe.night, 10);
}

TEST_F(Menus, ResultsAfterTheLastNight) {
  WonNight(60, 6);
  Paint();
  EXPECT_NE(TextOf("طلسم سپیده شکست!"), nullptr);
  TapText("پایان داستان • نقشه");
  EXPECT_EQ(d->page, Screen::Map);
}

TEST_F(Menus, ResultsAfterALossReplayTheNight) {
  cafe.book.frontier = 4;
  ASSERT_TRUE(cafe.Enter(3, 0, 0));
  cafe.served = 1;
  cafe.burns = 2;
  cafe.lost = 5;
  cafe.done = true;
  d->page = Screen::Results;
  Paint();
  EXPECT_NE(TextOf("پایان شیفت"), nullptr);
  EXPECT_NE(TextOf("یک بار دیگر تلاش کن"), nullptr);
  EXPECT_NE(TextOf("خریدها و سکه‌ها ذخیره شدند"), nullptr);
  EXPECT_NE(ImageOf("wisp"), nullptr);
  EXPECT_NE(TextOf("1 / " + std::to_string(cafe.Goal())), nullptr);
  EXPECT_EQ(CountImage("emptyStar"), 3);
  // With foe at 1 the rival has finished first, and that changes the headline of the same loss.
  cafe.foe = 1;
  Paint();
  EXPECT_NE(TextOf("رقیب زودتر تمام کرد"), nullptr);
  TapText("دوباره بازی کن");
  EXPECT_EQ(d->page, Screen::Brief);
  EXPECT_EQ(cafe.night, 3);
  // Replaying has entered the night again, so it is marked done once more to reach the second key.
  cafe.done = true;
  d->page = Screen::Results;
  Paint();
  TapText("نقشهٔ شب‌ها");
  EXPECT_EQ(d->page, Screen::Map);
}

TEST_F(Menus, EndlessResultsShowPlainCounts) {
  cafe.book.bestRuns[1] = 23;
  ASSERT_TRUE(cafe.Enter(1, 1, 0));
  cafe.served = 19;
  cafe.income = 400;
  cafe.done = true;
  d->page = Screen::Results;
  Paint();
  EXPECT_NE(TextOf("ثبت رکورد"), nullptr);
  EXPECT_NE(TextOf(Content::ModeNames[1]), nullptr);
  EXPECT_NE(TextOf("بهترین رکورد  23"), nullptr);
  EXPECT_NE(TextOf("19"), nullptr);
  EXPECT_NE(TextOf("400"), nullptr);
  // An endless run is not measured against a goal, so its counts stand alone without a total and
  // no stars are drawn.
  EXPECT_EQ(CountImage("star") + CountImage("emptyStar"), 0);
  EXPECT_NE(ImageOf("heart"), nullptr);
  TapText("دوباره بازی کن");
  EXPECT_EQ(d->page, Screen::Brief);
  EXPECT_EQ(cafe.kind, 1);
}

TEST_F(Menus, DailyResultsMessages) {
  ASSERT_TRUE(cafe.Enter(1, 3, 20261226));
  cafe.done = true;
  d->page = Screen::Results;
  Paint();
  EXPECT_NE(TextOf("فرصت دوباره داری"), nullptr);
  cafe.served = 99;
  cafe.income = 9999;
  Paint();
  EXPECT_NE(TextOf("جایزهٔ امروز قبلاً دریافت شده"), nullptr);
  // On a won daily run extraPay tells the two messages apart: at 0 the reward had been taken
  // before, above 0 it was paid for this run.
  cafe.extraPay = 145;
  Paint();
  EXPECT_NE(TextOf("جایزهٔ روزانه دریافت شد"), nullptr);
}

// A lost shift names what lost it, with a tip from the guide, and marks the failed rows; a won
// one names nothing.
TEST_F(Menus, ALostShiftSaysWhyWithATip) {
  const std::string goal = "به هدف تحویل نرسیدی",
                    guests = "مهمان‌های زیادی بی‌غذا رفتند",
                    burnt = "غذاهای سوخته از حد گذشت";
  // When several limits are broken only one reason is named: lost guests or burnt food come before
  // a missed goal, as in the third and fourth cases. A rival's win has a tip but none of the three
  // reasons, and an empty tip marks the won case.
  struct Case {
    int night, mode, served, lost;
    bool failed, rival;
    std::string reason, tip;
  } cases[] = {
      {3, 0, 1, 0, false, false, goal,
       "با ۶ تحویل، نیروی ماهتاب شارژ می‌شود."},
      {3, 1, 99, 4, false, false, guests, "چند غذا را با هم به یک مشتری تحویل بده."},
      {3, 1, 1, 4, false, false, guests, "چند غذا را با هم به یک مشتری تحویل بده."},
      {35, 0, 1, 0, true, false, burnt, "با لمس اجاق، غذا را به موجودی امن منتقل کن."},
      {35, 0, 99, 0, false, true, "", "در نبرد، خودت کارت سفارش باس را لمس کن."},
      {3, 1, 99, 3, false, false, "", ""},  // three lost guests are allowed on Hard
  };
  for (const Case& c : cases) {
    cafe = Cafe();
    cafe.book.frontier = c.night;
    cafe.book.venues = 6;
    // The level has to be pending before Enter, which takes it over for the night.
    cafe.pendingMode = c.mode;
    ASSERT_TRUE(cafe.Enter(c.night, 0, 0));
    cafe.served = c.served;
    cafe.income = 9999;
    cafe.lost = c.lost;
    cafe.failed = c.failed;
    cafe.foe = c.rival ? 1.0f : 0.0f;
    cafe.done = true;
    d->page = Screen::Results;
    Paint();
    const std::string where = "night " + std::to_string(c.night) + ", served " +
                              std::to_string(c.served) + ", lost " + std::to_string(c.lost);
    EXPECT_EQ(cafe.Won(), c.tip.empty()) << where;
    // All three are looked for, so a second reason on the page fails the test too.
    for (const std::string& r : {goal, guests, burnt})
      EXPECT_EQ(TextOf(r) != nullptr, r == c.reason) << r << " at " << where;
    if (!c.tip.empty()) {
      EXPECT_NE(TextOf(c.tip), nullptr) << where;
    }
    const Call* served = TextOf(std::to_string(c.served) + " / " + std::to_string(cafe.Goal()));
    ASSERT_NE(served, nullptr) << where;
    EXPECT_EQ(served->color == Diner::Rose, c.served < cafe.Goal()) << where;
  }
}

// The briefing's goal stars and the results' figure rows start where their reader starts: the
// star and the name at the right in Persian and Arabic, at the left in English and Turkish.
TEST_F(Menus, GoalsAndFiguresReadInTheReadersDirection) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang);
    const bool rtl = lang == 0 || lang == 3;
    cafe.book.frontier = 3;
    d->Go(3, 0);
    Paint();
    const Call* goal = TextOf("تحویل " + std::to_string(cafe.Goal()) + " سفارش");
    ASSERT_NE(goal, nullptr) << lang;
    // The two layouts mirror about the middle of the 720 wide page: 329 + 391 = 720, and the same
    // holds for 606 and 114, 488 and 232, and 219 and 501.
    EXPECT_FLOAT_EQ(goal->x, rtl ? 329 : 391) << lang;
    const Call* star = ImageOf("star");
    ASSERT_NE(star, nullptr) << lang;
    EXPECT_FLOAT_EQ(star->cx(), rtl ? 606 : 114) << lang;
    EXPECT_FLOAT_EQ(star->cy(), goal->y);

    cafe.served = 1;
    cafe.done = true;
    d->page = Screen::Results;
    Paint();
    const Call* name = TextOf("سفارش");
    const Call* value = TextOf("1 / " + std::to_string(cafe.Goal()));
    ASSERT_NE(name, nullptr) << lang;
    ASSERT_NE(value, nullptr) << lang;
    EXPECT_FLOAT_EQ(name->x, rtl ? 488 : 232) << lang;
    EXPECT_FLOAT_EQ(value->x, rtl ? 219 : 501) << lang;
    EXPECT_FLOAT_EQ(name->y, value->y);
  }
}
