#pragma once
#include <cmath>
#include <string>

namespace tarragon {

// All drawing of the game goes through these operations, in canvas units.
class Painter {
 public:
  virtual ~Painter() = default;
  virtual void Image(const std::string& id, float x, float y, float w, float h, int color) = 0;
  virtual void Box(float x, float y, float w, float h, int color, float radius, float opacity) = 0;
  virtual void Text(const std::string& text, float x, float y, float size, int color,
                    float width) = 0;
  virtual float Ratio(const std::string& id) = 0;
  // A picture that a coming screen draws (the room behind the floor, asked for on the screen
  // before it): its loading may start now, so that it is there when that screen shows.
  virtual void Prepare(const std::string& id) { (void)id; }
  // Of a room picture, only the middle `width` of its width and the top `height` of its height
  // ever show on this floor (no camera pans past the wings that are open, nor below the panel at
  // the bottom): a room read from now on may keep that much of it alone, and one kept smaller is
  // read again.
  virtual void RoomShows(float width, float height) { (void)width, (void)height; }

  // Picture `id`, `width` wide and as high as its proportions make it, centred on (cx, cy): the
  // screens' most common drawing. A painter that keeps its pictures in a table answers the
  // proportions and the drawing from one lookup.
  virtual void Fitted(const std::string& id, float cx, float cy, float width, int color) {
    float height = FittedHeight(width, Ratio(id));
    Image(id, cx - width / 2, cy - height / 2, width, height, color);
  }

 protected:
  // An id without proportions must not turn into an infinite height.
  static float FittedHeight(float width, float ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
    return width / ratio;
  }
};

}  // namespace tarragon
