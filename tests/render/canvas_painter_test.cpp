#include "render/canvas_painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "render/text_runs.h"
#include "tests/support/fake_surface.h"

using namespace tarragon;

namespace {

using test_support::FakeSurface;

struct Painted : ::testing::Test {
  FakeSurface surface;
  std::map<std::string, std::string> files = {
      {"Art/map", "  stove 0 128 256 512\r\ncoin 256 0 64 64 extra fields\n\n"},
      {"Art/extras", "boss1 0 0 1024 512\nbroken 1 2 3\n"},
      {"Art/pictures", "boss7 720 720\nboss8 720 360\nboss9 720 720\nboss10 720\n"}};
  std::vector<std::string> warnings;
  std::unique_ptr<CanvasPainter> p;

  void SetUp() override {
    p = std::make_unique<CanvasPainter>(
        surface,
        [this](const std::string& name, std::string& out) {
          auto it = files.find(name);
          if (it == files.end()) return false;
          out = it->second;
          return true;
        },
        [this](const std::string& m) { warnings.push_back(m); });
  }
  std::vector<std::pair<std::string, bool>> RunsOf(const std::string& text) {
    std::vector<std::pair<std::string, bool>> out;
    Runs runs(text, IsRightToLeft(text));
    TextRun r;
    while (runs.Next(r)) out.push_back({std::string(r.text), r.arabic});
    // The painter splits with SplitRuns; both must cut every text the same way.
    std::vector<RunSpan> spans;
    SplitRuns(text, IsRightToLeft(text), spans);
    std::vector<std::pair<std::string, bool>> split;
    for (const RunSpan& s : spans) split.push_back({text.substr(s.start, s.length), s.arabic});
    EXPECT_EQ(split, out) << text;
    return out;
  }
};

}  // namespace

TEST_F(Painted, CoordinateFilesGiveBottomLeftUvRatiosAndTheirAtlas) {
  const UvRect& s = p->uv.at("stove");
  EXPECT_FLOAT_EQ(s.u, 0);
  EXPECT_FLOAT_EQ(s.v, 1 - 640.0f / 4096);
  EXPECT_FLOAT_EQ(s.w, 0.125f);
  EXPECT_FLOAT_EQ(s.h, 0.125f);
  EXPECT_FLOAT_EQ(p->Ratio("stove"), 0.5f);
  EXPECT_FLOAT_EQ(p->uv.at("boss1").v, 0.5f) << "extras are 1024 high";
  EXPECT_EQ(p->extraIds, std::unordered_set<std::string>{"boss1"});
  EXPECT_EQ(p->uv.count("broken"), 0u) << "a line of four fields is skipped";
  EXPECT_EQ(warnings.size(), 2u) << "one broken line in each of two files";

  p->Image("stove", 0, 0, 10, 10, 0xFFFFFF);
  p->Image("boss1", 0, 0, 10, 10, 0xFFFFFF);
  ASSERT_EQ(surface.parts.size(), 2u);
  EXPECT_EQ(surface.parts[0].first, 1) << "the main atlas";
  EXPECT_EQ(surface.parts[1].first, 2) << "the extras atlas";
}

// An id that no coordinate file lists (a damaged file, a renamed picture) draws nothing and is told
// once; the frame goes on, so the rest of the screen and its buttons are still there.
TEST_F(Painted, UnknownIdsDrawNothingAndAreToldOnce) {
  p->Image("nothing", 0, 0, 1, 1, 0);
  p->Image("nothing", 0, 0, 1, 1, 0);
  EXPECT_FLOAT_EQ(p->Ratio("Stove"), 1) << "ids are case-sensitive";
  EXPECT_TRUE(surface.parts.empty());
  size_t told = 0;
  for (auto& w : warnings) told += w.find("'nothing'") != std::string::npos;
  EXPECT_EQ(told, 1u);
  p->Image("stove", 0, 0, 10, 10, 0xFFFFFF);
  EXPECT_EQ(surface.parts.size(), 1u);
}

