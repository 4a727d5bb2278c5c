#include "render/text_runs.h"

namespace tarragon {

char32_t NextCodePoint(std::string_view text, size_t& i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char b0 = byte(i);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  int extra = 0;
  char32_t cp = 0;
  char32_t least = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F, least = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F, least = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07, least = 0x10000;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + extra >= text.size()) {
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    unsigned char b = byte(i + k);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += extra + 1;
  return cp;
}

bool IsRightToLeft(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t c = NextCodePoint(text, i);
    // Characters beyond the 16-bit range count as the surrogate pairs they are elsewhere, below
    // U+FB50, so only U+FB50..U+FFFF qualify.
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFFFF)) return true;
  }
  return false;
}

bool UseArabic(char32_t c, bool rtl, bool previous) {
  if (!rtl) return false;
  if (c == U' ') return previous;
  return MissingInMoon.find(c) == std::u32string_view::npos;
}

Runs::Runs(std::string_view value, bool r) : text(value), rtl(r) {
  if (!text.empty()) {
    size_t i = 0;
    font = UseArabic(NextCodePoint(text, i), rtl, rtl);
  }
}

bool Runs::Next(TextRun& run) {
  if (start >= text.size()) return false;
  size_t i = start;
  size_t end = text.size();
  bool next = font;
  while (i < text.size()) {
    size_t at = i;
    bool f = UseArabic(NextCodePoint(text, i), rtl, font);
    if (f != font) {
      end = at;
      next = f;
      break;
    }
  }
  run.text = std::string_view(text).substr(start, end - start);
  run.arabic = font;
  start = end;
  font = next;
  return true;
}

}  // namespace tarragon
