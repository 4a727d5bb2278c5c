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
    if (glyph >= font.numGlyphs) glyph = 0;  // as the glyph cache does
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font, glyph, &advance, &bearing);
    // The glyph cache skips a glyph whose box does not fit its atlas; so does this.
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font, glyph, 0.02f, 0.02f, &x0, &y0, &x1, &y1);
    long long bw = static_cast<long long>(x1) - x0, bh = static_cast<long long>(y1) - y0;
    if (bw < 0 || bh < 0 || bw > 1022 || bh > 1022) continue;
    int w = 0, h = 0, x = 0, y = 0;
    unsigned char* bitmap = stbtt_GetGlyphBitmap(&font, 0.02f, 0.02f, glyph, &w, &h, &x, &y);
    std::free(bitmap);
  }
  return 0;
}