// Binary garbage in a coordinate file and a picture that cannot be loaded: one printable line for
// each, naming the file; what is still sound draws as before.
TEST_F(Painted, DamagedResourcesAreToldOnceInPrintableWords) {
  std::string garbage;
  for (int i = 0; i < 3000; i++) garbage += static_cast<char>((i * 37 + 11) % 256);
  files["Art/map"] = garbage + "\nstove 0 128 256 512\n" + garbage;
  surface.known.erase("Art/atlas");
  warnings.clear();
  SetUp();
  // The atlas picture, then one line for each of the three files with broken lines.
  ASSERT_EQ(warnings.size(), 4u);
  for (const std::string& w : warnings) {
    for (unsigned char c : w) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << w;
    EXPECT_LT(w.size(), 200u) << w;
  }
  EXPECT_NE(warnings[0].find("Art/atlas"), std::string::npos) << warnings[0];
  EXPECT_NE(warnings[1].find("Art/map"), std::string::npos) << warnings[1];
  EXPECT_NE(warnings[1].find("1 images read"), std::string::npos) << warnings[1];
  EXPECT_FLOAT_EQ(p->Ratio("stove"), 0.5f);
  p->Image("boss1", 0, 0, 10, 10, 0xFFFFFF);
  EXPECT_EQ(surface.parts.size(), 1u) << "the extras sheet still draws";
}

// The screens draw most pictures at their own proportions around a centre: one lookup answers
// both the height and the texture, and every kind of id lands where Ratio and Image would put it.
TEST_F(Painted, FittedPicturesKeepTheirProportionsFromOneLookup) {
  struct Case {
    const char* id;
    float ratio;
    TextureHandle texture;  // 0: nothing is drawn
  };
  for (const Case& c : {Case{"stove", 0.5f, 1}, Case{"coin", 1, 1}, Case{"boss1", 2, 2},
                        Case{"boss8", 2, 38}, Case{"room2", 1, 22}, Case{"nothing", 1, 0}}) {
    SCOPED_TRACE(c.id);
    surface.rects.clear();
    surface.parts.clear();
    surface.wholes.clear();
    p->Fitted(c.id, 50, 60, 40, 0x808080);
    if (!c.texture) {
      EXPECT_TRUE(surface.rects.empty());
      EXPECT_FLOAT_EQ(surface.tint.r, 128 / 255.0f) << "the tint is set before the lookup";
      continue;
    }
    float h = 40 / c.ratio;
    ASSERT_EQ(surface.rects.size(), 1u);
    EXPECT_EQ(surface.rects[0], (std::array<float, 4>{30, 60 - h / 2, 40, h}));
    TextureHandle drawn = surface.parts.empty() ? surface.wholes[0].first : surface.parts[0].first;
    EXPECT_EQ(drawn, c.texture);
    EXPECT_FLOAT_EQ(surface.tint.g, 128 / 255.0f);
  }
  p->Fitted("nothing", 0, 0, 10, 0xFFFFFF);
  size_t told = 0;
  for (auto& w : warnings) told += w.find("'nothing'") != std::string::npos;
  EXPECT_EQ(told, 1u) << "an unknown id is told once";
}

TEST_F(Painted, OneRoomPictureAtATime) {
  p->Image("room2", 0, 0, 100, 100, 0xFFFFFF);
  p->Image("room4", 0, 0, 100, 100, 0x808080);
  size_t loads = surface.loads.size();
  p->Image("room4", 0, 0, 100, 100, 0xFFFFFF);
  EXPECT_EQ(surface.released, std::vector<TextureHandle>{22});
  EXPECT_EQ(surface.loads.size(), loads) << "the same room is not loaded again";
  ASSERT_EQ(surface.wholes.size(), 3u);
  EXPECT_EQ(surface.wholes[1].first, 24);
  EXPECT_FLOAT_EQ(surface.wholes[1].second.r, 128 / 255.0f) << "the image colour is the tint";
}

