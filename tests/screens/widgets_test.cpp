/*
 * Checks the building blocks the journey screens share: tappable links, bands that shift with the
 * extra height, star rows, buttons, name lookups and the page dispatcher. Link tests lay out a
 * frame by hand through Fresh and then tap it, while page tests paint a screen and search the
 * recorded calls for its texts. Tests that call a drawing method directly set d->pen first, and
 * d->offset where positions matter, because they skip Paint. Order counts: links answer only for
 * the page they were laid out on, and a hit uses up the list.
 */
#include <gtest/gtest.h>

#include "content/content.h"
#include "tests/support/journey_fixture.h"

using namespace tarragon;
using namespace tarragon::journey;

namespace {

struct Widgets : Screens {
  // A journey page with the links of one frame, drawn by hand instead of by a screen.
  void Fresh(Screen page) {
    // Both fields must agree, or a tap finds none of the links; LinksAreIgnoredOnceThePageChanged
    // breaks this on purpose.
    d->page = page;
    d->layoutPage = page;
    d->links.clear();
    // Set before any LinkAt call, which adds the offset while registering: with 200 extra, a
    // journey link moves down by 100.
    d->offset = d->extra * 0.5f;
  }
};

}  // namespace

TEST_F(Widgets, LinkBordersAreInclusiveAndOnlyTheLaterOfTwoOverlapsRuns) {
  Make();
  std::vector<int> hits;
  Fresh(Screen::Crew);
  // The point is the centre, so this link spans x 80 to 120 and y 90 to 110. The next one starts
  // at x 110, leaving a shared strip 10 wide.
  d->LinkAt(100, 100, 40, 20, [&] { hits.push_back(1); });
  d->LinkAt(130, 100, 40, 20, [&] { hits.push_back(2); });
  d->LinkAt(300, 300, 10, 10, nullptr);
  EXPECT_EQ(d->links.size(), 2u) << "an empty action registers nothing";

  Tap(80, 110);  // the lower left corner of the first, exactly on its border
  EXPECT_EQ(hits, std::vector<int>{1});
  EXPECT_TRUE(d->links.empty()) << "a hit empties the list";
  Tap(80, 110);
  EXPECT_EQ(hits, std::vector<int>{1}) << "no second hit before the next frame";

  Fresh(Screen::Crew);
  d->LinkAt(100, 100, 40, 20, [&] { hits.push_back(1); });
  d->LinkAt(130, 100, 40, 20, [&] { hits.push_back(2); });
  // Only the 2 is added, so where links overlap the one registered last takes the tap.
  Tap(115, 100);  // inside both
  EXPECT_EQ(hits, (std::vector<int>{1, 2}));

  Fresh(Screen::Crew);
  d->LinkAt(100, 100, 40, 20, [&] { hits.push_back(1); });
  Tap(120.01f, 100);
  EXPECT_EQ(hits.size(), 2u) << "just outside the border misses";
  EXPECT_EQ(d->page, Screen::Crew) << "a missed tap on a journey page does nothing";
}

TEST_F(Widgets, LinksAreIgnoredOnceThePageChanged) {
  Make();
  int hits = 0;
  Fresh(Screen::Crew);
  d->LinkAt(360, 700, 100, 100, [&] { hits++; });
  // layoutPage is still Crew. The tap below hits the exact centre of the link, shift included, so
  // nothing but the page mismatch can stop it.
  d->page = Screen::Market;  // an action elsewhere changed the page; nothing redrawn yet
  Tap(360, 700 + d->offset);
  EXPECT_EQ(hits, 0);
}

TEST_F(Widgets, JourneyLinksCarryTheBandShiftFloorLinksDoNot) {
  Make();
  d->Resize(200);
  Fresh(Screen::Crew);
  // Differs from the 100 that Fresh works out for 200 extra, so the expected 20 + 70 = 90 proves
  // that LinkAt reads the current offset.
  d->offset = 70;
  d->LinkAt(10, 20, 5, 5, [] {});
  EXPECT_FLOAT_EQ(d->links.back().y, 90);
  Fresh(Screen::Floor);
  d->offset = 70;
  d->LinkAt(10, 20, 5, 5, [] {});
  EXPECT_FLOAT_EQ(d->links.back().y, 20);
}

