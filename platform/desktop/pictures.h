#pragma once
// Pictures the desktop build can write instead of opening a window: a screenshot of the game
// after an optional headless script, and a contact sheet of the art and the type.
#include <string>

namespace tarragon {

struct PictureOptions {
  std::string data;
  std::string out;
  std::string script;  // tarragon-headless JSON Lines, run before the picture is taken
  int width = 1080, height = 2400;
  int frames = 3;  // frames run before the one written, so the first-frame work has settled
  bool reducedArt = false;  // the atlases kept at the size this screen shows them, as the game does
};

// Both return the process exit status, after one line on stderr when they fail.
int Screenshot(const PictureOptions& options);
int Gallery(const PictureOptions& options);

class TarragonApp;
class CanvasPainter;
class GlSurface;
// Draws the shell's current screen through `painter` on `gl`, as PaintFrame does, for a shell
// that runs over another host (the headless one of a script). The frame must be begun.
void PaintThrough(TarragonApp& app, CanvasPainter& painter, GlSurface& gl, int width, int height);

bool WritePng(const std::string& path, const unsigned char* rgba, int width, int height);

}  // namespace tarragon
