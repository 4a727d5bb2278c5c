#pragma once
// Where the floor pages keep what a finger can hit, in design units (720 x 1400). Each rectangle
// is its centre and full size, borders inclusive; a band is a half-open range of y, split into
// keys by x. The drawing places its buttons by these and the taps test them, so a button and the
// place that answers it cannot drift apart.
#include <algorithm>

namespace tarragon::floor_layout {

struct Area {
  float x, y, w, h;
};

// The top bar and the strip of keys under it.
inline constexpr Area PauseKey{665, 65, 108, 122};
inline constexpr Area ZoomKey{661, 182, 105, 89};
inline constexpr float StripTop = 137, StripBottom = 225;
inline constexpr float ExpandKeyEnd = 203, DifficultyKeyEnd = 505, ChallengeKeyEnd = 607;

// The dining room between the strip and the kitchen bar. A press from its top starts a drag or a
// pan; a tap from one unit lower reaches the guests.
inline constexpr float RoomTop = 225, RoomTapTop = 226, RoomBottom = 954;
// The top of the lowest view of the room: the arranging page's panel (the bar, on the other
// pages, starts higher). Nothing of the room shows below it.
inline constexpr float PanelTop = 965;

// The kitchen bar: the stoves in a row and the head chef's plate beside them.
constexpr Area Stove(int k) {
  return {88.0f + 138 * k, 974, 135, 137};
}
// Above this line an idle stove lies under the front row of guests and lets a tap through.
inline constexpr float StoveTapThrough = 953;
inline constexpr Area ChefPlate{607, 949, 220, 184};
// Below this line the plate is the chef's even where a guest's bubble reaches over it.
inline constexpr float ChefPlateOwn = 945;

// The menu line with its page arrows, the four dish cards, and the key row at the bottom.
inline constexpr float MenuLineTop = 1045, CardsTop = 1115, KeyRowTop = 1294;
inline constexpr float PrevPageEnd = 86, NextPageStart = 634;
inline constexpr float CardWidth = 175;
// The card under x, the outer margins counting to the outer cards.
constexpr int Card(float x) {
  return std::clamp(static_cast<int>((x - 10) / CardWidth), 0, 3);
}
// Keys by x: furniture, shop, moon power (up to and with its end), guide.
inline constexpr float StoreKeyEnd = 211, LabKeyEnd = 368, MoonKeyEnd = 560;

// The boss's order cards, 210 apart in a row centred on the panel, numbered in the reader's
// direction: card 0 is the leftmost for left-to-right readers and the rightmost for right-to-left
// ones.
constexpr Area BossCard(int i, int count, bool rtl) {
  const int place = rtl ? count - 1 - i : i;
  return {465.0f - 105 * count + 210 * place, 725, 193, 162};
}

// A mouse of the swarm, around its animated position.
inline constexpr float MouseW = 107, MouseH = 106;

// The upgrade shop: five rows and the back button.
constexpr Area ShopRow(int j) {
  return {360, 392.0f + 150 * j, 596, 140};
}
inline constexpr Area ShopBack{360, 1142, 510, 91};

// The difficulty choice: three rows and the back button.
constexpr Area DifficultyRow(int j) {
  return {360, 439.0f + 198 * j, 580, 176};
}
inline constexpr Area DifficultyBack{360, 1125, 500, 98};

// The room wings and the quick-serve challenge share their two buttons.
inline constexpr Area ExtraMain{360, 977, 524, 96};
inline constexpr Area ExtraBack{360, 1090, 524, 96};

// The furniture catalogue: the two tabs, six cards in two columns, and two buttons. Tabs and
// cards run in the reader's direction: the first tab and card 0 at the right for right-to-left
// readers, at the left for left-to-right ones.
inline constexpr Area CatalogueTabs{360, 301, 600, 76};
constexpr float CatalogueTabX(int tab, bool rtl) {
  return (tab == 0) == rtl ? 511.0f : 209.0f;
}
// The tab under x, inside the tabs' rectangle.
constexpr int CatalogueTab(float x, bool rtl) {
  return (x >= CatalogueTabs.x) == rtl ? 0 : 1;
}
constexpr Area CatalogueCard(int i, bool rtl) {
  return {(i % 2 == 0) == rtl ? 514.0f : 206.0f, 454.0f + 210 * (i / 2), 292, 202};
}
inline constexpr Area CatalogueEdit{360, 1044, 530, 88};
inline constexpr Area CatalogueBack{360, 1149, 530, 88};

}  // namespace tarragon::floor_layout