// Only the realm on screen keeps its room: the screen before the floor asks for it ahead, a
// realm left for another lets it go with its sky.
TEST_F(Painted, ARoomIsReadAheadAndLeavesWithItsRealm) {
  p->Backdrop(2, false, 1080, 2400);
  p->Prepare("room2");
  p->Prepare("room2");
  p->Prepare("boss7");  // not a room: nothing
  EXPECT_EQ(std::count(surface.loads.begin(), surface.loads.end(), "Art/room2"), 1);
  EXPECT_EQ(std::count(surface.loads.begin(), surface.loads.end(), "Art/boss7"), 0);
  size_t loads = surface.loads.size();
  p->Image("room2", 0, 0, 100, 100, 0xFFFFFF);
  EXPECT_EQ(surface.loads.size(), loads) << "drawn from what was read ahead";
  ASSERT_EQ(surface.wholes.size(), 1u);
  EXPECT_EQ(surface.wholes[0].first, 22);
  p->Backdrop(2, true, 1080, 2400);
  EXPECT_TRUE(surface.released.empty()) << "the same realm keeps its room";
  p->Backdrop(3, false, 1080, 2400);
  EXPECT_EQ(surface.released.back(), 22) << "another realm on screen: the room goes";
  p->Prepare("room4");
  p->Prepare("room2");
  EXPECT_EQ(surface.released.back(), 24) << "a room read ahead for nothing goes too";
}

// A map page shows two bosses at once, so the two drawn last stay loaded.
TEST_F(Painted, OwnPicturesLoadWhenFirstDrawnAndTheLastTwoStay) {
  EXPECT_FLOAT_EQ(p->Ratio("boss8"), 2.0f);
  EXPECT_EQ(p->ratio.count("boss10"), 0u) << "a line without a height is skipped";
  EXPECT_EQ(surface.loads.size(), 2u) << "only the atlases load at first";
  p->Image("boss7", 0, 0, 10, 10, 0xFFFFFF);
  p->Image("boss8", 0, 0, 10, 5, 0xFFFFFF);
  p->Image("boss7", 0, 0, 10, 10, 0xFFFFFF);
  EXPECT_EQ(surface.loads,
            (std::vector<std::string>{"Art/atlas", "Art/extras", "Art/boss7", "Art/boss8"}));
  EXPECT_TRUE(surface.released.empty());
  p->Image("boss9", 0, 0, 10, 10, 0xFFFFFF);
  EXPECT_EQ(surface.released, std::vector<TextureHandle>{38}) << "boss8 was drawn longest ago";
  p->Image("boss7", 0, 0, 10, 10, 0xFFFFFF);
  EXPECT_EQ(surface.loads.size(), 5u);
  ASSERT_EQ(surface.wholes.size(), 5u);
  EXPECT_EQ(surface.wholes[3].first, 39);
  EXPECT_TRUE(surface.parts.empty()) << "never drawn from an atlas";
}

TEST_F(Painted, BackdropLoadsOnZoneChangeAndDims) {
  p->Backdrop(0, true, 1080, 2400);
  ASSERT_EQ(surface.loads.back(), "Art/sky0") << "zone 0 loads too: skyZone starts at -1";
  size_t loads = surface.loads.size();
  p->Backdrop(0, false, 1080, 2400);
  EXPECT_EQ(surface.loads.size(), loads);
  p->Backdrop(3, false, 1080, 2400);
  EXPECT_EQ(surface.loads.back(), "Art/sky3");
  EXPECT_EQ(surface.released, std::vector<TextureHandle>{10});
  EXPECT_EQ(surface.covers[0], (Rgba{0.48f, 0.48f, 0.48f, 1}));
  EXPECT_EQ(surface.covers[1], Rgba{});
  EXPECT_EQ(surface.tint, Rgba{}) << "the tint is white again afterwards";
}

// The sky is kept at the size its screen shows it: a smaller screen keeps it, a larger one (a
// window made fullscreen) reads it again so it is never drawn blurred.
TEST_F(Painted, BackdropIsReadAgainOnlyForALargerScreen) {
  p->Backdrop(0, true, 888, 1728);
  size_t loads = surface.loads.size();
  p->Backdrop(0, true, 600, 1000);
  EXPECT_EQ(surface.loads.size(), loads) << "smaller: kept";
  p->Backdrop(0, true, 888.4f, 1728);
  EXPECT_EQ(surface.loads.size(), loads) << "the same whole pixels";
  p->Backdrop(0, true, 1080, 1920);
  ASSERT_EQ(surface.loads.size(), loads + 1);
  EXPECT_EQ(surface.loads.back(), "Art/sky0");
  EXPECT_EQ(surface.released.size(), 1u) << "the smaller copy goes";
}

