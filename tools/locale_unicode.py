#!/usr/bin/env python3
"""Regenerates locale/unicode_classes.cpp (non-spacing marks and decimal digit runs of the BMP)
from Python's Unicode database. Usage: tools/locale_unicode.py > locale/unicode_classes.cpp"""
import sys
import unicodedata


def ranges_of_marks():
    out, start = [], None
    for c in range(0x10000):
        is_mn = not (0xD800 <= c <= 0xDFFF) and unicodedata.category(chr(c)) == "Mn"
        if is_mn and start is None:
            start = c
        if not is_mn and start is not None:
            out.append((start, c - 1))
            start = None
    return out


def digit_zeros():
    zeros = []
    for c in range(0x10000):
        if 0xD800 <= c <= 0xDFFF:
            continue
        ch = chr(c)
        if unicodedata.category(ch) == "Nd" and unicodedata.decimal(ch) == 0:
            assert all(unicodedata.decimal(chr(c + k)) == k for k in range(10))
            zeros.append(c)
    return zeros


def rows(values, per):
    return "\n".join("    " + " ".join(values[i:i + per]) for i in range(0, len(values), per))


marks = [f"{{0x{a:04X}, 0x{b:04X}}}," for a, b in ranges_of_marks()]
zeros = [f"0x{z:04X}," for z in digit_zeros()]
sys.stdout.write(f"""// Character classes of the Basic Multilingual Plane that the shaper and the digit conversion need,
// taken from the Unicode Character Database {unicodedata.unidata_version} (tools/locale_unicode.py regenerates it).
#include "locale/unicode_classes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tarragon {{
namespace {{

// Inclusive ranges of general category Mn (non-spacing marks), ascending.
constexpr std::array<std::pair<char16_t, char16_t>, {len(marks)}> Marks = {{{{
{rows(marks, 4)}
}}}};

// The digit zero of every decimal digit run (general category Nd); each run holds 0 to 9 in order.
constexpr std::array<char16_t, {len(zeros)}> Zeros = {{{{
{rows(zeros, 8)}
}}}};

}}  // namespace

bool NonSpacingMark(char16_t c) {{
  auto it = std::upper_bound(Marks.begin(), Marks.end(), c,
                             [](char16_t v, const std::pair<char16_t, char16_t>& r) {{ return v < r.first; }});
  if (it == Marks.begin()) return false;
  --it;
  return c <= it->second;
}}

int DigitValue(char16_t c) {{
  auto it = std::upper_bound(Zeros.begin(), Zeros.end(), c);
  if (it == Zeros.begin()) return -1;
  --it;
  int value = c - *it;
  return value < 10 ? value : -1;
}}

}}  // namespace tarragon
""")
