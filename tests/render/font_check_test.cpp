#include "render/font_check.h"

#include <gtest/gtest.h>

#include <string>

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
