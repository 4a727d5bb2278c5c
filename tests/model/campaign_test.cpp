/*
 * Checks the campaign around a shift: entering it, the goals and loss limits it gets, and what
 * Finish pays and records. Enter either refuses or sets up the run from the night, the kind (0
 * story, 1 and 2 endless, 3 daily) and a date. Tests then write the counters a played shift would
 * have left and call Finish, which settles stars, coins, frontier and crew energy once. The book
 * outlives the shift, so entering again on the same Cafe shows what is paid only the first time.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "model/cafe.h"
#include "model/record_json.h"
#include "tests/support/campaign_fixture.h"

namespace tarragon {
namespace {

using fixture::Opened;
using fixture::Running;

// Meets the goal of the entered shift and accounts it.
void WinShift(Cafe& c, int income = 0, int burns = 0, int lost = 0) {
  // Exactly the goal, so the other figures decide the stars: income that reaches SalesGoal earns
  // one, and service without burns or lost guests another.
  c.served = c.Goal();
  c.income = income;
  c.burns = burns;
  c.lost = lost;
  c.Finish();
}

TEST(CampaignGoals, StoryGoalsByNightAndDifficulty) {
  struct Case {
    int night, story, legacy;
  };
  for (Case k :
       {Case{1, 9, 9}, Case{8, 23, 23}, Case{10, 24, 27}, Case{13, 25, 28}, Case{60, 36, 28}}) {
    Cafe c;
    c.night = k.night;
    for (int level = 0; level < 3; level++) {
      c.legacy = false;
      // Each level adds 2 orders, or 3 under the legacy rules: night 60 at level 2 asks for 40, or
      // 34 in legacy.
      EXPECT_EQ(c.GoalFor(level), k.story + 2 * level) << "night " << k.night;
      c.legacy = true;
      EXPECT_EQ(c.GoalFor(level), k.legacy + 3 * level) << "legacy night " << k.night;
    }
  }
}

TEST(CampaignGoals, BossOrdersByDifficulty) {
  struct Case {
    int night, level, orders, cards;
  };
  for (Case k : {Case{5, 0, 5, 1}, Case{5, 1, 6, 1}, Case{5, 2, 7, 1}, Case{20, 0, 9, 3},
                 Case{20, 1, 12, 3}, Case{20, 2, 15, 3}, Case{45, 2, 14, 2}, Case{60, 2, 21, 3}}) {
    Cafe c = Opened();
    // Enter takes the difficulty from pendingMode, so it has to be set first. A level adds one
    // round of cards to the orders: night 20 deals 3 at a time and goes 9, 12, 15.
    c.pendingMode = k.level;
    ASSERT_TRUE(c.Enter(k.night, 0, 0));
    EXPECT_EQ(c.boss, k.night / 5);
    EXPECT_EQ(c.Goal(), k.orders) << "night " << k.night << " level " << k.level;
    EXPECT_EQ(c.LossCap(), -1);
    EXPECT_EQ(static_cast<int>(c.queue.size()), k.cards);
    EXPECT_EQ(c.round, 1);
    EXPECT_FLOAT_EQ(c.time, static_cast<float>(Cafe::Timers[c.boss - 1]));
    EXPECT_FLOAT_EQ(c.startedAt, c.time);
    EXPECT_FLOAT_EQ(c.entry, 2);
    // No guests come in a boss battle: the next arrival is put out of reach and every seat stays
    // empty.
    EXPECT_FLOAT_EQ(c.next, 999);
    for (int seat = 0; seat < 15; seat++) EXPECT_EQ(c.orders[seat], -1);
    EXPECT_EQ(c.SalesGoal(), 14 * k.orders);
  }
}

TEST(CampaignGoals, EndlessGoalMovesByTensAndIsNeverWon) {
  for (int type : {1, 2}) {
    Cafe c = Opened();
    c.book.frontier = 25;
    c.book.venues = 2;
    // The night asked for is not used. With frontier 25 and two venues the run plays night 13 in
    // scene 1.
    ASSERT_TRUE(c.Enter(7, type, 0));
    EXPECT_TRUE(c.Infinite());
    EXPECT_EQ(c.night, 13);
    EXPECT_EQ(c.scene, 1);
    EXPECT_FLOAT_EQ(c.time, 3600);
    EXPECT_EQ(c.LossCap(), type == 1 ? 4 : 2);
    for (int served = 0; served < 30; served++) {
      c.served = served;
      // The goal jumps ahead as soon as it is reached: 9 served still aims at 10, but 10 served
      // aims at 20. That is why Won stays false.
      EXPECT_EQ(c.Goal(), served < 10 ? 10 : served < 20 ? 20 : 30) << served;
      EXPECT_FALSE(c.Won());
    }
    c.Finish();
    EXPECT_EQ(c.book.bestRuns[type], 29);
    EXPECT_EQ(c.starCount, 0);
  }
}

TEST(CampaignGoals, LossesAgainstTheLimit) {
  struct Case {
    int level, rule, cap;
  };
  // A rule of -1 stands for a story night and a cap of -1 for no limit. Rule 2 comes from a daily
  // challenge and holds the limit at one loss even at level 0.
  for (Case k : {Case{0, -1, -1}, Case{1, -1, 3}, Case{2, -1, 1}, Case{0, 2, 1}, Case{1, 2, 1}}) {
    Cafe c = Opened();
    c.pendingMode = k.level;
    ASSERT_TRUE(c.Enter(3, k.rule < 0 ? 0 : 3, k.rule < 0 ? 0 : 20270102));
    ASSERT_EQ(c.mod, k.rule);
    EXPECT_EQ(c.LossCap(), k.cap);
    c.served = c.Goal();
    // Within the limit the shift is won; one more loss ends it, and it is never won then.
    c.lost = k.cap < 0 ? 12 : k.cap;
    EXPECT_TRUE(c.Won()) << "level " << k.level << " rule " << k.rule;
    if (k.cap >= 0) {
      c.lost = k.cap + 1;
      EXPECT_FALSE(c.Won());
    }
    c.lost = 0;
    c.served = c.Goal() - 1;
    EXPECT_FALSE(c.Won());
  }
}

TEST(CampaignGoals, RivalOrBurnLosesEvenAtTheGoal) {
  Cafe c = fixture::Battle(5);
  c.served = c.Goal();
  EXPECT_TRUE(c.Won());
  // The rival is at 1 when it has finished. It is set back before the burn is tried, so each loses
  // the shift by itself.
  c.foe = 1;
  EXPECT_FALSE(c.Won());
  c.foe = 0;
  c.failed = true;
  EXPECT_FALSE(c.Won());
  EXPECT_EQ(c.Bonus(), 0);
}

TEST(CampaignOutcome, StarsAndStarCoins) {
  Cafe c = Opened();
  ASSERT_TRUE(c.Enter(3, 0, 0));
  int coins = c.coins;
  // Meeting the sales goal with no burn and no loss gives all three stars, at 25 coins for each
  // new one.
  WinShift(c, c.SalesGoal());
  EXPECT_TRUE(c.done && c.settled && !c.live);
  EXPECT_EQ(c.starCount, 3);
  EXPECT_EQ(c.extraPay, 75);
  EXPECT_EQ(c.coins, coins + 26 + 75);  // bonus 20 + 2 * 3, then the three new stars
  EXPECT_EQ(c.book.stars[2], 3);
  EXPECT_EQ(c.book.frontier, 60);

  // A replay for fewer stars keeps the old count and pays no star coins.
  ASSERT_TRUE(c.Enter(3, 0, 0));
  coins = c.coins;
  // No income and one burn leave only the star for winning.
  WinShift(c, 0, 1);
  EXPECT_EQ(c.starCount, 1);
  EXPECT_EQ(c.extraPay, 0);
  EXPECT_EQ(c.coins, coins + 26);
  EXPECT_EQ(c.book.stars[2], 3);

  // One star first, three later: the two new stars pay 50.
  ASSERT_TRUE(c.Enter(4, 0, 0));
  WinShift(c, 0, 0, 1);
  EXPECT_EQ(c.starCount, 1);
  EXPECT_EQ(c.extraPay, 25);
  ASSERT_TRUE(c.Enter(4, 0, 0));
  WinShift(c, c.SalesGoal());
  EXPECT_EQ(c.starCount, 3);
  EXPECT_EQ(c.extraPay, 50);
}

TEST(CampaignOutcome, FirstBossWinPaysItsExtraOnce) {
  Cafe c = Opened();
  ASSERT_TRUE(c.Enter(15, 0, 0));
  int coins = c.coins;
  WinShift(c);
  EXPECT_EQ(c.starCount, 2);
  // 35 times the boss number, 3, plus 25 for each of the two new stars: 155.
  EXPECT_EQ(c.extraPay, 35 * 3 + 50);
  EXPECT_EQ(c.coins, coins + (20 + 30 + 75 + 36) + c.extraPay);

  ASSERT_TRUE(c.Enter(15, 0, 0));
  WinShift(c, c.SalesGoal());
  EXPECT_EQ(c.starCount, 3);
  // Only the third star is new, and the boss extra is not paid again.
  EXPECT_EQ(c.extraPay, 25);
}

TEST(CampaignOutcome, FrontierAdvancesAndStopsAtTheLastNight) {
  Cafe c;
  c.book.venues = 6;
  ASSERT_TRUE(c.Enter(1, 0, 0));
  WinShift(c);
  EXPECT_EQ(c.book.frontier, 2);
  // The win opened night 2 only, so night 3 is still refused although all venues are owned.
  EXPECT_FALSE(c.Enter(3, 0, 0));

  c.book.frontier = 59;
  ASSERT_TRUE(c.Enter(59, 0, 0));
  WinShift(c);
  EXPECT_EQ(c.book.frontier, 60);
  EXPECT_FALSE(c.book.finished);
  ASSERT_TRUE(c.Enter(60, 0, 0));
  WinShift(c);
  // There is no night 61 to open. The finished flag, not the frontier, tells that the last night
  // was won.
  EXPECT_EQ(c.book.frontier, 60);
  EXPECT_TRUE(c.book.finished);
}

TEST(CampaignOutcome, FinishAccountsOnce) {
  Cafe c = Opened();
  ASSERT_TRUE(c.Enter(3, 0, 0));
  WinShift(c);
  // Coins are read after the first Finish, so any second payment by the later calls would show.
  int coins = c.coins;
  c.Finish();
  c.Finish();
  EXPECT_EQ(c.coins, coins);
}

TEST(CampaignOutcome, QuestPrizeIsPaidOnce) {
  Cafe c = Opened();
  ASSERT_TRUE(c.Enter(3, 0, 0));
  EXPECT_EQ(c.Quest(), 7);
  EXPECT_EQ(c.Prize(), 27);
  c.fast = 6;
  EXPECT_FALSE(c.Collect());
  c.fast = 7;
  int coins = c.coins;
  EXPECT_TRUE(c.Collect());
  // The second call is refused because the first marked the prize as claimed, although fast still
  // meets the quest.
  EXPECT_FALSE(c.Collect());
  EXPECT_EQ(c.coins, coins + 27);
  EXPECT_EQ(c.questCoins, 27);

  // Finish pays an earned prize that was not collected, also for a lost shift.
  ASSERT_TRUE(c.Enter(20, 0, 0));
  EXPECT_EQ(c.Quest(), 12);
  EXPECT_EQ(c.Prize(), 48);
  c.fast = 12;
  coins = c.coins;
  c.Finish();
  // Nothing was served, so a rise of exactly 48 also shows that the lost shift paid no bonus.
  EXPECT_EQ(c.coins, coins + 48);
  EXPECT_TRUE(c.claimed);
}

TEST(CampaignOutcome, DailyPrizeOncePerDate) {
  Cafe c;
  ASSERT_TRUE(c.Enter(0, 3, 20270103));
  EXPECT_EQ(c.mod, 3);
  EXPECT_EQ(c.Goal(), 17);
  EXPECT_EQ(c.DailyPrize(), 165);
  int coins = c.coins;
  WinShift(c);
  EXPECT_EQ(c.extraPay, 165);
  // The book keeps the date of the last prize. The same date then pays nothing, while the next one
  // pays its own 175.
  EXPECT_EQ(c.book.dailyClaim, 20270103);
  // The bonus is 20 + 2 * 4, because the challenge plays as night 4.
  EXPECT_EQ(c.coins, coins + 28 + 165);
  EXPECT_EQ(c.book.stars[3], 0);  // a daily challenge earns no campaign stars

  ASSERT_TRUE(c.Enter(0, 3, 20270103));
  WinShift(c);
  EXPECT_EQ(c.extraPay, 0);

  ASSERT_TRUE(c.Enter(0, 3, 20270104));
  WinShift(c);
  EXPECT_EQ(c.extraPay, 175);
}

TEST(CampaignOutcome, DailyChallengeTakesTheDateItIsGiven) {
  Cafe c;
  ASSERT_TRUE(c.Enter(9, 3, 20270106));
  EXPECT_EQ(c.runDay, 20270106);
  EXPECT_EQ(c.mod, 0);
  // The night argument, 9, has no effect on a daily challenge.
  EXPECT_EQ(c.night, 4);
  EXPECT_EQ(c.scene, 0);
  EXPECT_FLOAT_EQ(c.time, 65);
  EXPECT_FLOAT_EQ(c.nextEvent, 8);
  EXPECT_EQ(c.LossCap(), -1);
  ASSERT_TRUE(c.Enter(0, 3, 20270107));
  // The next date brings another rule and 85 seconds, so the 65 above belongs to the first date's
  // rule and not to daily challenges in general.
  EXPECT_FLOAT_EQ(c.time, 85);
}

// The same date gives the same guests, incidents and times, whatever was played before.
TEST(CampaignOutcome, DailyChallengeReplaysTheSameShift) {
  struct Trace {
    std::vector<int> seen;
    std::string start;
    bool operator==(const Trace&) const = default;
  };
  auto play = [](Cafe& c) {
    Trace t;
    c.Enter(0, 3, 20270105);
    t.start = SaveText(c);
    c.started = true;
    // At most 80 seconds of play in fixed steps. The step size must be the same in every run for
    // the traces to be comparable.
    for (int step = 0; step < 800 && !c.done; step++) {
      c.Tick(0.1f, nullptr, nullptr, nullptr);
      if (c.warning > 0 && t.seen.size() % 2 == 0) t.seen.push_back(c.incident);
      if (c.warning <= 0 && t.seen.size() % 2 == 1) t.seen.push_back(step);
      for (int seat = 0; seat < 3; seat++) t.seen.push_back(c.orders[seat]);
    }
    return t;
  };
  Cafe c;
  Trace first = play(c);
  // Progress changes between the runs to show that it does not reach the guests or incidents. The
  // saved texts differ for that reason, so only the seen lists are compared.
  c.coins += 500;
  c.book.frontier = 7;
  Trace second = play(c);
  EXPECT_EQ(first.seen, second.seen);
  EXPECT_NE(first.start.find("\"mod\":5"), std::string::npos);
  // A fresh Cafe rules out anything carried over inside the first one.
  Cafe other;
  Trace third = play(other);
  EXPECT_EQ(first.seen, third.seen);
}

TEST(CampaignModes, SetModeBeforeAndDuringTheShift) {
  Cafe c = Opened();
  ASSERT_TRUE(c.Enter(3, 0, 0));
  auto wait = c.wait, maxWait = c.maxWait;
  // Before the clock starts the new mode applies at once: the two seated guests lose 8 seconds
  // from both their wait and its maximum, while the empty third seat is left alone.
  c.SetMode(2);
  EXPECT_EQ(c.mode, 2);
  EXPECT_EQ(c.pendingMode, 2);
  EXPECT_FLOAT_EQ(c.next, 2);
  for (int seat = 0; seat < 2; seat++) {
    ASSERT_GE(c.orders[seat], 0);
    EXPECT_FLOAT_EQ(c.wait[seat], wait[seat] - 8);
    EXPECT_FLOAT_EQ(c.maxWait[seat], maxWait[seat] - 8);
  }
  EXPECT_FLOAT_EQ(c.wait[2], wait[2]);

  // Only modes 0 to 2 exist; others are ignored and the earlier choice stands.
  c.SetMode(3);
  c.SetMode(-1);
  EXPECT_EQ(c.pendingMode, 2);

  // Once the clock runs, only the next shift changes.
  c.started = true;
  wait = c.wait;
  c.SetMode(0);
  EXPECT_EQ(c.pendingMode, 0);
  EXPECT_EQ(c.mode, 2);
  EXPECT_EQ(c.wait, wait);

  c.done = true;
  // After the shift is done even the pending mode no longer changes.
  c.SetMode(1);
  EXPECT_EQ(c.pendingMode, 0);
}

TEST(CampaignModes, EnterRefusalsChangeNothing) {
  Cafe c;
  c.book.frontier = 20;
  // Comparing whole saves catches a change to any saved field, not just the ones a test would
  // think of.
  std::string before = SaveText(c);
  // Two unknown kinds, two nights outside 1 to 60, one beyond the frontier, and night 11, which
  // the frontier allows but whose venue is not owned. Night 10 below is accepted with the same
  // book.
  for (auto [n, type] : {std::pair{1, -1}, {1, 4}, {0, 0}, {61, 0}, {21, 0}, {11, 0}})
    EXPECT_FALSE(c.Enter(n, type, 0)) << n << " " << type;
  EXPECT_FALSE(c.Enter(1, 3, -20270101));
  EXPECT_EQ(SaveText(c), before);
  EXPECT_TRUE(c.Enter(10, 0, 0));
  EXPECT_TRUE(c.live);
  EXPECT_FALSE(c.started);
}

TEST(CampaignOutcome, CrewRecoversOnlyFromNightTen) {
  for (int night : {9, 11}) {
    Cafe c = Opened();
    ASSERT_TRUE(c.Enter(night, 0, 0));
    // Member 2 worked the shift and regains 12, while those off the team regain 40, capped at 100:
    // 50 becomes 90, and 90 becomes 100 instead of 130.
    fixture::OnTeam(c, 2, 50);
    c.book.energy[3] = 50;
    c.book.energy[4] = 90;
    c.Finish();
    bool recovers = night >= 10;
    EXPECT_FLOAT_EQ(c.book.energy[2], recovers ? 62 : 50) << night;
    EXPECT_FLOAT_EQ(c.book.energy[3], recovers ? 90 : 50) << night;
    EXPECT_FLOAT_EQ(c.book.energy[4], recovers ? 100 : 90) << night;
  }
  Cafe c = Opened();
  ASSERT_TRUE(c.Enter(11, 0, 0));
  // Legacy shifts have no recovery, even after night 10.
  c.legacy = true;
  c.book.energy[3] = 50;
  c.Finish();
  EXPECT_FLOAT_EQ(c.book.energy[3], 50);
}

// A member resting when the shift ends and lifted to full energy by the night off wakes up: no
// shift step before night 10 would clear the rest, and a drink is refused at full energy.
TEST(CampaignOutcome, FullEnergyEndsTheRest) {
  Cafe c;
  c.coins = 1000;
  ASSERT_TRUE(c.Buy(4));
  c.book.frontier = 13;
  c.book.venues = 2;
  ASSERT_TRUE(c.Enter(12, 0, 0));
  c.book.rest[0] = true;
  c.book.energy[0] = 95;
  c.started = true;
  // Less than one step is left on the clock, so the single Tick ends the shift and settles it
  // through the normal path.
  c.time = 0.05f;
  c.Tick(0.1f, nullptr, nullptr, nullptr);
  ASSERT_TRUE(c.done);
  EXPECT_FLOAT_EQ(c.book.energy[0], 100);
  EXPECT_FALSE(c.book.rest[0]);
  EXPECT_TRUE(c.Active(0));

  // Short of full, the rest goes on.
  Cafe d = Opened();
  ASSERT_TRUE(d.Enter(11, 0, 0));
  d.book.hired[2] = true;
  d.book.rest[2] = true;
  d.book.energy[2] = 30;
  d.Finish();
  // 30 + 40 = 70, short of the full 100 that would end the rest.
  EXPECT_FLOAT_EQ(d.book.energy[2], 70);
  EXPECT_TRUE(d.book.rest[2]);
}

// A script or a damaged save may put anything in these fields; the rules must stay defined.
TEST(CampaignGoals, ExtremeFieldsStayInRange) {
  for (int value : {INT32_MAX, INT32_MIN, -1}) {
    Cafe c;
    c.night = c.mode = c.served = c.mod = c.boss = value;
    c.book.venues = value;
    for (int kind : {0, 1, 3}) {
      c.kind = kind;
      // A story run has no boss here so that GoalFor gets past the boss case and works on the
      // extreme night and level.
      c.boss = kind == 0 ? 0 : value;
      // The comparison holds for every int; what counts is that each call completes for such
      // input. The results of the calls below are dropped for the same reason.
      for (int level : {0, 2, value}) EXPECT_GE(c.GoalFor(level), INT32_MIN);
      c.SalesGoal();
      c.Bonus();
      c.Quest();
      c.Prize();
      c.DailyPrize();
      c.LossCap();
    }
    c.SetMode(1);
    // All three values lie outside the nights 1 to 60, so Enter must refuse them whatever the book
    // says.
    EXPECT_FALSE(c.Enter(value, 0, 0));
  }
}

}  // namespace
}  // namespace tarragon
