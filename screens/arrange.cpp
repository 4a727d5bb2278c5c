// Arranging furniture: the catalogue, the button rows of the arranging page, the clearance test
// and the search for the best free spot.
#include <algorithm>
#include <cmath>

#include "screens/diner.h"

namespace tarragon {

using namespace floor_layout;

namespace {
constexpr float Far = 90000;  // 300 units squared: beyond this, spacing no longer matters
}  // namespace

// Placement colours the save key by this same test, and Arrange refuses to save when it fails.
bool Diner::Good() const {
  if (origin < 0 || !Intact()) return false;
  return game.Clear(origin, tx, ty, other, ax, ay);
}

// Squared distance to the nearest placed piece, capped at Far. The selected pair is skipped
// because it is about to leave its old place. Vertical gaps count 1.38 times: a piece 100 across
// and 100 down gives 10000 + 19044 = 29044.
float Diner::Space(float x, float y) const {
  float best = Far;
  if (!Intact()) return best;
  for (int id = 0; id < PieceCount; ++id) {
    if (game.layout[id] == Piece::None || id == origin || id == other) continue;
    float dx = x - game.px[id];
    float dy = 1.38f * (y - game.py[id]);
    best = std::min(best, dx * dx + dy * dy);
  }
  return best;
}

// Scores grid spots for the selected piece, its partner carried along at the same offset, and
// moves both to the lowest score. When no spot is clear, bx and by still hold the current
// position, so nothing moves.
void Diner::Suggest() {
  if (origin < 0 || !Intact()) return;
  float w = static_cast<float>(game.Width());
  float bottom = static_cast<float>(game.Bottom());
  float midX = WX(360), midY = WY(629);
  float bestScore = 9999999;
  float bx = tx, by = ty;
  bool found = false;
  float dx = ax - tx, dy = ay - ty;
  // Integer steps keep the grid exact in rooms of every width.
  for (int row = 0;; ++row) {
    float y = 478.0f + 23 * row;
    if (y > bottom) break;
    for (int col = 0;; ++col) {
      float x = 427 - w / 2 + 27.0f * col;
      if (x >= w / 2 + 299) break;
      float pa = x + dx, pb = y + dy;
      if (!game.Clear(origin, x, y, other, pa, pb)) continue;
      float room = Space(x, y);
      if (other >= 0) room = std::min(room, Space(pa, pb));
      float score = 0.044f * ((y - midY) * (y - midY) + (x - midX) * (x - midX)) + Far - room;
      // Draws decorations towards the side walls: in a room 720 wide, x = 360 costs 25200 and x =
      // 67 costs 4690.
      if (origin >= FirstDecoration) score += 70 * (w / 2 - std::abs(x - 360));
      float sx = SX(x), sy = SY(y);
      // Outweighs the 90000 that spacing can cost at most, yet leaves a spot out of view possible
      // when nothing else is clear.
      if (sx < 48 || sx > 672 || sy < 265 || sy > 915) score += 100000;
      if (score < bestScore) {
        bestScore = score;
        bx = x;
        by = y;
        found = true;
      }
    }
  }
  Shift(bx, by);
  float sx = SX(tx), sy = SY(ty);
  // Slightly wider limits than in the search, so a spot scored as in view never resets the camera.
  if (sx < 44 || sx > 676 || sy < 256 || sy > 917) Fit();
  Tell(found ? "clear" : "blocked");
}

void Diner::Browse(float x, float y) {
  if (Hit(x, y, CatalogueBack)) {
    Back();
    return;
  }
  if (Hit(x, y, CatalogueEdit)) {
    choice = 0;
    solo = false;
    notice = 0;
    page = Screen::Place;
    origin = other = -1;
    return;
  }
  if (Hit(x, y, CatalogueTabs)) {
    notice = 0;
    tab = CatalogueTab(x, RightToLeft(lang));
    return;
  }
  int shelf = tab == 1 ? 1 : 0;
  for (int i = 0; i < 6; ++i) {
    if (!Hit(x, y, CatalogueCard(i, RightToLeft(lang)))) continue;
    int n = i + 6 * shelf;
    if (n == 10 || n == 11) {
      page = n == 10 ? Screen::Expand : Screen::Challenge;
      notice = 0;
      return;
    }
    // Kinds count from 1, because a choice of 0 means that nothing is being bought.
    int k = n + 1;
    int p = game.Quote(k);
    bool set = k <= 2;
    // A full room has no next table slot, whatever the price says.
    if (set && (game.capacity < 0 || game.capacity >= SeatCount)) p = -1;
    if (p < 0) {
      Tell(!set ? "inuse" : game.wing < 3 ? "needMore" : "sold");
      return;
    }
    if (game.coins < p) {
      Tell("coins");
      Play(Sound::Failure);
      return;
    }
    choice = k;
    solo = false;
    page = Screen::Place;
    Play(Sound::Tap);
    if (set) {
      origin = game.capacity;
      other = game.capacity + FirstChair;
    } else {
      origin = Piece::PlaceOf(k);
      other = -1;
    }
    // For a set, the chair's offset of (-80, -43) is what Suggest preserves: a table put at (364,
    // 570) gets its chair at (284, 527).
    tx = 360;
    ty = 640;
    ax = 280;
    ay = 597;
    Suggest();
    return;
  }
}

void Diner::Arrange(float x, float y) {
  bool buying = choice > 0;
  bool selected = origin >= 0;
  if (y >= 1270) {
    if (x < 245) {
      if (buying) {
        Back();
      } else if (selected) {
        notice = 0;
        // With the selection gone, FX and FY return the game's own position again, which undoes
        // the drag.
        origin = other = -1;
      } else {
        page = Screen::Floor;
        notice = 0;
      }
    } else if (x < 473) {
      if (selected) {
        Suggest();
      } else {
        tab = 0;
        page = Screen::Furniture;
      }
    } else if (!selected) {
      page = Screen::Floor;
      notice = 0;
    } else if (!Good()) {
      Tell("blocked");
      Play(Sound::Failure);
    } else if (buying) {
      if (game.Furnish(choice, tx, ty, ax, ay)) {
        Tell("placed");
        Play(Sound::Coins);
        page = Screen::Floor;
        choice = 0;
        origin = other = -1;
        Save();
      } else {
        Tell("coins");
      }
    } else if (game.Move(origin, tx, ty, other, ax, ay)) {
      notice = 0;
      origin = other = -1;
      Tell("rearranged");
      Play(Sound::Ready);
      Save();
    } else {
      Tell("blocked");
    }
    return;
  }
  // InputY turns taps between the two bands into 1268, which must stay outside both this row and
  // the one from 1270.
  if (y < 1157 || y >= 1264) return;
  if (x < 240) {
    if (buying) return;
    solo = !solo;
    if (selected) Choose(origin);
    Tell(solo ? "moveHint" : "drag");
  } else if (x < 473) {
    if (other < 0) return;
    notice = 0;
    // A quarter turn on the foreshortened floor; 1.6 × 0.625 = 1, so the distance does not drift.
    // An offset of (-80, -43) becomes (68.8, -50), then (80, 43), the opposite side. Both results
    // need the old ax and ay, hence the temporaries.
    float nx = tx - 1.6f * (ay - ty);
    float ny = ty + 0.625f * (ax - tx);
    ax = nx;
    ay = ny;
  } else if (!buying && selected && origin < FirstDecoration) {
    // A chair leads to its table here, so either half of a seat can be selected for the upgrade.
    int table = origin % SeatCount;
    if (game.layout[table] != Piece::Table) return;
    if (game.UpgradeSeat(table)) {
      Play(Sound::Coins);
      Tell("bought");
      Save();
    } else {
      Tell("coins");
    }
  }
}

}  // namespace tarragon
