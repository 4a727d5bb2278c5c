// The vocabulary of the journey screens: tap regions, framed panels, styled buttons, stars, the
// title bar, the foot button, the language bar, and the dispatch from page to screen.
#include <algorithm>
#include <string>
#include <utility>

#include "content/content.h"
#include "screens/diner.h"

namespace tarragon {

const int Diner::Fill[5] = {0x34463D, 0xE6B774, 0x90BE96, 0xA84132, 0x26332D};
const int Diner::Border[5] = {0x837651, 0xFFDA99, 0xB9D7A4, 0xE99078, 0x485243};

const char* const Diner::Names[4] = {"فارسی", "English", "Türkçe", "العربية"};

const char* const Diner::Dishes[8] = {"برگر غول", "شیک ماه",   "رامن آتشی",   "پیتزای چشم",
                                      "پای مغز",  "خوراک لجن", "انگشت زامبی", "کاپکیک قبر"};

const char* const Diner::Burgers[6] = {"برگر مغز", "برگر ارواح", "برگر سلطنتی",
                                       "برگر جهش", "برگر قارچ",  "برگر گدازه"};

namespace {

// The label colour that goes with each button style.
constexpr int StyleText[5] = {Diner::Cream, Diner::Ink, Diner::Ink, Diner::Cream, Diner::Lavender};

}  // namespace

void Diner::LinkAt(float x, float y, float w, float h, std::function<void()> action) {
  if (!action) return;
  // Journey pages take canvas taps, so the band shift belongs in the stored rectangle; the
  // floor converts taps to design units first and stores its rectangles unshifted.
  float cy = IsJourney() ? y + offset : y;
  links.push_back(Link{x, cy, w, h, std::move(action)});
}

bool Diner::DrawJourney() {
  sunkLink = -1;
  switch (page) {
    case Screen::Pause:
      Pause();
      break;
    case Screen::Results:
      Results();
      break;
    case Screen::Confirm:
      Leave();
      break;
    case Screen::Map:
      Map();
      break;
    case Screen::Modes:
      Modes();
      break;
    case Screen::Crew:
      Crew();
      break;
    case Screen::Market:
      Market();
      break;
    case Screen::Brief:
      Brief();
      break;
    case Screen::Guide:
      Guide();
      break;
    case Screen::Language:
      Languages();
      break;
    case Screen::Credits:
      Credits();
      break;
    default:
      return false;
  }
  if (toastTime > 0) {
    offset = static_cast<float>(extra);
    Panel(360, 1226, 642, 68, Ink, Gold, 15);
    Label(toast, 360, 1226, 25, Gold, 605);
    // Registered last so that it is tested first: a tap on the toast only dismisses it.
    LinkAt(360, 1226, 642, 68, [this] { toastTime = 0; });
  }
  // A link that is no button of its own (a map node, a crew card, a mode panel) darkens while
  // held; the one a tap would take is the last registered under the finger.
  if (down && !stale && !moved) {
    for (int n = static_cast<int>(links.size()) - 1; n >= 0; --n) {
      const Link& l = links[n];
      if (!Hit(startX, startY, l.x, l.y, l.w, l.h)) continue;
      if (n != sunkLink) {
        float r = std::min({l.w, l.h, 48.0f}) / 4;
        pen->Box(l.x - l.w / 2, l.y - l.h / 2, l.w, l.h, Night, r, 0.3f);
      }
      break;
    }
  }
  return true;
}

void Diner::Panel(float x, float y, float w, float h, int color, int edge, float radius) {
  float left = x - w / 2;
  float top = y - h / 2;
  Rect(left, top + 5, w, h, 0x09100E, radius, 0.85f);
  Rect(left, top, w, h, edge, radius, 1);
  Rect(left + 3, top + 3, w - 6, h - 6, color, radius - 2, 1);
}

void Diner::Frame(float x, float y, float w, float h) {
  Panel(x, y, w, h, FrameFace, FrameEdge, 15);
}

void Diner::Btn(int x, int y, int w, int h, const std::string& title, std::function<void()> action,
                int style, int size, int ink) {
  if (style < 0 || style > 4) style = 0;
  float fx = static_cast<float>(x), fy = static_cast<float>(y);
  float fw = static_cast<float>(w), fh = static_cast<float>(h);
  bool held = action && Held(fx, fy, fw, fh);
  if (held) {
    // Pressed onto its shadow, a shade darker; the tap fires on release.
    float left = fx - fw / 2, top = fy - fh / 2 + 4;
    Rect(left, top + 1, fw, fh, 0x09100E, 12, 0.85f);
    Rect(left, top, fw, fh, Darker(Border[style]), 12, 1);
    Rect(left + 3, top + 3, fw - 6, fh - 6, Darker(Fill[style]), 10, 1);
    sunkLink = static_cast<int>(links.size());
  } else {
    Panel(fx, fy, fw, fh, Fill[style], Border[style], 12);
  }
  Label(title, fx, fy + (held ? 4.0f : 0.0f), static_cast<float>(size),
        ink >= 0 ? ink : StyleText[style], fw - 18);
  LinkAt(fx, fy, fw, fh, std::move(action));
}

void Diner::Stars(int x, int y, int n, int w) {
  for (int k = 0; k < 3; ++k) {
    float cx = static_cast<float>(x - w + w * k);
    float cy = static_cast<float>(k == 1 ? y - 4 : y + 1);
    Pic(k < n ? "star" : "emptyStar", cx, cy, static_cast<float>(w), White);
  }
}

void Diner::Top(const std::string& title) {
  offset = 0;
  Frame(360, 68, 682, 92);
  Pic("coin", 65, 68, 55, White);
  Label(std::to_string(game.coins), 159, 68, 29, Gold, 132);
  if (!title.empty()) Label(title, 479, 68, 34, Cream, 374);
  offset = extra * 0.5f;
}

void Diner::Bottom() {
  offset = static_cast<float>(extra);
  Btn(
      360, 1321, 592, 91, "بازگشت", [this] { Back(); }, 2, 31);
}

void Diner::Banded(const std::string& s, float y, float size, int col) {
  const float h = size + 22;
  Rect(27, y - h / 2, 666, h, Night, h / 2, 0.86f);
  Label(s, 360, y, size, col, 640);
}

void Diner::LocaleBar(int y, bool header) {
  float fy = static_cast<float>(y);
  float plateX = header ? 342 : 199;
  float plateW = header ? 185 : 294;
  float plateH = header ? 67 : 82;
  Frame(plateX, fy, plateW, plateH);
  Pic("globe", plateX - 0.33f * plateW, fy, 42, White);
  Label(Names[Lang()], header ? 365 : 222, fy, header ? 23 : 27, Cream, header ? 118 : 227);
  LinkAt(plateX, fy, plateW, plateH, [this] { Open(Screen::Language); });
  static const char* const Creator[4] = {"سازنده", "Creator", "Yapımcı", "المطوّر"};
  Btn(
      header ? 565 : 521, y, header ? 210 : 294, header ? 67 : 82, Creator[Lang()],
      [this] { Open(Screen::Credits); }, 0, 24);
}

std::string Diner::MenuName(int i) const {
  if (i < 0 || i >= DishCount) return "";
  int z = Scene();
  if (i == 1) return Content::Realms[z][2];
  if (i == Dish::Burger && game.book.licenses[z]) return Burgers[z];
  return Dishes[i];
}

std::string Diner::Words(const std::string& fa, const std::string& en, const std::string& tr,
                         const std::string& ar) const {
  switch (lang) {
    case 0:
      return fa;
    case 1:
      return en;
    case 2:
      return tr;
    default:
      return ar;
  }
}

}  // namespace tarragon
