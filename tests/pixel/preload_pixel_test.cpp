// Textures decoded ahead reach the GPU with the same pixels as those loaded on demand: room made
// for them before their pixels exist, others filled while one is awaited, a missing one 0, one
// asked for ahead later drawn whole on its first frame, and a half-size copy replaced by its
// picture after the first frame.
#include <gtest/gtest.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/preload.h"
#include "platform/desktop/sdl_host.h"

using namespace tarragon;
namespace fs = std::filesystem;

namespace {

std::vector<unsigned char> Solid(int w, int h, unsigned char r, unsigned char g, unsigned char b,
                                 unsigned char a) {
  std::vector<unsigned char> px;
  for (int i = 0; i < w * h; ++i) px.insert(px.end(), {r, g, b, a});
  return px;
}

// A hidden 64 x 64 window without sound over the folder `data`, taking its pictures from
// `preload`.
DesktopOptions HiddenWindow(const std::string& data, Preloader& preload) {
  DesktopOptions o;
  o.data = data;
  o.memoryPrefs = true;
  o.hidden = true;
  o.audio = false;
  o.width = 64;
  o.height = 64;
  o.preload = &preload;
  return o;
}

TEST(PreloadGpu, TexturesDecodedAheadDrawLikeTexturesLoadedOnDemand) {
  fs::path dir = fs::temp_directory_path() / ("tarragon-preload-gpu-" + std::to_string(getpid()));
  fs::create_directories(dir / "Art");
  auto write = [&](const char* name, int w, int h, std::vector<unsigned char> px) {
    ASSERT_TRUE(stbi_write_png((dir / name).c_str(), w, h, 4, px.data(), w * 4));
  };
  write("Art/red.png", 256, 256, Solid(256, 256, 255, 0, 0, 255));
  write("Art/half.png", 30, 20, Solid(30, 20, 0, 255, 0, 128));  // no smaller levels
  write("Art/unused.png", 64, 64, Solid(64, 64, 0, 0, 255, 255));
  {
    Preloader preload(dir.string());
    for (const char* name : {"Art/red", "Art/half", "Art/unused", "Art/gone"})
      preload.Texture(name);
    SdlHost host;
    std::string error;
    ASSERT_TRUE(host.Open(HiddenWindow(dir.string(), preload), error)) << error;
    ASSERT_TRUE(host.UseOffscreen(128, 64));
    GlSurface& gl = host.Gl();
    TextureHandle half = gl.LoadTexture("Art/half");
    TextureHandle red = gl.LoadTexture("Art/red");
    EXPECT_EQ(gl.LoadTexture("Art/gone"), 0) << "a missing file still gives 0";
    ASSERT_NE(half, 0);
    ASSERT_NE(red, 0);
    EXPECT_NE(half, red);
    gl.ForgetAhead();
    EXPECT_TRUE(preload.PendingTextures().empty()) << "nothing left waiting after start-up";

    host.BeginDrawing();
    gl.SetTransform({});
    gl.SetTint({});
    gl.DrawTexture(red, 0, 0, 16, 16);  // a sixteenth of its size: drawn from a smaller level
    gl.DrawTexture(half, 64, 0, 60, 40);
    host.EndDrawing(false);
    int w = 0, h = 0;
    std::vector<unsigned char> px = gl.ReadPixels(w, h);
    ASSERT_EQ(w, 128);
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * w + x) * 4]; };
    EXPECT_NEAR(at(8, 8)[0], 255, 2);
    EXPECT_NEAR(at(8, 8)[1], 0, 2);
    // Half-transparent green, premultiplied, over the clear colour (13, 22, 22).
    EXPECT_NEAR(at(90, 20)[0], 13 * 127 / 255, 3);
    EXPECT_NEAR(at(90, 20)[1], 128 + 22 * 127 / 255, 3);
    EXPECT_NEAR(at(90, 20)[2], 22 * 127 / 255, 3);
    EXPECT_NEAR(at(40, 40)[0], 13, 2) << "nothing drawn there";

    // Asked for ahead after start-up (a room on the screen before the floor): the handle comes
    // at once, and a frame that draws it before its pixels are taken waits for them.
    write("Art/room3.png", 512, 600, Solid(512, 600, 0, 0, 255, 255));
    write("Art/room5.png", 64, 64, Solid(64, 64, 255, 255, 0, 255));
    TextureHandle room = gl.LoadTextureAhead("Art/room3");
    TextureHandle dropped = gl.LoadTextureAhead("Art/room5");
    ASSERT_NE(room, 0);
    gl.ReleaseTexture(dropped);  // let go before it was ever drawn
    host.BeginDrawing();
    gl.SetTransform({});
    gl.SetTint({});
    gl.DrawTexture(room, 0, 0, 128, 64);
    host.EndDrawing(false);
    px = gl.ReadPixels(w, h);
    EXPECT_NEAR(at(64, 32)[2], 255, 2) << "drawn whole on its first frame";
    EXPECT_NEAR(at(64, 32)[0], 0, 2);
    EXPECT_TRUE(preload.PendingTextures().empty()) << "both decodings taken";
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// The first frame draws a picture's half-size copy; once the first frame is out, the picture
// itself is decoded and goes up under the same handle, drawn where the copy was.
TEST(PreloadGpu, APictureTakesThePlaceOfItsCopyAfterTheFirstFrame) {
  fs::path dir = fs::temp_directory_path() / ("tarragon-soft-gpu-" + std::to_string(getpid()));
  fs::create_directories(dir / "Art");
  // Told apart by colour here; in the game the copy is the picture at half its size.
  ASSERT_TRUE(stbi_write_png((dir / "Art/sheet.png").c_str(), 64, 32, 4,
                             Solid(64, 32, 255, 0, 0, 255).data(), 64 * 4));
  ASSERT_TRUE(stbi_write_png((dir / "Art/sheet.soft.png").c_str(), 32, 16, 4,
                             Solid(32, 16, 0, 255, 0, 255).data(), 32 * 4));
  {
    Preloader preload(dir.string());
    preload.SoftFirst("Art/sheet");
    SdlHost host;
    std::string error;
    ASSERT_TRUE(host.Open(HiddenWindow(dir.string(), preload), error)) << error;
    ASSERT_TRUE(host.UseOffscreen(64, 64));
    GlSurface& gl = host.Gl();
    TextureHandle sheet = gl.LoadTexture("Art/sheet");
    ASSERT_NE(sheet, 0);
    auto draw = [&] {
      host.BeginDrawing();
      gl.SetTransform({});
      gl.SetTint({});
      gl.DrawTexture(sheet, 0, 0, 64, 32);
      host.EndDrawing(false);
      int w = 0, h = 0;
      std::vector<unsigned char> px = gl.ReadPixels(w, h);
      return std::vector<unsigned char>(px.begin() + (16 * 64 + 32) * 4,
                                        px.begin() + (16 * 64 + 32) * 4 + 3);
    };
    EXPECT_EQ(draw(), (std::vector<unsigned char>{0, 255, 0})) << "the copy first";
    int w = 0, h = 0;
    ASSERT_TRUE(gl.TextureSize(sheet, w, h));
    EXPECT_EQ(w, 32);
    gl.ForgetAhead();
    host.AfterFirstFrame();
    for (int wait = 0; wait < 3000 && !preload.Sharpening().empty(); ++wait) {
      usleep(10000);
      host.BeginFrame();
    }
    EXPECT_TRUE(preload.Sharpening().empty()) << "taken by a frame after the first";
    ASSERT_TRUE(gl.TextureSize(sheet, w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);
    EXPECT_EQ(draw(), (std::vector<unsigned char>{255, 0, 0})) << "then the picture itself";
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// A picture reduced to its screen after its copy goes up a row at a time as it is decoded, into
// storage of its own that takes the copy's place once whole: it draws as the same picture read
// whole and reduced does, at its size and smaller (its levels), and the copy until then.
TEST(PreloadGpu, APictureGoingUpAsItsRowsComeDrawsAsTheOneTakenWhole) {
  fs::path dir = fs::temp_directory_path() / ("tarragon-grow-gpu-" + std::to_string(getpid()));
  fs::create_directories(dir / "Art");
  std::vector<unsigned char> noise(static_cast<size_t>(256) * 128 * 4);
  uint32_t seed = 7;
  for (size_t i = 0; i < noise.size(); ++i) {
    seed = seed * 1664525u + 1013904223u;
    noise[i] = static_cast<unsigned char>(i % 4 == 3 && i % 3 ? 255 : seed >> 24);
  }
  for (const char* name : {"Art/sheet.png", "Art/whole.png"})
    ASSERT_TRUE(stbi_write_png((dir / name).c_str(), 256, 128, 4, noise.data(), 256 * 4));
  ASSERT_TRUE(stbi_write_png((dir / "Art/sheet.soft.png").c_str(), 128, 64, 4,
                             Solid(128, 64, 0, 255, 0, 255).data(), 128 * 4));
  {
    Preloader preload(dir.string());
    preload.SoftFirst("Art/sheet");
    preload.Fit("Art/sheet", 160, 80);
    SdlHost host;
    std::string error;
    ASSERT_TRUE(host.Open(HiddenWindow(dir.string(), preload), error)) << error;
    ASSERT_TRUE(host.UseOffscreen(256, 128));
    GlSurface& gl = host.Gl();
    for (const char* name : {"Art/sheet", "Art/whole"}) gl.CoverAhead(name, 160, 80);
    TextureHandle sheet = gl.LoadTexture("Art/sheet");
    ASSERT_NE(sheet, 0);
    gl.ForgetAhead();
    host.AfterFirstFrame();
    std::shared_ptr<GrowingImage> rows;
    for (int wait = 0; wait < 3000 && !rows; ++wait) {
      rows = preload.SharpGrowing("Art/sheet");
      if (!rows) usleep(1000);
    }
    ASSERT_TRUE(rows) << "decoded a row at a time";
    for (int wait = 0; wait < 3000 && !preload.Sharpening().empty(); ++wait) {
      usleep(2000);
      host.BeginFrame();
    }
    EXPECT_TRUE(preload.Sharpening().empty());
    EXPECT_TRUE(rows->used) << "its rows went up as they came";
    TextureHandle whole = gl.LoadTexture("Art/whole");
    int w = 0, h = 0;
    ASSERT_TRUE(gl.TextureSize(sheet, w, h));
    EXPECT_EQ(w, 160);
    EXPECT_EQ(h, 80);
    auto draw = [&](TextureHandle t, float dw, float dh) {
      host.BeginDrawing();
      gl.SetTransform({});
      gl.SetTint({});
      gl.DrawTexture(t, 0, 0, dw, dh);
      host.EndDrawing(false);
      int pw = 0, ph = 0;
      return gl.ReadPixels(pw, ph);
    };
    for (float scale : {1.0f, 0.45f, 0.1f}) {
      SCOPED_TRACE(scale);
      EXPECT_TRUE(draw(sheet, 160 * scale, 80 * scale) == draw(whole, 160 * scale, 80 * scale));
    }
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

// Pictures after their copies are decoded one at a time, each no more than its lead ahead of
// the frames that take its rows up: with no frame, the first stops at its lead and the second
// has not started; with frames, both arrive whole, each in place of its own copy.
TEST(PreloadGpu, PicturesAfterTheirCopiesComeOneAtATimeKeptToTheirLead) {
  fs::path dir = fs::temp_directory_path() / ("tarragon-queue-gpu-" + std::to_string(getpid()));
  fs::create_directories(dir / "Art");
  // Taller than the lead once reduced (4 MB of 1200-wide rows is 873 of them).
  constexpr int W = 1600, H = 1600;
  ASSERT_TRUE(stbi_write_png((dir / "Art/first.png").c_str(), W, H, 4,
                             Solid(W, H, 255, 0, 0, 255).data(), W * 4));
  ASSERT_TRUE(stbi_write_png((dir / "Art/second.png").c_str(), W, H, 4,
                             Solid(W, H, 0, 0, 255, 255).data(), W * 4));
  for (const char* name : {"Art/first.soft.png", "Art/second.soft.png"})
    ASSERT_TRUE(stbi_write_png((dir / name).c_str(), W / 2, H / 2, 4,
                               Solid(W / 2, H / 2, 0, 255, 0, 255).data(), W / 2 * 4));
  {
    Preloader preload(dir.string());
    for (const char* name : {"Art/first", "Art/second"}) {
      preload.SoftFirst(name);
      preload.Fit(name, 1200, 1200);
    }
    SdlHost host;
    std::string error;
    ASSERT_TRUE(host.Open(HiddenWindow(dir.string(), preload), error)) << error;
    ASSERT_TRUE(host.UseOffscreen(64, 64));
    GlSurface& gl = host.Gl();
    for (const char* name : {"Art/first", "Art/second"}) gl.CoverAhead(name, 1200, 1200);
    TextureHandle first = gl.LoadTexture("Art/first"), second = gl.LoadTexture("Art/second");
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    auto draw = [&] {
      host.BeginDrawing();
      gl.SetTransform({});
      gl.SetTint({});
      gl.DrawTexture(first, 0, 0, 32, 64);
      gl.DrawTexture(second, 32, 0, 32, 64);
      host.EndDrawing(false);
    };
    draw();  // the first frame, from the copies
    gl.ForgetAhead();
    host.AfterFirstFrame();
    std::shared_ptr<GrowingImage> rows;
    for (int wait = 0; wait < 3000 && !rows; ++wait) {
      rows = preload.SharpGrowing("Art/first");
      if (!rows) usleep(1000);
    }
    ASSERT_TRUE(rows);
    const GrowingImage::Level top = rows->levels.front();
    int lead = static_cast<int>(GrowingImage::Lead / (static_cast<size_t>(top.width) * 4));
    ASSERT_LT(lead, top.height);
    for (int wait = 0; wait < 3000 && rows->rows[0].load() < lead; ++wait) usleep(1000);
    usleep(100000);
    EXPECT_EQ(rows->rows[0].load(), lead) << "no further ahead of a reader that took nothing";
    EXPECT_FALSE(rows->Done());
    EXPECT_FALSE(preload.SharpGrowing("Art/second")) << "not begun beside the first";
    EXPECT_FALSE(preload.SharpReady("Art/second"));
    for (int wait = 0; wait < 3000 && !preload.Sharpening().empty(); ++wait) {
      usleep(2000);
      host.BeginFrame();
    }
    EXPECT_TRUE(preload.Sharpening().empty()) << "both taken, the second after the first";
    for (TextureHandle t : {first, second}) {
      int w = 0, h = 0;
      ASSERT_TRUE(gl.TextureSize(t, w, h));
      EXPECT_EQ(w, top.width);
      EXPECT_EQ(h, top.height);
    }
    draw();
    int pw = 0, ph = 0;
    std::vector<unsigned char> px = gl.ReadPixels(pw, ph);
    auto at = [&](int x, int y) {
      const unsigned char* p = &px[(static_cast<size_t>(y) * pw + x) * 4];
      return std::vector<unsigned char>(p, p + 3);
    };
    EXPECT_EQ(at(16, 32), (std::vector<unsigned char>{255, 0, 0})) << "the first in its place";
    EXPECT_EQ(at(48, 32), (std::vector<unsigned char>{0, 0, 255})) << "the second in its place";
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace

// The song is not decoded during start-up: its clip exists at once (silent); once the first
// frame is out the device opens, and where one did the song decodes and the frames after take it
// over; where none did nothing would play it, and it is never decoded. A missing file is 0 at once.
TEST(PreloadGpu, TheSongIsDecodedAfterTheFirstFrameWhereADevicePlaysIt) {
  const char* data = std::getenv("TARRAGON_DATA");
  ASSERT_NE(data, nullptr);
  // OpenAL's output that plays to nowhere, so that a device opens without a sound card (read
  // when OpenAL starts: no test before this one opens a device).
  setenv("ALSOFT_DRIVERS", "null", 0);
  for (bool device : {true, false}) {
    Preloader preload(data);
    SdlHost host;
    DesktopOptions o = HiddenWindow(data, preload);
    o.audio = device;
    std::string error;
    ASSERT_TRUE(host.Open(o, error)) << error;
    EXPECT_EQ(host.LoadClip("NoSuchSong"), 0);
    ClipHandle song = host.LoadClip("VuzaVizuz");
    EXPECT_NE(song, 0);
    host.BeginFrame();
    EXPECT_FALSE(preload.SongReady("VuzaVizuz")) << "nothing decodes before the first frame";
    host.AfterFirstFrame();
    host.BeginFrame();
    for (int wait = 0; device && wait < 1000 && !preload.SongReady("VuzaVizuz"); ++wait)
      usleep(10000);
    EXPECT_EQ(preload.SongReady("VuzaVizuz"), device) << "with a device: " << device;
    host.BeginFrame();
    DecodedSong left;
    EXPECT_FALSE(preload.TakeSong("VuzaVizuz", left)) << "taken over, or never asked for";
    EXPECT_TRUE(host.Settled());
    EXPECT_NE(host.LoadClip("VuzaVizuz"), 0) << "a clip still, silent without a device";
  }
}
