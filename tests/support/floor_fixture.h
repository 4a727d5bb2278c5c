#pragma once
// A fixture that puts a Diner on the floor pages over a fresh record, draws it through a
// recording painter and taps it through the pointer path.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "locale/locale.h"
#include "screens/diner.h"
#include "tests/support/recording_painter.h"

namespace tarragon::floor_test {

using test_support::Call;
using test_support::RecordingPainter;

struct FloorFixture : ::testing::Test {
  Cafe cafe;
  std::unique_ptr<Diner> d;
  RecordingPainter pen;
  std::vector<int> sounds;
  int saves = 0;

  // A Diner showing the floor of the record's shift in language `language`.
  void Make(int language = 1, Screen page = Screen::Floor) {
    cafe.live = true;
    d = std::make_unique<Diner>(cafe, language);
    d->sound = [this](int i) { sounds.push_back(i); };
    d->save = [this] { saves++; };
    d->page = page;
    d->history.clear();
  }
  void SetUp() override { Make(); }

  void Paint() {
    pen.calls.clear();
    d->Draw(pen);
  }
  // A press and a release at a canvas point, as the shell delivers a touch.
  void Tap(float x, float y) {
    d->Press(x, y);
    d->Release(x, y);
  }
  // The canvas y of a design y in the band that holds it on the Floor page.
  float CanvasY(float designY) const {
    float e = static_cast<float>(d->extra);
    if (designY < 135) return designY * (e / 2 + 135) / 135;
    if (designY < 1045) return designY + e / 2;
    if (designY < 1115) return (designY - 1045) * (0.25f * e + 70) / 70 + 1045 + e / 2;
    if (designY < 1294) return (designY - 1115) * (0.25f * e + 179) / 179 + 1115 + 0.75f * e;
    return designY + e;
  }

  std::string Shown(const std::string& key) const { return Locale::Display("@" + key, d->lang); }

  std::vector<const Call*> Texts(const std::string& key) const {
    std::vector<const Call*> out;
    std::string want = Shown(key);
    for (const Call& c : pen.calls)
      if (c.op == 'T' && c.s == want) out.push_back(&c);
    return out;
  }
  const Call* TextOf(const std::string& key) const {
    auto all = Texts(key);
    return all.empty() ? nullptr : all.front();
  }
  // A text drawn as given (a number or a phrase), through the display lookup.
  const Call* Plain(const std::string& text) const {
    std::string want = Locale::Display(text, d->lang);
    for (const Call& c : pen.calls)
      if (c.op == 'T' && c.s == want) return &c;
    return nullptr;
  }
  std::vector<const Call*> Images(const std::string& id) const {
    std::vector<const Call*> out;
    for (const Call& c : pen.calls)
      if (c.op == 'I' && c.s == id) out.push_back(&c);
    return out;
  }
  const Call* ImageOf(const std::string& id) const {
    auto all = Images(id);
    return all.empty() ? nullptr : all.front();
  }
  // The text anchored at (x, y), or nullptr.
  const Call* TextAt(float x, float y) const {
    for (const Call& c : pen.calls)
      if (c.op == 'T' && std::fabs(c.x - x) < 0.01f && std::fabs(c.y - y) < 0.01f) return &c;
    return nullptr;
  }
  // The box whose top-left corner is (x, y), or nullptr.
  const Call* BoxAt(float x, float y) const {
    for (const Call& c : pen.calls)
      if (c.op == 'B' && std::fabs(c.x - x) < 0.01f && std::fabs(c.y - y) < 0.01f) return &c;
    return nullptr;
  }
  int Count(char op) const {
    int n = 0;
    for (const Call& c : pen.calls) n += c.op == op;
    return n;
  }
};

}  // namespace tarragon::floor_test
