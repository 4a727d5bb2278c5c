/*
 * Drives the language and credits pages with taps and reads the outcome from the recorded drawing
 * calls and callbacks. A test makes a controller in one language, opens a page, paints it and
 * taps; it paints again before tapping a new page, because painting lays out the links that taps
 * hit. Language picks are collected in chosen, and contacts that were opened or copied in
 * contacted.
 */
#include <gtest/gtest.h>

#include "tests/support/journey_fixture.h"

using namespace tarragon;
using namespace tarragon::journey;

namespace {

struct Languages : Screens {
  // The y of the row that shows language id.
  static float RowY(int id) {
    // The ids from top to bottom, in rows 138 apart: id 1 sits third, at 678 + 2 * 138 = 954, and
    // id 2 second, at 816. An unknown id gives -1.
    const int order[4] = {0, 2, 1, 3};
    for (int k = 0; k < 4; ++k)
      if (order[k] == id) return 678.0f + 138 * k;
    return -1;
  }
};

}  // namespace

TEST_F(Languages, FirstStartShowsUnmarkedRowsAndTheFootLine) {
  // With -1 no language has been chosen yet, so no row carries the mark and there is no back key:
  // only a row can leave the page.
  Make(-1);
  ASSERT_EQ(d->page, Screen::Language);
  Paint();
  EXPECT_EQ(CountImage("checkFood"), 0);
  EXPECT_EQ(CountImage("foodNext"), 4);
  EXPECT_NE(TextOf("TARRAGON   /   1.0.2"), nullptr);
  EXPECT_EQ(TextOf("بازگشت"), nullptr);
  EXPECT_EQ(d->links.size(), 4u) << "the four rows and nothing else";
  EXPECT_NE(TextOf("انتخاب زبان"), nullptr);

  Tap(360, RowY(1));
  EXPECT_EQ(d->lang, 1);
  EXPECT_FALSE(d->first);
  EXPECT_EQ(chosen, std::vector<int>{1});
  EXPECT_EQ(d->page, Screen::Map);

  Paint();
  Tap(342, 68);  // the language plate of the map
  ASSERT_EQ(d->page, Screen::Language);
  Paint();
  const Call* mark = ImageOf("checkFood");
  ASSERT_NE(mark, nullptr);
  EXPECT_FLOAT_EQ(mark->y + mark->h / 2, RowY(1));
  EXPECT_NE(TextOf("Choose a language"), nullptr);
  const Call* code = TextOf("EN");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->color, Diner::Ink);
  EXPECT_EQ(TextOf("FA")->color, Diner::Gold);
  // The page is in English by now, but the label is still given in Persian; the lookup translates
  // it.
  TapText("بازگشت");
  EXPECT_EQ(d->page, Screen::Map);
  EXPECT_EQ(chosen.size(), 1u);
}

TEST_F(Languages, RowsArePersianTurkishEnglishArabic) {
  Make(3);
  d->Open(Screen::Language);
  Paint();
  // Both arrays are in id order, not in the order of the rows; RowY makes the link. The names stay
  // in their own languages although the page is Arabic.
  const char* names[4] = {"فارسی", "English", "Türkçe", "العربية"};
  const char* codes[4] = {"FA", "EN", "TR", "AR"};
  for (int id = 0; id < 4; ++id) {
    const Call* name = TextOf(names[id]);
    ASSERT_NE(name, nullptr) << id;
    EXPECT_FLOAT_EQ(name->y, RowY(id)) << id;
    const Call* code = TextOf(codes[id]);
    ASSERT_NE(code, nullptr);
    EXPECT_FLOAT_EQ(code->y, RowY(id));
    EXPECT_FLOAT_EQ(code->x, 156);
  }
  Tap(360, RowY(2));
  EXPECT_EQ(d->lang, 2);
  EXPECT_EQ(chosen, std::vector<int>{2});
  EXPECT_EQ(d->page, Screen::Map);
}

