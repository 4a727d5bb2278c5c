/*
 * Steps the campaign logic in tenths of a second and checks incidents, crew energy, the wizard's
 * spell and guests who change their order. Forecast sets an incident with a warning; it takes
 * effect when the warning has run out, and ends when its time is over or the player has dealt with
 * it. StepCampaign takes the frame time and the game clock separately, since they differ while
 * time is stopped. The tests write Cafe's fields directly, so the order of setup and steps
 * matters.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/cafe.h"
#include "tests/support/campaign_fixture.h"

namespace tarragon {
namespace {

using fixture::OnTeam;
using fixture::Running;
using fixture::StepUntil;

const std::string Zwnj = "\u200c";

// Announces `id` and runs the campaign logic through its 3-second warning.
void Start(Cafe& c, int id) {
  c.Forecast(id);
  // An ASSERT that fails in here returns from this helper only; the calling test goes on with its
  // next line.
  ASSERT_EQ(c.incident, id);
  ASSERT_EQ(c.EventOn(), -1);
  StepUntil(c, 4, [&] { return c.warning <= 0; });
  ASSERT_EQ(c.EventOn(), id);
}

// Each announcement of a shift as (incident, step), over `seconds` of game clock.
std::vector<std::pair<int, int>> Announcements(Cafe& c, float seconds) {
  std::vector<std::pair<int, int>> seen;
  for (int step = 0; step < static_cast<int>(seconds * 10); step++) {
    float before = c.warning;
    c.StepCampaign(0.1f, 0.1f);
    // The warning otherwise counts down, so a rise marks a new announcement.
    if (c.warning > before) seen.emplace_back(c.incident, step);
  }
  return seen;
}

TEST(Incidents, NeverTwiceInARowAndRepeatableFromTheSeed) {
  Cafe a = Running(12);
  Cafe b = Running(12);
  ASSERT_EQ(a.seed, b.seed);
  auto first = Announcements(a, 2000);
  auto second = Announcements(b, 2000);
  ASSERT_GT(first.size(), 40u);
  EXPECT_EQ(first, second);
  // 18 s are 180 steps, so the index counted from 0 is 179, or 180 after rounding.
  EXPECT_NEAR(first[0].second, 179.5, 1);  // the first comes after 18 s of clock
  std::vector<int> counts(6, 0);
  for (size_t i = 0; i < first.size(); i++) {
    counts[first[i].first]++;
    if (i == 0) continue;
    EXPECT_NE(first[i].first, first[i - 1].first) << i;
    EXPECT_GE(first[i].second - first[i - 1].second, 259) << i;
  }
  for (int id = 0; id < 6; id++) EXPECT_GT(counts[id], 0) << id;
}

TEST(Incidents, DailyRuleOneOpensWithAcidRainAfterEightSeconds) {
  Cafe c;
  ASSERT_TRUE(c.Enter(0, 3, 20270101));
  ASSERT_EQ(c.mod, 1);
  c.started = true;
  int steps = StepUntil(c, 20, [&] { return c.incident >= 0; });
  EXPECT_EQ(c.incident, 2);
  EXPECT_NEAR(steps * 0.1, 8, 0.11);
  // The steps of both waits add up: 8 s to the announcement and 3 s of warning make 11 s.
  steps += StepUntil(c, 20, [&] { return c.EventOn() == 2; });
  EXPECT_NEAR(steps * 0.1, 11, 0.11);
  EXPECT_FLOAT_EQ(c.hazard, 10);
}

TEST(Incidents, RulesThreeAndFiveChooseTheFirstIncident) {
  for (auto [date, id] : {std::pair{20270103, 3}, {20270105, 5}}) {
    Cafe c;
    ASSERT_TRUE(c.Enter(0, 3, date));
    c.started = true;
    StepUntil(c, 20, [&] { return c.incident >= 0; });
    EXPECT_EQ(c.incident, id);
  }
}

TEST(Incidents, RepairmanShortensCutsAndRepairsAtOneTap) {
  Cafe c = Running(12);
  OnTeam(c, 5);
  Start(c, 0);
  EXPECT_NEAR(c.hazard, 3.15, 1e-4);
  EXPECT_EQ(c.fault, 0);      // one stove only
  EXPECT_FALSE(c.Repair(0));  // a power cut takes no repairs
  int steps = StepUntil(c, 10, [&] { return c.incident < 0; });
  EXPECT_NEAR(steps * 0.1, 3.15, 0.11);
  EXPECT_EQ(c.fault, -1);

  // With three stoves the broken one can be 0, 1 or 2, and the check below has another to try: for
  // 2, (2 + 1) % 3 = 0.
  c.perks[2] = 2;
  Start(c, 4);
  int broken = c.fault;
  ASSERT_GE(broken, 0);
  EXPECT_FALSE(c.Repair((broken + 1) % 3));
  EXPECT_FALSE(c.Repair(-1));
  EXPECT_TRUE(c.Repair(broken));
  EXPECT_EQ(c.incident, -1);
  EXPECT_EQ(c.fault, -1);
  EXPECT_EQ(c.flashText, "اجاق تعمیر شد");
  EXPECT_FALSE(c.Repair(broken));
}

TEST(Incidents, BreakdownNeedsThreeTapsWithoutTheRepairman) {
  Cafe c = Running(12);
  c.Forecast(4);
  EXPECT_FALSE(c.Repair(0));  // announced, not yet in effect
  StepUntil(c, 4, [&] { return c.warning <= 0; });
  EXPECT_FLOAT_EQ(c.hazard, 12);
  // Every tap returns true, but the first two only count; the third ends the incident.
  EXPECT_TRUE(c.Repair(c.fault));
  EXPECT_TRUE(c.Repair(c.fault));
  EXPECT_EQ(c.incident, 4);
  EXPECT_TRUE(c.Repair(c.fault));
  EXPECT_EQ(c.incident, -1);
}

TEST(Incidents, MiceCaughtOrLeft) {
  Cafe c = Running(12);
  Start(c, 1);
  ASSERT_EQ(c.mice.size(), 3u);
  EXPECT_FLOAT_EQ(c.mice[0].x, 115);
  EXPECT_FLOAT_EQ(c.mice[1].x, 350);
  EXPECT_FLOAT_EQ(c.mice[2].x, 585);
  for (const Mouse& m : c.mice) {
    EXPECT_GE(m.y, 540);
    EXPECT_LT(m.y, 795);
    EXPECT_GE(m.phase, 0);
    EXPECT_LT(m.phase, 8);
  }
  int coins = c.coins;
  c.CatchMouse(3);
  c.CatchMouse(-1);
  EXPECT_EQ(c.mice.size(), 3u);
  // A caught mouse leaves the vector and the rest move up, so index 0 reaches all three. Catching
  // the last one ends the incident without loss.
  for (int i = 0; i < 3; i++) c.CatchMouse(0);
  EXPECT_EQ(c.incident, -1);
  EXPECT_EQ(c.coins, coins);
  EXPECT_EQ(c.flashText, "موش" + Zwnj + "ها فرار کردند!");

  Start(c, 1);
  c.CatchMouse(1);
  c.coins = 40;
  StepUntil(c, 12, [&] { return c.incident < 0; });
  EXPECT_EQ(c.coins, 28);
  EXPECT_EQ(c.flashText, "موش" + Zwnj + "ها 12 سکه بردند");
  EXPECT_TRUE(c.mice.empty());

  Start(c, 1);
  // The loss is capped at the coins there are, and the message names the 5 really taken.
  c.coins = 5;
  StepUntil(c, 12, [&] { return c.incident < 0; });
  EXPECT_EQ(c.coins, 0);
  EXPECT_EQ(c.flashText, "موش" + Zwnj + "ها 5 سکه بردند");
}

TEST(Incidents, InspectorFinesOrPays) {
  struct Case {
    float dirtySeconds;  // how long the stove stays dirty before it is washed; < 0 never
    int coins, after;
    const char* message;
  };
  // Washed after 2 s, the stove passes and earns 28: 40 + 28 = 68. Washed after 4.2 s, it is fined
  // as if it had stayed dirty, so the inspection falls between the two. With 10 coins the fine of
  // 18 is cut to 10.
  for (Case k :
       {Case{4.2f, 40, 22, "جریمهٔ نظافت • 18 سکه"}, Case{-1, 40, 22, "جریمهٔ نظافت • 18 سکه"},
        Case{4.2f, 10, 0, "جریمهٔ نظافت • 10 سکه"}, Case{2.0f, 40, 68, "بازرسی موفق • ۲۸ سکه"}}) {
    Cafe c = Running(12);
    c.coins = k.coins;
    Start(c, 5);
    ASSERT_EQ(c.dirty[0], 1);  // the first empty stove
    if (k.dirtySeconds >= 0) {
      StepUntil(c, k.dirtySeconds, [] { return false; });
      c.dirty[0] = 0;
    }
    int questCoins = c.questCoins;
    StepUntil(c, 12, [&] { return c.incident < 0; });
    EXPECT_EQ(c.coins, k.after) << k.message;
    EXPECT_EQ(c.flashText, k.message);
    // The reward counts towards the quest coins; a fine does not lower them.
    EXPECT_EQ(c.questCoins, questCoins + (k.after > k.coins ? 28 : 0));
  }
}

TEST(Incidents, InspectorFindsNoEmptyStove) {
  Cafe c = Running(12);
  c.perks[2] = 1;
  c.pans[0] = 0;
  c.pans[1] = 1;
  c.cook[0] = c.cook[1] = 99;
  Start(c, 5);
  // Both owned stoves hold a dish. The sum includes index 2, so a stove not yet bought must not be
  // marked either.
  EXPECT_EQ(c.dirty[0] + c.dirty[1] + c.dirty[2], 0);
}

TEST(Incidents, ForecastKeepsAnIncidentThatIsCurrent) {
  Cafe c = Running(12);
  Start(c, 0);
  int fault = c.fault;
  c.Forecast(1);
  c.Forecast(7);
  EXPECT_EQ(c.incident, 0);
  EXPECT_EQ(c.fault, fault);
  EXPECT_TRUE(c.mice.empty());
}

TEST(Incidents, BurnDelayByRuleAndRealm) {
  Cafe c;
  EXPECT_EQ(c.BurnDelay(), 10);
  c.scene = 5;
  EXPECT_EQ(c.BurnDelay(), 6);
  // Rule 4 gives 5 s whatever the scene, replacing the 6 s of scene 5 and the usual 10 s.
  c.mod = 4;
  EXPECT_EQ(c.BurnDelay(), 5);
  c.scene = 0;
  EXPECT_EQ(c.BurnDelay(), 5);
}

TEST(Crew, EnergyDrainsOnDutyAndRecoversAtRest) {
  Cafe c = Running(12);
  OnTeam(c, 0);
  c.book.hired[3] = true;
  c.book.energy[3] = 50;
  c.book.hired[2] = true;
  c.book.stamina[2] = 1;
  c.book.team.push_back(2);
  // Ten seconds on duty cost 10 · 0.48 = 4.8 energy; stamina level 1 divides that by 1.38, to
  // about 3.48. Member 3 is hired but off the team and gains 1 a second, from 50 to 60.
  StepUntil(c, 10, [] { return false; });
  EXPECT_NEAR(c.book.energy[0], 100 - 4.8, 1e-3);
  EXPECT_NEAR(c.book.energy[2], 100 - 4.8 / 1.38, 1e-3);
  EXPECT_NEAR(c.book.energy[3], 60, 1e-3);
  EXPECT_FLOAT_EQ(c.book.energy[4], 100);  // not hired: untouched

  // A time stop holds the crew's energy too.
  c.StepCampaign(0.1f, 0);
  EXPECT_NEAR(c.book.energy[0], 100 - 4.8, 1e-3);

  // Empty after about 208 s on duty: the member rests and says so.
  int steps = StepUntil(c, 300, [&] { return c.book.rest[0]; });
  EXPECT_NEAR(10 + steps * 0.1, 100 / 0.48, 0.3);
  EXPECT_EQ(c.book.energy[0], 0);
  EXPECT_FALSE(c.Active(0));
  EXPECT_EQ(c.flashText, "سرآشپز در حال استراحت است");
  c.flashText.clear();
  // A member who ran empty recovers at 6 a second and rests until full, about 16.7 s.
  steps = StepUntil(c, 30, [&] { return !c.book.rest[0]; });
  EXPECT_NEAR(steps * 0.1, 100.0 / 6, 0.15);
  EXPECT_FLOAT_EQ(c.book.energy[0], 100);
}

TEST(Crew, NoDrainBeforeNightTen) {
  Cafe c = Running(9);
  OnTeam(c, 0);
  c.book.hired[3] = true;
  c.book.energy[3] = 50;
  StepUntil(c, 10, [] { return false; });
  EXPECT_FLOAT_EQ(c.book.energy[0], 100);
  EXPECT_FLOAT_EQ(c.book.energy[3], 50);
}

TEST(Crew, WizardTimeStop) {
  Cafe c = Running(12);
  EXPECT_FALSE(c.Spell());
  OnTeam(c, 4);
  c.started = false;
  EXPECT_FALSE(c.Spell());
  c.started = true;
  EXPECT_TRUE(c.Spell());
  EXPECT_FLOAT_EQ(c.freeze, 5);
  EXPECT_FLOAT_EQ(c.spellDelay, 40);
  EXPECT_FALSE(c.Spell());
  // The spell recharges on the frame time, also while time itself stands still.
  for (int i = 0; i < 401; i++) c.StepCampaign(0.1f, 0);
  EXPECT_FLOAT_EQ(c.freeze, 0);
  EXPECT_TRUE(c.Spell());
  c.spellDelay = 0;
  c.done = true;
  EXPECT_FALSE(c.Spell());
}

TEST(Guests, WizardAndDailyRuleFiveChangeTheirOrderOnce) {
  Cafe c = Running(14);
  c.special[0] = 6;
  c.orders[0] = 7;
  c.maxWait[0] = 20;
  c.wait[0] = 12.5f;  // still more than 60 % left
  c.special[1] = 0;
  c.orders[1] = 3;
  c.maxWait[1] = 20;
  c.wait[1] = 5;
  c.StepCampaign(0.1f, 0.1f);
  EXPECT_EQ(c.orders[0], 7);
  // The limit is 60 % of 20 s, which is 12 s: 12.5 changed nothing, 11.9 triggers the swap.
  c.wait[0] = 11.9f;
  c.StepCampaign(0.1f, 0.1f);
  EXPECT_EQ(c.orders[0], 0);  // wraps past the last dish
  EXPECT_TRUE(c.swapped[0]);
  EXPECT_EQ(c.orders[1], 3);
  EXPECT_EQ(c.flashText, "مهمان سفارشش را عوض کرد");
  c.StepCampaign(0.1f, 0.1f);
  EXPECT_EQ(c.orders[0], 0);

  Cafe d;
  ASSERT_TRUE(d.Enter(0, 3, 20270105));
  d.started = true;
  for (int seat : {0, 1}) {
    d.wait[seat] = 1;
    d.maxWait[seat] = 20;
  }
  // Under rule five ordinary guests change too, but a guest with a second dish keeps the order.
  d.bonusDish[1] = 1;
  int first = d.orders[0], second = d.orders[1];
  d.StepCampaign(0.1f, 0.1f);
  EXPECT_EQ(d.orders[0], (first + 1) % d.Dishes());
  EXPECT_EQ(d.orders[1], second);
}

}  // namespace
}  // namespace tarragon
