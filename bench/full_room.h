#pragma once
// The fullest room the game allows, shared by every benchmark that measures a busy shift: the
// widest wing with fifteen tables (every fourth a big one), their chairs and every decoration,
// spread over the floor. Each benchmark then sets the moment it measures.
#include "model/cafe.h"

namespace tarragon::bench {

inline void FullRoom(Cafe& c) {
  c.wing = 3;
  c.capacity = SeatCount;
  for (int i = 0; i < SeatCount; ++i) {
    float x = -180.0f + 250 * static_cast<float>(i % 5);
    float y = 560.0f + 190 * static_cast<float>(i / 5);
    c.layout[i] = i % 4 == 0 ? Piece::SpecialTable : Piece::Table;
    c.px[i] = x;
    c.py[i] = y;
    c.layout[i + FirstChair] = Piece::ChairOf(c.layout[i]);
    c.px[i + FirstChair] = x - 75;
    c.py[i + FirstChair] = y - 38;
  }
  for (int k = Piece::FirstDecoration; k <= Piece::LastDecoration; ++k) {
    int id = Piece::PlaceOf(k);
    c.layout[id] = k;
    c.px[id] = -200.0f + 150 * static_cast<float>(k - Piece::FirstDecoration);
    c.py[id] = 1100;
  }
}

// The shift under way in that room, with three of the crew on the team; set the night and the
// perks first, as Begin reads them.
inline void StartShift(Cafe& c) {
  for (int id : {Crew::Chef, Crew::Waiter, Crew::Cleaner}) {
    c.book.hired[id] = true;
    c.book.team.push_back(id);
  }
  c.Begin();
  c.live = true;
  c.started = true;
}

}  // namespace tarragon::bench
