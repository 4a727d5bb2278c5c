// The shipped "Dictionary" and "Forms": their format, and that every text the game draws has a
// row whose translations come out whole. The coverage check reads the game's own source, so it
// keeps holding as screens are added.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "content/content.h"
#include "locale/locale.h"
#include "locale/unicode_classes.h"
#include "locale/utf16.h"
#include "platform/headless/protocol.h"

using namespace tarragon;

namespace {

std::string ReadFile(const std::filesystem::path& path) {
  // Binary mode keeps carriage returns on every platform, so the check for '\r' in the row test
  // can see them.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Source(const std::string& relative) {
  return ReadFile(std::filesystem::path(TARRAGON_SOURCE_DIR) / relative);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream s(text);
  // getline adds no empty line for a newline at the end of the text, and it leaves a '\r' in
  // place.
  for (std::string line; std::getline(s, line);) lines.push_back(line);
  return lines;
}

bool HasArabicLetter(const std::string& text) {
  for (char16_t c : ToUtf16(text)) {
    // The range of letters is decided by Locale itself, so these checks and the game agree on what
    // counts as Arabic script.
    if (Locale::Arabic(c)) return true;
  }
  return false;
}

// Letters and digits that Persian uses and Arabic does not.
bool HasPersianOnly(const std::string& text) {
  for (char16_t c : ToUtf16(text)) {
    // The last two letters look much like the Arabic kaf and yeh but have code points of their
    // own, U+06A9 and U+06CC against U+0643 and U+064A, so a cell typed with the Persian ones is
    // found.
    if (std::u16string_view(u"پچژگکی").find(c) != std::u16string_view::npos) return true;
    if (c >= u'\u06F0' && c <= u'\u06F9') return true;
  }
  return false;
}

// The interface has one word for a realm, "شعبه"; a few guide lines of the source still say
// "منطقه", and their Persian cells read the interface's word.
constexpr std::string_view RealmWord = "شعبه", OldRealmWord = "منطقه";

std::string WithRealmWord(std::string text) {
  // The search goes on behind the word just put in, so text already replaced is not scanned again.
  for (size_t at = text.find(OldRealmWord); at != std::string::npos;
       at = text.find(OldRealmWord, at + RealmWord.size()))
    text.replace(at, OldRealmWord.size(), RealmWord);
  return text;
}

// The two files are read once for the suite, but the Locale tables are rebuilt from them before
// each test. Locale is shared by the whole process and the last test empties it on purpose, so
// without SetUp the outcome would depend on the order of the tests.
class ShippedLocale : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    dictionary = Source("assets/data/Dictionary.txt");
    forms = Source("assets/data/Forms.txt");
  }
  void SetUp() override { Locale::Init(dictionary, forms); }
  static std::string dictionary;
  static std::string forms;
};
std::string ShippedLocale::dictionary;
std::string ShippedLocale::forms;

