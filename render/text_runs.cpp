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

namespace {

// Most characters of every language's texts are ASCII: decode those without the call.
inline char32_t NextFast(std::string_view text, size_t& i) {
  unsigned char b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) {
    ++i;
    return b;
  }
  // The Arabic block and the Latin supplements are two bytes long; longer forms take the call.
  if ((b & 0xE0) == 0xC0 && b >= 0xC2 && i + 1 < text.size()) {
    unsigned char c = static_cast<unsigned char>(text[i + 1]);
    if ((c & 0xC0) == 0x80) {
      i += 2;
      return (char32_t{b & 0x1Fu} << 6) | (c & 0x3Fu);
    }
  }
  // Shaped letters are presentation forms, three bytes long.
  if ((b & 0xF0) == 0xE0 && i + 2 < text.size()) {
    unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
    unsigned char c2 = static_cast<unsigned char>(text[i + 2]);
    char32_t cp = (char32_t{b & 0x0Fu} << 12) | (char32_t{c1 & 0x3Fu} << 6) | (c2 & 0x3Fu);
    if ((c1 & 0xC0) == 0x80 && (c2 & 0xC0) == 0x80 && cp >= 0x800 && (cp < 0xD800 || cp > 0xDFFF)) {
      i += 3;
      return cp;
    }
  }
  return NextCodePoint(text, i);
}

struct AsciiSet {
  uint64_t bits[2] = {0, 0};
  constexpr AsciiSet() {
    for (char32_t c : MissingInMoon)
      if (c < 128) bits[c >> 6] |= uint64_t{1} << (c & 63);
  }
};
constexpr AsciiSet MissingAscii;

}  // namespace

bool MissingFromMoon(char32_t c) {
  if (c < 128) return (MissingAscii.bits[c >> 6] >> (c & 63)) & 1;
  switch (c) {
    case 0x2022:
    case 0x00B7:
    case 0x00D7:
    case 0x2013:
    case 0x2014:
    case 0x2605:
    case 0x2665:
    case 0x2713:
    case 0x2192:
    case 0x00B0:
      return true;
    default:
      return false;
  }
}

namespace {

// What one byte of a right-to-left text says about the font, without decoding it. Only ASCII
// and the lead bytes 0xC2, 0xC3 and 0xE2 can begin a character the Arabic-script font lacks;
// every other byte at or above 0x80 is part of a character it draws (a letter, a presentation
// form, a digit) or of a malformed sequence, which decodes to U+FFFD and is drawn with it too.
// Bytes outside 0x80..0xBF always begin a character, so a run never breaks inside one.
enum class ByteFont : unsigned char { Arabic, Latin, Space, Decode };
struct ByteFonts {
  ByteFont of[256] = {};
  constexpr ByteFonts() {
    for (int b = 0; b < 128; ++b) {
      bool missing = (MissingAscii.bits[b >> 6] >> (b & 63)) & 1;
      of[b] = b == ' ' ? ByteFont::Space : missing ? ByteFont::Latin : ByteFont::Arabic;
    }
    of[0xC2] = of[0xC3] = of[0xE2] = ByteFont::Decode;
  }
};
constexpr ByteFonts RtlFonts;

}  // namespace

void SplitRuns(std::string_view value, bool rtl, std::vector<RunSpan>& out) {
  out.clear();
  if (value.empty()) return;
  if (!rtl) {
    out.push_back({0, value.size(), false, 0});
    return;
  }
  // A space at the very start takes the text's direction.
  bool font = rtl;
  size_t start = 0;
  const size_t n = value.size();
  for (size_t i = 0; i < n;) {
    // Most of a Persian or Arabic text is one long stretch of the Arabic-script font.
    if (font) {
      while (i < n && RtlFonts.of[static_cast<unsigned char>(value[i])] == ByteFont::Arabic) ++i;
      if (i == n) break;
    }
    size_t at = i;
    bool f;
    switch (RtlFonts.of[static_cast<unsigned char>(value[i])]) {
      case ByteFont::Arabic:
        f = true;
        ++i;
        break;
      case ByteFont::Latin:
        f = false;
        ++i;
        break;
      case ByteFont::Space:
        f = font;
        ++i;
        break;
      default:
        f = UseArabic(NextFast(value, i), rtl, font);
        break;
    }
    if (f != font && at > 0) {
      out.push_back({start, at - start, font, 0});
      start = at;
    }
    font = f;
  }
  out.push_back({start, n - start, font, 0});
}

bool IsRightToLeft(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    char32_t c = NextFast(text, i);
    // Characters beyond the 16-bit range count as the surrogate pairs they are elsewhere, below
    // U+FB50, so only U+FB50..U+FFFF qualify.
    if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFFFF)) return true;
  }
  return false;
}

Runs::Runs(std::string_view value, bool r) : text(value), rtl(r) {
  if (!text.empty()) {
    size_t i = 0;
    font = UseArabic(NextFast(text, i), rtl, rtl);
  }
}

bool Runs::Next(TextRun& run) {
  if (start >= text.size()) return false;
  size_t i = start;
  size_t end = text.size();
  bool next = font;
  while (i < text.size()) {
    size_t at = i;
    bool f = UseArabic(NextFast(text, i), rtl, font);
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
