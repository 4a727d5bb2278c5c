/*
 * Follows a dish from stove to guest: Cook puts it on a stove, Tick cooks it and then runs down
 * the time until it burns, and Serve or CollectPan takes it off and wears the stove. The tests
 * check what a serve pays, the codes with which Cook refuses, the sauce step, the instant dish,
 * dirty stoves and demand. They start from the fixture's Quiet cafe and set seats, stoves and
 * stock by hand, so that few rules decide each result.
 */
#include <gtest/gtest.h>

#include "model/cafe.h"
#include "tests/support/rules_fixture.h"

namespace tarragon {
namespace {

using rules::Cooking;
using rules::Crew;
using rules::Hot;
using rules::Quiet;
using rules::Seat;

// A first serve of dish 1 at seat 0: fast when patience is above 60 %.
Cafe DishOne(bool fast) {
  Cafe c = Quiet();
  // 15 of 20 s is 75 % and counts as fast; 10 of 20 s is 50 % and does not.
  Seat(c, 0, 1, fast ? 15 : 10, 20);
  c.stock[1] = 1;
  return c;
}

TEST(Serving, PayExamples) {
  // Special 3 triples the pay of a fast serve, 3 · 11 = 33, but leaves a slow one at 9. The
  // doubling at dawn applies to both.
  struct Case {
    const char* what;
    bool fast;
    float time;
    int special;
    int pay;
  } cases[] = {
      {"fast", true, 50, 0, 11},          // floor((2 + 13 + 1) · 0.7)
      {"slow", false, 50, 0, 9},          // floor((−1 + 13 + 1) · 0.7)
      {"fast at dawn", true, 15, 0, 22},  // doubled in the last 15 s
      {"slow at dawn", false, 10, 0, 18}, {"rich, fast", true, 50, 3, 33},
      {"rich, slow", false, 50, 3, 9},    {"royal", true, 50, 8, 19},  // ceil(1.7 · 11)
      {"sleepy", true, 50, 5, 11},
  };
  for (const Case& k : cases) {
    Cafe c = DishOne(k.fast);
    c.time = k.time;
    c.special[0] = k.special;
    c.coins = 0;
    EXPECT_EQ(c.Serve(0), k.pay) << k.what;
    EXPECT_EQ(c.coins, k.pay) << k.what;
    EXPECT_EQ(c.income, k.pay) << k.what;
    EXPECT_EQ(c.fast, k.fast ? 1 : 0);
    EXPECT_EQ(c.perfect, k.fast);
    EXPECT_EQ(c.stock[1], 0);
    EXPECT_EQ(c.orders[0], -1);
    EXPECT_EQ(c.meal[0], 1);
    EXPECT_EQ(c.lastDish, 1);
    // The order is cleared at once, but the guest stays to eat: 5 s for special 8, 14 s for
    // special 5, otherwise 7.5 s.
    EXPECT_EQ(c.eating[0], k.special == 8 ? 5 : k.special == 5 ? 14 : 7.5f);
    EXPECT_EQ(c.flair, 1);
  }
}

TEST(Serving, ScoreExtras) {
  // Without extras the serve pays floor(16 · 0.7) = 11. The streak rises before the pay is worked
  // out, so a streak of 1 counts as 2 here. Blood moon and dawn multiply: 11 · 2 · 2 = 44.
  struct Case {
    const char* what;
    int pay;
    void (*set)(Cafe&);
  } cases[] = {
      {"vip", 16, [](Cafe& c) { c.vip[0] = 1; }},  // floor(1.5 · 16 · 0.7)
      {"rush", 16, [](Cafe& c) { c.rush = 3; }},
      {"special table", 14, [](Cafe& c) { c.layout[0] = 2; }},  // 21 · 0.7
      {"decoration 4", 12, [](Cafe& c) { c.layout[31] = 4; }},
      {"decoration 7, streak 1", 11, [](Cafe& c) { c.layout[34] = 7; }},
      {"decoration 7, streak 2", 14, [](Cafe& c) { c.layout[34] = 7, c.streak = 1; }},
      {"decoration 9 and dish 1", 14, [](Cafe& c) { c.layout[36] = 9; }},
      {"quality 2", 15, [](Cafe& c) { c.book.quality[1] = 2; }},
      {"blood moon", 22, [](Cafe& c) { c.incident = 3, c.hazard = 4; }},
      {"blood moon at dawn", 44, [](Cafe& c) { c.incident = 3, c.hazard = 4, c.time = 9; }},
      {"streak after a pause", 11, [](Cafe& c) { c.streak = 4, c.since = 7; }},
      {"streak capped at 5", 14, [](Cafe& c) { c.streak = 5; }},  // (2 + 13 + 5) · 0.7
  };
  for (const Case& k : cases) {
    Cafe c = DishOne(true);
    k.set(c);
    EXPECT_EQ(c.Serve(0), k.pay) << k.what;
  }
}

TEST(Serving, SecondAndThirdDishes) {
  Cafe c = Quiet(13);
  Seat(c, 0, 2, 15, 20);
  // bonusDish and third hold the dish number plus 1, which leaves 0 for no dish.
  c.bonusDish[0] = 4;  // dish 3
  c.third[0] = 6;      // dish 5
  c.stock[2] = c.stock[3] = 1;
  EXPECT_FALSE(c.Complete(0));
  EXPECT_EQ(c.Serve(0), 0);
  c.stock[5] = 1;
  c.book.quality[5] = 1;
  ASSERT_TRUE(c.Complete(0));
  // floor((2 + 16 + 21 + 1) · 0.7) = 28, + 28 for the third dish, + 2 for its quality.
  EXPECT_EQ(c.Serve(0), 58);
  EXPECT_EQ(c.stock[2] + c.stock[3] + c.stock[5], 0);
  EXPECT_EQ(c.third[0], 0);
  EXPECT_EQ(c.bonusDish[0], 0);
}

TEST(Serving, LicensedBurgerTips) {
  Cafe c = Quiet();
  c.scene = 1;
  c.book.licenses[1] = true;
  Seat(c, 0, 0, 15, 20);
  c.stock[0] = 1;
  // floor((2 + 9 + 1) · 0.7) = 8, + 9 for the licence.
  EXPECT_EQ(c.Serve(0), 17);
  EXPECT_EQ(c.Tip(-1), 0);
}

TEST(Serving, StreakAndMoonCharge) {
  Cafe c = DishOne(true);
  c.charge = 5;
  c.Serve(0);
  EXPECT_EQ(c.charge, 6);
  EXPECT_EQ(c.streak, 1);
  EXPECT_EQ(c.best, 1);
  // Moon needs a charge of 6, spends it all and starts a rush of 12.
  EXPECT_TRUE(c.Moon());
  EXPECT_EQ(c.rush, 12);
  EXPECT_EQ(c.charge, 0);
  EXPECT_FALSE(c.Moon());

  Seat(c, 1, 1, 15, 20);
  c.stock[1] = 1;
  c.charge = 6;
  EXPECT_FALSE(c.Moon());  // a rush is running
  c.Serve(1);
  EXPECT_EQ(c.charge, 6);  // a serve during the rush adds nothing
  EXPECT_EQ(c.streak, 2);
}

TEST(Serving, RefusedServes) {
  struct Case {
    const char* what;
    void (*set)(Cafe&);
  } cases[] = {
      {"no order", [](Cafe& c) { c.orders[0] = -1; }},
      {"walking in", [](Cafe& c) { c.arrivals[0] = 0.3f; }},
      {"not ready", [](Cafe& c) { c.stock[1] = 0; }},
      {"sauce pending", [](Cafe& c) { c.stock[1] = 0, Hot(c, 0, 1), c.rune[0] = true; }},
      {"shift over", [](Cafe& c) { c.done = true; }},
  };
  for (const Case& k : cases) {
    Cafe c = DishOne(true);
    k.set(c);
    // Copied after the change, so a difference can only come from Serve.
    Cafe before = c;
    EXPECT_EQ(c.Serve(0), 0) << k.what;
    EXPECT_EQ(c.coins, before.coins);
    EXPECT_EQ(c.served, before.served);
  }
}

TEST(Serving, TheStoveClosestToBurningServesFirstAndWears) {
  Cafe c = Quiet();
  c.perks[2] = 2;
  Hot(c, 0, 1, 6);
  Hot(c, 1, 1, 3);
  Hot(c, 2, 1, 3);
  c.stock[1] = 1;
  c.wear[2] = 4;
  // Stoves 1 and 2 tie at 3 s, and the lower index wins.
  EXPECT_EQ(c.PanFor(1), 1);
  EXPECT_EQ(c.CountReady(1), 4);
  c.hot[1] = 5;
  EXPECT_EQ(c.PanFor(1), 2);
  Seat(c, 0, 1);
  // Stove 1 now has 5 s, so stove 2 is closest to burning. The serve takes its dish before the one
  // in stock, and the fifth use, 4 + 1, makes the stove dirty.
  c.Serve(0);
  EXPECT_EQ(c.pans[2], -1);
  EXPECT_EQ(c.wear[2], 5);
  EXPECT_EQ(c.dirty[2], 1);
  EXPECT_EQ(c.stock[1], 1);
  EXPECT_EQ(c.CountReady(1), 3);
}

TEST(Kitchen, CookPutsTheDishOnTheLowestUsableStove) {
  Cafe c = Quiet();
  c.started = false;
  c.perks[2] = 2;
  c.dirty[0] = 1;
  EXPECT_EQ(c.Cook(1, false), 1);
  EXPECT_TRUE(c.started);
  EXPECT_EQ(c.pans[1], 1);
  EXPECT_FLOAT_EQ(c.cook[1], 4.0f);
  EXPECT_EQ(c.duration[1], c.cook[1]);
  c.fault = 2;
  // -3 means no usable stove: 0 is dirty, 1 is busy and 2 is broken.
  EXPECT_EQ(c.Cook(0, false), -3);
  c.fault = -1;
  EXPECT_EQ(c.Cook(0, false), 2);
  EXPECT_EQ(c.InProgress(0), 1);
  EXPECT_EQ(c.Cook(0, false), -3);
  // The stoves are full as well, so the menu check comes before the search for a stove.
  EXPECT_EQ(c.Cook(2, false), -1);  // not on the menu of night 1
}

TEST(Kitchen, CookingTime) {
  struct Case {
    int speed, chef;
    bool decoration, onTeam;
    float seconds;
  } cases[] = {
      {0, 0, false, false, 4.0f},
      {2, 0, false, false, 4.0f / 1.46f},
      {1, 0, true, false, 4.0f / 1.48f},
      {0, 2, false, true, 4.0f / 1.3f},
      {0, 2, false, false, 4.0f},  // the chef skill needs the chef on duty
      {3, 3, true, true, 4.0f / (1 + 0.69f + 0.25f) / 1.4f},
  };
  // Each speed level adds 0.23 and the decoration 0.25 to one divisor; the chef then divides
  // again. The last case is 4 / 1.94 / 1.4, about 1.47 s.
  for (const Case& k : cases) {
    Cafe c = Quiet();
    c.perks[1] = k.speed;
    c.perks[4] = k.chef;
    if (k.decoration) c.layout[32] = 5;
    if (k.onTeam) Crew(c, 0);
    ASSERT_EQ(c.Cook(1, false), 0);
    EXPECT_NEAR(c.cook[0], k.seconds, 1e-5f);
  }
}

TEST(Kitchen, NoDishBeyondFivePortions) {
  Cafe c = Quiet();
  c.perks[2] = 2;
  c.perks[4] = 1;
  Crew(c, 0);
  c.stock[0] = 3;
  Cooking(c, 0, 0, 2);
  Hot(c, 1, 0);
  // 3 in stock, 1 cooking and 1 hot make 5, so the dish is refused although stove 2 is free.
  EXPECT_EQ(c.Cook(0, false), -2);
  EXPECT_FALSE(c.Instant(0));
  c.stock[0] = 2;
  EXPECT_TRUE(c.Instant(0));
  EXPECT_EQ(c.stock[0], 3);
}

TEST(Kitchen, TwoStepDishIsRefusedBeforeEverythingElse) {
  Cafe c = Quiet();
  c.scene = 3;
  c.done = true;
  c.stock[0] = 5;
  for (int s = 0; s < 3; s++) c.pans[s] = 1;
  // Shift over, stock full and stoves taken, yet -4 comes first. Once the second argument accepts
  // the two steps, -1 for the finished shift comes before -2 and -3.
  EXPECT_EQ(c.Cook(0, false), -4);
  EXPECT_EQ(c.Cook(0, true), -1);
  EXPECT_EQ(c.Cook(3, false), -4);  // refused as two-step even off the menu
}

TEST(Kitchen, TheSauceStep) {
  Cafe c = Quiet();
  c.scene = 3;
  ASSERT_EQ(c.Cook(0, true), 0);
  EXPECT_TRUE(c.rune[0]);
  EXPECT_FALSE(c.Sauce(0));  // still cooking
  for (int i = 0; i < 30; i++) c.Tick(0.1f, nullptr, nullptr, nullptr);
  EXPECT_EQ(c.cook[0], 0);
  // Cooked but without sauce, the dish occupies the stove and does not count as ready.
  EXPECT_FALSE(c.IsHot(0));
  EXPECT_EQ(c.CountReady(0), 0);
  EXPECT_FALSE(c.CollectPan(0));
  c.fault = 0;
  EXPECT_FALSE(c.Sauce(0));
  c.fault = -1;
  EXPECT_TRUE(c.Sauce(0));
  EXPECT_EQ(c.flashText, "سس اضافه شد • غذا آماده است");
  EXPECT_EQ(c.flashTime, 2);
  EXPECT_TRUE(c.IsHot(0));
  EXPECT_FALSE(c.Sauce(0));
  EXPECT_TRUE(c.CollectPan(0));
  EXPECT_EQ(c.stock[0], 1);
}

TEST(Kitchen, AWaitingSauceCanStillBurn) {
  Cafe c = Quiet();
  c.scene = 3;
  Hot(c, 0, 0, 0.05f);
  c.rune[0] = true;
  c.Tick(0.1f, nullptr, nullptr, nullptr);
  EXPECT_EQ(c.pans[0], -1);
  EXPECT_EQ(c.burns, 1);
  EXPECT_FALSE(c.rune[0]);
}

TEST(Kitchen, TheChefsInstantDish) {
  Cafe c = Quiet();
  c.started = false;
  EXPECT_FALSE(c.Instant(0));  // no chef
  c.perks[4] = 1;
  Crew(c, 0);
  c.scene = 3;  // dish 0 is two-step here, yet goes straight to stock
  for (int s = 0; s < 3; s++) c.pans[s] = 1;
  EXPECT_TRUE(c.Instant(0));
  EXPECT_TRUE(c.started);
  EXPECT_EQ(c.stock[0], 1);
  EXPECT_EQ(c.cooldown, 30);
  EXPECT_FALSE(c.Instant(0));
  // 299 steps use up 29.9 s of the cooldown of 30. Two more follow instead of one, to absorb
  // rounding.
  for (int i = 0; i < 299; i++) c.Tick(0.1f, nullptr, nullptr, nullptr);
  EXPECT_FALSE(c.Instant(1));
  c.Tick(0.1f, nullptr, nullptr, nullptr);
  c.Tick(0.1f, nullptr, nullptr, nullptr);
  EXPECT_TRUE(c.Instant(1));
}

TEST(Kitchen, StovesGetDirtyAfterFiveUsesOrEightWithTheCleaner) {
  for (bool cleaner : {false, true}) {
    Cafe c = Quiet();
    if (cleaner) Crew(c, 2);
    int uses = 0;
    while (c.dirty[0] == 0 && uses < 20) {
      Hot(c, 0, 1);
      ASSERT_TRUE(c.CollectPan(0));
      // Emptied each time, or the portions would reach the limit of five and the last Cook below
      // would be refused.
      c.stock[1] = 0;
      uses++;
    }
    EXPECT_EQ(uses, cleaner ? 8 : 5);
    EXPECT_EQ(c.Cook(1, false), -3);
    c.pans[0] = 1;
    EXPECT_FALSE(c.CleanPan(0));  // not while it holds a dish
    c.pans[0] = -1;
    EXPECT_TRUE(c.CleanPan(0));
    EXPECT_EQ(c.wear[0], 0);
    EXPECT_FALSE(c.CleanPan(0));  // already clean
    EXPECT_EQ(c.Cook(1, false), 0);
  }
}

TEST(Kitchen, TheSecondBurnLosesAgainstBossSeven) {
  for (int boss : {6, 7}) {
    Cafe c = Quiet(35);
    c.boss = boss;
    c.perks[2] = 1;
    // The dishes burn in different steps, at 0.05 s and 0.15 s, so the state between the first and
    // the second burn can be checked.
    Hot(c, 0, 1, 0.05f);
    Hot(c, 1, 2, 0.15f);
    c.Tick(0.1f, nullptr, nullptr, nullptr);
    EXPECT_FALSE(c.failed);
    EXPECT_FALSE(c.done);
    c.Tick(0.1f, nullptr, nullptr, nullptr);
    EXPECT_EQ(c.burns, 2);
    EXPECT_EQ(c.failed, boss == 7);
    EXPECT_EQ(c.done, boss == 7);
  }
}

TEST(Kitchen, Demand) {
  Cafe c = Quiet(13);
  Seat(c, 0, 2);
  Seat(c, 1, 3);
  c.bonusDish[1] = 3;  // dish 2 again
  Seat(c, 2, 4);
  c.third[2] = 3;
  EXPECT_EQ(c.Demand(2), 3);
  EXPECT_EQ(c.Demand(3), 1);
  EXPECT_EQ(c.Demand(7), 0);
  // With boss 3 the queue replaces the seats as the source: dish 7 counts once, and dish 2, still
  // ordered at the seats, drops to 0.
  c.boss = 3;
  c.queue = {-1, 7};
  EXPECT_EQ(c.Demand(7), 1);
  EXPECT_EQ(c.Demand(2), 0);
}

}  // namespace
}  // namespace tarragon
