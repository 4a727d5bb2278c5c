// A tune is rendered on the main thread in the frame the realm or boss changes: keep it short.
// Every tune the game can ask for: each realm's own, and each boss night in each realm (the
// boss nights share one pattern, but their tempo, and so their length, grows with the boss).
#include <benchmark/benchmark.h>

#include "music/score.h"

static void RenderTune(benchmark::State& state) {
  const int zone = static_cast<int>(state.range(0)), boss = static_cast<int>(state.range(1));
  size_t samples = 0;
  for (auto _ : state) {
    auto tune = tarragon::Score::Render(zone, boss);
    samples = tune.size();
    benchmark::DoNotOptimize(tune.data());
  }
  state.counters["samples"] = static_cast<double>(samples);
}

static void EveryTune(benchmark::internal::Benchmark* b) {
  for (int zone = 0; zone < 6; zone++)
    for (int boss = 0; boss <= 12; boss++)
      if (zone != 0 || boss != 0) b->Args({zone, boss});  // realm 0's own music is the song
}
BENCHMARK(RenderTune)->Apply(EveryTune)->ArgNames({"zone", "boss"})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
