/*
 * Feeds save texts through the load path and expects an empty string back, which is how a clean
 * pass is reported. One test takes the built-in seed saves and also plays the reader's part
 * itself, the other replays the files kept on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/load_path.h"
#include "fuzz/load_seeds.h"

using namespace tarragon;

namespace {

std::string ThroughLoader(const std::string& text) {
  return fuzzing::LoadPath(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}  // namespace

TEST(SavesCorpus, SeedSavesAreAdoptedAndPlayOn) {
  for (const auto& [name, text] : fuzzing::SeedSaves()) {
    Cafe c;
    std::string error;
    ASSERT_TRUE(ReadRecord(text, c, error)) << name << ": " << error;
    // Seeds named legacy are judged only after ImportLegacy; the others must be valid just as they
    // were read.
    if (name.rfind("legacy", 0) == 0) c.ImportLegacy();
    EXPECT_TRUE(c.Valid() && c.CampaignValid()) << name;
    EXPECT_EQ(ThroughLoader(text), "") << name;
  }
}

// Every input the fuzzer kept, crashes it found included, goes through the load path again.
TEST(SavesCorpus, CommittedCorpusReplays) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(TARRAGON_SOURCE_DIR) / "fuzz" / "corpus" / "load";
  ASSERT_TRUE(fs::is_directory(dir)) << dir;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(ThroughLoader(text.str()), "") << entry.path();
    files++;
  }
  // Without this count an empty directory would pass.
  EXPECT_GT(files, 0);
}
