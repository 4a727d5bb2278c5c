#include "platform/desktop/sdl_host.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/links.h"
#include "app/portrait_layout.h"
#include "app/tarragon_app.h"
#include "model/vocabulary.h"
#include "platform/desktop/preload.h"
#include "platform/desktop/profile.h"
#include "render/canvas_painter.h"

namespace tarragon {

float FitArt(GlSurface& gl, Preloader* preload, int screenW, int screenH, float held) {
  constexpr float ArtPixelsPerUnit = 1.5f;
  constexpr int ArtWidth = 2048;
  constexpr int Heights[] = {CanvasPainter::AtlasHeight, CanvasPainter::ExtrasHeight};
  constexpr const char* Names[] = {"Art/atlas", "Art/extras"};
  // The rooms are made with 2 texels a unit (2592 for the floor's 1296) and drawn, unzoomed in
  // the first wing, at the screen's pixels a unit: where the atlases are kept smaller than their
  // files (CoverSize leaves them whole within a tenth, as on a 1080 x 1920 screen) they are kept
  // at that (no levels: any device samples them at any size). Zoomed in, or on a grown window,
  // the room drawn is read again at its full size.
  constexpr float RoomTexelsPerUnit = 2;
  PortraitLayout layout(0, 0, static_cast<float>(screenW), static_cast<float>(screenH));
  float scale = std::min(1.0f, layout.Scale / ArtPixelsPerUnit);
  if (held > 0 && scale <= held) return held;
  int keptW = ArtWidth, keptH = Heights[0];
  CoverSize(ArtWidth, Heights[0], static_cast<int>(std::ceil(ArtWidth * scale - 1e-3f)),
            static_cast<int>(std::ceil(static_cast<float>(Heights[0]) * scale - 1e-3f)), keptW,
            keptH);
  for (int realm = 0; realm < RealmCount; ++realm)
    gl.ScaleAhead("Art/room" + std::to_string(realm),
                  keptW < ArtWidth ? layout.Scale / RoomTexelsPerUnit : 0);
  if (!gl.AnySizeLevels()) return 1;
  for (int i = 0; i < 2; ++i) {
    int w = static_cast<int>(std::ceil(ArtWidth * scale - 1e-3f));
    int h = static_cast<int>(std::ceil(static_cast<float>(Heights[i]) * scale - 1e-3f));
    if (preload) preload->Fit(Names[i], w, h);
    if (held > 0)
      gl.Refit(Names[i], w, h);
    else
      gl.CoverAhead(Names[i], w, h);
  }
  return scale;
}

void FirstWindowSize(int usableW, int usableH, int& w, int& h) {
  usableW = std::max(usableW, 180);
  usableH = std::max(usableH, 300);
  h = std::min(std::max(480, usableH * 9 / 10), usableH);
  w = h * 720 / 1400;
  int widest = usableW * 9 / 10;
  if (w > widest) {
    w = widest;
    h = w * 1400 / 720;
  }
}

namespace {

// The clear colour of the game, RGB (13, 22, 22).
constexpr Rgba Background{13 / 255.0f, 22 / 255.0f, 22 / 255.0f, 1};

constexpr const char* NoDisplay =
    "no display found; start the game from a desktop session, or without one as "
    "'xvfb-run tarragon'";

}  // namespace

SdlHost::~SdlHost() {
  if (prefs) prefs->Flush();
  prefs.reset();  // joins the writer thread: the last save is on disk before SDL shuts down
  audio.reset();
  if (context) SDL_GL_MakeCurrent(window, context);
  surface.reset();
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  if (sdlStarted) SDL_Quit();
}

bool SdlHost::Open(const DesktopOptions& opts, std::string& error) {
  options = opts;
  // Touch and mouse are read separately, each from its own events; no synthesised copies.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
#if defined(__linux__) && !defined(__ANDROID__)
  // Asked before SDL starts, so its probing of absent display servers prints nothing.
  auto unset = [](const char* name) {
    const char* v = SDL_getenv(name);
    return !v || !*v;
  };
  if (opts.needDisplay && unset("DISPLAY") && unset("WAYLAND_DISPLAY") &&
      unset("SDL_VIDEODRIVER")) {
    error = NoDisplay;
    return false;
  }
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display available (") + SDL_GetError() + ")";
    return false;
  }
  sdlStarted = true;
  StartupMark("SDL video started");
  // Without a display SDL falls back to drivers that show nothing; a player would see no window.
  const char* driver = SDL_GetCurrentVideoDriver();
  bool invisible =
      driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (opts.needDisplay && invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
    error = NoDisplay;
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  int w = opts.width, h = opts.height;
  if (w <= 0 || h <= 0) {
    SDL_Rect usable{0, 0, 720, 1400};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 720, 1400};
    FirstWindowSize(usable.w, usable.h, w, h);
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (opts.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  window =
      SDL_CreateWindow("Tarragon", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) {
    error = std::string("no window could be opened (") + SDL_GetError() + ")";
    return false;
  }
  SDL_SetWindowMinimumSize(window, 180, 300);
  StartupMark("window opened");
  if (opts.windowMade) {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    opts.windowMade(std::max(1, dw), std::max(1, dh));
  }
  context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("no OpenGL ES 2.0 context could be made (") + SDL_GetError() + ")";
    return false;
  }
  SDL_GL_MakeCurrent(window, context);
  // Vertical sync paces the frames; where the driver has none, the loop sleeps instead.
  if (SDL_GL_SetSwapInterval(1) != 0) SDL_GL_SetSwapInterval(0);
  StartupMark("GL context made");
  files = std::make_unique<DataFolder>(opts.data, opts.preload);
  surface = std::make_unique<GlSurface>(*files);
  surface->warn = [this](const std::string& m) { WarnOnce(m); };
  if (!surface->Ready()) {
    error = "the OpenGL ES 2.0 shaders could not be built";
    return false;
  }
  StartupMark("GL programs built");
  auto warn = [this](const std::string& m) { Warn(m); };
  // The game's own start opens the sound device as the frame after the first begins:
  // the clips and the music made before are kept for it, and nothing plays before a frame shows.
  audio = std::make_unique<AlAudio>(warn, opts.audio, !opts.preload);
  std::string prefsPath;
  if (!opts.memoryPrefs) {
    prefsPath = opts.prefsPath;
    if (prefsPath.empty()) {
      if (char* dir = SDL_GetPrefPath("Tarragon", "Tarragon")) {
        prefsPath = std::string(dir) + "prefs.json";
        SDL_free(dir);
      } else {
        Warn("no folder for saves; progress is kept only while the game runs");
        noFolder = true;
      }
    }
  }
  prefs = std::make_unique<PrefsFile>(prefsPath, warn);
  prefs->WriteInBackground();
  StartupMark("preference file read");
  BuildProgramsIfSeen(prefsPath);
  UpdateDrawableSize();
  lastCounter = SDL_GetPerformanceCounter();
  return true;
}

// A software GL compiles each program at its first draw and keeps the result on disk for the next
// run. On a driver that has not seen the game, the first frame is drawn by one program and the
// others follow a frame at a time (GlSurface::LinkLater); once it has (its name is in the save
// folder since a run reached its first frame), they are all built now, since the cheaper ones
// then draw the first frame sooner than the one program does.
void SdlHost::BuildProgramsIfSeen(const std::string& prefsPath) {
  if (prefsPath.empty()) return;
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  driver = std::string(renderer ? renderer : "?") + " / " + (version ? version : "?") + "\n";
  driverFile = (std::filesystem::path(prefsPath).parent_path() / "driver.txt").string();
  std::string seen;
  if (!ReadWholeFile(driverFile, seen) || seen != driver) return;
  while (surface->LinkLater()) {
  }
  driverFile.clear();  // nothing to write
  StartupMark("every GL program built (this driver ran the game before)");
}

bool SdlHost::UseOffscreen(int w, int h) {
  if (!surface->UseOffscreen(w, h)) return false;
  offscreenW = w;
  offscreenH = h;
  UpdateDrawableSize();
  return true;
}

void SdlHost::UpdateDrawableSize() {
  if (offscreenW > 0) {
    drawableW = offscreenW;
    drawableH = offscreenH;
    return;
  }
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window, &w, &h);
  drawableW = std::max(1, w);
  drawableH = std::max(1, h);
}