TEST_F(Widgets, BandsAtExtraZeroAndTwoHundred) {
  // With 200 extra the title bar stays at 68, the guide title moves by half to 339, and the back
  // button and toast move by the whole amount to 1521 and 1426.
  for (int extra : {0, 200}) {
    Make();
    d->Resize(extra);
    d->page = Screen::Guide;
    d->Toast("خرید انجام شد");
    Paint();
    const Call* coins = TextOf(std::to_string(cafe.coins));
    ASSERT_NE(coins, nullptr);
    EXPECT_FLOAT_EQ(coins->y, 68) << "the title bar stays at the top";
    const Call* back = TextOf("بازگشت");
    ASSERT_NE(back, nullptr);
    EXPECT_FLOAT_EQ(back->y, 1321 + extra);
    EXPECT_NE(LinkAt(360, 1321 + extra), nullptr);
    const Call* toast = TextOf("خرید انجام شد");
    ASSERT_NE(toast, nullptr);
    EXPECT_FLOAT_EQ(toast->y, 1226 + extra);
    const Call* title = TextOf(Content::GuidePages[0][0]);
    ASSERT_NE(title, nullptr);
    EXPECT_FLOAT_EQ(title->y, 239 + extra * 0.5f) << "the body is in the middle band";
    // The toast is the last link: a tap on it only dismisses it.
    EXPECT_FLOAT_EQ(d->links.back().y, 1226 + extra);
    Tap(360, 1226 + extra);
    EXPECT_LE(d->toastTime, 0);
    EXPECT_EQ(d->page, Screen::Guide);
  }
}

TEST_F(Widgets, StarsFillFromTheLeft) {
  Make();
  d->pen = &pen;
  d->offset = 0;
  // -1 and 9 fall outside the row: it comes out wholly empty or wholly full, still with three
  // images.
  for (int n : {-1, 0, 2, 3, 9}) {
    pen.calls.clear();
    d->Stars(100, 200, n, 30);
    ASSERT_EQ(pen.calls.size(), 3u);
    for (int k = 0; k < 3; ++k) {
      const Call& r = pen.calls[k];
      EXPECT_EQ(r.s, k < n ? "star" : "emptyStar") << n << " " << k;
      // A row centred on 100 with a step of 30 has its star centres at 70, 100 and 130; the middle
      // star sits 5 higher than its neighbours.
      EXPECT_FLOAT_EQ(r.x + r.w / 2, 70 + 30 * k);
      EXPECT_FLOAT_EQ(r.y + r.h / 2, k == 1 ? 196 : 201);
      EXPECT_EQ(r.color, 0xFFFFFF);
    }
  }
}

TEST_F(Widgets, ButtonStylesAndPanelLayers) {
  Make();
  d->pen = &pen;
  d->offset = 10;
  d->page = d->layoutPage = Screen::Crew;
  for (int style = 0; style < 5; ++style) {
    pen.calls.clear();
    d->links.clear();
    d->Btn(
        200, 300, 120, 60, "کپی", [] {}, style, 20);
    ASSERT_EQ(pen.calls.size(), 4u);
    EXPECT_EQ(pen.calls[0].color, 0x09100E);
    // With the offset the button's top edge is 300 - 30 + 10 = 280, and the shadow lies 5 below
    // that, at 285.
    EXPECT_FLOAT_EQ(pen.calls[0].y, 300 - 30 + 5 + 10);
    EXPECT_FLOAT_EQ(pen.calls[0].opacity, 0.85f);
    EXPECT_EQ(pen.calls[1].color, Diner::Border[style]);
    EXPECT_EQ(pen.calls[2].color, Diner::Fill[style]);
    // The face is 3 narrower than the 120 wide border on each side, which leaves the border
    // visible as a rim.
    EXPECT_FLOAT_EQ(pen.calls[2].w, 114);
    EXPECT_FLOAT_EQ(pen.calls[2].radius, 10);
    const int label[5] = {Diner::Cream, Diner::Ink, Diner::Ink, Diner::Cream, Diner::Lavender};
    EXPECT_EQ(pen.calls[3].color, label[style]);
    EXPECT_FLOAT_EQ(pen.calls[3].w, 102) << "at most w - 18 wide";
    ASSERT_EQ(d->links.size(), 1u);
    EXPECT_FLOAT_EQ(d->links[0].y, 310);
    EXPECT_FLOAT_EQ(d->links[0].w, 120);
  }
}

