// The stoves, the stock of ready portions and serving a guest.
#include <algorithm>
#include <cmath>

#include "model/cafe.h"
#include "model/saturate.h"

namespace tarragon {

namespace {

bool IsDish(int d) {
  return d >= 0 && d < DishCount;
}

// The second or third dish of an order is stored plus 1; a stored value below 1 is no dish.
int Extra(int stored) {
  return stored > 0 ? stored - 1 : -1;
}

// These assume a record that has passed `Shaped`.
bool HotAt(const Cafe& c, int p) {
  // Ready means cooked, with no sauce pending, and not on the broken stove.
  return c.pans[p] >= 0 && c.cook[p] <= 0 && !c.rune[p] && p != c.fault;
}

// Portions in stock and those still in hot pans count alike, matching what `UseDish` can take.
int ReadyOf(const Cafe& c, int d) {
  int n = c.stock[d];
  for (int s = 0; s < c.Stoves(); s++) {
    if (c.pans[s] == d && HotAt(c, s)) n++;
  }
  return n;
}

bool CompleteAt(const Cafe& c, int seat) {
  if (!IsDish(c.orders[seat])) return false;
  const int wanted[3] = {c.orders[seat], Extra(c.bonusDish[seat]), Extra(c.third[seat])};
  for (int k = 0; k < 3; k++) {
    int d = wanted[k];
    if (d < 0) continue;
    if (!IsDish(d)) return false;
    // The game never asks for one dish twice, but a bent record may: each copy needs a portion.
    int need = 1 + static_cast<int>(std::count(wanted, wanted + k, d));
    // An order of 2, 5 and 2 needs one portion for the first 2 but two by the last.
    if (ReadyOf(c, d) < need) return false;
  }
  return true;
}

}  // namespace

// Counts each pan holding the dish, cooked or not, so stock limits include what is still on the
// stoves.
int Cafe::InProgress(int dish) const {
  if (!Shaped()) return 0;
  return static_cast<int>(std::count(pans.begin(), pans.end(), dish));
}

bool Cafe::IsHot(int p) const {
  return Shaped() && p >= 0 && p < StoveCount && HotAt(*this, p);
}

int Cafe::PanFor(int dish) const {
  if (!Shaped() || !IsDish(dish)) return -1;
  int best = -1;
  for (int s = 0; s < Stoves(); s++) {
    if (pans[s] != dish || !HotAt(*this, s)) continue;
    // Picks the pan with the lowest `hot` value; on a tie the lower stove wins.
    if (best < 0 || hot[s] < hot[best]) best = s;
  }
  return best;
}

int Cafe::CountReady(int dish) const {
  return Shaped() && IsDish(dish) ? ReadyOf(*this, dish) : 0;
}

bool Cafe::Complete(int seat) const {
  return Shaped() && seat >= 0 && seat < capacity && CompleteAt(*this, seat);
}

// With the serving rules, since the waiters ask it in every pass of a busy shift.
int Cafe::ReadySeat() const {
  if (!Shaped()) return -1;
  int best = -1;
  for (int i = 0; i < capacity; i++) {
    if (arrivals[i] > 0 || !CompleteAt(*this, i)) continue;
    // The guest with the least patience left goes first.
    if (best < 0 || wait[i] < wait[best]) best = i;
  }
  return best;
}

bool Cafe::Complex(int d) const {
  if (scene < 0 || scene >= RealmCount) return false;
  // Realm 3 makes its burger and dish 3 two-step dishes even without a licence.
  if (d == Dish::Burger) return book.licenses[scene] || scene == 3;
  return d == 3 && scene == 3;
}

// Counts seats rather than portions; in a boss battle the answer is just 1 or 0.
int Cafe::Demand(int dish) const {
  if (!Shaped() || !IsDish(dish)) return 0;
  if (boss > 0) return std::find(queue.begin(), queue.end(), dish) != queue.end() ? 1 : 0;
  int n = 0;
  for (int i = 0; i < capacity; i++) {
    if (orders[i] == dish || Extra(bonusDish[i]) == dish || Extra(third[i]) == dish) n++;
  }
  return n;
}

int Cafe::Tip(int d) const {
  // Returning 0 for -1 lets `Serve` add tips for extra dishes that were not ordered.
  if (!Shaped() || !IsDish(d)) return 0;
  bool licensed = d == Dish::Burger && scene >= 0 && scene < RealmCount && book.licenses[scene];
  return 2 * book.quality[d] + (licensed ? 9 : 0);
}

int Cafe::Multiplier() const {
  int m = incident == Incident::BloodMoon && hazard > 0 ? 2 : 1;
  return Dawn() ? 2 * m : m;
}

// Returns the stove used, or a negative reason: -4 for a two-step dish not prepared, -1 for an
// invalid request, -2 for full stock, -3 for no free stove.
int Cafe::Cook(int dish, bool prepared) {
  if (Complex(dish) && !prepared) return -4;
  if (!Shaped() || dish < 0 || dish >= Dishes() || done) return -1;
  if (stock[dish] + InProgress(dish) > MaxStock - 1) return -2;
  int s = 0;
  while (s < Stoves() && (pans[s] >= 0 || dirty[s] != 0 || s == fault)) s++;
  if (s >= Stoves()) return -3;
  pans[s] = dish;
  started = true;
  hot[s] = 0;
  rune[s] = Complex(dish);
  float speed =
      1 + 0.23f * static_cast<float>(perks[Perk::Speed]) + (Own(Piece::Herbs) ? 0.25f : 0.0f);
  float chef = HasChef() ? 1.1f + 0.1f * static_cast<float>(perks[Perk::Chef]) : 1.0f;
  // With speed level 2, chef level 1 and no herbs, a 12-second dish takes 12 / 1.46 / 1.2, about
  // 6.8 seconds. `Buy` relies on this chef factor when it rescales running pans.
  cook[s] = duration[s] = Seconds[dish] / speed / chef;
  return s;
}

// Puts a portion straight into stock without needing a stove, then blocks itself through
// `cooldown`.
bool Cafe::Instant(int dish) {
  if (!Shaped() || done || !HasChef() || dish < 0 || dish >= Dishes() || cooldown > 0) return false;
  if (stock[dish] + InProgress(dish) > MaxStock - 1) return false;
  started = true;
  cooldown = 30;
  stock[dish]++;
  return true;
}

bool Cafe::CollectPan(int p) {
  if (!Shaped() || p < 0 || p >= Stoves() || done || !HotAt(*this, p)) return false;
  if (!IsDish(pans[p])) return false;
  // Must come before `FreePan`, which erases the dish number.
  stock[pans[p]]++;
  FreePan(p, false);
  return true;
}

bool Cafe::CleanPan(int p) {
  // Only an empty stove can be cleaned; this is also where its wear count starts over.
  if (!Shaped() || p < 0 || p >= Stoves() || done || dirty[p] == 0 || pans[p] >= 0) return false;
  wear[p] = 0;
  dirty[p] = 0;
  return true;
}

bool Cafe::Sauce(int p) {
  // Sauce goes on after cooking; until then `HotAt` keeps the dish from being served or collected.
  if (!Shaped() || p < 0 || p >= Stoves() || done || p == fault || !rune[p] || cook[p] > 0 ||
      pans[p] < 0) {
    return false;
  }
  rune[p] = false;
  Say("سس اضافه شد • غذا آماده است");
  return true;
}

bool Cafe::Moon() {
  if (done || charge < Charge || rush > 0) return false;
  charge = 0;
  rush = 12;
  started = true;
  return true;
}

void Cafe::FreePan(int p, bool burnt) {
  if (!Shaped() || p < 0 || p >= Stoves()) return;
  pans[p] = -1;
  hot[p] = 0;
  cook[p] = 0;
  wear[p]++;
  // A stove gets dirty on its fifth use, or its eighth with an active cleaner; a burnt dish
  // dirties it at once.
  if (burnt || wear[p] >= (Active(Crew::Cleaner) ? 8 : 5)) dirty[p] = 1;
  rune[p] = false;
  if (burnt) {
    streak = 0;
    smoke[p] = 2.3f;
    burns++;
    // The second burn loses this battle; `StepCampaign` sees the flag and finishes it.
    if (boss == 7 && burns > 1) failed = true;
  }
}

// Uses a hot pan before touching the stock, which frees a stove and saves the stored portions.
void Cafe::UseDish(int d) {
  if (!Shaped() || !IsDish(d)) return;
  int p = PanFor(d);
  if (p >= 0) {
    FreePan(p, false);
  } else if (stock[d] > 0) {
    stock[d]--;
  }
}

int Cafe::Serve(int seat) {
  // `Complete` confirms every portion before any is taken, so an order is never half served.
  if (!Shaped() || seat < 0 || seat >= capacity || done || orders[seat] < 0 || arrivals[seat] > 0 ||
      !Complete(seat)) {
    return 0;
  }
  int a = orders[seat];
  lastDish = a;
  UseDish(a);
  // Read before `bonusDish` is cleared below, since the price and tip still need it.
  int b = Extra(bonusDish[seat]);
  if (b >= 0) UseDish(b);

  int v = vip[seat];
  orders[seat] = -1;
  bonusDish[seat] = 0;
  vip[seat] = 0;
  eating[seat] = 7.5f;
  meal[seat] = a;
  departing[seat] = 0;

  // Serving again within 6 seconds extends the streak, up to 5; a longer gap restarts it at 1.
  streak = since < 6 ? std::min(streak + 1, 5) : 1;
  since = 0;
  Gain(served, 1);
  best = std::max(best, streak);
  if (rush <= 0) charge = std::min(Charge, charge + 1);

  bool quick = wait[seat] > 0.6f * maxWait[seat];
  if (quick) Gain(fast, 1);

  int score = (quick ? 2 : -1) + Price[a] + (b >= 0 ? Price[b] : 0) + streak +
              (layout[seat] == Piece::SpecialTable ? 5 : 0) + (Own(Piece::Gramophone) ? 2 : 0) +
              (Own(Piece::Blossom) && streak >= 2 ? 3 : 0) +
              (a == Dish::Dessert && Own(Piece::Urn) ? 4 : 0);
  // Single precision, in this order: the pay tables were tuned on exactly these roundings.
  float scaled = (v > 0 ? 1.5f : 1.0f) * static_cast<float>(score);
  scaled = scaled * (rush > 0 ? 1.5f : 1.0f);
  scaled = scaled * 0.7f;
  // A score of 20 for a VIP during a rush becomes 20 * 1.5 * 1.5 * 0.7 = 31.5, so 31; the result
  // is never below 3.
  int base = std::max(3, static_cast<int>(std::floor(scaled)));

  int m = special[seat];
  int c = Extra(third[seat]);
  if (c >= 0) {
    UseDish(c);
    third[seat] = 0;
    // Added after the scaling, so the third dish counts at its full price.
    base += Price[c];
  }
  double factor = 1;
  if (m == Special::Royal) {
    eating[seat] = 5;
    factor = 1.7;
  } else if (m == Special::Sleepy) {
    eating[seat] = 14;
  }
  // A Rich guest pays triple only when served with over 60 % of patience left.
  if (m == Special::Rich && quick) factor = 3;
  flair = 1;
  perfect = quick;

  int sum = base + Tip(a) + Tip(b) + Tip(c);
  // Rounded up once, after the guest factor and the multiplier.
  int pay = static_cast<int>(std::ceil(factor * static_cast<double>(sum) * Multiplier()));
  Gain(coins, pay);
  Gain(income, pay);
  return pay;
}

}  // namespace tarragon
