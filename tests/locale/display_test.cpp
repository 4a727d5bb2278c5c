// Display text and shaping, over small dictionaries written here and the shipped letter forms.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "locale/locale.h"
#include "locale/utf16.h"
#include "tests/support/read_file.h"

using namespace tarragon;

namespace {

std::string Forms() {
  static const std::string forms =
      ReadFile(std::string(TARRAGON_SOURCE_DIR) + "/assets/data/Forms.txt");
  return forms;
}

std::string U8(std::u16string_view units) {
  return ToUtf8(units);
}

// Rows: key, Persian, English, Turkish, Arabic.
const char* const Fixture =
    "@liftFood\tغذا آماده است\tLift the food\tYemeği al\tارفع الطعام\n"
    "شب \tشب \tNight \tGece \tالليلة \n"
    "شب بعد\tشب بعد\tNext night\tSonraki gece\tالليلة التالية\n"
    " سکه\t سکه\t coins\t altın\t عملة\n"
    "دزد\tدزد\tThief\tHırsız\tاللص\n";

class LocaleTest : public testing::Test {
 protected:
  void SetUp() override { Locale::Init(Fixture, Forms()); }
};

TEST_F(LocaleTest, ARowGivesItsCellAndIsCachedPerKey) {
  EXPECT_EQ(Locale::Display("@liftFood", 1), "Lift the food");
  EXPECT_EQ(Locale::Display("@liftFood", 2), "Yemeği al");
  const size_t cached = Locale::Cached();
  EXPECT_EQ(Locale::Display("@liftFood", 2), "Yemeği al");
  EXPECT_EQ(Locale::Cached(), cached);
  EXPECT_EQ(Locale::Display("@liftFood", 0), Locale::Shape("غذا آماده است"));
}

TEST_F(LocaleTest, UnknownKeysAndUntranslatedPersianStayAsWritten) {
  for (int lang = 0; lang < 4; ++lang) EXPECT_EQ(Locale::Display("@nothing", lang), "@nothing");
  // Persian without a row: unchanged in Persian (only shaped), phrase by phrase elsewhere.
  EXPECT_EQ(Locale::Translate("دزد آمد", 0), "دزد آمد");
  EXPECT_EQ(Locale::Display("دزد آمد", 0), Locale::Shape("دزد آمد"));
  EXPECT_EQ(Locale::Translate("دزد آمد", 1), "Thief آمد");
  EXPECT_EQ(Locale::Translate("شب 7", 1), "Night 7");
  EXPECT_EQ(Locale::Translate("شب بعد", 2), "Sonraki gece");  // the longer key wins
  EXPECT_EQ(Locale::Translate("@شب 7", 1), "@شب 7");          // no phrases inside "@" keys
}

TEST_F(LocaleTest, WordKeysReplaceWholeWordsOnly) {
  struct Case {
    const char* text;
    const char* english;
  } cases[] = {
      {"9 سکه", "9 coins"},                    // end of text
      {"9 سکه برداشت", "9 coins برداشت"},      // a space follows
      {"9 سکهA", "9 coinsA"},                  // a Latin letter follows
      {"9 سکه5", "9 coins5"},                  // a digit follows
      {"9 سکهها", "9 سکهها"},                  // a longer word
      {"9 سکه‌ها", "9 سکه‌ها"},  // a word joined on with a non-joiner
  };
  for (const Case& c : cases) EXPECT_EQ(Locale::Translate(c.text, 1), c.english) << c.text;
}

// A counted word agrees with the number before it: English singular and plural, the five Arabic
// forms (the dual after a verb or a preposition in its oblique case), and one form in Persian and
// Turkish.
TEST(LocalePlural, CountedWordsAgreeWithTheirNumber) {
  Locale::Init(
      "فروش \tفروش \tEarn \tKazanç: \tاكسب \n"
      "جایزه  \tجایزه  \tPrize  \tÖdül  \tالجائزة  \n"
      "جریمه • \tجریمه • \tFine • \tCeza • \tغرامة • \n"
      " تا \t تا \t in \t \t خلال \n"
      " سکه\t سکه\t coin| coins\t altın\t عملة| عملتان| عملات| عملةً| عملتين\n"
      " ثانیه\t ثانیه\t s\t sn\t ثانية| ثانيتان| ثوانٍ| ثانيةً\n",
      Forms());
  struct Case {
    const char* text;
    int lang;
    const char* want;
  } cases[] = {
      {"فروش 1 سکه", 1, "Earn 1 coin"},
      {"فروش 2 سکه", 1, "Earn 2 coins"},
      {"فروش 0 سکه", 1, "Earn 0 coins"},
      {"فروش 11 سکه", 1, "Earn 11 coins"},
      {"فروش ۱ سکه", 1, "Earn ۱ coin"},  // Persian digits count too
      {"فروش 1.5 سکه", 1, "Earn 1.5 coins"},
      {"فروش 21 سکه", 1, "Earn 21 coins"},
      {"سکه", 1, "سکه"},
      {"1 سکه", 2, "1 altın"},
      {"40 سکه", 2, "40 altın"},
      {"1 سکه", 3, "1 عملة"},
      {"2 سکه", 3, "عملتان"},                  // the dual says "two" by itself
      {"فروش 2 سکه", 3, "اكسب عملتين"},        // the object of a verb
      {"فروش +2 سکه", 3, "اكسب +2 عملتين"},    // a signed figure keeps its numeral
      {"جایزه  2 سکه", 3, "الجائزة  عملتان"},  // a figure after two spaces stands alone
      {"جریمه • 2 سکه", 3, "غرامة • عملتان"},
      {"باران تا 2 سکه", 3, "باران خلال عملتين"},     // after a preposition
      {"باران تا 2 ثانیه", 3, "باران خلال ثانيتان"},  // a cell without the oblique dual
      {"فروش 3 سکه", 3, "اكسب 3 عملات"},
      {"3 سکه", 3, "3 عملات"},
      {"10 سکه", 3, "10 عملات"},
      {"11 سکه", 3, "11 عملةً"},
      {"99 سکه", 3, "99 عملةً"},
      {"100 سکه", 3, "100 عملة"},
      {"105 سکه", 3, "105 عملات"},
      {"0 سکه", 3, "0 عملات"},
      {"2 ثانیه", 3, "ثانيتان"},
      {"۲ ثانیه", 3, "ثانيتان"},
      {"2 ثانیه", 1, "2 s"},
      {"5 ثانیه", 3, "5 ثوانٍ"},
      {"15 ثانیه", 3, "15 ثانيةً"},
      {"5 ثانیه", 1, "5 s"},  // one form for every number
      {"5 ثانیه", 0, "5 ثانیه"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Locale::Translate(c.text, c.lang), c.want) << c.text << " in " << c.lang;
  EXPECT_EQ(Locale::Translate(" سکه", 1), " coins") << "no number: the plural";
}

// A fraction without words reads from the right in Persian and Arabic: the first number is drawn
// rightmost, each number still left to right; clocks, lone numbers and left-to-right languages
// keep their order.
TEST_F(LocaleTest, FractionsReadFromTheRightInRightToLeftLanguages) {
  struct Case {
    const char* text;
    int lang;
    const char* want;
  } cases[] = {
      {"12 / 21", 0, "۲۱ / ۱۲"}, {"12 / 21", 3, "٢١ / ١٢"}, {"12 / 21", 1, "12 / 21"},
      {"12 / 21", 2, "12 / 21"}, {"1/2", 0, "۲/۱"},         {"4 / 108", 3, "١٠٨ / ٤"},
      {"1:30", 0, "۱:۳۰"},       {"250", 3, "٢٥٠"},         {"/", 0, "/"},
  };
  for (const Case& c : cases) EXPECT_EQ(Locale::Display(c.text, c.lang), c.want) << c.text;
}

TEST_F(LocaleTest, DigitsFollowTheLanguage) {
  EXPECT_EQ(Locale::Display("12:30", 0), "۱۲:۳۰");
  EXPECT_EQ(Locale::Display("12:30", 3), "١٢:٣٠");
  EXPECT_EQ(Locale::Display("۱۲ ٥٠", 1), "12 50");
  // The Arabic percent sign lies in the Arabic block, so the text is also shaped: the lone
  // number group reads the same.
  EXPECT_EQ(Locale::Display("٥٠٪", 2), "50%");
  EXPECT_EQ(Locale::Display("٥٠٪", 3), "٥٠٪");
  // Any script's digits keep their value (Devanagari and fullwidth digits here).
  EXPECT_EQ(Locale::Display("\u0967\u0969 \uFF17", 1), "13 7");
}

// In Persian and Arabic a bullet is drawn as the same dot as the zero, so beside a number it
// must stand three spaces apart or "۱۲ باس • ۶" reads "۱۲ باس ۶۰"; between words, and in the
// other languages, it keeps the spaces it was written with.
TEST_F(LocaleTest, BulletsBesideNumbersStandApartInRightToLeftLanguages) {
  struct Case {
    const char* text;
    int lang;
    const char* want;  // before shaping
  } cases[] = {
      {"۶۰ مرحله • ۱۲ باس • ۶ شعبه", 0, "۶۰ مرحله   •   ۱۲ باس   •   ۶ شعبه"},
      {"بازرسی موفق • 28 تومان", 3, "بازرسی موفق   •   ٢٨ تومان"},  // a number after it only
      {"تمیز کن • ۴", 0, "تمیز کن   •   ۴"},                        // at the end of the text
      {"اعضا  ۲ از ۳  •  خستگی", 0, "اعضا  ۲ از ۳   •   خستگی"},    // two spaces are too few
      {"دور ۳     •   غذا", 0, "دور ۳     •   غذا"},                // wider gaps stay
      {"موسیقی • روشن", 0, "موسیقی • روشن"},
      {"موسیقی • روشن", 3, "موسیقی • روشن"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Locale::Display(c.text, c.lang), Locale::Shape(c.want)) << c.text;
  // No letters, so not shaped.
  EXPECT_EQ(Locale::Display("۱۲•۶", 0), "۱۲   •   ۶");
  EXPECT_EQ(Locale::Display("28•", 3), "٢٨   •");
  EXPECT_EQ(Locale::Display("60 nights • 12 bosses", 1), "60 nights • 12 bosses");
  EXPECT_EQ(Locale::Display("Gece 1 • 90 sn", 2), "Gece 1 • 90 sn");
}

TEST_F(LocaleTest, TitleTextsAreNeverConvertedOrCached) {
  for (int lang = 0; lang < 4; ++lang) {
    Locale::Display("@liftFood", lang);
    const size_t before = Locale::Cached();
    EXPECT_EQ(Locale::Display("TARRAGON   /   1.0.2", lang), "TARRAGON   /   1.0.2");
    EXPECT_EQ(Locale::Display("T A R R A G O N    /    1.0.2", lang),
              "T A R R A G O N    /    1.0.2");
    EXPECT_EQ(Locale::Cached(), before);
  }
}

// What the screens hand the painter without a copy is the display text itself, on a first call
// and from the cache, for title lines too.
TEST_F(LocaleTest, ShownTextsAreTheDisplayTexts) {
  for (int lang = 0; lang < 4; ++lang)
    for (const char* key : {"@liftFood", "دزد آمد", "TARRAGON   /   1.0.2", "شب 7"}) {
      Locale::Init(Fixture, Forms());
      const std::string first = Locale::Shown(key, lang);
      EXPECT_EQ(Locale::Display(key, lang), first) << key;
      EXPECT_EQ(Locale::Shown(key, lang), first) << key;
    }
}

TEST_F(LocaleTest, TheCacheEmptiesOnALanguageChangeAndWhenFull) {
  Locale::Display("a", 0);
  Locale::Display("b", 0);
  EXPECT_EQ(Locale::Cached(), 2u);
  Locale::Display("a", 2);
  EXPECT_EQ(Locale::Cached(), 1u);
  EXPECT_EQ(Locale::Previous(), 2);
  Locale::Display("a", 0);
  EXPECT_EQ(Locale::Cached(), 1u);
  EXPECT_EQ(Locale::Previous(), 0);

  for (int i = Locale::Cached(); i < 1801; ++i) Locale::Display("key " + std::to_string(i), 0);
  EXPECT_EQ(Locale::Cached(), 1801u);
  EXPECT_EQ(Locale::Display("one more", 0), "one more");
  EXPECT_EQ(Locale::Cached(), 1u);
}

TEST_F(LocaleTest, OutOfRangeLanguagesReadAsPersian) {
  EXPECT_EQ(Locale::Display("@liftFood", 9), Locale::Display("@liftFood", 0));
  EXPECT_EQ(Locale::Translate("@liftFood", -1), "غذا آماده است");
}

TEST(LocaleInit, ReadsTheResourcesAsWritten) {
  Locale::Init(
      "# a note without tabs\r\n"
      "k\tfa\ten\ttr\tar\r\n"
      "short\tfa\ten\n"
      "long\ta\tb\tc\td\te\n"
      "\tfa\ten\ttr\tar\n"
      " spaced \t fa \t en \t tr \t ar \n"
      "k\tfa2\ten2\ttr2\tar2",
      "ب\uFE8F\uFE90\uFE91\uFE92\r\nbad line\nاﺍﺎ--\nا\uFE8D\uFE8E--\n");
  EXPECT_EQ(Locale::Rows(), 2u);
  ASSERT_NE(Locale::Row("k"), nullptr);
  EXPECT_EQ((*Locale::Row("k"))[2], "en2");  // the later line wins
  EXPECT_EQ(Locale::Translate(" spaced ", 3), " ar ");
  EXPECT_EQ(Locale::Row("short"), nullptr);
  EXPECT_EQ(Locale::Row("long"), nullptr);
  EXPECT_EQ(Locale::Letters(), 2u);
  EXPECT_TRUE(Locale::Join(u'ب', u'ا'));
  EXPECT_FALSE(Locale::Join(u'ا', u'ب'));
}

TEST(LocaleInit, MalformedTextIsReplacedNotTrusted) {
  Locale::Init("", Forms());
  // Stray bytes, a truncated sequence and an encoded surrogate each become U+FFFD.
  EXPECT_EQ(Locale::Display("a\xFF b\xE2\x82", 1), "a\uFFFD b\uFFFD");
  EXPECT_EQ(Locale::Display("\xED\xA0\x80", 1), "\uFFFD");
  EXPECT_EQ(ToUtf8(u"\xD800x"), "\uFFFDx");
  // A character beyond the BMP survives as a surrogate pair, untouched by the shaper.
  EXPECT_EQ(Locale::Display("ب \U0001F600", 0), "\U0001F600 \uFE8F");
}

TEST(LocaleInit, DisplayBeforeAnyDictionaryShowsTheKeys) {
  Locale::Init("", "");
  EXPECT_EQ(Locale::Display("@liftFood", 1), "@liftFood");
  EXPECT_EQ(Locale::Display("night 12", 0), "night ۱۲");
}

TEST(LocaleClasses, ArabicLtrAndJoin) {
  Locale::Init("", Forms());
  EXPECT_TRUE(Locale::Arabic(u'ب'));
  EXPECT_TRUE(Locale::Arabic(u'\u066A'));
  EXPECT_FALSE(Locale::Arabic(u'\u0660'));
  EXPECT_FALSE(Locale::Arabic(u'\u06F5'));
  EXPECT_FALSE(Locale::Arabic(u'A'));
  for (char16_t c : std::u16string(u"0٥۵%+./:x×٪")) EXPECT_TRUE(Locale::Ltr(c)) << int(c);
  for (char16_t c : std::u16string(u" -X(،ب")) EXPECT_FALSE(Locale::Ltr(c)) << int(c);
  EXPECT_TRUE(Locale::Join(u'ب', u'ب'));
  EXPECT_TRUE(Locale::Join(u'ب', u'ا'));
  EXPECT_FALSE(Locale::Join(u'ا', u'ب'));  // alef never joins what follows
  EXPECT_FALSE(Locale::Join(u'ب', u'\u200C'));
  EXPECT_FALSE(Locale::Join(u'ب', u'ء'));  // hamza stands alone
}

class ShapeTest : public testing::Test {
 protected:
  void SetUp() override { Locale::Init("", Forms()); }
  static std::string S(std::u16string_view text) { return Locale::Shape(U8(text)); }
};

TEST_F(ShapeTest, LetterFormsAndVisualOrder) {
  struct Case {
    std::u16string_view in, out;
  } cases[] = {
      {u"", u""},
      {u"ب", u"\uFE8F"},                // isolated
      {u"بت", u"\uFE96\uFE91"},         // initial beh, final teh, beh on the right
      {u"ببب", u"\uFE90\uFE92\uFE91"},  // initial, medial, final
      {u"با", u"\uFE8E\uFE91"},         // alef takes its final form
      {u"اب", u"\uFE8F\uFE8D"},         // and never joins forward
      {u"ه\u0654", u"\uFBA4"},          // ezafe: heh with yeh above
      {u"به\u0654", u"\uFBA5\uFE91"},
      {u"ب\u0654", u"\uFE8F"},                        // a hamza above elsewhere is dropped
      {u"موقتاً", u"\uFE8E\uFE98\uFED7\uFEEE\uFEE3"},  // tanwin dropped, alef final
      {u"لا", u"\uFEFB"},                             // lam-alef, isolated
      {u"بلا", u"\uFEFC\uFE91"},                      // lam-alef, final
      {u"لآ", u"\uFEF5"},
      {u"لأ", u"\uFEF7"},
      {u"بلإ", u"\uFEFA\uFE91"},
      {u"ل\u200Cا", u"\uFE8D\uFEDD"},  // a non-joiner keeps lam and alef apart
      {u"ب\u200Cت", u"\uFE95\uFE8F"},  // both letters stand as at a word's edges
      {u"بAب", u"\uFE8FA\uFE8F"},      // an unlisted character breaks the joining
      {u"ب ب", u"\uFE8F \uFE8F"},
      {u"(ب)", u"(\uFE8F)"},  // parentheses mirrored and reversed
  };
  for (const Case& c : cases) EXPECT_EQ(S(c.in), U8(c.out)) << U8(c.in);
}

TEST_F(ShapeTest, NumbersAndLatinInsideRightToLeftText) {
  // Logical "ساعت 12:30 +15 x2 50٪ 1/2 3.5": every number group keeps its own order.
  const std::u16string shaped = ToUtf16(S(u"ب 12:30 +15 x2 50٪ 1/2 3.5"));
  EXPECT_EQ(shaped, u"3.5 1/2 50٪ x2 +15 12:30 \uFE8F");
  // Latin letters other than "x" follow the right-to-left order.
  EXPECT_EQ(S(u"ب abc"), U8(u"cba \uFE8F"));
  // Persian digits inside a sentence read left to right.
  EXPECT_EQ(S(u"سال ۱۴۰۳"), U8(u"۱۴۰۳ \uFEDD\uFE8E\uFEB3"));
}

}  // namespace
