// The real renderer under a virtual display: boxes, images, the sky and text, read back from the
// GPU. Colours are checked with a tolerance of a few levels for the blending's rounding.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "locale/locale.h"
#include "platform/desktop/sdl_host.h"
#include "render/canvas_painter.h"

using namespace tarragon;
namespace fs = std::filesystem;

namespace {

constexpr int W = 240, H = 320;

struct Pixel {
  int r, g, b;
};

void WriteImage(const fs::path& path, int w, int h, const std::vector<unsigned char>& rgba) {
  fs::create_directories(path.parent_path());
  ASSERT_TRUE(stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4));
}

std::vector<unsigned char> Solid(int w, int h, Pixel c) {
  std::vector<unsigned char> px;
  for (int i = 0; i < w * h; ++i)
    px.insert(px.end(), {static_cast<unsigned char>(c.r), static_cast<unsigned char>(c.g),
                         static_cast<unsigned char>(c.b), 255});
  return px;
}

// One window and one painter for the whole suite: creating GL contexts is the slow part.
class Gpu : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = fs::temp_directory_path() / ("tarragon-pixels-" + std::to_string(getpid()));
    fs::create_directories(dir / "Art");
    const char* data = std::getenv("TARRAGON_DATA");
    ASSERT_NE(data, nullptr) << "TARRAGON_DATA names the built resources";
    for (const char* f : {"moon.ttf", "Latin.ttf", "Dictionary.txt", "Forms.txt"})
      fs::copy_file(fs::path(data) / f, dir / f, fs::copy_options::overwrite_existing);
    // An atlas of four 16x16 squares in a row (red, green, blue, half-transparent white) and
    // an extras sheet that is yellow; a 3:1 sky (left third black, middle grey, right third
    // black), so covering a portrait screen shows only its middle.
    std::vector<unsigned char> atlas(2048 * 64 * 4, 0);
    Pixel colours[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int k = 0; k < 4; ++k)
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          unsigned char* p = &atlas[(static_cast<size_t>(y) * 2048 + k * 16 + x) * 4];
          p[0] = static_cast<unsigned char>(colours[k].r);
          p[1] = static_cast<unsigned char>(colours[k].g);
          p[2] = static_cast<unsigned char>(colours[k].b);
          p[3] = k == 3 ? 128 : 255;
        }
    // Beside them a 64x64 picture clear but for its middle 32x32 (a gradient), as the packer
    // gives a picture with a clear margin.
    for (int y = 16; y < 48; ++y)
      for (int x = 80; x < 112; ++x) {
        unsigned char* p = &atlas[(static_cast<size_t>(y) * 2048 + x) * 4];
        p[0] = static_cast<unsigned char>(x * 7), p[1] = static_cast<unsigned char>(y * 5);
        p[2] = static_cast<unsigned char>((x + y) * 3), p[3] = 255;
      }
    WriteImage(dir / "Art/atlas.png", 2048, 64, atlas);
    WriteImage(dir / "Art/extras.png", 64, 64, Solid(64, 64, {255, 255, 0}));
    std::vector<unsigned char> sky = Solid(90, 30, {0, 0, 0});
    for (int y = 0; y < 30; ++y)
      for (int x = 30; x < 60; ++x)
        for (int c = 0; c < 3; ++c) sky[(static_cast<size_t>(y) * 90 + x) * 4 + c] = 200;
    WriteImage(dir / "Art/sky0.png", 90, 30, sky);
    WriteImage(dir / "Art/room1.png", 8, 8, Solid(8, 8, {40, 80, 160}));
    // Larger than the 256-pixel textures of the small GPU one test stands in for: a wide picture
    // (red left half, blue right) and a square with levels (green top half, yellow bottom).
    std::vector<unsigned char> wide = Solid(600, 20, {255, 0, 0});
    for (int y = 0; y < 20; ++y)
      for (int x = 300; x < 600; ++x)
        wide[(static_cast<size_t>(y) * 600 + x) * 4] = 0,
                                                  wide[(static_cast<size_t>(y) * 600 + x) * 4 + 2] =
                                                      255;
    WriteImage(dir / "Art/room2.png", 600, 20, wide);
    std::vector<unsigned char> square = Solid(512, 512, {0, 255, 0});
    for (size_t i = 512 * 256; i < 512 * 512; ++i) square[i * 4] = 255;
    WriteImage(dir / "Art/room3.png", 512, 512, square);
    // Two sheets of one width, the second half the first's height, both with levels: a stack.
    // Each pixel differs from its neighbours, so a row read from the wrong place shows; the
    // outer rows are clear, as the packer's sheets are.
    auto pattern = [](int w, int h, int seed) {
      std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4, 0);
      for (int y = 4; y < h - 4; ++y)
        for (int x = 0; x < w; ++x) {
          unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
          p[0] = static_cast<unsigned char>(x * 4 + seed), p[1] = static_cast<unsigned char>(y * 9);
          p[2] = static_cast<unsigned char>((x * y + seed) * 5), p[3] = (x + y) % 7 ? 255 : 90;
        }
      return px;
    };
    WriteImage(dir / "Art/upper.png", 64, 128, pattern(64, 128, 0));
    WriteImage(dir / "Art/lower.png", 64, 64, pattern(64, 64, 100));
    // Large enough to be let go while no frame shows it, with no levels (its sides are not
    // powers of two): a gradient with a speckle every few pixels.
    std::vector<unsigned char> big = Solid(1000, 1050, {0, 0, 0});
    for (size_t i = 0; i < size_t{1000} * 1050; ++i) {
      big[i * 4] = static_cast<unsigned char>(i / 1000 / 5);
      big[i * 4 + 1] = static_cast<unsigned char>(i % 13 == 0 ? 255 : 60);
      big[i * 4 + 2] = static_cast<unsigned char>(i % 1000);
    }
    WriteImage(dir / "Art/room4.png", 1000, 1050, big);
    // The main coordinate file describes a texture 4096 high; this one is 64, so give the
    // rows as they sit in a 4096 sheet: y counted from the top, uv from the bottom.
    std::ofstream(dir / "Art/map.txt") << "red 0 0 16 16\ngreen 16 0 16 16\nblue 32 0 16 16\n"
                                          "ghost 48 0 16 16\ndot 64 0 64 64 80 16 32 32\n";
    std::ofstream(dir / "Art/extras.txt") << "sun 0 0 2048 2048\n";

    host = new SdlHost();
    DesktopOptions o;
    o.data = dir.string();
    o.memoryPrefs = true;
    o.hidden = true;
    o.audio = false;
    o.width = 64;
    o.height = 64;
    std::string error;
    ASSERT_TRUE(host->Open(o, error)) << error;
    ASSERT_TRUE(host->UseOffscreen(W, H));
    std::string dictionary, forms;
    host->LoadText("Dictionary", dictionary);
    host->LoadText("Forms", forms);
    Locale::Init(dictionary, forms);
  }
  static void TearDownTestSuite() {
    delete host;
    host = nullptr;
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void SetUp() override {
    ASSERT_NE(host, nullptr);
    // The atlas here is 64 rows, not 4096: its ids are read again with the right height.
    painter = std::make_unique<CanvasPainter>(
        host->Gl(),
        [](const std::string& name, std::string& out) { return host->LoadText(name, out); });
    painter->ClearAtlas();
    painter->ReadAtlas("map", 64);
    painter->ReadAtlas("extras", 2048);
    painter->ReadPictures();
    host->BeginDrawing();
    host->Gl().SetTransform({});
    host->Gl().SetTint({});
  }
  void TearDown() override { painter.reset(); }

  // Ends the frame and reads it back.
  void Read() {
    host->EndDrawing(false);
    int w = 0, h = 0;
    pixels = host->Gl().ReadPixels(w, h);
    ASSERT_EQ(w, W);
    ASSERT_EQ(h, H);
  }
  Pixel At(int x, int y) const {
    const unsigned char* p = &pixels[(static_cast<size_t>(y) * W + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // The box of pixels that differ from the background.
  struct Extent {
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
  };
  Extent Inked(Pixel background) const {
    Extent e;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        Pixel p = At(x, y);
        if (std::abs(p.r - background.r) + std::abs(p.g - background.g) +
                std::abs(p.b - background.b) >
            60) {
          e.x0 = std::min(e.x0, x), e.y0 = std::min(e.y0, y);
          e.x1 = std::max(e.x1, x), e.y1 = std::max(e.y1, y);
        }
      }
    return e;
  }

  static inline fs::path dir;
  static inline SdlHost* host = nullptr;
  std::unique_ptr<CanvasPainter> painter;
  std::vector<unsigned char> pixels;
};

::testing::AssertionResult Is(Pixel q, int r, int g, int b) {
  if (std::abs(q.r - r) <= 3 && std::abs(q.g - g) <= 3 && std::abs(q.b - b) <= 3)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << q.r << "," << q.g << "," << q.b << ") is not ("
                                       << r << "," << g << "," << b << ")";
}
#define EXPECT_PIXEL(p, R, G, B) EXPECT_TRUE(Is(p, R, G, B))

}  // namespace

TEST_F(Gpu, BoxCoversExactlyItsPlaceRoundedCornersIncluded) {
  painter->Box(20, 30, 100, 50, 0xFF8000, 0, 1);
  painter->Box(20, 150, 100, 100, 0x00FF00, 20, 1);
  Read();
  EXPECT_PIXEL(At(20, 30), 255, 128, 0);
  EXPECT_PIXEL(At(119, 79), 255, 128, 0);
  EXPECT_PIXEL(At(19, 30), 13, 22, 22) << "just left of it: the clear colour";
  EXPECT_PIXEL(At(120, 79), 13, 22, 22);
  EXPECT_PIXEL(At(20, 80), 13, 22, 22);
  EXPECT_PIXEL(At(70, 29), 13, 22, 22);
  // The rounded box: its corner pixel lies outside the arc, the middle of each edge inside.
  EXPECT_PIXEL(At(20, 150), 13, 22, 22);
  EXPECT_PIXEL(At(22, 152), 13, 22, 22);
  EXPECT_PIXEL(At(20, 200), 0, 255, 0);
  EXPECT_PIXEL(At(70, 150), 0, 255, 0);
  EXPECT_PIXEL(At(28, 158), 0, 255, 0) << "inside the arc";
}

TEST_F(Gpu, OpacityBlendsAndTheClipHidesWhatIsOutside) {
  painter->Box(0, 0, 100, 100, 0x000000, 0, 1);
  painter->Box(0, 0, 100, 100, 0xFFFFFF, 0, 0.5f);
  painter->Box(0, 120, 40, 40, 0xFF0000, 0, 0);
  GlSurface& gl = host->Gl();
  gl.SetTransform({100, 200, 2, 2});  // canvas units of 2 pixels from (100, 200)
  gl.BeginClip(0, 0, 30, 30);
  painter->Box(-10, -10, 100, 100, 0x0000FF, 0, 1);
  gl.EndClip();
  gl.SetTransform({});
  Read();
  EXPECT_PIXEL(At(50, 50), 128, 128, 128);
  EXPECT_PIXEL(At(20, 140), 13, 22, 22) << "opacity 0 draws nothing";
  EXPECT_PIXEL(At(100, 200), 0, 0, 255);
  EXPECT_PIXEL(At(159, 259), 0, 0, 255);
  EXPECT_PIXEL(At(160, 230), 13, 22, 22) << "clipped at canvas x 30";
  EXPECT_PIXEL(At(99, 230), 13, 22, 22);
  EXPECT_PIXEL(At(130, 260), 13, 22, 22);
}

TEST_F(Gpu, AtlasImagesDrawTheirOwnPixelsAndTintMultiplies) {
  painter->Image("red", 0, 0, 32, 32, 0xFFFFFF);
  painter->Image("blue", 40, 0, 32, 32, 0xFFFFFF);
  painter->Image("green", 80, 0, 32, 32, 0x808080);
  painter->Image("ghost", 120, 0, 32, 32, 0xFFFFFF);
  painter->Image("sun", 160, 0, 32, 32, 0xFFFFFF);
  painter->Image("room1", 200, 0, 32, 32, 0xFFFFFF);
  Read();
  EXPECT_PIXEL(At(16, 16), 255, 0, 0);
  EXPECT_PIXEL(At(56, 16), 0, 0, 255);
  EXPECT_PIXEL(At(96, 16), 0, 128, 0);
  // Half-transparent white over the clear colour.
  EXPECT_PIXEL(At(136, 16), (255 + 13) / 2, (255 + 22) / 2, (255 + 22) / 2);
  EXPECT_PIXEL(At(176, 16), 255, 255, 0) << "an extras id draws from the extras sheet";
  EXPECT_PIXEL(At(216, 16), 40, 80, 160) << "a room is its own picture, stretched";
  EXPECT_NO_THROW(painter->Image("missing", 0, 0, 1, 1, 0xFFFFFF));
}

// A picture drawn cut to the part of it that is not clear, at sizes from magnified to a ninth,
// off the pixel grid too, draws as it did whole: what its filtering reads from the margin is
// kept (to a level in 255 where the cut moves a texture coordinate's last bit), and fewer pixels
// are drawn.
TEST_F(Gpu, PicturesCutToWhatTheyShowDrawAsWhole) {
  GlSurface& gl = host->Gl();
  CanvasPainter whole(gl, [](const std::string& name, std::string& out) {
    if (name != "Art/map") return host->LoadText(name, out);
    out = "dot 64 0 64 64\n";
    return true;
  });
  whole.ClearAtlas();
  whole.ReadAtlas("map", 64);
  auto draw = [&](CanvasPainter& pen, float& drawn) {
    host->BeginDrawing();
    gl.SetTransform({});
    pen.Box(0, 0, W, H, 0xFFFFFF, 0, 1);
    float x = 0, y = 0;
    for (float side : {200.0f, 64.0f, 40.0f, 21.3f, 13.0f, 7.1f}) {
      pen.Image("dot", x + 0.37f, y + 0.61f, side, side, 0xFFFFFF);
      x += side + 4;
      if (x > W - 64) x = 0, y += 204;
    }
    Read();
    drawn = 0;
    for (const GlSurface::DrawnBatch& b : gl.LastBatches()) drawn += b.pixels;
    return pixels;
  };
  float cutPixels = 0, wholePixels = 0;
  std::vector<unsigned char> cut = draw(*painter, cutPixels);
  std::vector<unsigned char> all = draw(whole, wholePixels);
  ASSERT_EQ(cut.size(), all.size());
  int worst = 0;
  for (size_t i = 0; i < cut.size(); ++i) worst = std::max(worst, std::abs(cut[i] - all[i]));
  EXPECT_LE(worst, 1);
  EXPECT_LT(cutPixels, wholePixels - 200.0f * 200.0f / 4);
}

TEST_F(Gpu, LargePicturesHideWhatIsUnderThemOnlyWhereTheyCoverFully) {
  GlSurface& gl = host->Gl();
  painter->Box(0, 0, W, H, 0xFFFFFF, 0, 1);
  TextureHandle room = gl.LoadTexture("Art/room1");
  ASSERT_NE(room, 0);
  gl.DrawTexture(room, 0, 0, W, 100);
  gl.SetTint({1, 1, 1, 0.5f});
  gl.DrawTexture(room, 0, 100, W, 100);
  gl.SetTint({});
  painter->Image("ghost", 0, 200, W, 120, 0xFFFFFF);
  Read();
  gl.ReleaseTexture(room);
  EXPECT_PIXEL(At(120, 50), 40, 80, 160);
  EXPECT_PIXEL(At(120, 150), (40 + 255) / 2, (80 + 255) / 2, (160 + 255) / 2)
      << "a half tint blends";
  EXPECT_PIXEL(At(120, 260), 255, 255, 255) << "half-transparent white over white";
}

// What opaque pictures hide entirely is left out of the frame; the pixels stay the same.
TEST_F(Gpu, WhatOpaquePicturesHideIsNotDrawn) {
  GlSurface& gl = host->Gl();
  TextureHandle room = gl.LoadTexture("Art/room1");  // opaque
  ASSERT_NE(room, 0);
  struct Case {
    const char* what;
    std::vector<std::array<float, 4>> covers;  // opaque pictures drawn over the box
    bool ghost;                                // a half-transparent picture over all instead
    int calls;
    bool boxShows;
  } cases[] = {
      // Only large pictures (256 x 256 pixels or more) are looked at as covers.
      {"one picture over all of it", {{0, 0, W, H}}, false, 1, false},
      {"two that overlap, each short of it", {{0, 0, W, 290}, {0, 30, W, 290}}, false, 1, false},
      {"its bottom rows left open", {{0, 0, W, 300}}, false, 2, true},
      {"half-transparent", {}, true, 2, true},
  };
  for (const Case& c : cases) {
    host->BeginDrawing();
    gl.SetTransform({});
    painter->Box(10, 10, W - 20, H - 20, 0xFF0000, 0, 1);
    for (const auto& r : c.covers) gl.DrawTexture(room, r[0], r[1], r[2], r[3]);
    if (c.ghost) painter->Image("ghost", 0, 0, W, H, 0xFFFFFF);
    Read();
    EXPECT_EQ(gl.DrawCalls(), c.calls) << c.what;
    if (c.ghost) continue;
    EXPECT_PIXEL(At(120, 100), 40, 80, 160) << c.what;
    if (c.boxShows)
      EXPECT_PIXEL(At(120, 305), 255, 0, 0) << c.what;
    else
      EXPECT_PIXEL(At(120, 305), 40, 80, 160) << c.what;
  }
  gl.ReleaseTexture(room);
}

TEST_F(Gpu, APictureNoFrameShowsIsLetGoAndComesBackTheSame) {
  GlSurface& gl = host->Gl();
  TextureHandle big = gl.LoadTexture("Art/room4");
  TextureHandle room = gl.LoadTexture("Art/room1");  // opaque
  ASSERT_NE(big, 0);
  ASSERT_NE(room, 0);
  auto frame = [&](bool shown, bool under) {
    host->BeginDrawing();
    gl.SetTransform({});
    // Drawn a little smaller than itself, so that filtering reads every texel it has.
    if (shown || under) gl.DrawTexture(big, 0, 0, W, H);
    if (under) gl.DrawTexture(room, 0, 0, W, H);
    Read();
  };
  frame(true, false);
  std::vector<unsigned char> before = pixels;
  struct Case {
    const char* what;
    bool under;
  } cases[] = {{"hidden under an opaque picture", true}, {"not drawn at all", false}};
  for (const Case& c : cases) {
    for (int k = 1; k < GlSurface::ParkAfter; ++k) frame(false, c.under);
    EXPECT_FALSE(gl.Parked(big)) << c.what;
    frame(false, c.under);
    EXPECT_TRUE(gl.Parked(big)) << c.what;
    if (c.under) {
      EXPECT_PIXEL(At(120, 160), 40, 80, 160) << "the frames drawn meanwhile";
    }
    frame(true, false);
    EXPECT_FALSE(gl.Parked(big)) << c.what;
    EXPECT_EQ(pixels, before) << c.what;
  }
  gl.ReleaseTexture(room);
  for (int k = 0; k < GlSurface::ParkAfter; ++k) frame(false, false);
  ASSERT_TRUE(gl.Parked(big));
  gl.ReleaseTexture(big);  // let go while parked: its packed pixels go with it
}

// A large picture partly under opaque pictures drawn later is drawn only where it shows: the
// rows or columns they hide across all of it are cut off, a rectangle they hide inside it is cut
// out of it, and what is left draws as it did whole.
TEST_F(Gpu, LargePicturesPartlyHiddenAreCutToWhatShows) {
  GlSurface& gl = host->Gl();
  TextureHandle cover = gl.LoadTexture("Art/room1");  // opaque, one colour
  TextureHandle tall = gl.LoadTexture("Art/room3");   // opaque, green over yellow, with levels
  TextureHandle wide = gl.LoadTexture("Art/room2");   // opaque, red beside blue
  ASSERT_NE(cover, 0);
  ASSERT_NE(tall, 0);
  ASSERT_NE(wide, 0);
  struct Case {
    const char* what;
    TextureHandle picture;
    std::vector<std::array<float, 4>> covers;  // x, y, w, h
  } cases[] = {
      // Covers count only when large (256 x 256 pixels or more): these reach off the drawable.
      {"top and bottom rows", tall, {{0, -200, W, 300.5f}, {0, 210, W, 300}}},
      {"two covers stacked over the top", tall, {{0, -250, W, 310}, {-100, 50, W + 200, 150}}},
      {"left columns", wide, {{-200, 0, 300, H}}},
      {"a cover short of the width", tall, {{0, -200, W - 1, 350}}},
      {"a hole in the middle, off the pixel grid", wide, {{10.6f, 10.2f, 220.1f, 299.7f}}},
      {"two holes, overlapping", tall, {{0.5f, 10, 230, 290}, {5, 15, 230, 292}}},
  };
  for (const Case& c : cases) {
    auto draw = [&](bool covered, float& drawn) {
      host->BeginDrawing();
      gl.SetTransform({});
      gl.DrawTexture(c.picture, 0.3f, 0.4f, W - 0.5f, H - 0.7f);
      if (covered)
        for (const auto& r : c.covers) gl.DrawTexture(cover, r[0], r[1], r[2], r[3]);
      Read();
      drawn = gl.LastBatches().empty() ? 0 : gl.LastBatches().front().pixels;  // the picture's
      return pixels;
    };
    float alonePixels = 0, cutPixels = 0;
    std::vector<unsigned char> alone = draw(false, alonePixels);
    std::vector<unsigned char> cut = draw(true, cutPixels);
    // Compared wherever no cover comes within a pixel; what the covers hide whole is not drawn.
    int worst = 0, hidden = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        bool near = false, under = false;
        for (const auto& r : c.covers) {
          near =
              near || (x + 2 > r[0] && x - 1 < r[0] + r[2] && y + 2 > r[1] && y - 1 < r[1] + r[3]);
          under = under || (x >= r[0] && x + 1 <= r[0] + r[2] && y >= r[1] && y + 1 <= r[1] + r[3]);
        }
        hidden += under;
        for (int k = 0; k < 4 && !near; ++k) {
          size_t i = (static_cast<size_t>(y) * W + x) * 4 + k;
          worst = std::max(worst, std::abs(alone[i] - cut[i]));
        }
      }
    EXPECT_LE(worst, 1) << c.what;
    EXPECT_LT(cutPixels, alonePixels - static_cast<float>(hidden) + W + H) << c.what;
  }
  // A cover above and left of a picture (reaching off the drawable) takes nothing out of it, nor
  // adds to it, beside one that lies over it: nothing is drawn above the picture.
  auto beside = [&](bool covered) {
    host->BeginDrawing();
    gl.SetTransform({});
    gl.DrawTexture(wide, 100, 100, 400, 400);
    if (covered) {
      gl.DrawTexture(cover, -300, -300, 330, 330);
      gl.DrawTexture(cover, 110, 110, 260, 260);
    }
    Read();
    return pixels;
  };
  std::vector<unsigned char> alone = beside(false), covered = beside(true);
  int worst = 0;
  for (int y = 32; y < 108; ++y)
    for (int x = 32; x < W; ++x)
      for (int k = 0; k < 4; ++k) {
        size_t i = (static_cast<size_t>(y) * W + x) * 4 + k;
        if (x < 108 || y < 98) worst = std::max(worst, std::abs(alone[i] - covered[i]));
      }
  EXPECT_LE(worst, 1) << "above and beside the picture as without the covers";
  gl.ReleaseTexture(cover);
  gl.ReleaseTexture(tall);
  gl.ReleaseTexture(wide);
}

