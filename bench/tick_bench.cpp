// Tick(0.2) of the busiest shift the game allows: 15 seated guests, three stoves cooking, two
// waiters looking for complete orders every pass, an incident in effect.
#include <benchmark/benchmark.h>

#include "bench/full_room.h"
#include "model/cafe.h"

namespace tarragon {
namespace {

Cafe Shift() {
  Cafe c;
  bench::FullRoom(c);
  c.night = 13;
  c.perks = {2, 3, 2, 2, 3};
  bench::StartShift(c);
  return c;
}

// A steady state that never settles: endless patience, dishes that never finish, and orders that
// always lack their second dish, so every pass does the whole scan and nothing ends.
void BM_TickFullRoom(benchmark::State& state) {
  Cafe c = Shift();
  c.kind = 1;
  c.night = 9;  // no crew energy drain, so the waiters stay on duty
  c.incident = 2;
  c.hazard = 1e9f;
  c.nextEvent = 1e9f;
  for (int i = 0; i < 15; i++) {
    c.orders[i] = i % 6;
    c.bonusDish[i] = (i + 1) % 6 + 1;
    c.arrivals[i] = 0;
    c.wait[i] = c.maxWait[i] = 1e9f;
  }
  for (int d = 0; d < 6; d += 2) c.stock[d] = 1;
  for (int s = 0; s < 3; s++) {
    c.pans[s] = s + 3;
    c.cook[s] = c.duration[s] = 1e9f;
  }
  // Not DoNotOptimize(c.wait[0]): on a float in memory GCC may keep a copy of it across the loop
  // and store that back after each pass, undoing what Tick did to the first seat.
  for (auto _ : state) {
    c.Tick(0.2f, nullptr, nullptr, nullptr);
    benchmark::ClobberMemory();
  }
  if (c.done || c.Waiters() != 2) state.SkipWithError("the room did not stay busy");
}
BENCHMARK(BM_TickFullRoom);

// A real endless shift of the full room: guests arrive, wait, leave or are served by the two
// waiters from a kitchen the benchmark keeps stocked; every 100 s of play it starts over.
void BM_TickLiveShift(benchmark::State& state) {
  Cafe start = Shift();
  start.kind = 1;
  start.time = 3600;
  Cafe c = start;
  int passes = 0;
  long served = 0;
  for (auto _ : state) {
    if (++passes == 500 || c.done) {
      state.PauseTiming();
      served += c.served;
      c = start;
      passes = 0;
      state.ResumeTiming();
    }
    for (int d = 0; d < 8; d += 3) c.stock[d] = 2;
    c.Tick(0.2f, nullptr, nullptr, nullptr);
  }
  state.counters["served"] = benchmark::Counter(static_cast<double>(served + c.served));
}
BENCHMARK(BM_TickLiveShift);

}  // namespace
}  // namespace tarragon

BENCHMARK_MAIN();
