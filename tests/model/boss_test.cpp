/*
 * Plays boss battles through their card queue and checks which hand-ins are taken, what they pay
 * and how a battle ends. A battle deals rounds of cards, each card naming a dish; Hand takes a
 * card when its dish is in stock and the boss's rules allow it, and an emptied round brings the
 * next until the goal is met. Time works against the player through StepCampaign and Tick, which
 * advance the rival and the spells. Tests set stock, queue and timers directly to isolate one
 * rule.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/cafe.h"
#include "tests/support/campaign_fixture.h"

namespace tarragon {
namespace {

using fixture::Battle;
using fixture::StepUntil;

// The non-joiner is invisible in source text, so the expected message is put together from this
// escape.
const std::string Zwnj = "\u200c";

// Five portions of every dish, so that a refused hand-in cannot be blamed on stock.
void StockAll(Cafe& c) {
  std::fill(c.stock.begin(), c.stock.end(), 5);
}

TEST(BossRules, RulesByBoss) {
  // Indexed by boss number, with 0 for no boss. The letters must stand in the order they are
  // appended below, O, T, S, R, so boss 10 is "TS". The loop runs one past the table to show that
  // an unknown boss has no rules.
  const char* rules[13] = {"", "", "O", "S", "T", "R", "OTSR", "", "OT", "S", "TS", "R", "OTSR"};
  for (int b = 0; b <= 13; b++) {
    Cafe c;
    c.boss = b;
    std::string have;
    if (c.Ordered()) have += "O";
    if (c.Triple()) have += "T";
    if (c.Magic()) have += "S";
    if (c.Races()) have += "R";
    EXPECT_EQ(have, b < 13 ? rules[b] : "") << "boss " << b;
  }
}

TEST(BossRules, CardsOfARoundShowDifferentDishes) {
  for (int b : {2, 4, 12}) {
    Cafe c = Battle(b);
    for (int round = 0; round < 3; round++) {
      std::vector<int> cards(c.queue.begin(), c.queue.end());
      // std::unique compares neighbours only, hence the sorted copy; the queue itself keeps its
      // order.
      std::sort(cards.begin(), cards.end());
      EXPECT_EQ(std::unique(cards.begin(), cards.end()), cards.end()) << "boss " << b;
      for (int dish : cards) {
        EXPECT_GE(dish, 0);
        EXPECT_LT(dish, c.Dishes());
      }
      c.Refill();
    }
  }
}

TEST(BossRules, HandRefusals) {
  Cafe c = Battle(1);
  StockAll(c);
  // Each cause of refusal is undone before the next one is set, so every check fails for a single
  // reason.
  c.entry = 1;
  EXPECT_FALSE(c.Hand(0));
  c.entry = 0;
  EXPECT_FALSE(c.Hand(-1));
  // Boss 1 deals one card, so index 1 is already past the end.
  EXPECT_FALSE(c.Hand(1));
  c.failed = true;
  EXPECT_FALSE(c.Hand(0));
  c.failed = false;
  c.queue[0] = 9;  // a card from a damaged save
  EXPECT_FALSE(c.Hand(0));
  c.queue[0] = 1;
  c.stock[1] = 0;
  EXPECT_FALSE(c.Hand(0));
  EXPECT_EQ(c.flashText, "اول این غذا را آماده کن");
  EXPECT_EQ(c.served, 0);

  // A story night refuses even with a card and full stock in place: cards belong to boss battles.
  Cafe story = fixture::Running(3);
  story.queue = {0};
  StockAll(story);
  EXPECT_FALSE(story.Hand(0));
}

TEST(BossRules, HandInPaysAndWinsAtTheLimit) {
  Cafe c = Battle(1);
  c.book.licenses[0] = true;
  c.book.quality[0] = 2;
  c.queue = {0};
  c.stock[0] = 1;
  int coins = c.coins;
  ASSERT_TRUE(c.Hand(0));
  EXPECT_EQ(c.lastPay, 9 + 12 + 6);
  EXPECT_EQ(c.coins, coins + 27);
  EXPECT_EQ(c.income, 27);
  EXPECT_EQ(c.served, 1);
  EXPECT_EQ(c.fast, 1);
  EXPECT_EQ(c.streak, 1);
  EXPECT_EQ(c.charge, 1);
  EXPECT_EQ(c.lastDish, 0);
  EXPECT_EQ(c.stock[0], 0);
  EXPECT_TRUE(c.perfect);
  EXPECT_FLOAT_EQ(c.flair, 1);
  EXPECT_EQ(c.round, 2);  // the single card was handed in: a new one is dealt
  ASSERT_EQ(c.queue.size(), 1u);

  // During a moon rush: half as much again, rounded up, and no charge.
  c.rush = 5;
  c.queue = {0};
  c.stock[0] = 1;
  ASSERT_TRUE(c.Hand(0));
  EXPECT_EQ(c.lastPay, 41);  // ceil(1.5 * 27)
  EXPECT_EQ(c.charge, 1);
  c.rush = 0;

  // Two of the five orders are in. Three more hand-ins finish the battle, and the last deals no
  // new card, so the round stays at 5.
  StockAll(c);
  while (!c.done && c.Hand(0)) {
  }
  EXPECT_EQ(c.served, 5);
  EXPECT_TRUE(c.done && c.settled);
  EXPECT_TRUE(c.Won());
  EXPECT_EQ(c.round, 5);
  EXPECT_EQ(c.book.frontier, 60);
  EXPECT_GE(c.extraPay, 35);
  EXPECT_FALSE(c.Hand(0));
}

TEST(BossRules, LastRoundDealsOnlyWhatIsLeft) {
  Cafe c = Battle(5);
  ASSERT_EQ(c.Goal(), 9);
  StockAll(c);
  // Two cards a round: eight hand-ins use up four rounds, and the fifth deals one card for the
  // ninth order.
  for (int i = 0; i < 8; i++) ASSERT_TRUE(c.Hand(i % 2));
  EXPECT_EQ(c.queue.size(), 1u);
  EXPECT_EQ(c.round, 5);
}

TEST(BossRules, OrderedBossWantsTheFirstCardFirst) {
  Cafe c = Battle(2);
  ASSERT_EQ(c.queue.size(), 2u);
  StockAll(c);
  EXPECT_FALSE(c.Hand(1));
  EXPECT_EQ(c.flashText, "از شمارهٔ کوچک" + Zwnj + "تر شروع کن");
  EXPECT_EQ(c.served, 0);
  EXPECT_TRUE(c.Hand(0));
  EXPECT_TRUE(c.Hand(1));
  EXPECT_EQ(c.round, 2);
}

TEST(BossRules, TripleBossWantsAllThreeForTheFirstHandIn) {
  Cafe c = Battle(4);
  ASSERT_EQ(c.queue.size(), 3u);
  c.stock[c.queue[0]] = 1;
  c.stock[c.queue[1]] = 1;
  EXPECT_FALSE(c.Hand(0));
  EXPECT_EQ(c.flashText, "اول هر سه غذا را آماده کن");
  c.stock[c.queue[2]] = 1;
  EXPECT_TRUE(c.Hand(2));  // boss 4 keeps no order
  // Later hand-ins of the round need only their own dish.
  c.stock[c.queue[1]] = 0;
  EXPECT_FALSE(c.Hand(1));
  EXPECT_EQ(c.flashText, "اول این غذا را آماده کن");
  EXPECT_TRUE(c.Hand(0));
}

TEST(BossRules, RivalFinishesAfterNinetyPercentUnlessTimeStands) {
  Cafe c = Battle(5);
  ASSERT_FLOAT_EQ(c.startedAt, 40);
  for (int i = 0; i < 100; i++) c.StepCampaign(0.1f, 0);
  EXPECT_FLOAT_EQ(c.foe, 0);
  // The rival needs 0.9 * 40 = 36 seconds; the tolerance allows about one 0.1 second step. The 100
  // steps before it passed zero as the second argument, which is why they did not move the rival.
  int steps = StepUntil(c, 60, [&] { return c.done; });
  EXPECT_NEAR(steps * 0.1, 36, 0.11);
  EXPECT_FALSE(c.Won());
  EXPECT_EQ(c.starCount, 0);
}

TEST(BossRules, WizardTimeStopHoldsTheRivalThroughTick) {
  Cafe c = Battle(11);
  c.freeze = 5;
  // Four of the five frozen seconds pass here, so neither the rival nor the clock moves and one
  // frozen second is left for the next call.
  c.Tick(4.0f, nullptr, nullptr, nullptr);
  EXPECT_FLOAT_EQ(c.foe, 0);
  EXPECT_FLOAT_EQ(c.time, 55);
  c.Tick(2.0f, nullptr, nullptr, nullptr);
  // Of those two seconds the first was still stopped: about one second of rivalry.
  EXPECT_GT(c.foe, 0.85 / (0.9 * 55));
  EXPECT_LT(c.foe, 1.05 / (0.9 * 55));
}

TEST(BossRules, SpellChangesCardsOnItsRhythm) {
  // Thirty seconds hold spells at about 8, 13, 18, 23 and 28 for boss 9, and at 8, 17 and 26 for
  // boss 3, just the three required below.
  for (auto [b, every] : {std::pair{9, 5.0}, {3, 9.0}}) {
    Cafe c = Battle(b);
    std::vector<double> changes;
    for (int step = 1; step <= 300; step++) {
      std::vector<int32_t> before = c.queue;
      float curse = c.curse;
      c.StepCampaign(0.1f, 0.1f);
      // The curse timer falls between spells, so a rise marks the step in which one was cast.
      if (c.curse <= curse) continue;
      changes.push_back(step * 0.1);
      int changed = 0;
      for (size_t i = 0; i < c.queue.size(); i++) {
        if (c.queue[i] == before[i]) continue;
        changed++;
        // The new dish must not have been on any card of the round, which keeps the cards
        // different from each other.
        EXPECT_EQ(std::count(before.begin(), before.end(), c.queue[i]), 0);
      }
      EXPECT_EQ(changed, 1);
      EXPECT_EQ(c.flashText, "طلسم! سفارش عوض شد");
    }
    ASSERT_GE(changes.size(), 3u) << "boss " << b;
    EXPECT_NEAR(changes[0], 8, 0.11);
    for (size_t i = 1; i < changes.size(); i++)
      EXPECT_NEAR(changes[i] - changes[i - 1], every, 0.11) << "boss " << b;
  }
}

TEST(BossRules, SpellSparesHandedInCards) {
  Cafe c = Battle(3);
  StockAll(c);
  ASSERT_TRUE(c.Hand(0));
  int pending = c.queue[1];
  // The condition is never true, so this runs the full 8.2 seconds, just past the first spell at
  // 8. A handed-in card reads -1, leaving card 1 as the only one to change.
  StepUntil(c, 8.2f, [] { return false; });
  EXPECT_EQ(c.queue[0], -1);
  EXPECT_NE(c.queue[1], pending);
}

}  // namespace
}  // namespace tarragon
