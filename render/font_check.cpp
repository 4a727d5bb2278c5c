#include "render/font_check.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

namespace tarragon {

namespace {

struct Bytes {
  const unsigned char* data;
  uint64_t size;

  // Every read is checked; a read outside the file gives 0 and marks the font as damaged.
  mutable bool outside = false;
  uint32_t U8(uint64_t at) const {
    if (at >= size) {
      outside = true;
      return 0;
    }
    return data[at];
  }
  uint32_t U16(uint64_t at) const { return U8(at) << 8 | U8(at + 1); }
  int32_t S16(uint64_t at) const { return static_cast<int16_t>(U16(at)); }
  uint32_t U32(uint64_t at) const { return U16(at) << 16 | U16(at + 2); }
};

struct Table {
  uint64_t at = 0, length = 0;
};

std::string Tag(uint32_t tag) {
  std::string s;
  for (int shift = 24; shift >= 0; shift -= 8) {
    char c = static_cast<char>((tag >> shift) & 0xFF);
    s += c >= 0x20 && c < 0x7F ? c : '?';
  }
  return s;
}

constexpr uint32_t Make(const char* t) {
  return static_cast<uint32_t>(static_cast<unsigned char>(t[0])) << 24 |
         static_cast<uint32_t>(static_cast<unsigned char>(t[1])) << 16 |
         static_cast<uint32_t>(static_cast<unsigned char>(t[2])) << 8 |
         static_cast<uint32_t>(static_cast<unsigned char>(t[3]));
}

// A cmap subtable of a format the rasteriser reads must hold all its arrays, and every glyph id it
// looks up through a range offset must lie inside the file.
std::string CheckCmapSubtable(const Bytes& f, uint64_t at, uint64_t end) {
  if (at + 4 > end) return "a cmap subtable starts past the cmap table";
  uint32_t format = f.U16(at);
  switch (format) {
    case 0:
      if (at + 262 > end) return "cmap subtable of format 0 cut short";
      return "";
    case 2:
      return "";  // looked up as no glyph at all
    case 4: {
      uint64_t length = f.U16(at + 2);
      if (at + length > end || length < 16) return "cmap subtable of format 4 cut short";
      uint64_t segs = f.U16(at + 6) / 2;
      if (16 + 8 * segs > length) return "cmap subtable of format 4 has more segments than room";
      uint64_t ends = at + 14, starts = ends + 2 * segs + 2, ranges = starts + 4 * segs;
      for (uint64_t i = 0; i < segs; i++) {
        uint32_t last = f.U16(ends + 2 * i), first = f.U16(starts + 2 * i);
        uint32_t range = f.U16(ranges + 2 * i);
        if (range == 0 || first > last) continue;
        uint64_t deepest = ranges + 2 * i + range + 2ull * (last - first) + 2;
        if (deepest > f.size) return "cmap subtable of format 4 points past the end of the file";
      }
      return "";
    }
    case 6: {
      uint64_t count = f.U16(at + 8);
      if (at + 10 + 2 * count > end) return "cmap subtable of format 6 cut short";
      return "";
    }
    case 12:
    case 13: {
      if (at + 16 > end) return "cmap subtable of format 12 cut short";
      uint64_t groups = f.U32(at + 12);
      if (at + 16 + 12 * groups > end) return "cmap subtable of format 12 cut short";
      return "";
    }
    default:
      return "cmap subtable of unknown format " + std::to_string(format);
  }
}

std::string CheckCmap(const Bytes& f, const Table& cmap) {
  uint64_t end = cmap.at + cmap.length;
  if (cmap.length < 4) return "cmap table too short";
  uint64_t count = f.U16(cmap.at + 2);
  if (4 + 8 * count > cmap.length) return "cmap table lists more subtables than it holds";
  for (uint64_t i = 0; i < count; i++) {
    uint64_t record = cmap.at + 4 + 8 * i;
    uint32_t platform = f.U16(record), encoding = f.U16(record + 2);
    // The subtables the rasteriser would choose: Unicode, and Windows Unicode BMP or full.
    bool used = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
    if (!used) continue;
    std::string problem = CheckCmapSubtable(f, cmap.at + f.U32(record + 4), end);
    if (!problem.empty()) return problem;
  }
  return "";
}

std::string GlyphFault(uint32_t glyph, const char* what) {
  return "glyph " + std::to_string(glyph) + " " + what;
}

// One glyph's outline: its contour ends, instructions, flags and coordinates, or for a composite
// glyph its components, must all fit in the glyph's own bytes. The rasteriser also reads one point
// past a contour that starts off the curve, and asserts on components placed by matching points,
// so neither may occur. A composite's components are added to `parts`.
std::string CheckGlyph(const Bytes& f, uint64_t at, uint64_t length, uint32_t self, uint32_t glyphs,
                       std::vector<uint32_t>& parts) {
  if (length == 0) return "";
  if (length < 10) return GlyphFault(self, "is shorter than its header");
  int32_t contours = f.S16(at);
  uint64_t end = at + length;
  if (contours >= 0) {
    uint64_t ends = at + 10, p = ends + 2ull * contours;
    if (p + 2 > end) return GlyphFault(self, "is cut inside its contours");
    uint64_t points = contours > 0 ? f.U16(p - 2) + 1ull : 0;
    p += 2 + f.U16(p);
    std::vector<uint8_t> flags;
    flags.reserve(points);
    uint64_t xBytes = 0, yBytes = 0;
    while (flags.size() < points) {
      if (p >= end) return GlyphFault(self, "is cut inside its flags");
      uint8_t flag = static_cast<uint8_t>(f.U8(p++));
      uint64_t times = 1;
      if (flag & 8) {
        if (p >= end) return GlyphFault(self, "is cut inside its flags");
        times += f.U8(p++);
      }
      times = std::min<uint64_t>(times, points - flags.size());
      flags.insert(flags.end(), times, flag);
      xBytes += ((flag & 2) ? 1 : (flag & 16) ? 0 : 2) * times;
      yBytes += ((flag & 4) ? 1 : (flag & 32) ? 0 : 2) * times;
    }
    if (p + xBytes + yBytes > end) return GlyphFault(self, "is cut inside its points");
    // Walk the contours as the rasteriser does: a contour that starts off the curve takes the
    // next point as its start, so that point must exist.
    uint64_t start = 0;
    for (uint64_t i = 0, next = 0; i < points && next < static_cast<uint64_t>(contours); i++) {
      if (i != start) continue;
      if (!(flags[i] & 1)) {
        if (i + 1 >= points) return GlyphFault(self, "starts a contour off the curve at its end");
        if (flags[i + 1] & 1) i++;
      }
      start = 1 + f.U16(ends + 2 * next++);
    }
    return "";
  }
  uint64_t p = at + 10;
  for (int count = 0;; count++) {
    if (p + 4 > end || count > 1000) return GlyphFault(self, "is cut inside its components");
    uint32_t flags = f.U16(p), index = f.U16(p + 2);
    if (index == self || index >= glyphs) {
      return GlyphFault(self, ("refers to glyph " + std::to_string(index)).c_str());
    }
    if (!(flags & 2)) return GlyphFault(self, "places a component by matching points");
    parts.push_back(index);
    p += 4 + ((flags & 1) ? 4 : 2);
    p += (flags & 8) ? 2 : (flags & 0x40) ? 4 : (flags & 0x80) ? 8 : 0;
    if (p > end) return GlyphFault(self, "is cut inside its components");
    if (!(flags & 0x20)) return "";
  }
}

// Composite glyphs are read by recursion and their points summed: components must not refer back
// to themselves through others, nest without bound, or multiply into more points than any real
// glyph has.
std::string CheckComposites(const std::vector<std::vector<uint32_t>>& parts,
                            const std::vector<uint64_t>& ownPoints) {
  constexpr int kDeepest = 16;
  constexpr uint64_t kMostPoints = 1 << 18;
  const size_t glyphs = parts.size();
  std::vector<uint64_t> points(glyphs, 0);
  std::vector<uint8_t> state(glyphs, 0);  // 0 unseen, 1 on the path, 2 done
  struct Step {
    uint32_t glyph;
    size_t next;
  };
  std::vector<Step> path;
  for (uint32_t root = 0; root < glyphs; root++) {
    if (state[root] != 0) continue;
    path.push_back({root, 0});
    state[root] = 1;
    while (!path.empty()) {
      Step& top = path.back();
      const std::vector<uint32_t>& mine = parts[top.glyph];
      if (top.next < mine.size()) {
        uint32_t part = mine[top.next++];
        if (state[part] == 1) return GlyphFault(part, "is its own component");
        if (state[part] == 0) {
          if (path.size() >= kDeepest) return GlyphFault(root, "nests components too deep");
          state[part] = 1;
          path.push_back({part, 0});
        }
        continue;
      }
      uint64_t sum = ownPoints[top.glyph];
      for (uint32_t part : mine) sum = std::min(sum + points[part], kMostPoints + 1);
      if (sum > kMostPoints) return GlyphFault(top.glyph, "adds up to too many points");
      points[top.glyph] = sum;
      state[top.glyph] = 2;
      path.pop_back();
    }
  }
  return "";
}

std::string CheckOutlines(const Bytes& f, std::map<uint32_t, Table>& tables, uint32_t glyphs,
                          int32_t format) {
  // The glyph cache reads TrueType outlines only.
  if (tables.count(Make("CFF ")) || tables.count(Make("CFF2"))) return "CFF outlines";
  if (!tables.count(Make("loca")) || !tables.count(Make("glyf"))) return "no glyf and loca tables";
  const Table loca = tables[Make("loca")], glyf = tables[Make("glyf")];
  if (format != 0 && format != 1) return "head gives an unknown loca format";
  uint64_t entry = format == 0 ? 2 : 4;
  if (loca.length < (glyphs + 1ull) * entry) return "loca table too short for its glyphs";
  auto offset = [&](uint32_t i) -> uint64_t {
    return format == 0 ? 2ull * f.U16(loca.at + 2ull * i) : f.U32(loca.at + 4ull * i);
  };
  std::vector<std::vector<uint32_t>> parts(glyphs);
  std::vector<uint64_t> ownPoints(glyphs, 0);
  uint64_t previous = offset(0);
  for (uint32_t g = 0; g < glyphs; g++) {
    uint64_t next = offset(g + 1);
    if (next < previous || next > glyf.length) {
      return GlyphFault(g, "lies outside the glyf table");
    }
    std::string problem = CheckGlyph(f, glyf.at + previous, next - previous, g, glyphs, parts[g]);
    if (!problem.empty()) return problem;
    // What the rasteriser allocates for a simple glyph: its points and two per contour.
    if (next > previous && f.S16(glyf.at + previous) > 0) {
      uint64_t contours = static_cast<uint64_t>(f.S16(glyf.at + previous));
      ownPoints[g] = f.U16(glyf.at + previous + 10 + 2 * contours - 2) + 1ull + 2 * contours;
    }
    previous = next;
  }
  return CheckComposites(parts, ownPoints);
}

std::string CheckFont(const Bytes& f, uint64_t base) {
  if (base + 12 > f.size) return "cut before its table directory";
  uint32_t version = f.U32(base);
  if (version != 0x00010000 && version != Make("true") && version != Make("OTTO")) {
    return "not a TrueType or OpenType font";
  }
  uint64_t count = f.U16(base + 4);
  if (base + 12 + 16 * count > f.size) return "cut inside its table directory";
  std::map<uint32_t, Table> tables;
  for (uint64_t i = 0; i < count; i++) {
    uint64_t record = base + 12 + 16 * i;
    uint32_t tag = f.U32(record);
    Table t{f.U32(record + 8), f.U32(record + 12)};
    if (t.at + t.length > f.size) {
      return "table " + Tag(tag) + " runs past the end of the file (" +
             std::to_string(t.at + t.length) + " > " + std::to_string(f.size) + " bytes)";
    }
    tables.emplace(tag, t);
  }
  for (const char* need : {"cmap", "head", "hhea", "hmtx", "maxp"}) {
    if (!tables.count(Make(need))) {
      return std::string("no ") + need + " table";
    }
  }
  const Table head = tables[Make("head")], hhea = tables[Make("hhea")];
  const Table hmtx = tables[Make("hmtx")], maxp = tables[Make("maxp")];
  if (head.length < 54) return "head table too short";
  if (hhea.length < 36) return "hhea table too short";
  if (maxp.length < 6) return "maxp table too short";
  uint32_t glyphs = f.U16(maxp.at + 4);
  uint64_t metrics = f.U16(hhea.at + 34);
  // A long metric for each of the first glyphs, then a side bearing for each of the rest.
  uint64_t bearings = glyphs > metrics ? glyphs - metrics : 0;
  if (metrics == 0 || hmtx.length < 4 * metrics + 2 * bearings)
    return "hmtx table too short for its metrics";
  std::string problem = CheckCmap(f, tables[Make("cmap")]);
  if (problem.empty()) problem = CheckOutlines(f, tables, glyphs, f.S16(head.at + 50));
  return problem;
}

}  // namespace

std::string FontProblem(const unsigned char* data, size_t size) {
  if (!data || size == 0) return "empty file";
  Bytes f{data, size};
  uint64_t base = 0;
  if (f.U32(0) == Make("ttcf")) {
    if (size < 16 || f.U32(8) == 0) return "a font collection cut before its first font";
    base = f.U32(12);
  }
  std::string problem = CheckFont(f, base);
  // Every check above tests its bounds before it reads; this is the backstop.
  if (problem.empty() && f.outside) problem = "a table refers past the end of the file";
  return problem;
}

}  // namespace tarragon
