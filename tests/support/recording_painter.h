#pragma once
// A painter that remembers every call of a frame, for tests that look at what a screen drew.
#include <map>
#include <string>
#include <vector>

#include "render/painter.h"

namespace tarragon::test_support {

struct Call {
  char op = 0;  // 'I' image, 'B' box, 'T' text
  std::string s;
  float x = 0, y = 0, w = 0, h = 0;  // for a text: w is the width limit, h the size
  int color = 0;
  float radius = 0, opacity = 0;
  // Centre of an image or box; the anchor of a text.
  float cx() const { return op == 'T' ? x : x + w / 2; }
  float cy() const { return op == 'T' ? y : y + h / 2; }
};

class RecordingPainter : public Painter {
 public:
  std::vector<Call> calls;
  std::map<std::string, float> ratios;  // width over height; 1 for every other id

  void Image(const std::string& id, float x, float y, float w, float h, int color) override {
    calls.push_back({'I', id, x, y, w, h, color, 0, 0});
  }
  void Box(float x, float y, float w, float h, int color, float radius, float opacity) override {
    calls.push_back({'B', "", x, y, w, h, color, radius, opacity});
  }
  void Text(const std::string& text, float x, float y, float size, int color,
            float width) override {
    calls.push_back({'T', text, x, y, width, size, color, 0, 0});
  }
  float Ratio(const std::string& id) override {
    auto it = ratios.find(id);
    return it == ratios.end() ? 1.0f : it->second;
  }
};

}  // namespace tarragon::test_support
