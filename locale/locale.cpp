#include "locale/locale.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "locale/tables.h"
#include "locale/unicode_classes.h"
#include "locale/utf16.h"

namespace tarragon {
namespace {

struct Entry {
  std::array<std::string, 5> cells;
  std::array<std::u16string, 5> units;
};

struct Tables {
  std::unordered_map<std::u16string, Entry> rows;
  // Phrase keys (no "@" keys) by their first unit, longest first. The pointers are the keys of
  // `rows`, whose nodes never move.
  std::unordered_map<char16_t, std::vector<const std::u16string*>> starts;
  std::unordered_map<char16_t, std::array<char16_t, 5>> forms;
  std::unordered_map<std::string, std::string> cache;
  std::string uncached;  // the last title line handed out by Shown
  int previous = -1;
  unsigned generation = 0;
};

Tables& State() {
  static Tables tables;
  return tables;
}

int Language(int lang) {
  return lang >= 0 && lang < Locale::Languages ? lang : 0;
}

// Splits at line feeds after dropping every carriage return. The lines are views into `text`, or
// into `clean` when the text holds a carriage return.
std::vector<std::string_view> Lines(std::string_view text, std::string& clean) {
  if (text.find('\r') != std::string_view::npos) {
    clean.clear();
    clean.reserve(text.size());
    for (char c : text) {
      if (c != '\r') clean.push_back(c);
    }
    text = clean;
  }
  std::vector<std::string_view> lines;
  lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  size_t from = 0;
  for (;;) {
    const size_t at = text.find('\n', from);
    if (at == std::string_view::npos) {
      lines.push_back(text.substr(from));
      return lines;
    }
    lines.push_back(text.substr(from, at - from));
    from = at + 1;
  }
}

void ReadDictionary(Tables& t, std::string_view dictionary) {
  std::string clean;
  const std::vector<std::string_view> lines = Lines(dictionary, clean);
  t.rows.reserve(lines.size());
  for (std::string_view line : lines) {
    std::array<std::string_view, 5> cells;
    size_t count = 0;
    size_t from = 0;
    bool fits = true;
    for (;;) {
      const size_t at = line.find('\t', from);
      if (count == cells.size()) {
        fits = false;
        break;
      }
      cells[count++] =
          line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
      if (at == std::string_view::npos) break;
      from = at + 1;
    }
    if (!fits || count != cells.size() || cells[0].empty()) continue;
    Entry entry;
    for (size_t i = 0; i < cells.size(); ++i) {
      entry.units[i] = ToUtf16(cells[i]);
      entry.cells[i] = cells[i];
    }
    std::u16string key = entry.units[0];
    t.rows.insert_or_assign(std::move(key), std::move(entry));
  }
  for (const auto& [key, entry] : t.rows) {
    if (key[0] != u'@') t.starts[key[0]].push_back(&key);
  }
  for (auto& [first, keys] : t.starts) {
    // Sorted by content within a length as well, so that the order never depends on hashing.
    std::sort(keys.begin(), keys.end(), [](const std::u16string* a, const std::u16string* b) {
      return a->size() != b->size() ? a->size() > b->size() : *a < *b;
    });
  }
}

void ReadForms(Tables& t, std::string_view letters) {
  std::string clean;
  for (std::string_view line : Lines(letters, clean)) {
    const std::u16string units = ToUtf16(line);
    if (units.size() != 5) continue;
    std::array<char16_t, 5> entry;
    std::copy(units.begin(), units.end(), entry.begin());
    t.forms.insert_or_assign(units[0], entry);
  }
}

// The whole number written just before position p, spaces skipped; -1 for none or a fraction.
long long NumberBefore(const std::u16string& text, size_t p) {
  size_t q = p;
  while (q > 0 && text[q - 1] == u' ') --q;
  long long value = 0, place = 1;
  bool any = false;
  for (; q > 0; --q) {
    const int digit = DigitValue(text[q - 1]);
    if (digit < 0) break;
    // Only the last digits decide the form; larger places cannot overflow.
    if (place <= 100000000000000LL) value += digit * place;
    place *= 10;
    any = true;
  }
  if (!any) return -1;
  if (q > 1 && (text[q - 1] == u'.' || text[q - 1] == u'\u066B') && DigitValue(text[q - 2]) >= 0)
    return -1;
  return value;
}

// The form of a counted word that agrees with the number before it; a cell without "|" is one
// form for every number.
std::u16string_view Agree(const std::u16string& cell, int lang, long long n, bool governed) {
  if (cell.find(u'|') == std::u16string::npos) return cell;
  int want = Locale::Plural(lang, n, governed);
  // A cell without the oblique dual has one dual for every case.
  if (want == 4 && std::count(cell.begin(), cell.end(), u'|') < 4) want = 1;
  std::u16string_view rest = cell;
  for (;;) {
    const size_t bar = rest.find(u'|');
    if (want == 0 || bar == std::u16string_view::npos) return rest.substr(0, bar);
    rest.remove_prefix(bar + 1);
    --want;
  }
}

// Whether the number that ends `out` (spaces after it skipped) follows a word of its sentence:
// one space after a letter, as after a verb ("اكسب 2"), a preposition ("خلال 2") or a noun it
// completes ("خسارة 2"). A number that opens the text or stands after a separator (a bullet, a
// colon, two spaces) is a figure on its own. Signs glued to the number ("+2") belong to it.
bool FollowsWord(const std::u16string& out) {
  size_t q = out.size();
  while (q > 0 && out[q - 1] == u' ') --q;
  while (q > 0 && out[q - 1] != u' ') --q;
  if (q < 2 || out[q - 1] != u' ') return false;
  return Locale::Arabic(out[q - 2]);
}

// Arabic names two of a thing by the dual alone ("عملتان", never "2 عملتان"): when the form that
// follows is a dual, the lone numeral 2 that `out` ends with goes, with the spaces after it. A
// numeral glued to a sign or another figure ("+2", "1/2") is a figure and stays. Returns the form
// to append, its leading space dropped when the numeral was the text's first word.
std::u16string_view DropDualNumeral(std::u16string& out, std::u16string_view form) {
  size_t end = out.size();
  while (end > 0 && out[end - 1] == u' ') --end;
  if (end == 0 || DigitValue(out[end - 1]) != 2) return form;
  const size_t start = end - 1;
  if (start > 0 && out[start - 1] != u' ') return form;
  out.erase(start);
  if (!form.empty() && form[0] == u' ' && (out.empty() || out.back() == u' '))
    form.remove_prefix(1);
  return form;
}

// A text of numbers split by slashes and nothing else ("12 / 21", "1/2"): a figure the player
// reads without words.
bool Fraction(const std::u16string& text) {
  bool slash = false, digit = false;
  for (char16_t c : text) {
    if (c == u'/') {
      slash = true;
    } else if (DigitValue(c) >= 0) {
      digit = true;
    } else if (c != u' ' && c != u'.' && c != u'\u066B' && c != u'\u066C' && c != u',') {
      return false;
    }
  }
  return slash && digit;
}

// The numbers of a fraction in right-to-left reading order: the first one ends up on the right,
// each number still written left to right.
std::u16string RightToLeftFraction(const std::u16string& text) {
  std::vector<std::u16string> parts;
  for (char16_t c : text) {
    const bool separator = c == u'/' || c == u' ';
    if (parts.empty() || (separator != (parts.back()[0] == u'/' || parts.back()[0] == u' ')))
      parts.emplace_back();
    parts.back().push_back(c);
  }
  std::u16string out;
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) out += *part;
  return out;
}

// In Persian and Arabic the bullet and the zero are the same small dot at the same height, so a
// bullet beside a number reads as one more digit of it ("۱۲ • ۶" as "۱۲۰ ۶"). Such a bullet gets
// three spaces on each side, the gap at which it reads as a separator; a bullet between words
// keeps the spaces it was written with.
void SpaceBulletsByDigits(std::u16string& text) {
  constexpr size_t Gap = 3;
  for (size_t at = text.find(u'\u2022'); at != std::u16string::npos;
       at = text.find(u'\u2022', at + 1)) {
    size_t left = at, right = at + 1;
    while (left > 0 && text[left - 1] == u' ') --left;
    while (right < text.size() && text[right] == u' ') ++right;
    const bool digitBefore = left > 0 && DigitValue(text[left - 1]) >= 0;
    const bool digitAfter = right < text.size() && DigitValue(text[right]) >= 0;
    if (!digitBefore && !digitAfter) continue;
    // No spaces are added at the very start or end of a text, where nothing is to be separated.
    const size_t before = left == 0 ? at : std::max(at - left, Gap);
    const size_t after = right == text.size() ? right - at - 1 : std::max(right - at - 1, Gap);
    text.replace(left, right - left,
                 std::u16string(before, u' ') + u'\u2022' + std::u16string(after, u' '));
    at = left + before;
  }
}

bool Contains(const std::u16string& text, std::u16string_view part) {
  return text.find(part) != std::u16string::npos;
}

}  // namespace

