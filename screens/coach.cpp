// The first night's coach: until night 1 is first won, a pointing hand and a caption over the
// menu line show the next useful tap. It reads the record and changes nothing in it; a wrong tap's
// message sends it away for the shift, and its close key for good (the shell keeps that choice).
#include <algorithm>
#include <cmath>
#include <string>

#include "screens/diner.h"

namespace tarragon {

namespace {

// Where the fingertip of the hand picture lies, as fractions of its width and height.
constexpr float TipX = 0.41f, TipY = 0.955f;
constexpr float HandWidth = 84;
// The caption's ends: clear of the back arrow's spark and of the page number "1/2" at 610.
constexpr float CaptionLeft = 76, CaptionRight = 578;

}  // namespace

bool Diner::Coaching() const {
  return page == Screen::Floor && !coached && !coachOff && game.live && !game.done &&
         game.kind == Run::Story && game.night == 1 && game.book.frontier <= 1 && game.boss == 0 &&
         game.entry <= 0 && prep < 0 && !armed && notice <= 0 && Intact();
}

Diner::CoachStep Diner::NextStep() const {
  CoachStep s;
  const int stoves = std::clamp(game.Stoves(), 0, StoveCount);
  for (int k = 0; k < stoves; ++k) {
    if (!game.IsHot(k)) continue;
    s = {"coachLift", 88.0f + 138 * k, 950, 0.5f};
    return s;
  }
  const int seat = game.ReadySeat();
  if (seat >= 0 && seat < SeatCount) {
    s = {"coachServe", SX(X(seat)), SY(Y(seat) - 30), 0.5f};
    return s;
  }
  bool free = false;
  for (int k = 0; k < stoves; ++k)
    free = free || (game.pans[k] < 0 && game.dirty[k] < 1 && k != game.fault);
  if (free) {
    for (int d = 0; d < std::min(game.Dishes(), DishCount); ++d) {
      if (game.stock[d] + game.InProgress(d) >= game.Demand(d)) continue;
      if (d / 4 != foodPage) {
        s = {"coachCook", foodPage == 0 ? 677.0f : 43.0f, 1074, 0.625f};
      } else {
        // The lower half of the card, so that the hand leaves the caption above it free.
        s = {"coachCook", 175.0f * (d % 4) + 97, 1228, 0.75f};
      }
      return s;
    }
    // Nobody waits yet: any dish starts the shift.
    if (!game.started) {
      s = {"coachCook", 97, 1228, 0.75f};
      return s;
    }
  }
  for (int k = 0; k < stoves; ++k) {
    if (game.dirty[k] < 1) continue;
    s = {"coachWash", 88.0f + 138 * k, 950, 0.5f};
    return s;
  }
  return s;
}

void Diner::Coach() {
  if (!Coaching()) return;
  const CoachStep s = NextStep();
  if (s.key.empty()) return;
  const float e = static_cast<float>(extra);

  offset = 0.625f * e;
  // The caption lies over the menu line between the back arrow and the page number, which
  // stays readable beside it.
  Panel((CaptionLeft + CaptionRight) / 2, 1080, CaptionRight - CaptionLeft, 62, Ink, Gold, 16);
  // The close key sits at the end where the reader finishes the line.
  const bool rtl = RightToLeft(lang);
  const float closeX = rtl ? CaptionLeft + 28 : CaptionRight - 28;
  const float textLeft = rtl ? closeX + 28 : CaptionLeft + 12;
  const float textRight = rtl ? CaptionRight - 12 : closeX - 28;
  T(s.key, (textLeft + textRight) / 2, 1080, 25, Gold, textRight - textLeft);
  Rect(closeX - 22, 1058, 44, 44, Purple, 22);
  Label("×", closeX, 1078, 30, Cream, 40);
  LinkAt(closeX, 1080, 64, 62, [this] {
    coached = true;
    if (coachDismissed) coachDismissed();
  });

  offset = s.band * e;
  const float ratio = pen->Ratio("hand");
  const float height = HandWidth / (ratio > 0 && std::isfinite(ratio) ? ratio : 0.76f);
  const float bob = 7 * std::fabs(std::sin(4 * tick));
  Pic("hand", s.x + (0.5f - TipX) * HandWidth, s.y - (TipY - 0.5f) * height - bob, HandWidth);
  offset = e / 2;
}

}  // namespace tarragon
