// Textures and songs decoded on worker threads: the pixels handed over, their smaller levels,
// files that are missing or broken, and each result taken once.
#include "platform/desktop/preload.h"

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/data_folder.h"
#include "platform/gles2/pixels.h"

using namespace tarragon;
namespace fs = std::filesystem;

namespace {

class Preload : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("tarragon-preload-" + std::to_string(getpid()));
    fs::create_directories(dir / "Art");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // `channels` 4 writes RGBA, 3 RGB, 1 grey (which the plain reader leaves to stb_image).
  void Write(const std::string& name, int w, int h, int channels,
             const std::vector<unsigned char>& px) {
    ASSERT_TRUE(
        stbi_write_png((dir / (name + ".png")).c_str(), w, h, channels, px.data(), w * channels));
  }
  static std::vector<unsigned char> Bytes(const DecodedImage::Level& l) {
    return {l.pixels.get(), l.pixels.get() + static_cast<size_t>(l.width) * l.height * 4};
  }
  fs::path dir;
};

// A 4x2 picture: two opaque pixels, one half-transparent, one clear in each row.
std::vector<unsigned char> FourByTwo() {
  return {255, 0, 0,   255, 0,  255, 0,  255, 200, 100, 50,  128, 9, 9, 9, 0,
          0,   0, 255, 255, 10, 20,  30, 255, 255, 255, 255, 255, 0, 0, 0, 255};
}

TEST_F(Preload, PixelsArePremultipliedWithEverySmallerLevel) {
  Write("Art/rgba", 4, 2, 4, FourByTwo());
  DecodedImage image = DecodeImage((dir / "Art/rgba.png").string());
  ASSERT_EQ(image.levels.size(), 3u) << "4x2, 2x1, 1x1";
  EXPECT_EQ(image.levels[1].width, 2);
  EXPECT_EQ(image.levels[1].height, 1);
  std::vector<unsigned char> base = {255, 0,   0,   255, 0,   255, 0, 255, 100, 50, 25,
                                     128, 0,   0,   0,   0,   0,   0, 255, 255, 10, 20,
                                     30,  255, 255, 255, 255, 255, 0, 0,   0,   255};
  EXPECT_EQ(Bytes(image.levels[0]), base);
  // Each pixel of a level is the rounded mean of the 2x2 block under it.
  std::vector<unsigned char> half = {66, 69, 71, 255, 89, 76, 70, 160};
  EXPECT_EQ(Bytes(image.levels[1]), half);
  std::vector<unsigned char> last = {78, 73, 71, 208};
  EXPECT_EQ(Bytes(image.levels[2]), last);
}

TEST_F(Preload, RgbAndGreyFilesReadAsOpaqueRgba) {
  struct Case {
    const char* name;
    int channels;
    std::vector<unsigned char> file, rgba;
  };
  // 3x1: not a power of two, so the full image alone.
  Case cases[] = {
      {"rgb",
       3,
       {1, 2, 3, 40, 50, 60, 255, 0, 128},
       {1, 2, 3, 255, 40, 50, 60, 255, 255, 0, 128, 255}},
      {"grey", 1, {0, 77, 255}, {0, 0, 0, 255, 77, 77, 77, 255, 255, 255, 255, 255}},
  };
  for (const Case& c : cases) {
    Write(c.name, 3, 1, c.channels, c.file);
    DecodedImage image = DecodeImage((dir / (std::string(c.name) + ".png")).string());
    ASSERT_EQ(image.levels.size(), 1u) << c.name;
    EXPECT_EQ(Bytes(image.levels[0]), c.rgba) << c.name;
  }
}

