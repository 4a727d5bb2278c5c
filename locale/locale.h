#pragma once
// Locale: the dictionary, the display text of every label and the Arabic-script shaper.
//
// Every text the player reads is either a display key with a leading "@" ("@liftFood") or a
// Persian source text. Display turns both into the chosen language: the dictionary row of the
// key, else known Persian phrases replaced piece by piece, then the language's digits, then, for
// Persian and Arabic script, contextual letter forms in visual (left-to-right drawn) order.
//
// Texts are UTF-8 at this border. Inside, the module counts characters as UTF-16 code units, as
// the "Forms" resource does (a forms line is five units).
//
// Process-wide tables, built once by Init and read-only afterwards except for the display cache.
// Main thread only: nothing here is locked.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarragon {

class Locale {
 public:
  // Language indices: 0 Persian, 1 English, 2 Turkish, 3 Arabic. Any other value is read as 0.
  static constexpr int Languages = 4;
  // The cache is emptied once it holds more than this many entries.
  static constexpr size_t CacheLimit = 1800;

  // Builds the tables from the texts of the "Dictionary" resource (tab-separated rows: key,
  // Persian, English, Turkish, Arabic) and the "Forms" resource (five-unit lines: a letter and its
  // isolated, final, initial and medial forms, "-" for a missing form). Malformed lines are
  // skipped; a row with an empty key is skipped too, since no text could ever ask for it.
  static void Init(std::string_view dictionary, std::string_view letters);

  // The finished text to draw for `key` in language `lang`: translated, digits converted and,
  // when it holds Arabic-script letters, shaped. In Persian and Arabic a fraction without words
  // ("12 / 21") comes out with its numbers in right-to-left reading order, and a bullet next to a
  // number gets three spaces on each side (there it looks like a zero). Repeated calls cost one
  // hash lookup. Texts that carry the game's title are returned as translated, unconverted and
  // uncached.
  static std::string Display(const std::string& key, int lang);
  // The same text without a copy, for a caller that draws it at once: it stays valid until the
  // next call of Display or Shown.
  static const std::string& Shown(const std::string& key, int lang);

  // The dictionary row's text for `text`, else (outside Persian, for a text that is no "@" key)
  // the text with its known phrases replaced.
  static std::string Translate(std::string_view text, int lang);

  // Which form of a counted word goes with the number n in language `lang`: 0 for Persian and
  // Turkish, which keep the singular after a number; English 0 singular (1) or 1 plural; Arabic
  // 0 singular (1, and 100, 101, 102 ...), 1 dual (2), 2 plural (0 and n % 100 from 3 to 10),
  // 3 singular accusative (n % 100 from 11 to 99), 4 oblique dual (2 when `governed`: the
  // object of a verb, after a preposition or completing a noun). A negative n (no whole number)
  // takes the plural. A dictionary cell holds the forms of a counted word in this order, split
  // by "|". Arabic writes the dual without its numeral: "2 سکه" comes out as "عملتان", and
  // "فروش 2 سکه" as "اكسب عملتين": in a composed text a number one space after a word of its
  // sentence is governed by it, one that opens the text or follows a separator (a bullet, a
  // colon, two spaces) is not.
  static int Plural(int lang, long long n, bool governed = false);

  // Contextual forms, lam-alef ligatures, dropped marks and joiners, in visual order with number
  // groups kept left to right. The input is in logical order.
  static std::string Shape(std::string_view text);

  // An Arabic-script character (U+0600..U+06FF) other than a digit.
  static bool Arabic(char16_t c);
  // A character that stays left to right inside right-to-left text: any decimal digit and
  // % + . / : x × ٪.
  static bool Ltr(char16_t c);
  // `a` connects to a following `b` by their letter forms.
  static bool Join(char16_t a, char16_t b);

  // Inspection for tests and tools.
  // The row of `key` as [key, Persian, English, Turkish, Arabic], or nullptr; valid until the
  // next Init.
  static const std::array<std::string, 5>* Row(std::string_view key);
  static size_t Rows();
  static size_t Letters();
  static size_t Cached();
  // The language the cache belongs to; -1 before the first Display.
  static int Previous();
  // Counts the calls of Init, so that a caller can tell whether the tables it built still stand.
  static unsigned Generation();

  // The UTF-16 forms used by Display, for callers that already hold code units.
  static std::u16string TranslateUnits(const std::u16string& text, int lang);
  static std::u16string ShapeUnits(std::u16string_view text);
};

}  // namespace tarragon