// An opaque box hides what lies under it where it covers fully (all but its anti-aliased edge and
// its corners' arcs): a panel's shadow and edge under its face, the picture under the panel. The
// frame is the same as when each is drawn by itself, with fewer pixels drawn.
TEST_F(Gpu, OpaqueBoxesHideWhatIsUnderThem) {
  GlSurface& gl = host->Gl();
  TextureHandle wide = gl.LoadTexture("Art/room2");  // opaque, red beside blue
  ASSERT_NE(wide, 0);
  struct Box {
    float x, y, w, h, radius;
    Rgba color;
  };
  const Rgba gold{0.9f, 0.7f, 0.3f, 1}, face{0.1f, 0.15f, 0.12f, 1};
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    bool hides;  // fewer pixels drawn
  } cases[] = {
      {"a panel: shadow, edge and face",
       {{14, 16, 220, 296, 14, {0, 0, 0, 0.4f}},
        {10, 10, 220, 296, 14, gold},
        {12.5f, 12.25f, 215, 291.5f, 12, face}},
       true},
      {"square corners and corners under half a pixel",
       {{0, 0, 236, 300, 0, gold}, {3.3f, 4.6f, 231, 290, 0.3f, face}},
       true},
      {"a face short of opaque",
       {{10, 10, 220, 296, 14, gold}, {12, 12, 216, 292, 12, {0.1f, 0.15f, 0.12f, 0.99f}}},
       false},
  };
  for (const Case& c : cases) {
    auto draw = [&](bool apart, float& drawn) {
      host->BeginDrawing();
      gl.SetTransform({});
      // Each clip of its own is a flush of its own: nothing drawn later can hide it.
      if (apart) gl.BeginClip(0, 0, W, H);
      gl.DrawTexture(wide, 0.3f, 0.4f, W - 0.5f, H - 0.7f);
      if (apart) gl.EndClip();
      for (const Box& b : c.boxes) {
        if (apart) gl.BeginClip(0, 0, W, H);
        gl.FillRoundRect(b.x, b.y, b.w, b.h, b.radius, b.color);
        if (apart) gl.EndClip();
      }
      Read();
      drawn = 0;
      for (const GlSurface::DrawnBatch& d : gl.LastBatches()) drawn += d.pixels;
      return pixels;
    };
    float apartPixels = 0, togetherPixels = 0;
    std::vector<unsigned char> apart = draw(true, apartPixels);
    std::vector<unsigned char> together = draw(false, togetherPixels);
    int worst = 0;
    for (size_t i = 0; i < apart.size(); ++i)
      worst = std::max(worst, std::abs(apart[i] - together[i]));
    EXPECT_LE(worst, 1) << c.what;
    // Every quad whole: the picture and each box with its pixel of margin.
    float whole = (W - 0.5f) * (H - 0.7f);
    for (const Box& b : c.boxes) whole += (b.w + 2) * (b.h + 2);
    if (c.hides)  // the picture and the box under the last, under its inside
      EXPECT_LT(togetherPixels, whole - 2 * 200 * 270) << c.what;
    else  // the picture under the edge at most
      EXPECT_GT(togetherPixels, whole - 222 * 298) << c.what;
  }
  gl.ReleaseTexture(wide);
}