TEST_F(ShippedLocale, EveryRowIsWellFormedAndUnique) {
  std::map<std::string, size_t> seen;
  size_t number = 0;
  for (const std::string& line : SplitLines(dictionary)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    // The cells are the key, then Persian, English, Turkish and Arabic. Languages are numbered
    // from 0, so the text of language n stands in cell n + 1.
    std::vector<std::string> cells;
    std::stringstream s(line);
    for (std::string cell; std::getline(s, cell, '\t');) cells.push_back(cell);
    // getline yields no cell after a final tab, so it is added by hand. A row with four filled
    // cells and a trailing tab then counts as five and is reported for its empty Arabic cell, not
    // for its length.
    if (!line.empty() && line.back() == '\t') cells.push_back("");
    // An ASSERT, because the checks below index all five cells.
    ASSERT_EQ(cells.size(), 5u) << "line " << number << ": " << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << "line " << number;
    for (const std::string& cell : cells) EXPECT_FALSE(cell.empty()) << "line " << number;
    // emplace leaves the first entry in place on a duplicate, so the message can name the line
    // where the key first stood.
    EXPECT_TRUE(seen.emplace(cells[0], number).second)
        << "line " << number << " repeats line " << seen[cells[0]] << ": " << cells[0];
    // Names kept in their own script repeat one text in every column; all other rows are in the
    // language of their column.
    const bool same = cells[1] == cells[2] && cells[2] == cells[3] && cells[3] == cells[4];
    if (!same) {
      EXPECT_FALSE(HasArabicLetter(cells[2])) << "English, line " << number;
      EXPECT_FALSE(HasArabicLetter(cells[3])) << "Turkish, line " << number;
      EXPECT_FALSE(HasPersianOnly(cells[4])) << "Arabic, line " << number;
    }
    // A key without '@' is the Persian text itself, so its Persian cell must repeat it, apart from
    // the realm word. Keys with '@' are symbolic and have no such tie.
    if (cells[0][0] != '@') {
      EXPECT_EQ(WithRealmWord(cells[0]), cells[1]) << "line " << number;
    }
    // This holds for the '@' rows as well, which the comparison above passes over.
    EXPECT_EQ(cells[1].find(OldRealmWord), std::string::npos) << "realm word, line " << number;
  }
  // Locale's own parser must arrive at the same number of rows; one it dropped would show here.
  EXPECT_EQ(Locale::Rows(), seen.size());
}

TEST_F(ShippedLocale, FormsAreFiveUnitsOfPresentationForms) {
  size_t entries = 0;
  for (const std::string& line : SplitLines(forms)) {
    if (line.empty() || line[0] == '#') continue;
    const std::u16string units = ToUtf16(line);
    // The count is in UTF-16 units: the letter first, then its four forms. A character outside the
    // basic plane would take two units and break the count.
    ASSERT_EQ(units.size(), 5u) << line;
    EXPECT_TRUE(Locale::Arabic(units[0])) << line;
    for (size_t i = 1; i < 5; ++i) {
      const char16_t f = units[i];
      // A dash marks a form the letter does not have. Anything else must lie in the Unicode blocks
      // Arabic Presentation Forms-A or Forms-B.
      EXPECT_TRUE(f == u'-' || (f >= 0xFB50 && f <= 0xFDFF) || (f >= 0xFE70 && f <= 0xFEFF))
          << line;
    }
    // The first form may not be a dash, so each letter has at least one shape to draw.
    EXPECT_NE(units[1], u'-') << line;
    ++entries;
  }
  EXPECT_EQ(Locale::Letters(), entries);
  // The Persian letters, the Arabic ones Persian lacks, the hamza forms and every alef.
  for (char16_t c : std::u16string(u"پچژگکیۀةىئؤءآأإاٱ")) {
    const std::string letter = ToUtf8(std::u16string(1, c));
    // The letter's own code is not a presentation form, so a shaped result has to differ from it.
    EXPECT_NE(Locale::Shape(letter), letter) << letter;
  }
}

// String literals of a C++ source, escapes decoded, adjacent literals joined.
struct Literal {
  std::string text;
  // When several literals were joined this is the line of the first, which is where a failure
  // message points.
  int line;
};

