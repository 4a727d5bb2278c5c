/*
 * Checks the shift display and the touches it answers, by setting the cafe's state, painting, and
 * reading the recorded calls and links. A test usually enters a night through the fixture, adds
 * team members or stock, and calls PaintHud() before it taps, so that the links match the state
 * just set. The effect of a tap is then read from the page, the cafe and the list of sounds. Later
 * steps of a test build on the state left by earlier ones, so timers and sounds are reset where
 * they would hide the next result.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "tests/support/journey_fixture.h"

using namespace tarragon;
using namespace tarragon::journey;

namespace {

struct Hud : Screens {
  void SetUp() override {
    Make();
    // The tests below enter nights up to 30, so the record is opened that far before any of them
    // starts.
    cafe.book.frontier = 30;
    cafe.book.venues = 3;
  }
  // Go() leads to the briefing; the page is then set to Floor by hand, and tests that need a
  // running shift set cafe.started themselves. A failed ASSERT returns from this helper alone, and
  // the calling test goes on.
  void Night(int n) {
    d->Go(n, 0);
    ASSERT_EQ(d->page, Screen::Brief);
    d->page = Screen::Floor;
  }
  // Portraits follow the order of these calls, since each one appends to the team. Nothing here
  // stops the same id from being added twice.
  void Member(int id, float energy = 100) {
    cafe.book.hired[id] = true;
    cafe.book.energy[id] = energy;
    cafe.book.team.push_back(id);
  }
  // A finished portion of dish d waiting in stock.
  void Stock(int d, int n = 1) { cafe.stock[d] = n; }
};

}  // namespace

// Slots are 78 apart from x = 53, so with two members the plus stands at 53 + 2 * 78 = 209. All
// three slots answer a tap, the empty one by opening the crew.
TEST_F(Hud, TeamOfTwoLeavesAPlusSlot) {
  Night(2);
  Member(1);
  Member(2);
  PaintHud();
  EXPECT_EQ(CountText("+"), 1);
  EXPECT_FLOAT_EQ(TextOf("+")->x, 53 + 78 * 2);
  EXPECT_NE(ImageOf(Content::Roles[1][3]), nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_NE(LinkAt(53.0f + 78 * i, 261), nullptr);
  Tap(209, 261);
  EXPECT_EQ(d->page, Screen::Crew);
  EXPECT_EQ(sounds.front(), 0);
}

// Seconds are rounded up, so a delay of 3.2 reads 4. Once the shift has started, the same portrait
// casts the spell instead of opening the crew, and while it is charging the tap leaves a message
// for 2 seconds.
TEST_F(Hud, WizardPortraitBeforeAndAfterTheStart) {
  Night(2);
  Member(4);
  cafe.spellDelay = 3.2f;
  PaintHud();
  ASSERT_NE(TextOf("4"), nullptr) << "the seconds until the spell is ready";
  Tap(53, 261);
  EXPECT_EQ(d->page, Screen::Crew) << "before the start the portrait opens the crew";
  d->Back();
  cafe.started = true;
  PaintHud();
  Tap(53, 261);
  EXPECT_EQ(d->page, Screen::Floor);
  EXPECT_EQ(cafe.flashText, "جادو در حال شارژ است");
  EXPECT_FLOAT_EQ(cafe.flashTime, 2);
  cafe.spellDelay = 0;
  // A message outranks the freeze banner, so it is cleared here; otherwise the last check could
  // not find the freeze text.
  cafe.flashTime = 0;
  sounds.clear();
  PaintHud();
  EXPECT_EQ(TextOf("4"), nullptr);
  Tap(53, 261);
  EXPECT_FLOAT_EQ(cafe.freeze, 5);
  EXPECT_EQ(sounds, (std::vector<int>{0, 4}));
  PaintHud();
  EXPECT_NE(TextOf("توقف زمان   5"), nullptr);
}

TEST_F(Hud, SleepingMemberIsShaded) {
  Night(2);
  Member(3, 0);
  PaintHud();
  const Call* sleep = TextOf("خواب");
  ASSERT_NE(sleep, nullptr);
  EXPECT_FLOAT_EQ(sleep->x, 53);
  EXPECT_EQ(sleep->color, Diner::Gold);
}

// Each step adds a state of higher rank and leaves the lower ones set, so the new text proves the
// order: realm, incident, warning, freeze, message. The figures round up: 4.5 reads 5, 2.1 reads 3
// and 1.5 reads 2.
TEST_F(Hud, BannerTextsInTheirOrder) {
  Night(2);
  PaintHud();
  EXPECT_NE(TextOf(Content::Realms[0][0]), nullptr);
  cafe.incident = 2;
  cafe.hazard = 4.5f;
  PaintHud();
  EXPECT_NE(TextOf(Content::Incidents[2][1] + " • 5"), nullptr);
  cafe.warning = 2.1f;
  PaintHud();
  const Call* warn = TextOf(Content::Incidents[2][0] + " تا 3 ثانیه");
  ASSERT_NE(warn, nullptr);
  EXPECT_EQ(warn->color, Diner::Gold);
  cafe.freeze = 1.5f;
  PaintHud();
  EXPECT_NE(TextOf("توقف زمان   2"), nullptr);
  cafe.flashTime = 1;
  cafe.flashText = "ظرف این غذا پر است";
  PaintHud();
  const Call* flash = TextOf("ظرف این غذا پر است");
  ASSERT_NE(flash, nullptr);
  EXPECT_EQ(flash->color, Diner::Gold);
  bool face = false;
  for (const Call& r : pen.calls) face |= r.op == 'B' && r.color == 0x802849;
  EXPECT_TRUE(face) << "the flash keeps the warning colours";

  // All four timers go to 0 to let the lower banners through. With one loss the chances left are
  // cap + 1 - 1, which is LossCap() itself.
  cafe.flashTime = cafe.freeze = cafe.warning = cafe.hazard = 0;
  ASSERT_TRUE(cafe.Enter(1, 1, 0));
  d->page = Screen::Floor;
  cafe.lost = 1;
  PaintHud();
  EXPECT_NE(TextOf("فرصت باقی‌مانده  " + std::to_string(cafe.LossCap())), nullptr);
  Night(10);
  PaintHud();
  EXPECT_NE(TextOf("نبرد  2 از ۱۲"), nullptr);
}

TEST_F(Hud, StreakBadgeRisesAsItFades) {
  Night(2);
  cafe.streak = 4;
  cafe.flair = 0.5f;
  PaintHud();
  const Call* badge = TextOf("زنجیره  × 4");
  ASSERT_NE(badge, nullptr);
  EXPECT_FLOAT_EQ(badge->x, 360);
  // Halfway through, the badge is 14.5 above its base line: 360 - 29 * 0.5 = 345.5.
  EXPECT_FLOAT_EQ(badge->y, 360 - 29 * 0.5f);
  // A perfect serving shows the badge even at a streak of 1; without it, a streak of 1 shows none.
  cafe.perfect = true;
  cafe.streak = 1;
  PaintHud();
  EXPECT_NE(TextOf("عالی!  × 1"), nullptr);
  cafe.perfect = false;
  PaintHud();
  EXPECT_EQ(TextOf("زنجیره  × 1"), nullptr);
}

// Level 3 of perk 1 gives three stars, and level 2 of perk 2 gives three stoves. Under the first
// stove the stars are centred at 66, 88 and 110. The width of 22 picks them out from other stars.
TEST_F(Hud, ThreeFlameStarsCentredUnderEveryStove) {
  Night(2);
  cafe.perks[1] = 3;
  cafe.perks[2] = 2;
  PaintHud();
  std::vector<float> xs;
  for (const Call& r : pen.calls)
    if (r.op == 'I' && r.s == "star" && r.w == 22) xs.push_back(r.x + r.w / 2);
  ASSERT_EQ(xs.size(), 9u);
  for (int p = 0; p < 3; ++p)
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(xs[3 * p + k], 88 + 138 * p - 22 + 22 * k);
  cafe.perks[2] = 0;
  PaintHud();
  int n = 0;
  for (const Call& r : pen.calls) n += r.op == 'I' && r.s == "star" && r.w == 22;
  EXPECT_EQ(n, 3) << "only working stoves get stars";
}

// Stove p is centred at 88 + 138 * p, so the fault on stove 1 shows at 226 and the rune on stove 2
// at 364, where 2.3 seconds read 3.
TEST_F(Hud, StoveBadges) {
  Night(2);
  cafe.perks[2] = 2;
  cafe.fault = 1;
  cafe.incident = 4;
  cafe.hazard = 5;
  cafe.repairs = 2;
  cafe.rune[2] = true;
  cafe.pans[2] = 3;
  cafe.cook[2] = 0;
  cafe.hot[2] = 2.3f;
  cafe.smoke[0] = 0.5f;
  PaintHud();
  const Call* repair = TextOf("تعمیر ×2");
  ASSERT_NE(repair, nullptr);
  EXPECT_FLOAT_EQ(repair->x, 226);
  const Call* sauce = TextOf("سس  3");
  ASSERT_NE(sauce, nullptr);
  EXPECT_FLOAT_EQ(sauce->x, 364);
  int puffs = 0;
  for (const Call& r : pen.calls) puffs += r.op == 'B' && r.color == Diner::Night && r.radius == 16;
  EXPECT_EQ(puffs, 8);
  // With the hazard over but the fault still set, the badge changes from the repairs left to
  // "off".
  cafe.hazard = 0;
  PaintHud();
  EXPECT_NE(TextOf("خاموش"), nullptr);
}

// The perk is owned but nobody is on the team, so the slot asks for a choice.
TEST_F(Hud, ChefSlot) {
  Night(2);
  cafe.perks[4] = 1;
  PaintHud();
  EXPECT_NE(TextOf("انتخاب از تیم"), nullptr);
}

TEST_F(Hud, CardPositionsForOneTwoAndThreeCards) {
  Night(5);
  // The boss introduction has a single link of its own, so it is ended before the cards are looked
  // up. Cards are 210 apart around 360: two stand at 360 - 105 and 360 + 105.
  cafe.entry = 0;
  const std::vector<std::vector<float>> rows = {{360}, {255, 465}, {150, 360, 570}};
  for (const auto& xs : rows) {
    cafe.queue.assign(xs.size(), 0);
    PaintHud();
    for (float x : xs) {
      const Link* l = LinkAt(x, 725);
      ASSERT_NE(l, nullptr) << x;
      EXPECT_FLOAT_EQ(l->w, 193);
      EXPECT_FLOAT_EQ(l->h, 162);
    }
  }
}

TEST_F(Hud, CardLooksAndOrderBadges) {
  Night(10);  // the king of zombies: cards in order
  cafe.entry = 0;
  // -1 marks a card already handed in. It keeps its number, so the badges still run from 1 to 3.
  cafe.queue = {-1, 2, 3};
  Stock(3);
  PaintHud();
  EXPECT_NE(ImageOf("checkFood"), nullptr);
  EXPECT_NE(TextOf(d->MenuName(2)), nullptr);
  EXPECT_NE(TextOf("تحویل"), nullptr);
  for (int i = 1; i <= 3; ++i) EXPECT_NE(TextOf(std::to_string(i)), nullptr);
  EXPECT_NE(TextOf("دور " + std::to_string(cafe.round) + "   •   غذای آماده را روی کارت تحویل بده"),
            nullptr);
  sounds.clear();
  Tap(570, 725);  // dish 3 is ready, but card 2 comes first
  EXPECT_EQ(cafe.queue[2], 3);
  EXPECT_EQ(sounds, std::vector<int>{0}) << "a refused hand-in plays nothing further";
}

// Cards handed in in order are numbered in the reader's direction: the first card is the
// rightmost in Persian and Arabic, the leftmost in English and Turkish, and it answers there.
TEST_F(Hud, OrderedCardsReadInTheLanguagesDirection) {
  for (int lang : {0, 1, 2, 3}) {
    Make(lang);
    Night(10);
    cafe.entry = 0;
    cafe.queue = {2, 3, 4};
    Stock(2);
    PaintHud();
    const bool rtl = lang == 0 || lang == 3;
    // The row is mirrored around 360, so the last card is at 720 - first. Badges sit 68 right of
    // the card's centre in both directions: from the right, card 1 has its badge at 638 and card 3
    // at 218.
    const float first = rtl ? 570 : 150;
    const Call* one = TextOf("1");
    ASSERT_NE(one, nullptr) << lang;
    EXPECT_FLOAT_EQ(one->x, first + 68) << lang;
    const Call* three = TextOf("3");
    ASSERT_NE(three, nullptr) << lang;
    EXPECT_FLOAT_EQ(three->x, 720 - first + 68) << lang;
    Tap(first, 725);
    EXPECT_EQ(cafe.queue[0], -1) << lang;
  }
}

// The tap is far from the middle on purpose: one link takes the whole introduction, and it must
// not open another page.
TEST_F(Hud, AnyTapEndsTheBossIntroduction) {
  Night(5);
  ASSERT_GT(cafe.entry, 0);
  PaintHud();
  ASSERT_EQ(d->links.size(), 1u);
  EXPECT_NE(TextOf("برای شروع لمس کن"), nullptr);
  Tap(40, 1390);
  EXPECT_EQ(cafe.entry, 0);
  EXPECT_EQ(d->page, Screen::Floor);
}

TEST_F(Hud, HandingInCardsUntilTheResults) {
  Night(5);
  cafe.entry = 0;
  cafe.started = true;
  cafe.queue = {0};
  Stock(0, 2);
  PaintHud();
  sounds.clear();
  Tap(360, 725);
  EXPECT_EQ(sounds, (std::vector<int>{0, 2}));
  EXPECT_EQ(d->page, Screen::Floor);

  cafe.queue = {0};
  // One short of the goal, so this card ends the shift. The planted history entry must be gone
  // afterwards, or going back from the results would lead to the pause page.
  cafe.served = cafe.GoalFor(cafe.mode) - 1;
  d->history = {Screen::Pause};
  PaintHud();
  sounds.clear();
  Tap(360, 725);
  ASSERT_TRUE(cafe.done);
  EXPECT_EQ(d->page, Screen::Results);
  EXPECT_TRUE(d->history.empty());
  EXPECT_EQ(sounds, (std::vector<int>{0, 4}));
}

// While the dialog is open its own links replace those of the room. The second step does nothing
// until the first has set d->step; after that it closes the dialog and puts the dish on a stove.
TEST_F(Hud, PreparationDialogSwallowsTheRoom) {
  Night(9);
  cafe.started = true;
  d->prep = 3;
  d->step = false;
  PaintHud();
  ASSERT_EQ(d->links.size(), 4u) << "two steps, cancel and the pause corner";
  EXPECT_NE(TextOf("۱- خمیر"), nullptr);
  EXPECT_NE(TextOf("۲- پنیر"), nullptr);
  EXPECT_NE(TextOf(d->MenuName(3)), nullptr);
  Tap(360, 400);  // the room under the shade
  EXPECT_EQ(d->prep, 3);
  PaintHud();
  Tap(508, 793);  // the second step before the first
  EXPECT_EQ(d->prep, 3);
  EXPECT_EQ(cafe.InProgress(3), 0);
  PaintHud();
  Tap(209, 793);
  EXPECT_TRUE(d->step);
  PaintHud();
  EXPECT_NE(TextOf("آماده شد"), nullptr);
  sounds.clear();
  Tap(508, 793);
  EXPECT_EQ(d->prep, -1);
  EXPECT_EQ(cafe.InProgress(3), 1);
  EXPECT_EQ(sounds, (std::vector<int>{0, 1}));
}

// A refusal closes the dialog too and says why. step starts as true to go straight to the second
// step.
TEST_F(Hud, PreparationRefusals) {
  Night(9);
  cafe.started = true;
  for (int p = 0; p < 3; ++p) cafe.dirty[p] = 1;
  d->prep = 4;
  d->step = true;
  PaintHud();
  EXPECT_NE(TextOf("۲- مغز"), nullptr);
  Tap(508, 793);
  EXPECT_EQ(d->prep, -1);
  EXPECT_EQ(cafe.flashText, "ابتدا یک اجاق خالی و تمیز لازم است");
  EXPECT_FLOAT_EQ(cafe.flashTime, 2);

  // The stoves are usable again, so the full stock is now the reason for the refusal.
  std::fill(cafe.dirty.begin(), cafe.dirty.end(), 0);
  Stock(4, Cafe::MaxStock);
  d->prep = 4;
  PaintHud();
  Tap(508, 793);
  EXPECT_EQ(cafe.flashText, "ظرف این غذا پر است");
}

// Both ways out drop the dish being prepared; the corner also opens the pause page.
TEST_F(Hud, DialogCancelAndPauseCorner) {
  Night(9);
  cafe.started = true;
  d->prep = 5;
  PaintHud();
  EXPECT_NE(TextOf("۱- نان"), nullptr);
  Tap(360, 920);
  EXPECT_EQ(d->prep, -1);
  EXPECT_EQ(d->page, Screen::Floor);
  d->prep = 5;
  PaintHud();
  Tap(665, 65);
  EXPECT_EQ(d->prep, -1);
  EXPECT_EQ(d->page, Screen::Pause);
}

TEST_F(Hud, BattlePanelRivalAndSpell) {
  cafe.book.frontier = 30;
  Night(30);
  cafe.entry = 0;
  cafe.foe = 0.5f;
  // The curse time rounds up as the other timers do, so 6.2 reads 7.
  cafe.curse = 6.2f;
  PaintHud();
  EXPECT_NE(ImageOf("boss6"), nullptr);
  EXPECT_NE(TextOf(Content::Monsters[5][0]), nullptr);
  EXPECT_NE(TextOf("طلسم 7"), nullptr);
  EXPECT_NE(TextOf("رقیب"), nullptr);
  EXPECT_EQ(CountImage("spark"), 19);
  EXPECT_NE(TextOf("هر سه غذا باید پیش از تحویل آماده باشند"), nullptr);
}
