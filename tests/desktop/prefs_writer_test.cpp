// The preference file written by its own thread: the latest flush wins and nothing is lost.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/prefs_file.h"

namespace tarragon {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder named after the process id, so that test processes running side
// by side do not share files. dir is declared before file because file is built from it.
struct PrefsWriter : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("tarragon-writer-" + std::to_string(getpid()));
  fs::path file = dir / "prefs.json";
  std::vector<std::string> warnings;
  // Nothing locks the list, so the tests read it only after Settle or once the store is gone.
  PrefsFile::Warner warn = [this](const std::string& m) { warnings.push_back(m); };
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  // Opens a second store on the same path, so the answer comes from the file and not from the
  // memory of the store under test; -1 means the key is not there.
  int OnDisk(const std::string& key) { return PrefsFile(file.string(), nullptr).GetInt(key, -1); }
};

TEST_F(PrefsWriter, TheLastFlushIsOnDiskOnceSettledAndAtQuit) {
  {
    PrefsFile p(file.string(), warn);
    p.WriteInBackground();
    for (int i = 0; i < 300; i++) {
      p.SetInt("coins", i);
      EXPECT_TRUE(p.Flush());
    }
    EXPECT_TRUE(p.Settle());
    EXPECT_EQ(OnDisk("coins"), 299);
    // Written and destroyed at once, as at quit: the destructor waits for the writer.
    p.SetInt("coins", 1000);
    // No Settle here: the closing brace alone must get 1000 to disk.
    p.Flush();
  }
  EXPECT_EQ(OnDisk("coins"), 1000);
  EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PrefsWriter, AFailedBackgroundWriteWarnsAndSettleReportsIt) {
  // SetUp makes dir but not "missing", so the write has no folder to go to.
  PrefsFile p((dir / "missing" / "prefs.json").string(), warn);
  p.WriteInBackground();
  p.SetInt("k", 1);
  EXPECT_TRUE(p.Flush()) << "handed to the writer";
  EXPECT_FALSE(p.Settle());
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(p.GetInt("k", 0), 1) << "the value stays in memory";
  // With the folder in place the same store can write, and Settle must not go on reporting the
  // earlier failure.
  fs::create_directories(dir / "missing");
  p.SetInt("k", 2);
  p.Flush();
  EXPECT_TRUE(p.Settle()) << "the next write succeeds again";
}

TEST_F(PrefsWriter, AMovedStoreKeepsItsWriterAndAFilelessOneNeedsNone) {
  {
    PrefsFile p(file.string(), warn);
    p.WriteInBackground();
    p.SetInt("night", 7);
    p.Flush();
    // The write of 7 may still be under way here. At the brace q is destroyed before p, and the
    // emptied p must not put 7 back over 8.
    PrefsFile q(std::move(p));
    q.SetInt("night", 8);
    q.Flush();
  }
  EXPECT_EQ(OnDisk("night"), 8);
  PrefsFile memory("", warn);
  memory.WriteInBackground();
  memory.SetInt("night", 9);
  EXPECT_TRUE(memory.Flush());
  EXPECT_TRUE(memory.Settle());
  EXPECT_TRUE(warnings.empty());
}

}  // namespace
}  // namespace tarragon