TEST_F(Preload, TheGamesOwnArtReadsAsStbImageReadsIt) {
  // Real files use every row filter; one RGBA sheet and one RGB backdrop.
  const char* data = std::getenv("TARRAGON_DATA");
  ASSERT_NE(data, nullptr);
  for (const char* name : {"Art/extras", "Art/sky0"}) {
    std::string path = std::string(data) + "/" + name + ".png";
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << path;
    std::vector<unsigned char> want(px, px + static_cast<size_t>(w) * h * 4);
    stbi_image_free(px);
    for (size_t i = 0; i < want.size(); i += 4)
      for (int c = 0; c < 3; ++c)
        want[i + c] = static_cast<unsigned char>((want[i + c] * want[i + 3] + 127) / 255);
    DecodedImage image = DecodeImage(path);
    ASSERT_FALSE(image.Empty()) << name;
    ASSERT_EQ(image.levels[0].width, w);
    ASSERT_EQ(image.levels[0].height, h);
    EXPECT_TRUE(Bytes(image.levels[0]) == want) << name;
  }
}

TEST_F(Preload, MissingOrBrokenFilesGiveNothing) {
  EXPECT_TRUE(DecodeImage((dir / "none.png").string()).Empty());
  std::vector<unsigned char> px(64 * 64 * 4, 90);
  Write("whole", 64, 64, 4, px);
  std::ifstream in(dir / "whole.png", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), {});
  for (size_t keep : {size_t{10}, size_t{40}, bytes.size() / 2, bytes.size() - 20}) {
    std::ofstream(dir / "cut.png", std::ios::binary) << bytes.substr(0, keep);
    EXPECT_TRUE(DecodeImage((dir / "cut.png").string()).Empty()) << keep << " bytes";
  }
  EXPECT_TRUE(DecodeSong((dir / "none.ogg").string()).Empty());
  std::ofstream(dir / "noise.ogg") << "OggS but nothing after it";
  EXPECT_TRUE(DecodeSong((dir / "noise.ogg").string()).Empty());
}

