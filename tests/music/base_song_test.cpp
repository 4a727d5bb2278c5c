/*
 * Decodes the recorded song and checks its format, its loop point, and its loudness and spectrum
 * against the rendered tunes. Both tests find the file through the TARRAGON_DATA environment
 * variable and fail at once when it is not set.
 */
#include <gtest/gtest.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "music/score.h"
#include "tools/loudness.h"

TEST(BaseSong, DecodesAtTheGameRateAndLoopsWithoutAClick) {
  const char* data = std::getenv("TARRAGON_DATA");
  ASSERT_NE(data, nullptr);
  std::string path = std::string(data) + "/VuzaVizuz.ogg";
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &pcm);
  ASSERT_GT(frames, 0) << path;
  // The decoder counts frames per channel, so the buffer holds frames * channels samples. It is
  // allocated with malloc, hence the copy followed by free.
  std::vector<short> song(pcm, pcm + static_cast<size_t>(frames) * channels);
  std::free(pcm);
  EXPECT_EQ(channels, 1);
  EXPECT_EQ(rate, 22050);
  double seconds = static_cast<double>(frames) / rate;
  EXPECT_GE(seconds, 60);
  EXPECT_LE(seconds, 120);

  std::vector<int> steps;
  steps.reserve(song.size());
  for (size_t i = 1; i < song.size(); i++) steps.push_back(std::abs(song[i] - song[i - 1]));
  // Only the element at this index has to be in its sorted place, so a full sort is not needed.
  // For 60 seconds there are 1322999 steps and the index is 1321676, which leaves 1322 steps at or
  // above the limit.
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  int p999 = steps[steps.size() * 999 / 1000];
  int seam = std::abs(song.front() - song.back());
  EXPECT_LE(seam, p999) << "the loop point clicks";
}

// The song plays in realm 0 where every other realm plays a procedural tune, through the same
// music volume: it must sit at their loudness, and in the range a phone's speaker plays.
TEST(BaseSong, AsLoudAsTheTunesAndInThePhoneSpeakersRange) {
  const char* data = std::getenv("TARRAGON_DATA");
  ASSERT_NE(data, nullptr);
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_filename((std::string(data) + "/VuzaVizuz.ogg").c_str(), &channels,
                                          &rate, &pcm);
  ASSERT_GT(frames, 0);
  std::vector<float> song(static_cast<size_t>(frames));
  // Takes the first channel of each frame and scales 16-bit samples to -1 up to just under 1.
  for (size_t i = 0; i < song.size(); i++) song[i] = pcm[i * channels] / 32768.0f;
  std::free(pcm);
  const double level = tarragon::loudness::Measure(song, rate, true).integrated;
  for (int zone = 0; zone < 6; zone++) {
    for (int boss = 0; boss <= 12; boss++) {
      // Realm 0 without a boss is the song's own place, so no tune is compared there.
      if (zone == 0 && boss == 0) continue;
      auto tune = tarragon::Score::Render(zone, boss);
      double tuneLevel = tarragon::loudness::Measure(tune, tarragon::Score::Rate, true).integrated;
      EXPECT_NEAR(level, tuneLevel, 2.0) << "realm " << zone << " boss " << boss;
    }
  }
  auto bands = tarragon::loudness::Bands(song, rate);
  EXPECT_LT(bands[0], 0.1) << "energy under 120 Hz";
  EXPECT_GT(bands[2] + bands[3], 0.75) << "energy in 200 Hz - 4 kHz";
  EXPECT_GT(bands[3], 0.1) << "energy in 1 - 4 kHz";
}
