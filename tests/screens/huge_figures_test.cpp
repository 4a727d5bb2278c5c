// Rounded-up figures on the shift HUD and the crew screen stay whole and true for values that a
// script can set far beyond an int.
#include <gtest/gtest.h>

#include "tests/support/journey_fixture.h"

using namespace tarragon;
using namespace tarragon::journey;

namespace {

struct HugeFigures : Screens {
  void SetUp() override {
    Make();
    cafe.book.frontier = 10;
    d->Go(2, 0);
    d->page = Screen::Floor;
  }
};

}  // namespace

TEST_F(HugeFigures, HudTimersAreRoundedUpWithoutWrapping) {
  // Each value is a float that holds the whole number exactly.
  cafe.book.hired[4] = true;
  cafe.book.energy[4] = 100;
  cafe.book.team = {4};
  cafe.perks[2] = 2;
  cafe.spellDelay = 5e9f;
  cafe.freeze = 2.5e9f;
  cafe.pans[2] = 0;
  cafe.cook[2] = 0;
  cafe.rune[2] = true;
  cafe.hot[2] = 3e9f;
  PaintHud();
  EXPECT_NE(TextOf("5000000000"), nullptr) << "seconds until the spell";
  EXPECT_NE(TextOf("توقف زمان   2500000000"), nullptr);
  EXPECT_NE(TextOf("سس  3000000000"), nullptr);

  // Small values keep their old look: a fraction rounds up, a value just below zero shows 0.
  cafe.spellDelay = 0.2f;
  cafe.freeze = -0.5f;
  cafe.hot[2] = 2.01f;
  PaintHud();
  EXPECT_NE(TextOf("1"), nullptr);
  EXPECT_NE(TextOf("سس  3"), nullptr);
  cafe.hot[2] = -0.5f;
  PaintHud();
  EXPECT_NE(TextOf("سس  0"), nullptr) << "no minus sign on a zero";
}

TEST_F(HugeFigures, CrewEnergyIsRoundedUpWithoutWrapping) {
  d->page = Screen::Crew;
  cafe.book.hired[0] = true;
  cafe.book.hired[1] = true;
  cafe.book.energy[0] = 3e9f;
  cafe.book.energy[1] = 73.2f;
  Paint();
  EXPECT_NE(TextOf("3000000000٪"), nullptr);
  EXPECT_NE(TextOf("74٪"), nullptr);
}

TEST_F(HugeFigures, TrainingPriceIsTheOneCharged) {
  // A script may leave a level below zero; the model trains it as level 0 for 120 coins.
  d->page = Screen::Crew;
  cafe.coins = 1000;
  cafe.book.hired[2] = true;
  cafe.book.stamina[2] = -1;
  Paint();
  ASSERT_NE(TextOf("توان 120"), nullptr);
  EXPECT_EQ(TextOf("توان 0"), nullptr);
  TapText("توان 120");
  EXPECT_EQ(cafe.coins, 880);
  EXPECT_EQ(cafe.book.stamina[2], 1);
}