TEST_F(Preload, ATextureTakenBeforeItsDecodeEndsWaitsForTheRightPixels) {
  // Large enough that taking it at once finds the decoder still at work.
  const int n = 1024;
  std::vector<unsigned char> px(static_cast<size_t>(n) * n * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>(i * 7 / 3);
  for (size_t i = 3; i < px.size(); i += 4) px[i] = static_cast<unsigned char>(i * 13 / 7);
  Write("Art/big", n, n, 4, px);
  DecodedImage expected = DecodeImage((dir / "Art/big.png").string());
  // Every row filter and the premultiplication, checked against the plain arithmetic.
  std::vector<unsigned char> premultiplied = px;
  for (size_t i = 0; i < px.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      premultiplied[i + c] = static_cast<unsigned char>((px[i + c] * px[i + 3] + 127) / 255);
  ASSERT_FALSE(expected.Empty());
  EXPECT_EQ(Bytes(expected.levels[0]), premultiplied);

  Preloader preload(dir.string());
  preload.Texture("Art/big");
  preload.Texture("Art/gone");
  auto pending = preload.PendingTextures();
  ASSERT_EQ(pending.size(), 2u);
  for (const auto& p : pending) {
    EXPECT_EQ(p.width, p.name == "Art/big" ? n : 0) << p.name << ": size from the header";
    EXPECT_EQ(p.height, p.name == "Art/big" ? n : 0) << p.name;
  }
  DecodedImage image;
  ASSERT_TRUE(preload.TakeTexture("Art/big", image));
  ASSERT_EQ(image.levels.size(), 11u);
  for (size_t l = 0; l < image.levels.size(); ++l)
    EXPECT_EQ(Bytes(image.levels[l]), Bytes(expected.levels[l])) << "level " << l;
  EXPECT_FALSE(preload.TakeTexture("Art/big", image)) << "taken once only";
  EXPECT_FALSE(preload.TakeTexture("Art/never", image)) << "never asked for";
  ASSERT_TRUE(preload.TakeTexture("Art/gone", image));
  EXPECT_TRUE(image.Empty()) << "a missing file is an empty result";
  EXPECT_TRUE(preload.PendingTextures().empty());
}

// A picture its decoder could not read is read once more when it is taken, and comes if it can be
// read then; one that still cannot gives nothing.
TEST_F(Preload, APictureItsDecoderFailedOnIsReadAgainWhenTaken) {
  Preloader preload(dir.string());
  DataFolder folder(dir.string(), &preload);
  for (bool mended : {true, false}) {
    std::ofstream(dir / "Art/late.png", std::ios::binary) << "\x89PNG but cut short";
    preload.Texture("Art/late");
    while (!preload.Ready("Art/late")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (mended) Write("Art/late", 4, 2, 4, FourByTwo());
    DecodedImage image = folder.TakeTexture("Art/late");
    EXPECT_EQ(image.Empty(), !mended) << (mended ? "mended" : "still damaged");
    if (mended && !image.Empty()) {
      EXPECT_EQ(Bytes(image.levels[0]),
                Bytes(DecodeImage((dir / "Art/late.png").string()).levels[0]));
    }
  }
}

TEST(Cover, APictureIsReducedToWhatItsScreenShows) {
  struct Case {
    int w, h, screenW, screenH, wantW, wantH;
  } cases[] = {
      {1800, 3200, 888, 1728, 972, 1728},    // a sky on a portrait window: the height decides
      {1800, 3200, 1200, 1000, 1200, 2134},  // a wide screen: the width does
      {90, 30, 240, 320, 90, 30},            // a screen larger than the picture
      {1000, 1000, 950, 900, 1000, 1000},    // less than a tenth to gain
      {1000, 1000, 0, 0, 1000, 1000},        // no screen known
  };
  for (const Case& c : cases) {
    int w = 0, h = 0;
    CoverSize(c.w, c.h, c.screenW, c.screenH, w, h);
    EXPECT_EQ(w, c.wantW) << c.w << "x" << c.h << " on " << c.screenW << "x" << c.screenH;
    EXPECT_EQ(h, c.wantH) << c.w << "x" << c.h << " on " << c.screenW << "x" << c.screenH;
  }
}

TEST(Cover, EachNewPixelIsTheMeanOfTheAreaItCovers) {
  // 6x2 covering a screen of 4x1 becomes 4x2: each new pixel covers one and a half old ones.
  std::vector<unsigned char> rows;
  for (int y = 0; y < 2; ++y)
    for (int v : {0, 60, 120, 180, 240, 30})
      rows.insert(rows.end(), {static_cast<unsigned char>(v), 0, 0, 255});
  DecodedImage image = ShrinkToCover(ImageFromPixels(rows.data(), 6, 2), 4, 1);
  ASSERT_EQ(image.levels[0].width, 4);
  ASSERT_EQ(image.levels[0].height, 2);
  EXPECT_EQ(image.levels.size(), 3u) << "a power of two again: 4x2, 2x1, 1x1";
  const unsigned char* p = image.levels[0].pixels.get();
  int want[4] = {20, 100, 200, 100};  // 0 and half of 60, over 1.5; half of 60 and 120; ...
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(p[x * 4], want[x]) << "pixel " << x;
    EXPECT_EQ(p[x * 4 + 3], 255) << "opaque stays opaque";
  }
  std::vector<unsigned char> square(16 * 16 * 4, 255);
  DecodedImage same = ShrinkToCover(ImageFromPixels(square.data(), 16, 16), 16, 16);
  EXPECT_EQ(same.levels[0].width, 16);
}

TEST_F(Preload, AFittedTextureIsHandedOverReduced) {
  std::vector<unsigned char> px(static_cast<size_t>(400) * 200 * 4, 90);
  Write("Art/sky", 400, 200, 4, px);
  // Reduced on its decoding thread, or on one of its own when its decoding ended before the fit
  // was known (the window took longer to open than the picture to decode).
  for (bool decodedFirst : {false, true}) {
    SCOPED_TRACE(decodedFirst ? "fitted once decoded" : "fitted while decoding");
    Preloader preload(dir.string());
    preload.Texture("Art/sky");
    if (decodedFirst) {
      for (int wait = 0; wait < 6000 && !preload.Ready("Art/sky"); ++wait) usleep(5000);
      ASSERT_TRUE(preload.Ready("Art/sky"));
    }
    preload.Fit("Art/sky", 50, 50);
    preload.Fit("Art/sky", 50, 50);    // told again: reduced once
    preload.Fit("Art/never", 50, 50);  // not asked for: nothing happens
    DecodedImage image;
    ASSERT_TRUE(preload.TakeTexture("Art/sky", image));
    ASSERT_FALSE(image.Empty());
    EXPECT_EQ(image.levels[0].width, 100);
    EXPECT_EQ(image.levels[0].height, 50);
    EXPECT_EQ(image.levels[0].pixels[0], (90 * 90 + 127) / 255) << "premultiplied, then averaged";
  }
}

// The decoding threads say which pixels cover fully, so that the drawing layer need not read
// them again as it uploads: what they say is what measuring the handed-over pixels finds, also
// for a picture reduced once decoded; and it no longer speaks for pixels cut or reduced since.
TEST_F(Preload, ATextureComesMeasuredAndTheMeasureFollowsItsPixels) {
  std::vector<unsigned char> opaque(static_cast<size_t>(64) * 32 * 4, 255);
  std::vector<unsigned char> mixed(static_cast<size_t>(64) * 32 * 4, 255);
  for (size_t i = 3; i < mixed.size(); i += 4 * 5) mixed[i] = static_cast<unsigned char>(i % 256);
  Write("Art/opaque", 64, 32, 4, opaque);
  Write("Art/mixed", 64, 32, 4, mixed);
  for (bool fitted : {false, true}) {
    SCOPED_TRACE(fitted ? "reduced once decoded" : "as decoded");
    Preloader preload(dir.string());
    for (const char* name : {"Art/opaque", "Art/mixed"}) {
      preload.Texture(name);
      if (fitted) {
        for (int wait = 0; wait < 6000 && !preload.Ready(name); ++wait) usleep(5000);
        preload.Fit(name, 24, 12);
      }
    }
    DecodedImage whole, some;
    ASSERT_TRUE(preload.TakeTexture("Art/opaque", whole));
    ASSERT_TRUE(preload.TakeTexture("Art/mixed", some));
    ASSERT_FALSE(whole.Empty());
    ASSERT_FALSE(some.Empty());
    EXPECT_EQ(some.levels[0].width, fitted ? 24 : 64);
    ASSERT_TRUE(Measured(whole));
    ASSERT_TRUE(Measured(some));
    EXPECT_TRUE(whole.coverage.opaque);
    EXPECT_FALSE(some.coverage.opaque);
    EXPECT_FALSE(AllOpaque(some));
    EXPECT_EQ(some.coverage.bits, CoverBits(some));
  }
  DecodedImage cut = Crop(DecodeImage((dir / "Art/mixed.png").string()), 0, 0, 64, 32);
  MeasureCover(cut);
  ASSERT_TRUE(Measured(cut)) << "cut to the whole: the same pixels";
  cut = Crop(std::move(cut), 3, 2, 40, 30);
  EXPECT_FALSE(Measured(cut));
  MeasureCover(cut);
  EXPECT_EQ(cut.coverage.bits, CoverBits(cut));
  DecodedImage reduced = ShrinkToCover(std::move(cut), 10, 7);
  EXPECT_FALSE(Measured(reduced));
}

// A picture with a half-size copy beside it: the copy is handed over first, the picture itself
// (fitted like the copy) once its decoding has been started, and start-up's Clear keeps it.
TEST_F(Preload, AHalfSizeCopyComesFirstAndThePictureItselfAfter) {
  Write("Art/sky", 400, 200, 4, std::vector<unsigned char>(400 * 200 * 4, 90));
  Write("Art/sky.soft", 200, 100, 4, std::vector<unsigned char>(200 * 100 * 4, 30));
  Write("Art/plain", 8, 8, 4, std::vector<unsigned char>(8 * 8 * 4, 60));
  Preloader preload(dir.string());
  preload.SoftFirst("Art/sky");
  preload.SoftFirst("Art/plain");  // no copy: decoded as itself, once
  preload.Fit("Art/sky", 300, 150);
  ASSERT_EQ(preload.PendingTextures().size(), 2u);
  for (const auto& p : preload.PendingTextures()) {
    if (p.name == "Art/sky") {
      EXPECT_EQ(p.width, 200) << "room is made for the copy";
    }
  }
  DecodedImage image;
  ASSERT_TRUE(preload.TakeTexture("Art/sky", image));
  EXPECT_EQ(image.levels[0].width, 200) << "the copy, smaller than the cover: as it is";
  EXPECT_EQ(image.levels[0].pixels[3], 30);
  ASSERT_TRUE(preload.TakeTexture("Art/plain", image));
  EXPECT_EQ(image.levels[0].width, 8);
  EXPECT_EQ(preload.Sharpening(), std::vector<std::string>{"Art/sky"});
  EXPECT_FALSE(preload.SharpReady("Art/sky")) << "not started before the caller says";
  preload.Clear();
  preload.StartSharp();
  for (int wait = 0; wait < 6000 && !preload.SharpReady("Art/sky"); ++wait) usleep(5000);
  ASSERT_TRUE(preload.SharpReady("Art/sky"));
  ASSERT_TRUE(preload.TakeTexture("Art/sky", image));
  EXPECT_EQ(image.levels[0].width, 300) << "the picture itself, fitted to the cover";
  EXPECT_EQ(image.levels[0].height, 150);
  EXPECT_EQ(image.levels[0].pixels[3], 90);
  EXPECT_TRUE(preload.Sharpening().empty());
  EXPECT_FALSE(preload.TakeTexture("Art/sky", image)) << "handed over once";
  EXPECT_FALSE(preload.TakeTexture("Art/plain", image));

  // Taken before StartSharp (a screen loading it again): its decoding starts then.
  Preloader early(dir.string());
  early.SoftFirst("Art/sky");
  ASSERT_TRUE(early.TakeTexture("Art/sky", image));
  ASSERT_TRUE(early.TakeTexture("Art/sky", image));
  EXPECT_EQ(image.levels[0].width, 400);
  // Nobody drew the copy: the picture is let go.
  Preloader unused(dir.string());
  unused.SoftFirst("Art/sky");
  unused.Clear();
  EXPECT_EQ(unused.Sharpening(), std::vector<std::string>{"Art/sky"});
  unused.DropSharp("Art/sky");
  EXPECT_TRUE(unused.Sharpening().empty());
  EXPECT_FALSE(unused.TakeTexture("Art/sky", image));
}

TEST(Cover, APictureWithLevelsKeepsThemAtTheSizeItIsReducedTo) {
  // 64x32, the left half white and the right half clear: reduced to 40x20, its chain halves
  // rounding down as GL sizes levels, and each level is the mean of the one above it.
  std::vector<unsigned char> px(static_cast<size_t>(64) * 32 * 4, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) std::fill_n(&px[(static_cast<size_t>(y) * 64 + x) * 4], 4, 255);
  DecodedImage image = ShrinkToCover(ImageFromPixels(px.data(), 64, 32), 40, 20);
  const int sizes[][2] = {{40, 20}, {20, 10}, {10, 5}, {5, 2}, {2, 1}, {1, 1}};
  ASSERT_EQ(image.levels.size(), std::size(sizes));
  for (size_t l = 0; l < image.levels.size(); ++l) {
    const DecodedImage::Level& level = image.levels[l];
    EXPECT_EQ(level.width, sizes[l][0]) << "level " << l;
    EXPECT_EQ(level.height, sizes[l][1]) << "level " << l;
    // The column just left of the middle white, the one just right of it clear, down to the
    // 10-wide level; the 5-wide level's middle column covers both halves equally.
    const unsigned char* row = level.pixels.get();
    if (level.width >= 10) {
      EXPECT_EQ(row[(level.width / 2 - 1) * 4 + 3], 255) << "level " << l;
      EXPECT_EQ(row[(level.width / 2) * 4 + 3], 0) << "level " << l;
    } else if (level.width == 5) {
      EXPECT_EQ(row[2 * 4 + 3], 128) << "level " << l;
    }
  }
  EXPECT_EQ(image.levels.back().pixels[3], 128) << "the last level is the mean of all";
  // A picture without levels gets none at a size that is no power of two (a sky).
  DecodedImage plain = ShrinkToCover(ImageFromPixels(px.data(), 60, 30), 40, 20);
  EXPECT_EQ(plain.levels.size(), 1u);
}

TEST_F(Preload, APictureAfterItsCopyIsReducedToItsFitWithItsLevels) {
  // An atlas of powers of two and its half-size copy: the copy comes first as it is, and the
  // picture fitted to a screen comes reduced, its smaller levels made at the size it came to.
  Write("Art/atlas", 256, 128, 4,
        std::vector<unsigned char>(static_cast<size_t>(256) * 128 * 4, 255));
  Write("Art/atlas.soft", 128, 64, 4,
        std::vector<unsigned char>(static_cast<size_t>(128) * 64 * 4, 255));
  Preloader preload(dir.string());
  preload.SoftFirst("Art/atlas");
  preload.Fit("Art/atlas", 160, 80);
  DecodedImage image;
  ASSERT_TRUE(preload.TakeTexture("Art/atlas", image));
  EXPECT_EQ(image.levels[0].width, 128) << "the copy, smaller than the fit already";
  EXPECT_EQ(image.levels.size(), 8u);
  ASSERT_TRUE(preload.TakeTexture("Art/atlas", image));
  ASSERT_EQ(image.levels.size(), 8u) << "160x80 down to 1x1";
  EXPECT_EQ(image.levels[0].width, 160);
  EXPECT_EQ(image.levels[0].height, 80);
  EXPECT_EQ(image.levels[3].width, 20);
  EXPECT_EQ(image.levels[7].width, 1);
  EXPECT_EQ(image.levels[7].pixels[0], 255) << "an even colour stays itself at every level";
}

// A picture cut to its part or reduced to its screen as its rows are read (so it is never held
// whole) comes out as the one decoded whole and then cut and reduced, byte for byte, levels
// included; one that needs neither is read whole.
TEST_F(Preload, APictureCutAndReducedAsItIsReadIsTheWholeOneCutAndReduced) {
  struct Case {
    const char* what;
    int w, h, channels;
    bool cut;
    int coverW, coverH;
  } cases[] = {
      {"reduced, no powers of two", 301, 257, 4, false, 120, 100},
      {"reduced, with levels", 256, 128, 4, false, 160, 80},
      {"cut", 300, 260, 4, true, 0, 0},
      {"cut and reduced, RGB", 300, 260, 3, true, 90, 90},
      {"cut, with levels made again", 128, 64, 4, true, 0, 0},
      {"neither", 64, 64, 4, false, 0, 0},
  };
  const float part[4] = {0.2f, 0.1f, 0.8f, 0.7f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Noise, with every kind of row filter stb_image_write picks and alphas of all sizes.
    std::vector<unsigned char> px(static_cast<size_t>(c.w) * c.h * c.channels);
    uint32_t seed = 12345;
    for (size_t i = 0; i < px.size(); ++i) {
      seed = seed * 1664525u + 1013904223u;
      px[i] = static_cast<unsigned char>((i / 7 % 3 == 0 ? seed >> 24 : (i * 3 / 5) & 255));
    }
    Write("Art/pic", c.w, c.h, c.channels, px);
    Preloader preload(dir.string());
    if (c.cut) preload.Part("Art/pic", part);
    if (c.coverW) preload.Fit("Art/pic", c.coverW, c.coverH);
    preload.Texture("Art/pic");
    DecodedImage read;
    ASSERT_TRUE(preload.TakeTexture("Art/pic", read));

    DecodedImage whole = DecodeImage((dir / "Art/pic.png").string());
    int x0 = 0, y0 = 0, x1 = c.w, y1 = c.h;
    if (c.cut) {
      CropBox(c.w, c.h, part, x0, y0, x1, y1);
      whole = Crop(std::move(whole), x0, y0, x1, y1);
    }
    if (c.coverW) whole = ShrinkToCover(std::move(whole), c.coverW, c.coverH);
    ASSERT_EQ(read.levels.size(), whole.levels.size());
    for (size_t l = 0; l < whole.levels.size(); ++l) {
      ASSERT_EQ(read.levels[l].width, whole.levels[l].width) << "level " << l;
      ASSERT_EQ(read.levels[l].height, whole.levels[l].height) << "level " << l;
      EXPECT_EQ(Bytes(read.levels[l]), Bytes(whole.levels[l])) << "level " << l;
    }
    if (c.cut) {
      EXPECT_EQ(read.from.x0, x0);
      EXPECT_EQ(read.from.y0, y0);
      EXPECT_EQ(read.from.x1, x1);
      EXPECT_EQ(read.from.y1, y1);
      EXPECT_EQ(read.from.width, c.w);
      EXPECT_EQ(read.from.height, c.h);
    } else {
      EXPECT_EQ(read.from.width, 0) << "it holds the whole picture";
    }
  }
  // Damaged rows: nothing, as when the whole is read.
  std::vector<unsigned char> px(static_cast<size_t>(200) * 200 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<unsigned char>(i * 7 % 251);
  Write("Art/broken", 200, 200, 4, px);
  {
    std::fstream f(dir / "Art/broken.png", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(static_cast<std::streamoff>(fs::file_size(dir / "Art/broken.png") / 2));
    f.write(std::string(40, '\xff').data(), 40);
  }
  Preloader preload(dir.string());
  preload.Fit("Art/broken", 50, 50);
  preload.Texture("Art/broken");
  DecodedImage read;
  ASSERT_TRUE(preload.TakeTexture("Art/broken", read));
  EXPECT_TRUE(read.Empty());
}

TEST_F(Preload, TheGamesAtlasReducedAsItIsReadIsTheWholeOneReduced) {
  const char* data = std::getenv("TARRAGON_DATA");
  ASSERT_NE(data, nullptr);
  // As a window of 888 x 1728 fits it.
  Preloader preload(data);
  preload.Fit("Art/atlas", 1684, 3368);
  preload.Texture("Art/atlas");
  DecodedImage read;
  ASSERT_TRUE(preload.TakeTexture("Art/atlas", read));
  DecodedImage whole = ShrinkToCover(DecodeImage(std::string(data) + "/Art/atlas.png"), 1684, 3368);
  ASSERT_EQ(read.levels.size(), whole.levels.size());
  ASSERT_EQ(read.levels[0].width, 1684);
  for (size_t l = 0; l < whole.levels.size(); ++l)
    EXPECT_TRUE(Bytes(read.levels[l]) == Bytes(whole.levels[l])) << "level " << l;
}

TEST_F(Preload, SongIsHandedOverOnceAndClearDropsWhatIsLeft) {
  const char* data = std::getenv("TARRAGON_DATA");
  ASSERT_NE(data, nullptr);
  Preloader preload(data);
  preload.Song("VuzaVizuz");
  preload.Texture("Art/extras");
  DecodedSong song;
  ASSERT_TRUE(preload.TakeSong("VuzaVizuz", song));
  EXPECT_GT(song.frames, song.rate * 10) << "the whole song, not a piece of it";
  EXPECT_TRUE(song.channels == 1 || song.channels == 2);
  EXPECT_FALSE(preload.TakeSong("VuzaVizuz", song));
  preload.Clear();
  EXPECT_TRUE(preload.PendingTextures().empty());
  DecodedImage image;
  EXPECT_FALSE(preload.TakeTexture("Art/extras", image));
}

}  // namespace
