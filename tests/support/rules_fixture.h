#pragma once
// Small set-ups shared by the shift, kitchen and economy tests.
#include "model/cafe.h"

namespace tarragon::rules {

// A story shift on `night` whose clock runs, with an empty room, no guest due and no incident
// due, so that a test adds exactly what it looks at.
inline Cafe Quiet(int night = 1) {
  Cafe c;
  c.night = night;
  c.Begin();
  c.live = true;
  c.started = true;
  c.nextEvent = 1e9f;
  c.next = 1e9f;
  for (int i = 0; i < 15; i++) c.orders[i] = -1;
  return c;
}

// A seated guest waiting at `seat` for `dish`, with `wait` of `patience` seconds left.
inline void Seat(Cafe& c, int seat, int dish, float wait = 20, float patience = 20) {
  c.orders[seat] = dish;
  c.arrivals[seat] = 0;
  c.wait[seat] = wait;
  c.maxWait[seat] = patience;
  c.bonusDish[seat] = 0;
  c.third[seat] = 0;
  c.vip[seat] = 0;
  c.special[seat] = 0;
}

// Crew member `id` hired, on the team and fresh.
inline void Crew(Cafe& c, int id) {
  c.book.hired[id] = true;
  c.book.team.push_back(id);
  c.book.energy[id] = 100;
}

// A dish cooking on stove `s` with `left` seconds to go.
inline void Cooking(Cafe& c, int s, int dish, float left) {
  c.pans[s] = dish;
  c.cook[s] = c.duration[s] = left;
  c.hot[s] = 0;
}

// A finished dish on stove `s` that burns in `hot` seconds.
inline void Hot(Cafe& c, int s, int dish, float hot = 10) {
  c.pans[s] = dish;
  c.cook[s] = 0;
  c.hot[s] = hot;
}

}  // namespace tarragon::rules
