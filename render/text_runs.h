#pragma once
// Splitting a line of text into stretches drawn with one font each. Texts arrive in visual order
// (the localisation module has already shaped and reversed right-to-left texts), so nothing here
// reorders; it only decides which of the two fonts holds each character.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tarragon {

// The characters the Arabic-script font lacks; they are drawn with the Latin font everywhere.
inline constexpr std::u32string_view MissingInMoon =
    U"\u2022\u00B7()/\u00D7+%?@#|_\u2013\u2014\u2605\u2665\u2713\u2192\u00B0<>[]{}=~^\\$&*;";

// Decodes the UTF-8 character at `text[i]` and moves `i` past it. A malformed or truncated
// sequence yields U+FFFD and skips one byte, so every input ends and nothing is read past its end.
char32_t NextCodePoint(std::string_view text, size_t& i);

// True when the text holds an Arabic-block character or one at U+FB50 and above.
bool IsRightToLeft(std::string_view text);

// True for the characters of MissingInMoon; a table lookup, since it runs for every character.
bool MissingFromMoon(char32_t c);

// The font of one character: true for the Arabic-script font.
inline bool UseArabic(char32_t c, bool rtl, bool previous) {
  if (!rtl) return false;
  if (c == U' ') return previous;
  return !MissingFromMoon(c);
}

struct TextRun {
  std::string_view text;  // a slice of the sequence's own copy of the text
  bool arabic = false;
};

// One run as a stretch of the caller's text, with room for its measured width.
struct RunSpan {
  size_t start = 0;
  size_t length = 0;
  bool arabic = false;
  float width = 0;
};

// All runs of `value` at once, into `out` (cleared first), so a label that is measured and then
// drawn splits its text only once.
void SplitRuns(std::string_view value, bool rtl, std::vector<RunSpan>& out);

// The runs of a text, handed out one at a time; it keeps its own copy of the text, so the
// caller's string may change while it is walked. It cannot be rewound.
class Runs {
 public:
  Runs(std::string_view value, bool rtl);
  bool Next(TextRun& run);

 private:
  std::string text;
  bool rtl;
  size_t start = 0;
  bool font = false;
};

}  // namespace tarragon
