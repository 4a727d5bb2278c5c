#include "platform/web/web_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/links.h"

namespace tarragon {

namespace {

// The clear colour of the game, RGB (13, 22, 22).
constexpr Rgba Background{13 / 255.0f, 22 / 255.0f, 22 / 255.0f, 1};

// JavaScript inside: the C++ formatter would break its operators.
// clang-format off
// The page's loader (page.js) holds the downloaded files under Module.tarragonFiles.
EM_JS(unsigned char*, JsFileBytes, (const char* name, int* length), {
  const bytes = Module.tarragonFiles.bytes(UTF8ToString(name));
  if (!bytes) return 0;
  const p = _malloc(Math.max(1, bytes.length));
  HEAPU8.set(bytes, p);
  HEAP32[length >> 2] = bytes.length;
  return p;
});

// Uploads a decoded picture into the bound texture; 0 when it is not decoded (yet). Its smaller
// levels are made later by the drawing layer (GlSurface::MakeLevels), after the first frames.
EM_JS(int, JsFillBound, (const char* name, int* size), {
  const picture = Module.tarragonFiles.takePicture(UTF8ToString(name));
  if (!picture) return 0;
  GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, picture);
  const w = picture.width, h = picture.height;
  if (picture.close) picture.close();
  HEAP32[size >> 2] = w;
  HEAP32[(size >> 2) + 1] = h;
  return 1;
});

EM_JS(int, JsFirstScreenIn, (), { return Module.tarragonFiles.firstScreenIn() ? 1 : 0; });

EM_JS(int, JsFontVouched, (const char* name),
      { return Module.tarragonFiles.fontVouched(UTF8ToString(name)) ? 1 : 0; });

EM_JS(void, JsFontPassed, (const char* name),
      { Module.tarragonFiles.fontPassed(UTF8ToString(name)); });

EM_JS(int, JsComing, (const char* name),
      { return Module.tarragonFiles.coming(UTF8ToString(name)) ? 1 : 0; });

EM_JS(void, JsRequestSong, (const char* name, int clip),
      { Module.tarragonFiles.song(UTF8ToString(name), clip); });

// CSS pixels of the canvas, the device pixel ratio and the safe-area insets in CSS pixels.
EM_JS(void, JsMeasure, (float* out), {
  const canvas = Module.canvas;
  const r = canvas.getBoundingClientRect();
  const inset = Module.tarragonSafeArea ? Module.tarragonSafeArea() : [ 0, 0, 0, 0 ];
  const v = [ r.width, r.height, window.devicePixelRatio || 1 ].concat(inset);
  for (let i = 0; i < v.length; i++) HEAPF32[(out >> 2) + i] = v[i];
});

EM_JS(int, JsLocalDate, (), {
  const d = new Date();
  return d.getFullYear() * 10000 + (d.getMonth() + 1) * 100 + d.getDate();
});

EM_JS(void, JsWarn, (const char* message), { console.warn('tarragon: ' + UTF8ToString(message)); });

EM_JS(void, JsOpen, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });

EM_JS(void, JsCopy, (const char* text), {
  const t = UTF8ToString(text);
  if (navigator.clipboard && navigator.clipboard.writeText) {
    navigator.clipboard.writeText(t).catch(() => console.warn('tarragon: the clipboard refused'));
  } else {
    console.warn('tarragon: no clipboard in this browser');
  }
});

// clang-format on

}  // namespace

DecodedImage WebFiles::TakeTexture(const std::string&) {
  // The browser decodes every picture itself (FillBound); wasm never holds their pixels.
  return {};
}

bool WebFiles::FillBound(const std::string& name, int& width, int& height, bool& levels) {
  int size[2] = {0, 0};
  if (!JsFillBound(name.c_str(), size)) return false;
  width = size[0];
  height = size[1];
  levels = false;
  return true;
}

bool WebFiles::FirstScreenIn() {
  return JsFirstScreenIn() != 0;
}

bool WebFiles::Coming(const std::string& name) {
  return JsComing(name.c_str()) != 0;
}

bool WebFiles::FontBytes(const std::string& name, std::vector<unsigned char>& out) {
  int length = 0;
  unsigned char* p = JsFileBytes((name + ".ttf").c_str(), &length);
  if (!p) return false;
  out.assign(p, p + length);
  std::free(p);
  return !out.empty();
}

bool WebFiles::FontVouched(const std::string& name) {
  return JsFontVouched(name.c_str()) != 0;
}

void WebFiles::FontPassed(const std::string& name) {
  JsFontPassed(name.c_str());
}

bool WebFiles::Text(const std::string& name, std::string& out) {
  int length = 0;
  unsigned char* p = JsFileBytes((name + ".txt").c_str(), &length);
  if (!p) return false;
  out.assign(reinterpret_cast<char*>(p), static_cast<size_t>(length));
  std::free(p);
  return true;
}

WebHost::~WebHost() {
  audio.reset();
  surface.reset();
  if (context) emscripten_webgl_destroy_context(context);
}

