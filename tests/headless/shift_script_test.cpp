// The shift rules as a script sees them through tarragon-headless's dispatcher.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/headless/protocol.h"

namespace tarragon::headless {
namespace {

std::string DataDir() {
  const char* d = std::getenv("TARRAGON_DATA");
  // The empty string stands in for an unset variable, since a std::string cannot be built from a
  // null pointer.
  return d ? d : "";
}

TEST(ShiftScript, CookLiftServeAndRefuse) {
  Session session(DataDir());
  auto ask = [&](const std::string& line) { return Json::parse(Handle(session, line)); };

  // Cook answers 0 on success here and -1 when it refuses, as the table below shows, so 0 must not
  // be read as a failure.
  EXPECT_EQ(ask(R"({"op":"call","name":"Cook","args":[0,false]})")["result"], 0);
  Json tick = ask(R"({"op":"tick","dt":3})");
  EXPECT_EQ(tick["ready"], Json::array({0}));
  EXPECT_EQ(tick["paid"], Json::array());
  EXPECT_EQ(tick["left"], Json::array());
  EXPECT_EQ(ask(R"({"op":"call","name":"IsHot","args":[0]})")["result"], true);
  EXPECT_EQ(ask(R"({"op":"call","name":"CountReady","args":[0]})")["result"], 1);
  EXPECT_EQ(ask(R"({"op":"call","name":"ReadySeat"})")["result"], 0);
  // A fast first serve of the burger: floor((2 + 9 + 1) · 0.7).
  EXPECT_EQ(ask(R"({"op":"call","name":"Serve","args":[0]})")["result"], 8);
  // The fresh purse of 40 plus the 8 just paid.
  EXPECT_EQ(ask(R"({"op":"get","path":"coins"})")["value"], 48);
  EXPECT_EQ(ask(R"({"op":"call","name":"Cost","args":[1]})")["result"], 65);
  EXPECT_EQ(ask(R"({"op":"call","name":"Dawn"})")["result"], false);

  struct Refusal {
    const char* line;
    Json result;
  } refusals[] = {
      {R"({"op":"call","name":"Serve","args":[99]})", 0},
      {R"({"op":"call","name":"Cook","args":[-7,true]})", -1},
      {R"({"op":"call","name":"CollectPan","args":[2]})", false},
      {R"({"op":"call","name":"Buy","args":[5]})", false},
      {R"({"op":"call","name":"Hire","args":[-1]})", false},
      {R"({"op":"call","name":"PanFor","args":[8]})", -1},
  };
  // The whole saved record is compared before and after, so a refused call that changed any saved
  // field is caught, not just one that gave the wrong result.
  std::string before = ask(R"({"op":"save"})").dump();
  // A refusal is an ordinary result in the call's own type, 0, -1 or false, and not an error
  // answer.
  for (const Refusal& r : refusals) EXPECT_EQ(ask(r.line)["result"], r.result) << r.line;
  EXPECT_EQ(ask(R"({"op":"save"})").dump(), before);

  EXPECT_TRUE(ask(R"({"op":"call","name":"Roll","args":[3]})").contains("error"));
  // Cook took two arguments above; with one missing the call gives an error instead of a result,
  // unlike the refusals in the table.
  EXPECT_TRUE(ask(R"({"op":"call","name":"Cook","args":[0]})").contains("error"));
}

TEST(ShiftScript, WaitersReportTheirServes) {
  Session session(DataDir());
  auto ask = [&](const std::string& line) { return Json::parse(Handle(session, line)); };
  // A fresh purse holds 40 coins, so it is filled before the hire.
  ask(R"({"op":"set","path":"coins","value":500})");
  EXPECT_EQ(ask(R"({"op":"call","name":"Hire","args":[1]})")["result"], true);
  EXPECT_EQ(ask(R"({"op":"call","name":"Waiters"})")["result"], 1);
  // Food is put into stock directly, so the tick does not depend on cooking times and the one
  // payment it reports is the waiter's doing.
  ask(R"({"op":"set","path":"stock","value":[1,1,0,0,0,0,0,0]})");
  ask(R"({"op":"set","path":"started","value":true})");
  Json tick = ask(R"({"op":"tick","dt":2.05})");
  // The size is asserted first because the next line indexes into the list.
  ASSERT_EQ(tick["paid"].size(), 1u);
  EXPECT_EQ(tick["paid"][0][2], 0);
}

}  // namespace
}  // namespace tarragon::headless
