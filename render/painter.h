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
  // Where a broken paragraph's two lines go: their centres and their font size.
  struct TwoLines {
    float top = 0, bottom = 0, size = 0;
  };
  // A text that may take two lines: on one line centred on (x, y) when it fits `width` at a
  // readable size, else broken at a space into the two lines of `lines`. Each line is drawn by
  // Text, so it still shrinks if it must.
  void Paragraph(const std::string& text, float x, float y, float size, int color, float width,
                 const TwoLines& lines) {
    if (!Break(text, size, width, upper, lower)) {
      Text(text, x, y, size, color, width);
      return;
    }
    Text(upper, x, lines.top, lines.size, color, width);
    Text(lower, x, lines.bottom, lines.size, color, width);
  }
  // Whether `text` at `size` would shrink below `Readable` of its size to fit `width` and reads
  // larger broken at a space into two lines; if so, the line to draw on top and the one under it.
  // Texts arrive in drawing order, so a right-to-left text's first line is the end of its string.
  // A painter that cannot measure text never breaks one.
  virtual bool Break(const std::string& text, float size, float width, std::string& top,
                     std::string& bottom) {
    (void)text, (void)size, (void)width, (void)top, (void)bottom;
    return false;
  }
  static constexpr float Readable = 0.8f;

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
  // The two lines of the last Paragraph, kept so that a frame's paragraphs reuse their storage.
  std::string upper, lower;
  // An id without proportions must not turn into an infinite height.
  static float FittedHeight(float width, float ratio) {
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
    return width / ratio;
  }
};

}  // namespace tarragon
