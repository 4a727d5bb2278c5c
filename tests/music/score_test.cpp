/*
 * Tests the tune renderer in two ways: by fixed facts such as lengths, peaks and single samples,
 * and against a slow reference written here. DirectRender lays out a whole tune and adds each note
 * through DirectNote, and the results of Score::Render and Score::Note must stay within a small
 * error of theirs. A change to the tempo, pitch or envelope rules therefore has to be made on both
 * sides.
 */
#include "music/score.h"

#include <gtest/gtest.h>

#include <cmath>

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
  // Their tempos are 128 and 131, so even the lengths differ.
  EXPECT_NE(Score::Render(0, 5), Score::Render(0, 6));
  float peak = 0;
  for (float s : a) peak = std::max(peak, std::fabs(s));
  EXPECT_GT(peak, 0.05f);
  EXPECT_LT(peak, 1.0f) << "the mix never clips";
}

TEST(Score, NoteAttacksLinearlyAndWrapsPastTheEnd) {
  std::vector<float> data(1000, 0.0f);
  Score::Note(data, 900, 69, 0.04f, 0.1f, true);  // 882 samples: wraps round
  EXPECT_FLOAT_EQ(data[900], 0);
  // The triangle starts at -1 on a whole cycle, so sample 1 of the note is negative.
  EXPECT_LT(data[901], 0);
  // From 900, 100 samples reach the end and 782 continue at the front, so the 700 counted here all
  // lie in the tail. The lower limit leaves room for samples where the wave is exactly zero.
  int wrapped = 0;
  for (int i = 0; i < 700; i++) wrapped += data[i] != 0;
  EXPECT_GT(wrapped, 600) << "the tail continues at the beginning";

  std::vector<float> sine(2000, 0.0f);
  Score::Note(sine, 0, 69, 0.08f, 0.2f, false);
  // Attack: i * level / 396 times the wave.
  double p = 440.0 / 22050 * 100;
  EXPECT_NEAR(sine[100], 100 * 0.2 / 396 * std::sin(2 * M_PI * p), 1e-6);
}

namespace {

// The plain formulas, a power and a sine per sample, as the reference the fast renderer must match.
void DirectNote(std::vector<float>& data, int at, int key, double seconds, double level,
                bool triangle) {
  double ratio = std::pow(2.0, (key - 69) / 12.0);
  // The length is computed in float and cut to a whole number, so 0.04f gives 882 samples.
  int n = static_cast<int>(static_cast<float>(seconds) * 22050);
  // Chosen so that the level would reach 0.0001 at sample n. With n at 396 or less the value is
  // meaningless, but the loop then ends within the attack and does not use it.
  double decay = std::pow(0.0001 / static_cast<float>(level), 1.0 / (n - 396));
  for (int i = 0; i < n; i++) {
    double p = ratio * 440 / 22050 * i;
    double wave = triangle ? 1 - 4 * std::fabs((p - std::floor(p)) - 0.5) : std::sin(2 * M_PI * p);
    double env = i <= 395 ? i * static_cast<float>(level) / 396.0
                          : static_cast<float>(level) * std::pow(decay, i - 396);
    // Adding mixes overlapping notes, and the modulo carries a note round the buffer as often as
    // its length requires.
    data[(at + i) % data.size()] += static_cast<float>(env * wave);
  }
}

std::vector<float> DirectRender(int zone, int boss) {
  // All bosses share pattern 6; the zone still supplies the root, which boss % 5 - 3 shifts by -3
  // to 1.
  const auto& pattern = Score::Patterns()[boss <= 0 ? zone : 6];
  int L = static_cast<int>(pattern.size());
  int r = Score::Roots[zone], tempo = Score::Bpm[zone];
  if (boss > 0) {
    tempo = 113 + 3 * boss;
    r += boss % 5 - 3;
  }
  double s = 30.0 / tempo;
  std::vector<float> data(static_cast<size_t>(std::nearbyint(s * 4 * L * 22050)), 0.0f);
  for (int i = 0; i < 4 * L; i++) {
    int o = Score::Offsets[i / L];
    // Each start is computed from i and not by adding up rounded steps, so rounding errors do not
    // build up over the tune.
    int t = static_cast<int>(std::nearbyint(s * i * 22050));
    if (i % 2 == 0)
      DirectNote(data, t, r + o - 12 + (i % 8 == 6 ? 7 : 0), static_cast<float>(2 * s), 0.115f,
                 true);
    if (boss > 0 || i % 4 != 3)
      DirectNote(data, t, r + o + pattern[i % L] + 12, static_cast<float>(1.8 * s), 0.089f,
                 boss > 0 || zone == 3);
    if (boss > 0 && i % 2 == 0) DirectNote(data, t, 32, 0.115f, 0.22f, false);
    if (i % 4 == 0) DirectNote(data, t, r + o + 19, static_cast<float>(3 * s), 0.052f, false);
  }
  return data;
}

}  // namespace

TEST(Score, FastRendererStaysWithinAHundredThousandthOfThePlainFormulas) {
  struct Case {
    int zone, boss;
  } cases[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {0, 5}, {0, 12}, {3, 7}, {5, 10}};
  for (const Case& c : cases) {
    auto fast = Score::Render(c.zone, c.boss);
    auto direct = DirectRender(c.zone, c.boss);
    ASSERT_EQ(fast.size(), direct.size());
    float worst = 0;
    for (size_t i = 0; i < fast.size(); i++)
      worst = std::max(worst, std::fabs(fast[i] - direct[i]));
    EXPECT_LT(worst, 1e-5f) << c.zone << "/" << c.boss;
  }
}

TEST(Score, NoteMatchesThePlainFormulasAtEveryLength) {
  // Shorter than the attack, within the first anchor run, a ragged last run, and longer than the
  // buffer it wraps round several times.
  struct Case {
    size_t buffer;
    int at;
    float seconds;
  } cases[] = {{5000, 10, 0.01f},
               {5000, 4000, 0.03f},
               {20000, 7, 0.6f},
               {20000, 19990, 0.3f},
               {1000, 900, 0.2f}};
  for (const Case& c : cases) {
    for (bool triangle : {false, true}) {
      // Starting from 0.25 and not from silence shows that a note is added to the buffer and does
      // not overwrite it.
      std::vector<float> fast(c.buffer, 0.25f), direct(c.buffer, 0.25f);
      Score::Note(fast, c.at, 57, c.seconds, 0.115f, triangle);
      DirectNote(direct, c.at, 57, c.seconds, 0.115f, triangle);
      float worst = 0;
      for (size_t i = 0; i < fast.size(); i++)
        worst = std::max(worst, std::fabs(fast[i] - direct[i]));
      EXPECT_LT(worst, 1e-6f) << c.buffer << "/" << c.at << "/" << c.seconds << "/" << triangle;
    }
  }
}
