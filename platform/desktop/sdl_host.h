#pragma once
// The desktop host: SDL2 window and events, files, the decoding threads and a preference file,
// composing the GL ES 2 drawing layer (platform/gles2) and OpenAL playback (platform/openal).
//
// Implements: a portrait, resizable, high-DPI window whose drawable size in real pixels is the
// screen (F11 toggles fullscreen); the event pump; the first finger of SDL's touch events (began,
// moved, stationary, ended; a finger lost with the focus is dropped) and the left mouse button
// (press, hold, release), queued by the shared PointerQueue (platform/shared); Escape and the
// Android back key as back; the frame's real elapsed time; pause and resume on minimise, focus
// loss and the mobile lifecycle events; quit; clipboard; links; warnings through SDL_Log;
// preferences as JSON in SDL's per-user folder; the local date.
// Lacks: a safe area smaller than the window (SDL2 reports none on desktop), multi-touch
// gestures, right and middle buttons, the mouse wheel.
#include <SDL.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/host.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/prefs_file.h"
#include "platform/gles2/gl_surface.h"
#include "platform/shared/device_host.h"

namespace tarragon {

class TarragonApp;

// The first size of a portrait window on a display whose usable area is `usableW` x `usableH`:
// the canvas proportions at nine tenths of the height, narrowed to nine tenths of the width when
// that is the tighter side, and never more than the area itself.
void FirstWindowSize(int usableW, int usableH, int& w, int& h);

class Preloader;
// The atlases are drawn for a canvas of 1.5 pixels a unit (1080 pixels wide); a smaller screen
// shows them smaller, so they are kept at the size it shows them, with their smaller levels,
// where the device samples those at any size (their decoding told so, when `preload` is given),
// and the rooms at the scale it draws them unzoomed (GlSurface::ScaleAhead). A screen grown past
// `held` (the scale they are held at, 0 before the first call) reads them again. Gives the scale
// they are held at now.
float FitArt(GlSurface& gl, Preloader* preload, int screenW, int screenH, float held);

struct DesktopOptions {
  std::string data;           // the resource folder
  std::string prefsPath;      // empty: SDL's per-user folder
  bool memoryPrefs = false;   // keep preferences in memory only, never on disk
  int width = 0, height = 0;  // window size; 0 fits a portrait window to the display
  bool hidden = false;
  bool needDisplay = true;  // false: SDL's offscreen driver will do (pictures)
  bool audio = true;
  // Textures decoded ahead and taken when asked for; with it, songs are decoded after the first
  // frame and play from when they are ready.
  Preloader* preload = nullptr;
  // Told the drawable's size in pixels as soon as the window exists, before its GL context.
  std::function<void(int width, int height)> windowMade;
};

struct PumpResult {
  bool quit = false;
  std::optional<bool> paused;  // set when the application went to or came from the background
};

class SdlHost : public DeviceHost {
 public:
  SdlHost() = default;
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // False, with `error` set, when there is no display or no GL ES 2 context.
  bool Open(const DesktopOptions& options, std::string& error);
  PumpResult Pump();
  // Takes this frame's input from the queues and measures the frame time; a song that finished
  // decoding goes to the audio layer.
  void BeginFrame();
  // Work that waited for the first frame to be on screen starts now: decoding the songs asked for
  // and the pictures whose half-size copies the first frames drew (and, as the next frame begins,
  // opening the sound device).
  void AfterFirstFrame();
  // Start-up's work after the first frame is done: every picture that followed its copy is up and
  // the songs are in (or were not wanted).
  bool Settled() const;
  // Clears to the game's background colour and starts drawing; EndFrame shows it.
  void BeginDrawing();
  void EndDrawing(bool present = true);
  // One frame of the game: input, logic, and its drawing up to EndDrawing. A frame that fails to
  // draw is logged once; the shell has restored the drawing state and the next frame starts afresh.
  void Step(TarragonApp& app);
  bool Minimised() const;
  // Draws into an offscreen picture of this size, which is then the screen (screenshots).
  bool UseOffscreen(int width, int height);
  GlSurface& Gl() { return *surface; }
  SDL_Window* Window() { return window; }
  // Overrides the measured frame time (screenshots run at a fixed step).
  std::optional<float> fixedStep;

  int ScreenWidth() override { return drawableW; }
  int ScreenHeight() override { return drawableH; }
  PixelRect SafeArea() override;
  bool BackPressed() override { return back; }
  float FrameTime() override { return frameTime; }
  Surface& Drawing() override { return *surface; }
  bool LoadText(const std::string& name, std::string& out) override;

  ClipHandle LoadClip(const std::string& name) override;

  bool HasKey(const std::string& key) override { return prefs->HasKey(key); }
  std::string GetString(const std::string& key, const std::string& fallback) override {
    return prefs->GetString(key, fallback);
  }
  void SetString(const std::string& key, const std::string& value) override {
    prefs->SetString(key, value);
  }
  int GetInt(const std::string& key, int fallback) override { return prefs->GetInt(key, fallback); }
  void SetInt(const std::string& key, int value) override { prefs->SetInt(key, value); }
  void Flush() override;
  StoreTrouble SaveTrouble() override;

  int LocalDate() override;
  void SetClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  void Warn(const std::string& message) override;

 private:
  void UpdateDrawableSize();
  void ToPixels(float wx, float wy, float& px, float& py) const;
  void SetPaused(bool value, PumpResult& result);
  void TakeSongs();
  void Sharpen();
  void BuildProgramsIfSeen(const std::string& prefsPath);

  DesktopOptions options;
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::unique_ptr<DataFolder> files;
  std::unique_ptr<GlSurface> surface;
  std::unique_ptr<PrefsFile> prefs;
  struct ComingSong {
    std::string name;
    ClipHandle clip;
  };
  std::vector<ComingSong> songsComing;
  bool songsAsked = false;
  std::string driver, driverFile;  // the GL driver's name, and where to note it after frame one
  bool noFolder = false;           // no per-user folder: the store lives in memory only
  int drawableW = 1, drawableH = 1;
  int offscreenW = 0, offscreenH = 0;
  bool paused = false;
  bool sdlStarted = false;

  // Input of the current frame.
  bool back = false;
  float frameTime = 0;
  Uint64 lastCounter = 0;

  // Input waiting for its frame.
  int backPending = 0;
};

}  // namespace tarragon
