// The dining-room floor: buying, placing, moving and upgrading furniture, and enlarging the room.
#include <cstddef>

#include "model/cafe.h"

namespace tarragon {

namespace {

bool IsDecoration(int kind) {
  return kind >= Piece::FirstDecoration && kind <= Piece::LastDecoration;
}
bool IsTable(int kind) {
  return kind == Piece::Table || kind == Piece::SpecialTable;
}

}  // namespace

// Each decoration has one fixed place, so a single lookup answers for it. Other kinds are sought
// only at the table ids, and the cap at SeatCount keeps a damaged capacity inside the array.
bool Cafe::Own(int kind) const {
  if (IsDecoration(kind)) return layout[Piece::PlaceOf(kind)] == kind;
  int seats = std::min(capacity, SeatCount);
  for (int i = 0; i < seats; i++) {
    if (layout[i] == kind) return true;
  }
  return false;
}

int Cafe::Quote(int kind) const {
  if (IsTable(kind)) {
    // A damaged capacity or wing must not turn into an id past the last seat or a wrapped price.
    if (capacity < 0 || capacity >= SeatCount || wing < 0 || wing > 3 || capacity >= MaxSeats()) {
      return -1;
    }
    // With 3 seats a table costs 45 * 3 - 85 = 50, with 4 it costs 95, and from 5 on it stays at
    // 140.
    return kind == Piece::Table ? std::min(140, 45 * capacity - 85) : 175;
  }
  if (IsDecoration(kind) && !Own(kind)) return Decoration[kind - Piece::FirstDecoration];
  return -1;
}

int Cafe::Expansion() const {
  return wing >= 0 && wing < 3 ? Wings[wing] : -1;
}

bool Cafe::Inside(float x, float y) const {
  // In floats, so that a damaged wing cannot overflow the integer getters.
  float w = static_cast<float>(wing);
  float d = std::fabs(x - 360.0f);
  // With wing 0, d may reach 296, so x runs from 64 to 656; at x = 560 the top edge lies at 445 +
  // 0.49 * 200 = 543. A NaN coordinate fails these comparisons and counts as outside.
  return d <= (720.0f + 192.0f * w) * 0.5f - 64.0f && y >= 445.0f + 0.49f * d &&
         y <= 908.0f + 224.0f * w;
}

bool Cafe::Near(float x, float y, float a, float b, float size) const {
  if (!(size > 0)) return false;
  float u = (x - a) / size;
  float v = (y - b) / (0.69f * size);
  return u * u + v * v < 1.0f;
}

bool Cafe::Fits(int id, float x, float y, int skip, int skip2) const {
  if (id < 0 || id >= PieceCount) return false;
  if (!Inside(x, y)) return false;
  for (int j = 0; j < PieceCount; j++) {
    if (layout[j] == 0 || j == skip || j == skip2) continue;
    float r = 115.0f;
    // A table and its own chair, whose ids differ by 15, such as 2 and 17, may stand closer than
    // other seat pieces. A decoration on either side keeps the 115.
    if (id < FirstDecoration && j < FirstDecoration)
      r = (id - j == FirstChair || j - id == FirstChair) ? 68.0f : 110.0f;
    if (Near(x, y, px[j], py[j], r)) return false;
  }
  return true;
}

// Each piece is tested with both old places skipped, so a pair may shift into its own footprint.
// The two new places are then measured against each other, with 46.92 = 0.69 * 68 matching the
// ellipse in Near.
bool Cafe::Clear(int id, float x, float y, int other, float a, float b) const {
  if (!Fits(id, x, y, id, other)) return false;
  if (other < 0) return true;
  if (!Fits(other, a, b, id, other)) return false;
  float u = (x - a) / 68.0f;
  float v = (y - b) / 46.92f;
  return u * u + v * v >= 1.0f;
}

void Cafe::Put(int id, int kind, float x, float y) {
  if (id < 0 || id >= PieceCount) return;
  layout[id] = kind;
  px[id] = x;
  py[id] = y;
}

bool Cafe::Furnish(int kind, float x, float y, float a, float b) {
  int price = Quote(kind);
  if (done || price < 0 || coins < price) return false;
  bool table = IsTable(kind);
  int id = table ? capacity : Piece::PlaceOf(kind);
  int chair = table ? id + FirstChair : -1;
  if (!Clear(id, x, y, chair, a, b)) return false;
  coins -= price;
  Put(id, kind, x, y);
  if (table) {
    Put(chair, Piece::ChairOf(kind), a, b);
    // Guest refuses a seat at or past capacity, so the count must rise before the new table gets
    // its first guest.
    capacity++;
    if (started && boss == 0) {
      int dishes = Dishes();
      if (dishes > 0) Guest(id, Roll(dishes));
    }
  }
  if (kind == Piece::Clock) time += 10;
  if (kind == Piece::Bookshelf) {
    int seats = std::min(capacity, SeatCount);
    for (int i = 0; i < seats; i++) {
      if (orders[i] < 0) continue;
      // Guests already waiting get the same 3 seconds that Guest gives to later arrivals.
      wait[i] += 3;
      maxWait[i] += 3;
    }
  }
  return true;
}

bool Cafe::Move(int id, float x, float y, int other, float a, float b) {
  if (id < 0 || id >= PieceCount || done || other < -1 || other >= FirstDecoration) return false;
  if (layout[id] == Piece::None) return false;
  if (other >= 0 &&
      (id >= FirstDecoration || (other != id + FirstChair && other != id - FirstChair))) {
    return false;
  }
  if (!Clear(id, x, y, other, a, b)) return false;
  px[id] = x;
  py[id] = y;
  if (other >= 0) {
    px[other] = a;
    py[other] = b;
  }
  return true;
}

bool Cafe::UpgradeSeat(int id) {
  if (id < 0 || id >= capacity || id >= SeatCount || done || coins < 110) return false;
  if (layout[id] != Piece::Table) return false;
  coins -= 110;
  layout[id] = Piece::SpecialTable;
  layout[id + FirstChair] = Piece::SpecialChair;
  return true;
}

bool Cafe::Expand() {
  int price = Expansion();
  if (price < 0 || done || coins < price) return false;
  coins -= price;
  // Pieces keep their positions: the top edge stays while the sides and the bottom move outwards,
  // so the old floor lies within the new one.
  wing++;
  return true;
}

}  // namespace tarragon
