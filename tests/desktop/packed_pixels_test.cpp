// Pictures kept packed while hidden come back byte for byte.
#include "platform/desktop/packed_pixels.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace tarragon;

namespace {

// A sky-like picture: a vertical gradient with speckles, so that every band and every row
// differs from the one above it.
std::vector<unsigned char> Picture(int w, int h, unsigned seed) {
  // The generator starts from the seed alone, so a size that fails fails again with the same bytes
  // on the next run.
  std::mt19937 random(seed);
  std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      bool star = random() % 97 == 0;
      p[0] = static_cast<unsigned char>(star ? 255 : y * 200 / h);
      p[1] = static_cast<unsigned char>(star ? 250 : 40 + x % 7);
      p[2] = static_cast<unsigned char>(star ? 240 : 255 - y * 100 / h);
      // The left column is clear but keeps its colour bytes, so a packer that dropped or
      // premultiplied the colour under clear pixels would fail the byte comparison.
      p[3] = static_cast<unsigned char>(x == 0 ? 0 : 255);
    }
  return rgba;
}

}  // namespace

TEST(PixelPacker, GivesBackTheSameBytesOnceAndInLessMemory) {
  struct Case {
    int w, h;
  } cases[] = {{972, 1728}, {1, 1}, {3, 2}, {5, 7}, {640, 3}};  // fewer rows than bands too
  PixelPacker packer;
  for (const Case& c : cases) {
    // The seed follows from the size, 972 * 31 + 1728 = 31860 for the first case. The key "sky"
    // can serve every case because each round unpacks what it packed.
    std::vector<unsigned char> rgba = Picture(c.w, c.h, static_cast<unsigned>(c.w * 31 + c.h));
    ASSERT_TRUE(packer.Pack("sky", rgba, c.w, c.h)) << c.w << "x" << c.h;
    // Only the large picture is held to a ratio: 972 * 1728 * 4 = 6718464 bytes must pack into
    // fewer than 1679616.
    if (c.w == 972) {
      EXPECT_LT(packer.PackedBytes("sky"), rgba.size() / 4);
    }
    DecodedImage back = packer.Unpack("sky");
    // Asserted, since the lines below index levels[0].
    ASSERT_EQ(back.levels.size(), 1u) << c.w << "x" << c.h;
    EXPECT_EQ(back.levels[0].width, c.w);
    EXPECT_EQ(back.levels[0].height, c.h);
    EXPECT_EQ(std::memcmp(back.levels[0].pixels.get(), rgba.data(), rgba.size()), 0)
        << c.w << "x" << c.h;
    EXPECT_TRUE(packer.Unpack("sky").Empty()) << "handed back once";
  }
}

TEST(PixelPacker, KeysAreApartAndBadSizesRefused) {
  PixelPacker packer;
  // 2x2 at four bytes a pixel needs 16 bytes, so 15 is one short.
  EXPECT_FALSE(packer.Pack("a", std::vector<unsigned char>(15), 2, 2)) << "bytes short of 2x2";
  // Zero bytes do match 0 * 0 * 4, so the length alone would not refuse this one.
  EXPECT_FALSE(packer.Pack("a", {}, 0, 0));
  // A refused Pack leaves nothing behind under its key.
  EXPECT_TRUE(packer.Unpack("a").Empty());
  std::vector<unsigned char> one = Picture(4, 4, 1), two = Picture(4, 4, 2);
  ASSERT_TRUE(packer.Pack("a", one, 4, 4));
  ASSERT_TRUE(packer.Pack("b", two, 4, 4));
  packer.Forget("b");
  EXPECT_TRUE(packer.Unpack("b").Empty()) << "forgotten";
  ASSERT_TRUE(packer.Pack("a", two, 4, 4));  // in place of the first
  DecodedImage a = packer.Unpack("a");
  ASSERT_FALSE(a.Empty());
  EXPECT_EQ(std::memcmp(a.levels[0].pixels.get(), two.data(), two.size()), 0);
}
