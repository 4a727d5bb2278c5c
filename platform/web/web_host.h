#pragma once
// The browser host: a canvas, touch, mouse, keys and page events through emscripten's html5.h,
// composing the GL ES 2 drawing layer (platform/gles2) on WebGL 1 and the OpenAL audio
// (platform/openal) on emscripten's OpenAL over Web Audio.
//
// Implements: a canvas that fills the window at the device pixel ratio and follows resizes and
// rotation; the safe area from CSS env(safe-area-inset-*); the first finger of the touch events
// (began, moved, stationary, ended, cancelled) and the left mouse button (press, hold, release),
// queued by the shared PointerQueue (platform/shared); Escape and the phone's back button
// (through history, see page.js) as back; the frame's real elapsed time; the page hidden as the
// application in the background, and back; a lost WebGL context kept
// (prevented) and everything GPU-side rebuilt on its return; pictures decoded by the browser and
// uploaded straight into their textures, the rooms and skies of other realms arriving after the
// first frame; fonts and texts handed over by the page's loader; the song decoded by the browser
// off the main path and filled into its clip when ready; preferences in localStorage (WebStore);
// clipboard; links opened in a new tab; the local date; warnings on the console.
// Lacks: multi-touch gestures, right and middle buttons, the mouse wheel, threads.
#include <memory>
#include <string>

#include "app/host.h"
#include "platform/gles2/gl_surface.h"
#include "platform/openal/al_audio.h"
#include "platform/shared/device_host.h"
#include "platform/web/web_store.h"

namespace tarragon {

// Pictures, fonts and texts as the page's loader (page.js) holds them.
class WebFiles : public PictureSource {
 public:
  DecodedImage TakeTexture(const std::string& name) override;
  bool FillBound(const std::string& name, int& width, int& height, bool& levels) override;
  bool Coming(const std::string& name) override;
  bool FontBytes(const std::string& name, std::vector<unsigned char>& out) override;
  // The page keeps, per font, the digest of the bytes that last passed the check (page.js).
  bool FontVouched(const std::string& name) override;
  void FontPassed(const std::string& name) override;
  bool Text(const std::string& name, std::string& out);
  // Every picture the first screen draws is decoded and, where the game asked for it, in its
  // texture (the game starts while they decode).
  bool FirstScreenIn();
};

class WebHost : public DeviceHost {
 public:
  WebHost() = default;
  ~WebHost() override;
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // False, with `error` set, when the browser gives no WebGL context or the shaders do not build.
  bool Open(std::string& error);
  // Follows the canvas's size and takes this frame's input from the queues.
  void BeginFrame();
  // Clears and starts drawing; false while the context is lost (nothing can be drawn).
  bool BeginDrawing();
  void EndDrawing();
  // The context came back: every GL object made again.
  void ContextRestored();
  void ContextLost() { contextLost = true; }
  bool Lost() const { return contextLost; }

  // Page events, from the html5.h callbacks and page.js.
  void Touch(int type, int changed, const int* ids, const float* xs, const float* ys);
  void MouseButton(bool down, float cssX, float cssY);
  void MouseMove(float cssX, float cssY);
  void Back() { backPending++; }
  // Forgets a gesture under way (the page went hidden).
  void DropPointer() { pointer.Drop(); }
  // Device pixels per CSS pixel of the canvas, as last measured.
  float CssScale() const { return static_cast<float>(width) / cssWidth; }

  GlSurface& Gl() { return *surface; }
  WebFiles& Files() { return files; }
  AlAudio& Audio() { return *audio; }
  WebStore& Store() { return store; }
  GlSurface* SurfaceIfOpen() { return surface.get(); }

  int ScreenWidth() override { return width; }
  int ScreenHeight() override { return height; }
  PixelRect SafeArea() override { return safe; }
  bool BackPressed() override { return back; }
  float FrameTime() override { return frameTime; }
  Surface& Drawing() override { return *surface; }
  bool LoadText(const std::string& name, std::string& out) override;

  ClipHandle LoadClip(const std::string& name) override;

  bool HasKey(const std::string& key) override { return store.Has(key); }
  std::string GetString(const std::string& key, const std::string& fallback) override;
  void SetString(const std::string& key, const std::string& value) override;
  int GetInt(const std::string& key, int fallback) override;
  void SetInt(const std::string& key, int value) override;
  // Every write is durable once it returns: nothing waits for a flush.
  void Flush() override {}
  StoreTrouble SaveTrouble() override {
    return store.MemoryOnly() ? StoreTrouble::Failed
           : store.Full()     ? StoreTrouble::Full
                              : StoreTrouble::None;
  }

  int LocalDate() override;
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  void Warn(const std::string& message) override;

 private:
  void Measure();
  void ToPixels(float cssX, float cssY, float& px, float& py) const;

  int context = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
  WebFiles files;
  WebStore store;
  std::unique_ptr<GlSurface> surface;
  bool contextLost = false;
  int width = 1, height = 1;  // device pixels of the canvas
  float cssWidth = 1, cssHeight = 1;
  PixelRect safe;

  bool back = false;
  float frameTime = 0;
  double lastNow = 0;

  int backPending = 0;
};

}  // namespace tarragon
