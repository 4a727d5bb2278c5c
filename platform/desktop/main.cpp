// tarragon: the game in a desktop window (SDL2, OpenGL ES 2, OpenAL).
//
//   tarragon [--data DIR] [--data-dir DIR]
//   tarragon --screenshot OUT.png [--size WxH] [--script FILE] [--frames N]   (tarragon-pictures)
//   tarragon --gallery OUT.png                                                (tarragon-pictures)
#include <SDL.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/tarragon_app.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/driver_warmup.h"
#include "platform/desktop/preload.h"
#include "platform/desktop/profile.h"
#include "platform/desktop/sdl_host.h"

namespace {

void Usage() {
  std::cout << "tarragon [--data DIR] [--data-dir DIR]\n"
               "tarragon --screenshot OUT.png [--size WxH] [--script FILE] [--frames N]\n"
               "tarragon --gallery OUT.png\n"
               "  --data DIR      the game's resources (default: beside the program)\n"
               "  --data-dir DIR  the folder of the saves (prefs.json), created when missing;\n"
               "                  also TARRAGON_DATA_DIR=DIR, the option wins (default: the\n"
               "                  per-user data folder)\n"
               "Mouse or touch plays; Escape goes back; F11 toggles fullscreen.\n"
               "Screenshots and the gallery are drawn by tarragon-pictures beside this program.\n";
}

// The picture tools play scripts through the headless session, which the game itself does not
// carry: the same command line goes on to the tool beside the executable.
int HandOverToPictures(char** argv) {
  std::string tool = "tarragon-pictures";
  if (char* base = SDL_GetBasePath()) {
    tool = std::string(base) + tool;
    SDL_free(base);
  }
  std::vector<char*> args;
  args.push_back(tool.data());
  for (char** a = argv + 1; *a; ++a) args.push_back(*a);
  args.push_back(nullptr);
  execv(tool.c_str(), args.data());
  std::cerr << "tarragon: could not start " << tool << ": " << std::strerror(errno) << "\n";
  return 1;
}

// The store's file in the chosen folder, which is created when missing. A folder that cannot be
// made or written still plays: the store's first write fails and the game tells the player.
std::string PrefsIn(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "tarragon: the save folder " << folder << " could not be made: " << error.message()
              << "\n";
  }
  return (std::filesystem::path(folder) / "prefs.json").string();
}

