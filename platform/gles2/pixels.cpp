#include "platform/gles2/pixels.h"

#include <algorithm>
#include <cstring>

namespace tarragon {

namespace {

bool PowerOfTwo(int v) {
  return v > 0 && (v & (v - 1)) == 0;
}

// The next smaller level: each pixel the mean of the 2x2 block (of two pixels once a side is 1).
DecodedImage::Level Halve(const DecodedImage::Level& from, PixelAllocator allocate) {
  DecodedImage::Level to;
  to.width = std::max(1, from.width / 2);
  to.height = std::max(1, from.height / 2);
  to.pixels.reset(static_cast<unsigned char*>(
      allocate(static_cast<size_t>(to.width) * static_cast<size_t>(to.height) * 4)));
  if (!to.pixels) return to;
  size_t stride = static_cast<size_t>(from.width) * 4;
  int dx = from.width > 1 ? 4 : 0;
  size_t dy = from.height > 1 ? stride : 0;
  unsigned char* out = to.pixels.get();
  for (int y = 0; y < to.height; ++y) {
    const unsigned char* row = from.pixels.get() + static_cast<size_t>(y) * 2 * stride;
    for (int x = 0; x < to.width; ++x) {
      const unsigned char* p = row + static_cast<size_t>(x) * 2 * 4;
      for (int c = 0; c < 4; ++c)
        *out++ =
            static_cast<unsigned char>((p[c] + p[c + dx] + p[c + dy] + p[c + dy + dx] + 2) / 4);
    }
  }
  return to;
}

}  // namespace

void Premultiply(unsigned char* p, size_t pixels) {
  // Premultiplied, so linear filtering never pulls the colour of transparent pixels in.
  for (size_t i = 0; i < pixels * 4; i += 4) {
    unsigned a = p[i + 3];
    for (int c = 0; c < 3; ++c) p[i + c] = static_cast<unsigned char>((p[i + c] * a + 127) / 255);
  }
}

DecodedImage WithLevels(unsigned char* premultiplied, int width, int height,
                        PixelAllocator allocate) {
  DecodedImage image;
  image.levels.push_back(
      {width, height, std::unique_ptr<unsigned char[], FreeDeleter>(premultiplied)});
  if (!PowerOfTwo(width) || !PowerOfTwo(height)) return image;
  while (image.levels.back().width > 1 || image.levels.back().height > 1) {
    DecodedImage::Level next = Halve(image.levels.back(), allocate);
    if (!next.pixels) {
      // Out of memory: the full image alone still draws, without the smaller levels.
      image.levels.resize(1);
      break;
    }
    image.levels.push_back(std::move(next));
  }
  return image;
}

DecodedImage ImageFromPixels(const unsigned char* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return {};
  size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  auto* copy = static_cast<unsigned char*>(std::malloc(bytes));
  if (!copy) return {};
  std::memcpy(copy, rgba, bytes);
  Premultiply(copy, bytes / 4);
  return WithLevels(copy, width, height);
}

}  // namespace tarragon