TEST_F(Gpu, PicturesLargerThanTheDeviceTakesGoUpSmallerAndDrawTheSame) {
  GlSurface& gl = host->Gl();
  gl.LimitTextures(256);
  TextureHandle wide = gl.LoadTexture("Art/room2");
  TextureHandle square = gl.LoadTexture("Art/room3");
  gl.LimitTextures(0);
  ASSERT_NE(wide, 0);
  ASSERT_NE(square, 0);
  int w = 0, h = 0;
  gl.TextureSize(wide, w, h);
  EXPECT_EQ(w, 256);
  EXPECT_EQ(h, 8) << "the shape kept";
  gl.TextureSize(square, w, h);
  EXPECT_EQ(w, 256) << "the largest level dropped";
  EXPECT_EQ(h, 256);
  gl.DrawTexture(wide, 0, 0, W, 40);
  gl.DrawTexture(square, 0, 60, W, 240);
  Read();
  gl.ReleaseTexture(wide);
  gl.ReleaseTexture(square);
  EXPECT_PIXEL(At(30, 20), 255, 0, 0);
  EXPECT_PIXEL(At(210, 20), 0, 0, 255);
  EXPECT_PIXEL(At(120, 100), 0, 255, 0);
  EXPECT_PIXEL(At(120, 260), 255, 255, 0);
}

