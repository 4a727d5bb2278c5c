// The heartbeat of a shift: the generator, the start of a shift, seating guests and the clock.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/cafe.h"

namespace tarragon {

namespace {

constexpr float LongestStep = 3600;

}  // namespace

// Begin, Guest, SpecialGuest and Tick refuse to run unless this holds, because they use capacity
// as a loop bound over the seat arrays.
bool Cafe::Shaped() const {
  for (int i = 0; i < PerkCount; i++) {
    if (perks[i] < 0 || perks[i] > Limit[i]) return false;
  }
  return capacity >= 0 && capacity <= SeatCount && night >= 1 && night <= Nights && mode >= 0 &&
         mode <= 2;
}

// The state advances in unsigned arithmetic, where overflow wraps. Dropping the low 8 bits and
// keeping 23 gives a result that is never negative: from seed 0, Roll(5) is 3960563 % 5 = 3.
// Roll(0) returns the whole number. Each call moves the seed, so adding or reordering calls
// changes later draws.
int Cafe::Roll(int n) {
  uint32_t s = static_cast<uint32_t>(seed) * 1664525u + 1013904223u;
  seed = static_cast<int32_t>(s);
  int r = static_cast<int>((s >> 8) & 0x7FFFFFu);
  return n != 0 ? r % n : r;
}

void Cafe::Begin() {
  if (!Shaped()) return;
  bool longShift = Own(Piece::Clock);
  fast = 0;
  questCoins = 0;
  claimed = false;
  catFed = false;
  rush = 0;
  since = 0;
  streak = 0;
  mode = pendingMode;
  lost = 0;
  income = 0;
  time = longShift ? 100.0f : 90.0f;
  next = 4.0f - static_cast<float>(pendingMode);
  served = 0;
  started = false;
  done = false;
  for (int i = 0; i < SeatCount; i++) {
    orders[i] = -1;
    arrivals[i] = 0;
    eating[i] = 0;
    meal[i] = -1;
    departing[i] = 0;
    bonusDish[i] = 0;
    vip[i] = 0;
  }
  std::fill(stock.begin(), stock.end(), 0);
  for (int s = 0; s < StoveCount; s++) {
    pans[s] = -1;
    hot[s] = 0;
    dirty[s] = 0;
    wear[s] = 0;
  }
  staff[0] = 2;
  staff[1] = 3;
  burns = 0;
  guests = 0;
  // These two come after the resets, which would wipe their seats, and after `mode`, which Guest
  // reads for patience. As `started` is still false, they sit at once, stay out of the guest count
  // and are never special.
  Guest(0, 0);
  Guest(1, Dishes() - 1);
  // Heads run from 0 to 4, so a step of 2 modulo 5 always gives a different one: 4 becomes 1.
  if (heads[0] == heads[1]) heads[1] = (heads[0] + 2) % 5;
}

void Cafe::Guest(int seat, int dish) {
  int dishes = Dishes();
  if (!Shaped() || seat < 0 || seat >= capacity || dish < 0 || dish >= dishes) return;
  heads[seat] = Roll(5);
  arrivals[seat] = started ? 1.0f : 0.0f;
  eating[seat] = 0;
  meal[seat] = -1;
  departing[seat] = 0;
  orders[seat] = dish;
  bonusDish[seat] = 0;
  vip[seat] = 0;
  if (started) {
    int n = ++guests;
    if (night > 1) {
      // Guests 1, 6 and 11 are marked here; guests 2, 10 and 14 get a second dish from night 3 on.
      // Guest 6 fits both rules, and the first wins.
      if (n % 5 == 1) {
        vip[seat] = 1;
      } else if (night != 2 && n % 4 == 2) {
        // The shift of 1 to dishes - 1 never lands on the first dish again. The result is stored
        // plus one, as 0 means no second dish: with 4 dishes, dish 3 and a roll of 1, it is 5 % 4
        // + 1 = 2, meaning dish 1.
        bonusDish[seat] = (dish + 1 + Roll(dishes - 1)) % dishes + 1;
      }
    }
  }
  int patience = std::max(13, 25 - night) + 4 * perks[Perk::Patience] +
                 (Own(Piece::Bookshelf) ? 3 : 0) + Roll(4) - 4 * mode;
  float p = static_cast<float>(patience);
  if (vip[seat] > 0) {
    p = 0.75f * p;
  } else if (bonusDish[seat] > 0) {
    p = p + 4;
  }
  wait[seat] = maxWait[seat] = p;
  // Must come last: a special kind overwrites the patience, `vip` and `bonusDish` set above, and
  // an ordinary guest may have the musician's bonus added to that patience.
  SpecialGuest(seat, dish);
}

void Cafe::SpecialGuest(int i, int d) {
  int dishes = Dishes();
  if (!Shaped() || i < 0 || i >= capacity || d < 0 || d >= dishes) return;
  special[i] = 0;
  third[i] = 0;
  swapped[i] = false;
  bool musician = Active(Crew::Musician);
  if (started) {
    bool specialTable = layout[i] == Piece::SpecialTable;
    int n = 0;
    // The count stops at the first locked kind, and Royal is the last one, so kinds 1 to n are all
    // open and Roll(n) + 1 can pick any of them.
    for (int k = 1; k < Special::Count && UnlockGuest[k] <= night; k++) {
      if (k != Special::Royal || specialTable) n++;
    }
    int kind = Special::Ordinary;
    if (specialTable && night > 20 && Roll(3) == 0) {
      kind = Special::Royal;
    } else if (n > 0) {
      if (guests % 3 == 0) {
        kind = Roll(n) + 1;
      } else if (Roll(100) < 4 * scene + 15) {
        kind = Roll(n) + 1;
      }
    }
    // The scene draws override the choice above, even a Royal, and do not look at UnlockGuest.
    if (scene == 4 && Roll(5) == 0) kind = Special::Wizard;
    if (scene == 2 && Roll(4) == 0) kind = Special::Rich;
    if (kind != Special::Ordinary) {
      special[i] = kind;
      bonusDish[i] = 0;
      vip[i] = 0;
      float f = static_cast<float>(std::max(14, 25 - night) + 4 * perks[Perk::Patience] +
                                   (Own(Piece::Bookshelf) ? 3 : 0) + (musician ? 4 : 0) - 3 * mode);
      switch (kind) {
        case Special::Runner:
          f = std::max(6.0f, 0.57f * f);
          break;
        case Special::Glutton:
          bonusDish[i] = (d + 1) % dishes + 1;
          third[i] = (d + 2) % dishes + 1;
          f = f + 8;
          break;
        case Special::Rich:
          f = 0.73f * f;
          break;
        case Special::Sleepy:
          f = f + 6;
          break;
        case Special::Little:
          orders[i] = Dish::Dessert;
          if (dishes == DishCount && Roll(2) == 1) orders[i] = Dish::LateDessert;
          break;
        case Special::Royal:
          vip[i] = 1;
          break;
        default:
          break;
      }
      wait[i] = maxWait[i] = f;
      return;
    }
  }
  if (musician) {
    wait[i] += 4;
    maxWait[i] += 4;
  }
}

bool Cafe::Crowd() const {
  return mode > 0 && started && ((time > 52 && time <= 65) || (time > 8 && time <= 21));
}

bool Cafe::Dawn() const {
  return (kind == Run::Story || kind == Run::Daily) && started && time <= 15 && !done;
}

void Cafe::Tick(float dt, const PaidFn& paid, const ReadyFn& ready, const LeftFn& left) {
  if (!(dt > 0) || !std::isfinite(dt) || done || !Shaped()) return;
  // No shift clock runs longer than an endless hour; a longer step (only a script can send one)
  // would take ages to cut into passes, and past a few million seconds the 0.1 s cuts would no
  // longer even shorten it.
  dt = std::min(dt, LongestStep);
  // A step of 0.25 runs as 0.1, 0.1 and 0.05, so timers that affect one another stay in step, and
  // a shift that ends midway drops the rest.
  while (dt > 0.12f) {
    if (done) return;
    Tick(0.1f, paid, ready, left);
    dt -= 0.1f;
  }
  if (done) return;
  flair -= dt;
  flashTime -= dt;
  if (entry > 0) {
    entry = std::max(0.0f, entry - dt);
    return;
  }
  if (!started) return;
  // A freeze stops the shift time, patience, new arrivals and burning, which use `clock`. Cooking,
  // eating and the waiters use `step` and carry on.
  float clock = freeze > 0 ? 0.0f : dt;
  StepCampaign(dt, clock);
  if (done) return;

  // Taken before `time` falls, so that nothing cooks or is eaten past closing.
  float step = std::min(time, dt);
  time = std::max(0.0f, time - clock);
  since += clock;
  if (since >= 6) streak = 0;
  cooldown = std::max(0.0f, cooldown - step);
  float boost = std::min(rush, step);
  rush = std::max(0.0f, rush - step);

  for (int s = 0; s < Stoves(); s++) {
    if (pans[s] < 0 || s == fault) continue;
    float overflow = clock;
    if (cook[s] > 0) {
      float c = cook[s];
      cook[s] = std::max(0.0f, c - step - boost);
      if (cook[s] > 0) continue;
      // Only the part of the step after the dish was done counts against its burn countdown.
      float needed = c > 2 * boost ? c - boost : c / 2;
      overflow = std::max(0.0f, clock - needed);
      hot[s] = static_cast<float>(BurnDelay());
      if (ready) ready(pans[s]);
    }
    hot[s] -= overflow;
    if (hot[s] < -0.0001f) FreePan(s, true);
  }

  for (int i = 0; i < capacity; i++) {
    arrivals[i] = std::max(0.0f, arrivals[i] - step);
    if (eating[i] > 0) {
      eating[i] = std::max(0.0f, eating[i] - step);
      if (eating[i] <= 0) {
        meal[i] = -1;
        departing[i] = 1.15f;
      }
    } else if (departing[i] > 0) {
      departing[i] = std::max(0.0f, departing[i] - step);
    }
  }

  float dawn = Dawn() ? 1.32f : 1.0f;
  float acid = incident == Incident::AcidRain && hazard > 0 ? 1.42f : 1.0f;
  float survival = kind == Run::Survival ? elapsed / 100 + 1 : 1.0f;
  for (int i = 0; i < capacity; i++) {
    if (orders[i] < 0 || arrivals[i] > 0) continue;
    wait[i] -= clock * dawn * acid * survival;
    if (wait[i] > 0) continue;
    // The seat is emptied before `left` is called, so the callback finds no order there.
    orders[i] = -1;
    bonusDish[i] = 0;
    vip[i] = 0;
    eating[i] = 0;
    meal[i] = -1;
    streak = 0;
    departing[i] = 1.15f;
    lost++;
    third[i] = 0;
    if (special[i] == Special::Thief) {
      int taken = std::clamp(coins, 0, 15);
      coins -= taken;
      Say("دزد " + std::to_string(taken) + " سکه برداشت");
    }
    if (left) left(i);
  }

  float moon = incident == Incident::BloodMoon && hazard > 0 ? 2.0f : 1.0f;
  float pace = kind == Run::Survival  ? elapsed / 45 + 1
               : kind == Run::Endless ? elapsed / 130 + 1
                                      : 1.0f;
  float crowd = Crowd() ? 1.8f : 1.0f;
  next -= clock * moon * pace * (1 + 0.18f * static_cast<float>(mode)) * crowd;
  if (boss == 0 && next <= 0) {
    // Stands as a short retry delay when no seat is free; a seated guest replaces it with the full
    // gap.
    next = 0.2f;
    int start = Roll(capacity);
    int seat = -1;
    for (int k = 0; k < capacity && seat < 0; k++) {
      int i = (start + k) % capacity;
      if (orders[i] < 0 && eating[i] <= 0 && departing[i] <= 0) seat = i;
    }
    if (seat >= 0) {
      Guest(seat, Roll(Dishes()));
      float gap = std::max(2.15f, 5.1f - 0.31f * static_cast<float>(night)) +
                  0.1f * static_cast<float>(Roll(6));
      next =
          gap / (1 + 0.078f * static_cast<float>(capacity - 3) + (Own(Piece::Lamp) ? 0.23f : 0.0f));
    }
  }

  for (int w = 0; w < std::min(Waiters(), WaiterCount); w++) {
    staff[w] -= step;
    if (staff[w] > 0) continue;
    int s = ReadySeat();
    if (s < 0) {
      staff[w] = 0.2f;
      continue;
    }
    int amount = Serve(s);
    staff[w] = 4.8f;
    if (paid) paid(s, amount, w);
  }

  // A negative cap means no limit on lost guests; with a cap of 3, the fourth ends the shift. The
  // check follows the waiters, so a serve in the last pass still counts.
  int cap = LossCap();
  if (failed || time <= 0 || (cap >= 0 && lost > cap)) Finish();
}

}  // namespace tarragon
