#pragma once
// A font file checked byte by byte before a glyph rasteriser sees it. The rasteriser trusts every
// offset and length in the file and aborts (or reads past the end) on a truncated or damaged one,
// so each host hands the bytes here first and uses the other font when this finds a fault.
#include <cstddef>
#include <string>

namespace tarragon {

// Empty when the font's table directory, every table it lists and the tables the rasteriser reads
// (head, hhea, hmtx, maxp, cmap and its subtables, loca and glyf) lie inside the file and agree
// with each other, and every glyph outline can be walked as the rasteriser walks it (composites
// without cycles or runaway nesting); otherwise what is wrong, in words. CFF outlines are refused.
std::string FontProblem(const unsigned char* data, size_t size);

}  // namespace tarragon