// Two sheets stacked in one texture draw as they do apart (where the device's largest side does
// not hold both, as on a phone with a 4096 limit): magnified, minified through their levels,
// interleaved; from one texture; and still after the first is replaced (the second drawn from
// the old texture until it goes up into the new one), after a lost context, and with the second
// replaced first into a new texture with room above for the first.
TEST_F(Gpu, SheetsStackedInOneTextureDrawAsTheyDoApart) {
  GlSurface& gl = host->Gl();
  // Draws the scene (with every program built: the mixed one draws any pair) and tells the
  // most pictures a batch had and the draw calls.
  auto frame = [&](TextureHandle upper, TextureHandle lower) {
    int pictures = 0;
    for (int round = 0; round < 8; ++round) {
      host->BeginDrawing();
      for (int i = 0; i < 6; ++i) {
        float x = static_cast<float>(i * 37 % 170), y = static_cast<float>(i * 51 % 250);
        if (i < 2) {
          gl.DrawTexture(upper, x, y, 150, 150);
          gl.DrawTexture(lower, x + 20, y + 30, 195, 50);
          continue;
        }
        // Inner parts, minified: a sheet's edge rows are clear, but its smallest levels mix
        // them with what lies beyond.
        float size = 40.0f / static_cast<float>(i);
        gl.DrawTexturePart(upper, {0.2f, 0.3f, 0.6f, 0.4f}, x, y, size, size);
        gl.DrawTexturePart(lower, {0.25f, 0.3f, 0.5f, 0.4f}, x + 10, y + 5, size, size / 2);
        gl.DrawTexturePart(lower, {0.1f, 0.35f, 0.8f, 0.3f}, x + 3, y + 9, size * 1.3f, size / 3);
      }
      Read();
      pictures = 0;
      for (const GlSurface::DrawnBatch& b : gl.LastBatches())
        pictures = std::max(pictures, b.program & 2 ? 2 : b.program & 1);
    }
    return std::array<int, 2>{pictures, gl.DrawCalls()};
  };
  auto load = [&] {
    gl.Stack("Art/upper", "Art/lower", 2, 1);
    return std::array<TextureHandle, 2>{gl.LoadTexture("Art/upper"), gl.LoadTexture("Art/lower")};
  };
  gl.LimitTextures(128);
  std::array<TextureHandle, 2> apart = load();
  gl.LimitTextures(0);
  ASSERT_NE(apart[0], 0);
  ASSERT_NE(apart[1], 0);
  std::array<int, 2> twoTextures = frame(apart[0], apart[1]);
  std::vector<unsigned char> expected = pixels;
  gl.ReleaseTexture(apart[0]);
  gl.ReleaseTexture(apart[1]);

  std::array<TextureHandle, 2> stacked = load();
  int w = 0, h = 0;
  ASSERT_TRUE(gl.TextureSize(stacked[1], w, h));
  EXPECT_EQ(w, 64);
  EXPECT_EQ(h, 64);
  auto same = [&](const char* when) {
    int worst = 0;
    for (size_t i = 0; i < pixels.size(); ++i)
      worst = std::max(worst, std::abs(pixels[i] - expected[i]));
    EXPECT_LE(worst, 1) << when;
  };
  std::array<int, 2> oneTexture = frame(stacked[0], stacked[1]);
  EXPECT_EQ(oneTexture[0], 1) << "one texture";
  EXPECT_TRUE(twoTextures[0] == 2 || twoTextures[1] > oneTexture[1])
      << "apart, either two pictures a batch or more draw calls";
  same("stacked");
  gl.Sharper("Art/upper");
  frame(stacked[0], stacked[1]);
  same("the first replaced, the second where it was");
  gl.Sharper("Art/lower");
  EXPECT_EQ(frame(stacked[0], stacked[1])[0], 1) << "stacked again";
  same("the second gone up below the first again");
  ASSERT_TRUE(gl.Rebuild());
  EXPECT_EQ(frame(stacked[0], stacked[1])[0], 1) << "stacked after a lost context";
  same("rebuilt");
  gl.Sharper("Art/lower", "Art/upper");
  frame(stacked[0], stacked[1]);
  same("the second replaced first, with room above it");
  gl.Sharper("Art/upper");
  EXPECT_EQ(frame(stacked[0], stacked[1])[0], 1) << "the first gone up into the room above";
  same("the first gone up into the room above");
  gl.ReleaseTexture(stacked[0]);
  frame(0, stacked[1]);
  gl.ReleaseTexture(stacked[1]);
  gl.Stack("Art/atlas", "Art/extras", CanvasPainter::AtlasHeight, CanvasPainter::ExtrasHeight);
}

