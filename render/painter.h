#pragma once
#include <string>

namespace tarragon {

// All drawing of the game goes through these four operations, in canvas units.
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
};

}  // namespace tarragon
