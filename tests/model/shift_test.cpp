/*
 * Checks the running shift: how Tick spends a frame on clocks, stoves, guests and waiters, how
 * Begin sets up a shift, and how Guest fills a seat. Cafes mostly come from Quiet with the clock
 * running at 90 s, get just the state a case needs, and are stepped by about a tenth of a second.
 * Timers count down, so the remainder shows how much time each part was given. Random draws come
 * from seed in the record, so a copy repeats them, and the tests use copies to predict or compare
 * outcomes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/cafe.h"
#include "model/record_json.h"
#include "tests/support/rules_fixture.h"

namespace tarragon {
namespace {

using rules::Cooking;
using rules::Crew;
using rules::Hot;
using rules::Quiet;
using rules::Seat;

// Tick takes three callbacks, for a paid order, a finished dish and a guest who left. All may be
// null, as here.
void Step(Cafe& c, float dt) {
  c.Tick(dt, nullptr, nullptr, nullptr);
}

// An idle waiter retries every 0.2 s, so its timer tells how a frame was cut into passes.
TEST(ShiftClock, LongFramesAreCutIntoTenthSecondPasses) {
  struct Case {
    float dt, staff;
  } cases[] = {
      {0.12f, 0.2f},   // one pass: 0.05 − 0.12 runs out, retry
      {0.2f, 0.1f},    // 0.1 runs out and retries, the second 0.1 leaves 0.1
      {0.25f, 0.05f},  // 0.1, 0.1 and about 0.05
  };
  for (const Case& k : cases) {
    Cafe c = Quiet();
    c.perks[0] = 1;
    Crew(c, 1);
    c.staff[0] = 0.05f;
    Step(c, k.dt);
    // The remainder tells the cuts apart. If 0.12 were cut into 0.1 and 0.02 the timer would end
    // at 0.18, and 0.2 taken as one pass would leave 0.2 instead of 0.1.
    EXPECT_NEAR(c.staff[0], k.staff, 1e-5f) << k.dt;
    EXPECT_NEAR(c.time, 90 - k.dt, 1e-4f) << k.dt;
  }
}

TEST(ShiftClock, NothingRunsBeforeTheClockStartsOrAfterTheEnd) {
  Cafe fresh;
  float patience = fresh.wait[0];
  // A new game has not started, so neither its clock nor the patience of its first guest may move.
  Step(fresh, 0.1f);
  EXPECT_EQ(fresh.time, 90);
  EXPECT_EQ(fresh.wait[0], patience);

  Cafe over = Quiet();
  over.done = true;
  Seat(over, 0, 0, 5);
  Cafe before = over;
  Step(over, 0.1f);
  EXPECT_EQ(over.wait[0], before.wait[0]);
  EXPECT_EQ(over.time, before.time);

  for (float dt : {0.0f, -1.0f}) {
    Cafe c = Quiet();
    Step(c, dt);
    EXPECT_EQ(c.time, 90);
  }
}

TEST(ShiftClock, TimeStopFreezesTheClockButNotTheKitchenOrTheWalking) {
  Cafe c = Quiet();
  // A fourth seat is needed so that an eating, an arriving, a departing and a waiting guest can
  // each have their own.
  c.capacity = 4;
  c.freeze = 3;
  // The rush outlasts the step, so 0.1 s cooks 0.2 s worth and takes stove 0 from 2 to 1.8.
  c.rush = 2;
  c.cooldown = 5;
  c.since = 1;
  c.next = 1;
  Seat(c, 0, 0, 10);
  c.eating[1] = 3;
  c.arrivals[2] = 1;
  c.departing[3] = 1;
  c.orders[2] = 1;
  Cooking(c, 0, 0, 2);
  Hot(c, 1, 1, 4);
  // The second stove exists only with this upgrade; without it the unchanged burn countdown on
  // stove 1 would prove nothing.
  c.perks[2] = 1;
  c.perks[0] = 1;
  Crew(c, 1);
  c.staff[0] = 3;

  Step(c, 0.1f);
  // Frozen: shift clock, patience, arrivals, burn countdown, streak timer.
  EXPECT_EQ(c.time, 90);
  EXPECT_EQ(c.wait[0], 10);
  EXPECT_EQ(c.next, 1);
  EXPECT_EQ(c.hot[1], 4);
  EXPECT_EQ(c.since, 1);
  EXPECT_EQ(c.elapsed, 0);
  // Running: cooking (at rush speed), eating, walking, cooldown, rush, waiters.
  EXPECT_NEAR(c.cook[0], 1.8f, 1e-5f);
  EXPECT_NEAR(c.eating[1], 2.9f, 1e-5f);
  EXPECT_NEAR(c.arrivals[2], 0.9f, 1e-5f);
  EXPECT_NEAR(c.departing[3], 0.9f, 1e-5f);
  EXPECT_NEAR(c.cooldown, 4.9f, 1e-5f);
  EXPECT_NEAR(c.rush, 1.9f, 1e-5f);
  EXPECT_NEAR(c.staff[0], 2.9f, 1e-5f);
  EXPECT_NEAR(c.freeze, 2.9f, 1e-5f);
}

TEST(ShiftClock, TheLastStepEndsTheShiftAndCooksOnlyWhatIsLeft) {
  Cafe c = Quiet();
  // Half of the step lies beyond the end of the shift, so the dish cooks for 0.05 and not for 0.1.
  c.time = 0.05f;
  Cooking(c, 0, 0, 1);
  Step(c, 0.1f);
  EXPECT_NEAR(c.cook[0], 0.95f, 1e-5f);
  EXPECT_EQ(c.time, 0);
  EXPECT_TRUE(c.done);
  EXPECT_TRUE(c.settled);
}

TEST(ShiftClock, AFinishedDishSpendsTheRestOfTheStepOnItsBurnCountdown) {
  // The expected countdown is the full delay of 10 s less the part of the step left over when the
  // dish was done. Dropping that rest would make the result depend on the frame rate.
  struct Case {
    float cook, rush, hot;
  } cases[] = {
      {0.04f, 0, 10 - 0.06f},     // done after 0.04 of 0.1
      {0.1f, 1, 10 - 0.05f},      // double speed: done after 0.05
      {0.1f, 0.02f, 10 - 0.02f},  // 0.02 at double speed, then 0.06 at normal: 0.08 needed
  };
  for (const Case& k : cases) {
    Cafe c = Quiet();
    c.rush = k.rush;
    Cooking(c, 0, 0, k.cook);
    std::vector<int> ready;
    c.Tick(
        0.1f, nullptr, [&](int d) { ready.push_back(d); }, nullptr);
    EXPECT_EQ(c.cook[0], 0) << k.cook;
    EXPECT_NEAR(c.hot[0], k.hot, 1e-5f) << k.cook;
    // The callback fires once, with the number of the dish and not of the stove, though both are 0
    // here.
    EXPECT_EQ(ready, std::vector<int>{0});
  }
}

TEST(ShiftClock, BurnDelayFollowsTheRuleAndTheRealm) {
  struct Case {
    int mod, scene;
    float delay;
  } cases[] = {{-1, 0, 10}, {4, 5, 5}, {-1, 5, 6}};
  // In the second case rule 4 and scene 5 both apply and the rule's 5 s count, not the scene's 6.
  for (const Case& k : cases) {
    Cafe c = Quiet();
    c.mod = k.mod;
    c.scene = k.scene;
    // Cooking time equals the step, so nothing is left over and hot shows the full delay.
    Cooking(c, 0, 1, 0.05f);
    Step(c, 0.05f);
    EXPECT_NEAR(c.hot[0], k.delay, 1e-5f);
  }
}

TEST(ShiftClock, ADishLeftTooLongBurns) {
  Cafe c = Quiet();
  // The countdown of 0.05 runs out halfway through the step. The dish is lost, the pan is left
  // dirty and the streak breaks.
  Hot(c, 0, 1, 0.05f);
  c.streak = 3;
  Step(c, 0.1f);
  EXPECT_EQ(c.pans[0], -1);
  EXPECT_EQ(c.dirty[0], 1);
  EXPECT_EQ(c.burns, 1);
  EXPECT_EQ(c.streak, 0);
  EXPECT_NEAR(c.smoke[0], 2.3f, 1e-5f);
}

TEST(ShiftClock, AStoveOutOfServiceFreezesCookingAndBurning) {
  Cafe c = Quiet();
  c.perks[2] = 1;
  Cooking(c, 0, 0, 1);
  Hot(c, 1, 1, 0.05f);
  // Stove 0 is cooking and stove 1 holds a finished dish, so the two faults test the two halves. A
  // dish with 0.05 left would burn in this step if its stove were working.
  for (int fault : {0, 1}) {
    Cafe k = c;
    k.fault = fault;
    Step(k, 0.1f);
    EXPECT_EQ(fault == 0 ? k.cook[0] : k.hot[1], fault == 0 ? 1.0f : 0.05f);
    EXPECT_EQ(k.pans[fault], c.pans[fault]);
  }
}

TEST(ShiftClock, ANewGuestSitsOnAFreeSeatAndNoneWhileTheRoomIsFull) {
  Cafe c = Quiet(3);
  // The arrival falls due within the step.
  c.next = 0.05f;
  Step(c, 0.1f);
  int seated = 0;
  for (int i = 0; i < c.capacity; i++) seated += c.orders[i] >= 0;
  EXPECT_EQ(seated, 1);
  EXPECT_EQ(c.guests, 1);
  EXPECT_GT(c.next, 2);

  Cafe full = Quiet(3);
  for (int i = 0; i < 3; i++) Seat(full, i, 0, 50);
  full.eating[0] = 0;
  full.next = 0.05f;
  Cafe before = full;
  Step(full, 0.1f);
  EXPECT_EQ(full.guests, 0);
  // With no free seat the arrival is not dropped but tried again 0.2 s later.
  EXPECT_NEAR(full.next, 0.2f, 1e-6f);
  // Only the start-seat draw was made.
  before.Roll(0);
  EXPECT_EQ(full.seed, before.seed);

  // An eating or departing guest still holds the seat.
  Cafe busy = Quiet(3);
  busy.eating[0] = 5;
  busy.departing[1] = 1;
  Seat(busy, 2, 0, 50);
  busy.next = 0.05f;
  Step(busy, 0.1f);
  EXPECT_EQ(busy.guests, 0);
}

TEST(ShiftClock, NoGuestsComeToABossBattle) {
  Cafe c = Quiet(5);
  c.boss = 1;
  // An arrival long overdue makes sure that it is the boss that keeps guests away, not the timer.
  c.next = -5;
  Step(c, 0.1f);
  EXPECT_EQ(c.guests, 0);
  for (int i = 0; i < c.capacity; i++) EXPECT_EQ(c.orders[i], -1);
}

TEST(ShiftClock, AGuestOutOfPatienceLeavesAndAThiefTakesWhatThereIs) {
  // A guest of special kind 4 who leaves takes 15 coins or whatever there is, so coins never fall
  // below 0: 9 becomes 0 and 40 becomes 25. The message appears even when the sum is 0. Any other
  // guest takes nothing and writes no message.
  struct Case {
    int coins, special, left;
    const char* flash;
  } cases[] = {
      {9, 4, 0, "دزد 9 سکه برداشت"},
      {40, 4, 25, "دزد 15 سکه برداشت"},
      {0, 4, 0, "دزد 0 سکه برداشت"},
      {40, 0, 40, ""},
  };
  for (const Case& k : cases) {
    Cafe c = Quiet();
    c.coins = k.coins;
    c.streak = 2;
    Seat(c, 1, 0, 0.05f);
    c.special[1] = k.special;
    c.bonusDish[1] = 2;
    std::vector<int> left;
    c.Tick(0.1f, nullptr, nullptr, [&](int s) { left.push_back(s); });
    EXPECT_EQ(left, std::vector<int>{1});
    EXPECT_EQ(c.coins, k.left);
    EXPECT_EQ(c.flashText, k.flash);
    EXPECT_EQ(c.orders[1], -1);
    // The second dish is cleared with the order, or the next guest on this seat could inherit it.
    EXPECT_EQ(c.bonusDish[1], 0);
    EXPECT_EQ(c.lost, 1);
    EXPECT_EQ(c.streak, 0);
    EXPECT_NEAR(c.departing[1], 1.15f, 1e-6f);
  }
}

// Kinds 0 and 3 drain at 1.32 late in the shift and kind 1 does not; incident 2 drains at 1.42,
// and kind 2 is at 1.5 after 50 s.
TEST(ShiftClock, PatienceDrainsFasterAtDawnInAcidRainAndInSurvival) {
  struct Case {
    int kind;
    float time;
    int incident;
    float elapsed, drain;
  } cases[] = {
      {0, 50, -1, 0, 1},    {0, 15, -1, 0, 1.32f}, {1, 15, -1, 0, 1},
      {0, 50, 2, 0, 1.42f}, {2, 50, -1, 50, 1.5f}, {3, 10, 2, 0, 1.32f * 1.42f},
  };
  for (const Case& k : cases) {
    Cafe c = Quiet();
    c.kind = k.kind;
    c.time = k.time;
    c.elapsed = k.elapsed;
    if (k.incident >= 0) {
      c.incident = k.incident;
      c.hazard = 5;
    }
    Seat(c, 0, 0, 20);
    Step(c, 0.1f);
    // The factors multiply: in the last case 1.32 * 1.42 is about 1.874, so 20 falls to about
    // 19.813 in a tenth of a second.
    EXPECT_NEAR(c.wait[0], 20 - 0.1f * k.drain, 5e-4f) << k.kind << " " << k.time;
  }
}

TEST(ShiftClock, EatingGuestsWalkOut) {
  Cafe c = Quiet();
  c.eating[0] = 0.05f;
  c.meal[0] = 1;
  Step(c, 0.1f);
  EXPECT_EQ(c.meal[0], -1);
  EXPECT_NEAR(c.departing[0], 1.15f, 1e-6f);
  // Twelve steps make 1.2 s, just more than the 1.15 s of walking left, and the timer must stop at
  // 0.
  for (int i = 0; i < 12; i++) Step(c, 0.1f);
  EXPECT_EQ(c.departing[0], 0);
}

TEST(ShiftClock, LossesBeyondTheCapEndTheShift) {
  Cafe c = Quiet();
  c.mode = 2;  // at most one loss
  // One loss is still allowed, so the first step goes on; the second loss, from a guest with 0.01
  // s left, ends the shift.
  c.lost = 1;
  Step(c, 0.1f);
  EXPECT_FALSE(c.done);
  Seat(c, 0, 0, 0.01f);
  Step(c, 0.1f);
  EXPECT_TRUE(c.done);
}

TEST(ShiftClock, WaitersServeTheLeastPatientCompleteOrder) {
  Cafe c = Quiet();
  c.perks[0] = 2;
  Crew(c, 1);
  // Only the first waiter's timer runs out in this step, so one order is paid and the second
  // waiter just counts down from 3 to 2.9.
  c.staff = {0.05f, 3};
  Seat(c, 0, 1, 12, 20);
  Seat(c, 1, 1, 8, 20);
  Seat(c, 2, 0, 2, 20);  // least patient, but nothing ready for it
  c.stock[1] = 2;
  EXPECT_EQ(c.ReadySeat(), 1);
  std::vector<std::vector<int>> paid;
  c.Tick(
      0.1f,
      [&](int s, int a, int w) {
        // Seat, amount and waiter; the amount is left unchecked here.
        paid.push_back({s, a, w});
      },
      nullptr, nullptr);
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0][0], 1);
  EXPECT_EQ(paid[0][2], 0);
  EXPECT_NEAR(c.staff[0], 4.8f, 1e-6f);
  EXPECT_NEAR(c.staff[1], 2.9f, 1e-6f);
  // One of the two dishes went to seat 1, so the remaining one now completes the order of seat 0.
  EXPECT_EQ(c.ReadySeat(), 0);

  // A guest still walking in is not served.
  c.arrivals[0] = 0.5f;
  EXPECT_EQ(c.ReadySeat(), -1);
  // Equal patience: the lower seat.
  Cafe tie = Quiet();
  Seat(tie, 2, 0, 5);
  Seat(tie, 1, 0, 5);
  tie.stock[0] = 1;
  EXPECT_EQ(tie.ReadySeat(), 1);
}

TEST(ShiftStart, TheFirstTwoGuestsOrderTheEndsOfTheMenuAndNeverLookAlike) {
  for (int seed = 0; seed < 300; seed++) {
    Cafe c;
    c.night = 7;
    c.seed = seed;
    c.Begin();
    EXPECT_NE(c.heads[0], c.heads[1]) << seed;
    EXPECT_EQ(c.orders[0], 0);
    // Night 7 has 2 + 6 / 2 = 5 dishes, so the last on the menu is 4.
    EXPECT_EQ(c.orders[1], 4);
    EXPECT_EQ(c.arrivals[1], 0);
    // Begin only prepares the shift; the clock waits for started.
    EXPECT_FALSE(c.started);
  }
  Cafe c;
  // Slot 35 holds decoration 8, whose ten seconds also count at the start: 90 becomes 100. The
  // pending mode takes effect here and not before.
  c.layout[35] = 8;
  c.pendingMode = 2;
  c.Begin();
  EXPECT_EQ(c.time, 100);
  EXPECT_EQ(c.mode, 2);
  EXPECT_EQ(c.next, 2);
  EXPECT_EQ(c.staff, (std::array<float, 2>{2, 3}));
}

// Which arrivals are VIPs or order a second dish, by their count n in the shift.
TEST(ShiftGuests, VipAndSecondDishFollowTheArrivalCount) {
  int vips = 0, seconds = 0;
  for (int night : {2, 3, 9}) {
    for (int n = 1; n <= 40; n++) {
      Cafe c = Quiet(night);
      // Guest raises the count before using it, so n - 1 makes this the n-th arrival.
      c.guests = n - 1;
      c.seed = n * 7919;
      c.Guest(2, 0);
      EXPECT_EQ(c.arrivals[2], 1);
      EXPECT_EQ(c.guests, n);
      if (n % 3 == 0) {
        EXPECT_NE(c.special[2], 0) << n;
      }
      // Special guests bring their own order and VIP rules, so they are left out of the ordinary
      // pattern.
      if (c.special[2] != 0) continue;
      // VIPs come at n = 1, 11, 16 and so on, and VIP goes before a second dish: n = 26 matches
      // both patterns and is only a VIP. n = 10 brings a second dish on nights 3 and 9 but not on
      // night 2.
      bool vip = n % 5 == 1;
      bool second = !vip && night != 2 && n % 4 == 2;
      EXPECT_EQ(c.vip[2], vip ? 1 : 0) << night << " " << n;
      EXPECT_EQ(c.bonusDish[2] > 0, second) << night << " " << n;
      if (second) {
        // The field holds the dish number plus one, so this says that the second dish differs from
        // the first, which is dish 0.
        EXPECT_NE(c.bonusDish[2] - 1, 0);
      }
      vips += vip;
      seconds += second;
    }
  }
  // These floors guard against a loop that skipped nearly everyone as special and so checked
  // nothing.
  EXPECT_GT(vips, 3);
  EXPECT_GT(seconds, 3);

  Cafe first = Quiet(1);
  for (int n = 1; n <= 12; n++) {
    first.Guest(0, 0);
    EXPECT_EQ(first.vip[0], 0);
    EXPECT_EQ(first.bonusDish[0], 0);
    EXPECT_EQ(first.special[0], 0);
  }
}

TEST(ShiftGuests, PatienceOfAnOrdinaryGuest) {
  // Night 5: 20 s + draw 4; upgrades, decoration 3, difficulty and the musician shift it.
  for (int seed = 0; seed < 20; seed++) {
    Cafe c = Quiet(5);
    c.started = false;
    c.seed = seed;
    c.perks[3] = 2;
    c.layout[30] = 3;
    c.mode = 1;
    Crew(c, 3);
    // The copy makes the same draws from the same seed. The first one has to be made and thrown
    // away, because the patience draw is the second; a new draw placed before it in Guest would
    // break this test.
    Cafe probe = c;
    probe.Roll(5);
    int draw = probe.Roll(4);
    c.Guest(0, 1);
    // Base 20, 8 for two upgrades, 3 for the decoration, the draw, 4 less for mode 1 and 4 more
    // for the musician; a draw of 2 gives 33.
    EXPECT_EQ(c.wait[0], 20 + 8 + 3 + draw - 4 + 4);
    EXPECT_EQ(c.maxWait[0], c.wait[0]);
    EXPECT_EQ(c.arrivals[0], 0);
  }
}

TEST(ShiftGuests, SpecialGuestsChangeTheirOrderAndPatience) {
  // Every third arrival is special; scan seeds for each kind.
  bool seen[9] = {};
  for (int seed = 0; seed < 400; seed++) {
    Cafe c = Quiet(20);
    // Two guests have come, so this one is the third and must be special.
    c.guests = 2;
    c.seed = seed;
    c.Guest(0, 4);
    int kind = c.special[0];
    ASSERT_GE(kind, 1);
    ASSERT_LE(kind, 7);  // royal only at special tables
    seen[kind] = true;
    EXPECT_EQ(c.vip[0], 0);
    int f = 14;  // max(14, 25 − 20) with no upgrades
    switch (kind) {
      case 1:
        // 0.57 * 14 is 7.98, above the floor of 6 s.
        EXPECT_NEAR(c.wait[0], std::max(6.0f, 0.57f * f), 1e-5f);
        break;
      case 2:
        // Stored plus one, these are dishes 5 and 6, the two that follow the ordered dish 4.
        EXPECT_EQ(c.bonusDish[0], 6);
        EXPECT_EQ(c.third[0], 7);
        EXPECT_EQ(c.wait[0], f + 8);
        break;
      case 3:
        EXPECT_NEAR(c.wait[0], 0.73f * f, 1e-5f);
        break;
      case 5:
        EXPECT_EQ(c.wait[0], f + 6);
        break;
      case 7:
        // This kind replaces the dish that was asked for, 4, by 1 or 7.
        EXPECT_TRUE(c.orders[0] == 1 || c.orders[0] == 7);
        EXPECT_EQ(c.wait[0], f);
        break;
      default:
        EXPECT_EQ(c.wait[0], f);
    }
  }
  for (int k = 1; k <= 7; k++) EXPECT_TRUE(seen[k]) << k;

  bool royal = false;
  for (int seed = 0; seed < 40 && !royal; seed++) {
    Cafe c = Quiet(25);
    // Table and chair of seat 0 are made special. This is the first arrival, so the guest does not
    // come from the rule of every third.
    c.layout[0] = 2;
    c.layout[15] = 12;
    c.seed = seed;
    c.Guest(0, 2);
    if (c.special[0] == 8) {
      royal = true;
      EXPECT_EQ(c.vip[0], 1);
    }
  }
  EXPECT_TRUE(royal);
}

TEST(ShiftGuests, CrowdAndDawnWindows) {
  struct Case {
    int mode, kind;
    float time;
    bool crowd, dawn;
  } cases[] = {
      {1, 0, 65, true, false},  {1, 0, 52, false, false}, {1, 0, 21, true, false},
      {1, 0, 15, true, true},   {1, 0, 8, false, true},   {0, 0, 60, false, false},
      {0, 1, 10, false, false}, {0, 2, 10, false, false}, {0, 3, 10, false, true},
  };
  for (const Case& k : cases) {
    Cafe c = Quiet();
    c.mode = k.mode;
    c.kind = k.kind;
    c.time = k.time;
    // A crowd needs mode 1 and comes in separate stretches of the clock: 65, 21 and 15 lie inside,
    // 52 and 8 outside. Dawn depends on the time left and on the kind, not on the mode; both need
    // a started shift.
    EXPECT_EQ(c.Crowd(), k.crowd) << k.time;
    EXPECT_EQ(c.Dawn(), k.dawn) << k.time;
    c.started = false;
    EXPECT_FALSE(c.Crowd());
    EXPECT_FALSE(c.Dawn());
  }
  Cafe over = Quiet();
  over.time = 5;
  over.done = true;
  EXPECT_FALSE(over.Dawn());
}

TEST(ShiftGuests, ASavedShiftResumesIdentically) {
  Cafe a = Quiet(9);
  a.next = 0.3f;
  a.perks[0] = 1;
  Crew(a, 1);
  // Thirty seconds of play bring the shift into a busy middle before it is saved. Stock is
  // refilled on the way so that the waiter has orders to serve.
  for (int i = 0; i < 150; i++) {
    a.stock[i % 6] = 2;
    Step(a, 0.2f);
  }
  Cafe b;
  std::string error;
  ASSERT_TRUE(ReadRecord(SaveText(a), b, error)) << error;
  for (int i = 0; i < 100; i++) {
    Step(a, 0.2f);
    Step(b, 0.2f);
  }
  // Without enough guests the two runs could agree simply because little happened.
  EXPECT_GT(a.guests, 10);
  // Any state that matters to the rules but is not saved, or loses bits on the way, would make the
  // two runs drift apart within these twenty seconds.
  EXPECT_EQ(SaveText(a), SaveText(b));
}

}  // namespace
}  // namespace tarragon
