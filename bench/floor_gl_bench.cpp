// The busiest floor frame (bench/floor_scene.h) drawn by the real renderer: CanvasPainter over
// OpenGL ES 2 into an offscreen picture of a 1080 x 2400 phone. Needs a display:
//   xvfb-run -a -s "-screen 0 1600x2400x24" build/bench_floor_gl
// CPU time includes the GL driver's own work (all of it with a software driver); the drawCalls
// counter is what the batching leaves for the GPU.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "app/portrait_layout.h"
#include "bench/floor_scene.h"
#include "platform/desktop/sdl_host.h"
#include "render/canvas_painter.h"

using namespace tarragon;

namespace {

constexpr int Width = 1080, Height = 2400;

std::string DataDir() {
  const char* env = std::getenv("TARRAGON_DATA");
  return env ? env : TARRAGON_FLOOR_DATA;
}

void FloorGl(benchmark::State& state) {
  SdlHost host;
  DesktopOptions options;
  options.data = DataDir();
  options.memoryPrefs = true;
  options.hidden = true;
  options.audio = false;
  options.width = 64;
  options.height = 64;
  std::string error;
  if (!host.Open(options, error) || !host.UseOffscreen(Width, Height)) {
    state.SkipWithError(("no GL ES 2 context: " + error).c_str());
    return;
  }
  CanvasPainter pen(host.Gl(), [&host](const std::string& name, std::string& out) {
    return host.LoadText(name, out);
  });
  bench::Scene scene;
  PortraitLayout fit(0, 0, Width, Height);
  scene.diner->Resize(fit.Extra);
  int calls = 0;
  for (auto _ : state) {
    scene.Step();
    host.BeginDrawing();
    GlSurface& gl = host.Gl();
    gl.SetTransform({fit.Left, fit.Top, fit.Scale, fit.Scale});
    gl.BeginClip(0, 0, PortraitLayout::Width, fit.Height());
    scene.diner->Draw(pen);
    gl.EndClip();
    host.EndDrawing(false);
    calls = gl.DrawCalls();
  }
  state.counters["drawCalls"] = calls;
}
BENCHMARK(FloorGl)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
