#pragma once
// The one Painter: atlas images, rounded boxes and two-font text over the host's drawing layer.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "render/painter.h"
#include "render/surface.h"
#include "render/text_runs.h"

namespace tarragon {

using TextLoader = std::function<bool(const std::string& name, std::string& out)>;
using Warner = std::function<void(const std::string& message)>;

// The one text style every label shares; each call sets it afresh.
struct TextStyle {
  int fontSize = 0;
};

class CanvasPainter : public Painter {
 public:
  // Loads both atlases with their coordinate files and both fonts at once.
  CanvasPainter(Surface& surface, TextLoader loadText, Warner warn = {});
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  // An id in neither coordinate file throws std::out_of_range (the frame is abandoned).
  void Image(const std::string& id, float x, float y, float w, float h, int color) override;
  void Box(float x, float y, float w, float h, int color, float radius, float opacity) override;
  void Text(const std::string& text, float x, float y, float size, int color, float width) override;
  float Ratio(const std::string& id) override;

  // The realm's sky over the whole screen, in pixels (the transform is identity).
  void Backdrop(int zone, bool dim, float screenWidth, float screenHeight);
  static Rgba Tint(int rgb, float alpha);

  // The atlases' heights, as the art build packs them (both are 2048 wide).
  static constexpr int AtlasHeight = 4096;
  static constexpr int ExtrasHeight = 1024;
  // Reads the coordinate file "Art/" + file, for a texture 2048 wide and `height` high.
  void ReadAtlas(const std::string& file, int height);
  // Reads "Art/pictures": the pictures kept out of the atlases, one "id width height" a line.
  void ReadPictures();
  float MeasureRuns(std::string_view value, bool rtl);

  Surface& surface;
  TextLoader loadText;
  Warner warn;
  TextureHandle atlas = 0;
  TextureHandle extras = 0;
  FontHandle arabic = 0;
  FontHandle latin = 0;
  std::unordered_map<std::string, UvRect> uv;
  std::unordered_map<std::string, float> ratio;
  std::unordered_set<std::string> extraIds;
  // Big pictures of their own (the bosses), loaded when first drawn. A screen shows at most two
  // at a time, so the last two drawn stay loaded and the older one makes way for a third.
  std::unordered_set<std::string> pictureIds;
  struct Held {
    std::string id;
    TextureHandle texture = 0;
  };
  std::array<Held, 2> held;
  size_t lastHeld = 0;
  TextureHandle sky = 0;
  TextureHandle room = 0;
  int skyZone = -1;
  std::string roomId;
  TextStyle style;
  std::string content;

 private:
  // Warns once for an id that no coordinate file or picture list names.
  void Unknown(const std::string& id);
  // Warns once when a texture could not be loaded: missing or damaged, it draws nothing.
  TextureHandle Checked(TextureHandle texture, const std::string& name);
  TextureHandle Picture(const std::string& id);
  std::unordered_set<std::string> reported;
};

}  // namespace tarragon
