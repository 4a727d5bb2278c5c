// One drawing frame: a journey screen, or the dining room with the fixed floor parts around it
// (top bar, stoves and head chef, kitchen bar, dish cards, key row) and the page's overlay or HUD.
#include <algorithm>
#include <cmath>
#include <string>

#include "screens/diner.h"

namespace tarragon {

using namespace floor_layout;

namespace {
constexpr int Grey = 0x797283;   // a stove not yet bought
constexpr int Faded = 0x66576A;  // the page arrow that leads nowhere
constexpr float Pi = 3.14159265f;

// Seconds shown as whole numbers; a record set from a script may hold anything, and a float
// beyond the range of int must not reach the cast.
int Whole(float v) {
  // Written as a negated test so that NaN, which fails any comparison, lands here too: it gives 0,
  // as do values at or below minus a million.
  if (!(v > -1e6f)) return v > 0 ? 1000000 : 0;
  return static_cast<int>(std::min(v, 1e6f));
}

// Minutes are not padded but seconds are: 65 gives 1:05. Negative input shows as 0:00.
std::string Clock(int secs) {
  secs = std::max(0, secs);
  int s = secs % 60;
  return std::to_string(secs / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}
}  // namespace

// Paints back to front: the room first, then the bars that cover its edges, then the overlay or
// HUD. The links are dropped first because each screen registers its own again while drawing. The
// extra height is shared out down the floor screen: with `extra` at 100 the top bar moves by 25,
// the stoves by 50, the menu line by 62.5, the cards by 75 and the key row by 100.
void Diner::Draw(Painter& p) {
  float e = static_cast<float>(extra);
  pen = &p;
  world = false;
  offset = e / 2;
  links.clear();
  layoutPage = page;
  if (DrawJourney()) return;
  // A damaged record has no floor to show; the journey screens above still work.
  if (!Intact()) return;

  DiningRoom();
  TopBar();
  offset = e / 2;
  Tools();
  // The painter is not given `offset`, so direct image calls add the shift to y themselves.
  pen->Image("shade", 0, e / 2 + 858, 720, 110, White);
  // While a piece is being placed, its own panel takes over from the stoves, cards and keys, so
  // the frame ends here.
  if (page == Screen::Place) {
    Placement();
    return;
  }
  Kitchen();
  MenuLine();
  offset = 0.75f * e;
  for (int slot = 0; slot < 4; ++slot) DrawCard(slot);
  KeyRow();
  ChefFlight();
  offset = e / 2;
  if (page == Screen::Floor) {
    ShiftHud();
    Coach();
  } else {
    Overlay();
  }
}

bool Diner::Intact() const {
  return game.Shaped() && game.wing >= 0 && game.wing <= 3;
}

void Diner::TopBar() {
  float e = static_cast<float>(extra);
  // The picture grows by half the extra height, while its contents move by a quarter and so stay
  // centred in the added space.
  pen->Image("top", 0, 0, 720, e / 2 + 135, White);
  offset = e / 4;
  Pic("coin", 54, 63, 54);
  N(game.coins, 132, 62, game.coins < 10000 ? 36.0f : 24.0f, Gold);
  Label(Key("شب ", game.night), 267, 38, 26, Cream, 130);
  // An infinite run counts up. A timed one rounds up, so 0.2 seconds left still reads 0:01 and
  // zero appears when the time is gone.
  int secs = game.Infinite() ? Whole(game.elapsed) : Whole(std::ceil(game.time));
  N(Clock(secs), 266, 83, 32, secs < 16 ? Rose : Cream);
  bool rtl = RightToLeft(lang);
  T("goal", rtl ? 531.0f : 415.0f, 42, 26, Cream, 640);
  int goal = game.Goal();
  N(std::to_string(game.served) + Key("/", goal), rtl ? 411.0f : 538.0f, 39, 27, Mint);
  Meter(357, 73, 239, 21, goal > 0 ? static_cast<float>(game.served) / goal : 0.0f, Mint);
  if (page == Screen::Floor) {
    Pic("pause", PauseKey.x - 3, PauseKey.y - 2, 53);
    if (Held(PauseKey.x, PauseKey.y, PauseKey.w, PauseKey.h)) Dim(630, 31, 64, 64, 20);
  }
}

void Diner::Kitchen() {
  float e = static_cast<float>(extra);
  offset = e / 2;
  bool busy = armed || chefPop > 0;
  float bob = busy ? 5 * Wave(8, 0) : 3 * Wave(3, 0);
  float sway = busy ? 6 * Wave(5, 0) : 0;
  bool chef = game.HasChef();
  Pic(chef ? "paidChef" : "headChef", 631 + sway, 899 + bob, 161);
  Pic("bar", 360, 1011, 720);

  int stoves = game.Stoves();
  // Stoves stand 138 units apart, so `k138` carries the first stove's coordinates over to stove k:
  // the left edge 27 becomes 165 for the second.
  for (int k = 0; k < StoveCount; ++k) {
    float x = Stove(k).x;
    float k138 = 138.0f * k;
    bool owned = k < stoves;
    Pic("stove", x, 982, 136, owned ? White : Grey);
    if (!owned) {
      Pic("lock", x, 977, 47);
      continue;
    }
    int dish = game.pans[k];
    // The order of the tests settles which state shows: a dirty stove hides any dish, and a hot
    // dish is tested before one still cooking.
    if (game.dirty[k] >= 1) {
      Rect(27 + k138, 932, 122, 89, Ink, 22);
      Pic("sponge", x, 950 + 3 * Wave(5, 0), 74);
      T("wash", x, 997, 21, Gold, 110);
    } else if (game.IsHot(k)) {
      float hot = game.hot[k];
      int c = hot <= 3 ? Rose : Mint;
      Rect(25 + k138, 907, 126, 115, c, 26);
      Rect(29 + k138, 911, 118, 107, Ink, 23);
      Pic(FoodPic(dish), x, 943 + 3 * Wave(5, 0), 84);
      // Mirrored about the stove for left-to-right readers, who meet the word first.
      bool rtl = RightToLeft(lang);
      T("lift", (rtl ? 105 : 71) + k138, 992, 20, c, 72);
      N(Whole(std::ceil(hot)), (rtl ? 50 : 126) + k138, 992, 23, c);
      float delay = game.BurnDelay();
      Meter(34 + k138, 1007, 108, 11, delay > 0 ? hot / delay : 0.0f, c);
    } else if (dish >= 0) {
      // Three puffs run a third of a cycle apart. Keeping the fraction of `l` restarts each at the
      // bottom; as it goes from 0 to 1 the puff rises 67 units and shrinks from 50 to 18. `age`
      // stands still off the floor page, so this rise pauses with the shift.
      for (int j = 0; j < 3; ++j) {
        float l = 0.333f * j + 0.73f * age;
        l -= std::floor(l);
        Pic("vapor", x + 13 * Wave(5, static_cast<float>(j)), 955 - 67 * l, 50 - 32 * l);
      }
      Pic(FoodPic(dish), x, 943 + 4 * Wave(7, static_cast<float>(k)), 94);
      float length = game.duration[k];
      // `cook` is the time left, so 2 of 8 seconds remaining fills the bar to 0.75. A zero length
      // shows a full bar instead of dividing by it.
      Meter(25 + k138, 1007, 126, 17, length > 0 ? 1 - game.cook[k] / length : 1.0f, Gold);
      for (int j = 0; j < 2; ++j)
        Pic("spark", 131 + k138 + 12 * j, 922 + 9 * Wave(5, 2.0f * j),
            13 + 5 * Wave(4, static_cast<float>(j)));
    }
  }

  Rect(431, 964, 68, 64, Ink, 16);
  T("capacity", 465, 980, 16, Cream, 60);
  N(game.capacity, 465, 1009, 23, Mint);

  if (chef) {
    float a = busy ? 11.0f : 3.0f;
    float w = busy ? 7.0f : 2.0f;
    Pic("ladle", 586 + a * Wave(w, 0), 924 + bob, 91);
    Pic("kettle", 549, 970, 124);
    int c = armed ? Gold : game.cooldown > 0 ? Lavender : Mint;
    Rect(585, 949, 124, 78, c, 20);
    Rect(589, 953, 116, 70, Held(ChefPlate.x, ChefPlate.y, ChefPlate.w, ChefPlate.h) ? Purple : Ink,
         16);
    if (game.cooldown <= 0) {
      T(armed ? "cancelSkill" : "flash", 647, 986, 23, c, 108);
      Pic("spark", 595, 953, 22 + 6 * Wave(5, 0));
    } else {
      T("coolLabel", 647, 969, 18, Cream, 108);
      N(Whole(std::ceil(game.cooldown)), 647, 995, 23, Gold);
      // Fills as the wait runs out, measured against 30 seconds: 12 left gives 0.6.
      Meter(598, 1010, 98, 10, 1 - game.cooldown / 30, Mint);
    }
    if (busy) {
      // Four sparks a quarter of a cycle apart, each climbing 93 units while it shrinks from 18 to
      // 8.
      for (int i = 0; i < 4; ++i) {
        float h = 0.25f * i + 1.3f * age;
        h -= std::floor(h);
        Pic("spark", 539 + 39 * Wave(4, 2.0f * i), 945 - 93 * h, 8 + 10 * (1 - h),
            i % 2 ? Mint : Gold);
      }
    }
  } else {
    Rect(509, 958, 195, 68, Gold, 20);
    Rect(513, 962, 187, 60, Held(ChefPlate.x, ChefPlate.y, ChefPlate.w, ChefPlate.h) ? Purple : Ink,
         17);
    Pic("lock", 541, 991, 36);
    Lines("@hireBtn", 628, 990, 22, Cream, 126, 979, 1002, 21);
  }
  // Starts at 1045 plus half the extra height and is that much taller too, so it ends at 1400 plus
  // `extra`. The cards and keys are drawn after it and lie on top.
  pen->Image("tray", 0, e / 2 + 1045, 720, e / 2 + 355, White);
}

void Diner::MenuLine() {
  offset = 0.625f * static_cast<float>(extra);
  // One line serves all these messages, so the first match wins: a fresh notice outranks the
  // chef's prompt, which outranks the start hint, the crowd warning and the combo.
  if (notice > 0) {
    T(message, 340, 1080, 28, Gold, 464);
  } else if (armed) {
    T("pickFlash", 340, 1080, 26, Gold, 462);
  } else if (!game.started) {
    T("start", 340, 1080, 29, Mint, 464);
  } else if (game.Crowd()) {
    T("crowded", 340, 1080, 29, Rose, 464);
  } else if (game.streak > 1) {
    T("combo", 444, 1080, 25, Cream, 640);
    N(Key("x", game.streak), 257, 1078, 32, Gold);
  } else {
    T("foodMenu", 360, 1080, 25, Lavender, 230);
  }

  Pic("foodPrev", 43, 1080, 49, foodPage == 1 ? White : Faded);
  Pic("foodNext", 677, 1080, 49, foodPage == 1 ? Faded : White);
  if (page == Screen::Floor) {
    if (foodPage == 1 && Held(PrevPageEnd / 2, 1080, PrevPageEnd, CardsTop - MenuLineTop))
      Dim(15, 1052, 56, 56, 28);
    if (foodPage == 0 &&
        Held((NextPageStart + 720) / 2, 1080, 720 - NextPageStart, CardsTop - MenuLineTop))
      Dim(649, 1052, 56, 56, 28);
  }
  // A spark on the arrow when a dish on the hidden page is wanted and nothing covers it.
  int from = foodPage == 0 ? 4 : 0;
  // Page 0 hides dishes 4 to 7 and page 1 hides 0 to 3. With two wanted, one in stock and none
  // cooking, 1 + 0 < 2 lights the arrow; one such dish is enough, so the loop stops.
  for (int d = from; d < from + 4; ++d) {
    if (game.stock[d] + game.InProgress(d) < game.Demand(d)) {
      Pic("spark", foodPage == 0 ? 697.0f : 65.0f, 1063, 21 + 4 * Wave(6, 0), Mint);
      break;
    }
  }
  N(std::to_string(foodPage + 1) + "/2", 610, 1080, 22, Gold);
}

void Diner::KeyRow() {
  float e = static_cast<float>(extra);
  offset = e;
  pen->Image("key0", 12, e + 1301, 192, 86, White);
  Pic("chair0", 51, 1338, 70);
  T("store", 138, 1339, 26, Ink, 113);
  pen->Image("key1", 215, e + 1301, 144, 86, White);
  T("lab", 287, 1339, 28, Ink, 123);
  bool full = game.charge >= Cafe::Charge;
  pen->Image(game.rush > 0 || full ? "key1" : "key2", 371, e + 1301, 183, 86, White);
  Pic("moon", 404, 1339, 50);
  if (game.rush > 0) {
    T("active", 483, 1330, 21, Ink, 113);
    // A running rush drains the bar from 12 seconds; otherwise the same bar shows the charge
    // gathered so far.
    Meter(430, 1353, 104, 15, game.rush / 12, Rose);
  } else {
    T("power", 483, 1330, 21, full ? Ink : Cream, 113);
    Meter(430, 1353, 104, 15, static_cast<float>(game.charge) / Cafe::Charge, Mint);
  }
  pen->Image("key2", 566, e + 1301, 141, 86, White);
  T("help", 636, 1339, 25, Cream, 640);
  if (page != Screen::Floor) return;
  // The four keys answer to the whole strip below 1294, split where the keys meet.
  static constexpr float Edge[5] = {0, StoreKeyEnd, LabKeyEnd, MoonKeyEnd, 720};
  // Painted bounds of the keys, kept apart from the tap bounds in `Edge` so that the shading stays
  // on the picture.
  static constexpr float Left[4] = {12, 215, 371, 566}, Width[4] = {192, 144, 183, 141};
  for (int k = 0; k < 4; ++k)
    if (Held((Edge[k] + Edge[k + 1]) / 2, (KeyRowTop + 1400) / 2, Edge[k + 1] - Edge[k],
             1400 - KeyRowTop))
      Dim(Left[k], 1301, Width[k], 86, 18);
}

void Diner::ChefFlight() {
  float e = static_cast<float>(extra);
  offset = e / 2;
  if (chefPop <= 0) return;
  // `chefPop` counts down from 0.8, so `t` runs from 0 at the chef to 1 at the target: 0.2 left
  // gives 0.75.
  float t = 1 - chefPop / 0.8f;
  float toX, toY;
  // Dish 6 belongs to page 1 and its third card. If that page is hidden, the dish flies to the
  // arrow that leads there.
  if (chefFood / 4 == foodPage) {
    toX = CardWidth * static_cast<float>(chefFood % 4) + 96;
    // The flight is drawn at half the extra height but the cards sit at three quarters, hence the
    // added quarter; the arrows at five eighths need an eighth.
    toY = 1175 + e / 4;
  } else {
    toX = foodPage == 0 ? 677.0f : 43.0f;
    toY = 1080 + e / 8;
  }
  float x = 539 + t * (toX - 539);
  // The sine lifts the path by 160 units halfway and by nothing at either end, so the dish still
  // starts and lands on its marks.
  float y = 939 + t * (toY - 939) - 160 * std::sin(Pi * t);
  Pic(FoodPic(chefFood), x, y, 79 - 20 * t);
  Pic("spark", x + 27, y - 22, 26);
}

}  // namespace tarragon