const std::array<char16_t, 5>* FormsOf(char16_t letter) {
  const auto& forms = State().forms;
  const auto it = forms.find(letter);
  return it == forms.end() ? nullptr : &it->second;
}

void Locale::Init(std::string_view dictionary, std::string_view letters) {
  Tables& t = State();
  t.rows.clear();
  t.starts.clear();
  t.forms.clear();
  t.cache.clear();
  ++t.generation;
  ReadDictionary(t, dictionary);
  ReadForms(t, letters);
}

std::u16string Locale::TranslateUnits(const std::u16string& text, int lang) {
  lang = Language(lang);
  const Tables& t = State();
  if (const auto row = t.rows.find(text); row != t.rows.end())
    return std::u16string(Agree(row->second.units[lang + 1], lang, -1, false));
  if ((!text.empty() && text[0] == u'@') || lang == 0) return text;

  std::u16string out;
  out.reserve(text.size() * 2);
  const size_t n = text.size();
  size_t p = 0;
  while (p < n) {
    const auto list = t.starts.find(text[p]);
    const std::u16string* taken = nullptr;
    if (list != t.starts.end()) {
      for (const std::u16string* key : list->second) {
        if (key->size() > n - p || text.compare(p, key->size(), *key) != 0) continue;
        // A key " word" stands for a whole word: it must not eat the start of a longer word
        // or of a word joined on with a non-joiner.
        if ((*key)[0] == u' ' && Arabic(key->back())) {
          const size_t end = p + key->size();
          if (end < n && (Arabic(text[end]) || text[end] == u'\u200C')) continue;
        }
        taken = key;
        break;
      }
    }
    if (taken) {
      const std::u16string& cell = t.rows.find(*taken)->second.units[lang + 1];
      const long long count = NumberBefore(text, p);
      std::u16string_view form = Agree(cell, lang, count, lang == 3 && FollowsWord(out));
      if (lang == 3 && count == 2 && cell.find(u'|') != std::u16string::npos)
        form = DropDualNumeral(out, form);
      out += form;
      p += taken->size();
    } else {
      out.push_back(text[p]);
      ++p;
    }
  }
  return out;
}

