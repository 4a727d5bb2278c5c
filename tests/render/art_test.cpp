// The built art: both coordinate files as the painter reads them, every id the screens ask for,
// rectangles inside their atlas and apart from each other, and pictures that really are
// pictures (not empty, not a flat box).
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "render/canvas_painter.h"
#include "tests/support/fake_surface.h"

using namespace tarragon;

namespace {

std::string DataDir() {
  const char* env = std::getenv("TARRAGON_DATA");
  return env ? env : TARRAGON_DATA_DIR;
}

bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// The ids listed under a "## " heading of the art README, one "- `id`" line each.
std::vector<std::string> Listed(const std::string& heading) {
  std::string text;
  EXPECT_TRUE(ReadFile(std::string(TARRAGON_SOURCE_DIR) + "/assets/art/README.md", text));
  std::istringstream lines(text);
  std::vector<std::string> ids;
  bool inside = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("## ", 0) == 0) inside = line == "## " + heading;
    if (inside && line.rfind("- `", 0) == 0) ids.push_back(line.substr(3, line.find('`', 3) - 3));
  }
  return ids;
}

struct Rect {
  std::string id;
  int x = 0, y = 0, w = 0, h = 0;
  int shown[4] = {0, 0, 0, 0};  // the part that is not clear: x, y, w, h
};

std::vector<Rect> Lines(const std::string& file) {
  std::string text;
  EXPECT_TRUE(ReadFile(DataDir() + "/Art/" + file + ".txt", text)) << file;
  std::istringstream in(text);
  std::vector<Rect> out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    Rect r;
    if (!(fields >> r.id >> r.x >> r.y >> r.w >> r.h)) continue;
    EXPECT_TRUE(fields >> r.shown[0] >> r.shown[1] >> r.shown[2] >> r.shown[3])
        << r.id << " gives no part shown";
    out.push_back(r);
  }
  return out;
}

struct Image {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
};

Image Load(const std::string& name) {
  Image img;
  int n = 0;
  std::string path = DataDir() + "/Art/" + name + ".png";
  unsigned char* data = stbi_load(path.c_str(), &img.w, &img.h, &n, 4);
  if (data) {
    img.rgba.assign(data, data + size_t(img.w) * img.h * 4);
    stbi_image_free(data);
  }
  return img;
}

class Art : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    atlas = new Image(Load("atlas"));
    extras = new Image(Load("extras"));
  }
  static void TearDownTestSuite() {
    delete atlas;
    delete extras;
    atlas = extras = nullptr;
  }
  static Image* atlas;
  static Image* extras;
};

Image* Art::atlas = nullptr;
Image* Art::extras = nullptr;

TEST_F(Art, AtlasTexturesHaveTheirSizes) {
  EXPECT_EQ(atlas->w, 2048);
  EXPECT_EQ(atlas->h, 4096);
  EXPECT_EQ(extras->w, 2048);
  EXPECT_EQ(extras->h, CanvasPainter::ExtrasHeight);
}

TEST_F(Art, PainterFindsEveryListedIdOnceAndOnTheRightSheet) {
  std::vector<std::string> warnings;
  test_support::FakeSurface surface;
  CanvasPainter painter(
      surface,
      [](const std::string& name, std::string& out) {
        return ReadFile(DataDir() + "/" + name + ".txt", out);
      },
      [&](const std::string& w) { warnings.push_back(w); });
  EXPECT_TRUE(warnings.empty()) << warnings.front();

  std::vector<std::string> ids = Listed("Atlas pictures");
  ASSERT_GT(ids.size(), 100u);
  std::set<std::string> onExtras;
  for (const Rect& r : Lines("extras")) onExtras.insert(r.id);
  std::map<std::string, int> seen;
  for (const char* file : {"map", "extras"})
    for (const Rect& r : Lines(file)) ++seen[r.id];
  for (const std::string& id : ids) {
    EXPECT_EQ(seen[id], 1) << id;
    ASSERT_TRUE(painter.ratio.count(id)) << id;
    EXPECT_GT(painter.Ratio(id), 0.05f) << id;
    EXPECT_EQ(painter.extraIds.count(id), onExtras.count(id)) << id;
  }
  // The bosses are textures of their own, known by their sizes before any is loaded.
  std::vector<std::string> own = Listed("Pictures of their own");
  ASSERT_EQ(own.size(), 12u);
  std::string sizes;
  ASSERT_TRUE(ReadFile(DataDir() + "/Art/pictures.txt", sizes));
  std::istringstream lines(sizes);
  std::map<std::string, std::pair<int, int>> listed;
  int w = 0, h = 0;
  for (std::string id; lines >> id >> w >> h;) listed[id] = {w, h};
  EXPECT_EQ(listed.size(), own.size());
  for (const std::string& id : own) {
    ASSERT_TRUE(listed.count(id)) << id;
    EXPECT_EQ(seen.count(id), 0u) << id << " is also on an atlas";
    EXPECT_TRUE(painter.pictureIds.count(id)) << id;
    Image img = Load(id);
    EXPECT_EQ(img.w, listed[id].first) << id;
    EXPECT_EQ(img.h, listed[id].second) << id;
    // The battle draws a boss 340 units wide and the briefing 360: two pixels a unit on a
    // 1440-pixel-wide phone.
    EXPECT_GE(img.w, 720) << id;
    EXPECT_FLOAT_EQ(painter.Ratio(id), float(img.w) / img.h) << id;
  }
  for (const auto& [id, count] : seen) {
    EXPECT_EQ(count, 1) << id << " is listed more than once";
    // The painter sends every id starting with "room" to the room pictures instead.
    EXPECT_NE(id.rfind("room", 0), 0u) << id;
  }
}