// One pass with a single index: each branch consumes a whole comment, character literal or string
// before the next character is looked at, so a quote inside one of them cannot open a string. The
// order of the branches matters, since raw strings must be recognised at their R before the plain
// quote is reached.
std::vector<Literal> Literals(const std::string& src) {
  std::vector<Literal> out;
  bool joinable = false;  // only whitespace and comments since the last literal
  int line = 1;
  for (size_t i = 0; i < src.size();) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
      // The index stops on the newline and not behind it, so the first branch counts the line. A
      // comment leaves joinable alone, so literals on both sides of it still join.
      i = src.find('\n', i);
      if (i == std::string::npos) break;
    } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
      const size_t end = src.find("*/", i + 2);
      if (end == std::string::npos) break;
      // The index jumps over the comment in one step, so its newlines have to be counted here or
      // later line numbers would be too small.
      for (size_t k = i; k < end; ++k) line += src[k] == '\n';
      i = end + 2;
    } else if (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(src[i - 1])))) {
      // An escape is skipped as two characters, so that '\'' does not end early. A quote right
      // after a letter or digit, as in 1'000, is taken for a digit separator and falls to the last
      // branch.
      ++i;
      while (i < src.size() && src[i] != '\'') i += src[i] == '\\' ? 2 : 1;
      ++i;
      joinable = false;
    } else if (c == 'R' && i + 1 < src.size() && src[i + 1] == '"') {
      const size_t open = src.find('(', i);
      // A raw string may carry a delimiter: for R"x(text)x" the part between quote and parenthesis
      // is x, so the end to look for is )x" and a plain )" inside the text does not close it.
      const std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
      const size_t end = src.find(close, open);
      std::string text = src.substr(open + 1, end - open - 1);
      for (char k : text) line += k == '\n';
      out.push_back({text, line});
      i = end + close.size();
      joinable = false;
    } else if (c == '"') {
      std::string text;
      const int at = line;
      for (++i; i < src.size() && src[i] != '"'; ++i) {
        if (src[i] != '\\') {
          text.push_back(src[i]);
          continue;
        }
        // The index moves onto the character behind the backslash, so an escaped quote cannot end
        // the loop.
        const char e = src[++i];
        if (e == 'n') {
          text.push_back('\n');
        } else if (e == 't') {
          text.push_back('\t');
        } else if (e == 'u' || e == 'U') {
          const int digits = e == 'u' ? 4 : 8;
          const char32_t code = std::stoul(src.substr(i + 1, digits), nullptr, 16);
          std::u16string units;
          // Codes above U+FFFF need a surrogate pair in UTF-16. For U+1F600 the remainder is
          // 0xF600: its upper bits give 0x3D and so 0xD83D, its lower ten bits give 0x200 and so
          // 0xDE00.
          if (code >= 0x10000) {
            units = {char16_t(0xD800 + ((code - 0x10000) >> 10)),
                     char16_t(0xDC00 + ((code - 0x10000) & 0x3FF))};
          } else {
            units = {char16_t(code)};
          }
          text += ToUtf8(units);
          // This leaves the index on the last hex digit; the loop's own step then moves past it.
          i += digits;
        } else {
          // What is left, such as an escaped quote or backslash, stands for itself.
          text.push_back(e);
        }
      }
      ++i;
      // The compiler joins adjacent literals, and the dictionary is asked for the joined text, so
      // a long sentence split over several source lines has to become one entry.
      if (joinable && !out.empty()) {
        out.back().text += text;
      } else {
        out.push_back({text, at});
      }
      joinable = true;
    } else {
      // Whitespace keeps a join possible, while any other character ends it: "a" "b" is one
      // literal and "a", "b" are two.
      if (!std::isspace(static_cast<unsigned char>(c))) joinable = false;
      ++i;
    }
  }
  return out;
}

std::vector<std::filesystem::path> GameSources() {
  std::vector<std::filesystem::path> files;
  for (const char* dir : {"app", "model", "content", "screens"}) {
    const auto root = std::filesystem::path(TARRAGON_SOURCE_DIR) / dir;
    // The directory iterator would throw on a folder that does not exist.
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      const auto ext = entry.path().extension();
      if (ext == ".cpp" || ext == ".h") files.push_back(entry.path());
    }
  }
  return files;
}

