/*
 * Checks what a new Cafe contains and how it travels through its JSON save. SaveText turns the
 * record into one line of text and ReadRecord fills a record from such text, either completely or
 * not at all, with a message on failure. Most tests compare saved texts, because that covers all
 * written fields at once.
 */
#include <gtest/gtest.h>

#include "model/cafe.h"
#include "model/record_json.h"

using namespace tarragon;

TEST(Record, FreshGameStandsOnNightOneWithThreeTables) {
  Cafe c;
  EXPECT_EQ(c.version, 5);
  EXPECT_EQ(c.night, 1);
  EXPECT_EQ(c.coins, 40);
  EXPECT_EQ(c.capacity, 3);
  EXPECT_EQ(c.kind, 0);
  EXPECT_FALSE(c.live);
  EXPECT_FALSE(c.started);
  EXPECT_NE(c.seed, 261) << "Begin draws from the generator";
  EXPECT_EQ(c.layout[0], 1);
  EXPECT_EQ(c.layout[15], 11);
  EXPECT_FLOAT_EQ(c.px[1], 610);
  EXPECT_FLOAT_EQ(c.py[17], 785);
  EXPECT_EQ(c.book.frontier, 1);
  EXPECT_FLOAT_EQ(c.book.energy[5], 100);
  EXPECT_TRUE(c.queue.empty());
}

TEST(Record, DishesAndStovesFollowNightAndPerk) {
  Cafe c;
  struct Case {
    int night, dishes;
  } cases[] = {{1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 4}, {12, 7}, {13, 8}, {60, 8}};
  // The count follows 2 + (night - 1) / 2 in whole numbers, up to 8: night 4 gives 2 + 1 = 3,
  // night 12 gives 2 + 5 = 7, and night 60 is held at 8.
  for (const Case& k : cases) {
    c.night = k.night;
    EXPECT_EQ(c.Dishes(), k.dishes) << k.night;
  }
  c.perks[2] = 2;
  EXPECT_EQ(c.Stoves(), 3);
  c.wing = 2;
  EXPECT_EQ(c.MaxSeats(), 12);
  EXPECT_EQ(c.Width(), 1104);
  EXPECT_EQ(c.Bottom(), 1356);
}

TEST(Record, SaveWritesEveryFieldInOrderAndReadsBack) {
  Cafe c;
  c.coins = 1234;
  c.time = 2.7f;
  c.queue = {3, -1};
  c.mice.push_back({10, 20, 3.5f});
  c.book.team = {2, 0};
  c.flashText = "آفرین";
  Json j = ToJson(c);
  // The key counts are pinned here, 93 at the top and 13 in book, so adding a field to the record
  // means changing these numbers too.
  ASSERT_EQ(j.size(), 93u);
  EXPECT_EQ(j.begin().key(), "version");
  EXPECT_EQ((--j.end()).key(), "flashText");
  EXPECT_EQ(j["book"].size(), 13u);
  std::string text = SaveText(c);
  EXPECT_NE(text.find("\"time\":2.7,"), std::string::npos) << "floats written in their short form";
  EXPECT_EQ(text.find('\n'), std::string::npos);

  Cafe back;
  std::string error;
  ASSERT_TRUE(ReadRecord(text, back, error)) << error;
  EXPECT_EQ(SaveText(back), text);
}

TEST(Record, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  Cafe c;
  std::string error;
  ASSERT_TRUE(ReadRecord(R"({"coins":77,"noSuchField":1,"book":{"frontier":9}})", c, error));
  EXPECT_EQ(c.coins, 77);
  EXPECT_EQ(c.book.frontier, 9);
  EXPECT_EQ(c.book.venues, 1);
  // Arrays missing from the text keep their full length; the rules index them without growing
  // them.
  EXPECT_EQ(c.eating.size(), 15u);
  EXPECT_EQ(c.hot.size(), 3u);
}

TEST(Record, QueueKeepsItsStoredLength) {
  for (int n = 0; n <= 3; n++) {
    Cafe c;
    Json j = Json::object();
    j["queue"] = Json::array();
    for (int i = 0; i < n; i++) j["queue"].push_back(i);
    std::string error;
    ASSERT_TRUE(ReadRecord(j.dump(), c, error));
    EXPECT_EQ(c.queue.size(), static_cast<size_t>(n));
  }
}

TEST(Record, WrongTypesAndBadTextLeaveTheRecordUntouched) {
  // Several entries sit at a limit: 4294967296 is 2 to the 32nd and would wrap to 0 in an int, and
  // -2147483649 is one below the lowest int. The entry with coins 5 and bad perks has a good key
  // beside the bad one, so it shows that nothing is taken over piecemeal.
  const char* bad[] = {"not json", "[1,2]", R"({"coins":"many"})", R"({"coins":5,"perks":7})",
                       R"({"started":1})", R"({"book":{"stars":"x"}})", R"({"mice":[{"x":"a"}]})",
                       R"({"flashText":3})", "",
                       R"({"orders":[-2.2e88]})", R"({"coins":4294967296})", R"({"night":1.5})",
                       R"({"coins":-2147483649})"};
  for (const char* text : bad) {
    Cafe c;
    std::string before = SaveText(c), error;
    EXPECT_FALSE(ReadRecord(text, c, error)) << text;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(SaveText(c), before) << text;
  }
  Cafe c;
  std::string error;
  // An error inside a nested object names both the outer and the inner key.
  EXPECT_FALSE(ReadRecord(R"({"book":{"stars":"x"}})", c, error));
  EXPECT_NE(error.find("key book"), std::string::npos) << error;
  EXPECT_NE(error.find("key stars"), std::string::npos) << error;
}

TEST(Record, WholeFloatsInIntegerFieldsAreAccepted) {
  Cafe c;
  std::string error;
  ASSERT_TRUE(ReadRecord(R"({"coins":12.0,"night":-2147483648})", c, error)) << error;
  EXPECT_EQ(c.coins, 12);
  // Taking 1 from the lowest int would overflow. In wider arithmetic -2147483649 / 2 truncates to
  // -1073741824, and adding 2 gives this value; there is no lower bound on the result.
  EXPECT_EQ(c.Dishes(), -1073741822) << "no overflow on a damaged night";
}

TEST(Record, MouseFollowsItsFigureOfEight) {
  Mouse m{100, 200, 1.5f};
  EXPECT_FLOAT_EQ(m.X(0), 100 + static_cast<float>(40 * std::sin(1.5)));
  // At t = 2 the cosine takes 2 * 2 plus the phase 1.5.
  EXPECT_FLOAT_EQ(m.Y(2), 200 + static_cast<float>(24 * std::cos(4 + 1.5)));
}

// Saved floats are the double of the shortest decimal that reads back as the same float, on every
// compiler (the browser build has no floating-point to_chars and rounds its own way).
TEST(Record, FloatsAreSavedAsTheirShortestDecimal) {
  // The comparison is exact on doubles: a third as a float must be saved as 0.33333334, not as the
  // longer double that the float converts to.
  struct Case {
    float value;
    double saved;
  };
  for (const Case& c : std::initializer_list<Case>{
           {0.1f, 0.1},
           {1.0f / 3, 0.33333334},
           {2.5f, 2.5},
           {-7.25f, -7.25},
           {1e-7f, 1e-07},
           {123456.7f, 123456.7},
           {16777216.0f, 16777216.0},
           {3.4028235e38f, 3.4028235e38},  // beyond the fast path's powers of ten
           {0.0f, 0.0},
       })
    EXPECT_EQ(Shortest(c.value), c.saved) << c.value;
}