void SdlHost::ToPixels(float wx, float wy, float& px, float& py) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window, &ww, &wh);
  float sx = static_cast<float>(drawableW) / static_cast<float>(std::max(1, ww));
  float sy = static_cast<float>(drawableH) / static_cast<float>(std::max(1, wh));
  px = wx * sx;
  py = static_cast<float>(drawableH) - wy * sy;
}

bool SdlHost::Minimised() const {
  return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlHost::SetPaused(bool value, PumpResult& result) {
  if (value == paused) return;
  paused = value;
  result.paused = value;
  if (value) {
    // A gesture cannot outlive the focus: its release would arrive at another window.
    pointer.Drop();
  }
}

PumpResult SdlHost::Pump() {
  PumpResult result;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        result.quit = true;
        break;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERBACKGROUND:
        SetPaused(true, result);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false, result);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_HIDDEN:
            SetPaused(true, result);
            break;
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_SHOWN:
            if (!Minimised()) SetPaused(false, result);
            break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
            UpdateDrawableSize();
            break;
          default:
            break;
        }
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
          backPending++;
        } else if (e.key.keysym.sym == SDLK_F11) {
          bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
          SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
          UpdateDrawableSize();
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        float px = e.tfinger.x * static_cast<float>(drawableW);
        float py = (1.0f - e.tfinger.y) * static_cast<float>(drawableH);
        if (e.type == SDL_FINGERDOWN) {
          pointer.FingerDown(e.tfinger.fingerId, px, py);
        } else if (e.type == SDL_FINGERMOTION) {
          pointer.FingerMove(e.tfinger.fingerId, px, py);
        } else {
          pointer.FingerUp(e.tfinger.fingerId, px, py);
        }
        break;
      }
      case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        float px = 0, py = 0;
        ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), px, py);
        pointer.MouseMove(px, py);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        float px = 0, py = 0;
        ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y), px, py);
        pointer.MouseButton(e.type == SDL_MOUSEBUTTONDOWN, px, py);
        break;
      }
      default:
        break;
    }
  }
  return result;
}