// Display keys handed as a whole literal to the drawing and message helpers: T("goal"),
// Tell("pan"), Button("back", ...), Pad("rotate", ...). A literal that is only the start of a key
// ("level" + n) is left to the list of composed keys.
std::vector<std::pair<std::string, std::string>> KeyCalls(const std::string& src) {
  std::vector<std::pair<std::string, std::string>> found;
  auto ident = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
  for (const std::string call : {"T", "Tell", "Button", "Pad"}) {
    const std::string open = call + "(";
    for (size_t at = src.find(open); at != std::string::npos; at = src.find(open, at + 1)) {
      // The match must not be the tail of a longer name: ST("x") contains T("x") but is a
      // different call.
      if (at > 0 && ident(src[at - 1])) continue;
      size_t i = at + open.size();
      while (i < src.size() && std::isspace(static_cast<unsigned char>(src[i]))) ++i;
      if (i >= src.size() || src[i] != '"') continue;
      const size_t from = ++i;
      while (i < src.size() && std::isalnum(static_cast<unsigned char>(src[i]))) ++i;
      // A key is a run of letters and digits that starts with a letter and is closed by a quote
      // right away. Literals with spaces, an '@' or Persian text drop out here; those with '@' or
      // Arabic script are picked up through Literals instead.
      if (i == from || i >= src.size() || src[i] != '"' ||
          !std::isalpha(static_cast<unsigned char>(src[from]))) {
        continue;
      }
      const std::string key = src.substr(from, i - from);
      ++i;
      while (i < src.size() && std::isspace(static_cast<unsigned char>(src[i]))) ++i;
      // A comma or closing parenthesis shows that the literal is the whole argument; a plus sign
      // means that the key is still being composed.
      if (i < src.size() && (src[i] == ',' || src[i] == ')')) found.emplace_back(call, key);
    }
  }
  return found;
}

TEST_F(ShippedLocale, LiteralScannerJoinsAndDecodes) {
  const auto found = Literals(
      "// \"skip\"\nauto a = \"x\\u200Cy\" \"z\"; char q = '\"'; /* \"no\" */ f(\"@k\");\n");
  // Two remain because the quoted words in both comments and the quote inside the character
  // literal are passed over.
  ASSERT_EQ(found.size(), 2u);
  // The escape became the real zero-width non-joiner and the neighbouring "z" was joined on.
  EXPECT_EQ(found[0].text, "x\u200Cyz");
  EXPECT_EQ(found[1].text, "@k");
  const auto keys = KeyCalls("T(\"goal\", 1); Tell( \"pan\" ); T(\"level\" + n); ST(\"x\");");
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].second, "goal");
  EXPECT_EQ(keys[1].second, "pan");
}

TEST_F(ShippedLocale, EveryTextInTheCodeHasARow) {
  std::vector<std::string> missing;
  // A key passes when it has a row and the cells of all four languages are filled. Failures are
  // gathered, so one run lists every missing text with its place.
  auto require = [&](const std::string& key, const std::string& where) {
    const auto* row = Locale::Row(key);
    bool whole = row != nullptr;
    for (size_t i = 1; whole && i < 5; ++i) whole = !(*row)[i].empty();
    if (!whole) missing.push_back(where + ": \"" + key + "\"");
  };
  for (const auto& file : GameSources()) {
    const std::string src = ReadFile(file);
    const std::string name = std::filesystem::relative(file, TARRAGON_SOURCE_DIR).string();
    for (const Literal& literal : Literals(src)) {
      const std::string where = name + ":" + std::to_string(literal.line);
      // Text in Arabic script is its own key in the dictionary, so the literal is looked up as it
      // stands.
      if (HasArabicLetter(literal.text)) require(literal.text, where);
      // A lone "@" is a prefix and not a key, hence the length check.
      if (literal.text.size() > 1 && literal.text[0] == '@') require(literal.text, where);
    }
    // The helpers take the key without its '@', which is added for the lookup. KeyCalls keeps no
    // line numbers, so the message names the file and the helper.
    for (const auto& [call, key] : KeyCalls(src)) require("@" + key, name + " " + call + "()");
  }
  for (const std::string& m : missing) ADD_FAILURE() << "no dictionary row for " << m;
}

