// The autosave of a running shift on the desktop: the record written as JSON, the previous copy
// moved to the backup key, and the preference file replaced on disk (write, fsync, rename), as
// TarragonApp::Save does it every 4 s. Run from the build directory: the file goes there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "bench/full_room.h"
#include "model/cafe.h"
#include "model/json_nesting.h"
#include "model/record_json.h"
#include "platform/desktop/prefs_file.h"

namespace tarragon {
namespace {

constexpr const char* Key = "tarragon.ember.chronicle10";
constexpr const char* BackupKey = "tarragon.ember.chronicle10.backup";

// A late-campaign record in the middle of a full shift: every array in use.
Cafe BusyRecord() {
  Cafe c;
  bench::FullRoom(c);
  c.night = 47;
  c.coins = 48210;
  c.perks = {3, 3, 2, 3, 3};
  c.book.frontier = 47;
  c.book.venues = 5;
  for (int n = 0; n < 46; n++) c.book.stars[n] = 1 + n % 3;
  bench::StartShift(c);
  for (int i = 0; i < 15; i++) {
    c.orders[i] = i % 8;
    c.wait[i] = 11.25f + i;
    c.maxWait[i] = 30.5f;
  }
  c.Say("Three-step burger ready");
  return c;
}

void Save(PrefsFile& prefs, const Cafe& record) {
  std::string text = SaveText(record);
  std::string previous = prefs.GetString(Key, "");
  if (!previous.empty()) prefs.SetString(BackupKey, previous);
  prefs.SetString(Key, text);
  prefs.Flush();
}

void BM_SaveText(benchmark::State& state) {
  Cafe c = BusyRecord();
  for (auto _ : state) benchmark::DoNotOptimize(SaveText(c));
}
BENCHMARK(BM_SaveText)->Unit(benchmark::kMicrosecond);

// What a save adds before it copies the first key into the backup: the nesting bound, the read
// and both checks of the record that key holds.
void BM_BackupCheck(benchmark::State& state) {
  std::string text = SaveText(BusyRecord());
  for (auto _ : state) {
    Cafe c;
    std::string error;
    bool ok = NestingWithin(text) && ReadRecord(text, c, error) && c.Valid() && c.CampaignValid();
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK(BM_BackupCheck)->Unit(benchmark::kMicrosecond);

// Arg 0: written on the main thread; arg 1: handed to the store's writer thread, as the game does.
void BM_DesktopSave(benchmark::State& state) {
  std::string path = "bench_save_prefs.json";
  std::remove(path.c_str());
  PrefsFile prefs(path, nullptr);
  if (state.range(0)) prefs.WriteInBackground();
  Cafe c = BusyRecord();
  Save(prefs, c);
  // fsync has a long tail; the worst save is the frame that stutters.
  double worst = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    c.coins++;  // a new record each time, as after a serve
    Save(prefs, c);
    worst = std::max(
        worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count());
  }
  state.counters["worst_ms"] = worst;
  prefs.Settle();
  std::remove(path.c_str());
}
BENCHMARK(BM_DesktopSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tarragon

BENCHMARK_MAIN();
