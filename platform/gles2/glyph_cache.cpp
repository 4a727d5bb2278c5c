#include "platform/gles2/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "render/font_check.h"

namespace tarragon {

const Font::Metric& Font::Get(char32_t c) {
  auto it = metrics.find(c);
  if (it != metrics.end()) return it->second;
  Metric m;
  m.glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(c));
  // A character map may name a glyph the font does not have; its metrics would be read past the
  // font's tables.
  if (m.glyph >= info.numGlyphs) m.glyph = 0;
  bool format = (c >= 0x200B && c <= 0x200F) || c == 0x2060 || c == 0xFEFF || c == 0x00AD;
  if (m.glyph == 0 && format) {
    m.advance = 0;
    m.glyph = -1;  // nothing to draw
  } else {
    int lsb = 0;
    stbtt_GetGlyphHMetrics(&info, m.glyph, &m.advance, &lsb);
  }
  return metrics.emplace(c, m).first->second;
}

int GlyphCache::Load(std::vector<unsigned char> bytes, std::string* problem, bool checked) {
  std::string ignored;
  std::string& why = problem ? *problem : ignored;
  Font font;
  font.data = std::move(bytes);
  // stb_truetype trusts every offset in the file: a damaged font is stopped before it.
  why = checked ? std::string() : FontProblem(font.data.data(), font.data.size());
  if (!why.empty()) return 0;
  int offset = stbtt_GetFontOffsetForIndex(font.data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&font.info, font.data.data(), offset)) {
    why = "not a font that can be read";
    return 0;
  }
  int gap = 0;
  stbtt_GetFontVMetrics(&font.info, &font.ascent, &font.descent, &gap);
  fonts.push_back(std::move(font));
  // stbtt_fontinfo points into its own data vector, which moved with it: set it up again there.
  Font& f = fonts.back();
  stbtt_InitFont(&f.info, f.data.data(), offset);
  return static_cast<int>(fonts.size());
}

Font* GlyphCache::Get(int font) {
  if (font < 1 || font > static_cast<int>(fonts.size())) return nullptr;
  return &fonts[static_cast<size_t>(font - 1)];
}

float GlyphCache::Scale(int font, float pixels) {
  Font* f = Get(font);
  return f ? stbtt_ScaleForMappingEmToPixels(&f->info, pixels) : 0.0f;
}

bool GlyphCache::Find(int font, int glyph, int pixels, GlyphSlot& out) {
  uint64_t key = (static_cast<uint64_t>(font) << 48) | (static_cast<uint64_t>(pixels) << 32) |
                 static_cast<uint32_t>(glyph);
  auto it = slots.find(key);
  if (it != slots.end()) {
    out = it->second;
    return true;
  }
  Font* f = Get(font);
  if (!f) return false;
  float scale = Scale(font, static_cast<float>(pixels));
  // The box comes from the outline itself, not from the box the glyph's header claims: the
  // rasteriser walks off its bitmap (and asserts) when a damaged font's outline leaves that box.
  stbtt_vertex* vertices = nullptr;
  int count = stbtt_GetGlyphShape(&f->info, glyph, &vertices);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (count > 0) {
    int left = vertices[0].x, right = left, bottom = vertices[0].y, top = bottom;
    for (int i = 0; i < count; i++) {
      const stbtt_vertex& v = vertices[i];
      left = std::min<int>(left, v.x);
      right = std::max<int>(right, v.x);
      bottom = std::min<int>(bottom, v.y);
      top = std::max<int>(top, v.y);
      if (v.type == STBTT_vcurve) {
        left = std::min<int>(left, v.cx);
        right = std::max<int>(right, v.cx);
        bottom = std::min<int>(bottom, v.cy);
        top = std::max<int>(top, v.cy);
      }
    }
    // As the rasteriser places a glyph: y grows downwards in the bitmap.
    x0 = static_cast<int>(std::floor(static_cast<float>(left) * scale));
    y0 = static_cast<int>(std::floor(static_cast<float>(-top) * scale));
    x1 = static_cast<int>(std::ceil(static_cast<float>(right) * scale));
    y1 = static_cast<int>(std::ceil(static_cast<float>(-bottom) * scale));
  }
  GlyphSlot slot;
  slot.w = std::max(0, x1 - x0);
  slot.h = std::max(0, y1 - y0);
  slot.left = x0;
  slot.top = y0;
  if (slot.w > Size - 2 || slot.h > Size - 2) slot.w = slot.h = 0;
  if (slot.w > 0 && slot.h > 0) {
    if (shelfX + slot.w + 1 > Size) {
      shelfX = 1;
      shelfY += shelfH + 1;
      shelfH = 0;
    }
    if (shelfY + slot.h + 1 > height) {
      stbtt_FreeShape(&f->info, vertices);
      return false;
    }
    slot.x = shelfX;
    slot.y = shelfY;
    Rasterise(slot, vertices, count, scale);
    shelfX += slot.w + 1;
    shelfH = std::max(shelfH, slot.h);
  }
  stbtt_FreeShape(&f->info, vertices);
  slots.emplace(key, slot);
  out = slot;
  return true;
}

void GlyphCache::Rasterise(const GlyphSlot& slot, stbtt_vertex* vertices, int count, float scale) {
  // Slots start at 1 and keep a texel between them and from the shelf below, so the border
  // lies in the atlas and touches no other glyph.
  GlyphUpload& up = pending.emplace_back();
  up.x = slot.x - 1;
  up.y = slot.y - 1;
  up.w = slot.w + 2;
  up.h = slot.h + 2;
  up.pixels.assign(static_cast<size_t>(up.w) * static_cast<size_t>(up.h), 0);
  stbtt__bitmap target;
  target.w = slot.w;
  target.h = slot.h;
  target.stride = up.w;
  target.pixels = &up.pixels[static_cast<size_t>(up.w) + 1];
  stbtt_Rasterize(&target, 0.35f, vertices, count, scale, scale, 0, 0, slot.left, slot.top, 1,
                  nullptr);
}

bool GlyphCache::Grow() {
  if (height >= Size) return false;
  height *= 2;
  // The texture is made again at its new height, empty: every glyph it held is rasterised
  // again into the slot it had, shelf by shelf from the top, left to right, as they came.
  std::vector<std::pair<uint64_t, GlyphSlot>> held(slots.begin(), slots.end());
  std::sort(held.begin(), held.end(), [](const auto& a, const auto& b) {
    return a.second.y != b.second.y ? a.second.y < b.second.y : a.second.x < b.second.x;
  });
  pending.clear();
  for (const auto& [key, slot] : held) {
    if (slot.w <= 0 || slot.h <= 0) continue;
    int font = static_cast<int>(key >> 48), pixels = static_cast<int>((key >> 32) & 0xffff);
    Font* f = Get(font);
    if (!f) continue;
    stbtt_vertex* vertices = nullptr;
    int count = stbtt_GetGlyphShape(&f->info, static_cast<int>(key & 0xffffffff), &vertices);
    Rasterise(slot, vertices, count, Scale(font, static_cast<float>(pixels)));
    stbtt_FreeShape(&f->info, vertices);
  }
  return true;
}

void GlyphCache::Reset() {
  slots.clear();
  pending.clear();
  shelfX = shelfY = 1;
  shelfH = 0;
  height = FirstHeight;
}

void GlyphCache::Clear() {
  // Full at its greatest height: it starts afresh there.
  int kept = height;
  Reset();
  height = kept;
  ++generation;
}

}  // namespace tarragon
