/*
 * Covers reading a saved cafe record, checking it and importing older ones. JSON goes through
 * ReadRecord into a fresh Cafe, and Valid and CampaignValid then judge the result, so bad input
 * can fail at two stages and each stage has its own list of it. Legacy tests call ImportLegacy
 * between reading and checking, because it brings the night and the campaign into the range the
 * checks accept.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/cafe.h"
#include "model/record_json.h"
#include "tests/support/room_spots.h"

using namespace tarragon;

namespace {

// A fresh record overwritten from `json`, as the shell loads a save.
Cafe Loaded(const std::string& json) {
  Cafe c;
  std::string error;
  // EXPECT is used because the ASSERT macros return without a value and would not compile in a
  // function returning a Cafe.
  EXPECT_TRUE(ReadRecord(json, c, error)) << json << ": " << error;
  return c;
}

// A refusal by Valid skips CampaignValid, so false does not tell which one refused. The reference
// lets a test inspect the very record that was checked.
bool Accepted(Cafe& c) {
  return c.Valid() && c.CampaignValid();
}

// Gives arrays their full length, so that the values are judged and not the length. The value goes
// in as raw JSON without quotes: Fifteen("1.5") yields [1.5,1.5,...] with 15 entries.
std::string Fifteen(const std::string& value) {
  std::string s = "[";
  for (int i = 0; i < 15; i++) s += (i ? "," : "") + value;
  return s + "]";
}

}  // namespace

TEST(Validate, FreshAndSavedRecordsPass) {
  Cafe c;
  EXPECT_TRUE(Accepted(c));
  c.coins = 900;
  ASSERT_TRUE(testing_room::BuyTable(c));
  ASSERT_TRUE(testing_room::BuyDecoration(c, 7));
  Cafe back = Loaded(SaveText(c));
  EXPECT_TRUE(Accepted(back));
  EXPECT_EQ(SaveText(back), SaveText(c)) << "a sound record is not changed by its checks";
}

TEST(Validate, FormatFourStockIsWidened) {
  Cafe c = Loaded(R"({"version":4,"stock":[1,2,3,4]})");
  EXPECT_TRUE(Accepted(c));
  EXPECT_EQ(c.version, 5);
  EXPECT_EQ(c.stock, (std::array<int32_t, 8>{1, 2, 3, 4, 0, 0, 0, 0}));

  Cafe four = Loaded(R"({"version":3,"stock":[0,0,5,0]})");
  EXPECT_TRUE(Accepted(four)) << "four entries alone mark the old format";
  EXPECT_EQ(four.version, 5);
  EXPECT_EQ(four.stock[2], 5);

  // An empty list counts as old stock too and becomes eight zeros.
  Cafe empty = Loaded(R"({"version":4,"stock":[]})");
  EXPECT_TRUE(Accepted(empty));
  EXPECT_EQ(empty.stock, (std::array<int32_t, 8>{}));

  // Without a stock key the constructor's eight entries remain, so nothing marks the old format
  // and version 3 is refused.
  Cafe three = Loaded(R"({"version":3})");
  EXPECT_FALSE(three.Valid());
}

TEST(Validate, OlderArraysAreRepaired) {
  // Values in a short list are dropped, not kept as a prefix: wear [1,2] ends as three zeros,
  // unlike the stock above, whose four entries survive. The filler for meal is -1, not 0.
  Cafe c = Loaded(R"({"meal":[],"eating":[1],"departing":[],"hot":[],"wear":[1,2],
                      "dirty":[],"bonusDish":[],"vip":[1,1]})");
  ASSERT_TRUE(Accepted(c));
  EXPECT_EQ(c.meal, (Filled<int32_t, 15>(-1)));
  EXPECT_EQ(c.eating, (std::array<float, 15>{}));
  EXPECT_EQ(c.departing, (std::array<float, 15>{}));
  EXPECT_EQ(c.hot, (std::array<float, 3>{}));
  EXPECT_EQ(c.wear, (std::array<int32_t, 3>{}));
  EXPECT_EQ(c.dirty, (std::array<int32_t, 3>{}));
  EXPECT_EQ(c.bonusDish, (std::array<int32_t, 15>{}));
  EXPECT_EQ(c.vip, (std::array<int32_t, 15>{}));

  // A record of the first format lacks those keys altogether: the constructor's arrays stay.
  Cafe fresh;
  Cafe absent = Loaded(R"({"night":3,"coins":12})");
  EXPECT_TRUE(Accepted(absent));
  EXPECT_EQ(absent.meal, fresh.meal);
}

TEST(Validate, CapacityAgainstTheRoom) {
  Cafe two;
  two.capacity = 2;
  // Table i has its chair at i + 15, so slots 2 and 17 are cleared together. That keeps the layout
  // in step with the capacity, and the refusal is about the number 2 itself.
  two.layout[2] = two.layout[17] = 0;
  EXPECT_FALSE(two.Valid());

  Cafe seven;
  seven.coins = 100000;
  seven.wing = 1;
  while (seven.capacity < 9) ASSERT_TRUE(testing_room::BuyTable(seven));
  EXPECT_TRUE(seven.Valid()) << "9 tables at wing 1";
  seven.wing = 0;
  EXPECT_FALSE(seven.Valid()) << "more tables than wing 0 holds";

  Cafe eight;
  eight.wing = 4;
  EXPECT_FALSE(eight.Valid());
}

TEST(Validate, LayoutInvariants) {
  struct Case {
    const char* what;
    void (*damage)(Cafe&);
  } cases[] = {
      {"chair of the wrong kind", [](Cafe& c) { c.layout[15] = 12; }},
      {"special table with a plain chair", [](Cafe& c) { c.layout[0] = 2; }},
      {"no table below capacity", [](Cafe& c) { c.layout[2] = c.layout[17] = 0; }},
      {"chair left beyond capacity", [](Cafe& c) { c.Put(20, 11, 400, 890); }},
      {"two tables on one spot",
       [](Cafe& c) {
         c.px[1] = c.px[0];
         c.py[1] = c.py[0];
       }},
      {"decoration 5 at id 33", [](Cafe& c) { c.Put(33, 5, 420, 880); }},
      {"a piece off the floor", [](Cafe& c) { c.py[2] = 960; }},
      {"a position that is not a number", [](Cafe& c) { c.px[0] = NAN; }},
      {"an unknown kind", [](Cafe& c) { c.Put(31, 40, 420, 880); }},
  };
  for (const Case& k : cases) {
    Cafe c;
    k.damage(c);
    EXPECT_FALSE(c.Valid()) << k.what;
  }
  Cafe good;
  // Same kind and position as the refused piece at 33, so the id alone made the difference there.
  good.Put(32, 5, 420, 880);
  EXPECT_TRUE(good.Valid()) << "decoration 5 belongs at 32";
}

TEST(Validate, IncidentWarningsAndTheTeam) {
  Cafe warned;
  warned.warning = 1.5f;
  EXPECT_FALSE(warned.CampaignValid()) << "a warning without an incident";
  warned.incident = 3;
  EXPECT_TRUE(warned.CampaignValid());

  Cafe rain;
  rain.incident = 2;
  EXPECT_TRUE(rain.CampaignValid()) << "incident without hazard or warning";
  // -1 means no incident, and a hazard without one is refused just as the warning was.
  rain.incident = -1;
  rain.hazard = 4;
  EXPECT_FALSE(rain.CampaignValid());

  Cafe crew;
  // The team lists indices into hired, so {1} needs hired[1]. Once that is set, {1, 1} is refused
  // for the repetition alone.
  crew.book.team = {1};
  EXPECT_FALSE(crew.CampaignValid()) << "the waiter is not hired";
  crew.book.hired[1] = true;
  EXPECT_TRUE(crew.CampaignValid());
  crew.book.team = {1, 1};
  EXPECT_FALSE(crew.CampaignValid()) << "a member twice";
}

// Every damaged record must be refused without reading outside an array (the sanitizer build runs
// this too), and the first good record after the damage must still be accepted.
TEST(Validate, CorruptRecordsAreRefused) {
  // Each entry must have the right types and lengths, because Loaded expects the read to succeed
  // and the refusal has to come from the checks. Nights 0 and 61 sit just outside 1 to 60. 1e39
  // exceeds the largest float, about 3.4e38, while 3e38 still fits and needs a range check to
  // catch it.
  const std::string bad[] = {
      R"({"perks":[3,0,0,0,0]})",
      R"({"perks":[0,0,3,0,0]})",
      R"({"mode":3})",
      R"({"pendingMode":-1})",
      R"({"cooldown":30.5})",
      R"({"cooldown":1e39})",
      R"({"night":0})",
      R"({"night":61})",
      R"({"night":2147483647})",
      R"({"night":-2147483648})",
      R"({"coins":-1})",
      R"({"time":3700.5})",
      R"({"time":-1e300})",
      R"({"stock":[6,0,0,0,0,0,0,0]})",
      R"({"capacity":15,"wing":3})",
      R"({"orders":)" + Fifteen("2") + "}",
      R"({"heads":)" + Fifteen("5") + "}",
      R"({"arrivals":)" + Fifteen("1.5") + "}",
      R"({"bonusDish":)" + Fifteen("3") + "}",
      R"({"meal":)" + Fifteen("8") + "}",
      R"({"pans":[2,-1,-1]})",
      R"({"pans":[-2,-1,-1]})",
      R"({"wait":)" + Fifteen("1e39") + "}",
      R"({"fault":3})",
      R"({"lastEvent":6})",
      R"({"lastDish":8})",
      R"({"mod":6})",
      R"({"mice":[{"x":1e39,"y":0,"phase":0}]})",
      R"({"book":{"frontier":0}})",
      R"({"book":{"frontier":61}})",
      R"({"book":{"venues":7}})",
      R"({"scene":6})",
      R"({"kind":4})",
      R"({"boss":13})",
      R"({"music":3})",
      R"({"incident":6})",
      R"({"incident":-2})",
      R"({"kind":3,"mod":-1})",
      R"({"queue":[0,0,0,0]})",
      R"({"queue":[2]})",
      R"({"book":{"team":[0,1,2,3],"hired":[true,true,true,true,false,false]}})",
      R"({"book":{"team":[6]}})",
      R"({"book":{"team":[-1]}})",
      R"({"special":)" + Fifteen("9") + "}",
      R"({"third":)" + Fifteen("3") + "}",
      R"({"coins":2000000000})",
      R"({"served":2147483647})",
      R"({"wear":[2147483647,0,0]})",
      R"({"elapsed":3e38})",
      R"({"flashTime":-2e7})",
      R"({"book":{"quality":[4,0,0,0,0,0,0,0]}})",
      R"({"book":{"stamina":[0,0,-1,0,0,0]}})",
      R"({"book":{"bestRuns":[0,0,0,2000000000]}})",
  };
  for (const std::string& json : bad) {
    Cafe c = Loaded(json);
    EXPECT_FALSE(Accepted(c)) << json;
  }
}

TEST(Validate, WrongTypesAndLengthsFailToLoadAndLeaveTheRecord) {
  // These fail in ReadRecord itself. Short lists are forgiven for certain keys only: hot may be
  // empty, px may not. Type is not forgiven with length, so eating with one true fails although
  // eating with one number is repaired.
  const char* bad[] = {
      R"({"coins":"many"})",
      R"({"perks":{"a":1}})",
      R"({"book":[1]})",
      R"({"mice":[1]})",
      R"({"started":1})",
      R"([1,2])",
      R"({"flashText":3})",
      "{\"coins\":",
      "",
      R"({"layout":[true]})",
      R"({"px":[null]})",
      R"({"perks":[0,0]})",
      R"({"staff":[0]})",
      R"({"stock":[0,0,0,0,0,0,0,0,0]})",
      R"({"orders":[0]})",
      R"({"layout":[1,1,1]})",
      R"({"px":[]})",
      R"({"cook":[0,0]})",
      R"({"book":{"stars":[1]}})",
      R"({"book":{"quality":[]}})",
      R"({"book":{"bestRuns":[0,0,0,0,0]}})",
      R"({"book":{"hired":[true]}})",
      R"({"book":{"rest":[]}})",
      R"({"book":{"stamina":[0,0,0,0,0,0,0]}})",
      R"({"book":{"licenses":[]}})",
      R"({"book":{"energy":[100]}})",
      R"({"special":[0]})",
      R"({"swapped":[]})",
      R"({"rune":[true]})",
      R"({"smoke":[0,0,0,0]})",
      R"({"version":5,"stock":[1,2,3]})",
      R"({"version":4,"stock":[0,0,0,0,0,0,0,0,0]})",
      R"({"eating":[true]})",
  };
  for (const char* json : bad) {
    Cafe c;
    std::string before = SaveText(c), error;
    EXPECT_FALSE(ReadRecord(json, c, error)) << json;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(SaveText(c), before) << json;
  }
  Cafe c;
  std::string error;
  // coins is valid and precedes the faulty list, yet it stays at the fresh 40: nothing is stored
  // unless the whole text can be read.
  EXPECT_FALSE(ReadRecord(R"({"coins":9,"book":{"hired":[true]}})", c, error));
  EXPECT_NE(error.find("key hired"), std::string::npos) << error;
  EXPECT_NE(error.find("expected 6 entries, found 1"), std::string::npos) << error;
  EXPECT_EQ(c.coins, 40);
}

TEST(Validate, LegacyRecordWonOnNightSeven) {
  // The old goal for night 7 is min(28, 2 * 7 + 7) = 21, so 21 served with done set is a win and
  // opens night 8.
  Cafe c = Loaded(R"({"night":7,"mode":0,"served":21,"done":true,"started":true})");
  c.ImportLegacy();
  EXPECT_EQ(c.book.frontier, 8);
  for (int n = 1; n <= 60; n++) EXPECT_EQ(c.book.stars[n - 1], n <= 7 ? 1 : 0) << n;
  EXPECT_EQ(c.scene, 0);
  EXPECT_EQ(c.book.venues, 1);
  EXPECT_EQ(c.night, 8);
  EXPECT_FALSE(c.started);
  EXPECT_FALSE(c.done);
  EXPECT_FALSE(c.live);
  EXPECT_TRUE(Accepted(c));
}

TEST(Validate, LegacyRecordOnNightFifteenOpensTheSecondRealm) {
  Cafe c = Loaded(R"({"night":15})");
  c.ImportLegacy();
  EXPECT_EQ(c.book.frontier, 15);
  EXPECT_EQ(c.book.venues, 2);
  EXPECT_EQ(c.scene, 1);
  EXPECT_EQ(c.night, 15);
  EXPECT_TRUE(Accepted(c));
}

TEST(Validate, LegacyShiftInProgressKeepsRunningOnTheOldGoal) {
  // started without done marks a shift under way, so its night and time stay as saved. The goal is
  // min(28, 2 * 9 + 7) = 25, plus 3 for mode 1.
  Cafe c = Loaded(R"({"night":9,"started":true,"done":false,"time":40,"mode":1,"pendingMode":1})");
  c.ImportLegacy();
  EXPECT_TRUE(c.live);
  EXPECT_TRUE(c.legacy);
  EXPECT_TRUE(c.started);
  EXPECT_EQ(c.night, 9);
  EXPECT_FLOAT_EQ(c.time, 40);
  EXPECT_EQ(c.book.frontier, 9);
  EXPECT_EQ(c.Goal(), 25 + 3) << "min(28, 2 night + 7) + 3 per level";
  EXPECT_TRUE(Accepted(c));
}

TEST(Validate, LegacyWinNeedsTheLossLimit) {
  // Night 5 has goal 17, and each mode level adds 3: 20 in mode 1, 23 in mode 2. Rows that meet
  // the goal then vary the losses: mode 1 allows 3 but not 4, kind 1 lets 4 pass, kind 2 stops at
  // 3, and boss 1 passes with 9.
  struct Case {
    const char* json;
    int frontier;
  } cases[] = {
      {R"({"night":5,"served":17,"done":true})", 6},
      {R"({"night":5,"served":16,"done":true})", 5},
      {R"({"night":20,"served":28,"done":true})", 21},
      {R"({"night":5,"served":17,"done":false})", 5},
      {R"({"night":5,"served":20,"done":true,"mode":1,"lost":3})", 6},
      {R"({"night":5,"served":20,"done":true,"mode":1,"lost":4})", 5},
      {R"({"night":5,"served":23,"done":true,"mode":2,"lost":2})", 5},
      {R"({"night":5,"served":17,"done":true,"kind":1,"lost":4})", 6},
      {R"({"night":5,"served":17,"done":true,"kind":2,"lost":3})", 5},
      {R"({"night":5,"served":17,"done":true,"kind":3,"mod":2,"lost":2})", 5},
      {R"({"night":5,"served":17,"done":true,"boss":1,"lost":9})", 6},
      {R"({"night":60,"served":99,"done":true})", 60},
      {R"({"night":99,"served":0})", 60},
      {R"({"night":-4})", 1},
  };
  for (const Case& k : cases) {
    // Loaded checks no ranges, so nights 99 and -4 reach the import, which clamps the frontier to
    // 1 to 60. A win on night 60 has nothing further to open.
    Cafe c = Loaded(k.json);
    c.ImportLegacy();
    EXPECT_EQ(c.book.frontier, k.frontier) << k.json;
  }
}

TEST(Validate, LegacyUpgradesHireTheirCrew) {
  // perks[0] and perks[4] are set, yet members 0 and 1 are hired: crew numbers are not perk
  // positions.
  Cafe c = Loaded(R"({"night":3,"perks":[1,0,0,0,2]})");
  c.ImportLegacy();
  EXPECT_TRUE(c.book.hired[0]);
  EXPECT_TRUE(c.book.hired[1]);
  EXPECT_EQ(c.book.team, (std::vector<int32_t>{0, 1}));
  EXPECT_TRUE(Accepted(c));

  // A shorter list of upgrades never passed the checks; it is refused as it is read.
  for (const char* json : {R"({"night":3,"perks":[1]})", R"({"night":3,"perks":[]})"}) {
    Cafe shortPerks;
    std::string error;
    EXPECT_FALSE(ReadRecord(json, shortPerks, error, true)) << json;
  }
}

TEST(Validate, LegacyRecordsKeepNoBookOfTheirs) {
  // The import rebuilds the campaign, so an older book of any shape does not stop the record.
  const std::string old = R"({"night":7,"done":true,"served":21,
                             "book":{"frontier":40,"bestRuns":[5,6,7],"stars":"x"}})";
  Cafe c;
  std::string error;
  ASSERT_TRUE(ReadRecord(old, c, error, true)) << error;
  c.ImportLegacy();
  EXPECT_TRUE(Accepted(c));
  // The 8 comes from the win on night 7, not from the 40 in the old book.
  EXPECT_EQ(c.book.frontier, 8);
  EXPECT_EQ(c.book.bestRuns, (std::array<int32_t, 4>{}));

  Cafe current;
  EXPECT_FALSE(ReadRecord(old, current, error)) << "a current record's book is read";
}
