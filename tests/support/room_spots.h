#pragma once
// Finding free places on the dining-room floor for tests that furnish a room.
#include <utility>

#include "model/cafe.h"

namespace tarragon::testing_room {

// The offset of a chair from its table, as the furniture screen places a new pair.
constexpr float ChairDx = -75, ChairDy = -38;

// The first point of a coarse grid where piece `id` (with its chair when `chair` >= 0) fits.
inline bool FindSpot(const Cafe& c, int id, int chair, float& x, float& y) {
  for (float sy = 430; sy <= static_cast<float>(c.Bottom()); sy += 16) {
    float half = static_cast<float>(c.Width()) / 2;
    for (float sx = 360 - half; sx <= 360 + half; sx += 16) {
      if (c.Clear(id, sx, sy, chair, sx + ChairDx, sy + ChairDy)) {
        x = sx;
        y = sy;
        return true;
      }
    }
  }
  return false;
}

// Buys the next table with its chair at the first free spot; false when none is left or refused.
inline bool BuyTable(Cafe& c, int kind = 1) {
  float x = 0, y = 0;
  if (!FindSpot(c, c.capacity, c.capacity + 15, x, y)) return false;
  return c.Furnish(kind, x, y, x + ChairDx, y + ChairDy);
}

inline bool BuyDecoration(Cafe& c, int kind) {
  float x = 0, y = 0;
  if (!FindSpot(c, kind + 27, -1, x, y)) return false;
  return c.Furnish(kind, x, y, 0, 0);
}

}  // namespace tarragon::testing_room