TEST_F(Art, RectanglesLieInsideTheirAtlasAndApart) {
  for (auto [file, height] :
       {std::pair{"map", 4096}, std::pair{"extras", int(CanvasPainter::ExtrasHeight)}}) {
    std::vector<Rect> rects = Lines(file);
    ASSERT_FALSE(rects.empty()) << file;
    for (const Rect& r : rects) {
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.w > 0 && r.h > 0) << r.id;
      EXPECT_LE(r.x + r.w, 2048) << r.id;
      EXPECT_LE(r.y + r.h, height) << r.id;
    }
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j) {
        const Rect &a = rects[i], &b = rects[j];
        bool apart = a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
        EXPECT_TRUE(apart) << a.id << " overlaps " << b.id;
      }
  }
}

// The part each line gives as shown lies within its picture, holds every pixel of it that is not
// clear and is no larger than they are (a pixel that is not clear on each of its edges).
TEST_F(Art, EachPictureIsClearOutsideThePartItShows) {
  for (auto [file, img] : {std::pair{"map", atlas}, std::pair{"extras", extras}}) {
    ASSERT_FALSE(img->rgba.empty()) << file;
    for (const Rect& r : Lines(file)) {
      if (r.x + r.w > img->w || r.y + r.h > img->h) continue;  // reported above
      const int* s = r.shown;
      ASSERT_TRUE(s[0] >= r.x && s[1] >= r.y && s[2] > 0 && s[3] > 0 && s[0] + s[2] <= r.x + r.w &&
                  s[1] + s[3] <= r.y + r.h)
          << r.id;
      int x0 = img->w, y0 = img->h, x1 = -1, y1 = -1;
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
          if (img->rgba[(size_t(y) * img->w + x) * 4 + 3] > 0)
            x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      EXPECT_EQ(x0, s[0]) << r.id;
      EXPECT_EQ(y0, s[1]) << r.id;
      EXPECT_EQ(x1 + 1, s[0] + s[2]) << r.id;
      EXPECT_EQ(y1 + 1, s[1] + s[3]) << r.id;
    }
  }
}

// No picture may be empty or a flat coloured box: each has transparent or shaded parts and
// at least a dozen distinct colours.
TEST_F(Art, EveryPictureHasArtInIt) {
  for (auto [file, img] : {std::pair{"map", atlas}, std::pair{"extras", extras}}) {
    ASSERT_FALSE(img->rgba.empty()) << file;
    for (const Rect& r : Lines(file)) {
      if (r.x + r.w > img->w || r.y + r.h > img->h) continue;  // reported above
      std::set<unsigned> colours;
      long opaque = 0;
      for (int y = r.y; y < r.y + r.h; y += 2)
        for (int x = r.x; x < r.x + r.w; x += 2) {
          const unsigned char* p = &img->rgba[(size_t(y) * img->w + x) * 4];
          if (p[3] > 0) ++opaque;
          if (colours.size() < 64)
            colours.insert(p[0] << 16 | p[1] << 8 | p[2] | unsigned(p[3]) << 24);
        }
      EXPECT_GT(opaque, 0) << r.id;
      EXPECT_GE(colours.size(), 12u) << r.id;
    }
  }
}

TEST_F(Art, SkiesAndRoomsLoad) {
  std::vector<std::string> whole = Listed("Whole pictures");
  ASSERT_EQ(whole.size(), 12u);
  for (const std::string& id : whole) {
    Image img = Load(id);
    ASSERT_FALSE(img.rgba.empty()) << id;
    // Never enlarged on a 1440 x 3200 phone, and within the 4096-pixel texture limit of one.
    EXPECT_LE(std::max(img.w, img.h), 4096) << id;
    if (id.rfind("sky", 0) == 0) {
      // A portrait backdrop scaled to cover the screen.
      EXPECT_GE(std::min(img.w / 1440.0f, img.h / 3200.0f), 1.0f) << id;
      EXPECT_LT(img.w, img.h) << id;
    } else {
      // Stretched over 1296 x 1512 room units, so its shape must be that one; the smallest room
      // shows 720 of them across the screen's 1440 pixels.
      EXPECT_NEAR(float(img.w) / img.h, 1296.0f / 1512.0f, 0.005f) << id;
      EXPECT_GE(img.w, 2 * 1296) << id;
    }
  }
}

}  // namespace
