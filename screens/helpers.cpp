// The small drawing operations every screen is built from: band shift, room mapping, proportional
// images, dictionary texts, and the recurring button, pad and meter shapes.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "locale/locale.h"
#include "screens/diner.h"

namespace tarragon {

namespace {

// Characters, not bytes: a number may carry a non-ASCII sign.
int Glyphs(const std::string& s) {
  int n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

std::string Diner::Key(const char* prefix, int n) {
  // Built in one go: the room asks for dozens of these a frame ("desk1", "item4", "left2").
  char digits[12];
  char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  size_t length = std::strlen(prefix);
  std::string s;
  s.reserve(length + static_cast<size_t>(end - digits));
  s.append(prefix, length).append(digits, end);
  return s;
}

void Diner::Rect(float x, float y, float w, float h, int col, float r, float opacity) {
  if (!pen) return;
  if (world) {
    float s = Scale();
    pen->Box(SX(x), SY(y) + offset, s * w, s * h, col, s * r, opacity);
  } else {
    pen->Box(x, y + offset, w, h, col, r, opacity);
  }
}

void Diner::Pic(const std::string& key, float x, float y, float width, int col) {
  // An empty name stands for a dish index outside the menu: there is nothing to show.
  if (!pen || key.empty()) return;
  // Dish 1 is the realm's own dessert; realm 0 keeps the plain picture.
  std::string dessert;
  const std::string* id = &key;
  if (game.scene != 0 && key == "food1") {
    dessert = PicId("dessert", game.scene);
    id = &dessert;
  }
  if (world) {
    float s = Scale();
    x = SX(x);
    y = SY(y);
    width *= s;
  }
  pen->Fitted(*id, x, y + offset, width, col);
}

void Diner::Label(const std::string& s, float x, float y, float size, int col, float width) {
  if (!pen) return;
  if (world) {
    float k = Scale();
    x = SX(x);
    y = SY(y);
    size *= k;
    width *= k;
  }
  pen->Text(Locale::Shown(s, lang), x, y + offset, size, col, width);
}

void Diner::Lines(const std::string& s, float x, float y, float size, int col, float width,
                  float top, float bottom, float lineSize) {
  if (!pen) return;
  pen->Paragraph(Locale::Shown(s, lang), x, y + offset, size, col, width,
                 {top + offset, bottom + offset, lineSize});
}

void Diner::T(const std::string& key, float x, float y, float size, int col, float max) {
  if (key == "goal") max = std::min(112.0f, max);
  if (key == "night") max = std::min(71.0f, max);
  Label("@" + key, x, y, size, col, max);
}

void Diner::N(const std::string& value, float x, float y, float size, int col) {
  Label(value, x, y, size, col, std::max(size, size * 0.68f * static_cast<float>(Glyphs(value))));
}

void Diner::N(int value, float x, float y, float size, int col) {
  N(std::to_string(value), x, y, size, col);
}

bool Diner::Held(float cx, float cy, float w, float h) const {
  if (!down || stale || moved || dragging) return false;
  return Hit(startX, startY, cx, IsJourney() ? cy + offset : cy, w, h);
}

void Diner::Dim(float left, float top, float w, float h, float r) {
  Rect(left, top, w, h, Night, r, 0.34f);
}

int Diner::Darker(int col) {
  int r = (col >> 16) & 0xFF, g = (col >> 8) & 0xFF, b = col & 0xFF;
  return (r * 4 / 5) << 16 | (g * 4 / 5) << 8 | (b * 4 / 5);
}

void Diner::Button(const std::string& key, float cy, int col, int w) {
  float left = static_cast<float>(360 - w / 2);
  float c = cy;
  // Sunk onto its shadow while held.
  float sink = Held(360, c, static_cast<float>(w) + 30, 96) ? 5.0f : 0.0f;
  Rect(left, c - 39, static_cast<float>(w), 91, Night, 24, 1);
  Rect(left, c - 45 + sink, static_cast<float>(w), 88, sink > 0 ? Darker(col) : col, 24, 1);
  T(key, 360, c - 3 + sink, 32, Ink, static_cast<float>(w - 24));
}

void Diner::Pad(const std::string& key, float x, float y, float width, int color, float size) {
  float left = x - width / 2;
  float sink = Held(x, y, width, 80) ? 4.0f : 0.0f;
  Rect(left, y - 35, width, 76, Night, 17, 1);
  Rect(left, y - 40 + sink, width, 74, sink > 0 ? Darker(color) : color, 17, 1);
  T(key, x, y - 3 + sink, size, color == Purple ? Cream : Ink, width - 15);
}

void Diner::Meter(float x, float y, float w, float h, float f, int col) {
  Rect(x, y, w, h, Night, h / 2, 1);
  if (!(f > 0)) return;  // not a number draws the trough alone too
  // A bar fills from where its reader starts: from the right in Persian and Arabic.
  const float fill = std::max(2.0f, (w - 6) * std::min(1.0f, f));
  Rect(RightToLeft(lang) ? x + w - 3 - fill : x + 3, y + 3, fill, h - 6, col, (h - 6) / 2, 1);
}

float Diner::Wave(float speed, float phase) const {
  return std::sin(age * speed + phase);
}

}  // namespace tarragon
