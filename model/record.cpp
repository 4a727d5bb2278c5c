/*
 * Sets up a new record with three tables, each with a chair beside it, and then calls `Begin`.
 */
#include "model/cafe.h"

namespace tarragon {

Cafe::Cafe() {
  struct Placed {
    int id, kind;
    float x, y;
  };
  static constexpr Placed Start[] = {
      {0, Piece::Table, 265, 580}, {FirstChair, Piece::Chair, 190, 542},
      {1, Piece::Table, 610, 703}, {FirstChair + 1, Piece::Chair, 534, 665},
      {2, Piece::Table, 252, 823}, {FirstChair + 2, Piece::Chair, 177, 785}};
  for (const Placed& p : Start) {
    // One id indexes kind and position alike.
    layout[p.id] = p.kind;
    px[p.id] = p.x;
    py[p.id] = p.y;
  }
  Begin();
}

}  // namespace tarragon
