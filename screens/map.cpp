// The journey map: one realm of ten nights at a time, the route between them, and the way into
// the next night, the next venue and the other menus.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/portrait_layout.h"
#include "content/content.h"
#include "screens/diner.h"

namespace tarragon {

// Centres of the ten nights, shared by all six realms and paired by index with NodeY. The y values
// are for the layout without extra height; Map passes them through PortraitLayout::MapY.
const int Diner::NodeX[10] = {535, 339, 149, 204, 443, 565, 352, 141, 217, 476};
const int Diner::NodeY[10] = {340, 368, 408, 576, 529, 697, 735, 781, 946, 943};

namespace {

struct NodeLook {
  int face, edge;
};

// The order of the tests matters: a closed night looks closed whatever else it is, and the
// frontier wins over a boss, so a boss night that is next to play is gold, not rose.
NodeLook LookOf(bool open, bool frontier, bool boss) {
  if (!open) return {0x29322E, 0x655C4F};
  if (frontier) return {0xFFBD54, 0xFFDE9E};
  if (boss) return {0xAB4051, 0xFFDE9E};
  return {Diner::Mint, 0xFFDE9E};
}

}  // namespace

void Diner::Map() {
  const Progress& book = game.book;
  // z indexes the realm and venue tables, so a zone out of range is pulled back to 0 to 5 first.
  const int z = std::clamp(zone, 0, 5);
  const int frontier = book.frontier;
  const int venues = book.venues;
  const float t = tick;

  int total = 0;
  for (int s : book.stars) total += std::clamp(s, 0, 3);

  Top("");
  // The nodes get their share of the extra height from MapY, so no offset may be added to them as
  // well. The lower panels switch to the full offset further down.
  offset = 0;
  LocaleBar(68, true);

  Label("فصل " + std::to_string(z + 1) + " از ۶", 360, 151, 23, Gold, 640);
  Frame(360, 206, 468, 67);
  Label(Content::Realms[z][0], 360, 207, 39, Cream, 449);

  Frame(77, 192, 87, 83);
  Pic("foodPrev", 77, 192, 52, White);
  // Adding 6 keeps the left side of % from going negative: from realm 0 the step back gives 5, not
  // -1.
  LinkAt(77, 192, 110, 110, [this, z] { zone = (z - 1 + 6) % 6; });
  Frame(643, 192, 87, 83);
  Pic("foodNext", 643, 192, 52, White);
  LinkAt(643, 192, 110, 110, [this, z] { zone = (z + 1 + 6) % 6; });

  // Refilled on each draw, so the route follows a change of the extra height.
  if (routeY.size() != 10) routeY.assign(10, 0);
  for (int j = 0; j < 10; ++j) routeY[j] = PortraitLayout::MapY(NodeY[j], extra);

  Pic("bat", 800 - std::fmod(88 * t, 1000.0f), 265 + 6 * std::sin(6 * t), 86, White);

  // Each segment bends into a gentle S; the smooth step bunches the dots towards both nodes.
  auto along = [](float ax, float ay, float bx, float by, float c, float& x, float& y) {
    // Smooth step: a quarter of the way along, c = 0.25 gives s = 0.156, so points crowd near the
    // ends.
    float s = c * c * (3 - 2 * c);
    x = ax + s * (bx - ax);
    // The bend is zero at c = 0, 0.5 and 1, so the curve still meets both nodes. At c = 0.25 it
    // adds about 17 and at 0.75 it takes off as much.
    y = ay + s * (by - ay) + 180 * c * (1 - c) * (1 - 2 * c);
  };
  for (int k = 1; k < 10; ++k) {
    float ax = static_cast<float>(NodeX[k - 1]), ay = static_cast<float>(routeY[k - 1]);
    float bx = static_cast<float>(NodeX[k]), by = static_cast<float>(routeY[k]);
    float x, y;
    // The 28 wide spots overlap into a road bed. The gold dots come after it to stay on top, and
    // skip both ends, where the nodes sit.
    for (int l = 0; l < 28; ++l) {
      along(ax, ay, bx, by, l / 28.0f, x, y);
      Rect(x - 10, y - 10, 21, 21, 0x665945, 10, 1);
    }
    for (int l = 1; l <= 11; ++l) {
      along(ax, ay, bx, by, l / 12.0f, x, y);
      Rect(x - 3, y - 3, 6, 6, Gold, 3, 1);
    }
  }

  for (int j = 0; j < 10; ++j) {
    const int n = 10 * z + j + 1;
    const float X = static_cast<float>(NodeX[j]), Y = static_cast<float>(routeY[j]);
    // Reaching a night is not enough, its venue must be open too: with frontier 11 and one venue,
    // night 11 stays locked.
    const bool open = n <= frontier && z < venues;
    const bool boss = n % 5 == 0;
    const bool front = n == frontier;
    if (boss)
      Pic("boss" + std::to_string(n / 5), X + 103, Y - 17 + 5 * std::sin(3 * t), 185, White);
    NodeLook look = LookOf(open, front, boss);
    Panel(X, Y, 110, 100, look.face, look.edge, 47);
    if (open) {
      Label(std::to_string(n), X, Y, 39, boss && !front ? Cream : Ink, 90);
    } else {
      Pic("lock", X - 14, Y, 42, White);
      Label(std::to_string(n), X + 22, Y, 20, Lavender, 37);
    }
    int got = n >= 1 && n <= Cafe::Nights ? book.stars[n - 1] : 0;
    Stars(NodeX[j], routeY[j] + 49, got, 30);
    if (front) Pic("gem", X, Y - 65 + 6 * std::sin(4 * t), 42, White);
    // Locked nodes take taps as well, to say whether the previous night or the venue is what is
    // lacking.
    LinkAt(X, Y, 137, 123, [this, n, open, z, venues] {
      if (open)
        Go(n, 0);
      else
        Toast(z < venues ? "مرحلهٔ قبلی را به پایان برسان" : "ابتدا شعبه را باز کن");
    });
  }

  offset = static_cast<float>(extra);
  Frame(360, 1071, 644, 62);
  Label(Content::Realms[z][1], 475, 1070, 24, Cream, 359);
  Pic("star", 85, 1071, 37, White);
  Label(std::to_string(total) + " / ۱۸۰", 188, 1070, 25, Gold, 150);

  const bool closed = z >= venues;
  // The furthest playable night of this realm: with frontier 23, realm index 1 gives 20 and index
  // 2 gives 23.
  const int m = std::min(frontier, 10 * z + 10);
  std::string enter;
  if (closed)
    enter = "افتتاح شعبه  •  " + std::to_string(Cafe::VenueCost[z]) + " سکه";
  else if (book.finished && z == 5)
    enter = "بازپخش پایان داستان";
  else
    enter = "ورود به شب " + std::to_string(m);
  Btn(
      360, 1167, 628, 90, enter,
      [this, closed, z, m, frontier, venues] {
        if (!closed) {
          Go(m, 0);
        } else if (10 * z >= frontier || z != venues) {
          Toast("ابتدا فصل قبل را کامل کن");
        } else {
          Deal(game.BuyVenue(z));
        }
      },
      closed ? 2 : 1, 32);

  // Icons, Titles and Targets are matched by index and must be reordered together.
  static const char* const Icons[4] = {"moon", "pal6", "coin", "plan"};
  static const char* const Titles[4] = {"حالت‌ها", "تیم", "بازار", "راهنما"};
  static const Screen Targets[4] = {Screen::Modes, Screen::Crew, Screen::Market, Screen::Guide};
  for (int k = 0; k < 4; ++k) {
    float x = static_cast<float>(104 + 171 * k);
    Panel(x, 1307, 156, 135, 0x20312D, 0x847252, 15);
    Pic(Icons[k], x, 1282, 66, White);
    Label(Titles[k], x, 1344, 24, Cream, 137);
    Screen target = Targets[k];
    LinkAt(x, 1307, 161, 143, [this, target] {
      // Makes the guide open at its first page; the other three screens take the same path.
      manual = 0;
      Open(target);
    });
  }
}

}  // namespace tarragon
