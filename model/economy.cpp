// Coins spent between and during shifts: shop upgrades, the crew, dish quality, realms, the cat.
#include <algorithm>

#include "model/cafe.h"
#include "model/saturate.h"

namespace tarragon {

namespace {

// Shared ceiling for stamina training and dish quality, so both are bought from levels 0, 1 and 2
// and refused at 3.
constexpr int MaxLevel = 3;
constexpr int DrinkPrice = 35;

bool OnTeam(const Progress& book, int id) {
  return std::find(book.team.begin(), book.team.end(), id) != book.team.end();
}

bool CrewIndex(int id) {
  return id >= 0 && id < CrewCount;
}

}  // namespace

// Returns -1 for an unknown or fully bought perk, which `Buy` takes as a refusal.
int Cafe::Cost(int i) const {
  if (i < 0 || i >= PerkCount || perks[i] >= Limit[i]) return -1;
  // The multiplier counts halves, so the levels cost 1, 2.5 and 4 times the base, rounded up: a
  // base of 35 gives 35, 88 and 140.
  int m = perks[i] <= 0 ? 2 : perks[i] == 1 ? 5 : 8;
  return (Prices[i] * m + 1) / 2;
}

bool Cafe::Active(int id) const {
  return CrewIndex(id) && OnTeam(book, id) && !book.rest[id] && book.energy[id] > 0;
}

bool Cafe::HasChef() const {
  return perks[Perk::Chef] > 0 && Active(Crew::Chef);
}

int Cafe::Waiters() const {
  if (!Active(Crew::Waiter)) return 0;
  return std::clamp(perks[Perk::Waiter], 0, Limit[Perk::Waiter]);
}

bool Cafe::Spend(int price) {
  if (price < 0 || price > coins) return false;
  coins -= price;
  return true;
}

// With a full team the person is still marked hired but stays off the team until `Toggle` finds a
// free place.
void Cafe::Employ(int id) {
  if (!CrewIndex(id)) return;
  book.hired[id] = true;
  if (book.team.size() < TeamSize && !OnTeam(book, id)) book.team.push_back(id);
}

bool Cafe::Buy(int i) {
  if (!Shaped() || i < 0 || i >= PerkCount) return false;
  int price = Cost(i);
  // `Spend` comes last among the checks, so a refused purchase leaves both coins and level
  // untouched.
  if (price < 0 || !Spend(price)) return false;
  int level = ++perks[i];
  if (i == Perk::Chef) {
    Employ(Crew::Chef);
    // The dish already on a stove finishes at the new speed: the old chef factor is swapped for
    // the new one (no factor before the first level). A chef hired onto a full team is not in the
    // kitchen, so nothing on the stoves cooks any faster.
    float l = static_cast<float>(level);
    // At level 2 this is 1.2 / 1.3, so a dish with 13 seconds left needs 12.
    float f = (level == 1 ? 1.0f : 1 + 0.1f * l) / (1.1f + 0.1f * l);
    for (int s = 0; HasChef() && s < Stoves(); s++) {
      if (pans[s] < 0 || cook[s] <= 0) continue;
      cook[s] *= f;
      duration[s] *= f;
    }
  } else if (i == Perk::Patience) {
    for (int s = 0; s < capacity; s++) {
      if (orders[s] < 0) continue;
      // Raising the limit along with the remaining patience keeps `wait` from passing `maxWait`.
      wait[s] += 4;
      maxWait[s] += 4;
    }
  } else if (i == Perk::Waiter) {
    Employ(Crew::Waiter);
  }
  return true;
}

bool Cafe::Hire(int id) {
  if (!CrewIndex(id) || book.hired[id]) return false;
  // The chef and the waiter come with their upgrades.
  if (id == Crew::Chef) return Buy(Perk::Chef);
  if (id == Crew::Waiter) return Buy(Perk::Waiter);
  if (!Spend(Salary[id])) return false;
  Employ(id);
  return true;
}

bool Cafe::Toggle(int id) {
  // The team can't change while a live shift is running.
  if (!CrewIndex(id) || !book.hired[id] || (started && live)) return false;
  auto it = std::find(book.team.begin(), book.team.end(), id);
  if (it != book.team.end()) {
    book.team.erase(it);
    return true;
  }
  if (book.team.size() >= TeamSize) return false;
  book.team.push_back(id);
  return true;
}

bool Cafe::Train(int i) {
  if (!CrewIndex(i) || book.stamina[i] >= MaxLevel || !book.hired[i]) return false;
  // The steps cost 120, 240 and 360; a negative stored level counts as 0.
  if (!Spend(120 * (std::max(0, book.stamina[i]) + 1))) return false;
  book.stamina[i] = std::max(0, book.stamina[i]) + 1;
  return true;
}

bool Cafe::Drink(int i) {
  if (!CrewIndex(i) || !book.hired[i] || book.energy[i] >= 100) return false;
  if (!Spend(DrinkPrice)) return false;
  book.energy[i] = 100;
  // `Active` needs both energy and a cleared rest flag, so refilling energy alone would leave an
  // exhausted member idle.
  book.rest[i] = false;
  return true;
}

bool Cafe::Improve(int d) {
  if (d < 0 || d >= DishCount || book.quality[d] >= MaxLevel) {
    return false;
  }
  int q = std::max(0, book.quality[d]);
  // Dish 2 at quality 1 costs (90 + 60) * 2 = 300.
  if (!Spend((90 + 30 * d) * (q + 1))) return false;
  book.quality[d] = q + 1;
  return true;
}

bool Cafe::BuyVenue(int i) {
  // Realms are bought strictly in order, and realm 2 needs a frontier of at least 21.
  if (i < 0 || i >= RealmCount || i != book.venues || book.frontier <= 10 * i) return false;
  if (!Spend(VenueCost[i])) return false;
  book.venues++;
  return true;
}

bool Cafe::BuyLicense(int i) {
  if (i < 0 || i >= RealmCount || i >= book.venues || book.licenses[i]) {
    return false;
  }
  if (!Spend(140 + 175 * i)) return false;
  book.licenses[i] = true;
  return true;
}

bool Cafe::Pet() {
  if (catFed || !Own(Piece::Cat) || done) return false;
  catFed = true;
  Gain(coins, 15);
  Gain(questCoins, 15);
  return true;
}

}  // namespace tarragon
