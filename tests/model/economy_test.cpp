/*
 * Checks what the cafe charges, what it refuses to sell and what a purchase changes. The tests
 * build a Cafe by value, write the needed state straight into its fields, call a purchase method
 * and compare coins, book and perks afterwards. Crew tests follow hired members through team, rest
 * and energy, and the later tests show purchases reaching dishes and guests of a shift in play. A
 * refused purchase returns false and has to leave the coins alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/cafe.h"
#include "tests/support/rules_fixture.h"

namespace tarragon {
namespace {

using rules::Cooking;
using rules::Crew;
using rules::Quiet;
using rules::Seat;

Cafe Rich(int coins = 100000) {
  Cafe c;
  c.coins = coins;
  return c;
}

// Buys every level of every perk and checks each price as it is paid.
TEST(Economy, UpgradePrices) {
  const std::vector<int> prices[5] = {
      {90, 225}, {65, 163, 260}, {75, 188}, {60, 150}, {220, 550, 880}};
  for (int i = 0; i < 5; i++) {
    Cafe c = Rich();
    for (int price : prices[i]) {
      EXPECT_EQ(c.Cost(i), price) << i;
      int before = c.coins;
      ASSERT_TRUE(c.Buy(i));
      EXPECT_EQ(before - c.coins, price);
    }
    // At the limit Cost gives -1 in place of a price, and Buy has to refuse before it uses that as
    // an amount.
    EXPECT_EQ(c.Cost(i), -1);
    EXPECT_EQ(c.perks[i], Cafe::Limit[i]);
    int before = c.coins;
    EXPECT_FALSE(c.Buy(i));
    EXPECT_EQ(c.coins, before);
  }
  EXPECT_EQ(Rich().Stoves(), 1);
  Cafe c = Rich();
  // Perk 2 adds one stove a level to the one a new cafe has: 1 + 2 = 3.
  c.Buy(2);
  c.Buy(2);
  EXPECT_EQ(c.Stoves(), 3);
}

TEST(Economy, OtherPrices) {
  struct Case {
    const char* what;
    int paid;
    bool (*buy)(Cafe&);
    // Brings the cafe into the state the purchase requires; null when a new cafe already
    // qualifies.
    void (*set)(Cafe&);
  } cases[] = {
      {"cleaner", 165, [](Cafe& c) { return c.Hire(2); }, nullptr},
      {"musician", 195, [](Cafe& c) { return c.Hire(3); }, nullptr},
      {"wizard", 310, [](Cafe& c) { return c.Hire(4); }, nullptr},
      {"repairman", 230, [](Cafe& c) { return c.Hire(5); }, nullptr},
      {"head chef", 220, [](Cafe& c) { return c.Hire(0); }, nullptr},
      {"waiter", 90, [](Cafe& c) { return c.Hire(1); }, nullptr},
      {"quality 0 of dish 0", 90, [](Cafe& c) { return c.Improve(0); }, nullptr},
      {"quality 2 of dish 7", 900, [](Cafe& c) { return c.Improve(7); },
       [](Cafe& c) { c.book.quality[7] = 2; }},
      {"training 0", 120, [](Cafe& c) { return c.Train(3); },
       [](Cafe& c) { c.book.hired[3] = true; }},
      {"training 2", 360, [](Cafe& c) { return c.Train(3); },
       [](Cafe& c) { c.book.hired[3] = true, c.book.stamina[3] = 2; }},
      {"drink", 35, [](Cafe& c) { return c.Drink(2); },
       [](Cafe& c) { c.book.hired[2] = true, c.book.energy[2] = 3; }},
      {"realm 1", 1950, [](Cafe& c) { return c.BuyVenue(1); },
       [](Cafe& c) { c.book.frontier = 11; }},
      {"realm 5", 11900, [](Cafe& c) { return c.BuyVenue(5); },
       [](Cafe& c) { c.book.frontier = 51, c.book.venues = 5; }},
      {"licence 0", 140, [](Cafe& c) { return c.BuyLicense(0); }, nullptr},
      {"licence 3", 665, [](Cafe& c) { return c.BuyLicense(3); },
       [](Cafe& c) { c.book.venues = 4; }},
  };
  for (const Case& k : cases) {
    Cafe c = Rich();
    if (k.set) k.set(c);
    int before = c.coins;
    EXPECT_TRUE(k.buy(c)) << k.what;
    EXPECT_EQ(before - c.coins, k.paid) << k.what;
    // One coin short is refused and changes nothing.
    Cafe poor = Rich(k.paid - 1);
    // The poor cafe gets the same preparation, so the missing coin is the only reason for the
    // refusal: 34 coins against 35 for a drink.
    if (k.set) k.set(poor);
    Cafe same = poor;
    EXPECT_FALSE(k.buy(poor)) << k.what;
    EXPECT_EQ(poor.coins, same.coins);
    EXPECT_EQ(poor.book.hired, same.book.hired);
    EXPECT_EQ(poor.perks, same.perks);
  }
}

TEST(Economy, RealmAndLicencePrices) {
  const int realm[6] = {0, 1950, 4500, 7250, 9800, 11900};
  const int licence[6] = {140, 315, 490, 665, 840, 1015};
  for (int i = 0; i < 6; i++) {
    Cafe c = Rich();
    // Realm 0 is open from the start, hence at least 1. For i = 3, three realms are open and the
    // frontier is 31, just enough for realm 3.
    c.book.venues = std::max(1, i);
    c.book.frontier = 10 * i + 1;
    if (i > 0) {
      ASSERT_TRUE(c.BuyVenue(i));
      EXPECT_EQ(100000 - c.coins, realm[i]);
    }
    int before = c.coins;
    // Licence i needs realm i open, so this has to follow BuyVenue. The price is 140 + 175 · i, so
    // 665 for i = 3.
    ASSERT_TRUE(c.BuyLicense(i));
    EXPECT_EQ(before - c.coins, licence[i]);
  }
}

TEST(Economy, ExactlyEnoughCoins) {
  Cafe c = Rich(35);
  c.book.hired[2] = true;
  c.book.energy[2] = 0;
  c.book.rest[2] = true;
  EXPECT_TRUE(c.Drink(2));
  EXPECT_EQ(c.coins, 0);
  EXPECT_EQ(c.book.energy[2], 100);
  EXPECT_FALSE(c.book.rest[2]);
  EXPECT_FALSE(c.Drink(2));       // already full
  EXPECT_FALSE(Rich().Drink(4));  // not hired
}

TEST(Economy, RealmsOpenInOrderAfterTheirPredecessorIsFinished) {
  Cafe c = Rich();
  c.book.frontier = 10;
  EXPECT_FALSE(c.BuyVenue(1));
  c.book.frontier = 11;
  EXPECT_FALSE(c.BuyVenue(2));  // not the next realm
  EXPECT_FALSE(c.BuyVenue(0));
  EXPECT_TRUE(c.BuyVenue(1));
  EXPECT_EQ(c.book.venues, 2);
  EXPECT_FALSE(c.BuyVenue(2));  // night 20 not won
  c.book.frontier = 21;
  EXPECT_TRUE(c.BuyVenue(2));
  EXPECT_FALSE(c.BuyVenue(6));

  EXPECT_FALSE(c.BuyLicense(3));  // realm 3 not open
  EXPECT_TRUE(c.BuyLicense(2));
  EXPECT_FALSE(c.BuyLicense(2));
  EXPECT_TRUE(c.book.licenses[2]);
}

TEST(Economy, LevelsStopAtThree) {
  Cafe c = Rich();
  c.book.quality[4] = 3;
  EXPECT_FALSE(c.Improve(4));
  c.book.hired[5] = true;
  c.book.stamina[5] = 3;
  EXPECT_FALSE(c.Train(5));
  EXPECT_FALSE(c.Train(4));  // not hired
  EXPECT_EQ(c.coins, 100000);
}

TEST(Crew, TheChefJoinsTheTeamOnlyWhenThereIsRoom) {
  Cafe c = Rich(220);
  EXPECT_TRUE(c.Buy(4));
  EXPECT_TRUE(c.book.hired[0]);
  EXPECT_EQ(c.book.team, std::vector<int>{0});
  EXPECT_TRUE(c.HasChef());

  Cafe full = Rich(220);
  // Three members fill the team. The chef is still paid for and hired, but stays off the team
  // until someone leaves.
  for (int id : {2, 3, 4}) Crew(full, id);
  EXPECT_TRUE(full.Buy(4));
  EXPECT_TRUE(full.book.hired[0]);
  EXPECT_EQ(full.book.team, (std::vector<int>{2, 3, 4}));
  EXPECT_FALSE(full.HasChef());
  EXPECT_FALSE(full.Toggle(0));  // the team is full
  EXPECT_TRUE(full.Toggle(3));
  EXPECT_TRUE(full.Toggle(0));
  EXPECT_EQ(full.book.team, (std::vector<int>{2, 4, 0}));
  EXPECT_TRUE(full.HasChef());
  EXPECT_FALSE(full.Hire(0));  // already hired
}

TEST(Crew, ActiveMeansOnTheTeamAwakeAndWithEnergy) {
  Cafe c = Rich();
  EXPECT_TRUE(c.Hire(2));
  EXPECT_TRUE(c.Active(2));
  c.book.rest[2] = true;
  EXPECT_FALSE(c.Active(2));
  c.book.rest[2] = false;
  c.book.energy[2] = 0;
  EXPECT_FALSE(c.Active(2));
  c.book.energy[2] = 50;
  EXPECT_TRUE(c.Toggle(2));
  EXPECT_FALSE(c.Active(2));
  EXPECT_FALSE(c.Toggle(3));  // not hired
}

TEST(Crew, WaitersNeedTheUpgradeAndTheWaiter) {
  Cafe c = Rich();
  EXPECT_EQ(c.Waiters(), 0);
  // Hiring member 1 also raises perk 0 to level 1. Waiters gives that level while the member is on
  // the team and 0 otherwise.
  EXPECT_TRUE(c.Hire(1));
  EXPECT_EQ(c.perks[0], 1);
  EXPECT_EQ(c.Waiters(), 1);
  EXPECT_TRUE(c.Buy(0));
  EXPECT_EQ(c.Waiters(), 2);
  c.Toggle(1);
  EXPECT_EQ(c.Waiters(), 0);
}

TEST(Crew, TheTeamIsFrozenWhileAShiftRuns) {
  Cafe c = Rich();
  c.Hire(2);
  c.live = true;
  c.started = true;
  EXPECT_FALSE(c.Toggle(2));
  EXPECT_TRUE(c.Hire(3));  // buying still works mid-shift
  // With live still set, clearing started alone is enough to unlock the team.
  c.started = false;
  EXPECT_TRUE(c.Toggle(2));
}

// The chef divides cooking time by 1, 1.2, 1.3 or 1.4 at levels 0 to 3. A purchase rescales the
// dish under way by old over new divisor: from level 1 to 2, a remaining 2 s becomes 2 · 1.2 /
// 1.3, about 1.85 s. The duration shrinks alike, which keeps the share already cooked.
TEST(Upgrades, AChefLevelSpeedsUpTheDishOnTheStove) {
  struct Case {
    int level;
    float factor;
  } cases[] = {{0, 1 / 1.2f}, {1, 1.2f / 1.3f}, {2, 1.3f / 1.4f}};
  for (const Case& k : cases) {
    Cafe c = Quiet();
    c.coins = 10000;
    c.perks[4] = k.level;
    // At level 0 the purchase itself brings the chef onto the empty team, and the speed-up applies
    // at once.
    if (k.level > 0) Crew(c, 0);
    Cooking(c, 0, 1, 2);
    EXPECT_TRUE(c.Buy(4));
    EXPECT_NEAR(c.cook[0], 2 * k.factor, 1e-5f);
    EXPECT_NEAR(c.duration[0], 2 * k.factor, 1e-5f);
  }
  // Hired onto a full team, the chef is not cooking: the stoves keep their pace.
  Cafe full = Quiet();
  full.coins = 1000;
  for (int id : {2, 3, 4}) Crew(full, id);
  Cooking(full, 0, 1, 2);
  EXPECT_TRUE(full.Buy(4));
  EXPECT_EQ(full.cook[0], 2);
}

TEST(Upgrades, PatienceReachesTheGuestsAlreadyWaiting) {
  Cafe c = Quiet();
  c.coins = 100;
  Seat(c, 0, 0, 7, 10);
  // Seat 1 is eating, so its patience must not change. Seat 0 gains 4 s on both values: 7 to 11
  // and 10 to 14.
  c.eating[1] = 2;
  EXPECT_TRUE(c.Buy(3));
  EXPECT_EQ(c.wait[0], 11);
  EXPECT_EQ(c.maxWait[0], 14);
  EXPECT_EQ(c.wait[1], Quiet().wait[1]);
}

TEST(Upgrades, TheCatPaysOncePerShift) {
  Cafe c = Rich(0);
  EXPECT_FALSE(c.Pet());  // no cat
  c.layout[37] = 10;
  EXPECT_TRUE(c.Pet());
  EXPECT_FALSE(c.Pet());
  EXPECT_EQ(c.coins, 15);
  EXPECT_EQ(c.questCoins, 15);
  // Begin makes the cat pay again, but Pet still refuses while done is set.
  c.Begin();
  c.done = true;
  EXPECT_FALSE(c.Pet());
  c.done = false;
  EXPECT_TRUE(c.Pet());
}

}  // namespace
}  // namespace tarragon