TEST_F(Painted, TintAndBoxes) {
  EXPECT_EQ(CanvasPainter::Tint(0xEEE6CF, 0.5f),
            (Rgba{238 / 255.0f, 230 / 255.0f, 207 / 255.0f, 0.5f}));
  EXPECT_EQ(CanvasPainter::Tint(0x7F000000 | 0x0000FF, 1), (Rgba{0, 0, 1, 1}));
  surface.tint = {0, 0, 0, 0};
  p->Box(0, 0, 10, 10, 0x102030, 6, 0.25f);
  EXPECT_EQ(surface.tint, Rgba{}) << "boxes draw under a white tint";
  EXPECT_EQ(surface.boxes[0], CanvasPainter::Tint(0x102030, 0.25f));
  EXPECT_FLOAT_EQ(surface.radii[0], 6);
}

TEST_F(Painted, RunEdgeCases) {
  using R = std::vector<std::pair<std::string, bool>>;
  const std::string a = "\xD8\xA8";  // ب
  EXPECT_EQ(RunsOf("Cafe (2)"), (R{{"Cafe (2)", false}})) << "a Latin text is one run";
  EXPECT_EQ(RunsOf(a + " (" + a + ")"),
            (R{{a + " ", true}, {"(", false}, {a, true}, {")", false}}));
  EXPECT_EQ(RunsOf(" " + a), (R{{" " + a, true}})) << "a leading space takes the text's direction";
  EXPECT_EQ(RunsOf(a + " %"), (R{{a + " ", true}, {"%", false}}));
  EXPECT_EQ(RunsOf("\xDB\xB1\xDB\xB2\xDB\xB3"), (R{{"\xDB\xB1\xDB\xB2\xDB\xB3", true}}))
      << "Extended Arabic-Indic digits alone are right-to-left, one run";
  EXPECT_EQ(RunsOf(a + " 12 ok"), (R{{a + " 12 ok", true}})) << "digits and letters stay";
  EXPECT_EQ(RunsOf(a + "\xE2\x98\x85\xE2\x98\x85"),
            (R{{a, true}, {"\xE2\x98\x85\xE2\x98\x85", false}}));
  EXPECT_TRUE(RunsOf("").empty());
  EXPECT_EQ(MissingInMoon.size(), 34u);
  for (char32_t c : MissingInMoon) EXPECT_FALSE(UseArabic(c, true, true));
  for (char32_t c = 0; c < 0x10000; ++c)
    ASSERT_EQ(MissingFromMoon(c), MissingInMoon.find(c) != std::u32string_view::npos)
        << static_cast<unsigned>(c);
}

TEST_F(Painted, ManyIdsEachFindTheirOwnEntry) {
  // Enough ids to grow the lookup table several times, some sharing prefixes.
  std::string map;
  for (int k = 0; k < 300; ++k)
    map += "pic" + std::to_string(k) + " " + std::to_string(k) + " 0 " + std::to_string(k + 1) +
           " 10\n";
  files["Art/map"] = map;
  files["Art/extras"] = "pic1x 0 0 20 10\n";
  SetUp();
  for (int k = 299; k >= 0; --k) {
    std::string id = "pic" + std::to_string(k);
    ASSERT_FLOAT_EQ(p->Ratio(id), (k + 1) / 10.0f) << id;
    ASSERT_FLOAT_EQ(p->Ratio("pic1x"), 2.0f) << "asked between others";
    p->Image(id, 0, 0, 1, 1, 0xFFFFFF);
    ASSERT_EQ(surface.parts.back().first, p->atlas) << id;
    ASSERT_FLOAT_EQ(surface.parts.back().second.u, k / 2048.0f) << id;
  }
  p->Image("pic1x", 0, 0, 1, 1, 0xFFFFFF);
  EXPECT_EQ(surface.parts.back().first, p->extras);
  size_t drawn = surface.parts.size();
  EXPECT_FLOAT_EQ(p->Ratio("pic300"), 1.0f) << "an id no file names";
  p->Image("pic", 0, 0, 1, 1, 0);
  EXPECT_EQ(surface.parts.size(), drawn) << "a prefix of a listed id is not that id";

  // Long names alike in their first eight bytes and their length, asked in turn.
  files["Art/map"] =
      "waterfall_a 0 0 10 10\nwaterfall_b 0 0 30 10\nwaterfall_a_long_one 0 0 50 10\n";
  SetUp();
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(p->Ratio("waterfall_a"), 1.0f);
    EXPECT_FLOAT_EQ(p->Ratio("waterfall_b"), 3.0f);
    EXPECT_FLOAT_EQ(p->Ratio("waterfall_a_long_one"), 5.0f);
    EXPECT_FLOAT_EQ(p->Ratio("waterfall_a_long_two"), 1.0f) << "unlisted";
  }
  // Another coordinate file read after the old ids are forgotten: nothing stale is answered.
  files["Art/other"] = "waterfall_b 0 0 70 10\n";
  p->ClearAtlas();
  p->ReadAtlas("other", CanvasPainter::AtlasHeight);
  EXPECT_FLOAT_EQ(p->Ratio("waterfall_b"), 7.0f);
  EXPECT_FLOAT_EQ(p->Ratio("waterfall_a"), 1.0f) << "forgotten";
}

