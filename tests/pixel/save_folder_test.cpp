// The folder of the saves chosen by option or environment, run through the real game: it starts,
// plays a second (TARRAGON_PROFILE) and quits, which saves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct SaveFolder : ::testing::Test {
  fs::path root = fs::temp_directory_path() / ("tarragon-saves-" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(root); }
  void TearDown() override { fs::remove_all(root); }

  // Runs the game for a second; its status. A game that never quits is stopped and fails here,
  // not as a time-out of the whole suite.
  int Play(const std::string& env, const std::string& args) {
    std::string command = "env -u TARRAGON_DATA_DIR " + env + " TARRAGON_PROFILE=1 timeout 90 " +
                          std::string(TARRAGON_GAME) + " " + args + " >/dev/null 2>&1";
    return std::system(command.c_str());
  }
  static bool HoldsASave(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().find("tarragon.ember.chronicle10") != std::string::npos;
  }
};

}  // namespace

TEST_F(SaveFolder, TheOptionWinsOverTheEnvironmentAndAMissingFolderIsMade) {
  fs::path flag = root / "flag" / "deeper", env = root / "env";
  ASSERT_EQ(Play("TARRAGON_DATA_DIR=" + env.string(), "--data-dir " + flag.string()), 0);
  EXPECT_TRUE(HoldsASave(flag / "prefs.json"));
  EXPECT_FALSE(fs::exists(env));
  ASSERT_EQ(Play("TARRAGON_DATA_DIR=" + env.string(), ""), 0);
  EXPECT_TRUE(HoldsASave(env / "prefs.json"));
}

TEST_F(SaveFolder, AFolderThatCannotBeMadeStillPlays) {
  fs::path blocked = root / "a-file";
  std::ofstream(blocked) << "not a folder";
  EXPECT_EQ(Play("", "--data-dir " + (blocked / "saves").string()), 0);
  std::ifstream in(blocked);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "not a folder");
}
