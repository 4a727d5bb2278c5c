// No text of any screen is drawn smaller than three quarters of its size: the painter shrinks a
// text that is wider than its box, and past that point it is hard to read on a phone (a box with
// room for two lines breaks such a text instead). Measured with the game's own fonts, in all four
// languages, over the screens in the states a player meets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "locale/locale.h"
#include "platform/gles2/glyph_cache.h"
#include "render/canvas_painter.h"
#include "render/text_runs.h"
#include "screens/diner.h"

using namespace tarragon;

namespace {

// Each listed game state is set up on a fresh Cafe and Diner, drawn once per language, and judged
// by the labels that drawing leaves behind. CanvasPainter lays the page out and asks
// MeasuringSurface for text widths, so its choice of size rests on real glyph advances, while the
// surface only notes the size it settles on. The test then compares that size with the nominal one
// for each label. Fonts and texts come from the directory named by TARRAGON_DATA, and the locale
// has to be initialised before the first draw.
std::string DataDir() {
  const char* d = std::getenv("TARRAGON_DATA");
  return d ? d : "";
}

// Replaces `out` with the whole file, or returns false and leaves it untouched when the file
// cannot be opened. Binary mode matters because fonts are read through here as well as texts.
bool Slurp(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Draws nothing; measures text with the real fonts and remembers every label's drawn size.
class MeasuringSurface : public Surface {
 public:
  struct Label {
    std::string text;
    float nominal;
    int size;
  };
  // Grows with every DrawLabel call, so the caller clears it before a draw it wants to judge.
  std::vector<Label> labels;

  // One handle serves for every image, since none of the drawing calls here looks at it.
  TextureHandle LoadTexture(const std::string&) override { return 1; }
  void ReleaseTexture(TextureHandle) override {}
  FontHandle LoadFont(const std::string& name) override {
    std::string bytes;
    if (!Slurp(DataDir() + "/" + name + ".ttf", bytes)) return 0;
    return cache.Load({bytes.begin(), bytes.end()});
  }
  Transform GetTransform() override { return {}; }
  void SetTransform(const Transform&) override {}
  Rgba GetTint() override { return {}; }
  void SetTint(const Rgba&) override {}
  void BeginClip(float, float, float, float) override {}
  void EndClip() override {}
  void DrawTexture(TextureHandle, float, float, float, float) override {}
  void DrawTextureCover(TextureHandle, float, float, float, float) override {}
  void DrawTexturePart(TextureHandle, const UvRect&, float, float, float, float) override {}
  void FillRoundRect(float, float, float, float, float, const Rgba&) override {}
  void DrawLabel(FontHandle, const std::string& text, float, float, float, float h, int size,
                 const Rgba&) override {
    // The painter asks for a line box three times the nominal size.
    labels.push_back({text, h / 3, size});
  }
  // The width for `size`, which the painter compares with the box. Advances are summed as unscaled
  // integers and multiplied by the scale once, so no rounding builds up per glyph; an unknown font
  // measures 0.
  float MeasureLabel(FontHandle font, const std::string& text, int size) override {
    Font* f = cache.Get(font);
    if (!f) return 0;
    long total = 0;
    // There is no step in the loop header because NextCodePoint itself moves `i` past the bytes it
    // reads.
    for (size_t i = 0; i < text.size();) total += f->Get(NextCodePoint(text, i)).advance;
    return static_cast<float>(total) * cache.Scale(font, static_cast<float>(size));
  }

 private:
  GlyphCache cache;
};

// `name` is used only in failure messages; `set` receives a new Cafe and the Diner built on it.
struct Setting {
  const char* name;
  std::function<void(Cafe&, Diner&)> set;
};

// A campaign some way in: coins, crew hired and resting, a realm with its recipe.
void Veteran(Cafe& c) {
  c.coins = 90;
  c.book.frontier = 24;
  c.book.venues = 3;
  c.book.hired = {true, true, true, true, true, true};
  c.book.energy = {100, 60, 20, 100, 100, 80};
  // Entry 2 has the lowest energy, 20, and is left out of the team below, so the resting state
  // agrees with the rest of the record.
  c.book.rest[2] = true;
  c.book.team = {1, 3, 4};
}

// Opens the way to `night`, enters it and leaves the page on Floor, so callers choose another page
// afterwards. A failed ASSERT returns from this function only: the setting carries on and the page
// is still drawn.
void Shift(Cafe& c, Diner& d, int night, int kind) {
  // Enter refuses a story night beyond the frontier. Taking the maximum keeps the further progress
  // Veteran may have set: night 14 leaves its frontier at 24.
  c.book.frontier = std::max(c.book.frontier, night);
  // Ten nights to a venue, rounded up: night 10 gives 1, night 14 gives 2, night 20 gives 2.
  c.book.venues = std::max(c.book.venues, (night + 9) / 10);
  ASSERT_TRUE(c.Enter(night, kind, 20261229)) << night;
  d.page = Screen::Floor;
  d.zone = c.scene;
}

// Built on the first call and reused for all languages, so a setting must not carry state from one
// run to the next.
const std::vector<Setting>& Settings() {
  static const std::vector<Setting> all = {
      {"map", [](Cafe& c, Diner& d) { Veteran(c), d.page = Screen::Map; }},
      {"modes", [](Cafe& c, Diner& d) { Veteran(c), d.page = Screen::Modes; }},
      {"crew", [](Cafe& c, Diner& d) { Veteran(c), d.page = Screen::Crew; }},
      {"crew, new", [](Cafe&, Diner& d) { d.page = Screen::Crew; }},
      {"market", [](Cafe& c, Diner& d) { Veteran(c), d.page = Screen::Market; }},
      {"guide", [](Cafe&, Diner& d) { d.page = Screen::Guide; }},
      {"guide 2", [](Cafe&, Diner& d) { d.page = Screen::Guide, d.manual = 1; }},
      {"guide 3", [](Cafe&, Diner& d) { d.page = Screen::Guide, d.manual = 2; }},
      {"guide 4", [](Cafe&, Diner& d) { d.page = Screen::Guide, d.manual = 3; }},
      {"guide 5", [](Cafe&, Diner& d) { d.page = Screen::Guide, d.manual = 4; }},
      {"language", [](Cafe&, Diner& d) { d.page = Screen::Language; }},
      {"credits", [](Cafe&, Diner& d) { d.page = Screen::Credits; }},
      {"brief", [](Cafe& c, Diner& d) { Shift(c, d, 1, 0), d.page = Screen::Brief; }},
      {"brief 7", [](Cafe& c, Diner& d) { Shift(c, d, 7, 0), d.page = Screen::Brief; }},
      {"brief boss", [](Cafe& c, Diner& d) { Shift(c, d, 20, 0), d.page = Screen::Brief; }},
      {"brief endless", [](Cafe& c, Diner& d) { Shift(c, d, 1, 1), d.page = Screen::Brief; }},
      {"brief daily", [](Cafe& c, Diner& d) { Shift(c, d, 1, 3), d.page = Screen::Brief; }},
      {"pause", [](Cafe& c, Diner& d) { Shift(c, d, 3, 0), d.page = Screen::Pause; }},
      {"confirm", [](Cafe& c, Diner& d) { Shift(c, d, 3, 0), d.page = Screen::Confirm; }},
      {"results won",
       [](Cafe& c, Diner& d) {
         Shift(c, d, 7, 0);
         c.served = 99, c.income = 9999, c.done = true, d.page = Screen::Results;
       }},
      {"results lost",
       [](Cafe& c, Diner& d) {
         Shift(c, d, 7, 0);
         c.served = 2, c.done = true, d.page = Screen::Results;
       }},
      {"floor", [](Cafe& c, Diner& d) { Shift(c, d, 1, 0); }},
      {"floor later",
       [](Cafe& c, Diner& d) {
         // Comes before Shift so that the night is entered with the crew and coins already in the
         // record.
         Veteran(c);
         Shift(c, d, 14, 0);
         c.started = true;
         c.perks = {2, 3, 2, 2, 2};
       }},
      {"shop", [](Cafe& c, Diner& d) { Shift(c, d, 3, 0), d.page = Screen::Shop; }},
      {"shop, chef",
       [](Cafe& c, Diner& d) {
         Shift(c, d, 3, 0);
         c.perks[4] = 2;
         d.page = Screen::Shop;
       }},
      {"furniture", [](Cafe& c, Diner& d) { Shift(c, d, 3, 0), d.page = Screen::Furniture; }},
      {"furniture 2",
       [](Cafe& c, Diner& d) { Shift(c, d, 3, 0), d.page = Screen::Furniture, d.tab = 1; }},
      {"place", [](Cafe& c, Diner& d) { Shift(c, d, 3, 0), d.page = Screen::Place; }},
      {"place, buying",
       [](Cafe& c, Diner& d) {
         Shift(c, d, 3, 0);
         d.page = Screen::Place, d.choice = 8, d.origin = 35;
       }},
      {"expand", [](Cafe& c, Diner& d) { Shift(c, d, 3, 0), d.page = Screen::Expand; }},
      {"challenge", [](Cafe& c, Diner& d) { Shift(c, d, 3, 0), d.page = Screen::Challenge; }},
      {"difficulty", [](Cafe& c, Diner& d) { Shift(c, d, 3, 0), d.page = Screen::Difficulty; }},
  };
  return all;
}

TEST(SmallText, NoScreenDrawsATextBelowThreeQuartersOfItsSize) {
  std::string dictionary, forms;
  ASSERT_TRUE(Slurp(DataDir() + "/Dictionary.txt", dictionary));
  ASSERT_TRUE(Slurp(DataDir() + "/Forms.txt", forms));
  Locale::Init(dictionary, forms);
  MeasuringSurface surface;
  CanvasPainter painter(surface, [](const std::string& name, std::string& out) {
    return Slurp(DataDir() + "/" + name + ".txt", out);
  });
  // Starting at 1 means a label drawn at or above its nominal size never shows in the printed
  // figure.
  float smallest = 1;
  for (int lang = 0; lang < 4; ++lang) {
    for (const Setting& s : Settings()) {
      Cafe cafe;
      Diner d(cafe, lang);
      // A fixed date keeps the drawn texts from changing with the day the test runs.
      d.date = [] { return 20261229; };
      d.history.clear();
      s.set(cafe, d);
      surface.labels.clear();
      d.Draw(painter);
      // Without this check a page that drew nothing would pass, as the loop below would have no
      // label to test.
      EXPECT_FALSE(surface.labels.empty()) << s.name << " drew no text";
      for (const auto& l : surface.labels) {
        smallest = std::min(smallest, l.size / l.nominal);
        // For a nominal 30 the limit is 22.5, so 23 passes and 22 fails. EXPECT rather than ASSERT
        // lets one run report every label that is too small.
        EXPECT_GE(l.size, 0.75f * l.nominal)
            << "\"" << l.text << "\" drawn at " << l.size << " of " << l.nominal << " on " << s.name
            << " in language " << lang;
      }
    }
  }
  std::printf("smallest text drawn at %.3f of its size\n", smallest);
}

}  // namespace