int Locale::Plural(int lang, long long n, bool governed) {
  switch (Language(lang)) {
    case 1:
      return n == 1 ? 0 : 1;
    case 3: {
      if (n < 0 || n == 0) return 2;
      if (n == 2) return governed ? 4 : 1;
      const long long tens = n % 100;
      if (tens >= 3 && tens <= 10) return 2;
      if (tens >= 11) return 3;
      return 0;
    }
    default:
      return 0;
  }
}

std::string Locale::Translate(std::string_view text, int lang) {
  return ToUtf8(TranslateUnits(ToUtf16(text), lang));
}

std::string Locale::Display(const std::string& key, int lang) {
  return Shown(key, lang);
}

const std::string& Locale::Shown(const std::string& key, int lang) {
  lang = Language(lang);
  Tables& t = State();
  if (lang != t.previous || t.cache.size() > CacheLimit) {
    t.cache.clear();
    t.previous = lang;
  }
  if (const auto hit = t.cache.find(key); hit != t.cache.end()) return hit->second;

  std::u16string text = TranslateUnits(ToUtf16(key), lang);
  // The title lines carry a version number that must keep its Latin digits in every language.
  if (Contains(text, u"TARRAGON") || Contains(text, u"T A R R A G O N")) {
    t.uncached = ToUtf8(text);
    return t.uncached;
  }

  const char16_t zero = lang == 0 ? u'\u06F0' : lang == 3 ? u'\u0660' : u'0';
  bool arabic = false;
  for (char16_t& c : text) {
    if (Arabic(c)) arabic = true;
    if (const int digit = DigitValue(c); digit >= 0) {
      c = static_cast<char16_t>(zero + digit);
    } else if (c == u'\u066A' && (lang == 1 || lang == 2)) {
      c = u'%';
    }
  }
  if (lang == 0 || lang == 3) {
    SpaceBulletsByDigits(text);
    if (!arabic && Fraction(text)) text = RightToLeftFraction(text);
  }
  return t.cache.emplace(key, ToUtf8(arabic ? ShapeUnits(text) : text)).first->second;
}

const std::array<std::string, 5>* Locale::Row(std::string_view key) {
  const auto& rows = State().rows;
  const auto it = rows.find(ToUtf16(key));
  return it == rows.end() ? nullptr : &it->second.cells;
}

size_t Locale::Rows() {
  return State().rows.size();
}
size_t Locale::Letters() {
  return State().forms.size();
}
size_t Locale::Cached() {
  return State().cache.size();
}
int Locale::Previous() {
  return State().previous;
}
unsigned Locale::Generation() {
  return State().generation;
}

}  // namespace tarragon
