// Writes a copy of a picture at half its size each way, for the game's first frames.
//
//   tarragon-half-size <in.png> <out.png>
//
// The desktop game draws its first frames from these copies of the big pictures of the first
// screen (a quarter of the pixels to decode and upload) and then puts the pictures themselves in
// their place. Each new pixel is the mean of the four it stands for, weighted by their coverage
// (alpha), so the edges of transparent art do not darken; a picture without alpha stays without.
// Both sides must be even: the game places a picture by its proportions alone, so they must stay
// exact.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: tarragon-half-size <in.png> <out.png>\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* in = stbi_load(argv[1], &w, &h, &n, 0);
  if (!in) {
    std::fprintf(stderr, "half-size: cannot read %s (%s)\n", argv[1], stbi_failure_reason());
    return 1;
  }
  if (w % 2 || h % 2 || (n != 3 && n != 4)) {
    std::fprintf(stderr, "half-size: %s is %dx%d with %d channels; needs even sides, RGB or RGBA\n",
                 argv[1], w, h, n);
    stbi_image_free(in);
    return 1;
  }
  int hw = w / 2, hh = h / 2;
  std::vector<unsigned char> out(static_cast<size_t>(hw) * hh * n);
  for (int y = 0; y < hh; ++y) {
    for (int x = 0; x < hw; ++x) {
      const unsigned char* p[4] = {
          in + (static_cast<size_t>(2 * y) * w + 2 * x) * n,
          in + (static_cast<size_t>(2 * y) * w + 2 * x + 1) * n,
          in + (static_cast<size_t>(2 * y + 1) * w + 2 * x) * n,
          in + (static_cast<size_t>(2 * y + 1) * w + 2 * x + 1) * n,
      };
      unsigned char* o = &out[(static_cast<size_t>(y) * hw + x) * n];
      unsigned alpha = 0;
      for (const unsigned char* q : p) alpha += n == 4 ? q[3] : 255;
      for (int c = 0; c < 3; ++c) {
        unsigned sum = 0;
        for (const unsigned char* q : p) sum += q[c] * (n == 4 ? q[3] : 255u);
        o[c] = static_cast<unsigned char>(alpha ? (sum + alpha / 2) / alpha : 0);
      }
      if (n == 4) o[3] = static_cast<unsigned char>((alpha + 2) / 4);
    }
  }
  stbi_image_free(in);
  stbi_write_png_compression_level = 8;
  if (!stbi_write_png(argv[2], hw, hh, n, out.data(), hw * n)) {
    std::fprintf(stderr, "half-size: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
