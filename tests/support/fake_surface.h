/*
 * Stands in for a real Surface in tests by turning drawing into lists that can be inspected
 * afterwards. Loading calls answer with fixed handles, and drawing calls append to a list for
 * their kind, some together with the tint in force at that moment. Tint and transform are merely
 * stored: no recorded coordinate is transformed, and clipping is ignored. Nothing here empties the
 * lists, so they build up across frames.
 */
#pragma once
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "render/surface.h"
#include "render/text_runs.h"

namespace tarragon::test_support {

// A drawing layer that keeps what it was asked to do. Every character measures `size` wide, so
// run widths are easy to reckon.
struct FakeSurface : Surface {
  struct Label {
    FontHandle font;
    std::string text;
    float x, y, w, h;
    int size;
    Rgba color, tint;
  };
  std::map<std::string, TextureHandle> known = {
      {"Art/atlas", 1},  {"Art/extras", 2}, {"Art/sky0", 10},  {"Art/sky3", 13}, {"Art/room2", 22},
      {"Art/room4", 24}, {"Art/boss7", 37}, {"Art/boss8", 38}, {"Art/boss9", 39}};
  std::vector<std::string> loads;
  std::vector<TextureHandle> released;
  std::vector<std::pair<TextureHandle, UvRect>> parts;
  std::vector<std::pair<TextureHandle, Rgba>> wholes;
  // Shares one order between wholes and parts, so its indexes match neither list alone: after a
  // part, a whole and a part, rects[1] belongs to wholes[0].
  std::vector<std::array<float, 4>> rects;  // of every whole texture and atlas part, in order
  std::vector<Rgba> covers;
  std::vector<Rgba> boxes;
  std::vector<float> radii;
  std::vector<Label> labels;
  Transform transform;
  Rgba tint;

  TextureHandle LoadTexture(const std::string& name) override {
    loads.push_back(name);
    auto it = known.find(name);
    // An unknown name yields 0 but still appears in loads, so erasing an entry from known imitates
    // a texture that cannot be loaded.
    return it == known.end() ? 0 : it->second;
  }
  void ReleaseTexture(TextureHandle t) override { released.push_back(t); }
  FontHandle LoadFont(const std::string& name) override { return name == "moon" ? 1 : 2; }
  Transform GetTransform() override { return transform; }
  void SetTransform(const Transform& t) override { transform = t; }
  Rgba GetTint() override { return tint; }
  void SetTint(const Rgba& t) override { tint = t; }
  void BeginClip(float, float, float, float) override {}
  void EndClip() override {}
  void DrawTexture(TextureHandle t, float x, float y, float w, float h) override {
    wholes.push_back({t, tint});
    rects.push_back({x, y, w, h});
  }
  void DrawTextureCover(TextureHandle, float, float, float, float) override {
    covers.push_back(tint);
  }
  void DrawTexturePart(TextureHandle t, const UvRect& uv, float x, float y, float w,
                       float h) override {
    parts.push_back({t, uv});
    rects.push_back({x, y, w, h});
  }
  void FillRoundRect(float, float, float, float, float radius, const Rgba& color) override {
    // boxes[i] and radii[i] describe the same call, so the two must be appended together.
    boxes.push_back(color);
    radii.push_back(radius);
  }
  void DrawLabel(FontHandle font, const std::string& text, float x, float y, float w, float h,
                 int size, const Rgba& color) override {
    labels.push_back({font, text, x, y, w, h, size, color, tint});
  }
  float MeasureLabel(FontHandle, const std::string& text, int size) override {
    size_t n = 0;
    // NextCodePoint advances i itself, hence the empty loop step. Counting code points instead of
    // bytes makes four Arabic letters at size 20 measure 80, although they take eight bytes in
    // UTF-8.
    for (size_t i = 0; i < text.size();) NextCodePoint(text, i), ++n;
    return static_cast<float>(n * size);
  }
};

}  // namespace tarragon::test_support