// The painter splits a label without decoding most of its bytes; whatever the bytes, the runs
// must be those of the character-by-character walk, malformed sequences included.
TEST_F(Painted, SplittingAgreesWithTheWalkOnAnyBytes) {
  const unsigned char pieces[] = {' ',  'a',  '(',  '%',  '7',  0xC2, 0xC3, 0xE2, 0xD8, 0xDB,
                                  0xEF, 0xF0, 0xED, 0x80, 0x86, 0x92, 0x93, 0xA2, 0xB7, 0xB0,
                                  0x97, 0xBA, 0xFF, 0x98, 0x85, 0x9C, 0xC0, 0xE0, 0x90};
  uint32_t seed = 12345;
  auto next = [&seed] { return (seed = seed * 1664525u + 1013904223u) >> 8; };
  for (int t = 0; t < 40000; ++t) {
    std::string text;
    for (uint32_t k = 0, n = 1 + next() % 10; k < n; ++k)
      text += static_cast<char>(pieces[next() % sizeof pieces]);
    if (t % 2) text += "\xD8\xA8";  // an Arabic letter: the text is right-to-left
    RunsOf(text);                   // compares both ways of cutting
    if (HasFailure()) {
      std::string bytes;
      for (unsigned char c : text) bytes += std::to_string(c) + " ";
      FAIL() << "bytes: " << bytes;
    }
  }
}

TEST(Utf8, MalformedInputNeverReadsPastTheEnd) {
  struct Case {
    std::string text;
    std::u32string want;
  } cases[] = {
      {"a\xD8\xA8", U"a\u0628"},
      {"\xF0\x9F\x8D\x94", U"\U0001F354"},
      {"\xD8", U"\uFFFD"},                      // truncated
      {"\xE2\x98", U"\uFFFD\uFFFD"},            // truncated, each byte skipped alone
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xFF"
       "a",
       U"\uFFFDa"},
  };
  for (const Case& c : cases) {
    std::u32string got;
    for (size_t i = 0; i < c.text.size();) got += NextCodePoint(c.text, i);
    EXPECT_EQ(got, c.want);
  }
}

