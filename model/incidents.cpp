/*
 * Runs the timed events of a shift and the card battles against bosses. `StepCampaign` drives the
 * clocks: outside a battle an incident is announced with `warning`, put into effect by `Trigger`
 * when that runs out, and settled by `EndIncident` when `hazard` does. `incident` is already set
 * during the announcement, so code that needs a running incident must also check `hazard`. In a
 * battle `Refill` deals cards into `queue`, `Hand` replaces delivered ones with -1, and curses may
 * swap those still pending. `Say` holds a single message, so a later one replaces an earlier one.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "content/content.h"
#include "model/cafe.h"
#include "model/saturate.h"

namespace tarragon {

namespace {

bool OnTeam(const Progress& book, int id) {
  return std::find(book.team.begin(), book.team.end(), id) != book.team.end();
}

}  // namespace

// Takes two time steps: `dt` drains the spell timers and smoke, while `clock` drives incidents,
// curses, the rival and the crew.
void Cafe::StepCampaign(float dt, float clock) {
  freeze = std::max(0.0f, freeze - dt);
  spellDelay = std::max(0.0f, spellDelay - dt);
  elapsed += clock;
  // Set again on every step, so time taken off between calls never adds up.
  if (Infinite()) time = 3600;

  if (boss > 0) {
    // Left alone, the rival finishes after 90 % of the battle time.
    if (Races() && startedAt > 0) foe += clock / (0.9f * startedAt);
    if (Magic()) {
      curse -= clock;
      // The countdown restarts even when no card was pending.
      if (curse <= 0) {
        CurseCard();
        curse = boss == 9 ? 5.0f : 9.0f;
      }
    }
    // Returning here skips the crew, smoke and guest steps below once the battle is over.
    if (foe >= 1 || failed) {
      Finish();
      return;
    }
  } else if (elapsed >= nextEvent && incident < 0) {
    int candidate;
    // On these themed days the first incident is fixed; later ones are rolled.
    if (lastEvent < 0 && mod == DailyRule::AcidRain)
      candidate = Incident::AcidRain;
    else if (lastEvent < 0 && mod == DailyRule::BloodMoon)
      candidate = Incident::BloodMoon;
    else if (lastEvent < 0 && mod == DailyRule::Fickle)
      candidate = Incident::Inspector;
    else
      candidate = Roll(Incident::Count);
    int pause = Roll(10);
    // Moving on to the next kind, wrapping at the end, keeps the same incident from coming twice
    // in a row.
    if (candidate == lastEvent) candidate = (candidate + 1) % Incident::Count;
    lastEvent = incident = candidate;
    warning = 3;
    nextEvent = elapsed + 26 + static_cast<float>(pause);
  }

  // The `else` means an incident triggered in this step starts losing `hazard` only in the next
  // one.
  if (warning > 0) {
    warning -= clock;
    if (warning <= 0) Trigger();
  } else if (hazard > 0) {
    // Adds up all the time a stove was dirty during the inspection, not just the latest stretch.
    if (incident == Incident::Inspector && AnyDirty()) inspection += clock;
    hazard -= clock;
    if (hazard <= 0) EndIncident();
  }

  if (night >= 10) StepCrew(clock);

  for (float& s : smoke) s = std::max(0.0f, s - dt);

  int dishes = Dishes();
  // An empty menu gives no seats, which also keeps the modulo below from dividing by zero.
  int seats = dishes > 0 ? std::clamp(capacity, 0, SeatCount) : 0;
  for (int i = 0; i < seats; i++) {
    if (orders[i] < 0 || arrivals[i] > 0 || swapped[i]) continue;
    bool fickle = special[i] == Special::Wizard || (mod == DailyRule::Fickle && bonusDish[i] == 0);
    // The change comes once patience falls below 60 %: with a `maxWait` of 20, below 12. `swapped`
    // limits it to one per order.
    if (!fickle || !(wait[i] < 0.6f * maxWait[i])) continue;
    orders[i] = (orders[i] + 1) % dishes;
    swapped[i] = true;
    Say("مهمان سفارشش را عوض کرد");
  }
}

void Cafe::StepCrew(float clock) {
  for (size_t i = 0; i < CrewCount; i++) {
    if (!book.hired[i]) continue;
    float& energy = book.energy[i];
    if (OnTeam(book, static_cast<int>(i)) && !book.rest[i]) {
      // Full energy lasts about 208 seconds of work at stamina 0 and about 446 at stamina 3.
      energy = std::max(0.0f, energy - clock * 0.48f / (1 + 0.38f * book.stamina[i]));
      if (energy <= 0) {
        book.rest[i] = true;
        Say(Content::Roles[i][0] + " در حال استراحت است");
      }
    } else {
      // An exhausted member recovers six times as fast as one merely off the team, but stays
      // unavailable until energy is back at 100.
      energy = std::min(100.0f, energy + clock * (book.rest[i] ? 6.0f : 1.0f));
      if (energy >= 100) book.rest[i] = false;
    }
  }
}

void Cafe::CurseCard() {
  int pending = static_cast<int>(
      std::count_if(queue.begin(), queue.end(), [](int32_t dish) { return dish >= 0; }));
  if (pending == 0) return;
  int pick = Roll(pending);
  for (int32_t& card : queue) {
    // `pick` counts down over pending cards alone, so delivered ones are never chosen.
    if (card < 0 || pick-- > 0) continue;
    int dishes = Dishes();
    // Takes the next dish that no card shows: with five dishes and cards 3, 4, 0, cursing the 3
    // skips 4 and 0 and gives 1.
    for (int step = 1; step < dishes; step++) {
      int dish = (card + step) % dishes;
      if (std::find(queue.begin(), queue.end(), dish) == queue.end()) {
        card = dish;
        break;
      }
    }
    break;
  }
  Say("طلسم! سفارش عوض شد");
}

bool Cafe::AnyDirty() const {
  int stoves = std::min(Stoves(), StoveCount);
  for (int s = 0; s < stoves; s++)
    if (dirty[s] != 0) return true;
  return false;
}

void Cafe::Trigger() {
  warning = 0;
  if (incident < 0 || incident >= Incident::Count) {
    incident = Incident::None;
    return;
  }
  hazard = static_cast<float>(Durations[incident]);
  if (incident == Incident::PowerCut || incident == Incident::Breakdown) {
    fault = Roll(Stoves());
    bool repairman = Active(Crew::Repairman);
    // A repairman on duty cuts the work to one repair and the duration to 45 %. `Repair` accepts
    // only a breakdown, so a power cut has to run out.
    repairs = repairman ? 1 : 3;
    if (repairman) hazard *= 0.45f;
  } else if (incident == Incident::Mice) {
    for (float x : {115.0f, 350.0f, 585.0f}) {
      Mouse mouse;
      mouse.x = x;
      mouse.y = 540.0f + static_cast<float>(Roll(255));
      mouse.phase = static_cast<float>(Roll(8));
      mice.push_back(mouse);
    }
  } else if (incident == Incident::Inspector) {
    inspection = 0;
    int stoves = std::min(Stoves(), StoveCount);
    // Dirties the first empty stove so the inspector has something to find; if all are occupied,
    // none is touched.
    for (int s = 0; s < stoves; s++) {
      if (pans[s] < 0) {
        dirty[s] = 1;
        break;
      }
    }
  }
}

void Cafe::EndIncident() {
  if (incident == Incident::Mice && !mice.empty()) {
    // Each mouse left takes 6 coins, limited to what there is: three mice take 18, or 10 from a
    // purse of 10.
    int taken = std::min(coins, 6 * static_cast<int>(mice.size()));
    coins -= taken;
    Say("موش‌ها " + std::to_string(taken) + " سکه بردند");
  }
  if (incident == Incident::Inspector) {
    // Four seconds of dirt in total, or any dirty stove at the end, means a fine.
    if (inspection >= 4 || AnyDirty()) {
      int fine = std::min(18, coins);
      coins -= fine;
      Say("جریمهٔ نظافت • " + std::to_string(fine) + " سکه");
    } else {
      Gain(coins, 28);
      Gain(questCoins, 28);
      Say("بازرسی موفق • ۲۸ سکه");
    }
  }
  repairs = 0;
  hazard = 0;
  incident = Incident::None;
  // Clearing `fault` puts the broken stove back into use.
  fault = -1;
  mice.clear();
}

void Cafe::Forecast(int id) {
  // An announcement over a running incident would leave its broken stove or mice behind.
  if (id < 0 || id >= Incident::Count || incident >= 0) return;
  lastEvent = incident = id;
  warning = 3;
  nextEvent = elapsed + 26 + static_cast<float>(Roll(10));
}

void Cafe::CatchMouse(int i) {
  if (i < 0 || i >= static_cast<int>(mice.size())) return;
  mice.erase(mice.begin() + i);
  if (!mice.empty()) return;
  // The mouse list is already empty here, so ending the incident costs no coins.
  EndIncident();
  Say("موش‌ها فرار کردند!");
}

bool Cafe::Repair(int p) {
  // During the warning `hazard` is still 0, so repairs can't start early.
  if (incident != Incident::Breakdown || hazard <= 0 || p < 0 || p != fault) return false;
  repairs--;
  if (repairs <= 0) {
    EndIncident();
    Say("اجاق تعمیر شد");
  }
  return true;
}

bool Cafe::Spell() {
  if (!Active(Crew::Wizard) || !started || spellDelay > 0 || done) return false;
  freeze = 5;
  // The delay runs alongside the freeze, so 35 seconds pass between its end and the next spell.
  spellDelay = 40;
  return true;
}

int Cafe::EventOn() const {
  return hazard > 0 ? incident : -1;
}

int Cafe::BurnDelay() const {
  if (mod == DailyRule::QuickBurn) return 5;
  if (scene == 5) return 6;
  return 10;
}

void Cafe::Say(const std::string& text) {
  flashText = text;
  flashTime = 2;
}

void Cafe::Refill() {
  // The last round is cut to what remains: with a limit of 10 and 9 served, one card is dealt.
  int cards = std::min(Triple() ? 3 : boss == 1 ? 1 : 2, bossLimit - served);
  int dishes = Dishes();
  queue.clear();
  for (int i = 0; i < cards; i++) {
    int dish = Roll(dishes);
    // The cards of a round show different dishes, as far as the menu allows.
    for (int tries = 1;
         tries < dishes && std::find(queue.begin(), queue.end(), dish) != queue.end(); tries++)
      dish = (dish + 1) % dishes;
    queue.push_back(dish);
  }
  round++;
}

bool Cafe::Hand(int index) {
  if (boss <= 0 || done || index < 0 || index >= static_cast<int>(queue.size()) || entry > 0 ||
      failed)
    return false;
  int dish = queue[index];
  if (dish < 0 || dish >= DishCount) return false;

  if (Ordered()) {
    int first = static_cast<int>(
        std::find_if(queue.begin(), queue.end(), [](int32_t card) { return card >= 0; }) -
        queue.begin());
    if (index != first) {
      Say("از شمارهٔ کوچک‌تر شروع کن");
      return false;
    }
  }
  // With no -1 in the queue nothing has been handed over yet, so the whole round must be ready
  // before its first card goes.
  if (Triple() && std::find(queue.begin(), queue.end(), -1) == queue.end()) {
    for (int32_t card : queue) {
      if (CountReady(card) == 0) {
        Say("اول هر سه غذا را آماده کن");
        return false;
      }
    }
  }
  if (CountReady(dish) == 0) {
    Say("اول این غذا را آماده کن");
    return false;
  }

  UseDish(dish);
  lastDish = dish;
  // Marking the card instead of erasing it keeps the other indices valid and lets the checks above
  // see the round's progress.
  queue[index] = -1;
  Gain(served, 1);
  if (rush <= 0) charge = std::min(Charge, charge + 1);

  bool licensed = scene >= 0 && scene < RealmCount && book.licenses[scene];
  int quality = book.quality[dish];
  double base = Price[dish] + (dish == Dish::Burger && licensed ? 12 : 0) + 3 * quality;
  double rate = rush > 0 ? 1.5 : 1.0;
  int pay = static_cast<int>(std::ceil(rate * base * Multiplier()));
  lastPay = pay;
  Gain(income, pay);
  Gain(coins, pay);

  since = 0;
  Gain(fast, 1);
  streak++;
  best = std::max(best, streak);
  flair = 1;
  perfect = true;

  // Checked before the refill, so a won battle deals no new round.
  if (served >= GoalFor(mode))
    Finish();
  else if (std::all_of(queue.begin(), queue.end(), [](int32_t card) { return card < 0; }))
    Refill();
  return true;
}

bool Cafe::Races() const {
  return boss == 5 || boss == 6 || boss == 11 || boss == 12;
}
bool Cafe::Ordered() const {
  return boss == 2 || boss == 6 || boss == 8 || boss == 12;
}
bool Cafe::Triple() const {
  return boss > 0 && boss <= 12 && boss % 2 == 0 && boss >= 4;
}
bool Cafe::Magic() const {
  return boss == 3 || boss == 6 || boss == 9 || boss == 10 || boss == 12;
}

}  // namespace tarragon