// The display keys the screens draw, including the composed ones ("level" + 0..2 and so on).
std::vector<std::string> DisplayKeys() {
  // This list is kept by hand. A key composed at run time is not a whole literal in the source, so
  // the source scan cannot find it, and a new one has to be added here to be covered.
  std::vector<std::string> keys = {
      "liftFood",   "burned",      "max",         "bought",    "coins",      "charge",
      "unlock",     "instantDone", "full",        "busy",      "washHint",   "washed",
      "stored",     "hireHint",    "charging",    "pet",       "fed",        "waiting",
      "need",       "bothNeeded",  "buyHint",     "collect",   "added",      "notyet",
      "collected",  "inuse",       "needMore",    "sold",      "blocked",    "placed",
      "rearranged", "moveHint",    "drag",        "clear",     "goal",       "lift",
      "wash",       "capacity",    "cancelSkill", "flash",     "coolLabel",  "hireBtn",
      "pickFlash",  "start",       "crowded",     "combo",     "foodMenu",   "store",
      "lab",        "active",      "power",       "help",      "late",       "expand",
      "shop",       "back",        "pickMode",    "modeAfter", "modeBefore", "waveTip",
      "design",     "sets",        "more",        "renovate",  "mission",    "edit",
      "goBack",     "table",       "chair",       "dragHelp",  "moveOne",    "moveAll",
      "rotate",     "getVIP",      "no",          "undo",      "bestSpot",   "finish",
      "save",       "buyHere",     "base",        "expanded",  "extraSpace", "planHint",
      "close",      "bigger",      "quick",       "quickHelp", "autoPrize",  "night",
      "pan"};
  // Both ends are included: ("level", 0, 2) adds level0, level1 and level2.
  auto composed = [&](const char* stem, int from, int to) {
    for (int i = from; i <= to; ++i) keys.push_back(stem + std::to_string(i));
  };
  composed("level", 0, 2);
  composed("upgrade", 0, 4);
  composed("tip", 0, 3);
  composed("skill", 0, 3);
  composed("rule", 0, 2);
  composed("name", 1, 10);
  composed("perk", 1, 10);
  composed("wing", 1, 3);
  return keys;
}

TEST_F(ShippedLocale, EveryDisplayKeyAndTableTextHasARow) {
  for (const std::string& key : DisplayKeys()) {
    EXPECT_NE(Locale::Row("@" + key), nullptr) << key;
    // Languages 1 and 2 are English and Turkish, where an Arabic letter means that some Persian
    // was left standing. Arabic is left out because its own letters would trip the check.
    for (int lang = 1; lang < 3; ++lang) {
      EXPECT_FALSE(HasArabicLetter(Locale::Display("@" + key, lang))) << key << " " << lang;
    }
  }
  std::vector<std::string> texts;
  // Just the first four cells of a realm are looked up, as are two of a role and the first and
  // third of a special; other cells of those rows are not checked here.
  for (const auto& r : Content::Realms) texts.insert(texts.end(), r.begin(), r.begin() + 4);
  for (const auto& r : Content::Monsters) texts.insert(texts.end(), r.begin(), r.end());
  for (const auto& r : Content::Roles) texts.insert(texts.end(), r.begin(), r.begin() + 2);
  for (const auto& r : Content::Specials) texts.insert(texts.end(), {r[0], r[2]});
  for (const auto& r : Content::Incidents) texts.insert(texts.end(), r.begin(), r.end());
  texts.insert(texts.end(), Content::DailyRules.begin(), Content::DailyRules.end());
  texts.insert(texts.end(), Content::ModeNames.begin(), Content::ModeNames.end());
  for (const auto& r : Content::Dispatches) texts.insert(texts.end(), r.begin(), r.end());
  for (const std::string& text : texts) {
    // Table cells may be empty, and an empty cell needs no row.
    if (!text.empty()) {
      EXPECT_NE(Locale::Row(text), nullptr) << text;
    }
  }
}

