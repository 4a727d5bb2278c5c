// Every link of every journey screen, tapped at its centre on a fresh game, changes something the
// player can see: the page, the record, a toast, the realm on show, the guide page, the language
// or a contact handed to the application. A link that does nothing is a dead button.
#include <gtest/gtest.h>

#include "model/record_json.h"
#include "tests/support/journey_fixture.h"

using namespace tarragon;
using namespace tarragon::journey;

namespace {

struct Sweep : Screens {
  struct Seen {
    Screen page;
    std::vector<Screen> history;
    std::string record;
    int zone, manual, lang;
    bool first;
  };
  Seen Look() const {
    return {d->page, d->history, ToJson(cafe).dump(), d->zone, d->manual, d->lang, d->first};
  }

  // A record with something to do on every screen: coins, crew hired and resting, a shift.
  void Prepare(Screen page) {
    cafe = Cafe();
    cafe.coins = 5000;
    cafe.book.frontier = 12;
    cafe.book.venues = 1;
    cafe.book.hired = {false, true, true, false, true, false};
    cafe.book.energy = {100, 60, 100, 100, 100, 100};
    cafe.book.rest[2] = true;
    cafe.book.team = {1};
    Make(page == Screen::Language ? -1 : 1);
    if (page == Screen::Pause || page == Screen::Confirm || page == Screen::Results ||
        page == Screen::Brief) {
      d->Go(7, 0);
      if (page == Screen::Results) {
        cafe.served = 99;
        cafe.income = 9999;
        cafe.done = true;
      }
    }
    if (page != Screen::Language) {
      d->history.clear();
      if (page == Screen::Pause || page == Screen::Confirm) d->history.push_back(Screen::Floor);
      d->page = page;
    }
  }
};

}  // namespace

TEST_F(Sweep, EveryJourneyLinkDoesSomething) {
  const Screen pages[] = {Screen::Pause, Screen::Results,  Screen::Confirm, Screen::Map,
                          Screen::Modes, Screen::Crew,     Screen::Market,  Screen::Brief,
                          Screen::Guide, Screen::Language, Screen::Credits};
  for (int extra : {0, 200}) {
    for (Screen page : pages) {
      Prepare(page);
      d->Resize(extra);
      Paint();
      const size_t count = d->links.size();
      ASSERT_GT(count, 0u) << ScreenName(page);
      for (size_t i = 0; i < count; ++i) {
        Prepare(page);
        d->Resize(extra);
        Paint();
        ASSERT_EQ(d->links.size(), count);
        const Link link = d->links[i];
        const Seen before = Look();
        contacted.clear();
        chosen.clear();
        sounds.clear();
        d->toastTime = 0;
        Tap(link.x, link.y);
        const Seen after = Look();
        const bool changed = after.page != before.page || after.history != before.history ||
                             after.record != before.record || after.zone != before.zone ||
                             after.manual != before.manual || after.lang != before.lang ||
                             after.first != before.first || d->toastTime > 0 ||
                             !contacted.empty() || !chosen.empty();
        EXPECT_TRUE(changed) << ScreenName(page) << " link " << i << " at (" << link.x << ", "
                             << link.y << ") with extra " << extra;
        EXPECT_EQ(sounds.empty() ? -1 : sounds.front(), 0) << "every link clicks";
        EXPECT_GE(saves, 1) << "every link tap is saved";
      }
    }
  }
}
