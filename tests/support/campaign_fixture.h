#pragma once
// Small set-ups shared by the campaign, incident and boss-battle tests.
#include <functional>

#include "model/cafe.h"

namespace tarragon::fixture {

// A record whose whole campaign is open, so any story night can be entered.
inline Cafe Opened() {
  Cafe c;
  c.book.frontier = 60;
  c.book.venues = 6;
  return c;
}

// A story shift of `night` entered at `level` with its clock running.
inline Cafe Running(int night, int level = 0) {
  Cafe c = Opened();
  c.pendingMode = level;
  c.Enter(night, 0, 0);
  c.started = true;
  return c;
}

// The boss battle of boss `b`, past its introduction.
inline Cafe Battle(int b, int level = 0) {
  Cafe c = Running(5 * b, level);
  c.entry = 0;
  return c;
}

inline void OnTeam(Cafe& c, int id, float energy = 100) {
  c.book.hired[id] = true;
  c.book.team.push_back(id);
  c.book.energy[id] = energy;
}

// Steps the campaign logic in 0.1 s steps until `stop` holds or `seconds` have passed; returns the
// steps taken.
inline int StepUntil(Cafe& c, float seconds, const std::function<bool()>& stop) {
  int steps = 0;
  for (; steps < static_cast<int>(seconds * 10 + 0.5f) && !stop(); steps++)
    c.StepCampaign(0.1f, 0.1f);
  return steps;
}

}  // namespace tarragon::fixture