// What a browser's lost and restored context asks for: every GL object made anew under the same
// handles, pictures and glyphs included, and the same frame drawn again.
TEST_F(Gpu, ARebuiltSurfaceDrawsTheSameFrame) {
  auto frame = [&] {
    painter->Image("red", 0, 0, 32, 32, 0xFFFFFF);
    painter->Image("sun", 40, 0, 32, 32, 0xFFFFFF);
    painter->Text("Tarragon", 0, 60, 28, 0xFFFFFF, 0);
    painter->Box(20, 100, 60, 40, 0x0000FF, 8, 1);
    Read();
  };
  frame();
  std::vector<unsigned char> before = pixels;
  ASSERT_TRUE(host->Gl().Rebuild());
  host->BeginDrawing();
  frame();
  EXPECT_EQ(pixels, before);
  EXPECT_PIXEL(At(16, 16), 255, 0, 0);
}

// A fresh surface draws with its one mixed program until the image and box programs are built,
// one a frame: large boxes and images, tinted or not, must look the same either way.
TEST_F(Gpu, LargeQuadsDrawTheSameBeforeAndAfterTheirOwnProgramsAreBuilt) {
  auto frame = [&] {
    painter->Image("sun", 0, 0, W, 290, 0xFFFFFF);
    painter->Box(10, 20, 230, 290, 0x3366CC, 40, 0.6f);
    painter->Image("red", 100, 100, 300, 300, 0x99CCFF);
    painter->Text("Tarragon", 0, 60, 28, 0xFFFFFF, 0);
    Read();
  };
  ASSERT_TRUE(host->Gl().Rebuild());
  EXPECT_EQ(host->Gl().ProgramsBuilt(), 1) << "a new surface builds the mixed program only";
  host->BeginDrawing();
  frame();
  std::vector<unsigned char> first = pixels;
  for (int i = 0; i < 4; ++i) {
    host->BeginDrawing();
    frame();
  }
  EXPECT_GE(host->Gl().ProgramsBuilt(), 4) << "one more a frame, the untinted picture's too";
  EXPECT_EQ(pixels, first);
  EXPECT_PIXEL(At(5, 5), 255, 255, 0);
  // Once nothing is wanted for a while the compiler is let go; programs still compile after.
  bool released = false;
  for (int i = 0; i < 200 && !released; ++i) {
    host->BeginDrawing();
    frame();
    released = host->Gl().CompilerReleased();
  }
  EXPECT_TRUE(released);
  ASSERT_TRUE(host->Gl().Rebuild());
  for (int i = 0; i < 5; ++i) {
    host->BeginDrawing();
    frame();
    EXPECT_EQ(pixels, first) << "frame " << i << " after the compiler was let go";
  }
}

