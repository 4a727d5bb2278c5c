#include "platform/gles2/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#endif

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

void ForgetPixels(unsigned char* from, size_t bytes) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  static const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  auto start = reinterpret_cast<uintptr_t>(from);
  uintptr_t first = (start + page - 1) / page * page, end = (start + bytes) / page * page;
  // Only whole pages of the buffer: the allocator's own bookkeeping sits outside them.
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
#else
  (void)from, (void)bytes;
#endif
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

void CoverSize(int width, int height, int coverW, int coverH, int& outW, int& outH) {
  outW = width;
  outH = height;
  if (width <= 0 || height <= 0 || coverW <= 0 || coverH <= 0) return;
  double scale =
      std::max(static_cast<double>(coverW) / width, static_cast<double>(coverH) / height);
  // Less than a tenth smaller is not worth a picture drawn differently from its file.
  if (scale >= 0.9) return;
  // Rounded up, so the picture still covers; a hair over a whole pixel is the division's error.
  outW = std::min(width, static_cast<int>(std::ceil(width * scale - 1e-6)));
  outH = std::min(height, static_cast<int>(std::ceil(height * scale - 1e-6)));
}

DecodedImage ShrinkToCover(DecodedImage image, int coverW, int coverH) {
  if (image.Empty()) return image;
  const DecodedImage::Level& from = image.levels.front();
  int w = 0, h = 0;
  CoverSize(from.width, from.height, coverW, coverH, w, h);
  if (w == from.width && h == from.height) return image;
  auto* out = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * 4));
  if (!out) return image;
  // Separable area weights: destination pixel x takes source columns [x * fx, (x + 1) * fx),
  // the partly covered ones at the fraction covered.
  struct Tap {
    int first = 0, count = 0;
    std::vector<float> weight;
  };
  auto taps = [](int source, int target) {
    std::vector<Tap> out(static_cast<size_t>(target));
    double f = static_cast<double>(source) / target;
    for (int i = 0; i < target; ++i) {
      double a = i * f, b = std::min<double>(source, (i + 1) * f);
      Tap& t = out[static_cast<size_t>(i)];
      t.first = static_cast<int>(a);
      int last = std::min(source - 1, static_cast<int>(std::ceil(b)) - 1);
      for (int k = t.first; k <= last; ++k) {
        double cover = std::min<double>(b, k + 1) - std::max<double>(a, k);
        t.weight.push_back(static_cast<float>(cover / (b - a)));
      }
      t.count = static_cast<int>(t.weight.size());
    }
    return out;
  };
  std::vector<Tap> across = taps(from.width, w), down = taps(from.height, h);
  // One source row reduced across, kept for the next destination row when they share it.
  std::vector<float> row(static_cast<size_t>(w) * 4), sum(static_cast<size_t>(w) * 4);
  int rowHeld = -1;
  auto reduceRow = [&](int k) {
    if (k == rowHeld) return;
    const unsigned char* src = from.pixels.get() + static_cast<size_t>(k) * from.width * 4;
    for (int x = 0; x < w; ++x) {
      const Tap& tx = across[static_cast<size_t>(x)];
      float c[4] = {0, 0, 0, 0};
      for (int j = 0; j < tx.count; ++j) {
        const unsigned char* p = src + static_cast<size_t>(tx.first + j) * 4;
        float wt = tx.weight[static_cast<size_t>(j)];
        for (int ch = 0; ch < 4; ++ch) c[ch] += wt * p[ch];
      }
      std::copy_n(c, 4, &row[static_cast<size_t>(x) * 4]);
    }
    rowHeld = k;
  };
  for (int y = 0; y < h; ++y) {
    std::fill(sum.begin(), sum.end(), 0.0f);
    const Tap& ty = down[static_cast<size_t>(y)];
    for (int k = 0; k < ty.count; ++k) {
      reduceRow(ty.first + k);
      float wt = ty.weight[static_cast<size_t>(k)];
      for (size_t i = 0; i < sum.size(); ++i) sum[i] += wt * row[i];
    }
    unsigned char* o = out + static_cast<size_t>(y) * w * 4;
    for (size_t i = 0; i < sum.size(); ++i)
      o[i] = static_cast<unsigned char>(std::clamp(sum[i] + 0.5f, 0.0f, 255.0f));
  }
  image = {};  // the full-size pixels go before the smaller levels are made
  return WithLevels(out, w, h);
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