// Slot 0 changes its name with the licence of the current scene, while slot 1 is read from that
// scene's row in Realms. Slots outside 0 to 7 give an empty string, and a scene outside the table
// uses row 0.
TEST_F(Widgets, MenuNameFollowsTheRealmAndItsLicence) {
  Make();
  cafe.scene = 0;
  EXPECT_EQ(d->MenuName(0), "برگر غول");
  EXPECT_EQ(d->MenuName(1), Content::Realms[0][2]);
  EXPECT_EQ(d->MenuName(7), "کاپکیک قبر");
  cafe.book.licenses[0] = true;
  EXPECT_EQ(d->MenuName(0), "برگر مغز");
  cafe.scene = 4;
  EXPECT_EQ(d->MenuName(0), "برگر غول") << "the licence is per realm";
  EXPECT_EQ(d->MenuName(1), Content::Realms[4][2]);
  cafe.book.licenses[4] = true;
  EXPECT_EQ(d->MenuName(0), "برگر قارچ");
  EXPECT_EQ(d->MenuName(-1), "");
  EXPECT_EQ(d->MenuName(8), "");
  cafe.scene = 9;  // a damaged record must not read past the tables
  EXPECT_EQ(d->MenuName(1), Content::Realms[0][2]);
}

TEST_F(Widgets, WordsPicksByLanguageAndFallsBackToArabic) {
  Make();
  for (auto [lang, want] : std::vector<std::pair<int, std::string>>{
           {0, "fa"}, {1, "en"}, {2, "tr"}, {3, "ar"}, {7, "ar"}, {-2, "ar"}}) {
    d->lang = lang;
    EXPECT_EQ(d->Words("fa", "en", "tr", "ar"), want) << lang;
  }
}

TEST_F(Widgets, OnlyJourneyPagesAreDrawnByTheDispatcher) {
  Make();
  for (int p = 0; p < ScreenCount; ++p) {
    d->page = static_cast<Screen>(p);
    d->pen = &pen;
    d->links.clear();
    pen.calls.clear();
    // These are the numeric values of Screen, so inserting or reordering a screen changes which
    // pages are expected here. For the others DrawJourney must return false and leave the painter
    // untouched.
    bool journey = p == 2 || p == 3 || p == 4 || p > 9;
    EXPECT_EQ(d->DrawJourney(), journey) << ScreenName(d->page);
    EXPECT_EQ(pen.calls.empty(), !journey) << ScreenName(d->page);
  }
}

TEST_F(Widgets, LanguageBarOpensLanguageAndCredits) {
  Make(2);
  d->page = Screen::Pause;
  Paint();
  const Call* name = TextOf("Türkçe");
  ASSERT_NE(name, nullptr);
  EXPECT_FLOAT_EQ(name->x, 222);
  EXPECT_FLOAT_EQ(name->y, 1290);
  ASSERT_NE(LinkAt(199, 1290), nullptr);
  Tap(199, 1290);
  EXPECT_EQ(d->page, Screen::Language);
  // Returns to Pause, which must be painted again before its credits link can be found and tapped.
  d->Back();
  Paint();
  TapText("Yapımcı");
  EXPECT_EQ(d->page, Screen::Credits);
  EXPECT_EQ(d->history.back(), Screen::Pause);
}

// While the finger rests on a button it is drawn pressed; moving off it or letting go draws it
// plain again, and the tap still fires on the release.
TEST_F(Widgets, AHeldButtonIsDrawnPressedAndFiresOnRelease) {
  Make();
  d->page = Screen::Pause;
  d->history = {Screen::Floor};
  Paint();
  // A copy, because the next Paint refills pen.calls. The label's position is copied below for the
  // same reason: its pointer leads into that list.
  const std::vector<Call> plain = pen.calls;
  const Call* label = TextOf("ترک این دور");
  ASSERT_NE(label, nullptr);
  float x = label->x, y = label->y;

  d->Press(x, y);
  Paint();
  ASSERT_EQ(d->page, Screen::Pause) << "a press alone does nothing";
  const Call* sunk = TextOf("ترک این دور");
  ASSERT_NE(sunk, nullptr);
  EXPECT_GT(sunk->y, y) << "the label sinks with its button";
  EXPECT_NE(pen.calls.size(), 0u);
  int changed = 0;
  // Compares the frames call by call, which works only while pressing neither adds nor reorders
  // calls. A button has three boxes, so the count is 2 if its shadow stays put and 3 if that
  // changes too; the moved label is not a box.
  for (size_t i = 0; i < std::min(plain.size(), pen.calls.size()); ++i)
    if (plain[i].op == 'B' &&
        (plain[i].y != pen.calls[i].y || plain[i].color != pen.calls[i].color))
      changed++;
  EXPECT_GE(changed, 2) << "the face and the rim of the held button";
  EXPECT_LE(changed, 3) << "only the held button";

  d->Drag(x + 40, y);  // slides off: no longer a tap
  Paint();
  EXPECT_EQ(TextOf("ترک این دور")->y, y);
  d->Release(x + 40, y);
  EXPECT_EQ(d->page, Screen::Pause);

  Paint();
  d->Press(x, y);
  d->Release(x, y);
  EXPECT_EQ(d->page, Screen::Confirm);
}
