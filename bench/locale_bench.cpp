// Display runs for every label of every frame: a cached text must cost one lookup, and a new
// sentence (phrase replacement, digits, shaping) must stay well inside a frame.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "locale/locale.h"
#include "tests/support/read_file.h"

using namespace tarragon;

namespace {

void Load() {
  static const std::string dictionary =
      ReadFile(std::string(TARRAGON_SOURCE_DIR) + "/assets/data/Dictionary.txt");
  static const std::string forms =
      ReadFile(std::string(TARRAGON_SOURCE_DIR) + "/assets/data/Forms.txt");
  Locale::Init(dictionary, forms);
}

void DisplayCached(benchmark::State& state) {
  Load();
  const std::string key = "کارت غذا را بزن و بعد از پخت مشتری را لمس کن.";
  const int lang = static_cast<int>(state.range(0));
  Locale::Display(key, lang);
  for (auto _ : state) benchmark::DoNotOptimize(Locale::Display(key, lang));
}
BENCHMARK(DisplayCached)->Arg(0)->Arg(1)->Arg(3);

// A composed sentence met for the first time: translated piece by piece, digits converted and,
// in Persian and Arabic, shaped. Each pass asks for a new number so nothing comes from the cache.
void DisplayNewSentence(benchmark::State& state) {
  Load();
  const int lang = static_cast<int>(state.range(0));
  int n = 0;
  std::string key;
  for (auto _ : state) {
    state.PauseTiming();
    key = "شب " + std::to_string(n++ % 100000) + "   •   90 ثانیه • دزد 9 سکه برداشت";
    state.ResumeTiming();
    benchmark::DoNotOptimize(Locale::Display(key, lang));
  }
}
BENCHMARK(DisplayNewSentence)->Arg(0)->Arg(1)->Arg(3);

void ShapeSentence(benchmark::State& state) {
  Load();
  const std::string text =
      "در ۱۵ ثانیهٔ آخر عجله و درآمد بیشتر می‌شود.";
  for (auto _ : state) benchmark::DoNotOptimize(Locale::Shape(text));
}
BENCHMARK(ShapeSentence);

}  // namespace

BENCHMARK_MAIN();
