// libFuzzer target: bytes as a font file. Whatever the font check lets through must be read by
// stb_truetype without a fault: its tables, its character map and the outlines of its glyphs.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "render/font_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!tarragon::FontProblem(data, size).empty()) return 0;
  stbtt_fontinfo font;
  int offset = stbtt_GetFontOffsetForIndex(data, 0);
  if (offset < 0 || !stbtt_InitFont(&font, data, offset)) return 0;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
  // The letters the game draws: Latin, Persian and Arabic with their presentation forms.
  for (int c : {0x41, 0x67, 0x30, 0x628, 0x6cc, 0x6f1, 0x200c, 0xfe8e, 0xfefb, 0x10000}) {
    int glyph = stbtt_FindGlyphIndex(&font, c);
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font, glyph, &advance, &bearing);
    int w = 0, h = 0, x = 0, y = 0;
    unsigned char* bitmap = stbtt_GetGlyphBitmap(&font, 0.02f, 0.02f, glyph, &w, &h, &x, &y);
    std::free(bitmap);
  }
  return 0;
}
