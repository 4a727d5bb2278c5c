#pragma once
// Fonts and their glyph atlas for the GL drawing layer.
//
// Implements: TrueType/OpenType fonts through stb_truetype, glyphs rasterised at the exact pixel
// size they are drawn at, one shared 8-bit atlas for every font and size, advance metrics without
// kerning (the painter measures runs separately and places them side by side, so widths must add
// up), zero-width rendering of format characters a font lacks (ZWNJ, ZWJ, marks); fonts arrive
// as bytes from the host.
// Lacks: kerning, hinting, subpixel positioning, colour glyphs, reading files.
#include <stb_truetype.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace tarragon {

struct GlyphSlot {
  int x = 0, y = 0, w = 0, h = 0;  // in the atlas, pixels
  int left = 0, top = 0;           // offset of the bitmap from the pen on the baseline
};

struct Font {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0, descent = 0;
  struct Metric {
    int glyph = 0;
    int advance = 0;  // font units
  };
  std::unordered_map<char32_t, Metric> metrics;
  const Metric& Get(char32_t c);
};

// A glyph rasterised and not sent to the atlas texture yet: its pixels with a clear texel on
// each side, which also clears the gap to its neighbours of an earlier generation.
struct GlyphUpload {
  int x = 0, y = 0, w = 0, h = 0;  // in the atlas, the clear border included
  std::vector<unsigned char> pixels;
};

class GlyphCache {
 public:
  // The atlas is Size wide and as tall as its glyphs have needed so far: FirstHeight, doubled
  // up to Size as shelves fill it (Grow), since most of what a game shows fits in a few shelves.
  static constexpr int Size = 2048;
  static constexpr int FirstHeight = 256;

  // The bytes of a font file; 0 when they are not a font or damaged, with the reason in `problem`.
  // `checked`: these bytes are known to have passed the font check (it is not run again).
  int Load(std::vector<unsigned char> bytes, std::string* problem = nullptr, bool checked = false);
  Font* Get(int font);
  // Pixels per font unit for a size in pixels per em.
  float Scale(int font, float pixels);
  // The atlas slot of a glyph at a size; false when the atlas is full (Grow, or Clear, and retry).
  bool Find(int font, int glyph, int pixels, GlyphSlot& out);
  // The atlas twice as tall, its texture to be made again at Height(): every glyph keeps its slot
  // and is rasterised again, waiting in `pending`. False once it is Size tall.
  bool Grow();
  int Height() const { return height; }
  // Every slot forgotten: the atlas filled up and starts afresh (counted in `generation`).
  void Clear();
  // Every slot forgotten, not counted: the texture was lost with its context, and the glyphs
  // are rasterised again as they are drawn (into an atlas FirstHeight tall).
  void Reset();

  // Size x Height(), one byte a pixel, kept only in the texture: what is not sent yet waits here.
  std::vector<GlyphUpload> pending;
  int generation = 0;

 private:
  std::vector<Font> fonts;
  std::unordered_map<uint64_t, GlyphSlot> slots;
  void Rasterise(const GlyphSlot& slot, stbtt_vertex* vertices, int count, float scale);
  int shelfX = 1, shelfY = 1, shelfH = 0;
  int height = FirstHeight;
};

}  // namespace tarragon
