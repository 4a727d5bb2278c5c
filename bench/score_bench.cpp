// A tune is rendered on the main thread in the frame the realm or boss changes: keep it short.
#include <benchmark/benchmark.h>

#include "music/score.h"

static void RenderRealm(benchmark::State& state) {
  for (auto _ : state) {
    auto tune = tarragon::Score::Render(static_cast<int>(state.range(0)), 0);
    benchmark::DoNotOptimize(tune.data());
  }
}
BENCHMARK(RenderRealm)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

static void RenderBoss(benchmark::State& state) {
  for (auto _ : state) {
    auto tune = tarragon::Score::Render(0, 12);
    benchmark::DoNotOptimize(tune.data());
  }
}
BENCHMARK(RenderBoss)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
