// The game as a web page: the entry point the page's loader starts once the first screen's files
// are in, the frame loop on the browser's animation frames, the page events, and the test hooks
// behind window.tarragon (hooks.js).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/tarragon_app.h"
#include "locale/locale.h"
#include "model/record_json.h"
#include "platform/headless/protocol.h"
#include "platform/headless/recording_painter.h"
#include "platform/web/web_host.h"

namespace {

using tarragon::Json;

struct Page {
  tarragon::WebHost host;
  std::unique_ptr<tarragon::TarragonApp> app;
  // The Painter calls of each repaint, kept only once a test has asked for them.
  std::unique_ptr<tarragon::headless::RecordingPainter> recorder;
  int frames = 0;
  bool firstScreenIn = false;  // the first screen's pictures are there: frames are drawn
  std::array<double, 60> frameMs{};
  int measured = 0;
  std::string answer;  // the text handed to JavaScript by the last hook
};

Page* page = nullptr;

const char* Answer(const Json& j) {
  page->answer = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  return page->answer.c_str();
}

void Frame() {
  tarragon::WebHost& host = page->host;
  tarragon::TarragonApp& app = *page->app;
  // The game starts while the first screen's pictures still decode; its first frame waits for
  // them, so that it is the whole screen.
  if (!page->firstScreenIn && !(page->firstScreenIn = host.Files().FirstScreenIn())) return;
  double start = emscripten_get_now();
  host.BeginFrame();
  app.RunFrame();
  if (host.BeginDrawing()) {
    if (page->recorder) page->recorder->calls = Json::array();
    try {
      app.PaintFrame(true);
    } catch (const std::exception& e) {
      host.WarnOnce(std::string("a frame could not be drawn: ") + e.what());
    } catch (...) {
      host.WarnOnce("a frame could not be drawn");
    }
    host.EndDrawing();
    page->frames++;
    // After the first frames, one picture a frame gets its smaller levels.
    if (page->frames > 2) host.Gl().MakeLevels();
  }
  page->frameMs[static_cast<size_t>(page->measured++ % 60)] = emscripten_get_now() - start;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void*) {
  int kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? 0
             : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? 1
             : type == EMSCRIPTEN_EVENT_TOUCHEND  ? 2
                                                  : 3;
  int ids[32];
  float xs[32], ys[32];
  int n = 0;
  for (int i = 0; i < e->numTouches && n < 32; ++i) {
    if (!e->touches[i].isChanged) continue;
    ids[n] = e->touches[i].identifier;
    xs[n] = static_cast<float>(e->touches[i].clientX);
    ys[n] = static_cast<float>(e->touches[i].clientY);
    ++n;
  }
  page->host.Touch(kind, n, ids, xs, ys);
  // No scrolling, zooming or emulated mouse events behind the game's own handling.
  return EM_TRUE;
}

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void*) {
  auto x = static_cast<float>(e->clientX), y = static_cast<float>(e->clientY);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    page->host.MouseMove(x, y);
    return EM_FALSE;
  }
  if (e->button != 0) return EM_FALSE;
  page->host.MouseButton(type == EMSCRIPTEN_EVENT_MOUSEDOWN, x, y);
  return EM_FALSE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
  if (std::string(e->key) != "Escape" || e->repeat) return EM_FALSE;
  page->host.Back();
  return EM_TRUE;
}

EM_BOOL OnContextLost(int, const void*, void*) {
  page->host.ContextLost();
  return EM_TRUE;  // prevented: the browser may give the context back
}

EM_BOOL OnContextRestored(int, const void*, void*) {
  page->host.ContextRestored();
  return EM_TRUE;
}

}  // namespace

