#include <gtest/gtest.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

TEST(BaseSong, DecodesAtTheGameRateAndLoopsWithoutAClick) {
  const char* data = std::getenv("TARRAGON_DATA");
  ASSERT_NE(data, nullptr);
  std::string path = std::string(data) + "/VuzaVizuz.ogg";
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &pcm);
  ASSERT_GT(frames, 0) << path;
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
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
  int p999 = steps[steps.size() * 999 / 1000];
  int seam = std::abs(song.front() - song.back());
  EXPECT_LE(seam, p999) << "the loop point clicks";
}