// Pictures of both sheets, boxes and labels overlapping in chains are regrouped into a few
// batches, each drawn by the smallest program that has what it needs: the pixels are exactly those
// of drawing each one in turn, with the mixed program alone and once every program is built.
TEST_F(Gpu, RegroupedBatchesDrawExactlyAsThePaintersOrder) {
  GlSurface& gl = host->Gl();
  auto scene = [&](bool inTurn) {
    auto step = [&](auto draw) {
      if (inTurn) gl.BeginClip(0, 0, W, H);  // its end draws what waits
      draw();
      if (inTurn) gl.EndClip();
    };
    for (int i = 0; i < 80; ++i) {
      float x = static_cast<float>((i * 37) % 210), y = static_cast<float>((i * 53) % 300);
      float w = static_cast<float>(6 + (i * 7) % 40), h = static_cast<float>(5 + (i * 11) % 30);
      const char* id = i % 3 == 0 ? "sun" : i % 3 == 1 ? "ghost" : "red";
      step([&] { painter->Image(id, x, y, w, h, 0xFFFFFF); });
      if (i % 4 == 0) step([&] { painter->Box(x + 6, y + 4, w, 18, 0x3366CC, 5, 0.7f); });
      if (i % 5 == 0) step([&] { painter->Text("Tarragon", x - 4, y + 6, 13, 0xFFEEDD, 0); });
    }
  };
  auto draw = [&](bool inTurn) {
    host->BeginDrawing();
    scene(inTurn);
    Read();
    return pixels;
  };
  ASSERT_TRUE(gl.Rebuild());
  std::vector<unsigned char> batched = draw(false);
  int calls = gl.DrawCalls();
  EXPECT_EQ(batched, draw(true)) << "the mixed program alone";
  for (int i = 0; i < 12; ++i) draw(false);
  EXPECT_GT(gl.ProgramsBuilt(), 3);
  EXPECT_EQ(draw(false), batched) << "programs of fewer parts";
  EXPECT_LE(gl.DrawCalls(), 10);
  EXPECT_LE(calls, 10);
  EXPECT_EQ(draw(true), batched);
}

TEST_F(Gpu, BackdropCoversTheScreenCroppedAndDimmed) {
  painter->Backdrop(0, true, W, H);
  Read();
  // 90x30 scaled to cover 240x320: only the middle grey third is in view.
  EXPECT_PIXEL(At(0, 0), 96, 96, 96);
  EXPECT_PIXEL(At(W - 1, H - 1), 96, 96, 96);
  host->BeginDrawing();
  painter->Backdrop(0, false, W, H);
  Read();
  EXPECT_PIXEL(At(W / 2, H / 2), 200, 200, 200);
}

