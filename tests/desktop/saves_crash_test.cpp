// A game that is killed while it saves must start next time from one of its last two saves: never
// from a fresh record, never from a torn file. A child process saves in a tight loop through the
// real save path and the desktop preference file and is killed with SIGKILL at random moments.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include "app/tarragon_app.h"
#include "model/record_json.h"
#include "platform/desktop/prefs_file.h"
#include "platform/headless/headless_host.h"

using namespace tarragon;

namespace {

std::string DataDir() {
  const char* env = std::getenv("TARRAGON_DATA");
  return env && *env ? env : TARRAGON_DATA_DIR;
}

// The headless host with its preferences in the desktop store.
struct FileHost : headless::HeadlessHost {
  explicit FileHost(const std::string& path)
      : HeadlessHost(DataDir()), store(path, [this](const std::string& m) { Warn(m); }) {}
  bool HasKey(const std::string& key) override { return store.HasKey(key); }
  std::string GetString(const std::string& key, const std::string& fallback) override {
    return store.GetString(key, fallback);
  }
  void SetString(const std::string& key, const std::string& value) override {
    store.SetString(key, value);
  }
  int GetInt(const std::string& key, int fallback) override { return store.GetInt(key, fallback); }
  void SetInt(const std::string& key, int value) override { store.SetInt(key, value); }
  void Flush() override { store.Flush(); }
  PrefsFile store;
};

// Written by the child after each save has been flushed; read by the parent after the kill.
struct SaveCount {
  std::atomic<int> flushed;
};

}  // namespace

TEST(SavesCrash, KilledWhileSavingStartsFromOneOfTheLastTwoSaves) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tarragon-crash-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string path = (dir / "prefs.json").string();

  void* shared =
      mmap(nullptr, sizeof(SaveCount), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* progress = new (shared) SaveCount{};

  std::mt19937 random(12345);
  int coins = 1000;  // each save carries a new coin count, so a load tells which save it was
  int fromBackup = 0;
  FileHost host(path);
  TarragonApp app(host);
  app.StartUp();
  for (int round = 0; round < 200; round++) {
    if (round > 0) {
      // The next start: the store read again from the file, the saves loaded as the shell does.
      host.store = PrefsFile(path, [&host](const std::string& m) { host.Warn(m); });
      std::unique_ptr<Cafe> loaded = app.LoadSaves();
      ASSERT_TRUE(host.warnings.empty()) << round << ": " << host.warnings[0];
      ASSERT_TRUE(loaded) << round << ": no save could be loaded";
      int last = progress->flushed.load();
      int got = loaded->coins;
      ASSERT_TRUE(got == last || got == last + 1 || got == last - 1)
          << round << ": loaded the save with " << got << " coins, the last flushed had " << last;
      if (got == last - 1) fromBackup++;
      coins = std::max(got, last) + 1;
      *app.record = *loaded;
    }
    progress->flushed.store(coins - 1);

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int c = coins;; c++) {
        app.record->coins = c;
        app.Save();
        progress->flushed.store(c);
      }
    }
    // Let at least one save land, then kill at a random moment of the loop.
    while (progress->flushed.load() < coins) usleep(50);
    usleep(std::uniform_int_distribution<int>(0, 3000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
  }
  RecordProperty("loadedFromBackup", fromBackup);
  munmap(shared, sizeof(SaveCount));
  fs::remove_all(dir);
}

TEST(SavesCrash, ACorruptStoreFileIsKeptAsideAndTheGameStarts) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / ("tarragon-corrupt-" + std::to_string(getpid()));
  std::string whole;
  {
    fs::remove_all(dir);
    fs::create_directories(dir);
    FileHost host((dir / "prefs.json").string());
    TarragonApp app(host);
    app.StartUp();
    app.record->coins = 4321;
    app.Save();
    std::ifstream in(dir / "prefs.json", std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::mt19937 random(7);
  std::string noise(3000, '\0');
  for (char& ch : noise) ch = static_cast<char>(random());
  const std::string damaged[] = {whole.substr(0, whole.size() / 2), noise, "", "[1,2,3]"};
  for (const std::string& bytes : damaged) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json", std::ios::binary) << bytes;
    FileHost host((dir / "prefs.json").string());
    TarragonApp app(host);
    app.StartUp();
    ASSERT_TRUE(app.record);
    EXPECT_EQ(app.record->coins, Cafe().coins) << "a fresh game";
    if (bytes.empty()) continue;
    // The bad file is still there, whole, under a name that the warning gives.
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(dir)) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::string text(std::istreambuf_iterator<char>(in), {});
      if (text != bytes) continue;
      for (const std::string& w : host.warnings) {
        if (w.find(entry.path().filename().string()) != std::string::npos) kept = true;
      }
    }
    EXPECT_TRUE(kept) << bytes.size() << " bytes; warnings: " << host.warnings.size();
  }
  fs::remove_all(dir);
}
