// Acceptance of a loaded save and the conversion of records from the two older save keys.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "model/cafe.h"

namespace tarragon {

namespace {

// The menu size of a night that may not have been checked yet: the getter's arithmetic would
// overflow on a night near the integer limits.
int MenuOf(int32_t night) {
  int64_t n = (static_cast<int64_t>(night) - 1) / 2 + 2;
  return static_cast<int>(std::clamp<int64_t>(n, -1, 8));
}

template <typename T>
bool SizedAs(const std::vector<T>& v, size_t n) {
  return v.size() == n;
}

template <typename T>
void ResetTo(std::vector<T>& v, size_t n, T value) {
  if (v.size() != n) v.assign(n, value);
}

template <typename T>
bool Within(const std::vector<T>& v, T low, T high) {
  for (T e : v) {
    if (!(e >= low && e <= high)) return false;
  }
  return true;
}

constexpr int32_t Huge = 1000000000;

// Finite and far inside the range of an int, since the screens turn clocks into whole seconds.
bool Sane(float f) {
  return std::fabs(f) <= 1.0e7f;
}
bool Sane(const std::vector<float>& v) {
  for (float f : v) {
    if (!Sane(f)) return false;
  }
  return true;
}

}  // namespace

bool Cafe::Valid() {
  // Format 4 kept four dishes in stock.
  if (version == 4 || stock.size() == 4) {
    if (stock.size() <= 8) stock.resize(8, 0);
    version = 5;
  }
  ResetTo(eating, 15, 0.0f);
  ResetTo(departing, 15, 0.0f);
  ResetTo(meal, 15, -1);
  if (!SizedAs(perks, 5)) return false;
  ResetTo(hot, 3, 0.0f);
  ResetTo(wear, 3, 0);
  ResetTo(dirty, 3, 0);
  ResetTo(bonusDish, 15, 0);
  ResetTo(vip, 15, 0);
  if (mode < 0 || mode > 2 || pendingMode < 0 || pendingMode > 2) return false;
  if (!(cooldown >= 0 && cooldown <= 30)) return false;
  int dishes = MenuOf(night);
  if (!Within(bonusDish, 0, dishes)) return false;
  if (version != 5 || night < 1 || night > Nights || coins < 0) return false;
  if (!(time >= 0 && time <= 3700)) return false;
  if (!SizedAs(staff, 2) || !SizedAs(stock, 8)) return false;
  if (wing < 0 || wing > 3 || capacity < 3 || capacity > MaxSeats()) return false;
  if (!SizedAs(orders, 15) || !SizedAs(heads, 15) || !SizedAs(wait, 15) || !SizedAs(maxWait, 15) ||
      !SizedAs(arrivals, 15) || !SizedAs(eating, 15) || !SizedAs(meal, 15) ||
      !SizedAs(departing, 15)) {
    return false;
  }
  if (!SizedAs(layout, 38) || !SizedAs(px, 38) || !SizedAs(py, 38)) return false;
  for (int id = 0; id < 38; id++) {
    if (layout[id] != 0 && !Fits(id, px[id], py[id], id, -1)) return false;
  }
  for (int i = 0; i < 15; i++) {
    if (i < capacity) {
      if ((layout[i] != 1 && layout[i] != 2) || layout[i + 15] != layout[i] + 10) return false;
    } else if (layout[i] != 0 || layout[i + 15] != 0) {
      return false;
    }
  }
  for (int id = 30; id < 38; id++) {
    if (layout[id] != 0 && layout[id] != id - 27) return false;
  }
  if (!SizedAs(pans, 3) || !SizedAs(cook, 3) || !SizedAs(duration, 3)) return false;
  for (int j = 0; j < 5; j++) {
    if (perks[j] < 0 || perks[j] > Limit[j]) return false;
  }
  if (!Within(stock, 0, MaxStock)) return false;
  for (int i = 0; i < 15; i++) {
    if (orders[i] < -1 || orders[i] >= dishes || heads[i] < 0 || heads[i] > 4) return false;
    if (!(arrivals[i] >= 0 && arrivals[i] <= 1)) return false;
  }
  if (!Within(pans, -1, dishes - 1)) return false;

  // Fields the rules use as indices, which the checks above leave open: a dish being eaten, the
  // stove out of service, the previous incident, the last dish served, the daily rule.
  if (!Within(meal, -1, 7)) return false;
  if (fault < -1 || fault > 2 || lastEvent < -1 || lastEvent > 5) return false;
  if (lastDish < 0 || lastDish > 7 || mod < -1 || mod > 5) return false;
  // Counters that the rules add to: a hand-edited value near the integer limit would overflow on
  // the next serve. No campaign comes near this bound.
  for (int32_t n : {coins, served, lost, income, charge, streak, best, burns, guests, fast,
                    questCoins, bossLimit, round, starCount, extraPay, lastPay, repairs}) {
    if (n < -Huge || n > Huge) return false;
  }
  for (const auto* v : {&wear, &dirty, &vip}) {
    if (!Within(*v, -Huge, Huge)) return false;
  }
  // A save never holds an infinite or undefined clock (the writer cannot even express one); a
  // number too large for a float arrives as infinity and would stall or derail every timer, and
  // no clock or position of play comes near ten million.
  for (const auto* v : {&wait, &maxWait, &cook, &duration, &staff, &hot, &px, &py, &arrivals,
                        &eating, &departing, &smoke, &book.energy}) {
    if (!Sane(*v)) return false;
  }
  for (float f : {time, next, rush, since, cooldown, nextEvent, freeze, spellDelay, elapsed, entry,
                  curse, foe, startedAt, inspection, warning, hazard, flair, flashTime}) {
    if (!Sane(f)) return false;
  }
  for (const Mouse& m : mice) {
    if (!Sane(m.x) || !Sane(m.y) || !Sane(m.phase)) return false;
  }
  return true;
}

bool Cafe::CampaignValid() {
  if (book.frontier < 1 || book.frontier > Nights || book.venues < 1 || book.venues > 6) {
    return false;
  }
  if (scene < 0 || scene > 5) return false;
  if (kind < 0 || kind > 3 || boss < 0 || boss > 12 || music < 0 || music > 2) return false;
  if (incident < -1 || incident > 5) return false;
  if (warning > 0 ? incident == -1 : (hazard > 0 && incident == -1)) return false;
  if (kind == 3 && (mod < 0 || mod > 5)) return false;
  if (queue.size() > 3 || book.team.size() > 3) return false;
  if (!SizedAs(book.stars, 60) || !SizedAs(book.quality, 8) || !SizedAs(book.bestRuns, 4) ||
      !SizedAs(special, 15) || !SizedAs(third, 15) || !SizedAs(swapped, 15) || !SizedAs(rune, 3) ||
      !SizedAs(smoke, 3)) {
    return false;
  }
  if (!SizedAs(book.hired, 6) || !SizedAs(book.rest, 6) || !SizedAs(book.stamina, 6) ||
      !SizedAs(book.licenses, 6) || !SizedAs(book.energy, 6)) {
    return false;
  }
  int dishes = MenuOf(night);
  if (!Within(queue, -1, dishes - 1)) return false;
  for (size_t k = 0; k < book.team.size(); k++) {
    int id = book.team[k];
    if (id < 0 || id > 5 || !book.hired[static_cast<size_t>(id)]) return false;
    // The team never holds a member twice; a repeat would survive every later toggle.
    for (size_t e = 0; e < k; e++) {
      if (book.team[e] == id) return false;
    }
  }
  if (!Within(special, 0, 8) || !Within(third, 0, dishes)) return false;
  // Levels multiply into pay and prices; a level past 3 cannot be reached by playing.
  if (!Within(book.quality, 0, 3) || !Within(book.stamina, 0, 3) || !Within(book.stars, 0, 3)) {
    return false;
  }
  if (!Within(book.bestRuns, -Huge, Huge)) return false;
  return true;
}

void Cafe::ImportLegacy() {
  night = std::clamp(night, 1, Nights);
  // The older formats judged a shift by its served count against this goal.
  int64_t goal =
      std::min<int64_t>(28, 2 * static_cast<int64_t>(night) + 7) + 3 * static_cast<int64_t>(mode);
  bool won = done && served >= goal;
  if (won && boss == 0) {
    int limit = -1;
    if (kind == 1) {
      limit = 4;
    } else if (kind == 2) {
      limit = 2;
    } else if (mod == 2) {
      limit = 1;
    } else if (mode == 1) {
      limit = 3;
    } else if (mode == 2) {
      limit = 1;
    }
    if (limit >= 0 && lost > limit) won = false;
  }
  book = Progress();
  book.frontier = std::min(Nights, won ? night + 1 : night);
  scene = (book.frontier - 1) / 10;
  book.venues = scene + 1;
  for (int n = 1; n < book.frontier; n++) book.stars[static_cast<size_t>(n - 1)] = 1;
  if (perks.size() >= 5 && perks[4] > 0) Employ(0);
  if (!perks.empty() && perks[0] > 0) Employ(1);
  if (started && !done) {
    live = true;
    legacy = true;
  } else {
    live = false;
    legacy = false;
    started = false;
    done = false;
    night = book.frontier;
  }
}

}  // namespace tarragon