TEST_F(Languages, CreditsOpenAndCopyTheContacts) {
  Make(1);
  d->Open(Screen::Credits);
  Paint();
  const std::string handle = "@" + d->contacts.handle;
  const Call* mail = nullptr;
  const Call* shown = nullptr;
  for (const Call& r : pen.calls) {
    if (r.op == 'T' && r.s == d->contacts.email) mail = &r;
    if (r.op == 'T' && r.s == handle) shown = &r;
  }
  ASSERT_NE(mail, nullptr) << "the address is drawn exactly as configured";
  ASSERT_NE(shown, nullptr);
  EXPECT_FLOAT_EQ(mail->y, 854);
  EXPECT_FLOAT_EQ(shown->y, 1064);

  // Each pair of keys lies 76 below its address, at 854 and 1064. The left key opens it and the
  // right one copies it, and the second value in contacted tells the two apart.
  Tap(216, 930);
  Paint();
  Tap(216, 1140);
  Paint();
  Tap(505, 1140);
  EXPECT_EQ(d->toast, "Copied");
  Paint();
  Tap(505, 930);
  ASSERT_EQ(contacted.size(), 4u);
  EXPECT_EQ(contacted[0], std::make_pair("mailto:" + d->contacts.email, false));
  EXPECT_EQ(contacted[1], std::make_pair(d->contacts.profile + d->contacts.handle, false));
  EXPECT_EQ(contacted[2], std::make_pair(handle, true)) << "the copy keeps the @";
  EXPECT_EQ(contacted[3], std::make_pair(d->contacts.email, true));
  Paint();
  TapText("بازگشت");
  EXPECT_EQ(d->page, Screen::Map);
}

TEST_F(Languages, CreditsInEveryLanguageKeepTheAddressesLatin) {
  for (int lang = 0; lang < 4; ++lang) {
    Make(lang);
    d->Open(Screen::Credits);
    Paint();
    int raw = 0;
    for (const Call& r : pen.calls)
      raw += r.op == 'T' && (r.s == d->contacts.email || r.s == "@" + d->contacts.handle);
    EXPECT_EQ(raw, 2) << lang;
    EXPECT_NE(TextOf(d->Words("دربارهٔ سازنده", "Creator", "Yapımcı", "عن المطوّر")), nullptr);
    EXPECT_NE(TextOf("T A R R A G O N    /    1.0.2"), nullptr);
  }
}

TEST_F(Languages, UnwiredContactOnlyShowsTheToast) {
  // With no contact handler wired, opening does nothing visible, while copying still shows its
  // toast.
  Make(0, false);
  d->Open(Screen::Credits);
  Paint();
  Tap(216, 930);
  EXPECT_EQ(d->page, Screen::Credits);
  EXPECT_LE(d->toastTime, 0);
  Paint();
  Tap(505, 1140);
  EXPECT_EQ(d->toast, "کپی شد");
  EXPECT_GT(d->toastTime, 0);
}

TEST_F(Languages, ContactConfiguration) {
  Make(1);
  EXPECT_EQ(d->contacts.email, Diner::ContactDefaults.email);
  // A comment line, a carriage return and a leading @ are all tolerated. LoadContacts returns the
  // number of accepted settings: three here, 0 for a refused line.
  const std::string good =
      "# creator\n"
      "email = night.cook@tarragon.example\r\n"
      "handle = @night_cook\n"
      "profile = https://messenger.example/\n";
  EXPECT_EQ(d->LoadContacts(good), 3);
  EXPECT_EQ(d->contacts.email, "night.cook@tarragon.example");
  EXPECT_EQ(d->contacts.handle, "night_cook");
  EXPECT_EQ(d->contacts.profile, "https://messenger.example/");

  // Anything that could turn the links into something else keeps the last good value.
  const char* bad[] = {
      "email = a@b.c?cc=x@evil.example",
      "email = two@at@signs.example",
      "email = spaced out@x.example",
      "handle = no spaces",
      "handle = ../../etc",
      "handle = ",
      "profile = javascript:alert(1)/",
      "profile = http://plain.example/",
      "profile = https://x.example/a b/",
      "profile = https://x.example/path",
      "unknown = https://x.example/",
      "no equals sign at all",
  };
  // The profile is joined to the handle with nothing between them, so it has to end in a slash; a
  // path without one is refused like the rest.
  for (const char* line : bad) EXPECT_EQ(d->LoadContacts(line), 0) << line;
  EXPECT_EQ(d->contacts.email, "night.cook@tarragon.example");
  EXPECT_EQ(d->contacts.handle, "night_cook");
  EXPECT_EQ(d->contacts.profile, "https://messenger.example/");

  d->Open(Screen::Credits);
  Paint();
  Tap(216, 1140);
  ASSERT_EQ(contacted.size(), 1u);
  EXPECT_EQ(contacted[0].first, "https://messenger.example/night_cook");
}

TEST_F(Languages, ShippedContactsResourceIsAccepted) {
  Make(1);
  std::string path = std::string(TARRAGON_SOURCE_DIR) + "/assets/data/Contacts.txt";
  // Binary mode hands the line ends over as stored, and the check below stops the test before a
  // null file is read.
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr) << path;
  std::string text;
  char buf[512];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  EXPECT_EQ(d->LoadContacts(text), 3);
}
