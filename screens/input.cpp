// Pointer input: press, drag and release become taps, furniture drags or camera pans; taps go to
// the links of the last frame first and then to the fixed rectangles of the floor pages.
#include <algorithm>
#include <cmath>
#include <functional>

#include "screens/diner.h"

namespace tarragon {

using namespace floor_layout;

namespace {
// Compared with the sum of both distances: 4 across and 3 down is 7 and still a tap, 4 and 4
// starts a drag.
constexpr float Slop = 7;
constexpr int Cat = Piece::PlaceOf(Piece::Cat);
}  // namespace

void Diner::Press(float x, float y) {
  Settle();
  float yy = InputY(y);
  prevX = startX = x;
  prevY = startY = yy;
  down = true;
  moved = dragging = panning = false;
  // Release compares this with the current count, so a press is dropped if a page opened in
  // between.
  pressOpening = openings;
  // A tap meant for the last moment of a shift or for the screen before must not start the next
  // night unseen: the results and the briefing wait a moment before they take a press.
  stale = (page == Screen::Results || page == Screen::Brief) && tick - openedAt < Settling;
  // down stays set, so that Release still runs and clears the stale mark.
  if (stale) return;
  // Outside the room nothing can be dragged or panned, but the press is recorded and may still end
  // as a tap.
  if (yy < RoomTop || yy > RoomBottom) return;

  if (page == Screen::Place && Intact()) {
    float wx = WX(x), wy = WY(yy);
    // With a piece already chosen, a press on it or on its partner grabs it. The hold offset keeps
    // the piece from jumping to the finger.
    if (origin >= 0) {
      bool grab =
          Hit(wx, wy, tx, ty - 32, 148, 165) || (other >= 0 && Hit(wx, wy, ax, ay - 32, 148, 165));
      if (grab) {
        holdX = wx - tx;
        holdY = wy - ty;
      } else if (zoom > 1) {
        panning = true;
        return;
      } else {
        // Empty floor: the release will drop the piece where the finger is.
        holdX = 0;
        // This pair is also the mark by which Release recognises a press on empty floor.
        holdY = -30;
      }
      dragging = true;
      notice = 0;
      return;
    }
    int id = Pick(wx, wy, false);
    if (id >= 0) {
      // Choose fills tx and ty, so the hold offset can only be computed after it.
      Choose(id);
      dragging = true;
      holdX = wx - tx;
      holdY = wy - ty;
      return;
    }
  }
  if (page == Screen::Floor || page == Screen::Place) panning = zoom > 1;
}

void Diner::Drag(float x, float y) {
  if (!down || stale) return;
  float yy = InputY(y);
  // Once the slop is passed, moved stays set until the next press; a finger that returns to its
  // start does not become a tap again.
  if (std::abs(x - startX) + std::abs(yy - startY) > Slop)
    moved = true;
  else if (!moved)
    return;

  if (dragging) {
    float w = static_cast<float>(game.Width());
    // Both limits lie equally far from x 360: a width of 720 allows 41 to 679, and a wider room
    // extends both sides alike.
    float nx = std::clamp(WX(x) - holdX, 401 - w / 2, w / 2 + 319);
    float ny = std::clamp(WY(yy) - holdY, 404.0f, static_cast<float>(game.Bottom()) + 20);
    Shift(nx, ny);
  } else if (panning) {
    // prevX and prevY still hold the press point on the first step past the slop, so the view
    // catches up with the whole distance.
    panX += x - prevX;
    panY += yy - prevY;
    Bound();
  }
  if (moved) {
    prevX = x;
    prevY = yy;
  }
}

void Diner::Release(float x, float y) {
  if (!down) return;
  Settle();
  if (stale || pressOpening != openings) {
    // The press belongs to a page that is no longer showing.
    down = dragging = panning = stale = false;
    return;
  }
  // Takes in the final position, which may itself pass the slop and turn a tap into a drag. It
  // must run before down is cleared, since Drag ignores a lifted finger.
  Drag(x, y);
  down = false;
  if (dragging) {
    // A press on empty floor that never moved puts the piece 30 units below the finger, the same
    // offset a drag would have used.
    if (!moved && holdX == 0 && holdY == -30) Shift(WX(x), WY(InputY(y)) + 30);
    dragging = false;
  } else if (!moved) {
    Tap(x, y);
  }
}

void Diner::Tap(float x, float y) {
  float e = static_cast<float>(extra);
  // Written as a negated range so that a coordinate that is not a number is refused too.
  if (!(x >= 0 && x <= 720 && y >= 0 && y <= 1400 + e)) return;
  float yy = InputY(y);
  if (!IsJourney() && (yy < 0 || yy > 1400 || !Intact())) return;
  if (JourneyTap(x, yy)) return;

  // Tested before TapFloor because the key reaches into the strip's band of y, where TapStrip
  // would swallow the tap.
  if ((page == Screen::Floor || page == Screen::Place) && Hit(x, yy, ZoomKey)) {
    Zoom();
    return;
  }
  switch (page) {
    case Screen::Expand:
    case Screen::Challenge:
      TapExtra(x, yy);
      break;
    case Screen::Floor:
      TapFloor(x, yy);
      break;
    case Screen::Shop:
      TapShop(x, yy);
      break;
    case Screen::Furniture:
      Browse(x, yy);
      break;
    case Screen::Place:
      Arrange(x, yy);
      break;
    case Screen::Difficulty:
      TapDifficulty(x, yy);
      break;
    default:
      break;
  }
}

void Diner::TapExtra(float x, float y) {
  if (Hit(x, y, ExtraBack)) {
    Back();
    return;
  }
  if (!Hit(x, y, ExtraMain)) return;
  if (page == Screen::Expand) {
    // With nothing to expand the main button acts as a second back button, as it does below for a
    // challenge already claimed.
    if (game.Expansion() < 0) {
      Back();
      return;
    }
    if (!game.Expand()) {
      Tell("coins");
      Play(Sound::Failure);
      return;
    }
    Tell("added");
    Fit();
  } else {
    if (game.claimed) {
      Back();
      return;
    }
    if (!game.Collect()) {
      Tell("notyet");
      return;
    }
    Tell("collected");
  }
  // Only a successful purchase or collection gets here; the failures above returned and left their
  // page showing.
  page = Screen::Floor;
  celebrate = 2;
  notice = 1.6f;
  Play(Sound::Success);
  Save();
}

void Diner::TapShop(float x, float y) {
  if (Hit(x, y, ShopBack)) {
    Back();
    return;
  }
  for (int j = 0; j < PerkCount; ++j) {
    if (!Hit(x, y, ShopRow(j))) continue;
    if (game.Cost(j) < 0) {
      Tell("max");
    } else if (game.Buy(j)) {
      Tell("bought");
      Play(Sound::Coins);
      Save();
    } else {
      Tell("coins");
      Play(Sound::Failure);
    }
    return;
  }
}

void Diner::TapDifficulty(float x, float y) {
  if (Hit(x, y, DifficultyBack)) {
    Back();
    return;
  }
  for (int j = 0; j < 3; ++j) {
    if (!Hit(x, y, DifficultyRow(j))) continue;
    game.SetMode(j);
    Play(Sound::Ready);
    Back();
    return;
  }
}

// The order matters: the cards' test has no lower edge of its own, so the key row must be tried
// before it, and stoves and chef come before the room because their rectangles reach up into it.
void Diner::TapFloor(float x, float y) {
  if (y >= StripTop && y < StripBottom) {
    TapStrip(x);
  } else if (Hit(x, y, PauseKey)) {
    Back();
  } else if (y >= KeyRowTop) {
    TapKeyRow(x);
  } else if (y >= MenuLineTop && y < CardsTop) {
    TapMenuLine(x);
  } else if (y >= CardsTop) {
    TapCard(x);
  } else if (!TapStove(x, y) && !TapChef(x, y)) {
    TapRoom(x, y);
  }
}

void Diner::TapStrip(float x) {
  notice = 0;
  if (x < ExpandKeyEnd)
    page = Screen::Expand;
  else if (x < DifficultyKeyEnd)
    page = Screen::Difficulty;
  else if (x < ChallengeKeyEnd)
    page = Screen::Challenge;
}

void Diner::TapKeyRow(float x) {
  armed = false;
  notice = 0;
  if (x < StoreKeyEnd) {
    tab = 0;
    page = Screen::Furniture;
  } else if (x < LabKeyEnd) {
    page = Screen::Shop;
  } else if (x <= MoonKeyEnd) {
    // A refused moon power changes nothing, so only the successful branch saves.
    if (game.Moon()) {
      Play(Sound::Success);
      Save();
    } else {
      Tell("charge");
    }
  } else {
    manual = 0;
    Open(Screen::Guide);
  }
}

void Diner::TapMenuLine(float x) {
  if (x < PrevPageEnd && foodPage == 1) {
    foodPage = 0;
    notice = 0;
    Play(Sound::Ready);
  } else if (x > NextPageStart && foodPage == 0) {
    foodPage = 1;
    notice = 0;
    Play(Sound::Ready);
  }
}

void Diner::TapCard(float x) {
  // Each menu page holds four dishes: the third card is dish 2 on the first page and 6 on the
  // second.
  int dish = Card(x) + 4 * (foodPage == 1 ? 1 : 0);
  if (dish >= game.Dishes()) {
    Tell("unlock");
    return;
  }
  // An armed chef serves the dish at once instead of cooking it. Failure leaves the chef armed, so
  // another card can be tried.
  if (armed) {
    if (game.Instant(dish)) {
      armed = false;
      chefPop = 0.8f;
      chefFood = dish;
      Play(Sound::Success);
      Tell("instantDone");
      Save();
    } else {
      Tell("full");
    }
    return;
  }
  int r = game.Cook(dish, false);
  if (r >= 0) {
    Play(Sound::Tap);
    notice = 0;
    Save();
  } else if (r == -2) {
    Tell("full");
  } else if (r == -3) {
    // Code -3 gets a closer look at the stoves to pick the most useful hint: food waiting to be
    // lifted outranks a dirty pan, and "busy" remains when neither is found.
    bool hot = false, dirty = false;
    for (int k = 0; k < std::clamp(game.Stoves(), 0, StoveCount); ++k) {
      hot = hot || game.IsHot(k);
      dirty = dirty || game.dirty[k] >= 1;
    }
    Tell(hot ? "liftFood" : dirty ? "washHint" : "busy");
  } else {
    Tell("busy");
  }
}

// Returns true when the tap is used up. Cleaning is tried before collecting, and a tap refused by
// both still counts as used on an occupied stove.
bool Diner::TapStove(float x, float y) {
  for (int k = 0; k < std::clamp(game.Stoves(), 0, StoveCount); ++k) {
    if (!Hit(x, y, Stove(k))) continue;
    if (game.CleanPan(k)) {
      Play(Sound::Ready);
      Tell("washed");
      Save();
      return true;
    }
    if (game.CollectPan(k)) {
      Play(Sound::Coins);
      Tell(game.dirty[k] >= 1 ? "washHint" : "stored");
      Save();
      return true;
    }
    // The upper edge of an idle stove lies under the front row of guests: let those taps through.
    return y >= StoveTapThrough || game.pans[k] >= 0;
  }
  return false;
}

bool Diner::TapChef(float x, float y) {
  if (!Hit(x, y, ChefPlate) || (y < ChefPlateOwn && Pick(WX(x), WY(y), true) >= 0)) return false;
  // JourneyTap has already sent a bought but unfilled chef's place to the crew page, so this leads
  // to the shop for those who lack the perk.
  if (!game.HasChef()) {
    Tell("hireHint");
    page = Screen::Shop;
  } else if (game.cooldown > 0) {
    Tell("charging");
  } else {
    armed = !armed;
    notice = 0;
    Play(Sound::Ready);
  }
  return true;
}

void Diner::TapRoom(float x, float y) {
  if (y < RoomTapTop || y > RoomBottom) return;
  int slot = Pick(WX(x), WY(y), true);
  if (slot < 0) return;
  if (slot == Cat) {
    if (game.Pet()) {
      Tell("pet");
      Play(Sound::Coins);
      celebrate = 1;
      Save();
    } else {
      Tell("fed");
    }
    return;
  }
  // The remainder brings both pieces of a seat to one number, so a tap on either serves the same
  // guest.
  int seat = slot % SeatCount;
  // Read before Serve, so that the hints below judge the order as it stood at the tap.
  int dish = game.orders[seat];
  int coins = game.Serve(seat);
  if (coins <= 0) {
    if (game.bonusDish[seat] >= 1)
      Tell("bothNeeded");
    else if (dish >= 0 && dish < DishCount && game.InProgress(dish) > 0)
      Tell("waiting");
    else
      Tell("need");
    return;
  }
  Paid(seat, coins, -1);
  notice = 0;
  // Testing for exactly one guest served keeps this hint from coming back after later ones.
  if (game.capacity == 3 && game.served == 1 && game.coins >= 50) Tell("buyHint");
  if (!game.claimed && game.fast == game.Quest()) Tell("collect");
  Save();
}

// Returns true when the tap is used up; false lets Tap go on to the fixed rectangles. Links count
// only if they were laid out for the page now showing.
bool Diner::JourneyTap(float x, float y) {
  if (layoutPage == page) {
    // Backwards, so that where links overlap the one added last, and thus drawn later, wins.
    for (int n = static_cast<int>(links.size()) - 1; n >= 0; --n) {
      const Link& l = links[n];
      if (!Hit(x, y, l.x, l.y, l.w, l.h)) continue;
      // The list goes before the action runs: an action may change the page or redraw.
      std::function<void()> action = l.action;
      links.clear();
      Play(Sound::Tap);
      if (action) action();
      Save();
      return true;
    }
  }
  if (IsJourney()) return true;
  if (page != Screen::Floor) return false;

  if (game.entry > 0) {
    game.entry = 0;
    return true;
  }
  // The dialog is modal: a tap that missed its links ends here and does not reach the floor.
  if (prep >= 0) return true;
  if (game.EventOn() == Incident::Mice) {
    for (int i = 0; i < static_cast<int>(game.mice.size()); ++i) {
      const Mouse& m = game.mice[i];
      if (!Hit(x, y, m.X(age), m.Y(age), MouseW, MouseH)) continue;
      game.CatchMouse(i);
      Play(Sound::Ready);
      Save();
      return true;
    }
  }
  // A complex dish opens the two-step dialog instead of cooking. With the chef armed the tap
  // passes on to TapCard, which serves it directly.
  if (y >= CardsTop && y < KeyRowTop && !armed) {
    int dish = Card(x) + 4 * (foodPage == 1 ? 1 : 0);
    if (dish < game.Dishes() && game.Complex(dish)) {
      prep = dish;
      step = false;
      Play(Sound::Ready);
      return true;
    }
  }
  int stoves = std::clamp(game.Stoves(), 0, StoveCount);
  for (int k = 0; k < stoves; ++k) {
    if (!Hit(x, y, Stove(k))) continue;
    if (k == game.fault) {
      if (!game.Repair(k)) game.Say("تا وصل برق صبر کن");
      Play(Sound::Tap);
      Save();
      return true;
    }
    // If no sauce is due the loop goes on, and TapStove later tries cleaning and collecting.
    if (game.Sauce(k)) {
      Play(Sound::Ready);
      Save();
      return true;
    }
  }
  // The battle covers the room, so taps there must not reach the guests hidden beneath.
  if (game.boss != 0 && y > RoomTapTop && y < 857) return true;
  if (game.perks[Perk::Chef] != 0 && !game.HasChef() && Hit(x, y, ChefPlate)) {
    Open(Screen::Crew);
    return true;
  }
  if (game.started && x >= ExpandKeyEnd && x < DifficultyKeyEnd && y >= StripTop &&
      y < StripBottom) {
    game.Say("درجهٔ سختی را پیش از شروع انتخاب کن");
    return true;
  }
  return false;
}

// Returns the piece with the lowest weighted squared distance, or -1 if none is under the limit.
// 5650 is a reach of about 75 units sideways, 4050 about 64, so serving is more forgiving than
// arranging.
int Diner::Pick(float x, float y, bool serving) const {
  int best = -1;
  if (!Intact()) return best;
  float limit = serving ? 5650.0f : 4050.0f;
  float bestScore = limit;
  for (int id = 0; id < PieceCount; ++id) {
    if (game.layout[id] == Piece::None) continue;
    if (serving && id >= FirstDecoration && id != Cat) continue;
    int seat = id % SeatCount;
    // A seat without an order, or whose guest is still arriving, cannot be served and must not
    // draw the tap away from a neighbour.
    if (serving && id < FirstDecoration && (game.orders[seat] < 0 || game.arrivals[seat] > 0))
      continue;
    float dx = x - game.px[id];
    // Aims above the piece's own point, by 28, 49 or 55 units depending on its kind. The factor
    // 0.83 then lets the vertical reach be slightly longer than the horizontal.
    float dy = y - game.py[id] + (id < FirstChair ? 28.0f : id < FirstDecoration ? 49.0f : 55.0f);
    float score = dx * dx + 0.83f * dy * dy;
    if (serving && id >= FirstChair && id < FirstDecoration) {
      float bx = x - BubbleX(seat);
      float by = y - Y(seat) + 108;
      // The best of three targets counts: the seat, a point 43 higher, and the order bubble, whose
      // factor 0.57 widens its reach to about 100 units.
      score = std::min({score, dx * dx + (dy + 43) * (dy + 43), 0.57f * (bx * bx + by * by)});
    }
    if (score < bestScore) {
      bestScore = score;
      best = id;
    }
  }
  return best;
}

void Diner::Choose(int id) {
  notice = 0;
  origin = id;
  other = -1;
  // An unusable id leaves nothing chosen, so Press goes back to picking.
  if (id < 0 || id >= PieceCount || !Intact()) {
    origin = -1;
    return;
  }
  tx = game.px[id];
  ty = game.py[id];
  // Unless solo is set, the two pieces of a seat are chosen together; their ids lie FirstChair
  // apart. Decorations have no partner, and other stays -1.
  if (id < FirstDecoration && !solo) {
    other = id < FirstChair ? id + FirstChair : id - FirstChair;
    ax = game.px[other];
    ay = game.py[other];
  }
}

}  // namespace tarragon
