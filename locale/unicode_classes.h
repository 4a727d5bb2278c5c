#pragma once
// Unicode character classes on UTF-16 code units (the shaper works on code units, so a surrogate
// half is never a mark or a digit).

namespace tarragon {

// True for a non-spacing combining mark (general category Mn): vowel signs, shadda, tanwin, the
// hamza above.
bool NonSpacingMark(char16_t c);

// The value 0..9 of a decimal digit of any script (general category Nd), or -1 for anything else.
int DigitValue(char16_t c);

}  // namespace tarragon
