#pragma once
// UTF-8 at the borders, UTF-16 code units inside: the dictionary's word rules and the letter forms
// count characters as UTF-16 units.
#include <string>
#include <string_view>

namespace tarragon {

// Malformed or truncated UTF-8 sequences become U+FFFD; code points above the BMP become a
// surrogate pair.
std::u16string ToUtf16(std::string_view text);

// Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::u16string_view text);

}  // namespace tarragon