int Play(const std::string& data, const std::string& saves) {
  tarragon::StartupProfile profile;
  tarragon::StartupMark("program loaded, main entered");
#ifdef __GLIBC__
  // The decoded pixels are tens of megabytes, freed once uploaded: mapped on their own, they go
  // back to the system at once instead of staying in the worker threads' heaps.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  // The game takes no typed text, so the input method SDL opens on X11 needs no compose table:
  // reading the locale's (thousands of key sequences) is nine tenths of SDL's video start. Set
  // here, before any thread that could read the environment starts, and taken away once the
  // window is open, so that nothing started from the game (a link's browser) inherits it.
  const char* compose = std::getenv("XCOMPOSEFILE");
  bool composeSet = !compose && setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
  // Opening the window loads the GL driver, the largest libraries of the process: they are loaded
  // on a thread while SDL starts its video, which needs none of them.
  tarragon::DriverWarmUp driver;
  // Decoding the art takes longer than opening the window and the GL context: it starts first,
  // on threads of its own, and the loaders wait for whatever is not done yet. The song waits
  // for the first frame (SdlHost::LoadClip).
  tarragon::Preloader preload(data);
  // The first frames draw half-size copies of the big pictures (a quarter of the pixels to decode
  // and upload); the pictures themselves are decoded after the first frame, one at a time, and go
  // up in their place (SdlHost::BeginFrame).
  preload.SoftFirst("Art/atlas");
  preload.SoftFirst("Art/extras");
  preload.SoftFirst("Art/sky0");  // the first screen's backdrop for a new player
  tarragon::StartupMark("decoding threads started");
  tarragon::SdlHost host;
  tarragon::DesktopOptions options;
  options.data = data;
  options.preload = &preload;
  if (!saves.empty()) options.prefsPath = PrefsIn(saves);
  // The first backdrop covers this window: decoded to that size, never at the file's, and
  // reduced on its thread as soon as the window's size is known.
  options.windowMade = [&preload](int w, int h) { preload.Fit("Art/sky0", w, h); };
  std::string error;
  if (!host.Open(options, error)) {
    std::cerr << "tarragon: " << error << "\n";
    return 1;
  }
  driver.Wait();
  if (composeSet) unsetenv("XCOMPOSEFILE");
  preload.Fit("Art/sky0", host.ScreenWidth(), host.ScreenHeight());  // in case it changed
  host.Gl().CoverAhead("Art/sky0", host.ScreenWidth(), host.ScreenHeight());
  // Both atlases are kept at the size this window shows them (their half-size copies are smaller
  // still): the pictures that follow the copies are decoded to that size.
  float artScale =
      tarragon::FitArt(host.Gl(), &preload, host.ScreenWidth(), host.ScreenHeight(), 0);
  tarragon::TarragonApp app(host);
  app.StartUp();
  tarragon::StartupMark("game started (painter, saves, texts, screens, chimes, song)");
  bool presented = false;
  int page = -1;
  int trimIn = 0;
  while (true) {
    tarragon::PumpResult events = host.Pump();
    if (events.quit) {
      app.Quit();
      break;
    }
    if (events.paused) app.PauseChanged(*events.paused);
    if (host.Minimised()) {
      // Nothing shows: sleep until something happens instead of spinning.
      SDL_WaitEventTimeout(nullptr, 200);
      host.BeginFrame();
      continue;
    }
    Uint64 start = SDL_GetPerformanceCounter();
    artScale =
        tarragon::FitArt(host.Gl(), nullptr, host.ScreenWidth(), host.ScreenHeight(), artScale);
    host.Step(app);
    host.EndDrawing();
    if (!presented) {
      // Whatever was decoded ahead and not drawn by now is not worth its memory.
      presented = true;
      host.Gl().ForgetAhead();
#ifdef __GLIBC__
      // Start-up's garbage (the decoding threads' heaps, the shader compiler's) back to the
      // system: freed, it would otherwise stay resident for the whole session.
      malloc_trim(0);
#endif
      host.AfterFirstFrame();
    }
#ifdef __GLIBC__
    // What a new screen or start-up's later work freed (decoders' buffers, the shader compiler's
    // garbage, a picture's rows) goes back to the system once things are quiet for a second:
    // freed, it would stay resident in the heaps until the same sizes are asked for again.
    int shown = app.view ? static_cast<int>(app.view->page) : -1;
    if (shown != page || !host.Settled()) {
      page = shown;
      trimIn = 60;
    } else if (trimIn > 0 && --trimIn == 0) {
      malloc_trim(0);
    }
    // The shader compiler's tables, let go once no program is wanted, likewise.
    if (host.Gl().CompilerReleased()) malloc_trim(0);
#endif
    if (profile.Presented()) {
      app.Quit();
      break;
    }
    if (app.background) {
      // Unfocused or behind another window: the pause screen needs no 60 frames a second.
      SDL_WaitEventTimeout(nullptr, 100);
      continue;
    }
    // Where vertical sync is missing, keep to about 60 frames a second.
    double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) /
                   static_cast<double>(SDL_GetPerformanceFrequency());
    if (spent < 1.0 / 90) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string data, saves;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (arg == "--screenshot" || arg == "--gallery") {
      return HandOverToPictures(argv);
    } else if (arg == "--data" && i + 1 < argc) {
      data = argv[++i];
    } else if (arg == "--data-dir" && i + 1 < argc) {
      saves = argv[++i];
    } else {
      std::cerr << "tarragon: unknown argument " << arg << " (see --help)\n";
      return 2;
    }
  }
  if (data.empty()) data = tarragon::DefaultDataFolder();
  if (saves.empty()) {
    if (const char* env = std::getenv("TARRAGON_DATA_DIR"); env && *env) saves = env;
  }
  return Play(data, saves);
}
