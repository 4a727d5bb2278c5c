/*
 * Checks the tune generator through its sample buffers: the lengths for chosen zone and boss
 * numbers, repeatability, loudness, and the shape of a single note at 22050 samples a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "music/score.h"

using tarragon::Score;

TEST(Score, TuneLengthsAreFourPassesOfThePattern) {
  struct Case {
    int zone, boss;
    size_t samples;
  } cases[] = {{2, 0, 330750}, {0, 1, 364966}, {5, 0, 165375}, {4, 0, 378000}};
  for (const Case& c : cases) {
    EXPECT_EQ(Score::Render(c.zone, c.boss).size(), c.samples) << c.zone << "/" << c.boss;
  }
}

TEST(Score, SameArgumentsSameSamplesAndBossesDiffer) {
  auto a = Score::Render(1, 0);
  EXPECT_EQ(a, Score::Render(1, 0));
  EXPECT_NE(Score::Render(0, 5), Score::Render(0, 6));
  float peak = 0;
  for (float s : a) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.05f);
  EXPECT_LT(peak, 1.0f) << "the mix never clips";
}

TEST(Score, NoteAttacksLinearlyAndWrapsPastTheEnd) {
  std::vector<float> data(1000, 0.0f);
  // The note covers 900 to 999 and then 0 to 781, stopping short of its own start, so sample 900
  // holds nothing but the attack's zero.
  Score::Note(data, 900, 69, 0.04f, 0.1f, true);  // 882 samples: wraps round
  EXPECT_FLOAT_EQ(data[900], 0);
  // The triangle starts at -1 on a whole cycle, so sample 1 of the note is negative.
  EXPECT_LT(data[901], 0);
  int wrapped = 0;
  for (int i = 0; i < 700; i++) wrapped += data[i] != 0;
  EXPECT_GT(wrapped, 600) << "the tail continues at the beginning";

  std::vector<float> sine(2000, 0.0f);
  Score::Note(sine, 0, 69, 0.08f, 0.2f, false);
  // Attack: i * level / 396 times the wave.
  double p = 440.0 / 22050 * 100;
  // Sample 100 is still inside the attack of 396 samples, so the level there is 0.2 * 100 / 396,
  // about 0.05.
  EXPECT_NEAR(sine[100], 100 * 0.2 / 396 * std::sin(2 * M_PI * p), 1e-6);
}