// Big pictures go up a strip at a time and a sky is kept at the size its screen shows it: neither
// may move or lose a pixel of what is drawn.
TEST_F(Gpu, BigPicturesDrawWhole) {
  // Four bands of 512 rows, each a strip of its own on the way up.
  const int w = 512, h = 2048;
  std::vector<unsigned char> room(static_cast<size_t>(w) * h * 4);
  const Pixel bands[4] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &room[(static_cast<size_t>(y) * w + x) * 4];
      const Pixel& c = bands[y / 512];
      p[0] = static_cast<unsigned char>(c.r), p[1] = static_cast<unsigned char>(c.g);
      p[2] = static_cast<unsigned char>(c.b), p[3] = 255;
    }
  WriteImage(dir / "Art/room2.png", w, h, room);
  // A 3:1 sky, black but for a grey stripe at columns 1100..1300 of 2400: covering 240x320 it is
  // drawn 960 wide, the middle 240 in view, so the stripe lands on screen columns 80..160.
  std::vector<unsigned char> sky = Solid(2400, 800, {0, 0, 0});
  for (int y = 0; y < 800; ++y)
    for (int x = 1100; x < 1300; ++x)
      for (int c = 0; c < 3; ++c) sky[(static_cast<size_t>(y) * 2400 + x) * 4 + c] = 200;
  WriteImage(dir / "Art/sky1.png", 2400, 800, sky);

  painter->Image("room2", 0, 0, W, H, 0xFFFFFF);
  Read();
  for (int k = 0; k < 4; ++k)
    EXPECT_PIXEL(At(W / 2, H / 8 + k * H / 4), bands[k].r, bands[k].g, bands[k].b) << "band " << k;
  host->BeginDrawing();
  painter->Backdrop(1, false, W, H);
  Read();
  for (int y : {0, H / 2, H - 1}) {
    EXPECT_PIXEL(At(70, y), 0, 0, 0) << y;
    EXPECT_PIXEL(At(90, y), 200, 200, 200) << y;
    EXPECT_PIXEL(At(150, y), 200, 200, 200) << y;
    EXPECT_PIXEL(At(170, y), 0, 0, 0) << y;
  }
}

// A room is kept cropped to the part its floor shows: that part draws where and as it did from
// the whole picture, nothing beyond it, and a floor that comes to show more reads it again.
TEST_F(Gpu, ARoomKeptToItsShownPartDrawsThatPartAsTheWholeDid) {
  const int w = 120, h = 32;
  std::vector<unsigned char> room(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &room[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<unsigned char>(x * 2), p[1] = static_cast<unsigned char>(y * 8);
      p[2] = static_cast<unsigned char>(255 - x * 2), p[3] = 255;
    }
  WriteImage(dir / "Art/room4.png", w, h, room);
  WriteImage(dir / "Art/room5.png", w, h, room);
  Read();
  std::vector<unsigned char> empty = pixels;
  host->BeginDrawing();
  painter->Image("room4", 0, 0, W, 64, 0xFFFFFF);
  Read();
  std::vector<unsigned char> whole = pixels;
  host->BeginDrawing();
  painter->RoomShows(0.5f, 1);
  painter->Image("room5", 0, 0, W, 64, 0xFFFFFF);
  Read();
  int tw = 0, th = 0;
  ASSERT_TRUE(host->Gl().TextureSize(painter->room, tw, th));
  EXPECT_EQ(tw, 64) << "the middle 60 columns and two on each side";
  EXPECT_EQ(th, 32);
  int worst = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < W; ++x) {
      size_t i = (static_cast<size_t>(y) * W + x) * 4;
      const std::vector<unsigned char>& want = x >= 60 && x < 180 ? whole : empty;
      if (x >= 52 && x < 64) continue;  // the held texels beyond each edge, drawn or not
      if (x >= 176 && x < 188) continue;
      for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(pixels[i + c] - want[i + c]));
    }
  EXPECT_LE(worst, 1) << "the part drawn as the whole drew it, nothing outside it";
  host->BeginDrawing();
  painter->RoomShows(1, 1);
  painter->Image("room5", 0, 0, W, 64, 0xFFFFFF);
  Read();
  ASSERT_TRUE(host->Gl().TextureSize(painter->room, tw, th));
  EXPECT_EQ(tw, w) << "a wider floor reads the whole room again";
  EXPECT_EQ(pixels, whole);
}

// On a small screen a room is kept at the scale its floor draws it unzoomed (ScaleAhead); drawn
// larger than it is held (zoomed in), it is read again at its full size before that draw, and
// draws as one never reduced does, not stretched from the fewer texels.
TEST_F(Gpu, AReducedRoomDrawnLargerIsReadAgainAtItsFullSize) {
  const int w = 120, h = 32;
  std::vector<unsigned char> room(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      unsigned char* p = &room[(static_cast<size_t>(y) * w + x) * 4];
      bool on = (x + y) % 2 == 0;  // texel-fine detail, which stretching would smear
      p[0] = on ? 250 : 10, p[1] = static_cast<unsigned char>(y * 8), p[2] = on ? 10 : 250;
      p[3] = 255;
    }
  WriteImage(dir / "Art/room0.png", w, h, room);
  WriteImage(dir / "Art/room5.png", w, h, room);
  GlSurface& gl = host->Gl();
  painter->RoomShows(0.5f, 1);  // the middle 60 columns held, and two on each side
  painter->Image("room5", 0, 0, W, 64, 0xFFFFFF);
  Read();
  std::vector<unsigned char> sharp = pixels;
  gl.ScaleAhead("Art/room0", 0.5f);
  host->BeginDrawing();
  painter->Image("room0", 0, 0, W / 4, 16, 0xFFFFFF);  // a pixel a held texel
  Read();
  int tw = 0, th = 0;
  ASSERT_TRUE(gl.TextureSize(painter->room, tw, th));
  EXPECT_EQ(tw, 32) << "held at half its size";
  EXPECT_EQ(th, 16);
  host->BeginDrawing();
  painter->Image("room0", 0, 0, W, 64, 0xFFFFFF);
  Read();
  ASSERT_TRUE(gl.TextureSize(painter->room, tw, th));
  EXPECT_EQ(tw, 64) << "drawn four times larger: read again whole";
  EXPECT_EQ(th, 32);
  EXPECT_EQ(pixels, sharp);
  gl.ScaleAhead("Art/room0", 0);
}