bool WebHost::Open(std::string& error) {
  store.warn = [this](const std::string& m) { Warn(m); };
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_FALSE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_FALSE;
  attrs.premultipliedAlpha = EM_TRUE;
  attrs.majorVersion = 1;
  attrs.minorVersion = 0;
  // The drawing layer is plain GL ES 2: turning every extension on at creation (emscripten's
  // default) asks the GPU process for each in turn, some 80 ms before the first frame.
  attrs.enableExtensionsByDefault = EM_FALSE;
  context = emscripten_webgl_create_context("#canvas", &attrs);
  if (context <= 0) {
    error = "this browser gives the page no WebGL";
    context = 0;
    return false;
  }
  emscripten_webgl_make_context_current(context);
  surface = std::make_unique<GlSurface>(files);
  surface->warn = [this](const std::string& m) { WarnOnce(m); };
  if (!surface->Ready()) {
    error = "the WebGL shaders could not be built";
    return false;
  }
  // The audio context is made on the first gesture (hooks.js): browsers start sound only from
  // one, and making it would hold up the first frame.
  audio = std::make_unique<AlAudio>([this](const std::string& m) { Warn(m); }, true, false);
  Measure();
  lastNow = emscripten_get_now();
  return true;
}

void WebHost::Measure() {
  float m[7] = {1, 1, 1, 0, 0, 0, 0};  // css width, height, ratio, insets top right bottom left
  JsMeasure(m);
  cssWidth = std::max(1.0f, m[0]);
  cssHeight = std::max(1.0f, m[1]);
  float ratio = m[2] > 0 ? m[2] : 1;
  int w = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  int h = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  if (w != width || h != height) {
    width = w;
    height = h;
    emscripten_set_canvas_element_size("#canvas", width, height);
  }
  float sx = static_cast<float>(width) / cssWidth, sy = static_cast<float>(height) / cssHeight;
  float top = m[3] * sy, right = m[4] * sx, bottom = m[5] * sy, left = m[6] * sx;
  // Bottom-based, as the shell reads it; the shell itself falls back to the whole screen when
  // the insets leave nothing.
  safe = {left, bottom, static_cast<float>(width) - left - right,
          static_cast<float>(height) - top - bottom};
}

void WebHost::ToPixels(float cssX, float cssY, float& px, float& py) const {
  px = cssX * static_cast<float>(width) / cssWidth;
  py = static_cast<float>(height) - cssY * static_cast<float>(height) / cssHeight;
}

void WebHost::Touch(int type, int changed, const int* ids, const float* xs, const float* ys) {
  for (int i = 0; i < changed; ++i) {
    float px = 0, py = 0;
    ToPixels(xs[i], ys[i], px, py);
    if (type == 0) {
      pointer.FingerDown(ids[i], px, py);
    } else if (type == 1) {
      pointer.FingerMove(ids[i], px, py);
    } else if (type == 2) {
      pointer.FingerUp(ids[i], px, py);
    } else {
      pointer.FingerCancel(ids[i], px, py);
    }
  }
}

void WebHost::MouseButton(bool down, float cssX, float cssY) {
  float px = 0, py = 0;
  ToPixels(cssX, cssY, px, py);
  pointer.MouseButton(down, px, py);
}

void WebHost::MouseMove(float cssX, float cssY) {
  float px = 0, py = 0;
  ToPixels(cssX, cssY, px, py);
  pointer.MouseMove(px, py);
}

void WebHost::BeginFrame() {
  double now = emscripten_get_now();
  frameTime = static_cast<float>((now - lastNow) / 1000.0);
  lastNow = now;
  Measure();

  back = backPending > 0;
  if (back) backPending--;

  pointer.NextFrame();
}

bool WebHost::BeginDrawing() {
  if (contextLost || emscripten_is_webgl_context_lost(context)) return false;
  surface->BeginFrame(width, height, Background);
  return true;
}

void WebHost::EndDrawing() {
  surface->EndFrame();
}

void WebHost::ContextRestored() {
  emscripten_webgl_make_context_current(context);
  if (!surface->Rebuild()) Warn("the WebGL shaders could not be built again");
  contextLost = false;
}

bool WebHost::LoadText(const std::string& name, std::string& out) {
  return files.Text(name, out);
}

ClipHandle WebHost::LoadClip(const std::string& name) {
  // The browser decodes the song off the main path once it has downloaded; its clip is silent
  // until then, and starts where the shell asked it to play.
  int clip = audio->CreatePending();
  JsRequestSong(name.c_str(), clip);
  return clip;
}

std::string WebHost::GetString(const std::string& key, const std::string& fallback) {
  return store.Get(key).value_or(fallback);
}

void WebHost::SetString(const std::string& key, const std::string& value) {
  store.Set(key, value);
}

int WebHost::GetInt(const std::string& key, int fallback) {
  std::optional<std::string> text = store.Get(key);
  if (!text) return fallback;
  return ParseStoredInt(*text).value_or(fallback);
}

void WebHost::SetInt(const std::string& key, int value) {
  store.Set(key, std::to_string(value));
}

int WebHost::LocalDate() {
  return JsLocalDate();
}

void WebHost::SetClipboard(const std::string& text) {
  JsCopy(text.c_str());
}

void WebHost::OpenUrl(const std::string& url) {
  if (!OpenableLink(url)) {
    Warn("refused to open link: " + url);
    return;
  }
  JsOpen(url.c_str());
}

void WebHost::Warn(const std::string& message) {
  JsWarn(message.c_str());
}

}  // namespace tarragon
