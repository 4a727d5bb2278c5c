// Indices from saves, scripts and taps that lie outside their ranges are refused and change
// nothing; records bent out of shape are refused whole. Run under the sanitizer build too.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>

#include "model/cafe.h"
#include "model/record_json.h"
#include "tests/support/rules_fixture.h"

namespace tarragon {
namespace {

using rules::Crew;
using rules::Hot;
using rules::Quiet;
using rules::Seat;

// A running night-3 shift (3 dishes, 2 stoves, 3 seats) with something everywhere.
Cafe Busy() {
  Cafe c = Quiet(3);
  c.coins = 5000;
  // One stove upgrade gives two stoves, which makes 2 the first pan index out of range in the
  // cases below.
  c.perks[2] = 1;
  c.perks[4] = 1;
  Crew(c, 0);
  // Seats 0 and 1 are taken and seat 2 stays free, so the Guest cases with a bad dish aim at an
  // empty seat and have nothing wrong but the dish.
  Seat(c, 0, 1);
  Seat(c, 1, 2);
  c.stock[1] = 2;
  Hot(c, 0, 2);
  c.dirty[1] = 1;
  c.book.hired[2] = true;
  return c;
}

// Each call runs on its own Busy cafe and must give its refusal value and leave the saved text as
// it was. Cook, Cost and PanFor refuse with -1, the others with 0 or false. Besides -1 and far-off
// values, the cases use the first index past the current limit (3 dishes, 2 stoves, 3 seats),
// which may still lie inside the array.
TEST(Ranges, OutOfRangeIndicesAreRefusedWithoutChange) {
  struct Case {
    const char* call;
    int refusal;
    // Lambdas ending in ", 0" drop the result of the call, so the refusal column is met by
    // construction and only the comparison of saved texts tests them.
    std::function<int(Cafe&)> run;
  } cases[] = {
      {"Cook(-1)", -1, [](Cafe& c) { return c.Cook(-1, true); }},
      {"Cook(Dishes)", -1, [](Cafe& c) { return c.Cook(3, true); }},
      {"Cook(8)", -1, [](Cafe& c) { return c.Cook(8, true); }},
      {"Cook(INT_MAX)", -1, [](Cafe& c) { return c.Cook(INT_MAX, true); }},
      {"Instant(-1)", 0, [](Cafe& c) { return c.Instant(-1); }},
      {"Instant(Dishes)", 0, [](Cafe& c) { return c.Instant(3); }},
      {"CollectPan(-1)", 0, [](Cafe& c) { return c.CollectPan(-1); }},
      {"CollectPan(Stoves)", 0, [](Cafe& c) { return c.CollectPan(2); }},
      {"CollectPan(3)", 0, [](Cafe& c) { return c.CollectPan(3); }},
      {"CleanPan(-1)", 0, [](Cafe& c) { return c.CleanPan(-1); }},
      {"CleanPan(Stoves)", 0, [](Cafe& c) { return c.CleanPan(2); }},
      {"Sauce(-1)", 0, [](Cafe& c) { return c.Sauce(-1); }},
      {"Sauce(3)", 0, [](Cafe& c) { return c.Sauce(3); }},
      {"Serve(-1)", 0, [](Cafe& c) { return c.Serve(-1); }},
      {"Serve(capacity)", 0, [](Cafe& c) { return c.Serve(3); }},
      {"Serve(15)", 0, [](Cafe& c) { return c.Serve(15); }},
      {"FreePan(-1)", 0, [](Cafe& c) { return c.FreePan(-1, true), 0; }},
      {"FreePan(Stoves)", 0, [](Cafe& c) { return c.FreePan(2, true), 0; }},
      {"UseDish(-1)", 0, [](Cafe& c) { return c.UseDish(-1), 0; }},
      {"UseDish(8)", 0, [](Cafe& c) { return c.UseDish(8), 0; }},
      {"Guest(-1)", 0, [](Cafe& c) { return c.Guest(-1, 0), 0; }},
      {"Guest(capacity)", 0, [](Cafe& c) { return c.Guest(3, 0), 0; }},
      {"Guest(dish Dishes)", 0, [](Cafe& c) { return c.Guest(2, 3), 0; }},
      {"Guest(dish -1)", 0, [](Cafe& c) { return c.Guest(2, -1), 0; }},
      {"SpecialGuest(15)", 0, [](Cafe& c) { return c.SpecialGuest(15, 0), 0; }},
      {"SpecialGuest(dish 9)", 0, [](Cafe& c) { return c.SpecialGuest(0, 9), 0; }},
      {"Buy(-1)", 0, [](Cafe& c) { return c.Buy(-1); }},
      {"Buy(5)", 0, [](Cafe& c) { return c.Buy(5); }},
      {"Hire(-1)", 0, [](Cafe& c) { return c.Hire(-1); }},
      {"Hire(6)", 0, [](Cafe& c) { return c.Hire(6); }},
      {"Toggle(-1)", 0, [](Cafe& c) { return c.Toggle(-1); }},
      {"Toggle(6)", 0, [](Cafe& c) { return c.Toggle(6); }},
      {"Train(-1)", 0, [](Cafe& c) { return c.Train(-1); }},
      {"Train(6)", 0, [](Cafe& c) { return c.Train(6); }},
      {"Drink(-1)", 0, [](Cafe& c) { return c.Drink(-1); }},
      {"Drink(6)", 0, [](Cafe& c) { return c.Drink(6); }},
      {"Improve(-1)", 0, [](Cafe& c) { return c.Improve(-1); }},
      {"Improve(8)", 0, [](Cafe& c) { return c.Improve(8); }},
      {"BuyVenue(-1)", 0, [](Cafe& c) { return c.BuyVenue(-1); }},
      {"BuyVenue(6)", 0, [](Cafe& c) { return c.BuyVenue(6); }},
      {"BuyLicense(-1)", 0, [](Cafe& c) { return c.BuyLicense(-1); }},
      {"BuyLicense(venues)", 0, [](Cafe& c) { return c.BuyLicense(1); }},
      {"BuyLicense(6)", 0, [](Cafe& c) { return c.BuyLicense(6); }},
      {"Spend(-5)", 0, [](Cafe& c) { return c.Spend(-5); }},
      {"Employ(6)", 0, [](Cafe& c) { return c.Employ(6), 0; }},
      {"Employ(-1)", 0, [](Cafe& c) { return c.Employ(-1), 0; }},
      // Queries: their refusal values, and no change either.
      {"Cost(-1)", -1, [](Cafe& c) { return c.Cost(-1); }},
      {"Cost(5)", -1, [](Cafe& c) { return c.Cost(5); }},
      {"Active(-1)", 0, [](Cafe& c) { return c.Active(-1); }},
      {"Active(6)", 0, [](Cafe& c) { return c.Active(6); }},
      {"IsHot(-1)", 0, [](Cafe& c) { return c.IsHot(-1); }},
      {"IsHot(3)", 0, [](Cafe& c) { return c.IsHot(3); }},
      {"PanFor(-1)", -1, [](Cafe& c) { return c.PanFor(-1); }},
      {"PanFor(8)", -1, [](Cafe& c) { return c.PanFor(8); }},
      {"CountReady(-1)", 0, [](Cafe& c) { return c.CountReady(-1); }},
      {"CountReady(8)", 0, [](Cafe& c) { return c.CountReady(8); }},
      {"InProgress(9)", 0, [](Cafe& c) { return c.InProgress(9); }},
      {"Complete(-1)", 0, [](Cafe& c) { return c.Complete(-1); }},
      {"Complete(capacity)", 0, [](Cafe& c) { return c.Complete(3); }},
      {"Complete(15)", 0, [](Cafe& c) { return c.Complete(15); }},
      {"Complex(-1)", 0, [](Cafe& c) { return c.Complex(-1); }},
      {"Demand(-1)", 0, [](Cafe& c) { return c.Demand(-1); }},
      {"Demand(8)", 0, [](Cafe& c) { return c.Demand(8); }},
      {"Tip(8)", 0, [](Cafe& c) { return c.Tip(8); }},
  };
  for (const Case& k : cases) {
    Cafe c = Busy();
    // Comparing whole saves catches a change in any field the save writes, not just in the one the
    // call is about.
    std::string before = SaveText(c);
    EXPECT_EQ(k.run(c), k.refusal) << k.call;
    EXPECT_EQ(SaveText(c), before) << k.call;
  }
}

// What a script's `set` can leave behind: values outside their vocabularies (the arrays keep
// their lengths, see the protocol tests). The rules must not read past an array for any of them.
TEST(Ranges, BentRecordsAreNeverReadPastTheirArrays) {
  // None of the lambdas captures anything, so a plain function pointer is enough here.
  struct Case {
    const char* what;
    void (*bend)(Cafe&);
  } cases[] = {
      {"capacity 40", [](Cafe& c) { c.capacity = 40; }},
      {"capacity -2", [](Cafe& c) { c.capacity = -2; }},
      {"stove upgrade 7", [](Cafe& c) { c.perks[2] = 7; }},
      {"waiter upgrade 9", [](Cafe& c) { c.perks[0] = 9; }},
      {"night 0", [](Cafe& c) { c.night = 0; }},
      {"night 500", [](Cafe& c) { c.night = 500; }},
  };
  for (const Case& k : cases) {
    Cafe c = Busy();
    c.perks[0] = 2;
    Crew(c, 1);
    // The bend comes after the setup, so "waiter upgrade 9" replaces the 2 set above. The text is
    // taken after the bend and already holds the damage; a difference at the end can only come
    // from the calls in between.
    k.bend(c);
    std::string before = SaveText(c);
    // Seats, stock and pans are still sound here, yet with one bad count or night none of these
    // calls may do even the part that would be possible. A new rule that changes the record has to
    // keep to this refusal as well.
    c.Tick(0.2f, nullptr, nullptr, nullptr);
    c.Begin();
    c.Serve(0);
    c.Cook(0, true);
    c.CollectPan(0);
    c.Buy(3);
    c.Guest(0, 0);
    // Busy stocks two of dish 1 and seats a guest who ordered it, but on a bent record both
    // queries answer as if nothing were ready.
    EXPECT_EQ(c.ReadySeat(), -1) << k.what;
    EXPECT_EQ(c.CountReady(1), 0) << k.what;
    EXPECT_EQ(SaveText(c), before) << k.what;
  }
}

// Values inside the arrays that name no dish, seat or stove are never used as indices.
TEST(Ranges, StrayValuesInsideTheArrays) {
  // Unlike the bent counts above, these values do not stop the game, and the rules have to step
  // around them. A second or third dish is stored as its number plus one, with 0 for none, so
  // INT_MIN is the value where a plain subtraction of one would overflow. The waiting stove gets
  // 0.05 s of cooking, short enough to run out in the first tick of 0.2 s, which aims at the
  // moment a dish is finished.
  struct Case {
    const char* what;
    void (*bend)(Cafe&);
  } cases[] = {
      {"order 99", [](Cafe& c) { c.orders[0] = 99; }},
      {"second dish 40", [](Cafe& c) { c.bonusDish[0] = 40; }},
      {"third dish INT_MIN", [](Cafe& c) { c.third[0] = INT_MIN; }},
      {"second dish INT_MIN", [](Cafe& c) { c.bonusDish[0] = INT_MIN; }},
      {"pan 42", [](Cafe& c) { c.pans[0] = 42; }},
      {"pan 42 on a waiting stove", [](Cafe& c) { c.pans[1] = 42, c.cook[1] = 0.05f; }},
      {"special 77", [](Cafe& c) { c.special[0] = 77; }},
      {"scene 9", [](Cafe& c) { c.scene = 9; }},
      {"scene -3", [](Cafe& c) { c.scene = -3; }},
      {"team of strangers",
       [](Cafe& c) {
         // Crew indices run from 0 to 5, so 9 and -4 name nobody, while 1 is listed twice.
         c.book.team = {9, -4, 1, 1, 0};
       }},
  };
  for (const Case& k : cases) {
    Cafe c = Busy();
    c.perks[0] = 2;
    c.coins = 2000;
    k.bend(c);
    // Twenty ticks of 0.2 s make four seconds of play, so the stray value is met by running timers
    // and not just by a single pass.
    for (int i = 0; i < 20; i++) c.Tick(0.2f, nullptr, nullptr, nullptr);
    c.Serve(0);
    c.CollectPan(0);
    c.Demand(1);
    c.Buy(4);
    c.Hire(2);
    // The outcome differs from case to case, so only these lower bounds are checked. A read
    // outside an array may not show here at all; it is the sanitizer build that reports it.
    EXPECT_GE(c.stock[1], 0) << k.what;
    EXPECT_GE(c.coins, 0) << k.what;
  }
}

TEST(Ranges, StepsThatAreNotFiniteAreIgnored) {
  // Such a step must be dropped before it reaches a timer: anything added to or taken from a NaN
  // is NaN, and one infinite step would spoil a timer for the rest of the shift.
  for (float dt : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(),
                   -std::numeric_limits<float>::infinity()}) {
    Cafe c = Busy();
    std::string before = SaveText(c);
    c.Tick(dt, nullptr, nullptr, nullptr);
    EXPECT_EQ(SaveText(c), before);
  }
  // A step beyond any shift clock is cut to an hour, which ends any timed shift.
  Cafe c = Busy();
  // This value is finite, so the refusal above does not cover it. Taking 0.1 from 1e30 in a float
  // leaves it unchanged, so a loop counting such a step down in tenths would not end; an hour is
  // at most 36,000 tenths.
  c.Tick(1e30f, nullptr, nullptr, nullptr);
  EXPECT_TRUE(c.done);
  // The clock stops at exactly 0 and does not go negative by the unused part of the step.
  EXPECT_EQ(c.time, 0);
}

}  // namespace
}  // namespace tarragon