void SdlHost::BeginFrame() {
  Uint64 now = SDL_GetPerformanceCounter();
  frameTime = static_cast<float>(static_cast<double>(now - lastCounter) /
                                 static_cast<double>(SDL_GetPerformanceFrequency()));
  lastCounter = now;
  if (fixedStep) frameTime = *fixedStep;
  if (songsAsked && !audio->Opened()) {
    // The frame after the first. Where no device opened, nothing would play the songs: they are
    // not decoded (megabytes of samples and a decoder's work for nothing).
    audio->Open();
    if (!audio->Audible()) songsComing.clear();
    for (const ComingSong& s : songsComing) options.preload->Song(s.name);
  }
  if (songsAsked) Sharpen();
  audio->Check();
  TakeSongs();

  back = backPending > 0;
  if (back) backPending--;

  pointer.NextFrame();
}

void SdlHost::Step(TarragonApp& app) {
  BeginFrame();
  app.RunFrame();
  StartupMark("first frame's logic");
  BeginDrawing();
  try {
    app.PaintFrame(true);
  } catch (const std::exception& e) {
    WarnOnce(std::string("a frame could not be drawn: ") + e.what());
  } catch (...) {
    WarnOnce("a frame could not be drawn");
  }
  StartupMark("first frame's drawing, up to the GL calls");
}

void SdlHost::BeginDrawing() {
  UpdateDrawableSize();
  surface->BeginFrame(drawableW, drawableH, Background);
}

void SdlHost::EndDrawing(bool present) {
  surface->EndFrame();
  StartupMark("first frame's GL draws (shaders compile here under software GL)");
  if (present) SDL_GL_SwapWindow(window);
}

PixelRect SdlHost::SafeArea() {
  return {0, 0, static_cast<float>(drawableW), static_cast<float>(drawableH)};
}

bool SdlHost::LoadText(const std::string& name, std::string& out) {
  return files->Text(name, out);
}

ClipHandle SdlHost::LoadClip(const std::string& name) {
  std::string path = options.data + "/" + name + ".ogg";
  if (options.preload) {
    // Decoding the whole song takes longer than the rest of start-up: the first frame does not
    // wait for it, nor share the processor with it. The clip is silent until its samples are in
    // and plays from then on if it was asked to. A missing file is still told at once.
    if (access(path.c_str(), R_OK) != 0) return 0;
    ClipHandle clip = audio->CreatePending();
    if (audio->Opened() && !audio->Audible()) return clip;  // silent: never decoded
    songsComing.push_back({name, clip});
    if (audio->Opened()) options.preload->Song(name);
    return clip;
  }
  return audio->LoadSong(DecodeSong(path));
}