extern "C" {

// Page events from page.js.
EMSCRIPTEN_KEEPALIVE void tarragon_visibility(int hidden) {
  if (!page || !page->app) return;
  bool background = hidden != 0;
  if (background == page->app->background) return;
  if (background) page->host.DropPointer();
  page->app->PauseChanged(background);
}

EMSCRIPTEN_KEEPALIVE void tarragon_back() {
  if (page) page->host.Back();
}

EMSCRIPTEN_KEEPALIVE void tarragon_leaving() {
  if (page && page->app) page->app->Quit();
}

// The first touch or key: sound may start now.
EMSCRIPTEN_KEEPALIVE void tarragon_audio_open() {
  if (page && page->app) page->host.Audio().Open();
}

EMSCRIPTEN_KEEPALIVE void tarragon_picture_arrived(const char* name) {
  if (page && page->host.SurfaceIfOpen()) page->host.Gl().Arrived(name);
}

EMSCRIPTEN_KEEPALIVE void tarragon_picture_sharper(const char* name) {
  // While the context is lost the picture waits: the rebuild takes it.
  if (page && page->host.SurfaceIfOpen() && !page->host.Lost()) page->host.Gl().Sharper(name);
}

// Takes the samples (malloc'd by the page) for the clip made when the song was asked for.
EMSCRIPTEN_KEEPALIVE void tarragon_song_arrived(int clip, short* samples, int frames, int channels,
                                                int rate) {
  tarragon::DecodedSong song;
  song.samples.reset(samples);
  song.frames = frames;
  song.channels = channels;
  song.rate = rate;
  if (page && channels >= 1 && channels <= 2 && rate > 0) page->host.Audio().FillSong(clip, song);
}

// Test hooks (window.tarragon in hooks.js).
EMSCRIPTEN_KEEPALIVE int tarragon_frames() {
  return page ? page->frames : 0;
}

EMSCRIPTEN_KEEPALIVE const char* tarragon_inspect() {
  tarragon::TarragonApp& app = *page->app;
  if (!page->recorder) {
    page->recorder = std::make_unique<tarragon::headless::RecordingPainter>(*app.painter);
    app.drawThrough = page->recorder.get();
  }
  Json history = Json::array();
  for (tarragon::Screen p : app.view->history) history.push_back(tarragon::ScreenName(p));
  Json links = Json::array();
  for (const tarragon::Link& l : app.view->links) {
    links.push_back(Json::array({tarragon::headless::Num(l.x), tarragon::headless::Num(l.y),
                                 tarragon::headless::Num(l.w), tarragon::headless::Num(l.h)}));
  }
  std::string record;
  try {
    record = tarragon::SaveText(*app.record);
  } catch (const std::exception& e) {
    record = std::string("unsavable: ") + e.what();
  }
  bool paused = app.background || app.view->page == tarragon::Screen::Pause;
  return Answer(Json{{"page", tarragon::ScreenName(app.view->page)},
                     {"history", history},
                     {"lang", app.view->lang},
                     {"paused", paused},
                     {"record", record},
                     {"links", links},
                     {"draws", page->recorder->calls}});
}

// A point in canvas units to CSS pixels of the viewport, through the shell's own layout.
EMSCRIPTEN_KEEPALIVE const char* tarragon_to_css(float x, float y) {
  tarragon::TarragonApp& app = *page->app;
  app.Bounds();
  float scale = page->host.CssScale();
  return Answer(Json{{"x", (app.frame.Left + x * app.frame.Scale) / scale},
                     {"y", (app.frame.Top + y * app.frame.Scale) / scale}});
}

EMSCRIPTEN_KEEPALIVE double tarragon_frame_ms() {
  int n = page->measured < 60 ? page->measured : 60;
  if (n == 0) return 0;
  double sum = 0;
  for (int i = 0; i < n; ++i) sum += page->frameMs[static_cast<size_t>(i)];
  return sum / n;
}

EMSCRIPTEN_KEEPALIVE const char* tarragon_call(const char* name, const char* args) {
  try {
    Json a = Json::parse(args);
    return Answer(Json{{"result", tarragon::headless::Call(*page->app->record, name, a,
                                                           page->app->host.LocalDate())}});
  } catch (const std::exception& e) {
    return Answer(Json{{"error", e.what()}});
  }
}

EMSCRIPTEN_KEEPALIVE const char* tarragon_display(const char* text, int lang) {
  if (lang < 0 || lang >= tarragon::Locale::Languages)
    return Answer(Json{{"error", "lang must be 0..3"}});
  return Answer(Json{{"text", tarragon::Locale::Display(text, lang)}});
}

}  // extern "C"

int main() {
  page = new Page;
  std::string error;
  if (!page->host.Open(error)) {
    page->host.Warn(error);
    EM_ASM({ Module.tarragonFailed(UTF8ToString($0)); }, error.c_str());
    return 1;
  }
  // A stored value the game could not read is copied aside before the game's first save can
  // overwrite it.
  using tarragon::TarragonApp;
  page->host.Store().KeepAsideUnreadable(
      {TarragonApp::Key, TarragonApp::BackupKey, TarragonApp::OlderKey, TarragonApp::LegacyKey,
       TarragonApp::LanguageKey},
      [](const std::string& key, const std::string& value) {
        if (key == TarragonApp::LanguageKey) return tarragon::ParseStoredInt(value).has_value();
        try {
          tarragon::Cafe cafe;
          std::string why;
          return tarragon::ReadRecord(value, cafe, why);
        } catch (const std::exception&) {
          return false;
        }
      });
  page->app = std::make_unique<tarragon::TarragonApp>(page->host);
  page->app->StartUp();

  const char* canvas = "#canvas";
  emscripten_set_touchstart_callback(canvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(canvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_FALSE, OnTouch);
  emscripten_set_mousedown_callback(canvas, nullptr, EM_FALSE, OnMouse);
  // A release or a move outside the canvas still belongs to the gesture begun on it.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnMouse);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnKey);
  emscripten_set_webglcontextlost_callback(canvas, nullptr, EM_FALSE, OnContextLost);
  emscripten_set_webglcontextrestored_callback(canvas, nullptr, EM_FALSE, OnContextRestored);
  EM_ASM(Module.tarragonStarted());
  emscripten_set_main_loop(Frame, 0, false);
  return 0;
}