TEST_F(Gpu, LabelsAreCentredOnTheirPointAndShrinkToTheirWidth) {
  struct Case {
    std::string text;
    float width;
  } cases[] = {{Locale::Display("@burned", 1), 1000},
               {Locale::Display("@burned", 0), 1000},
               {Locale::Display("@liftFood", 1), 120},
               {Locale::Display("@liftFood", 0), 120}};
  for (const Case& c : cases) {
    host->BeginDrawing();
    painter->Text(c.text, 120, 160, 24, 0xFFFFFF, c.width);
    Read();
    Extent e = Inked({13, 22, 22});
    ASSERT_GE(e.x1, e.x0) << c.text << " drew nothing";
    float cx = (e.x0 + e.x1) / 2.0f, cy = (e.y0 + e.y1) / 2.0f;
    EXPECT_NEAR(cx, 120, 4) << c.text;
    EXPECT_NEAR(cy, 160, 9) << c.text;
    EXPECT_LE(e.x1 - e.x0 + 1, c.width + 2) << c.text;
    if (c.width < 1000) {
      EXPECT_GT(e.x1 - e.x0, c.width * 0.7f) << c.text << " shrank too far";
    }
  }
}

TEST_F(Gpu, RunsMeasuredSeparatelyAddUpToTheWhole) {
  GlSurface& gl = host->Gl();
  gl.SetTransform({0, 0, 1.5f, 1.5f});
  for (int size : {9, 17, 40}) {
    float whole = gl.MeasureLabel(painter->latin, "Coins: 120", size);
    float parts = gl.MeasureLabel(painter->latin, "Coins:", size) +
                  gl.MeasureLabel(painter->latin, " 120", size);
    EXPECT_FLOAT_EQ(whole, parts);
    EXPECT_GT(whole, size * 3.0f);
  }
  EXPECT_EQ(gl.MeasureLabel(painter->arabic, "\xE2\x80\x8C", 20), 0) << "a ZWNJ has no width";
}

TEST_F(Gpu, ABusyFrameIsAHandfulOfDrawCalls) {
  for (int i = 0; i < 150; ++i) {
    painter->Box(static_cast<float>(i % 20) * 12, static_cast<float>(i / 20) * 12, 10, 10, 0x335544,
                 3, 0.8f);
    painter->Image(i % 2 ? "red" : "sun", static_cast<float>(i % 20) * 12, 100, 10, 10, 0xFFFFFF);
    painter->Text(i % 2 ? "Coins 12" : Locale::Display("@burned", 0), 120, 200, 14, 0xFFFFFF, 200);
  }
  host->EndDrawing(false);
  EXPECT_LE(host->Gl().DrawCalls(), 10);
}

TEST(Game, ScreenshotOfTheFirstScreen) {
  fs::path out = fs::temp_directory_path() / ("tarragon-shot-" + std::to_string(getpid()) + ".png");
  std::string command = std::string(TARRAGON_GAME) + " --screenshot " + out.string() +
                        " --size 360x700 --frames 1 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int w = 0, h = 0, n = 0;
  unsigned char* png = stbi_load(out.c_str(), &w, &h, &n, 3);
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(w, 360);
  EXPECT_EQ(h, 700);
  // Some of the screen is drawn (the sky or the panels), not only the clear colour.
  int drawn = 0;
  for (int i = 0; i < w * h; ++i)
    drawn += std::abs(png[i * 3] - 13) + std::abs(png[i * 3 + 1] - 22) > 30;
  EXPECT_GT(drawn, w * h / 50);
  stbi_image_free(png);
  fs::remove(out);
}

TEST_F(Gpu, AFullGlyphAtlasStartsAfreshAndTextStillDraws) {
  // Big sizes fill the 2048 x 2048 glyph atlas several times over within one frame.
  int restarts = host->Gl().GlyphRestarts();
  for (int size = 150; size <= 400; size += 25)
    painter->Text("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 120, 160, static_cast<float>(size), 0xFFFFFF, 1e6f);
  host->EndDrawing(false);
  EXPECT_GE(host->Gl().GlyphRestarts(), restarts + 2);
  host->BeginDrawing();
  painter->Text("Coins", 120, 160, 24, 0xFFFFFF, 1000);
  Read();
  Extent e = Inked({13, 22, 22});
  ASSERT_GE(e.x1, e.x0);
  EXPECT_NEAR((e.x0 + e.x1) / 2.0f, 120, 4);
  EXPECT_LT(e.x1 - e.x0, 100) << "only the small label shows";
}

// The host's input, fed with SDL events as the window system would send them.
TEST_F(Gpu, InputArrivesOneStepAFrame) {
  host->EndDrawing(false);
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
  auto mouse = [&](Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = 0;
    push(e);
  };
  auto frame = [&] {
    host->Pump();
    host->BeginFrame();
  };
  // A click quicker than a frame still gives a press and then a release.
  mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
  mouse(SDL_MOUSEBUTTONUP, 10, 20);
  frame();
  EXPECT_TRUE(host->Mouse().pressed);
  EXPECT_FALSE(host->Mouse().released);
  EXPECT_EQ(host->TouchCount(), 0);
  frame();
  EXPECT_FALSE(host->Mouse().pressed);
  EXPECT_TRUE(host->Mouse().released);
  EXPECT_FALSE(host->Mouse().held);
  frame();
  EXPECT_FALSE(host->Mouse().released);

  // The first finger only, began / moved / stationary / ended, y counted from the bottom.
  auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  };
  finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
  frame();
  ASSERT_EQ(host->TouchCount(), 1);
  EXPECT_EQ(host->FirstTouch().phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(host->FirstTouch().x, W * 0.5f);
  EXPECT_FLOAT_EQ(host->FirstTouch().y, H * 0.75f);
  finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f);  // the second finger is not followed
  frame();
  EXPECT_EQ(host->FirstTouch().phase, TouchPhase::Stationary);
  finger(SDL_FINGERMOTION, 7, 0.6f, 0.25f);
  finger(SDL_FINGERMOTION, 7, 0.7f, 0.25f);
  finger(SDL_FINGERUP, 7, 0.7f, 0.25f);
  frame();
  EXPECT_EQ(host->FirstTouch().phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(host->FirstTouch().x, W * 0.7f) << "moves within a frame merge";
  frame();
  EXPECT_EQ(host->FirstTouch().phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(host->TouchCount(), 0);

  // One back signal for each press of Escape or the back key; a held key repeats nothing.
  auto key = [&](SDL_Keycode k, Uint8 repeat) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.repeat = repeat;
    push(e);
  };
  key(SDLK_ESCAPE, 0);
  key(SDLK_ESCAPE, 1);
  key(SDLK_AC_BACK, 0);
  frame();
  EXPECT_TRUE(host->BackPressed());
  frame();
  EXPECT_TRUE(host->BackPressed());
  frame();
  EXPECT_FALSE(host->BackPressed());
}
