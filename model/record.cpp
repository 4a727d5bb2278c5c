#include "model/cafe.h"

namespace tarragon {

Cafe::Cafe() {
  struct Piece {
    int id, kind;
    float x, y;
  };
  static constexpr Piece Start[] = {{0, 1, 265, 580},  {15, 11, 190, 542}, {1, 1, 610, 703},
                                    {16, 11, 534, 665}, {2, 1, 252, 823},  {17, 11, 177, 785}};
  for (const Piece& p : Start) {
    layout[p.id] = p.kind;
    px[p.id] = p.x;
    py[p.id] = p.y;
  }
  Begin();
}

}  // namespace tarragon
