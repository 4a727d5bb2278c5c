// The tool strip under the top bar, the dish cards of the kitchen bar and the arranging panel.
#include <algorithm>
#include <string>

#include "screens/diner.h"

namespace tarragon {

namespace {
constexpr int LockedCard = 0x735E79;
constexpr int LockedDish = 0x9A7599;
constexpr int Mode[3] = {Diner::Mint, Diner::Gold, Diner::Rose};
}  // namespace

// The tool strip belongs to the floor page alone, while the zoom key and the falling confetti are
// drawn on whatever page calls this.
void Diner::Tools() {
  if (page == Screen::Floor) {
    int c = Mode[std::clamp(game.mode, 0, 2)];
    Rect(211, 147, 294, 70, c, 22);
    Rect(214, 150, 288, 64, Ink, 20);
    Pic("gem", 465, 182, 52);
    T(Key("level", std::clamp(game.mode, 0, 2)), 382, 180, 27, c, 111);
    // A negative cap means no limit on losses, so a picture takes the place of the heart and its
    // number.
    int cap = game.LossCap();
    if (cap < 0) {
      Pic("foodPrev", 255, 181, 38);
    } else {
      Pic("heart", 301, 182, 37);
      // Counts one more than the losses left under the cap: with a cap of 3 and one loss it shows
      // 3, and at three losses it shows 1 in Rose.
      N(cap - game.lost + 1, 250, 181, 29, game.lost == cap ? Rose : Cream);
    }

    Rect(14, 147, 178, 70, Night, 22, 0.94f);
    Pic("plan", 52, 181, 57);
    T("expand", 133, 181, 25, Gold, 101);

    Rect(523, 147, 78, 70, Night, 21, 0.94f);
    Pic("gift", 562, 181, 53);
    if (!game.claimed && game.fast >= game.Quest()) Pic("disc", 590, 158, 21, Mint);
    // The strip answers to its three thirds, as the keys meet.
    using namespace floor_layout;
    const float y = (StripTop + StripBottom) / 2, h = StripBottom - StripTop;
    // Held is given the key's touch area by centre and size, Dim the drawn plate by its corner;
    // the two need not coincide.
    if (Held(ExpandKeyEnd / 2, y, ExpandKeyEnd, h)) Dim(14, 147, 178, 70, 22);
    if (Held((ExpandKeyEnd + DifficultyKeyEnd) / 2, y, DifficultyKeyEnd - ExpandKeyEnd, h))
      Dim(211, 147, 294, 70, 22);
    if (Held((DifficultyKeyEnd + ChallengeKeyEnd) / 2, y, ChallengeKeyEnd - DifficultyKeyEnd, h))
      Dim(523, 147, 78, 70, 21);
  }

  Rect(618, 147, 84, 70, Night, 21, 0.94f);
  Pic(zoom > 1 ? "minus" : "plus", floor_layout::ZoomKey.x, floor_layout::ZoomKey.y - 1, 53);
  if ((page == Screen::Floor || page == Screen::Place) &&
      Held(floor_layout::ZoomKey.x, floor_layout::ZoomKey.y, floor_layout::ZoomKey.w,
           floor_layout::ZoomKey.h))
    Dim(618, 147, 84, 70, 21);

  // As celebrate goes from 2 down to 0, each piece falls about 809 units, starting from 130 plus a
  // stagger of up to 244.
  if (celebrate > 0) {
    for (int j = 0; j < 23; ++j) {
      float phase = static_cast<float>(j);
      // The remainder scatters the pieces without random numbers, so each keeps its column from
      // frame to frame: j = 1 to 4 give 193, 386, 579 and 122 before the sway.
      float x = 28 + static_cast<float>(193 * j % 650) + 14 * Wave(5, phase);
      float y = 130 + 0.57f * 710 * (2 - celebrate) + 61.0f * (j % 5);
      Pic(j % 4 == 0 ? "coin" : "spark", x, y, 16 + 10 * Wave(4, phase));
    }
  }
}

// The slot is a place on screen and foodPage picks which four dishes fill it, so slot 1 on page 1
// shows dish 5.
void Diner::DrawCard(int slot) {
  if (slot < 0 || slot > 3) return;
  int dish = slot + 4 * foodPage;
  if (dish < 0 || dish >= 8) return;
  float x0 = floor_layout::CardWidth * slot;
  bool locked = dish >= game.Dishes();
  int ready = locked ? 0 : game.CountReady(dish);
  int cooking = locked ? 0 : game.InProgress(dish);
  int frame = Night;
  // While armed, every unlocked card gets the gold frame. Otherwise mint marks a dish whose stock
  // and cooking portions together fall short of demand, the same test by which NextStep picks a
  // dish to point at.
  if (!locked) {
    if (armed)
      frame = Gold;
    else if (game.stock[dish] + cooking < game.Demand(dish))
      frame = Mint;
  }
  Rect(x0 + 15, 1116, 162, 171, frame, 22);
  // This call goes straight to the painter, so the band offset has to be added by hand.
  pen->Image(PicId("card", slot), x0 + 21, 1122 + offset, 150, 159, locked ? LockedCard : White);
  if (locked) {
    if (page == Screen::Floor &&
        Held(x0 + 97.5f, (floor_layout::CardsTop + floor_layout::KeyRowTop) / 2,
             floor_layout::CardWidth, floor_layout::KeyRowTop - floor_layout::CardsTop))
      Dim(x0 + 15, 1116, 162, 171, 22);
    Pic(Food[dish], x0 + 91, 1180, 124, LockedDish);
    Pic("lock", x0 + 96, 1181, 54);
    // The word and the number trade places so that left-to-right readers meet the word first.
    bool rtl = RightToLeft(lang);
    T("night", x0 + (rtl ? 114 : 67), 1250, 23, Cream, 640);
    N(Cafe::Unlock[dish], x0 + (rtl ? 67 : 114), 1248, 24, Gold);
    return;
  }
  Pic(Food[dish], x0 + 91, 1180, 124);
  Rect(x0 + 122, 1125, 45, 42, Ink, 17);
  N(ready, x0 + 143, 1148, 26, Mint);
  // The flame shows while some portions are not ready yet: 1 ready against 1 cooking and 1 in
  // stock gives 1 < 2.
  if (ready < cooking + game.stock[dish]) Pic("flame", x0 + 43, 1149, 34);
  Label(MenuName(dish), x0 + 96, 1250, 23, Ink, 137);
  if (page == Screen::Floor &&
      Held(x0 + 97.5f, (floor_layout::CardsTop + floor_layout::KeyRowTop) / 2,
           floor_layout::CardWidth, floor_layout::KeyRowTop - floor_layout::CardsTop))
    Dim(x0 + 15, 1116, 162, 171, 22);
}

// Draws the panel in two bands, the upper shifted by half of extra and the key row by all of it.
// InputY undoes the same shifts before Arrange sees a tap, so the two must change together.
void Diner::Placement() {
  float e = static_cast<float>(extra);
  offset = e / 2;
  // With an extra of 100 the top moves down 50 and the height grows by 50, so the background still
  // reaches below the key row, which moves by 100.
  Rect(0, floor_layout::PanelTop, 720, e / 2 + 435, Ink, 0);
  Rect(0, floor_layout::PanelTop, 720, 5, Gold, 0);

  bool buying = choice > 0;
  // The upper bound also guards the lookup in game.layout for the title.
  bool selected = origin >= 0 && origin < PieceCount;
  if (buying) {
    Pic(PicId("item", choice), 570, 1027, 95);
    T(Key("name", choice), 369, 1028, 31, Cream, 280);
    Pic("coin", 94, 1029, 47);
    N(game.Quote(choice), 167, 1027, 30, Gold);
  } else {
    // Ids run tables, chairs, decorations, so the comparisons must stay in this order.
    std::string title = !selected                  ? "edit"
                        : origin < FirstChair      ? "table"
                        : origin < FirstDecoration ? "chair"
                                                   : Key("name", game.layout[origin]);
    T(title, 360, 1025, 32, Mint, 640);
  }

  bool good = Good();
  T(!selected ? "dragHelp"
    : good    ? "drag"
              : "blocked",
    360, 1094, 26, selected && !good ? Rose : Cream, 674);

  if (notice > 0)
    T(message, 360, 1142, 21, Gold, 661);
  else if (!buying)
    T("moveHint", 360, 1142, 21, Lavender, 640);
  // Each key of this row is drawn on the condition under which Arrange answers it; a change to one
  // needs the same change in the other.
  if (!buying) Pad(solo ? "moveOne" : "moveAll", 125, 1211, 216, solo ? Gold : Mint, 25);
  if (other >= 0) Pad("rotate", 360, 1211, 207, Purple, 25);
  if (!buying && selected && origin < FirstDecoration &&
      game.layout[origin % SeatCount] == Piece::Table) {
    Pad("getVIP", 589, 1200, 229, Gold, 21);
    Pic("coin", 548, 1256, 33);
    N("110", 607, 1255, 24, Gold);
  }

  offset = e;
  // The labels follow the branches of Arrange's bottom row: the left key cancels a purchase, drops
  // a selection or leaves, depending on the state.
  Pad(buying ? "no" : selected ? "undo" : "back", 123, 1335, 215, Purple, 25);
  Pad(selected ? "bestSpot" : "store", 359, 1335, 221, Gold, 22);
  Pad(!selected ? "finish"
      : buying  ? "buyHere"
                : "save",
      593, 1335, 219, !selected || good ? Mint : Rose, 24);
}

}  // namespace tarragon
