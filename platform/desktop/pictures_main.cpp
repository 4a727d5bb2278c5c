// tarragon-pictures: the desktop renderer's pictures without a window.
//
//   tarragon-pictures --screenshot OUT.png [--size WxH] [--script FILE] [--frames N] [--data DIR]
//   tarragon-pictures --gallery OUT.png [--data DIR]
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/desktop/data_folder.h"
#include "platform/desktop/pictures.h"

namespace {

// Turns the command line into one PictureOptions and hands it to Screenshot or Gallery, whose
// result becomes the exit status. Options are read left to right, so a repeated one replaces the
// earlier value, and no picture is started until the whole line has been accepted.
void Usage() {
  std::cout << "tarragon-pictures --screenshot OUT.png [--size WxH] [--script FILE] [--frames N]\n"
               "                  [--reduced-art]\n"
               "tarragon-pictures --gallery OUT.png\n"
               "Both take --data DIR; the script is tarragon-headless JSON Lines.\n"
               "--reduced-art keeps the atlases at the size the picture's screen shows them,\n"
               "as the game does on a screen narrower than 1080 pixels.\n";
}

}  // namespace

int main(int argc, char** argv) {
  tarragon::PictureOptions pictures;
  pictures.data = "";
  std::string mode;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // An option that needs a value matches only when another argument follows; a trailing
    // "--script" therefore ends as an unknown argument.
    bool more = i + 1 < argc;
    if (arg == "--help" || arg == "-h") {
      Usage();
      return 0;
    } else if (arg == "--data" && more) {
      pictures.data = argv[++i];
    } else if ((arg == "--screenshot" || arg == "--gallery") && more) {
      mode = arg;
      pictures.out = argv[++i];
    } else if (arg == "--script" && more) {
      pictures.script = argv[++i];
    } else if (arg == "--reduced-art") {
      pictures.reducedArt = true;
    } else if (arg == "--frames" && more) {
      // Clamped to 0 to 600: "900" gives 600, "-5" gives 0, and so does text without a leading
      // number.
      pictures.frames = std::max(0, std::min(600, std::atoi(argv[++i])));
    } else if (arg == "--size" && more) {
      int w = 0, h = 0;
      // Both numbers must be read: "1080" alone fills only w and is refused.
      if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2 || w < 1 || h < 1 || w > 8192 || h > 8192) {
        std::cerr << "tarragon: --size wants WxH, each 1 to 8192\n";
        return 2;
      }
      pictures.width = w;
      pictures.height = h;
    } else {
      std::cerr << "tarragon: unknown argument " << arg << " (see --help)\n";
      return 2;
    }
  }
  // Also reached by an explicitly empty --data.
  if (pictures.data.empty()) pictures.data = tarragon::DefaultDataFolder();
  if (mode == "--screenshot") return tarragon::Screenshot(pictures);
  if (mode == "--gallery") return tarragon::Gallery(pictures);
  // No mode was given, so this counts as an error, unlike --help.
  Usage();
  return 2;
}
