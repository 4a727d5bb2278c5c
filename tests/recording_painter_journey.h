#pragma once
// A painter that remembers every call, and a fixture that draws the journey screens with it and
// taps them through the controller's pointer path.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "locale/locale.h"
#include "screens/diner.h"

namespace tarragon::journey {

struct Draw {
  char op = 0;  // 'I' image, 'B' box, 'T' text
  std::string s;
  float x = 0, y = 0, w = 0, h = 0;
  int color = 0;
  float radius = 0, opacity = 0;
};

class Recorder : public Painter {
 public:
  std::vector<Draw> draws;
  void Image(const std::string& id, float x, float y, float w, float h, int color) override {
    draws.push_back({'I', id, x, y, w, h, color, 0, 0});
  }
  void Box(float x, float y, float w, float h, int color, float radius, float opacity) override {
    draws.push_back({'B', "", x, y, w, h, color, radius, opacity});
  }
  void Text(const std::string& text, float x, float y, float size, int color,
            float width) override {
    draws.push_back({'T', text, x, y, width, size, color, 0, 0});
  }
  float Ratio(const std::string&) override { return 1; }
};

struct Screens : ::testing::Test {
  Cafe cafe;
  std::unique_ptr<Diner> d;
  Recorder pen;
  std::vector<int> sounds;
  int saves = 0;
  std::vector<int> chosen;
  std::vector<std::pair<std::string, bool>> contacted;

  void Make(int language = 1, bool wired = true) {
    d = std::make_unique<Diner>(cafe, language);
    d->sound = [this](int i) { sounds.push_back(i); };
    d->save = [this] { saves++; };
    d->languageChanged = [this](int i) { chosen.push_back(i); };
    if (wired)
      d->contact = [this](const std::string& s, bool copy) { contacted.push_back({s, copy}); };
  }

  // One drawing frame of the current journey page: the journey branch of Draw.
  void Paint() {
    pen.draws.clear();
    d->pen = &pen;
    d->offset = d->extra * 0.5f;
    d->links.clear();
    d->layoutPage = d->page;
    EXPECT_TRUE(d->DrawJourney()) << ScreenName(d->page);
  }

  // One frame of the shift HUD over the dining room, as Draw ends it on the Floor page.
  void PaintHud() {
    pen.draws.clear();
    d->pen = &pen;
    d->offset = d->extra * 0.5f;
    d->links.clear();
    d->layoutPage = d->page;
    d->ShiftHud();
  }

  // A press and a release at a canvas point, then the next frame, as the shell does it.
  // On the results and the briefing the player has read the screen first: those take no press
  // in their first moment.
  void Tap(float x, float y) {
    if (d->page == Screen::Results || d->page == Screen::Brief) {
      d->Settle();
      if (d->tick - d->openedAt < Diner::Settling) d->Update(Diner::Settling + 0.05f);
    }
    d->Press(x, y);
    d->Release(x, y);
  }

  std::string Shown(const std::string& text) const { return Locale::Display(text, d->lang); }

  // The text drawn as `text` (through the display lookup), or nullptr.
  const Draw* TextOf(const std::string& text) const {
    std::string want = Shown(text);
    for (const Draw& r : pen.draws)
      if (r.op == 'T' && r.s == want) return &r;
    return nullptr;
  }
  int CountText(const std::string& text) const {
    std::string want = Shown(text);
    int n = 0;
    for (const Draw& r : pen.draws)
      if (r.op == 'T' && r.s == want) n++;
    return n;
  }
  const Draw* ImageOf(const std::string& id) const {
    for (const Draw& r : pen.draws)
      if (r.op == 'I' && r.s == id) return &r;
    return nullptr;
  }
  int CountImage(const std::string& id) const {
    int n = 0;
    for (const Draw& r : pen.draws)
      if (r.op == 'I' && r.s == id) n++;
    return n;
  }

  // The registered link whose centre is (x, y), or nullptr.
  const Link* LinkAt(float x, float y) const {
    for (const Link& l : d->links)
      if (std::fabs(l.x - x) < 0.01f && std::fabs(l.y - y) < 0.01f) return &l;
    return nullptr;
  }

  // Taps the centre of the text `text` of the last frame, which is the centre of its button.
  void TapText(const std::string& text) {
    const Draw* r = TextOf(text);
    ASSERT_NE(r, nullptr) << "not drawn: " << text;
    ASSERT_NE(LinkAt(r->x, r->y), nullptr) << "no link under: " << text;
    Tap(r->x, r->y);
  }
};

}  // namespace tarragon::journey
