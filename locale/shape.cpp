#include <algorithm>
#include <utility>

#include "locale/locale.h"
#include "locale/tables.h"
#include "locale/unicode_classes.h"
#include "locale/utf16.h"

namespace tarragon {

bool Locale::Arabic(char16_t c) {
  return c >= 0x0600 && c <= 0x06FF && DigitValue(c) < 0;
}

bool Locale::Ltr(char16_t c) {
  switch (c) {
    case u'%':
    case u'+':
    case u'.':
    case u'/':
    case u':':
    case u'x':
    case u'\u00D7':
    case u'\u066A':
      return true;
    default:
      return DigitValue(c) >= 0;
  }
}

bool Locale::Join(char16_t a, char16_t b) {
  const auto* before = FormsOf(a);
  if (before == nullptr || (*before)[3] == u'-') return false;
  const auto* after = FormsOf(b);
  return after != nullptr && (*after)[2] != u'-';
}

std::u16string Locale::ShapeUnits(std::u16string_view text) {
  // Pass 1: a heh followed by the hamza above is the Persian ezafe heh; every other mark goes.
  std::u16string clean;
  clean.reserve(text.size());
  for (const char16_t c : text) {
    if (c == u'\u0654' && !clean.empty() && clean.back() == u'\u0647') {
      clean.back() = u'\u06C0';
    } else if (!NonSpacingMark(c)) {
      clean.push_back(c);
    }
  }

  // Pass 2: contextual forms, still in logical order. Joiners stay in `clean`, so the letters
  // around them see a neighbour without forms and do not join across.
  static constexpr std::u16string_view Alefs = u"\u0622\u0623\u0625\u0627";
  std::u16string shaped;
  shaped.reserve(clean.size());
  const size_t n = clean.size();
  for (size_t i = 0; i < n; ++i) {
    const char16_t c = clean[i];
    if (c == u'\u200C' || c == u'\u200D') continue;
    const bool prev = i >= 1 && Join(clean[i - 1], c);
    const bool next = i + 1 < n && Join(c, clean[i + 1]);
    if (c == u'\u0644' && i + 1 < n) {
      if (const size_t k = Alefs.find(clean[i + 1]); k != std::u16string_view::npos) {
        shaped.push_back(static_cast<char16_t>(0xFEF5 + 2 * k + (prev ? 1 : 0)));
        ++i;
        continue;
      }
    }
    char16_t out = c;
    if (const auto* forms = FormsOf(c)) {
      const char16_t form = (*forms)[1 + (prev ? 1 : 0) + (next ? 2 : 0)];
      if (form != u'-') out = form;
    }
    if (out == u'(') {
      out = u')';
    } else if (out == u')') {
      out = u'(';
    }
    shaped.push_back(out);
  }

  // Pass 3: visual order, with every run of number characters turned back to read left to right.
  std::reverse(shaped.begin(), shaped.end());
  // A character beyond the BMP is two units; the reversal must not split it.
  for (size_t i = 0; i + 1 < shaped.size(); ++i) {
    if (shaped[i] >= 0xDC00 && shaped[i] <= 0xDFFF && shaped[i + 1] >= 0xD800 &&
        shaped[i + 1] <= 0xDBFF) {
      std::swap(shaped[i], shaped[i + 1]);
      ++i;
    }
  }
  for (size_t i = 0; i < shaped.size();) {
    if (!Ltr(shaped[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < shaped.size() && Ltr(shaped[end])) ++end;
    std::reverse(shaped.begin() + i, shaped.begin() + end);
    i = end;
  }
  return shaped;
}

std::string Locale::Shape(std::string_view text) {
  return ToUtf8(ShapeUnits(ToUtf16(text)));
}

}  // namespace tarragon
