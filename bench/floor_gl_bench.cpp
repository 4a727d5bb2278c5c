// The busiest floor frame (bench/floor_scene.h) drawn by the real renderer as the game draws it,
// the realm's sky first: CanvasPainter over OpenGL ES 2 into an offscreen picture of a 1080 x 2400
// phone. Without a display it runs itself under xvfb-run (bench/display.h).
// CPU is the main thread's time to build and submit a frame; Time also covers the driver drawing
// it (all in software under Xvfb). The drawCalls counter is what the batching leaves for the GPU.
// `--frames=N` draws the two warm-up frames and N more and leaves, for an instruction count of
// whole frames under callgrind (README, Performance); with `--batches` it then lists the last
// frame's draw calls.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include "app/portrait_layout.h"
#include "bench/display.h"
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

// One window, context and set of textures for every run of the benchmark: decoding the atlases
// takes far longer than the frames being measured.
struct Renderer {
  SdlHost host;
  std::unique_ptr<CanvasPainter> pen;
  std::string error;
  Renderer() {
    DesktopOptions options;
    options.data = DataDir();
    options.memoryPrefs = true;
    options.hidden = true;
    options.audio = false;
    options.width = 64;
    options.height = 64;
    if (!host.Open(options, error) || !host.UseOffscreen(Width, Height)) {
      error = "no GL ES 2 context: " + error;
      return;
    }
    pen = std::make_unique<CanvasPainter>(
        host.Gl(),
        [this](const std::string& name, std::string& out) { return host.LoadText(name, out); });
  }
};

Renderer* renderer = nullptr;

// Draws one frame of the scene and waits for the driver to finish it; returns its draw calls.
int Frame(Renderer& r, bench::Scene& scene, const PortraitLayout& fit) {
  scene.Step();
  r.host.BeginDrawing();
  GlSurface& gl = r.host.Gl();
  gl.SetTransform({});
  r.pen->Backdrop(scene.diner->Zone(), !scene.diner->IsJourney(), Width, Height);
  gl.SetTransform({fit.Left, fit.Top, fit.Scale, fit.Scale});
  gl.BeginClip(0, 0, PortraitLayout::Width, fit.Height());
  scene.diner->Draw(*r.pen);
  gl.EndClip();
  r.host.EndDrawing(false);
  // Without a wait the driver queues frames faster than it draws them; waiting is idle time,
  // so the CPU column stays the cost of building and submitting the frame.
  glFinish();
  return gl.DrawCalls();
}

// The first frame fills the glyph cache and asks for the programs its batches want; once they are
// built, a second frame has them compiled (a software driver compiles a program at its first
// draw, for each set of textures). Neither is part of a frame's cost.
int WarmUp(Renderer& r, bench::Scene& scene, const PortraitLayout& fit) {
  Frame(r, scene, fit);
  while (r.host.Gl().LinkLater()) {
  }
  return Frame(r, scene, fit);
}

void FloorGl(benchmark::State& state) {
  Renderer& r = *renderer;
  bench::Scene scene;
  PortraitLayout fit(0, 0, Width, Height);
  scene.diner->Resize(fit.Extra);
  int calls = WarmUp(r, scene, fit);
  for (auto _ : state) calls = Frame(r, scene, fit);
  state.counters["drawCalls"] = calls;
}
BENCHMARK(FloorGl)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  bench::EnsureDisplay(argc, argv);
  Renderer r;
  if (!r.pen) {
    std::cerr << r.error << "\n";
    return 1;
  }
  renderer = &r;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--frames=", 0) != 0) continue;
    int frames = std::atoi(arg.c_str() + 9);
    bench::Scene scene;
    PortraitLayout fit(0, 0, Width, Height);
    scene.diner->Resize(fit.Extra);
    int calls = WarmUp(r, scene, fit);
    for (int f = 0; f < frames; ++f) calls = Frame(r, scene, fit);
    std::cout << frames << " frames after the first, " << calls << " draw calls a frame\n";
    // `--batches`: the last frame's draw calls, each with its program and the pixels it covers.
    for (int j = 1; j < argc; ++j)
      if (std::string(argv[j]) == "--batches") {
        float all = 0, clear = 0;
        for (const GlSurface::DrawnBatch& b : r.host.Gl().LastBatches()) {
          std::cout << "program " << b.program << (b.opaque ? " opaque" : "") << ", " << b.quads
                    << " quads, " << static_cast<long>(b.pixels) << " pixels ("
                    << static_cast<long>(b.clear) << " more left out as clear)\n";
          all += b.pixels, clear += b.clear;
        }
        std::cout << static_cast<long>(all) << " pixels in all, " << static_cast<long>(clear)
                  << " left out\n";
      }
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
