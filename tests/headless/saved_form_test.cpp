#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/headless/protocol.h"

using namespace tarragon;

namespace {

std::vector<std::string> Lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

// A recorded play (upgrades, crew, a shift with mice and new furniture, a boss battle, a daily
// challenge, an endless run and a format-4 load) answers exactly as it did when it was recorded:
// every save along the way is the same text, byte for byte. A change to the saved form or to the
// rules shows here first; re-record the answers only for a change that means to alter them.
TEST(SavedForm, RecordedPlayAnswersByteForByte) {
  const auto dir = std::filesystem::path(TARRAGON_SOURCE_DIR) / "tests" / "headless" / "data";
  const std::vector<std::string> script = Lines(dir / "saved_play.jsonl");
  const std::vector<std::string> expected = Lines(dir / "saved_play.expected.jsonl");
  ASSERT_FALSE(script.empty());
  ASSERT_EQ(script.size(), expected.size());
  headless::Session s(TARRAGON_DATA_DIR);
  int saves = 0;
  for (size_t i = 0; i < script.size(); i++) {
    std::string answer = headless::Handle(s, script[i]);
    ASSERT_EQ(answer, expected[i]) << "line " << i + 1 << ": " << script[i];
    if (answer.rfind("{\"record\":", 0) == 0) {
      // What was saved reads back to the same text.
      Cafe back;
      std::string error;
      Json record = Json::parse(answer)["record"];
      ASSERT_TRUE(ReadRecord(record.dump(), back, error)) << error;
      EXPECT_EQ(SaveText(back), record.dump()) << "line " << i + 1;
      saves++;
    }
  }
  EXPECT_EQ(saves, 6);
}