TEST_F(Painted, TextCentresRoundsAndShrinksOnce) {
  p->Text("", 0, 0, 20, 0, 100);
  EXPECT_TRUE(surface.labels.empty()) << "an empty text draws nothing";

  surface.tint = {0.1f, 0.1f, 0.1f, 1};
  p->Text("abcd", 100, 50, 20, 0xFF0000, 1000);
  ASSERT_EQ(surface.labels.size(), 1u);
  const auto& l = surface.labels[0];
  EXPECT_EQ(l.font, p->latin);
  EXPECT_FLOAT_EQ(l.x, 100 - 40) << "centred: 4 characters of 20";
  EXPECT_FLOAT_EQ(l.y, 50 - 30);
  EXPECT_FLOAT_EQ(l.w, 82);
  EXPECT_FLOAT_EQ(l.h, 60);
  EXPECT_EQ(l.color, (Rgba{1, 0, 0, 1}));
  EXPECT_EQ(l.tint, Rgba{});

  struct Case {
    float size, width;
    int drawn;
  } cases[] = {{8.4f, 1000, 9},   {22.5f, 1000, 22},
               {23.5f, 1000, 24}, {20, 80, 20},  // exactly as wide as the text: no shrink
               {20, 60, 15},                     // floor(20 * 60 / 80)
               {20, 22.4f, 7}};                  // 5.6 by the width, but never below 7
  for (const Case& c : cases) {
    surface.labels.clear();
    p->Text("abcd", 0, 0, c.size, 0, c.width);
    ASSERT_EQ(surface.labels.size(), 1u);
    EXPECT_EQ(surface.labels[0].size, c.drawn) << c.size << " in " << c.width;
    EXPECT_FLOAT_EQ(surface.labels[0].h, 3 * c.size) << "the box keeps the nominal size";
  }
}

TEST_F(Painted, MixedRunsTouchAndUseTheirFonts) {
  const std::string a = "\xD8\xA8\xD8\xA8";  // two Arabic letters
  p->Text(a + "(x)", 0, 0, 10, 0xFFFFFF, 1000);
  ASSERT_EQ(surface.labels.size(), 4u);
  float x = surface.labels[0].x;
  EXPECT_FLOAT_EQ(x, -25) << "five characters of 10, centred on 0";
  FontHandle fonts[] = {p->arabic, p->latin, p->arabic, p->latin};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(surface.labels[i].font, fonts[i]);
    EXPECT_FLOAT_EQ(surface.labels[i].x, x);
    x += surface.labels[i].w - 2;
  }
}

// A paragraph that would shrink below a readable size on one line is broken at the space that
// makes its wider line narrowest, and its lines go where the caller put them; a right-to-left
// text arrives in drawing order, so its end is the line read first. Texts that shrink only a
// little, a lone word and a painter that cannot measure stay on one line.
TEST_F(Painted, ParagraphsBreakOnlyWhereOneLineWouldBeHardToRead) {
  const std::string b = "\xD8\xA8";  // an Arabic letter
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;  // top first
  } cases[] = {
      {"aaaa bbbbbbb cc", 200, {"aaaa", "bbbbbbb cc"}},
      {"aaaa bbbbbbb  cc", 220, {"aaaa", "bbbbbbb  cc"}},
      {b + b + " " + b + b + b, 80, {b + b + b, b + b}},
      {"aaaa bbbbbbb cc", 240, {"aaaa bbbbbbb cc"}},  // drawn at 16 of 20: still readable
      {"aaaaaaaaaaaaaaa", 200, {"aaaaaaaaaaaaaaa"}},
      {" aaaaaaaaaaaaaa ", 200, {" aaaaaaaaaaaaaa "}},
  };
  for (const Case& c : cases) {
    for (int twice = 0; twice < 2; ++twice) {  // the second time from the memo
      surface.labels.clear();
      p->Paragraph(c.text, 100, 50, 20, 0xFFFFFF, c.width, {40, 62, 20});
      std::vector<std::string> drawn;
      for (const auto& l : surface.labels) drawn.push_back(l.text);
      // A line of one font is one label.
      ASSERT_EQ(drawn, c.lines) << c.text;
      if (drawn.size() == 2) {
        EXPECT_FLOAT_EQ(surface.labels[0].y, 40 - 30);
        EXPECT_FLOAT_EQ(surface.labels[1].y, 62 - 30);
        EXPECT_EQ(surface.labels[1].size, 20) << "each line fits at its full size";
      } else {
        EXPECT_FLOAT_EQ(surface.labels[0].y, 50 - 30);
      }
    }
  }
  // The same text in a wider box is measured again.
  surface.labels.clear();
  p->Paragraph("aaaa bbbbbbb cc", 100, 50, 20, 0xFFFFFF, 300, {40, 62, 20});
  EXPECT_EQ(surface.labels.size(), 1u);
}
