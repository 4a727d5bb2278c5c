// The floor camera: the dining room in room units seen through two zoom levels and a pan, laid
// over the 720 x 1400 design that the bands spread across the real canvas.
#include <algorithm>

#include "app/portrait_layout.h"
#include "screens/diner.h"

namespace tarragon {

float Diner::InputY(float y) const {
  float e = static_cast<float>(extra);
  if (IsJourney()) return y;
  if (page == Screen::Floor) return PortraitLayout::FloorY(y, extra);
  if (page == Screen::Place) {
    if (y >= e / 2 + 1270) {
      if (y >= e + 1270) return y - e;
      return 1268;  // the strip between the two bands answers to no key
    }
    return y - e / 2;
  }
  return y - e / 2;
}

float Diner::X(int i) const {
  if (i < 0 || i >= SeatCount) return 0;
  return game.px[i + FirstChair];
}

float Diner::Y(int i) const {
  if (i < 0 || i >= SeatCount) return 0;
  return game.py[i + FirstChair] - 34;
}

float Diner::FX(int id) const {
  if (page == Screen::Place) {
    if (id == origin && id >= 0) return tx;
    if (id == other && id >= 0) return ax;
  }
  if (id < 0 || id >= PieceCount) return 0;
  return game.px[id];
}

float Diner::FY(int id) const {
  if (page == Screen::Place) {
    if (id == origin && id >= 0) return ty;
    if (id == other && id >= 0) return ay;
  }
  if (id < 0 || id >= PieceCount) return 0;
  return game.py[id];
}

float Diner::BubbleX(int i) const {
  float s = Scale();
  float xs = X(i);
  float d = SX(xs) > 720 - 150 * s ? xs - 96 : xs + 96;
  // Keep the bubble inside the view: 105 design units from either side edge. The limits follow
  // the camera, so a zoomed or wider room never pulls a bubble away from its guest.
  float lo = WX(105) + 4;
  float hi = WX(615) - 4;
  return std::max(lo, std::min(d, hi));
}

bool Diner::Hit(float x, float y, float cx, float cy, float w, float h) {
  return std::abs(x - cx) <= w / 2 && std::abs(y - cy) <= h / 2;
}

void Diner::Bound() {
  float m = (zoom - 1) * 360;
  panX = std::max(-m, std::min(panX, m));
  panY = std::max((1 - zoom) * PanDepth, std::min(panY, 0.0f));
}

void Diner::Fit() {
  zoom = 1;
  panX = 0;
  panY = 0;
}

void Diner::Zoom() {
  if (zoom > 1) {
    Fit();
    notice = 0;
    return;
  }
  zoom = ZoomedIn;
  float fx = 360;
  float fy = static_cast<float>(game.Width()) * 0.83f + 130;
  if (page == Screen::Place && origin >= 0) {
    fx = tx;
    fy = ty;
  }
  float sx = SX(fx);
  float sy = SY(fy);
  panX = 360 - sx;
  panY = 530 - sy;
  Bound();
  Tell("pan");
}

void Diner::Shift(float x, float y) {
  ax += x - tx;
  ay += y - ty;
  tx = x;
  ty = y;
}

}  // namespace tarragon
