#pragma once
#include "model/record_json.h"
#include "render/painter.h"

namespace tarragon::headless {

// Forwards to the real painter and keeps the calls of the last repaint for the `draws` op.
class RecordingPainter : public Painter {
 public:
  explicit RecordingPainter(Painter& inner) : inner(inner) {}
  void Prepare(const std::string& id) override { inner.Prepare(id); }
  void Image(const std::string& id, float x, float y, float w, float h, int color) override {
    calls.push_back(
        Json::array({"Image", id, Shortest(x), Shortest(y), Shortest(w), Shortest(h), color}));
    inner.Image(id, x, y, w, h, color);
  }
  void Box(float x, float y, float w, float h, int color, float radius, float opacity) override {
    calls.push_back(Json::array({"Box", Shortest(x), Shortest(y), Shortest(w), Shortest(h), color,
                                 Shortest(radius), Shortest(opacity)}));
    inner.Box(x, y, w, h, color, radius, opacity);
  }
  void Text(const std::string& text, float x, float y, float size, int color,
            float width) override {
    calls.push_back(Json::array(
        {"Text", text, Shortest(x), Shortest(y), Shortest(size), color, Shortest(width)}));
    inner.Text(text, x, y, size, color, width);
  }
  float Ratio(const std::string& id) override { return inner.Ratio(id); }
  // A paragraph the real painter breaks is recorded as the two texts it draws.
  bool Break(const std::string& text, float size, float width, std::string& top,
             std::string& bottom) override {
    return inner.Break(text, size, width, top, bottom);
  }

  Painter& inner;
  Json calls = Json::array();
};

}  // namespace tarragon::headless
