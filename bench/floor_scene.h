#pragma once
// The busiest floor frame of the benchmarks: fifteen seats in the widest room, every guest
// waiting or eating, two waiters walking, three stoves at work, acid rain and the coin shower.
#include <memory>

#include "bench/full_room.h"
#include "screens/diner.h"

namespace tarragon::bench {

inline void Busiest(Cafe& c) {
  FullRoom(c);
  c.night = 20;
  c.started = true;
  c.live = true;
  c.time = 40;
  for (int i = 0; i < 15; ++i) {
    c.heads[i] = i % 5;
    c.arrivals[i] = 0;
    c.departing[i] = 0;
    if (i % 3 == 2) {
      c.orders[i] = -1;
      c.eating[i] = 3;
      c.meal[i] = i % 8;
    } else {
      c.orders[i] = i % 8;
      c.bonusDish[i] = i % 3 == 1 ? (i + 1) % 8 + 1 : 0;
      c.third[i] = i == 4 ? 3 : 0;
      c.wait[i] = 5.0f + static_cast<float>(i);
      c.maxWait[i] = 20;
      c.special[i] = i % 9;
      c.vip[i] = i == 0;
    }
  }
  c.perks = {2, 2, 2, 1, 2};
  c.book.hired[0] = c.book.hired[1] = true;
  c.book.team = {0, 1};
  c.pans = {1, 2, -1};
  c.cook = {2, 0, 0};
  c.duration = {4, 4, 0};
  c.hot = {0, 5, 0};
  c.dirty = {0, 0, 1};
  c.stock = {1, 0, 1, 0, 2, 0, 0, 1};
  c.incident = 2;
  c.hazard = 6;
}

struct Scene {
  Cafe cafe;
  std::unique_ptr<Diner> diner;
  Scene() {
    Busiest(cafe);
    diner = std::make_unique<Diner>(cafe, 0);
    diner->page = Screen::Floor;
    diner->Resize(200);
    diner->walks = {1.0f, 0.9f};
    diner->targets = {3, 4};
    diner->celebrate = 2;
    diner->pops[1] = 0.5f;
    diner->gains[1] = 30;
  }
  // One frame's animation without running the rules, so every frame draws the same scene.
  void Step() {
    diner->age += 1.0f / 60;
    if (diner->celebrate < 0.2f) diner->celebrate = 2;
    diner->celebrate -= 1.0f / 60;
  }
};

}  // namespace tarragon::bench
