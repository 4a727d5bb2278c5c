// Every screen drawn in English, Turkish and Arabic over the shipped dictionary: a text that
// comes out with Persian left in it is a text (or a piece of a composed text) without a row.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "locale/locale.h"
#include "locale/utf16.h"
#include "screens/diner.h"
#include "tests/support/read_file.h"
#include "tests/support/recording_painter.h"

using namespace tarragon;

namespace {

// The two branches differ because Arabic shares most of its letters with Persian. In English and
// Turkish nearly the whole Arabic block and the presentation forms count as leftovers, while in
// Arabic only letters outside its own alphabet do.
bool Foreign(const std::string& shown, int lang) {
  for (char16_t c : ToUtf16(shown)) {
    if (lang < 3 && ((c >= 0x0600 && c <= 0x06FF) || c >= 0xFB50)) {
      // Variation selectors, U+FFFD and Persian digits fall inside the tested ranges without being
      // Persian words. Surrogate halves lie below 0xFB50, so emoji pass too.
      if (!(c >= 0xFE00 && c <= 0xFE0F) && c != 0xFFFD && !(c >= 0x06F0 && c <= 0x06F9)) {
        return true;
      }
    }
    // Shown text is already shaped, so the joined forms of these letters are listed beside the
    // plain ones.
    if (lang == 3 && std::u16string_view(u"پچژگکی\uFB56\uFB57\uFB58\uFB59\uFB7A\uFB7B\uFB7C"
                                         u"\uFB7D\uFB8A\uFB8B\uFB92\uFB93\uFB94\uFB95\uFB8E\uFB8F"
                                         u"\uFB90\uFB91\uFBFC\uFBFD\uFBFE\uFBFF")
                             .find(c) != std::u16string_view::npos) {
      return true;
    }
  }
  return false;
}

class LocaleScreens : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    // The dictionary must be loaded before the language names pass through Display, because
    // allowed has to hold them exactly as the painter receives them.
    const std::string data = std::string(TARRAGON_SOURCE_DIR) + "/assets/data/";
    Locale::Init(ReadFile(data + "Dictionary.txt"), ReadFile(data + "Forms.txt"));
    lang = GetParam();
    // The language names stay in their own script on every screen.
    for (const char* name : {"فارسی", "العربية"}) allowed.insert(Locale::Display(name, lang));
  }

  // Every text call counts towards drawn, even an allowed one, while bad is a set, so a text
  // repeated on many screens is reported once.
  void Paint(Diner& d) {
    test_support::RecordingPainter pen;
    d.Draw(pen);
    for (const test_support::Call& c : pen.calls) {
      if (c.op != 'T') continue;
      if (!allowed.count(c.s) && Foreign(c.s, lang)) bad.insert(c.s);
      drawn++;
    }
  }

  // Each test calls this last. Without the count, screens that drew nothing would pass with an
  // empty bad set.
  void Report() {
    EXPECT_GT(drawn, 200u);  // the screens really drew their texts
    for (const std::string& text : bad) ADD_FAILURE() << "untranslated: " << text;
  }

  int lang = 1;
  std::set<std::string> allowed;
  std::set<std::string> bad;
  size_t drawn = 0;
};

TEST_P(LocaleScreens, JourneyScreensAreTranslated) {
  Cafe cafe;
  cafe.coins = 5000;
  // A half-played book: some crew hired and some not, one member resting and one low on stamina,
  // so that the pages show their different states.
  cafe.book.frontier = 23;
  cafe.book.venues = 3;
  for (int i = 0; i < 6; ++i) cafe.book.hired[i] = i % 2 == 0;
  cafe.book.team = {0, 2};
  cafe.book.rest[2] = true;
  cafe.book.stamina[0] = 3;
  cafe.book.licenses[0] = true;
  Diner d(cafe, lang);
  for (int z = 0; z < 6; ++z) {
    d.page = Screen::Map;
    d.zone = z;
    Paint(d);
  }
  for (Screen s :
       {Screen::Modes, Screen::Crew, Screen::Market, Screen::Language, Screen::Credits}) {
    d.page = s;
    Paint(d);
  }
  for (int m = 0; m < 5; ++m) {
    d.page = Screen::Guide;
    d.manual = m;
    Paint(d);
  }
  // Briefings of an ordinary night, a boss night, the endless, survival and daily runs.
  for (auto [night, kind] : {std::pair{1, 0}, {12, 0}, {15, 0}, {20, 0}, {1, 1}, {1, 2}, {1, 3}}) {
    d.Go(night, kind);
    Paint(d);
    d.page = Screen::Pause;
    Paint(d);
    d.page = Screen::Confirm;
    Paint(d);
    // Finish settles the run before its results are painted. Nothing was served, so these are the
    // lost results.
    cafe.Finish();
    d.page = Screen::Results;
    Paint(d);
    d.Home();
  }
  // Won nights: the next night, the next branch, the end of the story.
  cafe.book.frontier = 60;
  cafe.book.venues = 6;
  for (int night : {7, 10, 25, 60}) {
    d.Go(night, 0);
    cafe.started = true;
    // 99 is above every goal these four nights can have, so Finish settles each as won.
    cafe.served = 99;
    cafe.Finish();
    d.page = Screen::Results;
    Paint(d);
    d.Home();
  }
  Report();
}

TEST_P(LocaleScreens, FloorPagesAreTranslated) {
  Cafe cafe;
  cafe.coins = 5000;
  cafe.book.frontier = 30;
  cafe.book.venues = 3;
  Diner d(cafe, lang);
  for (auto [night, kind] : {std::pair{3, 0}, {15, 0}, {20, 0}, {25, 0}, {1, 1}, {1, 3}}) {
    d.Go(night, kind);
    d.page = Screen::Floor;
    Paint(d);
    cafe.started = true;
    // The floor is painted both during the entrance and after it.
    cafe.entry = 0;
    Paint(d);
    cafe.freeze = 3;
    Paint(d);
    cafe.freeze = 0;
    // The clock is put back after the dawn picture so that later pictures do not inherit it.
    const float time = cafe.time;
    cafe.time = 10;  // dawn
    Paint(d);
    cafe.time = time;
    d.prep = 3;
    Paint(d);
    d.prep = 0;
    Paint(d);
    d.prep = -1;
    for (int incident = 0; incident < 6; ++incident) {
      cafe.incident = incident;
      cafe.warning = 2.5f;
      Paint(d);
      // Each incident is painted twice, first announced and then under way, with the other timer
      // at zero.
      cafe.warning = 0;
      cafe.hazard = 4;
      Paint(d);
      cafe.hazard = 0;
    }
    cafe.incident = -1;
    for (Screen s : {Screen::Shop, Screen::Furniture, Screen::Expand, Screen::Challenge,
                     Screen::Difficulty, Screen::Place}) {
      d.page = s;
      Paint(d);
    }
    d.Home();
  }
  Report();
}

// Language 0 is Persian, the language of the keys, so it has nothing to check.
INSTANTIATE_TEST_SUITE_P(Languages, LocaleScreens, testing::Values(1, 2, 3));

}  // namespace
