#pragma once
// The one game-state record. Its public fields are the save format, in declaration order.
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/vocabulary.h"

namespace tarragon {

struct Mouse {
  float x = 0;      // base x in room units
  float y = 0;      // base y
  float phase = 0;  // 0..7
  // Argument and scaling stay in float around the double sine: taps and replays expect these bits.
  float X(float t) const {
    return x + 40.0f * static_cast<float>(std::sin(double{3.0f * t + phase}));
  }
  float Y(float t) const {
    return y + 24.0f * static_cast<float>(std::cos(double{2.0f * t + phase}));
  }
};

// An array with every entry `value`, for fields whose default is not zero.
template <typename T, size_t N>
constexpr std::array<T, N> Filled(T value) {
  std::array<T, N> a{};
  a.fill(value);
  return a;
}

struct Progress {
  int32_t frontier = 1;
  int32_t venues = 1;
  int32_t dailyClaim = 0;
  std::array<int32_t, NightCount> stars{};
  std::array<int32_t, DishCount> quality{};
  std::array<int32_t, RunKindCount> bestRuns{};
  std::array<int32_t, CrewCount> stamina{};
  bool finished = false;
  std::array<bool, RealmCount> licenses{};
  std::array<bool, CrewCount> hired{};
  std::array<bool, CrewCount> rest{};
  std::vector<int32_t> team;
  std::array<float, CrewCount> energy = Filled<float, CrewCount>(100.0f);
};

using PaidFn = std::function<void(int seat, int amount, int staff)>;
using ReadyFn = std::function<void(int dish)>;
using LeftFn = std::function<void(int seat)>;

struct Cafe {
  // Class-level constants and tables (never saved).
  static constexpr int Nights = NightCount;
  static constexpr int MaxStock = 5;
  static constexpr int Charge = 6;
  static constexpr int Unlock[DishCount] = {1, 1, 3, 5, 7, 9, 11, 13};
  static constexpr int Price[DishCount] = {9, 13, 16, 21, 24, 28, 31, 35};
  static constexpr float Seconds[DishCount] = {2.7f, 4.0f, 4.7f, 5.6f, 6.2f, 6.7f, 7.2f, 7.8f};
  static constexpr int Limit[PerkCount] = {2, 3, 2, 2, 3};
  static constexpr int Prices[PerkCount] = {90, 65, 75, 60, 220};
  static constexpr int Targets[BossCount] = {5, 6, 7, 9, 9, 9, 10, 12, 12, 12, 14, 15};
  static constexpr int Timers[BossCount] = {30, 34, 40, 44, 40, 54, 46, 57, 49, 60, 55, 70};
  static constexpr int Durations[Incident::Count] = {7, 10, 10, 10, 12, 10};
  static constexpr int VenueCost[RealmCount] = {0, 1950, 4500, 7250, 9800, 11900};
  static constexpr int Salary[CrewCount] = {220, 90, 165, 195, 310, 230};
  static constexpr int UnlockGuest[Special::Count] = {1, 2, 4, 6, 8, 11, 14, 17, 21};

  // Saved fields, in declaration order.
  int32_t version = 5;
  int32_t night = 1;
  int32_t coins = 40;
  int32_t served = 0;
  int32_t lost = 0;
  int32_t income = 0;
  int32_t charge = 0;
  int32_t streak = 0;
  int32_t best = 0;
  int32_t seed = 261;
  std::array<int32_t, PerkCount> perks{};
  std::array<int32_t, DishCount> stock{};
  std::array<int32_t, SeatCount> orders{};
  std::array<int32_t, SeatCount> heads{};
  std::array<int32_t, StoveCount> pans{};
  std::array<float, SeatCount> wait{};
  std::array<float, SeatCount> maxWait{};
  std::array<float, StoveCount> cook{};
  std::array<float, StoveCount> duration{};
  float time = 0;
  float next = 0;
  float rush = 0;
  float since = 0;
  std::array<float, WaiterCount> staff{};
  bool started = false;
  bool done = false;
  bool mute = false;
  int32_t music = 0;
  int32_t mode = 0;
  int32_t pendingMode = 0;
  int32_t burns = 0;
  int32_t guests = 0;
  float cooldown = 0;
  std::array<float, StoveCount> hot{};
  std::array<int32_t, StoveCount> wear{};
  std::array<int32_t, StoveCount> dirty{};
  std::array<int32_t, SeatCount> bonusDish{};
  std::array<int32_t, SeatCount> vip{};
  int32_t capacity = 3;
  int32_t lastDish = 0;
  int32_t wing = 0;
  int32_t fast = 0;
  int32_t questCoins = 0;
  bool claimed = false;
  bool catFed = false;
  std::array<int32_t, PieceCount> layout{};
  std::array<float, PieceCount> px{};
  std::array<float, PieceCount> py{};
  std::array<float, SeatCount> arrivals{};
  std::array<float, SeatCount> eating{};
  std::array<float, SeatCount> departing{};
  std::array<int32_t, SeatCount> meal{};
  Progress book;
  int32_t kind = 0;
  int32_t scene = 0;
  int32_t boss = 0;
  int32_t bossLimit = 0;
  int32_t round = 0;
  int32_t mod = -1;
  int32_t runDay = 0;
  int32_t starCount = 0;
  int32_t extraPay = 0;
  int32_t lastPay = 0;
  bool live = false;
  bool settled = false;
  bool legacy = false;
  bool failed = false;
  bool perfect = false;
  std::array<int32_t, SeatCount> special{};
  std::array<int32_t, SeatCount> third{};
  std::vector<int32_t> queue;
  std::array<bool, SeatCount> swapped{};
  std::array<bool, StoveCount> rune{};
  std::array<float, StoveCount> smoke{};
  int32_t incident = -1;
  int32_t fault = -1;
  int32_t lastEvent = -1;
  int32_t repairs = 0;
  float nextEvent = 18;
  float freeze = 0;
  float spellDelay = 0;
  float elapsed = 0;
  float entry = 0;
  float curse = 0;
  float foe = 0;
  float startedAt = 0;
  float inspection = 0;
  float warning = 0;
  float hazard = 0;
  float flair = 0;
  float flashTime = 0;
  std::vector<Mouse> mice;
  std::string flashText;

