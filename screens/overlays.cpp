// The panels that open over the dining room: upgrade shop, furniture catalogue, room wings,
// quick-serve challenge and the difficulty choice.
#include <algorithm>
#include <string>

#include "screens/diner.h"

namespace tarragon {

using namespace floor_layout;

namespace {
constexpr int FrameEdgeColor = 0xF6B562;
constexpr int StoreTooDear = 0xD9A5A1;
constexpr int SoldOut = 0x685367;
constexpr int CurrentWing = 0x385451;
constexpr int Mode[3] = {Diner::Mint, Diner::Gold, Diner::Rose};
}  // namespace

void Diner::Overlay() {
  float e = static_cast<float>(extra);
  offset = e / 2;
  Rect(0, -e / 2, 720, e + 1400, Night, 0, 0.8f);
  Rect(31, 152, 658, 1096, FrameEdgeColor, 38);
  Rect(36, 157, 648, 1086, Ink, 34);

  switch (page) {
    case Screen::Shop: {
      T("shop", 495, 238, 38, Mint, 640);
      Pic("coin", 113, 240, 54);
      N(game.coins, 219, 238, 33, Gold);
      // A row starts with its picture where the reader starts: at the right in right-to-left
      // languages, mirrored to the left, with the price at the right, in left-to-right ones.
      const bool rtl = RightToLeft(lang);
      auto at = [rtl](float x) { return rtl ? x : 720 - x; };
      for (int j = 0; j < PerkCount; ++j) {
        float t = ShopRow(j).y - 68;
        int p = game.Cost(j);
        Rect(61, t, 598, 136,
             Held(ShopRow(j).x, ShopRow(j).y, ShopRow(j).w, ShopRow(j).h) ? Darker(Purple) : Purple,
             20);
        Pic(Goods[j], at(598), t + 68, j == Perk::Stove ? 93.0f : 84.0f);
        T(Key("upgrade", j), at(380), t + 45, 27, Cream, 299);
        // The chef's row describes the skill at its present level.
        Lines("@" + (j != Perk::Chef ? Key("tip", j) : Key("skill", game.perks[Perk::Chef])),
              at(380), t + 92, 20, Lavender, 335, t + 82, t + 104, 20);
        Rect(at(78) - (rtl ? 0 : 124), t + 25, 124, 81,
             p < 0            ? Mint
             : game.coins < p ? Diner::TooDear
                              : Gold,
             18);
        if (p < 0) {
          T("max", at(140), t + 68, 24, Ink, 640);
        } else {
          N(p, at(140), t + 54, 27, Ink);
          N(std::to_string(game.perks[j]) + Key("/", Cafe::Limit[j]), at(140), t + 85, 18, Ink);
        }
      }
      Button("back", ShopBack.y, Mint, 470);
      if (notice > 0) T(message, 360, 295, 23, Gold, 640);
      break;
    }
    case Screen::Furniture:
      Furniture();
      break;
    case Screen::Expand:
    case Screen::Challenge:
      Extra();
      break;
    case Screen::Difficulty: {
      T("pickMode", 360, 238, 38, Mint, 640);
      T(game.started ? "modeAfter" : "modeBefore", 360, 303, 25, Cream, 640);
      bool rtl = RightToLeft(lang);
      for (int i = 0; i < 3; ++i) {
        float t = DifficultyRow(i).y - 88;
        int c = Mode[i];
        bool chosen = i == game.pendingMode;
        Rect(69, t, 582, 176, chosen ? c : Purple, 27);
        Rect(74, t + 5, 572, 166, chosen ? Purple : Night, 24);
        if (Held(DifficultyRow(i).x, DifficultyRow(i).y, DifficultyRow(i).w, DifficultyRow(i).h))
          Dim(74, t + 5, 572, 166, 24);
        T(Key("level", i), 490, t + 54, 34, c, 158);
        if (chosen) Pic("gem", 594, t + 54, 59);
        // Left-to-right readers meet the word before its number, as in the top bar.
        T("goal", rtl ? 245.0f : 141.0f, t + 54, 25, Cream, 640);
        N(game.GoalFor(i), rtl ? 141.0f : 245.0f, t + 54, 31, c);
        T(Key("rule", i), 360, t + 123, 24, Cream, 544);
      }
      T("waveTip", 360, 995, 24, Gold, 575);
      Button("back", DifficultyBack.y, Mint, 470);
      break;
    }
    default:
      break;
  }
}

void Diner::Furniture() {
  T("design", 493, 212, 33, Mint, 295);
  Pic("coin", 103, 208, 49);
  N(game.coins, 206, 206, 30, Gold);
  const bool rtl = RightToLeft(lang);
  Pad("sets", CatalogueTabX(0, rtl), CatalogueTabs.y + 1, 279, tab == 0 ? Mint : Purple, 25);
  Pad("more", CatalogueTabX(1, rtl), CatalogueTabs.y + 1, 279, tab == 1 ? Mint : Purple, 25);

  // A card starts with its picture where the reader starts, its name after it.
  const float lead = rtl ? 1.0f : -1.0f;
  int shelf = tab == 1 ? 1 : 0;
  for (int i = 0; i < 6; ++i) {
    int k = i + 6 * shelf + 1;
    const Area card = CatalogueCard(i, rtl);
    float x = card.x;
    float t = card.y - 100;
    Rect(x - 146, t, 292, 200, Held(x, card.y, card.w, card.h) ? Darker(Purple) : Purple, 21);
    if (k == 11 || k == 12) {
      Pic(k == 11 ? "plan" : "gift", x, t + 75, 100);
      T(k == 11 ? "renovate" : "mission", x, t + 154, 26, Gold, 640);
      continue;
    }
    int p = game.Quote(k);
    // The picture and the name sit high and the price plate low, so the perk between them has
    // room for two lines of the Arabic-script font, whose letters stand taller than Latin ones.
    Pic(PicId("item", k), x + 75 * lead, t + 53, k < Piece::FirstDecoration ? 117.0f : 91.0f);
    Lines("@" + Key("name", k), x - 61 * lead, t + 52, 25, Cream, 149, t + 39, t + 65, 25);
    // On one line the perk keeps clear of the card's edges; broken, its lines stand apart.
    Lines("@" + Key("perk", k), x, t + 120, 21, Lavender, 266, t + 108, t + 131, 19);
    Rect(x - 116, t + 148, 232, 44, p < 0 ? SoldOut : game.coins < p ? StoreTooDear : Mint, 14);
    if (p < 0) {
      T(k >= Piece::FirstDecoration ? "inuse" : "sold", x, t + 170, 22, Cream, 640);
    } else {
      Pic("coin", x - 40, t + 170, 39);
      N(p, x + 16, t + 169, 26, Ink);
    }
  }
  Button("edit", CatalogueEdit.y, Gold, 510);
  Button("goBack", CatalogueBack.y, Mint, 510);
  if (notice > 0) {
    Rect(71, 603, 578, 87, Night, 22);
    T(message, 360, 645, 27, Gold, 553);
  }
}

void Diner::Extra() {
  bool expand = page == Screen::Expand;
  T(expand ? "renovate" : "mission", 360, 233, 38, Mint, 640);
  Pic(expand ? "plan" : "gift", 360, 357, 133);
  std::string main;
  if (expand) {
    static const char* const Prices[4] = {"", "120", "360", "780"};
    for (int w = 0; w < 4; ++w) {
      float t = 453.0f + 93 * w;
      float y = 491.0f + 93 * w;
      bool current = w == game.wing;
      Rect(78, t, 564, 76, current ? CurrentWing : Purple, 15);
      T(w == 0 ? "base" : Key("wing", w), 515, y, 26, current ? Mint : Cream, 204);
      N(3 * w + 6, 352, y, 27, Cream);
      Pic("chair0", 298, y, 58);
      if (game.wing < w) {
        Pic("coin", 119, y, 40);
        N(Prices[w], 197, y, 26, Gold);
      } else {
        T("inuse", 172, y, 21, Mint, 130);
      }
    }
    T(game.wing == 3 ? "expanded" : "extraSpace", 360, 850, 27, Gold, 570);
    T("planHint", 360, 896, 22, Lavender, 640);
    main = game.wing > 2 ? "close" : "bigger";
  } else {
    int quest = game.Quest();
    T("quick", 360, 520, 33, Cream, 640);
    N(std::to_string(game.fast) + Key("/", quest), 360, 609, 42, Mint);
    Meter(139, 667, 442, 22, quest > 0 ? static_cast<float>(game.fast) / quest : 0.0f, Mint);
    T("quickHelp", 360, 743, 24, Cream, 579);
    Pic("coin", 265, 820, 63);
    N(Key("+", game.Prize()), 377, 819, 40, Gold);
    T(game.claimed ? "collected" : "autoPrize", 360, 886, 22, Lavender, 580);
    main = game.claimed ? "close" : "collect";
  }
  Button(main, ExtraMain.y, Mint, 506);
  Button("back", ExtraBack.y, Gold, 506);
  if (notice > 0) T(message, 360, 1188, 27, Rose, 569);
}

}  // namespace tarragon
