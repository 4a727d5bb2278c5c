// A busy frame through the real painter and GL ES 2 drawing layer: 200 atlas images, 150 boxes
// and 120 labels in two scripts, at the scale of a 1080-pixel-wide phone. Reports the CPU time of
// building and submitting the frame, and its draw calls. Without a display it runs itself under
// xvfb-run (bench/display.h). Each benchmark draws one frame untimed first: the shader compile
// and the first glyphs are start-up, not frame, cost.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/tarragon_app.h"
#include "bench/display.h"
#include "locale/locale.h"
#include "platform/desktop/pictures.h"
#include "platform/desktop/sdl_host.h"
#include "platform/headless/protocol.h"
#include "render/canvas_painter.h"

using namespace tarragon;

namespace {

std::string DataDir() {
  const char* data = std::getenv("TARRAGON_DATA");
  return data ? data : TARRAGON_DATA_DIR_FOR_BENCH;
}

struct Scene {
  SdlHost host;
  std::unique_ptr<CanvasPainter> painter;
  std::vector<std::string> ids;
  std::vector<std::string> texts;
  bool ok = false;

  Scene() {
    DesktopOptions o;
    o.data = DataDir();
    o.memoryPrefs = true;
    o.hidden = true;
    o.audio = false;
    o.width = o.height = 64;
    std::string error;
    if (!host.Open(o, error) || !host.UseOffscreen(1080, 2400)) return;
    painter = std::make_unique<CanvasPainter>(
        host.Gl(),
        [this](const std::string& n, std::string& out) { return host.LoadText(n, out); });
    for (auto& [id, uv] : painter->uv) ids.push_back(id);
    std::string dictionary, forms;
    host.LoadText("Dictionary", dictionary);
    host.LoadText("Forms", forms);
    Locale::Init(dictionary, forms);
    for (const char* key : {"@liftFood", "@burned"})
      for (int lang : {0, 1}) texts.push_back(Locale::Display(key, lang));
    ok = !ids.empty();
  }

  void Frame() {
    host.BeginDrawing();
    GlSurface& gl = host.Gl();
    gl.SetTransform({0, 0, 1.5f, 1.5f});
    gl.BeginClip(0, 0, 720, 1600);
    for (int i = 0; i < 200; ++i)
      painter->Image(ids[static_cast<size_t>(i) % ids.size()], static_cast<float>(i % 10) * 70,
                     static_cast<float>(i / 10) * 70, 60, 60, 0xFFFFFF);
    for (int i = 0; i < 150; ++i)
      painter->Box(static_cast<float>(i % 10) * 70, static_cast<float>(i / 10) * 90, 64, 40,
                   0x2A3B38, 12, 0.85f);
    for (int i = 0; i < 120; ++i)
      painter->Text(texts[static_cast<size_t>(i) % texts.size()], 360, static_cast<float>(i) * 12,
                    static_cast<float>(18 + i % 3 * 4), 0xEEE6CF, 600);
    gl.EndClip();
    host.EndDrawing(false);
  }
};

Scene* scene = nullptr;

void BusyFrame(benchmark::State& state) {
  scene->Frame();
  glFinish();
  for (auto _ : state) {
    scene->Frame();
    // The software GPU of a test machine draws on other threads; let it catch up untimed, so
    // the frames do not pile up behind it.
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = scene->host.Gl().DrawCalls();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

// The same, waiting for the (software) GPU to finish: the whole cost on this machine.
void BusyFrameFinished(benchmark::State& state) {
  scene->Frame();
  glFinish();
  for (auto _ : state) {
    scene->Frame();
    glFinish();
  }
  state.counters["draw_calls"] = scene->host.Gl().DrawCalls();
}
BENCHMARK(BusyFrameFinished)->Unit(benchmark::kMicrosecond);

// The real game on its floor during the first night: the shell's frame (logic and drawing)
// through the real painter, at 1080 x 2400.
void GameFloorFrame(benchmark::State& state) {
  headless::Session session(DataDir());
  for (const char* line :
       {R"({"op":"start","screen":[1080,2400],"prefs":{"tarragon.language":0}})",
        R"({"op":"frame","dt":0.016})", R"({"op":"tap","x":360,"y":1367})",
        // The briefing takes a press only once it has been shown for 0.6 s.
        R"({"op":"frame","dt":0.2})", R"({"op":"frame","dt":0.2})", R"({"op":"frame","dt":0.2})",
        R"({"op":"frame","dt":0.2})", R"({"op":"tap","x":360,"y":1400})",
        R"({"op":"frame","dt":0.5})", R"({"op":"call","name":"Cook","args":[0,false]})"})
    headless::Handle(session, line);
  TarragonApp* app = session.app.get();
  if (!app) {
    state.SkipWithError("the game did not start");
    return;
  }
  GlSurface& gl = scene->host.Gl();
  session.host->frameTime = 1.0f / 60;
  auto frame = [&] {
    app->RunFrame();
    scene->host.BeginDrawing();
    try {
      PaintThrough(*app, *scene->painter, gl, 1080, 2400);
    } catch (const std::exception& e) {
      state.SkipWithError(e.what());
      return false;
    }
    scene->host.EndDrawing(false);
    return true;
  };
  if (!frame()) return;
  glFinish();
  for (auto _ : state) {
    if (!frame()) break;
    state.PauseTiming();
    glFinish();
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = gl.DrawCalls();
  state.SetLabel(headless::Handle(session, R"({"op":"page"})"));
}
BENCHMARK(GameFloorFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  bench::EnsureDisplay(argc, argv);
  Scene s;
  if (!s.ok) {
    std::fprintf(stderr, "no display, GL context or atlas\n");
    return 1;
  }
  scene = &s;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
