#include "render/font_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/read_file.h"

using namespace tarragon;

namespace {

std::string Shipped(const char* name) {
  return ReadFile(std::string(TARRAGON_SOURCE_DIR) + "/assets/data/" + name);
}

std::string ProblemOf(const std::string& bytes) {
  return FontProblem(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void Put32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; i++) s[at + i] = static_cast<char>(v >> (24 - 8 * i));
}

void Put16(std::string& s, size_t at, uint32_t v) {
  s[at] = static_cast<char>(v >> 8);
  s[at + 1] = static_cast<char>(v);
}

uint32_t Get16(const std::string& s, size_t at) {
  return static_cast<uint8_t>(s[at]) << 8 | static_cast<uint8_t>(s[at + 1]);
}

uint32_t Get32(const std::string& s, size_t at) {
  return Get16(s, at) << 16 | Get16(s, at + 2);
}

// Where each glyph's outline starts in a font's glyf table (by the short or long loca format).
struct Outlines {
  explicit Outlines(const std::string& font) {
    for (uint32_t i = 0, count = Get16(font, 4); i < count; i++) {
      size_t record = 12 + 16 * i;
      std::string tag = font.substr(record, 4);
      uint32_t at = Get32(font, record + 8);
      if (tag == "head") longLoca = Get16(font, at + 50) == 1;
      if (tag == "maxp") glyphs = Get16(font, at + 4);
      if (tag == "loca") loca = at;
      if (tag == "glyf") glyf = at;
    }
  }
  size_t Start(const std::string& font, uint32_t g) const {
    return glyf + (longLoca ? Get32(font, loca + 4 * g) : 2 * Get16(font, loca + 2 * g));
  }
  // The first glyphs with an outline of their own (simple) or made of others (composite).
  uint32_t Find(const std::string& font, bool composite, uint32_t after = 0) const {
    for (uint32_t g = after; g < glyphs; g++) {
      if (Start(font, g + 1) == Start(font, g)) continue;
      if ((Get16(font, Start(font, g)) >= 0x8000) == composite) return g;
    }
    return glyphs;
  }
  bool longLoca = false;
  uint32_t glyphs = 0;
  size_t loca = 0, glyf = 0;
};

}  // namespace

TEST(FontCheck, TheShippedFontsPassAndEveryCutOrBentOneFails) {
  for (const char* name : {"moon.ttf", "Latin.ttf"}) {
    const std::string font = Shipped(name);
    ASSERT_GT(font.size(), 30000u) << name;
    EXPECT_EQ(ProblemOf(font), "") << name;

    // Cut anywhere, from the very start to inside the last table (28949 is where moon.ttf once
    // broke; the last few bytes may be padding).
    for (size_t cut : {size_t{0}, size_t{4}, size_t{11}, size_t{100}, size_t{28949},
                       font.size() / 2, font.size() - 4}) {
      EXPECT_NE(ProblemOf(font.substr(0, cut)), "") << name << " cut at " << cut;
    }
    std::string moreTables = font;
    moreTables[4] = '\x7f';  // a directory of 32,000-odd tables
    EXPECT_NE(ProblemOf(moreTables), "") << name;
    std::string longTable = font;
    Put32(longTable, 12 + 12, 0x7fffffff);  // the first table's length
    EXPECT_NE(ProblemOf(longTable).find("past the end"), std::string::npos) << name;
    std::string collection = font;
    collection.replace(0, 4, "ttcf");
    Put32(collection, 8, 1);
    Put32(collection, 12, 0xfffffff0);
    EXPECT_NE(ProblemOf(collection), "") << name;
  }
  EXPECT_NE(ProblemOf("not a font at all"), "");
}

// Outlines the rasteriser would walk past its own buffers or recurse into without end.
TEST(FontCheck, OutlinesTheRasteriserCannotWalkAreRefused) {
  for (const char* name : {"moon.ttf", "Latin.ttf"}) {
    const std::string font = Shipped(name);
    const Outlines outlines(font);
    const uint32_t simple = outlines.Find(font, false), first = outlines.Find(font, true);
    const uint32_t second = outlines.Find(font, true, first + 1);
    ASSERT_LT(second, outlines.glyphs) << name;
    struct Case {
      const char* what;
      std::string font;
    };
    std::vector<Case> cases;

    // Every contour ends at point 0, and that one point lies off the curve.
    std::string offCurve = font;
    size_t at = outlines.Start(font, simple);
    uint32_t contours = Get16(font, at);
    for (uint32_t c = 0; c < contours; c++) Put16(offCurve, at + 10 + 2 * c, 0);
    size_t flags = at + 10 + 2 * contours + 2 + Get16(font, at + 10 + 2 * contours);
    offCurve[flags] = static_cast<char>(offCurve[flags] & ~0x09);
    cases.push_back({"off the curve", offCurve});

    // Two composites made of each other.
    std::string cycle = font;
    Put16(cycle, outlines.Start(font, first) + 12, second);
    Put16(cycle, outlines.Start(font, second) + 12, first);
    cases.push_back({"its own component", cycle});

    // A component placed by matching points rather than by an offset.
    std::string matched = font;
    size_t component = outlines.Start(font, first) + 10;
    Put16(matched, component, Get16(font, component) & ~2u);
    cases.push_back({"matching points", matched});

    // Outlines the glyph cache does not read.
    std::string cff = font;
    for (uint32_t i = 0, count = Get16(font, 4); i < count; i++) {
      if (cff.compare(12 + 16 * i, 4, "glyf") == 0) cff.replace(12 + 16 * i, 4, "CFF ");
    }
    cases.push_back({"CFF", cff});

    for (const Case& c : cases) {
      EXPECT_NE(ProblemOf(c.font).find(c.what), std::string::npos)
          << name << ": " << c.what << " gave \"" << ProblemOf(c.font) << "\"";
    }
  }
}
