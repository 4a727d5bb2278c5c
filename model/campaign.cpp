/*
 * Decides what a run asks for, when it counts as won and what it pays. Enter checks the request,
 * resets the run's fields, picks night, scene, daily rule or boss, and lets Begin set up the shift
 * before putting its own clock and boss goal on top. The goal and pay methods work from those
 * fields on each call. Finish closes the run once, turning the result into coins, stars and
 * progress in `book`.
 */
#include <algorithm>
#include <cstdint>

#include "model/cafe.h"
#include "model/saturate.h"

namespace tarragon {

bool Cafe::Infinite() const {
  return kind == Run::Endless || kind == Run::Survival;
}

int Cafe::GoalFor(int level) const {
  long long n = night, l = level;
  if (boss > 0) return bossLimit;
  // Dividing first moves the goal in tens, ahead of the count: 0 to 9 served asks for 10, 10
  // served for 20.
  if (Infinite()) return Saturate(served / 10 * 10LL + 10);
  if (kind == Run::Daily) return Saturate((mod == DailyRule::BloodMoon ? 17 : 12) + 2 * l);
  if (legacy) return Saturate(std::min(28LL, 2 * n + 7) + 3 * l);
  // Night 13 at level 1: min(24, 33) + 2 + 4 / 4 = 27.
  return Saturate(std::min(24LL, 2 * n + 7) + 2 * l + std::max(0LL, n - 9) / 4);
}

int Cafe::Goal() const {
  return GoalFor(mode);
}

// -1 means no cap. The caps for OneMistake and for modes 1 and 2 must match the loss checks in
// Won.
int Cafe::LossCap() const {
  if (boss > 0) return -1;
  if (kind == Run::Endless) return 4;
  if (kind == Run::Survival) return 2;
  if (mod == DailyRule::OneMistake) return 1;
  if (mode == 1) return 3;
  if (mode >= 2) return 1;
  return -1;
}

bool Cafe::Won() const {
  // The goal of these runs keeps moving ahead, so they earn no bonus and no stars.
  if (Infinite()) return false;
  if (foe >= 1 || failed) return false;
  if (served < GoalFor(mode)) return false;
  if (boss > 0) return true;
  if (mod == DailyRule::OneMistake) return lost <= 1;
  if (mode == 1) return lost <= 3;
  if (mode >= 2) return lost <= 1;
  return true;
}

int Cafe::SalesGoal() const {
  if (boss > 0) return Saturate(Goal() * 14LL);
  // Story night 4 at mode 0: goal 15 times (1 + 12) asks for an income of 195.
  return Saturate(Goal() * (std::min(11LL, night / 3LL) + 12));
}

int Cafe::Bonus() const {
  if (!Won()) return 0;
  // Night 10 with boss 2 pays 20 + 20 + 75 + 24 = 139.
  long long bonus = 20 + 2LL * std::clamp(night, 0, 60);
  if (boss > 0) bonus += 75 + 12LL * boss;
  return Saturate(bonus);
}

int Cafe::Quest() const {
  return Saturate(std::min(12LL, night + 4LL));
}

int Cafe::Prize() const {
  return Saturate(18 + 3LL * std::min(10, night));
}

bool Cafe::Collect() {
  if (fast < Quest() || claimed) return false;
  Gain(coins, Prize());
  Gain(questCoins, Prize());
  claimed = true;
  return true;
}

int Cafe::DailyPrize() const {
  return Saturate(135 + 10LL * mod);
}

void Cafe::SetMode(int level) {
  if (level < 0 || level > 2 || done) return;
  // Remembered even during a shift, while the changes below apply only before the start.
  pendingMode = level;
  if (started || level == mode) return;
  // A harder level takes patience away from the guests already waiting, an easier one gives it.
  float change = 4.0f * static_cast<float>(static_cast<long long>(mode) - level);
  int seats = std::min(capacity, SeatCount);
  for (int i = 0; i < seats; i++) {
    if (orders[i] < 0) continue;
    wait[i] += change;
    maxWait[i] += change;
  }
  mode = level;
  next = static_cast<float>(4 - level);
}

bool Cafe::Enter(int n, int type, int date) {
  if (type < 0 || type >= RunKindCount) return false;
  // Each venue opens ten nights: with two, night 20 is the last, even when the frontier is further
  // on.
  if (type == Run::Story && (n < 1 || n > Nights || n > book.frontier || n > 10LL * book.venues))
    return false;
  // A date key is yyyymmdd; a negative one would give a negative daily rule.
  if (type == Run::Daily && date < 0) return false;

  runDay = starCount = extraPay = lastPay = 0;
  cooldown = 0;
  charge = boss = bossLimit = round = 0;
  mod = DailyRule::None;
  elapsed = entry = curse = foe = 0;
  incident = lastEvent = Incident::None;
  fault = -1;
  repairs = 0;
  freeze = spellDelay = inspection = warning = hazard = flair = flashTime = 0;
  queue.clear();
  mice.clear();
  nextEvent = 18;
  std::fill(special.begin(), special.end(), 0);
  std::fill(third.begin(), third.end(), 0);
  std::fill(swapped.begin(), swapped.end(), false);
  std::fill(rune.begin(), rune.end(), false);
  std::fill(smoke.begin(), smoke.end(), 0.0f);
  std::fill(cook.begin(), cook.end(), 0.0f);
  std::fill(duration.begin(), duration.end(), 0.0f);
  settled = legacy = failed = perfect = false;
  live = true;
  kind = type;

  if (type == Run::Daily)
    night = 4;
  else if (Infinite())
    night = std::min(13, book.frontier);
  else
    night = n;
  // Endless and survival runs cap the night at 13 but take the scene from the frontier: frontier
  // 25 with three venues gives scene 2.
  int reach = Infinite() ? book.frontier : night;
  scene = std::max(0, std::min(book.venues - 1, (reach - 1) / 10));

  if (type == Run::Daily) {
    runDay = date;
    // Every player meets the same guests and incidents on the same day.
    seed = date;
    scene = 0;
    mod = date % DailyRule::Count;
  }
  if (type == Run::Story && n % 5 == 0) boss = n / 5;

  Begin();

  if (Infinite()) time = 3600;
  if (type == Run::Daily) {
    nextEvent = 8;
    time = mod == DailyRule::ShortShift ? 65.0f : 85.0f;
  }
  if (boss > 0) {
    // No guests in a battle: the two of Begin are sent away.
    std::fill(orders.begin(), orders.end(), -1);
    next = 999;
    // A table value of 9 at mode 2 becomes 11, or 15 when Triple() holds. GoalFor returns this
    // stored figure while `boss` is set.
    bossLimit = Saturate(Targets[boss - 1] + (Triple() ? 3LL : 1LL) * mode);
    entry = 2;
    curse = 8;
    time = static_cast<float>(Timers[boss - 1]);
    Refill();
  }
  startedAt = time;
  return true;
}

void Cafe::Finish() {
  // A second call would pay the bonus and update the crew again.
  if (settled) return;
  done = true;
  live = false;
  settled = true;
  Gain(coins, Bonus());
  Collect();
  if (kind >= 0 && kind < RunKindCount) book.bestRuns[kind] = std::max(book.bestRuns[kind], served);

  if (Won()) {
    starCount = 1 + (income >= SalesGoal() ? 1 : 0) + (burns == 0 && lost == 0 ? 1 : 0);
    // Only the last paid date is kept; another win on that same date brings no daily prize.
    if (kind == Run::Daily && book.dailyClaim != runDay) {
      book.dailyClaim = runDay;
      extraPay = DailyPrize();
    }
    if (kind == Run::Story && night >= 1 && night <= Nights) {
      int before = std::clamp(book.stars[night - 1], 0, 3);
      // Only improvement pays: going from 1 star to 3 gives 50, and a first win over boss 2 with 3
      // stars gives 70 + 75 = 145.
      extraPay = (before == 0 ? 35 * std::clamp(boss, 0, BossCount) : 0) +
                 25 * std::max(0, starCount - before);
      book.stars[night - 1] = std::max(before, starCount);
      book.frontier = std::max(book.frontier, std::min(Nights, night + 1));
      if (night == Nights) book.finished = true;
    }
    Gain(coins, extraPay);
  }

  // Won or lost, the crew recovers here: 12 for those on the team, 40 for the others, up to 100.
  if (!legacy && night >= 10) {
    for (size_t i = 0; i < CrewCount; i++) {
      bool onTeam =
          std::find(book.team.begin(), book.team.end(), static_cast<int32_t>(i)) != book.team.end();
      book.energy[i] = std::min(100.0f, book.energy[i] + (onTeam ? 12.0f : 40.0f));
      // Rested back to full by the night off: before night 10 no shift step would wake them.
      if (book.energy[i] >= 100) book.rest[i] = false;
    }
  }
}

}  // namespace tarragon
