// Acceptance of a loaded save and the conversion of records from the two older save keys.
#include <array>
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
  return static_cast<int>(std::clamp<int64_t>(n, -1, DishCount));
}

template <typename List, typename T>
bool Within(const List& v, T low, T high) {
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
template <size_t N>
bool Sane(const std::array<float, N>& v) {
  for (float f : v) {
    if (!Sane(f)) return false;
  }
  return true;
}
template <typename... Lists>
bool AllSane(const Lists&... lists) {
  return (Sane(lists) && ...);
}

}  // namespace

bool Cafe::Valid() {
  // Format 4 differed only in its stock, which the reader has widened to the whole menu.
  if (version == 4) version = 5;
  if (mode < 0 || mode > 2 || pendingMode < 0 || pendingMode > 2) return false;
  if (!(cooldown >= 0 && cooldown <= 30)) return false;
  int dishes = MenuOf(night);
  if (!Within(bonusDish, 0, dishes)) return false;
  if (version != 5 || night < 1 || night > Nights || coins < 0) return false;
  if (!(time >= 0 && time <= 3700)) return false;
  if (wing < 0 || wing > 3 || capacity < 3 || capacity > MaxSeats()) return false;
  for (int id = 0; id < PieceCount; id++) {
    if (layout[id] != 0 && !Fits(id, px[id], py[id], id, -1)) return false;
  }
  for (int i = 0; i < SeatCount; i++) {
    int table = layout[i], chair = layout[i + FirstChair];
    if (i < capacity) {
      if ((table != Piece::Table && table != Piece::SpecialTable) ||
          chair != Piece::ChairOf(table)) {
        return false;
      }
    } else if (table != Piece::None || chair != Piece::None) {
      return false;
    }
  }
  for (int kind = Piece::FirstDecoration; kind <= Piece::LastDecoration; kind++) {
    int here = layout[Piece::PlaceOf(kind)];
    if (here != Piece::None && here != kind) return false;
  }
  for (int j = 0; j < PerkCount; j++) {
    if (perks[j] < 0 || perks[j] > Limit[j]) return false;
  }
  if (!Within(stock, 0, MaxStock)) return false;
  for (int i = 0; i < SeatCount; i++) {
    if (orders[i] < -1 || orders[i] >= dishes || heads[i] < 0 || heads[i] > 4) return false;
    if (!(arrivals[i] >= 0 && arrivals[i] <= 1)) return false;
  }
  if (!Within(pans, -1, dishes - 1)) return false;

  // Fields the rules use as indices, which the checks above leave open: a dish being eaten, the
  // stove out of service, the previous incident, the last dish served, the daily rule.
  if (!Within(meal, -1, DishCount - 1)) return false;
  if (fault < -1 || fault >= StoveCount || lastEvent < Incident::None ||
      lastEvent >= Incident::Count) {
    return false;
  }
  if (lastDish < 0 || lastDish >= DishCount || mod < DailyRule::None || mod >= DailyRule::Count) {
    return false;
  }
  // Counters that the rules add to: a hand-edited value near the integer limit would overflow on
  // the next serve. No campaign comes near this bound.
  for (int32_t n : {coins, served, lost, income, charge, streak, best, burns, guests, fast,
                    questCoins, bossLimit, round, starCount, extraPay, lastPay, repairs}) {
    if (n < -Huge || n > Huge) return false;
  }
  if (!Within(wear, -Huge, Huge) || !Within(dirty, -Huge, Huge) || !Within(vip, -Huge, Huge)) {
    return false;
  }
  // A save never holds an infinite or undefined clock (the writer cannot even express one); a
  // number too large for a float arrives as infinity and would stall or derail every timer, and
  // no clock or position of play comes near ten million.
  if (!AllSane(wait, maxWait, cook, duration, staff, hot, px, py, arrivals, eating, departing,
               smoke, book.energy)) {
    return false;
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
  if (book.frontier < 1 || book.frontier > Nights || book.venues < 1 || book.venues > RealmCount) {
    return false;
  }
  if (scene < 0 || scene >= RealmCount) return false;
  if (kind < 0 || kind >= RunKindCount || boss < 0 || boss > BossCount || music < 0 || music > 2) {
    return false;
  }
  if (incident < Incident::None || incident >= Incident::Count) return false;
  if (warning > 0 ? incident == Incident::None : (hazard > 0 && incident == Incident::None)) {
    return false;
  }
  if (kind == Run::Daily && (mod < 0 || mod >= DailyRule::Count)) return false;
  if (queue.size() > CardCount || book.team.size() > TeamSize) return false;
  int dishes = MenuOf(night);
  if (!Within(queue, -1, dishes - 1)) return false;
  for (size_t k = 0; k < book.team.size(); k++) {
    int id = book.team[k];
    if (id < 0 || id >= CrewCount || !book.hired[static_cast<size_t>(id)]) return false;
    // The team never holds a member twice; a repeat would survive every later toggle.
    for (size_t e = 0; e < k; e++) {
      if (book.team[e] == id) return false;
    }
  }
  if (!Within(special, 0, Special::Count - 1) || !Within(third, 0, dishes)) return false;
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
    if (kind == Run::Endless) {
      limit = 4;
    } else if (kind == Run::Survival) {
      limit = 2;
    } else if (mod == DailyRule::OneMistake) {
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
  if (perks[Perk::Chef] > 0) Employ(Crew::Chef);
  if (perks[Perk::Waiter] > 0) Employ(Crew::Waiter);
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
