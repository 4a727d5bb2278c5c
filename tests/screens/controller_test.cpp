/*
 * Drives the screen controller directly, with its sound, save and language callbacks replaced by
 * lists and a counter. Test and view share one Cafe, so a test sets fields on either side, calls
 * Back, Update or a notification such as Paid, and reads back the page, the history and what was
 * collected. Record fields that decide the opening page have to be set before Make, because the
 * view picks that page when it is built.
 */
#include <gtest/gtest.h>

#include "screens/diner.h"

using namespace tarragon;

namespace {

struct Controller : ::testing::Test {
  Cafe cafe;
  std::vector<int> sounds;
  int saves = 0;
  std::vector<int> chosen;
  std::unique_ptr<Diner> view;

  // Builds a fresh view on the same record; -1 stands for no language chosen yet. The callbacks
  // are attached after construction, so nothing the constructor might report is collected.
  void Make(int language) {
    view = std::make_unique<Diner>(cafe, language);
    view->sound = [this](int i) { sounds.push_back(i); };
    view->save = [this] { saves++; };
    view->languageChanged = [this](int i) { chosen.push_back(i); };
  }
};

}  // namespace

TEST_F(Controller, FirstStartOpensLanguageOverTheMap) {
  Make(-1);
  EXPECT_EQ(view->page, Screen::Language);
  ASSERT_EQ(view->history.size(), 1u);
  EXPECT_EQ(view->history[0], Screen::Map);
  EXPECT_EQ(view->lang, 0);
  EXPECT_TRUE(view->first);
  // Leaving the language page settles the choice: language 0 is reported and the history leads to
  // the map. The second Back finds nothing below and reports nothing more.
  view->Back();
  EXPECT_FALSE(view->first);
  EXPECT_EQ(chosen, std::vector<int>{0});
  EXPECT_EQ(view->page, Screen::Map);
  view->Back();
  EXPECT_EQ(view->page, Screen::Map) << "the map is the root";
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(Controller, OpeningPageFollowsTheRecord) {
  struct Case {
    bool live, started, settled;
    Screen page;
  } cases[] = {{true, true, false, Screen::Pause},
               {true, false, false, Screen::Brief},
               {false, false, true, Screen::Results},
               {false, false, false, Screen::Map}};
  for (const Case& c : cases) {
    cafe.live = c.live;
    cafe.started = c.started;
    cafe.settled = c.settled;
    cafe.scene = 2;
    cafe.book.frontier = 25;
    Make(1);
    EXPECT_EQ(view->page, c.page);
    EXPECT_EQ(view->zone, c.live || c.settled ? 2 : 2);
  }
  // With nothing live or settled the frontier decides: 41 gives zone 4, which is also written to
  // cafe.scene, where 2 stood before.
  cafe.live = cafe.settled = false;
  cafe.book.frontier = 41;
  Make(1);
  EXPECT_EQ(view->zone, 4);
  EXPECT_EQ(cafe.scene, 4);
}

TEST_F(Controller, BackFromFloorPausesAndFromOverlaysReturns) {
  cafe.live = true;
  Make(0);
  view->page = Screen::Floor;
  view->history = {Screen::Map, Screen::Brief};
  view->Back();
  EXPECT_EQ(view->page, Screen::Pause);
  EXPECT_TRUE(view->history.empty());

  view->page = Screen::Shop;
  view->Back();
  EXPECT_EQ(view->page, Screen::Floor) << "live shift, empty history";
  cafe.live = false;
  view->page = Screen::Shop;
  view->Back();
  EXPECT_EQ(view->page, Screen::Map);

  view->page = Screen::Floor;
  view->prep = 0;
  view->Back();
  EXPECT_EQ(view->page, Screen::Floor) << "only the dish card closes";
  EXPECT_EQ(view->prep, -1);

  view->page = Screen::Place;
  view->origin = 4;
  int before = saves;
  view->Back();
  EXPECT_EQ(view->page, Screen::Furniture);
  EXPECT_EQ(view->origin, -1);
  EXPECT_EQ(saves, before);
}

TEST_F(Controller, HomeLeavesTheShiftForTheMap) {
  Make(0);
  // Set after Make, so these flags do not affect the opening page; Back from the results has to
  // clear all four.
  cafe.live = cafe.started = cafe.done = cafe.settled = true;
  cafe.book.frontier = 12;
  view->page = Screen::Results;
  view->zoom = 1.65f;
  view->Back();
  EXPECT_EQ(view->page, Screen::Map);
  EXPECT_FALSE(cafe.live || cafe.started || cafe.done || cafe.settled);
  EXPECT_EQ(view->zone, 1);
  EXPECT_FLOAT_EQ(view->zoom, 1);
}

TEST_F(Controller, TimeStandsStillOffTheFloor) {
  Make(0);
  view->page = Screen::Shop;
  view->pops[3] = 1;
  float time = cafe.time;
  view->Update(0.2f);
  EXPECT_FLOAT_EQ(view->age, 0);
  EXPECT_FLOAT_EQ(view->pops[3], 1);
  EXPECT_FLOAT_EQ(cafe.time, time);
  // tick still advances here, while age, pops and the shift's time wait for the floor.
  EXPECT_FLOAT_EQ(view->tick, 0.2f);
}

TEST_F(Controller, MuteSilencesEverySound) {
  Make(0);
  cafe.mute = true;
  view->Deal(true);
  view->Left(2);
  EXPECT_TRUE(sounds.empty());
  cafe.mute = false;
  view->Deal(false);
  // The exact list shows that the sounds muted before are dropped, not kept for later.
  EXPECT_EQ(sounds, std::vector<int>{3});
  EXPECT_EQ(view->toast, "سکه کافی نیست یا این گزینه در دسترس نیست");
}

TEST_F(Controller, CallbacksRefuseSeatsOutOfRange) {
  Make(0);
  // Seats run from 0 to 14, so 15, -1 and 99 must be turned away before they index anything; the
  // last call shows that a valid seat still works.
  view->Paid(15, 10, 0);
  view->Paid(-1, 10, 0);
  view->Left(99);
  view->Paid(4, 30, 7);
  EXPECT_EQ(view->gains[4], 30);
  EXPECT_FLOAT_EQ(view->pops[4], 1.25f);
}

TEST_F(Controller, ResizeAndCancelEndTheGesture) {
  Make(0);
  view->down = view->dragging = view->panning = true;
  view->Resize(-40);
  EXPECT_EQ(view->extra, 0);
  EXPECT_FALSE(view->down || view->dragging || view->panning);
  view->down = true;
  view->CancelPointer();
  EXPECT_FALSE(view->down);
}

TEST_F(Controller, ShiftEndingInATickOpensResults) {
  cafe.live = cafe.started = true;
  cafe.time = 0.05f;
  Make(0);
  // A live, started record opens on the pause page, so the floor is set by hand. With 0.05 left on
  // the clock, a step of 0.2 runs the shift out.
  view->page = Screen::Floor;
  view->history = {Screen::Brief};
  view->prep = 1;
  view->Update(0.2f);
  ASSERT_TRUE(cafe.done);
  EXPECT_EQ(view->page, Screen::Results);
  EXPECT_TRUE(view->history.empty());
  EXPECT_EQ(view->prep, -1);
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back(), cafe.Won() ? 4 : 3);
  EXPECT_GT(saves, 0);
}
