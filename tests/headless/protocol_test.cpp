/*
 * Checks the headless protocol, where a line of JSON goes in and a line of JSON comes back, from
 * two sides. RunScript pipes a script through the built binary, which covers framing, the number
 * of answers and the exit status. The other tests call headless::Handle on a Session in their own
 * process, so they can compare an answer with the record, app and view behind it. A session
 * carries its state from line to line, so the order of the calls in a test matters: what set,
 * load, today or start changes is what later lines see.
 */
#include "platform/headless/protocol.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "model/record_json.h"

using namespace tarragon;

namespace {

std::string DataDir() {
  // getenv gives null for an unset variable, and a std::string must not be built from null, hence
  // the empty string.
  const char* d = std::getenv("TARRAGON_DATA");
  return d ? d : "";
}

// Runs a script through the real binary and returns its answer lines.
std::vector<Json> RunScript(const std::string& script) {
  // The process id in the name keeps test processes that run at the same time from overwriting
  // each other's script.
  std::string in = testing::TempDir() + "headless_script_" + std::to_string(getpid()) + ".jsonl";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the shell opens it for reading.
  std::ofstream(in) << script;
  std::string cmd = std::string(TARRAGON_HEADLESS) + " --data '" + DataDir() + "' < '" + in + "'";
  FILE* p = popen(cmd.c_str(), "r");
  std::vector<Json> out;
  // If the pipe cannot be opened the list stays empty, and the caller's check on the number of
  // answers reports it.
  if (!p) return out;
  std::string line;
  char buf[65536];
  while (fgets(buf, sizeof buf, p)) {
    // fgets hands over at most 65535 characters at a time, so a longer answer arrives in pieces.
    // They are gathered until the newline comes and parsed as one; parsing each piece would fail
    // on a cut-off value.
    line += buf;
    if (!line.empty() && line.back() == '\n') {
      out.push_back(Json::parse(line));
      line.clear();
    }
  }
  // pclose waits for the child and returns its exit status, so this also proves that the binary
  // ended normally after the bad lines.
  EXPECT_EQ(pclose(p), 0);
  std::remove(in.c_str());
  return out;
}

}  // namespace

TEST(Headless, FramingAnswersEveryLineAndSurvivesBadInput) {
  auto answers = RunScript(
      "not json\n"
      "\n"
      "[1]\n"
      "{\"op\":\"nothing\"}\n"
      "{\"op\":\"get\",\"path\":\"perks.9\"}\n"
      "{\"op\":\"get\",\"path\":\"book.frontier\"}\n"
      "{\"op\":\"set\",\"path\":\"coins\",\"value\":\"lots\"}\n"
      "{\"op\":\"set\",\"path\":\"perks.1\",\"value\":2}\n"
      "{\"op\":\"get\",\"path\":\"perks\"}\n"
      "{\"op\":\"call\",\"name\":\"Dishes\"}\n"
      "{\"op\":\"call\",\"name\":\"Secret\"}\n"
      "{\"op\":\"layout\",\"x\":0,\"y\":0,\"width\":1080,\"height\":2400}\n"
      "{\"op\":\"mapY\",\"y\":239,\"extra\":1}\n"
      "{\"op\":\"frame\",\"dt\":0.1}\n");
  // The script has fourteen lines, one of them blank. This must be an ASSERT, because the indexes
  // below would run past the end of a shorter list.
  ASSERT_EQ(answers.size(), 13u) << "blank lines get no answer";
  // Indexes count answers, not script lines: after the blank line they lag by one, so 1 is the
  // answer to [1] and 12 is the frame sent without a start before it.
  for (int i : {0, 1, 2, 3, 5, 9, 12}) EXPECT_TRUE(answers[i].contains("error")) << i;
  EXPECT_EQ(answers[4]["value"], 1);
  EXPECT_EQ(answers[6]["ok"], true);
  EXPECT_EQ(answers[7]["value"], Json::parse("[0,2,0,0,0]"));
  EXPECT_EQ(answers[8]["result"], 2);
  // At scale 1.5 the width is 1080 / 1.5 = 720 units and the height 2400 / 1.5 = 1600; an extra of
  // 200 leaves a base height of 1400.
  EXPECT_EQ(answers[10]["Extra"], 200);
  EXPECT_EQ(answers[10]["Scale"], 1.5);
  EXPECT_EQ(answers[11]["value"], 239);
}

TEST(Headless, LoadKeepsARejectedRecordForInspection) {
  headless::Session s(DataDir());
  Json bad = Json::parse(headless::Handle(s, R"({"op":"load","record":{"coins":"x"}})"));
  EXPECT_TRUE(bad.contains("error"));
  // A field of the wrong type refuses the whole load, so the purse still holds the 40 coins of a
  // fresh session.
  EXPECT_EQ(s.Record().coins, 40);
  Json ok = Json::parse(headless::Handle(s, R"({"op":"load","record":{"coins":-5}})"));
  ASSERT_TRUE(ok.contains("valid")) << ok.dump();
  // Here the type is right and the value is not: the load goes through, the answer reports the
  // record as invalid, and -5 stays readable in the session.
  EXPECT_FALSE(ok["valid"].get<bool>());
  EXPECT_FALSE(ok["campaignValid"].get<bool>());
  EXPECT_EQ(s.Record().coins, -5);
}

