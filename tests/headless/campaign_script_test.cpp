// A whole story shift played through tarragon-headless, as a script would play it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "model/record_json.h"

namespace tarragon {
namespace {

std::vector<Json> Play(const std::vector<std::string>& lines) {
  // One file per process: ctest runs tests of several builds side by side.
  std::string in = testing::TempDir() + "campaign_script_" + std::to_string(getpid()) + ".jsonl";
  {
    std::ofstream script(in);
    for (const std::string& line : lines) script << line << "\n";
  }
  const char* data = std::getenv("TARRAGON_DATA");
  std::string cmd =
      std::string(TARRAGON_HEADLESS) + " --data '" + (data ? data : "") + "' < '" + in + "'";
  std::vector<Json> out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  std::string line;
  char buf[65536];
  while (fgets(buf, sizeof buf, p)) {
    line += buf;
    if (line.back() == '\n') {
      out.push_back(Json::parse(line));
      line.clear();
    }
  }
  EXPECT_EQ(pclose(p), 0);
  std::remove(in.c_str());
  return out;
}

std::string Call(const std::string& name, const std::string& args = "[]") {
  return R"({"op":"call","name":")" + name + R"(","args":)" + args + "}";
}
std::string Get(const std::string& path) {
  return R"({"op":"get","path":")" + path + "\"}";
}

TEST(CampaignScript, StoryNightOnePlayedToTheEnd) {
  std::vector<std::string> script = {
      Call("Enter", "[1,0,0]"),     // 0
      Call("Goal"),                 // 1
      Call("Cook", "[0,false]"),    // 2
      R"({"op":"tick","dt":3})",    // 3: dish 0 cooks in 2.7 s
      Call("CollectPan", "[0]"),    // 4
      Call("Serve", "[0]"),         // 5
      Call("Cook", "[1,false]"),    // 6
      R"({"op":"tick","dt":4.2})",  // 7
      Call("CollectPan", "[0]"),    // 8
      Call("Serve", "[1]"),         // 9
      // 10, 11: the rest of the goal, and no incident, so that mice or a fine take no coins
      R"({"op":"set","path":"served","value":9})",
      R"({"op":"set","path":"nextEvent","value":1000})",
      Call("Won"),                          // 12
      Call("Bonus"),                        // 13
      R"({"op":"tick","dt":100})",          // 14: the clock runs out
      Get("done"),                          // 15
      Get("settled"),                       // 16
      Get("live"),                          // 17
      Get("starCount"),                     // 18
      Get("extraPay"),                      // 19
      Get("coins"),                         // 20
      Get("book.frontier"),                 // 21
      Get("book.stars.0"),                  // 22
      Get("book.bestRuns.0"),               // 23
      Call("Won"),                          // 24
      Call("Enter", "[3,0,0]"),             // 25: beyond the frontier
      Call("Hand", "[0]"),                  // 26
      Call("GoalFor"),                      // 27: missing argument
      R"({"op":"today","date":20270105})",  // 28
      Call("Today"),                        // 29
      Call("Enter", "[0,3,0]"),             // 30
      Get("runDay"),                        // 31
      Get("mod"),                           // 32
      Call("Goal"),                         // 33
      Call("DailyPrize"),                   // 34
      Call("LossCap"),                      // 35
      Call("CatchMouse", "[99]"),           // 36
      Call("Forecast", "[1]"),              // 37
      Call("EventOn"),                      // 38
      R"({"op":"tick","dt":3.1})",          // 39
      Call("EventOn"),                      // 40
      Get("mice"),                          // 41
  };
  auto a = Play(script);
  ASSERT_EQ(a.size(), script.size());
  EXPECT_EQ(a[0]["result"], true);
  EXPECT_EQ(a[1]["result"], 9);
  EXPECT_EQ(a[2]["result"], 0);
  EXPECT_EQ(a[3]["ready"], Json::parse("[0]"));
  EXPECT_EQ(a[4]["result"], true);
  // A fast first serve of dish 0: floor(0.7 * (2 + 9 + streak 1)).
  int first = a[5]["result"].get<int>();
  EXPECT_EQ(first, 8);
  EXPECT_EQ(a[7]["ready"], Json::parse("[1]"));
  // Dish 1 within 6 s of the last serve: floor(0.7 * (2 + 13 + streak 2)).
  int second = a[9]["result"].get<int>();
  EXPECT_EQ(second, 11);
  EXPECT_EQ(a[12]["result"], true);
  EXPECT_EQ(a[13]["result"], 22);

  EXPECT_EQ(a[14]["paid"], Json::array());
  EXPECT_EQ(a[15]["value"], true);
  EXPECT_EQ(a[16]["value"], true);
  EXPECT_EQ(a[17]["value"], false);
  // The later guests left unserved, which story difficulty 0 forgives: one star, no perfect star.
  EXPECT_FALSE(a[14]["left"].empty());
  EXPECT_EQ(a[18]["value"], 1);
  EXPECT_EQ(a[19]["value"], 25);
  EXPECT_EQ(a[20]["value"], 40 + first + second + 22 + 25);
  EXPECT_EQ(a[21]["value"], 2);
  EXPECT_EQ(a[22]["value"], 1);
  EXPECT_EQ(a[23]["value"], 9);
  EXPECT_EQ(a[24]["result"], true);
  EXPECT_EQ(a[25]["result"], false);
  EXPECT_EQ(a[26]["result"], false);
  EXPECT_TRUE(a[27].contains("error"));

  EXPECT_EQ(a[28]["ok"], true);
  EXPECT_EQ(a[29]["result"], 20270105);
  EXPECT_EQ(a[30]["result"], true);
  EXPECT_EQ(a[31]["value"], 20270105);
  EXPECT_EQ(a[32]["value"], 5);
  EXPECT_EQ(a[33]["result"], 12);
  EXPECT_EQ(a[34]["result"], 185);
  EXPECT_EQ(a[35]["result"], -1);
  EXPECT_TRUE(a[36]["result"].is_null());
  EXPECT_EQ(a[38]["result"], -1);  // announced, not yet in effect
  // The clock is not started yet, so Tick runs no incident timers.
  EXPECT_EQ(a[40]["result"], -1);
  EXPECT_EQ(a[41]["value"], Json::array());
}

}  // namespace
}  // namespace tarragon
