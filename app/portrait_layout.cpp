#include "app/portrait_layout.h"

#include <algorithm>
#include <cmath>

namespace tarragon {

PortraitLayout::PortraitLayout(float x, float y, float width, float height) {
  Scale = std::min(width / Width, height / BaseHeight);
  // A very tall, narrow rectangle gives more extra height than an int holds: a million units is
  // far beyond any screen.
  float extra = std::floor(height / Scale - BaseHeight);
  Extra = extra > 0 ? static_cast<int>(std::min(extra, 1e6f)) : 0;
  Left = (width - Scale * Width) / 2 + x;
  Top = (height - (Extra + BaseHeight) * Scale) / 2 + y;
}

int PortraitLayout::MapY(int y, int extra) {
  return y + extra * (y - 240) / 800;
}

float PortraitLayout::FloorY(float y, int extra) {
  float e = static_cast<float>(extra);
  float h = e / 2;
  if (y < h + 135) return y * 135 / (h + 135);
  if (y < h + 1045) return y - h;
  if (y < 0.75f * e + 1115) return (y - 1045 - h) * 70 / (0.25f * e + 70) + 1045;
  if (y < e + 1294) return (y - 1115 - 0.75f * e) * 179 / (0.25f * e + 179) + 1115;
  return y - e;
}

}  // namespace tarragon
