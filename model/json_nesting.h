#pragma once
// How deep the arrays and objects of a JSON text nest, found by one pass over its bytes. The JSON
// library writes and copies values recursively, so a text nested deeper than any record of ours
// is refused before it is parsed instead of overflowing the stack on the next save.
#include <string_view>

namespace tarragon {

// Saves, preferences and script lines all nest a few levels; this leaves ample room.
constexpr int MaxNesting = 64;

// True when no array or object of `text` lies more than `limit` levels deep. Text that is not
// JSON may pass: the parser judges that.
bool NestingWithin(std::string_view text, int limit = MaxNesting);

}  // namespace tarragon
