/* stb_truetype's code, compiled here for every host rather than taken from the system's library,
   whose build keeps the assertions. The rasteriser asserts on the rounding of its own float
   arithmetic, which outlines a damaged font can push past its tolerance: a reason to draw that
   glyph slightly wrong, never to end the game. What it reads is checked before
   (render/font_check.cpp) and the glyph cache sizes each bitmap by the outline itself, so no
   assertion guards a read or write outside its buffers; the sanitizer builds and the font fuzzer
   watch those directly. */
#define STBTT_assert(x) ((void)0)
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
