// The busiest floor frame (bench/floor_scene.h), measured once with a painter that only keeps the
// calls and once through the real CanvasPainter over the headless drawing layer, which counts the
// drawing-layer calls that the GPU backend then batches.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/floor_scene.h"
#include "locale/locale.h"
#include "platform/headless/headless_host.h"
#include "render/canvas_painter.h"
#include "screens/diner.h"

using namespace tarragon;
using tarragon::bench::Scene;

namespace {

std::string DataDir() {
  const char* env = std::getenv("TARRAGON_DATA");
  return env ? env : TARRAGON_DATA_DIR;
}

bool ReadText(const std::string& name, std::string& out) {
  std::ifstream in(DataDir() + "/" + name + ".txt", std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Keeps every call of a frame the way a recording test painter does.
class KeepingPainter : public Painter {
 public:
  struct Call {
    char op;
    std::string s;
    float x, y, w, h;
    int color;
  };
  std::vector<Call> calls;
  void Image(const std::string& id, float x, float y, float w, float h, int color) override {
    calls.push_back({'I', id, x, y, w, h, color});
  }
  void Box(float x, float y, float w, float h, int color, float, float) override {
    calls.push_back({'B', {}, x, y, w, h, color});
  }
  void Text(const std::string& text, float x, float y, float size, int color, float w) override {
    calls.push_back({'T', text, x, y, w, size, color});
  }
  float Ratio(const std::string&) override { return 1; }
};

void LoadLocale() {
  static bool done = false;
  if (done) return;
  done = true;
  std::string dictionary, forms;
  ReadText("Dictionary", dictionary);
  ReadText("Forms", forms);
  Locale::Init(dictionary, forms);
}

void FloorRecording(benchmark::State& state) {
  LoadLocale();
  Scene scene;
  KeepingPainter pen;
  size_t calls = 0;
  scene.Step();  // the first frame fills the display-text cache: warm-up, not a frame's cost
  scene.diner->Draw(pen);
  for (auto _ : state) {
    pen.calls.clear();
    scene.Step();
    scene.diner->Draw(pen);
    calls = pen.calls.size();
    benchmark::DoNotOptimize(pen.calls.data());
  }
  state.counters["painterCalls"] = static_cast<double>(calls);
}
BENCHMARK(FloorRecording);

// One page drawn over the busiest record through the real painter: the floor is the busiest
// frame; the shop is drawn over it, the results and the journey map are pages of their own.
void CanvasPage(benchmark::State& state, Screen page) {
  LoadLocale();
  Scene scene;
  scene.diner->page = page;
  headless::RecordingSurface surface(DataDir());
  CanvasPainter pen(surface, ReadText);
  long before = 0, perFrame = 0;
  scene.Step();  // warm-up: the first frame fills the text and picture caches
  scene.diner->Draw(pen);
  for (auto _ : state) {
    before = surface.drawCalls;
    scene.Step();
    scene.diner->Draw(pen);
    perFrame = surface.drawCalls - before;
  }
  state.counters["surfaceCalls"] = static_cast<double>(perFrame);
}

void FloorCanvas(benchmark::State& state) {
  CanvasPage(state, Screen::Floor);
}
BENCHMARK(FloorCanvas);

void ShopCanvas(benchmark::State& state) {
  CanvasPage(state, Screen::Shop);
}
BENCHMARK(ShopCanvas);

void ResultsCanvas(benchmark::State& state) {
  CanvasPage(state, Screen::Results);
}
BENCHMARK(ResultsCanvas);

void MapCanvas(benchmark::State& state) {
  CanvasPage(state, Screen::Map);
}
BENCHMARK(MapCanvas);

}  // namespace

BENCHMARK_MAIN();
