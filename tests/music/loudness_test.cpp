#include "tools/loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using tarragon::loudness::Measure;

namespace {

std::vector<float> Sine(double hz, double amplitude, double seconds, double rate) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); i++)
    s[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate));
  return s;
}

}  // namespace

// The reference figure of the weighting: a full-scale 997 Hz sine reads -3.01 LUFS at the usual
// 48 kHz and at the game's 22050 Hz; silence is gated out, and level follows the amplitude.
TEST(Loudness, ReadsTheReferenceToneAndGatesSilence) {
  for (double rate : {48000.0, 22050.0}) {
    EXPECT_NEAR(Measure(Sine(997, 1, 5, rate), rate, true).integrated, -3.01, 0.05) << rate;
    EXPECT_NEAR(Measure(Sine(997, 0.1, 5, rate), rate, true).integrated, -23.01, 0.05) << rate;
    // Half silence: ungated that would read 3 LU lower.
    auto gap = Sine(997, 1, 40, rate);
    std::fill(gap.begin(), gap.begin() + static_cast<long>(20 * rate), 0.0f);
    EXPECT_NEAR(Measure(gap, rate, false).integrated, -3.01, 0.1) << "silence gated, " << rate;
  }
  // The high-pass under 40 Hz: a 20 Hz rumble counts far less than a tone in the middle.
  EXPECT_LT(Measure(Sine(20, 1, 5, 22050), 22050, true).integrated, -15);
  // A clip shorter than a block, as the chimes are, is measured padded to one block.
  auto chime = Sine(997, 1, 0.1, 22050);
  EXPECT_NEAR(Measure(chime, 22050, false).momentary, -3.01 - 10 * std::log10(4.0), 0.2);
}