// Every text the screens and the model build by joining pieces, with sample numbers.
std::vector<std::string> ComposedTexts() {
  // These texts have no literal of their own in full, so they test Display on joined pieces. Latin
  // and Persian digits occur side by side, and the double spaces and bullets belong to the text.
  std::vector<std::string> t = {
      "دزد 9 سکه برداشت",
      "موش‌ها 12 سکه بردند",
      "جریمهٔ نظافت • 18 سکه",
      "شب 12",
      "فصل 2 از ۶",
      "57 / ۱۸۰",
      "افتتاح شعبه  •  1950 سکه",
      "ورود به شب 7",
      "ادامه از شب 7",
      "رکورد  25",
      "جایزهٔ امروز  145 سکه",
      "فرصت تا خروج 5 مهمان",
      "شب 7   •   90 ثانیه",
      "85 ثانیه",
      "تیم  2 از ۳",
      "رکورد قبلی  40",
      "تحویل 12 سفارش",
      "فروش 300 سکه",
      "3 / ۵",
      "بهترین رکورد  40",
      "بهترین نتیجه  3 ستاره",
      "اعضای فعال  2 از ۳  •  خستگی از شب ۱۰",
      "85٪",
      "توان 240",
      "استخدام  165",
      "خرید دستور  490",
      "270 سکه",
      "توقف زمان   5",
      "فرصت باقی‌مانده  3",
      "نبرد  4 از ۱۲",
      "عالی!  × 3",
      "زنجیره  × 4",
      "تعمیر ×3",
      "سس  4",
      "طلسم 6",
      "دور 2   •   غذای آماده را روی کارت تحویل بده",
  };
  for (const auto& r : Content::Roles) t.push_back(r[0] + " در حال استراحت است");
  for (const auto& r : Content::Incidents) {
    t.push_back(r[0] + " تا 3 ثانیه");
    t.push_back(r[1] + " • 7");
  }
  for (const auto& r : Content::Realms) t.push_back("دستور ویژهٔ " + r[0]);
  for (size_t k = 1; k < Content::Specials.size(); ++k) {
    t.push_back(Content::Specials[k][0] + " • " + Content::Specials[k][2]);
  }
  for (const auto& page : Content::GuidePages) t.insert(t.end(), page.begin(), page.end());
  return t;
}

TEST_F(ShippedLocale, ComposedTextsComeOutWholeInEveryLanguage) {
  for (const std::string& text : ComposedTexts()) {
    // Language 0 is the Persian the texts are written in, so the translations start at 1.
    for (int lang = 1; lang < 4; ++lang) {
      const std::string shown = Locale::Display(text, lang);
      if (lang < 3) {
        EXPECT_FALSE(HasArabicLetter(shown)) << lang << ": " << text << " -> " << shown;
      } else {
        // Arabic output is made of Arabic letters, so leftovers can be told just by the letters
        // and digits that Persian alone uses.
        EXPECT_FALSE(HasPersianOnly(shown)) << text << " -> " << shown;
      }
    }
  }
  // The checks above find untranslated remains but not wrong words or word order, so a few results
  // are compared in full.
  EXPECT_EQ(Locale::Display("دزد 9 سکه برداشت", 1), "Thief took 9 coins");
  EXPECT_EQ(Locale::Display("دونده • صبر کوتاه‌تر  (شب 2)", 1),
            "Runner • Shorter patience  (night 2)");
  EXPECT_EQ(Locale::Display("قطع برق تا 3 ثانیه", 2), "Elektrik kesintisi: 3 sn");
  // The thief's name must not be read as the start of the thief's flash message.
  EXPECT_EQ(Locale::Display(Content::Specials[4][0] + " • " + Content::Specials[4][2], 1),
            "Thief • Steals up to 15 coins if he leaves");
}

