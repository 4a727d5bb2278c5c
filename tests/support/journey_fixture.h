#pragma once
// A fixture that draws the journey screens through a recording painter and taps them through the
// controller's pointer path.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "locale/locale.h"
#include "screens/diner.h"
#include "tests/support/recording_painter.h"

namespace tarragon::journey {

using test_support::Call;
using test_support::RecordingPainter;

struct Screens : ::testing::Test {
  Cafe cafe;
  std::unique_ptr<Diner> d;
  RecordingPainter pen;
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
    pen.calls.clear();
    d->pen = &pen;
    d->offset = d->extra * 0.5f;
    d->links.clear();
    d->layoutPage = d->page;
    EXPECT_TRUE(d->DrawJourney()) << ScreenName(d->page);
  }

  // One frame of the shift HUD over the dining room, as Draw ends it on the Floor page.
  void PaintHud() {
    pen.calls.clear();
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
  const Call* TextOf(const std::string& text) const {
    std::string want = Shown(text);
    for (const Call& r : pen.calls)
      if (r.op == 'T' && r.s == want) return &r;
    return nullptr;
  }
  int CountText(const std::string& text) const {
    std::string want = Shown(text);
    int n = 0;
    for (const Call& r : pen.calls)
      if (r.op == 'T' && r.s == want) n++;
    return n;
  }
  const Call* ImageOf(const std::string& id) const {
    for (const Call& r : pen.calls)
      if (r.op == 'I' && r.s == id) return &r;
    return nullptr;
  }
  int CountImage(const std::string& id) const {
    int n = 0;
    for (const Call& r : pen.calls)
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
    const Call* r = TextOf(text);
    ASSERT_NE(r, nullptr) << "not drawn: " << text;
    ASSERT_NE(LinkAt(r->x, r->y), nullptr) << "no link under: " << text;
    Tap(r->x, r->y);
  }
};

}  // namespace tarragon::journey
