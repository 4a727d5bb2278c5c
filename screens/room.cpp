// The dining room in room units: the room picture and its weather, furniture and guests in depth
// order, the walking guests and waiters, and the order bubbles with their pop-ups.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "content/content.h"
#include "screens/diner.h"

namespace tarragon {

namespace {
constexpr float Pi = 3.14159265f;
constexpr int Ring = 0xF6D595;  // the resting ring of a piece while arranging

// Gives a result in [0, 1) for negative input too, since floor rounds down: Frac(-0.25) is 0.75.
float Frac(float v) {
  return v - std::floor(v);
}

// Positive remainder of a float, for the scrolling bats and rain.
float Mod(float v, float m) {
  // fmod keeps the sign of v, so a negative remainder is moved up by one period: Mod(-3, 81) is
  // 78.
  float r = std::fmod(v, m);
  return r < 0 ? r + m : r;
}

std::string Walk(int who, bool frame) {
  return Diner::PicId("walk", who) + (frame ? "x1" : "x0");
}
}  // namespace

void Diner::DiningRoom() {
  // From here until the flag is cleared on the last line, positions and sizes are passed in room
  // units. An early return in between would leave the flag set for whatever is drawn next.
  world = true;
  float s = Scale();
  float w = static_cast<float>(game.Width());
  pen->RoomShows(RoomShownWidth(), RoomShownHeight());
  // This goes straight to the pen, so the conversion from room units (SX, SY, the scale and the
  // band offset) is done by hand here.
  pen->Image(PicId("room", game.scene), SX(360 - RoomUnits / 2), SY(130) + offset, RoomUnits * s,
             RoomDepth * s, White);
  Weather();

  // Four puffs a quarter of a cycle apart. As b runs from 0 to 1 a puff rises from 316 to 284 and
  // shrinks from 23 to 6, then starts again at the bottom.
  for (int j = 0; j < 4; ++j) {
    float b = Frac(0.25f * j + 0.44f * age);
    Pic("vapor", 348 + 8.0f * j + 13 * Wave(2, static_cast<float>(j)), 316 - 32 * b,
        6 + 17 * (1 - b));
  }
  bool arranging = page == Screen::Place;
  if (!arranging) {
    Pic("wisp", 170 + 32 * Wave(0.63f, 0), 266 + 13 * Wave(1.7f, 0), 74);
    Pic("wisp", 553 + 27 * Wave(0.79f, 0), 271 + 16 * Wave(1.9f, 1), 66);
  }
  // Used as a divisor below, so it must not be 0. With w = 720, spark 4 starts at 772 % 720 = 52
  // units from the left edge.
  int span = std::max(1, static_cast<int>(w));
  for (int j = 0; j < 21; ++j) {
    float b = Frac(0.17f * j + 0.095f * age);
    Pic("spark",
        360 - w / 2 + static_cast<float>(193 * j % span) + 11 * Wave(1, static_cast<float>(j)),
        866 - 585 * b, 5 + 8 * std::sin(3.14f * b), j % 2 ? Gold : Mint);
  }

  // Insertion sort by drawn depth into the preallocated scratch; equal depths keep slot order.
  if (static_cast<int>(sorted.size()) < PieceCount) sorted.resize(PieceCount);
  int count = 0;
  // Left uninitialised on purpose of speed or not, only the ids that pass the shown test are
  // filled, and only those ids enter sorted, so no unset depth is read.
  std::array<float, PieceCount> depths;
  for (int id = 0; id < PieceCount; ++id) {
    // While arranging, the two slots being moved to or from are drawn even when the layout has
    // nothing there, so that the preview is visible.
    bool shown = game.layout[id] != Piece::None || (arranging && (id == origin || id == other));
    if (!shown) continue;
    float depth = depths[static_cast<size_t>(id)] = FY(id);
    int at = count;
    while (at > 0 && depths[static_cast<size_t>(sorted[at - 1])] > depth) {
      sorted[at] = sorted[at - 1];
      --at;
    }
    sorted[at] = id;
    ++count;
  }

  if (arranging && origin >= 0 && other >= 0) {
    int c = Good() ? Mint : Rose;
    for (int j = 0; j <= 10; ++j)
      Pic("disc", tx + 0.1f * j * (ax - tx), ty + 0.1f * j * (ay - ty), 7, c);
  }
  // Guests walking in or out stand on the floor among the pieces: each is drawn in the depth
  // order of its feet, so the tables in front of it cover it.
  struct Walker {
    // y is the centre of the guest's picture, while depth is the floor line of the feet, 43 units
    // lower, which is what compares with a piece's FY.
    float x, y, depth;
    int seat;
  };
  // A seat can add both an arriving and a departing guest in one frame, hence two entries per
  // seat.
  std::array<Walker, 2 * SeatCount> walkers;
  int walking = 0;
  int seats = std::clamp(game.capacity, 0, SeatCount);
  if (!arranging) {
    for (int j = 0; j < seats; ++j) {
      // Both timers become a position on the same path, 0 at the seat and 1 at the door. A
      // departing value of 1.15 gives 0 and 0.575 gives 0.5, so leaving runs the path the other
      // way.
      float times[2] = {game.arrivals[j],
                        game.departing[j] > 0 ? 1 - game.departing[j] / 1.15f : 0};
      bool on[2] = {game.arrivals[j] > 0, game.departing[j] > 0};
      for (int m = 0; m < 2; ++m) {
        if (!on[m]) continue;
        float t = times[m];
        // The point (646, 459) lies inside the door opening that Weather draws, so guests appear
        // and vanish there.
        Walker k{646 * t + (1 - t) * X(j), 459 * t + (1 - t) * (Y(j) - 38), 0, j};
        k.depth = k.y + 43;
        int at = walking++;
        while (at > 0 && walkers[at - 1].depth > k.depth) {
          walkers[at] = walkers[at - 1];
          --at;
        }
        walkers[at] = k;
      }
    }
  }
  int next = 0;
  // Merges the two sorted lists: next is kept between calls, so each walker is drawn once, just
  // before the first piece that is not behind it. With pieces at 480, 600 and 700 and walkers at
  // 500 and 640, the order is 480, 500, 600, 640, 700. Calls must come with rising depths.
  auto walkTo = [&](float depth) {
    for (; next < walking && walkers[next].depth <= depth; ++next) {
      const Walker& k = walkers[next];
      float phase = static_cast<float>(k.seat);
      // The patch at the feet stays on the floor line while the body bobs above it. The stride
      // frame changes with the sign of the same wave, so step and bob keep time.
      Pic("sparkle", k.x, k.y + 43, 79);
      Pic(Walk(std::clamp(game.heads[k.seat], 0, 4), Wave(21, phase) > 0), k.x,
          k.y + 4 * Wave(21, phase), 113);
    }
  };
  for (int n = 0; n < count; ++n) {
    walkTo(depths[static_cast<size_t>(sorted[n])]);
    DrawPiece(sorted[n]);
  }
  // Draws the walkers who stand in front of the last piece, or all of them when the room has no
  // pieces.
  walkTo(std::numeric_limits<float>::infinity());
  if (!arranging) NameTags();

  if (!arranging) {
    // Capped at two because the position arrays below hold two entries.
    int waiters = std::min(2, game.Waiters());
    float wx[2] = {0, 0}, wy[2] = {0, 0}, wc[2] = {0, 0};
    float left = 360 - w / 2, right = 360 + w / 2;
    for (int j = 0; j < waiters; ++j) {
      float homeX = 222.0f + 250 * j;
      float homeY = static_cast<float>(game.Bottom()) - 12;
      // Half a sine turns one timer into a walk out and back: 1.6 and 0 are home, and 0.8 gives c
      // = 1, at the seat.
      float c = walks[j] > 0 ? std::sin(Pi * walks[j] / 1.6f) : 0;
      int seat = std::clamp(targets[j], 0, SeatCount - 1);
      // The first waiter stops on the left of the seat and the second on the right, so both can
      // serve the same seat. The clamp keeps the stop 56 units inside the visible edges.
      float toX = std::clamp(X(seat) + (j == 0 ? -92.0f : 92.0f), left + 56, right - 56);
      float toY = Y(seat) + 28 + (j == 0 ? -22.0f : 22.0f);
      wx[j] = (1 - c) * homeX + c * toX;
      wy[j] = (1 - c) * homeY + c * toY;
      wc[j] = c;
    }
    if (waiters == 2 && game.perks[Perk::Waiter] > 1 && std::abs(wx[1] - wx[0]) < 122 &&
        std::abs(wy[1] - wy[0]) < 96) {
      // The second waiter is pushed sideways, away from the first. At 400 and 430 he moves to 552.
      // With w = 720, at 600 and 640 the clamp stops him at 665, only 65 away, so he goes to 600 -
      // 122 = 478 instead.
      float step = wx[1] >= wx[0] ? 122.0f : -122.0f;
      float moved = std::clamp(wx[1] + step, left + 55, right - 55);
      // Against a wall the step would be undone by the clamp: go round to the other side.
      if (std::abs(moved - wx[0]) < 122) moved = std::clamp(wx[0] - step, left + 55, right - 55);
      wx[1] = moved;
    }
    for (int j = 0; j < waiters; ++j) {
      float x = wx[j], y = wy[j];
      float phase = static_cast<float>(j);
      if (wc[j] > 0) {
        Pic("sparkle", x, y + 43, 76);
        Pic(Walk(j + 6, Wave(19, phase) > 0), x, y + 3 * Wave(19, phase), 108);
        int seat = std::clamp(targets[j], 0, SeatCount - 1);
        // The waiter is at the seat when the timer is 0.8, so the dish shows only on the half of
        // the walk with the larger values.
        if (walks[j] > 0.82f) Pic(FoodPic(servedFood[seat]), x - 29, y + 7, 41);
      } else {
        Pic(j == 0 ? "pal6" : "pal7", x, y + 2 * Wave(3, phase), 109);
      }
    }

    // Drawn after all pieces, guests and waiters, so that nothing standing in the room covers a
    // bubble.
    for (int j = 0; j < seats; ++j) Order(j);
  }
  world = false;
}

void Diner::DrawPiece(int id) {
  if (id < 0 || id >= PieceCount) return;
  bool arranging = page == Screen::Place;
  bool moving = arranging && (id == origin || id == other);
  int a = game.layout[id];
  // Previews the new furniture before it is in the layout: the origin slot shows the chosen piece
  // and the other slot the chair that belongs to it.
  if (moving && choice > 0) a = id == origin ? choice : Piece::ChairOf(choice);
  float b = FX(id), c = FY(id);
  float sx = SX(b), sy = SY(c);
  // Skips pieces well outside the view. The horizontal limits leave 184 units on both sides of the
  // 720-unit width, so a piece whose centre is just outside still shows its visible part.
  if (sx < -184 || sx > 904 || sy < 70 || sy > 1200) return;
  bool clear = moving && Good();

  if (arranging) Pic("ring", b, c, moving ? 146.0f : 104.0f, moving ? (clear ? Mint : Rose) : Ring);

  if (id < FirstChair) {
    Pic("sparkle", b + 7, c - 1, 133);
    Pic(PicId("desk", a - 1), b, c - 34, 151);
    // Table slots share their numbers with seats, so id indexes the seat arrays directly. The
    // served dish stays on the table once the order is closed, until its pop-up has nearly run
    // out.
    if (!arranging && game.orders[id] < 0 && gains[id] > 0 && pops[id] > 0.24f)
      Pic(FoodPic(servedFood[id]), b, c - 66, 56);
  } else if (id < FirstDecoration) {
    // Chair and table are paired by number: slot FirstChair + 3 belongs to table slot 3. The
    // table's x then decides which way both chair and guest face.
    int i = id - FirstChair;
    float d = FX(i);
    Pic("sparkle", b + 5, c, 109);
    Pic((d < b ? "right" : "chair") + std::to_string(a - Piece::Chair), b, c - 50, 134);
    // Guests on their way in or out are drawn as walkers by DiningRoom. Without this test they
    // would also appear on the chair.
    bool seated = game.arrivals[i] <= 0 && game.departing[i] <= 0;
    if (!arranging && seated && (game.orders[i] >= 0 || game.eating[i] > 0)) {
      bool eating = game.eating[i] > 0;
      // Less than 30% of the patience is left: with maxWait 50, this begins below 15. NameTags
      // uses the same limit for its colour.
      bool impatient = !eating && game.wait[i] < 0.3f * game.maxWait[i];
      int sp = game.special[i];
      int head = std::clamp(game.heads[i], 0, 4);
      float phase = static_cast<float>(i);
      float y = c - 78 + 2.3f * Wave(3.2f, phase);
      if (eating) y += 2 * Wave(7, phase);
      if (impatient) y += 3 * Wave(17, 0);
      float width = sp == Special::Glutton ? 161.0f : sp == Special::Little ? 117.0f : 141.0f;
      if (b > d)
        Pic(PicId("left", head), b - 5, y, width);
      else
        Pic(Pals[head], b + 5, y, width);
      // The name tag itself waits for NameTags: the guest's own table is drawn over this spot.
      if (sp > 0 && sp < static_cast<int>(Content::Specials.size()) && !eating) {
        if (sp == Special::Rich || sp == Special::Royal) {
          Pic("vipCrown", b, c - 143, 70);
        } else if (sp == Special::Thief) {
          Rect(b - 35, c - 97, 75, 18, Night, 8, 0.78f);
        } else if (sp == Special::Wizard) {
          Pic("wisp", b - 40, c - 120, 43);
        } else if (sp == Special::Little) {
          Pic("heart", b - 41, c - 101, 30);
        }
      }
      // The dish floats on the side of the guest that faces the table. A negative meal means there
      // is nothing to show.
      if (eating && game.meal[i] >= 0)
        Pic(FoodPic(game.meal[i]), d < b ? b - 46 : b + 46, c - 139 + 2 * Wave(7, phase), 38);
    }
  } else {
    Pic(PicId("item", a), b, c - 54 + (a == Piece::Cat ? 2 * Wave(3, 0) : 0.0f), 155);
    switch (a) {
      case Piece::Gramophone:
        if (game.music != 2) {
          Pic("note", b + 44, c - 107 + 9 * Wave(4, 0), 28);
          Pic("note", b - 33, c - 128 + 6 * Wave(4, 2), 19);
        }
        break;
      case Piece::Lamp:
        Pic("spark", b + 32, c - 89, 12 + 5 * Wave(4, 0));
        break;
      case Piece::Blossom:
        // Five petals at different points of the same fall, each going from c - 117 to c + 7
        // before it starts again at the top.
        for (int j = 0; j < 5; ++j) {
          float e = Frac(0.212f * j + 0.32f * age);
          Pic("petal", b - 49 + 26.0f * j + 14 * Wave(4, static_cast<float>(j)), c - 117 + 124 * e,
              13);
        }
        break;
      case Piece::Clock:
        Pic("spark", b + 22, c - 114, 8 + 6 * Wave(5, 0));
        break;
      case Piece::Urn:
        Pic("vapor", b + 10 * Wave(3, 0), c - 139 + 13 * Wave(4, 0), 39);
        break;
      case Piece::Cat:
        if (!arranging && !game.catFed) Pic("heart", b + 47, c - 128 + 6 * Wave(3, 0), 43);
        break;
      default:
        break;
    }
  }
  if (moving) Pic("spark", b, c - 145 + 6 * Wave(4, 0), 30, clear ? Mint : Rose);
}

// Runs after every piece is drawn, so it has to repeat DrawPiece's position and visibility tests.
// A tag appears only for a special guest who is seated and still waiting for an order; special 0
// means an ordinary guest.
void Diner::NameTags() {
  int seats = std::clamp(game.capacity, 0, SeatCount);
  for (int i = 0; i < seats; ++i) {
    int id = i + FirstChair;
    int sp = game.special[i];
    if (game.layout[id] == Piece::None || sp <= 0 ||
        sp >= static_cast<int>(Content::Specials.size()))
      continue;
    if (game.arrivals[i] > 0 || game.departing[i] > 0 || game.eating[i] > 0 || game.orders[i] < 0)
      continue;
    float b = FX(id), c = FY(id);
    float sx = SX(b), sy = SY(c);
    if (sx < -184 || sx > 904 || sy < 70 || sy > 1200) continue;
    bool impatient = game.wait[i] < 0.3f * game.maxWait[i];
    Rect(b - 56, c - 27, 112, 31, Ink, 10);
    Label(Content::Specials[sp][0], b, c - 12, 19, impatient ? Rose : Gold, 104);
  }
}

void Diner::Order(int i) {
  if (i < 0 || i >= SeatCount) return;
  float a = X(i), b = Y(i);
  float phase = static_cast<float>(i);
  if (game.orders[i] >= 0 && game.arrivals[i] <= 0) {
    bool done = game.Complete(i);
    float d = BubbleX(i);
    // Keeps the bubble readable when the room is drawn small: at least 58 units after scaling. At
    // scale 1 it is 81 wide, at scale 0.5 it is 116.
    float width = std::max(81.0f, 58 / Scale());
    float y = b - 108 + Wave(3, phase) * (done ? 4.0f : 1.0f);
    int c = done ? Mint : Gold;
    // bonusDish and third hold the dish number plus one, so that 0 can mean no dish: 0 becomes -1
    // here, and 1 becomes dish 0.
    int second = game.bonusDish[i] - 1;
    if (game.third[i] >= 1) {
      float f = 0.64f * width;
      Rect(d - 1.54f * f, y - 0.68f * f, 3.08f * f, 1.22f * f, c, 16);
      Rect(d - 1.54f * f + 3, y - 0.68f * f + 3, 3.08f * f - 6, 1.22f * f - 6, Ink, 14);
      int dishes[3] = {game.orders[i], second, game.third[i] - 1};
      for (int j = -1; j <= 1; ++j) {
        int dish = dishes[j + 1];
        // When there is a third dish but no second, the middle entry is -1 and its place stays
        // empty.
        if (dish < 0 || dish >= 8) continue;
        Pic(Food[dish], d + f * j, y - 5, 0.96f * f);
        if (game.CountReady(dish) > 0) Pic("checkFood", d + f * (j + 0.24f), y + 10, 0.43f * f);
      }
    } else if (second < 0) {
      if (done) Pic("disc", d, y - 5, width + 8, Mint);
      Pic("bubble", d, y, width);
      Pic(FoodPic(game.orders[i]), d, y - 0.085f * width, 0.84f * width);
      if (game.vip[i] > 0) Pic("vipCrown", d, y - 0.55f * width, 0.89f * width);
    } else {
      // The box is 4f wide with the dishes at d - f and d + f. At width 81, f is about 28 and the
      // box about 113.
      float f = 0.35f * width;
      Rect(d - 2 * f, y - f - 6, 4 * f, 2 * f, c, 20);
      Rect(d - 2 * f + 4, y - f - 2, 4 * f - 8, 2 * f - 8, Ink, 17);
      int dishes[2] = {game.orders[i], second};
      for (int j = 0; j < 2; ++j) {
        int dish = dishes[j];
        if (dish < 0 || dish >= 8) continue;
        float h = j == 0 ? d - f : d + f;
        Pic(Food[dish], h, y - 7, 1.82f * f);
        if (game.CountReady(dish) > 0) Pic("checkFood", h + 0.53f * f, y + 0.43f * f, 0.88f * f);
      }
    }
    if (done) Pic("spark", d + 0.42f * width, y - 29, 23);
    // A maxWait of 0 gives an empty meter instead of a division by zero.
    float p = game.maxWait[i] > 0 ? game.wait[i] / game.maxWait[i] : 0.0f;
    Meter(a - 54, b + 31, 108, 14, p, p < 0.26f ? Rose : p < 0.5f ? Gold : Mint);
  }

  if (pops[i] > 0) {
    float q = pops[i];
    // The pop-up climbs as its timer falls: at 1.25 it is 45 units above the seat point, at 0 it
    // is 75 above.
    float y = b - 45 - 24 * (1.25f - q);
    Rect(a - 72, y - 24, 144, 49, Ink, 16);
    if (gains[i] < 1) {
      T("late", a, y, 21, Rose, 136);
      return;
    }
    // In the last 0.63 of the timer a coin flies from the pop-up to a point near the top left of
    // the screen. Squaring u for x alone bends the path: at u = 0.5 it has covered three quarters
    // of the way across but half of the way up.
    if (q < 0.63f) {
      float u = q / 0.63f;
      float cx = WX(54), cy = WY(63 - static_cast<float>(extra) / 4);
      Pic("coin", cx + u * u * (a - cx), cy + u * (y - cy), 38);
    }
    Pic("coin", a - 42, y, 38);
    N(Key("+", gains[i]), a + 16, y, 27, Gold);
  }
}

void Diner::Weather() {
  bool door = false;
  // Looks at every seat, not just those within capacity, and opens the door while anyone is
  // walking in or out.
  for (int j = 0; j < SeatCount; ++j)
    if (game.arrivals[j] > 0 || game.departing[j] > 0) door = true;
  if (door) {
    Rect(604, 361, 75, 165, 0x080E0F, 0);
    Rect(609, 363, 11, 159, 0x563527, 0);
  }
  if (Mod(age, 6.9f) < 0.19f) Rect(261, 305, 198, 66, Night, 2, 0.64f);

  int event = game.EventOn();
  bool dawn = game.Dawn();
  bool glow = dawn || event == Incident::BloodMoon;
  // At dawn the glow grows over the last 15 units of time, and the cubic below eases both ends:
  // time 15 gives 0, 12 gives about 0.1, 7.5 gives 0.5 and 0 gives 1. A blood moon glows at full
  // strength.
  float g = dawn ? std::clamp((15 - game.time) / 15, 0.0f, 1.0f) : 1.0f;
  float strength = g * g * (3 - 2 * g);
  bool acid = event == Incident::AcidRain;
  // Ordinary rain falls for 9 out of every 17 units of age; acid rain does not pause.
  bool rain = Mod(age, 17) < 9 || acid;
  for (int i = 0; i < 2; ++i) {
    float x = 141.0f + 438 * i;
    if (glow) {
      // Six boxes from the largest to the smallest. Their faint layers add up towards the middle,
      // which gives the glow a soft edge.
      for (int n = 45; n >= 0; n -= 9) {
        float fn = static_cast<float>(n);
        Rect(x - 51 - fn, 325 - 0.72f * fn, 102 + 2 * fn, 85 + 1.44f * fn, dawn ? Gold : Rose,
             34 + fn, strength * (n == 0 ? 0.2f : 0.045f));
      }
    }
    if (rain) {
      for (int k = 0; k < 18; ++k) {
        // Each drop wraps after 81 units, so its lowest end is 318 + 81 + 11 = 410, the bottom
        // edge of the innermost glow box.
        float v = Mod(284 * age + 47.0f * k, 81);
        Rect(x - 48 + static_cast<float>(29 * k % 96), 318 + v, 2, 11, acid ? 0xA2FF80 : 0xC3EAFF,
             1, 0.63f);
      }
    }
  }
  for (int j = 0; j < 3; ++j)
    Pic("bat", 855 - Mod(88 * age + 84.0f * j, 1580), 271 + 28 * Wave(1, static_cast<float>(j)),
        44 + 8.0f * j);
}

}  // namespace tarragon