// Two of a thing in Arabic: the oblique dual as the object of a verb, after a preposition or
// completing a noun; the nominative where the figure stands alone.
TEST_F(ShippedLocale, ArabicDualsTakeTheirCase) {
  const struct {
    const char* text;
    const char* arabic;
  } cases[] = {
      {"دزد 2 سکه برداشت", "سرق اللص عملتين"},
      {"موش‌ها 2 سکه بردند", "سرقت الفئران عملتين"},
      {"فروش 2 سکه", "اكسب عملتين"},
      {"تحویل 2 سفارش", "سلّم طلبين"},
      {"فرصت تا خروج 2 مهمان", "تخرج بعد خسارة ضيفين"},
      {"قطع برق تا 2 ثانیه", "انقطاع الكهرباء خلال ثانيتين"},
      {"جایزهٔ امروز  2 سکه", "جائزة اليوم  عملتان"},
      {"جریمهٔ نظافت • 2 سکه", "غرامة النظافة • عملتان"},
      {"بهترین نتیجه  2 ستاره", "أفضل نتيجة  نجمتان"},
      {"2 سکه", "عملتان"},
  };
  // No expected text contains the figure 2, because the dual word itself says two. The same coins
  // end in عملتين or عملتان depending on their place in the sentence.
  for (const auto& c : cases) EXPECT_EQ(Locale::Translate(c.text, 3), c.arabic) << c.text;
  // Every counted word of the shipped dictionary has all five Arabic forms.
  for (const std::string& line : SplitLines(dictionary)) {
    // Arabic is the last column, so it starts behind the last tab. For a line without a tab, npos
    // + 1 wraps round to 0 and the whole line is examined.
    const size_t tab = line.rfind('\t');
    const std::string arabic = line.substr(tab + 1);
    if (arabic.find('|') != std::string::npos) {
      // Four bars separate five forms.
      EXPECT_EQ(std::count(arabic.begin(), arabic.end(), '|'), 4) << line;
    }
  }
}

TEST_F(ShippedLocale, EveryLetterTheTextsUseHasForms) {
  std::set<char16_t> letters;
  auto collect = [&](const std::string& text) {
    for (char16_t c : ToUtf16(text)) {
      // Vowel signs and other non-spacing marks sit on a letter and do not join, so they need no
      // forms.
      if (Locale::Arabic(c) && !NonSpacingMark(c)) letters.insert(c);
    }
  };
  // Whole lines are collected, which takes in the keys and every language column at once.
  for (const std::string& line : SplitLines(dictionary)) collect(line);
  for (const auto& file : GameSources()) {
    for (const Literal& literal : Literals(ReadFile(file))) collect(literal.text);
  }
  // Punctuation of the Arabic block has no joining forms.
  for (char16_t c : std::u16string(u"\u060C\u061B\u061F\u066A\u066B\u066C\u06D4")) letters.erase(c);
  for (char16_t c : letters) {
    const std::string letter = ToUtf8(std::u16string(1, c));
    EXPECT_NE(Locale::Shape(letter), letter) << "no forms for U+" << std::hex << int(c);
  }
}

TEST_F(ShippedLocale, HeadlessDisplayAndShape) {
  const char* data = std::getenv("TARRAGON_DATA");
  // Without the environment variable the session reads the data folder of the source tree, the
  // same files the fixture loads.
  headless::Session session(data ? data : std::string(TARRAGON_SOURCE_DIR) + "/assets/data");
  auto ask = [&](const std::string& line) { return Json::parse(headless::Handle(session, line)); };
  // The expected text is taken from the table, so rewording the row does not break the test. It is
  // copied into a string because the tables are rebuilt further down.
  const std::string english = (*Locale::Row("@liftFood"))[2];
  EXPECT_EQ(ask(R"({"op":"display","text":"@liftFood","lang":1})")["text"], english);
  EXPECT_EQ(ask(R"({"op":"display","text":"شب 7","lang":2})")["text"], "Gece 7");
  Locale::Init("", "");  // someone else rebuilds the tables: the ops read the resources again
  EXPECT_EQ(ask(R"({"op":"display","text":"شب 7","lang":2})")["text"], "Gece 7");
  // Lam followed by alef is drawn as one ligature, so two letters come back as the single
  // character U+FEFB.
  EXPECT_EQ(ask(R"({"op":"shape","text":"لا"})")["text"], "\uFEFB");
  // Languages run from 0 to 3, so 4 is the first one refused.
  EXPECT_TRUE(ask(R"({"op":"display","text":"x","lang":4})").contains("error"));
  EXPECT_TRUE(ask(R"({"op":"display","text":5,"lang":0})").contains("error"));
  EXPECT_TRUE(ask(R"({"op":"shape"})").contains("error"));
}

}  // namespace