  // A fresh game: night 1, three tables, the first shift begun.
  Cafe();

  // Shape of the record.
  int Seats() const { return capacity; }
  // Widened arithmetic: a damaged record must not overflow before it is refused.
  int MaxSeats() const { return Narrow(6 + 3 * int64_t{wing}); }
  int Width() const { return Narrow(720 + 192 * int64_t{wing}); }
  int Bottom() const { return Narrow(908 + 224 * int64_t{wing}); }
  int Dishes() const { return Narrow(std::min<int64_t>(8, (int64_t{night} - 1) / 2 + 2)); }
  static int Narrow(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  }
  int Stoves() const { return perks.at(2) + 1; }

  // ---- shift clock and guest flow (model/shift.cpp) ----
  int Roll(int n);
  void Begin();
  void Guest(int seat, int dish);
  void SpecialGuest(int seat, int dish);
  int ReadySeat() const;
  void Tick(float dt, const PaidFn& paid, const ReadyFn& ready, const LeftFn& left);
  bool Crowd() const;
  bool Dawn() const;
  // Whether the values that size loops and index tables (`capacity`, `night`, `mode`, `perks`) are
  // in range: the rules refuse to run on a record that a script has bent out of shape.
  bool Shaped() const;
  // ---- end shift clock ----

  // ---- kitchen and serving (model/kitchen.cpp) ----
  int InProgress(int dish) const;
  bool IsHot(int p) const;
  int PanFor(int dish) const;
  int CountReady(int dish) const;
  bool Complete(int seat) const;
  bool Complex(int d) const;
  int Demand(int dish) const;
  int Tip(int d) const;
  int Multiplier() const;
  int Cook(int dish, bool prepared);
  bool Instant(int dish);
  bool CollectPan(int p);
  bool CleanPan(int p);
  bool Sauce(int p);
  bool Moon();
  int Serve(int seat);
  void FreePan(int p, bool burnt);
  void UseDish(int d);
  // ---- end kitchen ----

  // ---- economy, crew and upgrades (model/economy.cpp) ----
  int Cost(int i) const;
  bool Active(int id) const;
  bool HasChef() const;
  int Waiters() const;
  bool Spend(int price);
  void Employ(int id);
  bool Buy(int i);
  bool Hire(int id);
  bool Toggle(int id);
  bool Train(int i);
  bool Drink(int i);
  bool Improve(int d);
  bool BuyVenue(int i);
  bool BuyLicense(int i);
  bool Pet();
  // ---- end economy ----

  // ---- dining-room layout (model/room.cpp) ----
  // Price of decoration kind k, at index k - 3.
  static constexpr int Decoration[PieceCount - FirstDecoration] = {45,  125, 185, 260,
                                                                   110, 205, 155, 130};
  // Price of the next room enlargement at wing 0, 1 and 2.
  static constexpr int Wings[3] = {120, 360, 780};
  bool Own(int kind) const;
  int Quote(int kind) const;
  int Expansion() const;
  bool Inside(float x, float y) const;
  bool Near(float x, float y, float a, float b, float size) const;
  bool Fits(int id, float x, float y, int skip, int skip2) const;
  bool Clear(int id, float x, float y, int other, float a, float b) const;
  bool Furnish(int kind, float x, float y, float a, float b);
  bool Move(int id, float x, float y, int other, float a, float b);
  bool UpgradeSeat(int id);
  bool Expand();
  void Put(int id, int kind, float x, float y);
  // ---- end layout ----

  // ---- campaign, modes and outcome (model/campaign.cpp) ----
  bool Infinite() const;
  int GoalFor(int level) const;
  int Goal() const;
  int LossCap() const;
  bool Won() const;
  int SalesGoal() const;
  int Bonus() const;
  int Quest() const;
  int Prize() const;
  bool Collect();
  int DailyPrize() const;
  void SetMode(int level);
  // `date` (yyyymmdd) is the day a daily challenge belongs to: the model keeps no calendar, so
  // the caller hands in its local date (the shell takes the host's, a script its own).
  bool Enter(int n, int type, int date);
  void Finish();
  // ---- end campaign ----

  // ---- incidents and boss battles (model/incidents.cpp) ----
  // One step of incidents, boss timers, crew energy, smoke and order changes; `clock` is 0
  // during a time stop.
  void StepCampaign(float dt, float clock);
  void StepCrew(float clock);
  void CurseCard();
  bool AnyDirty() const;
  void Trigger();
  void EndIncident();
  void Forecast(int id);
  void CatchMouse(int i);
  bool Repair(int p);
  bool Spell();
  int EventOn() const;
  int BurnDelay() const;
  void Say(const std::string& text);
  void Refill();
  bool Hand(int index);
  bool Races() const;
  bool Ordered() const;
  bool Triple() const;
  bool Magic() const;
  // ---- end incidents ----

  // ---- validation and legacy import (model/validate.cpp) ----
  bool Valid();
  bool CampaignValid();
  void ImportLegacy();
  // ---- end validation ----
};

}  // namespace tarragon
