// libFuzzer target: bytes as a font file, through the glyph cache as the game uses it. Whatever
// the font check lets through must be read and rasterised without a fault: its tables, its
// character map, the metrics and the outlines of its glyphs.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gles2/glyph_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A cache of its own for each input (the cache keeps every font it loads).
  auto cache = std::make_unique<tarragon::GlyphCache>();
  int font = cache->Load(std::vector<unsigned char>(data, data + size));
  if (font == 0) return 0;
  // The letters the game draws: Latin, Persian and Arabic with their presentation forms, and a
  // format character a font may lack.
  for (char32_t c : {0x41, 0x67, 0x30, 0x628, 0x6cc, 0x6f1, 0x200c, 0xfe8e, 0xfefb, 0x10000}) {
    const tarragon::Font::Metric& metric = cache->Get(font)->Get(c);
    if (metric.glyph < 0) continue;
    for (int pixels : {9, 40}) {
      tarragon::GlyphSlot slot;
      if (!cache->Find(font, metric.glyph, pixels, slot)) {
        cache->Clear();
        cache->Find(font, metric.glyph, pixels, slot);
      }
    }
  }
  return 0;
}
