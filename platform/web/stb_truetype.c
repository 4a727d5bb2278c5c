/* stb_truetype's code for the browser build and the font fuzzer, which instruments it (the desktop
   links Debian's libstb instead). */
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>
