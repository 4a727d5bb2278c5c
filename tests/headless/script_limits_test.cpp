// Values a script can set at the ends of their ranges: every rule must refuse or saturate, never
// overflow (the sanitizer build turns any undefined step into a failure here).
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "model/record_json.h"
#include "platform/headless/protocol.h"

using namespace tarragon;

namespace {

std::string DataDir() {
  const char* d = std::getenv("TARRAGON_DATA");
  return d ? d : TARRAGON_DATA_DIR;
}

Json Ask(headless::Session& s, const std::string& line) {
  return Json::parse(headless::Handle(s, line));
}

}  // namespace

TEST(ScriptLimits, DeepValuesAreRefusedAndTheSessionGoesOn) {
  headless::Session s(DataDir());
  std::string deep = std::string(100000, '[') + std::string(100000, ']');
  Json set = Ask(s, R"({"op":"set","path":"coins","value":)" + deep + "}");
  EXPECT_TRUE(set.contains("error"));
  Json load = Ask(s, R"({"op":"load","record":{"night":)" + deep + "}}");
  EXPECT_TRUE(load.contains("error"));
  EXPECT_TRUE(Ask(s, R"({"op":"start","prefs":{"a":)" + deep + "}}").contains("error"));
  EXPECT_EQ(Ask(s, R"({"op":"set","path":"coins","value":7})")["ok"], true);
  EXPECT_EQ(Ask(s, R"({"op":"get","path":"coins"})")["value"], 7);
  // A value nested a few levels still reaches the field's own type check.
  EXPECT_TRUE(Ask(s, R"({"op":"set","path":"perks","value":[[[1]]]})").contains("error"));
}

TEST(ScriptLimits, CoinsAndIdsAtTheEndsOfInt) {
  headless::Session s(DataDir());
  // The quest prize on top of a full purse.
  Ask(s, R"({"op":"set","path":"coins","value":2147483647})");
  Ask(s, R"({"op":"set","path":"questCoins","value":2147483647})");
  Ask(s, R"({"op":"set","path":"fast","value":2147483647})");
  EXPECT_EQ(Ask(s, R"({"op":"call","name":"Collect"})")["result"], true);
  EXPECT_EQ(Ask(s, R"({"op":"get","path":"coins"})")["value"], INT_MAX);
  EXPECT_EQ(Ask(s, R"({"op":"get","path":"questCoins"})")["value"], INT_MAX);

  // A boss id no night has, while a shift is loaded: the music step picks and renders a tune.
  headless::Session t(DataDir());
  Ask(t, R"({"op":"start"})");
  for (int boss : {INT_MAX, INT_MIN, 13}) {
    Ask(t, R"({"op":"set","path":"live","value":true})");
    Ask(t, R"({"op":"set","path":"boss","value":)" + std::to_string(boss) + "}");
    EXPECT_FALSE(Ask(t, R"({"op":"frame","dt":0.1})").contains("error")) << boss;
    int tune = Ask(t, R"({"op":"music"})")["tuneId"];
    EXPECT_GE(tune, 0) << boss;
    EXPECT_LE(tune, 12 + 16 * 5) << boss;
  }
}

TEST(ScriptLimits, LayoutOfHugeRectangles) {
  headless::Session s(DataDir());
  // Beyond float range the height is infinite: the extra height stops at a million units.
  EXPECT_EQ(Ask(s, R"({"op":"layout","x":0,"y":0,"width":1080,"height":1e39})")["Extra"], 1000000);
  Json tall = Ask(s, R"({"op":"layout","x":0,"y":0,"width":1,"height":3e38})");
  ASSERT_FALSE(tall.contains("error")) << tall;
  EXPECT_EQ(tall["Extra"], 1000000);
  Json wide = Ask(s, R"({"op":"layout","x":-3e38,"y":0,"width":3e38,"height":1400})");
  EXPECT_EQ(wide["Extra"], 0) << wide;
}