// A fixed array takes its own length only, from `load` and from `set` alike; the refusal names
// the key and leaves the record as it was. Arrays the older formats lacked are repaired instead.
TEST(Headless, ArraysOfTheWrongLengthAreRefusedWhereTheyAreRead) {
  headless::Session s(DataDir());
  // 77 differs from the 40 coins of a fresh record, so a refusal that reset the record would show
  // in the text comparison too.
  headless::Handle(s, R"({"op":"set","path":"coins","value":77})");
  const std::string before = SaveText(s.Record());
  for (const char* line : {
           R"({"op":"set","path":"perks","value":[0,0]})",
           R"({"op":"set","path":"layout","value":[1,1,1]})",
           R"({"op":"set","path":"book.energy","value":[100,100,100,100,100,100,100]})",
           R"({"op":"load","record":{"orders":[0]}})",
           R"({"op":"load","record":{"book":{"stars":[]}}})",
       }) {
    Json answer = Json::parse(headless::Handle(s, line));
    ASSERT_TRUE(answer.contains("error")) << line << " -> " << answer.dump();
    // This wording sets a refusal over length apart from other errors, such as one for a wrong
    // type, which would also satisfy the check above.
    EXPECT_NE(answer["error"].get<std::string>().find("entries, found"), std::string::npos)
        << answer.dump();
    EXPECT_EQ(SaveText(s.Record()), before) << line;
  }
  Json perk = Json::parse(headless::Handle(s, R"({"op":"set","path":"perks","value":[1,0,0]})"));
  EXPECT_NE(perk["error"].get<std::string>().find("key perks"), std::string::npos) << perk.dump();

  Json repaired = Json::parse(headless::Handle(s, R"({"op":"set","path":"meal","value":[2]})"));
  EXPECT_EQ(repaired["ok"], true) << repaired.dump();
  // One entry was given and index 14 reads -1, so the missing tail was filled in rather than
  // refused.
  EXPECT_EQ(s.Record().meal[14], -1);
  Json element = Json::parse(headless::Handle(s, R"({"op":"set","path":"perks.5","value":1})"));
  EXPECT_TRUE(element.contains("error")) << "no sixth upgrade to set";
}

// The date is each session's own: the model keeps no calendar that one session could leave
// behind for another, and a daily challenge entered without a day is the session's today.
TEST(Headless, EachSessionKeepsItsOwnDate) {
  headless::Session a(DataDir()), b(DataDir());
  auto ask = [](headless::Session& s, const std::string& line) {
    return Json::parse(headless::Handle(s, line));
  };
  ask(a, R"({"op":"today","date":20270106})");
  ask(b, R"({"op":"today","date":20261226})");
  {
    // This session sets its date last and is gone before the others are asked. A date held in
    // common would now read 20300101 in both.
    headless::Session gone(DataDir());
    ask(gone, R"({"op":"today","date":20300101})");
  }
  EXPECT_EQ(ask(a, R"({"op":"call","name":"Today"})")["result"], 20270106);
  EXPECT_EQ(ask(b, R"({"op":"call","name":"Today"})")["result"], 20261226);

  EXPECT_EQ(ask(a, R"({"op":"call","name":"Enter","args":[1,3,0]})")["result"], true);
  EXPECT_EQ(ask(a, R"({"op":"get","path":"runDay"})")["value"], 20270106);
  // A day given outright wins over the session's own 20270106, even when it lies in the past.
  EXPECT_EQ(ask(a, R"({"op":"call","name":"Enter","args":[1,3,20250101]})")["result"], true);
  EXPECT_EQ(ask(a, R"({"op":"get","path":"runDay"})")["value"], 20250101);

  ASSERT_TRUE(ask(b, R"({"op":"start"})").contains("page"));
  EXPECT_EQ(b.app->view->Today(), 20261226) << "the shell's screens ask the session's host";
  ask(b, R"({"op":"today","date":20261227})");
  // The new date shows without another start, so the view must not keep the date it saw when the
  // app was created.
  EXPECT_EQ(b.app->view->Today(), 20261227);
}

TEST(Headless, StartedGameSharesTheRecordAndTapsThroughThePointerPath) {
  headless::Session s(DataDir());
  headless::Handle(s, R"({"op":"set","path":"book.frontier","value":30})");
  Json start =
      Json::parse(headless::Handle(s, R"({"op":"start","prefs":{"tarragon.language":1}})"));
  EXPECT_EQ(start["page"], "Map");
  EXPECT_EQ(s.app->record->book.frontier, 30) << "the record set up before start is the game's";
  EXPECT_EQ(s.app->view->zone, 2);
  Json set = Json::parse(headless::Handle(s, R"({"op":"set","path":"coins","value":999})"));
  EXPECT_EQ(set["ok"], true);
  // The set went through the protocol and is read back through the app, which shows that both work
  // on one record and not on copies.
  EXPECT_EQ(s.app->record->coins, 999);
  Json tap = Json::parse(headless::Handle(s, R"({"op":"tap","x":360,"y":700})"));
  EXPECT_TRUE(tap.contains("page")) << tap.dump();
  Json page = Json::parse(headless::Handle(s, R"({"op":"page"})"));
  // The language comes from the tarragon.language preference handed over with start.
  EXPECT_EQ(page["lang"], 1);
  Json quit = Json::parse(headless::Handle(s, R"({"op":"quit"})"));
  EXPECT_EQ(quit["ok"], true);
  // The session still answers after quit, so the preferences the game wrote can be inspected once
  // it has ended.
  Json prefs = Json::parse(headless::Handle(s, R"({"op":"prefs"})"));
  EXPECT_TRUE(prefs["prefs"].contains("tarragon.ember.chronicle10"));
}
