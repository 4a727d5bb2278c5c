/*
 * Checks the map page by painting it and looking up faces, texts, pictures and links at exact
 * places. Each test starts on the map, sets the saved progress (frontier, venues, coins, stars)
 * and the realm on view in zone, and paints before it taps. Ten nodes are drawn for one realm at a
 * time, so the same place stands for a different night when zone changes. Zone is only what is
 * being looked at; the realm being played is kept apart in cafe.scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/content.h"
#include "tests/support/journey_fixture.h"

using namespace tarragon;
using namespace tarragon::journey;

namespace {

struct MapScreen : Screens {
  void SetUp() override {
    Make();
    ASSERT_EQ(d->page, Screen::Map);
  }
  // The face of the node panel centred on (x, y): the third box of its panel.
  int NodeFace(float x, float y) const {
    // The recorded x and y are the box's top left, so the centre less half of 104 by 94 is matched
    // exactly. A face that was not drawn gives -1, which fails any comparison with a colour.
    for (const Call& r : pen.calls)
      if (r.op == 'B' && r.w == 104 && r.h == 94 && r.x == x - 52 && r.y == y - 47) return r.color;
    return -1;
  }
  int TextColorAt(const std::string& text, float x, float y) const {
    std::string want = Shown(text);
    for (const Call& r : pen.calls)
      if (r.op == 'T' && r.s == want && r.x == x && r.y == y) return r.color;
    return -1;
  }
};

}  // namespace

TEST_F(MapScreen, FirstNightIsTheFrontierAndTheRestAreLocked) {
  Paint();
  EXPECT_EQ(NodeFace(535, 340), 0xFFBD54);
  EXPECT_EQ(TextColorAt("1", 535, 340), Diner::Ink);
  const Call* gem = ImageOf("gem");
  ASSERT_NE(gem, nullptr);
  EXPECT_FLOAT_EQ(gem->x + gem->w / 2, 535);
  EXPECT_NEAR(gem->y + gem->h / 2, 340 - 65, 6.01);
  EXPECT_EQ(CountImage("lock"), 9);
  for (int j = 1; j < 10; ++j) EXPECT_EQ(NodeFace(Diner::NodeX[j], Diner::NodeY[j]), 0x29322E);
  EXPECT_NE(TextOf("ورود به شب 1"), nullptr);
  EXPECT_NE(TextOf("فصل 1 از ۶"), nullptr);
  EXPECT_NE(TextOf(Content::Realms[0][0]), nullptr);
  EXPECT_EQ(CountImage("emptyStar"), 30);
}

TEST_F(MapScreen, NodesEnterOpenNightsAndExplainLockedOnes) {
  Paint();
  Tap(339, 368);  // node 2, closed in an open realm
  EXPECT_EQ(d->page, Screen::Map);
  EXPECT_EQ(d->toast, "مرحلهٔ قبلی را به پایان برسان");
  Paint();
  Tap(535, 340);
  EXPECT_EQ(d->page, Screen::Brief);
  EXPECT_EQ(cafe.night, 1);
  EXPECT_TRUE(cafe.live);
  EXPECT_EQ(sounds.front(), 0);

  d->Home();
  // The realms share the same ten places, so the node that was night 1 is night 1 * 10 + 1 = 11
  // here.
  d->zone = 1;
  Paint();
  Tap(535, 340);  // night 11 in a realm whose venue is closed
  EXPECT_EQ(d->toast, "ابتدا شعبه را باز کن");
}

TEST_F(MapScreen, ArrowsBrowseRoundBothEnds) {
  d->zone = 5;
  Paint();
  Tap(643, 192);
  EXPECT_EQ(d->zone, 0);
  Paint();
  Tap(77, 192);
  EXPECT_EQ(d->zone, 5);
  Paint();
  Tap(77, 192);
  EXPECT_EQ(d->zone, 4);
  EXPECT_EQ(cafe.scene, 0) << "browsing never changes the realm being played";
}

TEST_F(MapScreen, VenueButtonNeedsTheRealmBeforeIt) {
  cafe.book.venues = 2;
  cafe.coins = 5000;
  d->zone = 2;
  // With two venues open, realm index 2 is the next to buy, and it needs nights 1 to 20 done. A
  // frontier of 20 means night 20 is still to be won; 21 lets the purchase through and leaves 5000
  // - 4500 = 500.
  for (int frontier : {20, 21}) {
    cafe.book.frontier = frontier;
    d->toastTime = 0;
    Paint();
    TapText("افتتاح شعبه  •  4500 سکه");
    if (frontier == 20) {
      EXPECT_EQ(d->toast, "ابتدا فصل قبل را کامل کن");
      EXPECT_EQ(cafe.book.venues, 2);
      EXPECT_EQ(cafe.coins, 5000);
    } else {
      EXPECT_EQ(d->toast, "خرید انجام شد");
      EXPECT_EQ(cafe.book.venues, 3);
      EXPECT_EQ(cafe.coins, 500);
      EXPECT_EQ(sounds.back(), 2);
    }
  }
  Paint();
  EXPECT_NE(TextOf("ورود به شب 21"), nullptr);
  EXPECT_EQ(NodeFace(535, 340), 0xFFBD54);

  // Three venues are open, so index 3 would be next. The remaining 500 coins would not pay 9800
  // either, yet the realm check comes first and gives the message.
  d->zone = 4;  // not the next realm to open
  Paint();
  TapText("افتتاح شعبه  •  9800 سکه");
  EXPECT_EQ(d->toast, "ابتدا فصل قبل را کامل کن");
}

TEST_F(MapScreen, VenuePurchaseRefusedForWantOfCoins) {
  cafe.book.frontier = 11;
  cafe.coins = 100;
  d->zone = 1;
  Paint();
  TapText("افتتاح شعبه  •  1950 سکه");
  EXPECT_EQ(d->toast, "سکه کافی نیست یا این گزینه در دسترس نیست");
  EXPECT_EQ(sounds.back(), 3);
  EXPECT_EQ(cafe.book.venues, 1);
}

TEST_F(MapScreen, BossPicturesAndTheFrontierBossNode) {
  cafe.book.venues = 6;
  cafe.book.frontier = 6;
  std::set<std::string> bosses;
  for (int z = 0; z < 6; ++z) {
    d->zone = z;
    Paint();
    for (const Call& r : pen.calls)
      if (r.op == 'I' && r.s.rfind("boss", 0) == 0) {
        bosses.insert(r.s);
        // Boss k belongs to night 5k: boss3 is night 15, so (15 - 1) / 10 = 1 is its realm and 14
        // % 10 = 4 the fifth node. Two in each of six realms make the twelve.
        int n = std::stoi(r.s.substr(4)) * 5;
        int j = (n - 1) % 10;
        EXPECT_EQ((n - 1) / 10, z) << r.s;
        EXPECT_FLOAT_EQ(r.x + r.w / 2, Diner::NodeX[j] + 103) << r.s;
        EXPECT_FLOAT_EQ(r.w, 185);
      }
  }
  EXPECT_EQ(bosses.size(), 12u);
  d->zone = 0;
  Paint();
  EXPECT_EQ(NodeFace(443, 529), 0xAB4051) << "night 5, open but behind the frontier";
  EXPECT_EQ(TextColorAt("5", 443, 529), Diner::Cream);
  cafe.book.frontier = 5;
  Paint();
  EXPECT_EQ(NodeFace(443, 529), 0xFFBD54);
  EXPECT_EQ(TextColorAt("5", 443, 529), Diner::Ink);
  EXPECT_EQ(NodeFace(535, 340), Diner::Mint);
}

TEST_F(MapScreen, FinishedStoryReplaysTheLastNight) {
  cafe.book.venues = 6;
  cafe.book.frontier = 60;
  cafe.book.finished = true;
  d->zone = 5;
  Paint();
  TapText("بازپخش پایان داستان");
  EXPECT_EQ(d->page, Screen::Brief);
  EXPECT_EQ(cafe.night, 60);
  d->Home();
  d->zone = 4;
  Paint();
  EXPECT_NE(TextOf("ورود به شب 50"), nullptr);
}

TEST_F(MapScreen, StarTotalCountsEveryRealm) {
  // Stars are indexed by night less one, so these are nights 1, 16 and 60, and 3 + 1 + 2 = 6 out
  // of 60 * 3 = 180.
  cafe.book.stars[0] = 3;
  cafe.book.stars[15] = 1;
  cafe.book.stars[59] = 2;
  Paint();
  EXPECT_NE(TextOf("6 / ۱۸۰"), nullptr);
  const Call* s = TextOf("6 / ۱۸۰");
  EXPECT_FLOAT_EQ(s->y, 1070);
}

TEST_F(MapScreen, RouteStretchesOnTallScreens) {
  Paint();
  EXPECT_EQ(d->routeY, std::vector<int>(Diner::NodeY, Diner::NodeY + 10));
  d->Resize(200);
  Paint();
  // A node further down moves more: 340 becomes 365, but 529 becomes 601. The enter button below
  // takes the full 200.
  EXPECT_EQ(d->routeY, (std::vector<int>{365, 400, 450, 660, 601, 811, 858, 916, 1122, 1118}));
  EXPECT_NE(LinkAt(476, 1118), nullptr) << "node links follow the stretched route";
  EXPECT_NE(LinkAt(360, 1167 + 200), nullptr) << "the enter button is in the foot band";
}

TEST_F(MapScreen, MenuTilesOpenTheirScreens) {
  const Screen targets[4] = {Screen::Modes, Screen::Crew, Screen::Market, Screen::Guide};
  for (int k = 0; k < 4; ++k) {
    // Manual is set first so that the reset to the first guide page shows; all four tiles do it,
    // not just the guide's.
    d->manual = 3;
    Paint();
    Tap(104.0f + 171 * k, 1307);
    EXPECT_EQ(d->page, targets[k]);
    EXPECT_EQ(d->manual, 0);
    EXPECT_EQ(d->history.back(), Screen::Map);
    d->Back();
    EXPECT_EQ(d->page, Screen::Map);
  }
  Paint();
  Tap(342, 68);
  EXPECT_EQ(d->page, Screen::Language);
  d->Back();
  Paint();
  Tap(565, 68);
  EXPECT_EQ(d->page, Screen::Credits);
}
