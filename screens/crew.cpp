// Where coins are spent between shifts: the crew (hire, line-up, rest, drink, training) and the
// market (the realm's recipe licence, dish quality, the way to the upgrade shop).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "content/content.h"
#include "screens/diner.h"
#include "screens/figures.h"

namespace tarragon {

namespace {

std::string Num(int v) {
  return std::to_string(v);
}

}  // namespace

void Diner::Crew() {
  const Progress& book = game.book;
  Top("گروه کافه");
  offset = extra * 0.1f;
  // On a wide screen the moon of the backdrop rises behind the header.
  Banded("اعضای فعال  " + Num(static_cast<int>(book.team.size())) + " از ۳  •  خستگی از شب ۱۰", 160,
         25, Gold);

  // A row starts with the portrait where the reader starts: at the right in right-to-left
  // languages, mirrored to the left in left-to-right ones.
  const bool rtl = RightToLeft(lang);
  auto at = [rtl](int x) { return rtl ? x : 720 - x; };
  for (int i = 0; i < CrewCount; ++i) {
    offset = extra * (i + 1) / 7.0f;
    const int r = 311 + 163 * i;
    const float fr = static_cast<float>(r);
    const bool lined = std::find(book.team.begin(), book.team.end(), i) != book.team.end();
    Panel(360, fr - 43, 666, 151, lined ? 0x293E34 : 0x131E1C, lined ? 0xA4BC85 : 0x70644E, 15);
    Pic(Content::Roles[i][3], at(632), fr - 67, 72, White);
    Label(Content::Roles[i][0], at(464), fr - 84, 26, lined ? Mint : Cream, 204);
    Lines(Content::Roles[i][1], at(466), fr - 39, 20, Lavender, 228, fr - 50, fr - 28, 20);

    if (!book.hired[i]) {
      Btn(
          at(175), r - 43, 245, 80, "استخدام  " + Num(Cafe::Salary[i]),
          [this, i] { Deal(game.Hire(i)); }, 1, 25);
      continue;
    }
    const float energy = book.energy[i];
    Meter(rtl ? 348.0f : 720.0f - 348 - 212, fr - 7, 212, 16, energy / 100,
          energy < 25 ? Rose : Mint);
    Label(Up(energy) + "٪", at(614), fr, 18, Cream, 86);
    Btn(
        at(114), r - 75, 135, 55, lined ? "خروج" : "انتخاب",
        [this, i] {
          if (game.Toggle(i)) return;
          Toast(game.started && game.live
                    ? "تغییر ترکیب بین شب‌ها ممکن است"
                    : "اول یک نفر را از ترکیب خارج کن");
        },
        lined ? 2 : 0, 21);
    const bool resting = book.rest[i];
    Btn(
        at(260), r - 75, 137, 55, resting ? "بازگشت به کار" : "استراحت",
        [this, i, resting] {
          game.book.rest[i] = !resting;
          Toast(resting ? "به کار برگشت" : "در زمان بازی انرژی می‌گیرد");
        },
        0, 20);
    Btn(
        at(114), r - 11, 135, 53, "نوشیدنی ۳۵", [this, i] { Deal(game.Drink(i)); }, 0, 18);
    // The price the model charges: a level below zero trains as level 0.
    const int stamina = std::max(0, book.stamina[i]);
    Btn(
        at(260), r - 11, 137, 53, stamina < 3 ? "توان " + Num(120 * stamina + 120) : "حداکثر توان",
        [this, i] { Deal(game.Train(i)); }, 0, 19);
  }

  offset = static_cast<float>(extra);
  Footnote("استراحت و نوشیدنی انرژی را برمی‌گردانند.", 1202, 22);
  Bottom();
}

void Diner::Market() {
  const Progress& book = game.book;
  const int z = Scene();
  Top("بازار شب");

  offset = extra * 0.15f;
  Btn(
      360, 206, 630, 100, "ارتقای اجاق، شعله و کارکنان", [this] { Open(Screen::Shop); }, 1, 29);

  offset = extra * 0.3f;
  Frame(360, 408, 666, 240);
  Pic("food0", 131, 402, 137, White);
  Label("دستور ویژهٔ " + Content::Realms[z][0], 436, 343, 26, Gold, 432);
  Label("برگر سه‌مرحله‌ای • ۹ سکه بیشتر", 444, 398, 21, Cream, 402);
  const bool owned = book.licenses[z];
  const int licence = 175 * z + 140;
  const bool dear = !owned && game.coins < licence;
  Btn(
      447, 469, 385, 61, owned ? "دستور باز شده" : "خرید دستور  " + Num(licence),
      [this, z] { Deal(game.BuyLicense(z)); }, owned ? 4 : (dear ? 0 : 2), 23, dear ? TooDear : -1);
  Label("کیفیت غذا  •  هر سطح ۲ سکه انعام بیشتر", 360, 590, 26, Cream, 640);

  // The tiles run in the reader's direction, each starting with its picture: dish 0 at the top
  // right in right-to-left languages, at the top left in left-to-right ones.
  const bool rtl = RightToLeft(lang);
  const int lead = rtl ? 1 : -1;
  for (int d = 0; d < DishCount; ++d) {
    const int row = d / 2;
    offset = extra * (0.45f + 0.14f * row);
    const int X = (d % 2 == 0) == rtl ? 522 : 200;
    const int Y = 693 + 139 * row;
    const float fx = static_cast<float>(X), fy = static_cast<float>(Y);
    const int q = std::clamp(book.quality[d], 0, 3);
    Panel(fx, fy, 309, 127, 0x18211E, 0x847252, 15);
    Pic(Food[d], fx + 91 * lead, fy, 89, White);
    // No wider than the room beside the picture, so a long name never runs into it.
    Label(MenuName(d), fx - 40 * lead, fy - 31, 20, Cream, 160);
    Stars(X - 43 * lead, Y + 1, q, 19);
    const int price = (30 * d + 90) * (q + 1);
    Label(q == 3 ? std::string("تکمیل شد") : Num(price) + " سکه", fx - 41 * lead, fy + 36, 21,
          q < 3 && game.coins < price ? TooDear : Mint, 180);
    LinkAt(fx, fy, 307, 125, [this, d] { Deal(game.Improve(d)); });
  }

  offset = static_cast<float>(extra);
  Footnote("مبلمان و گسترش سالن از داخل بازی در دسترس‌اند.",
           1221, 20);
  Bottom();
}

}  // namespace tarragon