void SdlHost::AfterFirstFrame() {
  if (!driverFile.empty()) {
    // Best effort: without it the next run only builds its programs a frame at a time.
    std::ofstream(driverFile, std::ios::binary | std::ios::trunc) << driver;
    driverFile.clear();
  }
  if (songsAsked || !options.preload) return;
  songsAsked = true;
  options.preload->StartSharp();  // the songs are asked for once the device opened
}

bool SdlHost::Settled() const {
  if (!options.preload) return true;
  return songsAsked && audio->Opened() && songsComing.empty() &&
         options.preload->Sharpening().empty();
}

// The first frames were drawn from half-size copies of the big pictures: each picture itself
// goes up in place of its copy. One whose rows come as they are decoded goes up as they come,
// into storage of its own beside the copy, which it replaces once whole: it is never held whole
// beside the driver's storage for it, and its decoder keeps at most a few megabytes ahead of the
// frames (GrowingImage::Lead). Any other goes up once decoded, one a frame (an upload holds its
// frame up). The pictures are decoded one at a time (Preloader::StartSharp), so two large ones
// are never held at once.
void SdlHost::Sharpen() {
  options.preload->StartSharp();  // the next picture once the one before is decoded
  std::vector<std::string> sharpening = options.preload->Sharpening();
  auto among = [](const std::vector<std::string>& names, const std::string& name) {
    return !name.empty() && std::find(names.begin(), names.end(), name) != names.end();
  };
  std::vector<std::string> growing;
  for (const std::string& name : sharpening) {
    // The atlas waits for the extras stacked below it (see below), which begin now; its decoder
    // waits at its lead meanwhile.
    if (std::string below = surface->StackedAbove(name); among(sharpening, below)) {
      options.preload->StartSharp(below);
      continue;
    }
    std::shared_ptr<GrowingImage> rows = options.preload->SharpGrowing(name);
    if (!rows) continue;
    GlSurface::Growth g = surface->Grow(name, *rows);
    if (g == GlSurface::Growth::Waiting) growing.push_back(name);
    if (g == GlSurface::Growth::Done) options.preload->DropSharp(name);
  }
  sharpening = options.preload->Sharpening();
  for (const std::string& name : sharpening) {
    // Of two pictures stacked in one texture, the smaller one below goes up first, into a new
    // texture with room above it for the other, which follows once it is there: the new
    // texture is never made while the larger one's pixels and its copy are both held.
    if (!options.preload->SharpReady(name) || among(growing, name) ||
        among(sharpening, surface->StackedAbove(name)))
      continue;
    std::string above = surface->StackedBelow(name);
    surface->Sharper(name, among(sharpening, above) ? above : std::string());
    options.preload->DropSharp(name);  // not drawn (a copy nobody took): let go
    return;
  }
}

void SdlHost::TakeSongs() {
  if (!songsAsked) return;
  for (size_t i = 0; i < songsComing.size();) {
    const ComingSong& s = songsComing[i];
    if (!options.preload->SongReady(s.name)) {
      ++i;
      continue;
    }
    DecodedSong song;
    options.preload->TakeSong(s.name, song);
    if (song.Empty()) {
      Warn("song " + s.name + " cannot be decoded: its music is quiet");
    } else {
      audio->FillSong(s.clip, song);
    }
    songsComing.erase(songsComing.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void SdlHost::Flush() {
  if (prefs) prefs->Flush();
}

StoreTrouble SdlHost::SaveTrouble() {
  if (noFolder) return StoreTrouble::Failed;
  int error = prefs ? prefs->LastError() : 0;
  switch (error) {
    case 0:
      return StoreTrouble::None;
    case EROFS:
    case EACCES:
    case EPERM:
      return StoreTrouble::ReadOnly;
    case ENOSPC:
    case EDQUOT:
      return StoreTrouble::Full;
    default:
      return StoreTrouble::Failed;
  }
}

int SdlHost::LocalDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

void SdlHost::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) WarnOnce("clipboard unavailable");
}

void SdlHost::OpenUrl(const std::string& url) {
  if (!OpenableLink(url)) {
    Warn("refused to open link: " + url);
    return;
  }
  if (SDL_OpenURL(url.c_str()) != 0) Warn(std::string("could not open link: ") + SDL_GetError());
}

void SdlHost::Warn(const std::string& message) {
  SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s", message.c_str());
}

}  // namespace tarragon
