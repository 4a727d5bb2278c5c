#pragma once
// The immediate-mode drawing layer that CanvasPainter draws on. Coordinates are pixels of the
// current transform's input space, x right and y down. The desktop host implements it over
// OpenGL ES 2; the headless host records what would be drawn.
#include <string>

namespace tarragon {

struct Rgba {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Rgba&) const = default;
};

// Translation and uniform-or-not scale: all the shell ever sets.
struct Transform {
  float tx = 0, ty = 0, sx = 1, sy = 1;
  bool operator==(const Transform&) const = default;
};

struct UvRect {
  float u = 0, v = 0, w = 0, h = 0;  // normalised, origin at the bottom-left of the texture
};

using TextureHandle = int;  // 0 means none
using FontHandle = int;     // 0 means none

class Surface {
 public:
  virtual ~Surface() = default;

  virtual TextureHandle LoadTexture(const std::string& name) = 0;  // "Art/atlas"; 0 when missing
  // A picture only ever drawn covering a screen of at most `width` x `height` pixels (a
  // backdrop): the layer may keep it reduced to what that needs.
  virtual TextureHandle LoadCover(const std::string& name, int width, int height) {
    (void)width, (void)height;
    return LoadTexture(name);
  }
  // A texture wanted soon: the handle is given at once and the picture read meanwhile; drawing
  // it before it is ready waits for it (never an empty frame). The same as LoadTexture where
  // reading cannot happen meanwhile.
  virtual TextureHandle LoadTextureAhead(const std::string& name) { return LoadTexture(name); }
  // A picture only ever seen through this part of it (a room whose camera never shows its far
  // ends): loaded from now on, the layer may keep that part alone. Drawn whole, it then draws
  // that part where it lies in the whole, and nothing beyond it.
  virtual void ShowPart(const std::string& name, const UvRect& part) { (void)name, (void)part; }
  // Two pictures of one width that are drawn on the same screens (the two atlases), `second`
  // having `secondRows` rows for every `firstRows` of `first`: a layer may keep both in one
  // texture, the second below the first, so that what is drawn from both needs one. Said before
  // either is loaded.
  virtual void Stack(const std::string& first, const std::string& second, int firstRows,
                     int secondRows) {
    (void)first, (void)second, (void)firstRows, (void)secondRows;
  }
  virtual void ReleaseTexture(TextureHandle texture) = 0;
  virtual FontHandle LoadFont(const std::string& name) = 0;  // "moon", "Latin"; 0 when missing

  virtual Transform GetTransform() = 0;
  virtual void SetTransform(const Transform& t) = 0;
  virtual Rgba GetTint() = 0;
  virtual void SetTint(const Rgba& tint) = 0;
  virtual void BeginClip(float x, float y, float w, float h) = 0;
  virtual void EndClip() = 0;

  // Whole texture stretched into the rectangle.
  virtual void DrawTexture(TextureHandle texture, float x, float y, float w, float h) = 0;
  // Whole texture scaled to cover the rectangle, aspect kept, overflow cropped equally.
  virtual void DrawTextureCover(TextureHandle texture, float x, float y, float w, float h) = 0;
  // Part of a texture, alpha blended.
  virtual void DrawTexturePart(TextureHandle texture, const UvRect& uv, float x, float y, float w,
                               float h) = 0;
  // The same, of a picture known to be fully clear outside `shown` (within `uv`): a layer may
  // leave undrawn the pixels that would only show clear texels.
  virtual void DrawTextureShown(TextureHandle texture, const UvRect& uv, const UvRect& shown,
                                float x, float y, float w, float h) {
    (void)shown;
    DrawTexturePart(texture, uv, x, y, w, h);
  }
  virtual void FillRoundRect(float x, float y, float w, float h, float radius,
                             const Rgba& color) = 0;
  // One line of UTF-8 text from the rectangle's left edge, centred on its middle line, at a pixel
  // size, in the tint times `color`.
  virtual void DrawLabel(FontHandle font, const std::string& text, float x, float y, float w,
                         float h, int size, const Rgba& color) = 0;
  virtual float MeasureLabel(FontHandle font, const std::string& text, int size) = 0;
};

}  // namespace tarragon
