/*
 * Draws the game into PNG files through a hidden window and an offscreen target. Screenshot either
 * runs the app on the SDL host, or plays a script in a headless session and has PaintThrough draw
 * the state it leaves with the real painter. Gallery lays out a sheet of all the art and some
 * sample texts. Both open the host with OpenOffscreen before any drawing, and finish in Save,
 * which reads the pixels back and gives the exit code.
 */
#include "platform/desktop/pictures.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "app/tarragon_app.h"
#include "locale/locale.h"
#include "platform/desktop/sdl_host.h"
#include "platform/headless/protocol.h"

namespace tarragon {

namespace {

bool OpenOffscreen(SdlHost& host, const PictureOptions& o, int w, int h) {
  DesktopOptions d;
  d.data = o.data;
  d.memoryPrefs = true;  // never the player's own saves
  d.hidden = true;
  d.needDisplay = false;
  d.audio = false;
  // The window's own size does not matter to the picture: UseOffscreen below sets the size that is
  // drawn and read back.
  d.width = 64;
  d.height = 64;
  std::string error;
  if (!host.Open(d, error)) {
    std::cerr << "tarragon: " << error << "\n";
    return false;
  }
  if (!host.UseOffscreen(w, h)) {
    std::cerr << "tarragon: the driver cannot draw a " << w << "x" << h << " picture\n";
    return false;
  }
  return true;
}

int Save(SdlHost& host, const std::string& out) {
  int w = 0, h = 0;
  std::vector<unsigned char> pixels = host.Gl().ReadPixels(w, h);
  if (!WritePng(out, pixels.data(), w, h)) {
    std::cerr << "tarragon: could not write " << out << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

bool WritePng(const std::string& path, const unsigned char* rgba, int width, int height) {
  // The window has no alpha of its own: write the picture opaque.
  std::vector<unsigned char> opaque(rgba, rgba + static_cast<size_t>(width) * height * 4);
  // Alpha is every fourth byte, starting at 3. The change is made in a copy because the caller's
  // pixels are const.
  for (size_t i = 3; i < opaque.size(); i += 4) opaque[i] = 255;
  return stbi_write_png(path.c_str(), width, height, 4, opaque.data(), width * 4) != 0;
}

// Needs app.view to be set. The backdrop covers the whole picture in pixels; the frame is then
// drawn in the portrait layout's units, moved and scaled by app.frame.
void PaintThrough(TarragonApp& app, CanvasPainter& painter, GlSurface& gl, int width, int height) {
  gl.SetTransform({});
  painter.Backdrop(app.view->Zone(), !app.view->IsJourney(), static_cast<float>(width),
                   static_cast<float>(height));
  const PortraitLayout& f = app.frame;
  gl.SetTransform({f.Left, f.Top, f.Scale, f.Scale});
  gl.BeginClip(0, 0, PortraitLayout::Width, f.Height());
  // The app's own painter is put back on both ways out, since `painter` belongs to the caller and
  // may not live as long as the app.
  Painter* recording = app.drawThrough;
  app.drawThrough = &painter;
  try {
    app.PaintFrame(true);
  } catch (const std::exception&) {
    app.drawThrough = recording;
    gl.EndClip();
    gl.SetTransform({});
    // The clip and transform are undone first, so Screenshot can report the error and still end
    // the frame normally.
    throw;
  }
  app.drawThrough = recording;
  gl.EndClip();
  gl.SetTransform({});
}

int Screenshot(const PictureOptions& o) {
  SdlHost host;
  if (!OpenOffscreen(host, o, o.width, o.height)) return 1;
  if (o.reducedArt) FitArt(host.Gl(), nullptr, o.width, o.height, 0);
  host.fixedStep = 1.0f / 60.0f;
  if (o.script.empty()) {
    TarragonApp app(host);
    app.StartUp();
    // The bound is inclusive: `frames` of 0 still draws one frame, and 10 draws eleven.
    for (int i = 0; i <= o.frames; ++i) {
      host.Pump();
      host.Step(app);
      host.EndDrawing(false);
    }
    return Save(host, o.out);
  }

  // The script plays through the shell over the headless host; the frame it leaves is then
  // drawn by the real painter at the picture's size.
  std::ifstream in(o.script);
  if (!in) {
    std::cerr << "tarragon: cannot read script " << o.script << "\n";
    return 1;
  }
  headless::Session session(o.data);
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines are skipped, including the lone \r that getline leaves from a file with Windows
    // line ends.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    std::cout << headless::Handle(session, line) << "\n";
  }
  // A script that never started the game gets a start at the picture's size: 400 by 800 sends
  // {"op":"start","screen":[400,800]}.
  if (!session.app) {
    std::string start = "{\"op\":\"start\",\"screen\":[" + std::to_string(o.width) + "," +
                        std::to_string(o.height) + "]}";
    std::cout << headless::Handle(session, start) << "\n";
  }
  // The session keeps ownership, so it has to outlive the drawing below.
  TarragonApp* app = session.app.get();
  if (!app || !app->view) {
    std::cerr << "tarragon: the script did not leave a running game\n";
    return 1;
  }
  CanvasPainter painter(
      host.Gl(),
      [&host](const std::string& name, std::string& out) { return host.LoadText(name, out); },
      [&host](const std::string& m) { host.WarnOnce(m); });
  // The script may have started the game at another screen size; the picture's size replaces it,
  // with the safe area covering all of it.
  session.host->screenWidth = o.width;
  session.host->screenHeight = o.height;
  session.host->safe = {0, 0, static_cast<float>(o.width), static_cast<float>(o.height)};
  // The app is not stepped here: each pass paints the state the script left.
  for (int i = 0; i <= o.frames; ++i) {
    app->Bounds();
    host.BeginDrawing();
    try {
      PaintThrough(*app, painter, host.Gl(), o.width, o.height);
    } catch (const std::exception& e) {
      // A frame that fails to draw is only warned about; the picture is still saved, and the exit
      // code depends on Save alone.
      host.WarnOnce(std::string("drawing failed: ") + e.what());
    }
    host.EndDrawing(false);
  }
  return Save(host, o.out);
}

int Gallery(const PictureOptions& o) {
  // Laid out before the window exists: the ids come from the coordinate files.
  std::vector<std::string> ids;
  {
    auto read = [&](const std::string& name) {
      std::ifstream in(o.data + "/Art/" + name + ".txt");
      std::string line;
      while (std::getline(in, line)) {
        // The id is the text before the first space, or the whole line without one: "coin 3 4"
        // gives "coin". A file that cannot be opened adds no ids.
        std::string id = line.substr(0, line.find(' '));
        if (!id.empty() && id.find_first_of("\r\t") == std::string::npos) ids.push_back(id);
      }
    };
    read("map");
    read("extras");
    read("pictures");
  }
  std::sort(ids.begin(), ids.end());
  // unique drops only neighbouring duplicates, so it relies on the sort; an id found in several
  // files gets one cell.
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  // The whole pictures follow the atlas images: the six skies and the six rooms.
  std::vector<std::string> pictures;
  for (const char* kind : {"sky", "room"})
    for (int zone = 0; zone < 6; ++zone) pictures.push_back(kind + std::to_string(zone));
  // Counted before the whole pictures are appended: from this index on, the drawing loop loads a
  // texture instead of asking the painter for an atlas image.
  size_t atlasImages = ids.size();
  ids.insert(ids.end(), pictures.begin(), pictures.end());
  constexpr int Columns = 10, CellW = 180, CellH = 200, Margin = 20;
  // Rounded up so a part-filled last row has its space: 59 ids take 6 rows.
  int rows = (static_cast<int>(ids.size()) + Columns - 1) / Columns;
  const int textTop = Margin + rows * CellH + 20;
  const int sizes[] = {18, 28, 44};
  std::vector<std::string> keys = {"@liftFood", "@burned"};
  const int lineH = 64;
  // Four languages, three sizes and two keys make 24 lines, 1536 pixels in all. The 4 and the 2
  // repeat the language loop's bound and the length of `keys`, so they must change with them or
  // the sheet's height no longer fits the text.
  int textLines = 4 * static_cast<int>(std::size(sizes)) * 2;
  int width = Margin * 2 + Columns * CellW;
  int height = textTop + textLines * lineH + Margin;

  SdlHost host;
  if (!OpenOffscreen(host, o, width, height)) return 1;
  std::string dictionary, forms;
  host.LoadText("Dictionary", dictionary);
  host.LoadText("Forms", forms);
  Locale::Init(dictionary, forms);
  CanvasPainter painter(
      host.Gl(),
      [&host](const std::string& name, std::string& out) { return host.LoadText(name, out); },
      [&host](const std::string& m) { host.WarnOnce(m); });
  host.BeginDrawing();
  GlSurface& gl = host.Gl();
  gl.SetTransform({});
  painter.Box(0, 0, static_cast<float>(width), static_cast<float>(height), 0x141D1B, 0, 1);
  for (size_t i = 0; i < ids.size(); ++i) {
    // Cells fill row by row: index 23 is column 3 of row 2, at x = 20 + 540 and y = 20 + 400.
    float cx = static_cast<float>(Margin + static_cast<int>(i % Columns) * CellW);
    float cy = static_cast<float>(Margin + static_cast<int>(i / Columns) * CellH);
    painter.Box(cx + 4, cy + 4, CellW - 8, CellH - 8, 0x24302D, 12, 1);
    if (i >= atlasImages) {
      TextureHandle t = gl.LoadTexture("Art/" + ids[i]);
      gl.DrawTextureCover(t, cx + 15, cy + 10, 150, 150);
      // Released as soon as it is drawn, so this loop holds one whole picture at a time.
      gl.ReleaseTexture(t);
    } else {
      // Fits the image into a 150 pixel square by its width over height: a ratio of 2 gives 150 by
      // 75, and 0.5 would give a height of 300, so it becomes 75 by 150. The shorter side is
      // centred.
      float r = painter.Ratio(ids[i]);
      float w = 150, h = 150 / r;
      if (h > 150) h = 150, w = 150 * r;
      painter.Image(ids[i], cx + (CellW - w) / 2, cy + 10 + (150 - h) / 2, w, h, 0xFFFFFF);
    }
    painter.Text(ids[i], cx + CellW / 2.0f, cy + 178, 16, 0xEEE6CF, CellW - 12);
  }
  float y = static_cast<float>(textTop);
  for (int size : sizes) {
    for (const std::string& key : keys) {
      for (int lang = 0; lang < 4; ++lang) {
        // The colour alternates with the language, so neighbouring lines are easy to tell apart.
        painter.Text(Locale::Display(key, lang), width / 2.0f, y + lineH / 2.0f,
                     static_cast<float>(size), lang % 2 ? 0xF4C95D : 0xEEE6CF,
                     static_cast<float>(width - 2 * Margin));
        y += lineH;
      }
    }
  }
  host.EndDrawing(false);
  return Save(host, o.out);
}

}  // namespace tarragon
