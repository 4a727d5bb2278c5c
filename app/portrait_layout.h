#pragma once

namespace tarragon {

// Fits the 720-unit-wide portrait canvas into a rectangle of the screen.
struct PortraitLayout {
  static constexpr int Width = 720;
  static constexpr int BaseHeight = 1400;

  float Left = 0;
  float Top = 0;
  float Scale = 0;
  int Extra = 0;

  PortraitLayout() = default;
  // (x, y) is the rectangle's top-left corner in pixels from the screen's top-left.
  PortraitLayout(float x, float y, float width, float height);

  float Height() const { return static_cast<float>(Extra + BaseHeight); }
  float LocalX(float pixel) const { return (pixel - Left) / Scale; }
  float LocalY(float pixel) const { return (pixel - Top) / Scale; }

  static int MapY(int y, int extra);
  static float FloorY(float y, int extra);
};

}  // namespace tarragon
