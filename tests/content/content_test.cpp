#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "content/content.h"

namespace tarragon {
namespace {

const std::string Zwnj = "\u200c";

// Every text of the tables, for checks that must hold across all of them.
std::vector<std::string> AllTexts() {
  std::vector<std::string> all;
  for (const auto& row : Content::Realms) all.insert(all.end(), row.begin(), row.begin() + 4);
  for (const auto& row : Content::Monsters) all.insert(all.end(), row.begin(), row.end());
  for (const auto& row : Content::Roles) all.insert(all.end(), row.begin(), row.begin() + 2);
  for (const auto& row : Content::Specials) {
    all.push_back(row[0]);
    all.push_back(row[2]);
  }
  for (const auto& row : Content::Incidents) all.insert(all.end(), row.begin(), row.end());
  all.insert(all.end(), Content::DailyRules.begin(), Content::DailyRules.end());
  all.insert(all.end(), Content::ModeNames.begin(), Content::ModeNames.end());
  for (const auto& page : Content::GuidePages) all.insert(all.end(), page.begin(), page.end());
  for (const auto& realm : Content::Dispatches)
    for (const auto& line : realm)
      if (!line.empty()) all.push_back(line);
  return all;
}

TEST(ContentTables, GuidePagesHaveTheirLengthsAndComposedLines) {
  std::vector<size_t> sizes;
  for (const auto& page : Content::GuidePages) sizes.push_back(page.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{10, 10, 10, 9, 10}));

  const auto& guests = Content::GuidePages[3];
  EXPECT_EQ(guests[0], "مهمان" + Zwnj + "ها");
  EXPECT_EQ(guests[1], "دونده • صبر کوتاه" + Zwnj + "تر  (شب 2)");
  EXPECT_EQ(guests[8], "سلطنتی • فقط پشت میز ویژه می" + Zwnj + "نشیند  (شب 21)");

  const auto& incidents = Content::GuidePages[4];
  EXPECT_EQ(incidents[0], "اتفاقات");
  // The power cut keeps its tanwin (U+064B) on "موقتاً".
  EXPECT_EQ(incidents[1], "قطع برق • اجاق علامت" + Zwnj + "دار موقت\u0627\u064b خاموش است");
  EXPECT_EQ(incidents[6], "بازرس بهداشت • اجاق" + Zwnj + "های کثیف را سریع تمیز کن");
  EXPECT_EQ(incidents[9], "در هجوم موش" + Zwnj + "ها همه را لمس کن.");
}

TEST(ContentTables, RowsReadByTheirIndex) {
  EXPECT_EQ(Content::Monsters[11][0], "سلطان آخرین سپیده");
  EXPECT_EQ(Content::Monsters[11][1], "سه سر، تغییر غذا و آخرین مسابقهٔ سرعت.");
  EXPECT_EQ(Content::Roles[4][3], "wisp");
  EXPECT_EQ(Content::Specials[5][1], "11");
  EXPECT_EQ(Content::Realms[5][4], "11900");
  EXPECT_EQ(Content::ModeNames[1], "بی" + Zwnj + "نهایت");
  EXPECT_EQ(Content::DailyRules[5], "طلسم تغییر سفارش");
  // The ezafe is heh followed by hamza above, never the precomposed U+06C0.
  EXPECT_EQ(Content::Realms[0][0], "کافه\u0654 نیمه" + Zwnj + "شب");
}

TEST(ContentTables, DispatchFollowsTheNight) {
  EXPECT_EQ(Content::Dispatch(23), Content::Dispatches[2][2]);
  EXPECT_EQ(Content::Dispatch(23), "پنجره را ببند. بوی غذا تا برج بالا رفته.");
  EXPECT_EQ(Content::Dispatch(1), Content::Dispatches[0][0]);
  EXPECT_EQ(Content::Dispatch(59), "آخرین مهمان شهر به سمت کافه می" + Zwnj + "آید.");
  for (int night : {0, 5, 25, 30, 60, 61, -3}) EXPECT_EQ(Content::Dispatch(night), "") << night;
  for (const auto& realm : Content::Dispatches) EXPECT_EQ(realm[4], "");
}

// The texts came to us without their zero-width non-joiners; a verb prefix or plural suffix
// glued to its word means one was missed, and the dictionary key would no longer match.
TEST(ContentTables, NoGluedPrefixOrPluralIsLeft) {
  const std::vector<std::string> glued = {" میش", " میک", " میس",  " میآ", " مید", " میم",
                                          " مین", " میت", " میب",  " میخ", " میل", " میچ",
                                          " میج", " میر", " میشن", "شها",  "مها",  "انها",
                                          "قها",  "یها",  "تها",   "هها",  "گها",  "بینه"};
  for (const std::string& text : AllTexts()) {
    std::string padded = " " + text;
    for (const std::string& bad : glued)
      EXPECT_EQ(padded.find(bad), std::string::npos) << text << " holds " << bad;
    EXPECT_EQ(text.find("\u06c0"), std::string::npos) << text;
    EXPECT_NE(text.front(), ' ') << text;
    EXPECT_NE(text.back(), ' ') << text;
  }
}

// The dictionary finds a text by its exact bytes, so a text here (or a message of the model) that
// differs from its key by one joiner is shown untranslated.
TEST(ContentTables, EveryTextHasADictionaryRow) {
  std::ifstream file(std::string(TARRAGON_SOURCE_DIR) + "/assets/data/Dictionary.txt");
  ASSERT_TRUE(file.good());
  std::set<std::string> keys;
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (std::count(line.begin(), line.end(), '\t') == 4)
      keys.insert(line.substr(0, line.find('\t')));
  }
  std::vector<std::string> texts = AllTexts();
  // Composed guide lines are translated piece by piece; their pieces are the table texts.
  std::erase_if(texts, [](const std::string& t) { return t.find(" • ") != std::string::npos; });
  for (const char* message :
       {"موش‌ها فرار کردند!", "طلسم! سفارش عوض شد", "مهمان سفارشش را عوض کرد",
        "بازرسی موفق • ۲۸ سکه", "اجاق تعمیر شد", "از شمارهٔ کوچک‌تر شروع کن",
        "اول هر سه غذا را آماده کن", "اول این غذا را آماده کن", " در حال استراحت است",
        "موش‌ها ", " سکه بردند", "جریمهٔ نظافت • ", " سکه", "دستور ویژهٔ ", " تا ", " ثانیه",
        "  (شب "})
    texts.push_back(message);
  for (const std::string& text : texts) EXPECT_TRUE(keys.count(text)) << "no row for " << text;
}

}  // namespace
}  // namespace tarragon
