// Pointer input: press, drag and release become taps, furniture drags or camera pans; taps go to
// the links of the last frame first and then to the fixed rectangles of the floor pages.
#include <algorithm>
#include <cmath>
#include <functional>

#include "screens/diner.h"

namespace tarragon {

namespace {
constexpr float Slop = 7;
constexpr int Cat = Piece::PlaceOf(Piece::Cat);

int Card(float x) {
  return std::clamp(static_cast<int>((x - 10) / 175), 0, 3);
}
}  // namespace

void Diner::Press(float x, float y) {
  float yy = InputY(y);
  prevX = startX = x;
  prevY = startY = yy;
  down = true;
  moved = dragging = panning = false;
  if (yy < 225 || yy > 954) return;

  if (page == Screen::Place && Intact()) {
    float wx = WX(x), wy = WY(yy);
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
        holdY = -30;
      }
      dragging = true;
      notice = 0;
      return;
    }
    int id = Pick(wx, wy, false);
    if (id >= 0) {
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
  if (!down) return;
  float yy = InputY(y);
  if (std::abs(x - startX) + std::abs(yy - startY) > Slop)
    moved = true;
  else if (!moved)
    return;

  if (dragging) {
    float w = static_cast<float>(game.Width());
    float nx = std::clamp(WX(x) - holdX, 401 - w / 2, w / 2 + 319);
    float ny = std::clamp(WY(yy) - holdY, 404.0f, static_cast<float>(game.Bottom()) + 20);
    Shift(nx, ny);
  } else if (panning) {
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
  Drag(x, y);
  down = false;
  if (dragging) {
    if (!moved && holdX == 0 && holdY == -30) Shift(WX(x), WY(InputY(y)) + 30);
    dragging = false;
  } else if (!moved) {
    Tap(x, y);
  }
}

void Diner::Tap(float x, float y) {
  float e = static_cast<float>(extra);
  if (!(x >= 0 && x <= 720 && y >= 0 && y <= 1400 + e)) return;
  float yy = InputY(y);
  if (!IsJourney() && (yy < 0 || yy > 1400 || !Intact())) return;
  if (JourneyTap(x, yy)) return;

  if ((page == Screen::Floor || page == Screen::Place) && Hit(x, yy, 661, 182, 105, 89)) {
    Zoom();
    return;
  }

  if (page == Screen::Expand || page == Screen::Challenge) {
    if (Hit(x, yy, 360, 1090, 524, 96)) {
      Back();
      return;
    }
    if (!Hit(x, yy, 360, 977, 524, 96)) return;
    if (page == Screen::Expand) {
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
    page = Screen::Floor;
    celebrate = 2;
    notice = 1.6f;
    Play(Sound::Success);
    Save();
    return;
  }

  if (page == Screen::Floor && yy >= 137 && yy < 225) {
    notice = 0;
    if (x < 203)
      page = Screen::Expand;
    else if (x < 505)
      page = Screen::Difficulty;
    else if (x < 607)
      page = Screen::Challenge;
    return;
  }

  if (page == Screen::Shop) {
    if (Hit(x, yy, 360, 1142, 510, 91)) {
      Back();
      return;
    }
    for (int j = 0; j < 5; ++j) {
      if (!Hit(x, yy, 360, 392.0f + 150 * j, 596, 140)) continue;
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
    return;
  }
  if (page == Screen::Furniture) {
    Browse(x, yy);
    return;
  }
  if (page == Screen::Place) {
    Arrange(x, yy);
    return;
  }
  if (page == Screen::Difficulty) {
    if (Hit(x, yy, 360, 1125, 500, 98)) {
      Back();
      return;
    }
    for (int j = 0; j < 3; ++j) {
      if (!Hit(x, yy, 360, 439.0f + 198 * j, 580, 176)) continue;
      game.SetMode(j);
      Play(Sound::Ready);
      Back();
      return;
    }
    return;
  }
  if (page != Screen::Floor) return;

  if (Hit(x, yy, 665, 65, 108, 122)) {
    Back();
    return;
  }

  if (yy >= 1294) {
    armed = false;
    notice = 0;
    if (x < 211) {
      tab = 0;
      page = Screen::Furniture;
    } else if (x < 368) {
      page = Screen::Shop;
    } else if (x <= 560) {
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
    return;
  }

  if (yy >= 1045 && yy < 1115) {
    if (x < 86 && foodPage == 1) {
      foodPage = 0;
      notice = 0;
      Play(Sound::Ready);
    } else if (x > 634 && foodPage == 0) {
      foodPage = 1;
      notice = 0;
      Play(Sound::Ready);
    }
    return;
  }

  int stoves = std::clamp(game.Stoves(), 0, StoveCount);
  if (yy >= 1115) {
    int dish = Card(x) + 4 * (foodPage == 1 ? 1 : 0);
    if (dish >= game.Dishes()) {
      Tell("unlock");
    } else if (armed) {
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
    } else {
      int r = game.Cook(dish, false);
      if (r >= 0) {
        Play(Sound::Tap);
        notice = 0;
        Save();
      } else if (r == -2) {
        Tell("full");
      } else if (r == -3) {
        bool hot = false, dirty = false;
        for (int k = 0; k < stoves; ++k) {
          hot = hot || game.IsHot(k);
          dirty = dirty || game.dirty[k] >= 1;
        }
        Tell(hot ? "liftFood" : dirty ? "washHint" : "busy");
      } else {
        Tell("busy");
      }
    }
    return;
  }

  for (int k = 0; k < stoves; ++k) {
    if (!Hit(x, yy, 88.0f + 138 * k, 974, 135, 137)) continue;
    if (game.CleanPan(k)) {
      Play(Sound::Ready);
      Tell("washed");
      Save();
      return;
    }
    if (game.CollectPan(k)) {
      Play(Sound::Coins);
      Tell(game.dirty[k] >= 1 ? "washHint" : "stored");
      Save();
      return;
    }
    // The upper edge of an idle stove lies under the front row of guests: let those taps through.
    if (yy >= 953 || game.pans[k] >= 0) return;
    break;
  }

  if (Hit(x, yy, 607, 949, 220, 184) && (yy >= 945 || Pick(WX(x), WY(yy), true) < 0)) {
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
    return;
  }

  if (yy < 226 || yy > 954) return;
  int slot = Pick(WX(x), WY(yy), true);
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
  int seat = slot % SeatCount;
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
  if (game.capacity == 3 && game.served == 1 && game.coins >= 50) Tell("buyHint");
  if (!game.claimed && game.fast == game.Quest()) Tell("collect");
  Save();
}

bool Diner::JourneyTap(float x, float y) {
  if (layoutPage == page) {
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
  if (prep >= 0) return true;
  if (game.EventOn() == Incident::Mice) {
    for (int i = 0; i < static_cast<int>(game.mice.size()); ++i) {
      const Mouse& m = game.mice[i];
      if (!Hit(x, y, m.X(age), m.Y(age), 107, 106)) continue;
      game.CatchMouse(i);
      Play(Sound::Ready);
      Save();
      return true;
    }
  }
  if (y >= 1115 && y < 1294 && !armed) {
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
    if (!Hit(x, y, 88.0f + 138 * k, 974, 135, 137)) continue;
    if (k == game.fault) {
      if (!game.Repair(k)) game.Say("تا وصل برق صبر کن");
      Play(Sound::Tap);
      Save();
      return true;
    }
    if (game.Sauce(k)) {
      Play(Sound::Ready);
      Save();
      return true;
    }
  }
  if (game.boss != 0 && y > 226 && y < 857) return true;
  if (game.perks[Perk::Chef] != 0 && !game.HasChef() && Hit(x, y, 607, 949, 220, 184)) {
    Open(Screen::Crew);
    return true;
  }
  if (game.started && x >= 203 && x < 505 && y >= 137 && y < 225) {
    game.Say("درجهٔ سختی را پیش از شروع انتخاب کن");
    return true;
  }
  return false;
}

int Diner::Pick(float x, float y, bool serving) const {
  int best = -1;
  if (!Intact()) return best;
  float limit = serving ? 5650.0f : 4050.0f;
  float bestScore = limit;
  int slots = std::min<int>(PieceCount, static_cast<int>(game.layout.size()));
  for (int id = 0; id < slots; ++id) {
    if (game.layout[id] == Piece::None) continue;
    if (serving && id >= FirstDecoration && id != Cat) continue;
    int seat = id % SeatCount;
    if (serving && id < FirstDecoration && (game.orders[seat] < 0 || game.arrivals[seat] > 0))
      continue;
    float dx = x - game.px[id];
    float dy = y - game.py[id] + (id < FirstChair ? 28.0f : id < FirstDecoration ? 49.0f : 55.0f);
    float score = dx * dx + 0.83f * dy * dy;
    if (serving && id >= FirstChair && id < FirstDecoration) {
      float bx = x - BubbleX(seat);
      float by = y - Y(seat) + 108;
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
  if (id < 0 || id >= PieceCount || !Intact()) {
    origin = -1;
    return;
  }
  tx = game.px[id];
  ty = game.py[id];
  if (id < FirstDecoration && !solo) {
    other = id < FirstChair ? id + FirstChair : id - FirstChair;
    ax = game.px[other];
    ay = game.py[other];
  }
}

}  // namespace tarragon
