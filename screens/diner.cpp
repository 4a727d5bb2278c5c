/*
 * Moves the player between pages and runs the timers that animate the dining room. Navigation
 * writes `page` directly and Open stacks the page it leaves on `history`, which Back pops; Settle
 * compares `page` with `shown` afterwards and stamps the change. Update advances the model on the
 * Floor page alone, and the model answers through the callbacks bound in the constructor, which
 * set sounds, messages and the per-seat timers.
 */
#include "screens/diner.h"

namespace tarragon {

const char* ScreenName(Screen s) {
  static constexpr const char* Names[ScreenCount] = {
      "Floor", "Shop",   "Pause",     "Results",    "Confirm",  "Furniture",
      "Place", "Expand", "Challenge", "Difficulty", "Map",      "Modes",
      "Crew",  "Market", "Brief",     "Guide",      "Language", "Credits"};
  int i = static_cast<int>(s);
  return i >= 0 && i < ScreenCount ? Names[i] : "Unknown";
}

// Picks the opening page from the saved state: a live run resumes on Pause if it had started, else
// on Brief, and a settled one shows its results. Otherwise the realm follows from `frontier`: 1 to
// 10 give 0, 11 gives 1.
Diner::Diner(Cafe& state, int language)
    : game(state),
      pops(SeatCount, 0.0f),
      walks(WaiterCount, 0.0f),
      servedFood(SeatCount, 0),
      gains(SeatCount, 0),
      targets(WaiterCount, 0),
      sorted(PieceCount, 0),
      routeY(10, 0) {
  links.reserve(40);
  lang = language < 0 ? 0 : language;
  if (game.live) {
    zone = game.scene;
    page = game.started ? Screen::Pause : Screen::Brief;
  } else if (game.settled) {
    zone = game.scene;
    page = Screen::Results;
  } else {
    zone = (game.book.frontier - 1) / 10;
    game.scene = zone;
    page = Screen::Map;
  }
  // A negative language puts the language page on top of the chosen one, which waits in `history`
  // for Back to return to it.
  if (language < 0) {
    first = true;
    history.push_back(page);
    page = Screen::Language;
  }
  // These callbacks hold `this`, so the object must stay where it was built; the header deletes
  // copying for it.
  paid = [this](int seat, int amount, int staff) { Paid(seat, amount, staff); };
  ready = [this](int dish) { Ready(dish); };
  left = [this](int seat) { Left(seat); };
  shown = page;
}

bool Diner::IsJourney() const {
  int p = static_cast<int>(page);
  return p == 2 || p == 3 || p == 4 || p > 9;
}

void Diner::Play(int i) {
  if (!game.mute && sound) sound(i);
}

void Diner::Save() {
  if (save) save();
}

void Diner::Tell(const std::string& key) {
  message = key;
  notice = 1.6f;
  // The refusals of a tap: the message now tells the player more than the coach can.
  static const char* const Wrong[] = {"unlock", "full", "busy", "need", "waiting", "bothNeeded"};
  for (const char* w : Wrong)
    if (key == w) coachOff = true;
}

void Diner::Toast(const std::string& s) {
  toast = s;
  toastTime = 2;
}

void Diner::Deal(bool success) {
  Toast(success ? "خرید انجام شد" : "سکه کافی نیست یا این گزینه در دسترس نیست");
  Play(success ? Sound::Coins : Sound::Failure);
  Save();
}

void Diner::Open(Screen next) {
  history.push_back(page);
  page = next;
  armed = false;
  toastTime = 0;
  notice = 0;
  Save();
}

void Diner::Paid(int i, int amount, int staff) {
  if (i < 0 || i >= SeatCount) return;
  servedFood[i] = game.lastDish;
  pops[i] = 1.25f;
  gains[i] = amount;
  Play(Sound::Coins);
  if (staff >= 0 && staff < WaiterCount) {
    walks[staff] = 1.6f;
    targets[staff] = i;
  }
}

void Diner::Left(int i) {
  if (i < 0 || i >= SeatCount) return;
  pops[i] = 1.25f;
  gains[i] = 0;
  Play(Sound::Failure);
}

void Diner::Ready(int d) {
  Play(Sound::Ready);
  if (game.Complex(d)) {
    game.Say("برای تکمیل غذا سس را بزن");
  } else {
    Tell("liftFood");
  }
}

void Diner::Settle() {
  if (page == shown) return;
  shown = page;
  ++openings;
  openedAt = tick;
}

void Diner::Update(float delta) {
  Settle();
  tick += delta;
  toastTime -= delta;
  celebrate -= delta;
  notice -= delta;
  // Message timers and `tick` run on each page, but the room's timers and the model stop here, so
  // leaving the floor freezes the shift.
  if (page != Screen::Floor) return;
  age += delta;
  for (float& p : pops) p -= delta;
  for (float& w : walks) w -= delta;
  chefPop -= delta;
  // Tick gets no callback for a burn, so the count before and after the call tells whether one
  // happened.
  int burns = game.burns;
  game.Tick(delta, paid, ready, left);
  if (game.burns != burns) {
    Tell("burned");
    Play(Sound::Failure);
  }
  if (game.done) {
    prep = -1;
    history.clear();
    armed = false;
    page = Screen::Results;
    Play(game.Won() ? Sound::Success : Sound::Failure);
    Save();
    // Settles at once, so `openedAt` is the moment the results appeared and not the next update.
    Settle();
  }
}

void Diner::Back() {
  // An open preparation dialog takes the whole step: it closes and the page beneath stays.
  if (prep >= 0) {
    prep = -1;
    return;
  }
  if (page == Screen::Results || page == Screen::Brief) {
    Home();
    return;
  }
  if (page == Screen::Map) return;
  if (page == Screen::Language && first) {
    first = false;
    if (languageChanged) languageChanged(lang);
  }
  if (page == Screen::Place) {
    notice = 0;
    page = Screen::Furniture;
    origin = other = -1;
    return;
  }
  armed = false;
  toastTime = 0;
  notice = 0;
  if (page == Screen::Floor) {
    // With the stack emptied, Back on the pause page reaches the last branch and returns to the
    // floor while the run is live.
    history.clear();
    page = Screen::Pause;
  } else if (!history.empty()) {
    page = history.back();
    history.pop_back();
  } else {
    page = game.live ? Screen::Floor : Screen::Map;
  }
  Save();
}

void Diner::Home() {
  game.started = game.done = game.live = game.settled = false;
  zone = game.scene = (game.book.frontier - 1) / 10;
  page = Screen::Map;
  history.clear();
  toastTime = 0;
  prep = -1;
  Clean();
  Save();
}

void Diner::Go(int n, int kind) {
  if (!Enter(n, kind, 0)) {
    Toast("این مرحله هنوز باز نشده");
    return;
  }
  page = Screen::Brief;
  zone = game.scene;
  history.clear();
  Clean();
  coachOff = false;
  toastTime = 0;
  age = 0;
  foodPage = 0;
  prep = -1;
  Save();
}

void Diner::Clean() {
  armed = false;
  zoom = 1;
  panX = panY = 0;
  origin = other = -1;
  notice = 0;
  chefPop = 0;
  for (float& p : pops) p = 0;
  for (float& w : walks) w = 0;
}

void Diner::Suspend() {
  // Must come before Back, which would otherwise just close the dialog and leave the shift
  // running.
  prep = -1;
  Back();
}

void Diner::Resize(int extraHeight) {
  extra = extraHeight < 0 ? 0 : extraHeight;
  // The rectangles were laid out for the old height; the next Draw registers them again.
  links.clear();
  dragging = panning = down = stale = false;
}

void Diner::CancelPointer() {
  dragging = panning = down = stale = false;
}

}  // namespace tarragon
