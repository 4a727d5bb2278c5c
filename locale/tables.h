#pragma once
// The letter-form table shared by the dictionary side and the shaper.
#include <array>

namespace tarragon {

// [letter, isolated, final, initial, medial] of a letter listed in "Forms", else nullptr.
const std::array<char16_t, 5>* FormsOf(char16_t letter);

}  // namespace tarragon
