#include "platform/gles2/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tarragon {

namespace {

// The alpha bytes of two premultiplied RGBA pixels read as one little- or big-endian word: the
// test below only asks whether all of them are 255 or all 0, which byte order does not change.
constexpr uint64_t AlphaBytes = 0xFF000000FF000000ull;

uint64_t Word(const unsigned char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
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

// Separable area weights: destination pixel x takes source columns [x * f, (x + 1) * f), the
// partly covered ones at the fraction covered. Each destination pixel has at most `span` taps,
// flat in one table (unused ones weigh 0 and point at the first).
struct Taps {
  int span = 0;
  std::vector<int> first;
  std::vector<float> weight;
};

Taps AreaTaps(int source, int target) {
  Taps t;
  double f = static_cast<double>(source) / target;
  t.span = static_cast<int>(std::ceil(f)) + 1;
  t.first.resize(static_cast<size_t>(target));
  t.weight.assign(static_cast<size_t>(target) * static_cast<size_t>(t.span), 0.0f);
  for (int i = 0; i < target; ++i) {
    double a = i * f, b = std::min<double>(source, (i + 1) * f);
    int first = static_cast<int>(a);
    int last = std::min(source - 1, static_cast<int>(std::ceil(b)) - 1);
    t.first[static_cast<size_t>(i)] = first;
    for (int k = first; k <= last && k - first < t.span; ++k) {
      double cover = std::min<double>(b, k + 1) - std::max<double>(a, k);
      t.weight[static_cast<size_t>(i) * t.span + (k - first)] = static_cast<float>(cover / (b - a));
    }
  }
  return t;
}

// One source row of `width` pixels reduced across to `across.first.size()` pixels of four floats.
void ReduceAcross(const Taps& across, const unsigned char* src, int width, float* row) {
  const float* wt = across.weight.data();
  const size_t w = across.first.size();
  for (size_t x = 0; x < w; ++x, wt += across.span) {
    const unsigned char* p = src + static_cast<size_t>(across.first[x]) * 4;
    // The last column's taps must not read past the row: they weigh nothing there.
    int n = std::min(across.span, width - across.first[x]);
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    __m128 c = _mm_setzero_ps();
    for (int j = 0; j < n; ++j, p += 4) {
      int v;
      std::memcpy(&v, p, 4);
      __m128i px = _mm_unpacklo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(v), zero), zero);
      c = _mm_add_ps(c, _mm_mul_ps(_mm_set1_ps(wt[j]), _mm_cvtepi32_ps(px)));
    }
    _mm_storeu_ps(row + x * 4, c);
#else
    float c[4] = {0, 0, 0, 0};
    for (int j = 0; j < n; ++j, p += 4)
      for (int ch = 0; ch < 4; ++ch) c[ch] += wt[j] * static_cast<float>(p[ch]);
    std::copy_n(c, 4, row + x * 4);
#endif
  }
}

// Destination row y from the source rows reduced across (`row(k)` gives source row k's).
template <typename RowOf>
void ReduceDown(const Taps& down, int y, int fromHeight, std::vector<float>& sum, RowOf row,
                unsigned char* out) {
  std::fill(sum.begin(), sum.end(), 0.0f);
  int first = down.first[static_cast<size_t>(y)];
  for (int k = 0; k < down.span && first + k < fromHeight; ++k) {
    float wt = down.weight[static_cast<size_t>(y) * down.span + k];
    if (wt == 0.0f) continue;
    const float* r = row(first + k);
    for (size_t i = 0; i < sum.size(); ++i) sum[i] += wt * r[i];
  }
  for (size_t i = 0; i < sum.size(); ++i)
    out[i] = static_cast<unsigned char>(std::clamp(sum[i] + 0.5f, 0.0f, 255.0f));
}

// `from` reduced to w x h (not larger), each new pixel the mean of the area of old pixels it
// covers: nothing skipped, nothing pulled in from outside its area.
DecodedImage::Level Reduce(const DecodedImage::Level& from, int w, int h, PixelAllocator allocate,
                           Spread spread, bool consume = false) {
  DecodedImage::Level to;
  to.width = w;
  to.height = h;
  to.pixels.reset(static_cast<unsigned char*>(allocate(static_cast<size_t>(w) * h * 4)));
  if (!to.pixels) return to;
  unsigned char* out = to.pixels.get();
  const Taps across = AreaTaps(from.width, w), down = AreaTaps(from.height, h);
  const size_t floats = static_cast<size_t>(w) * 4;
  // Bands of destination rows, each on its own where the host spreads them over threads (a
  // source row on the edge of two bands is reduced in both).
  int bands = spread && static_cast<size_t>(w) * static_cast<size_t>(h) >= (size_t{1} << 20)
                  ? std::min(h, 4)
                  : 1;
  auto band = [&](int part) {
    // Each source row reduced across once, kept while destination rows still use it.
    std::vector<float> rows(floats * static_cast<size_t>(down.span)), sum(floats);
    std::vector<int> held(static_cast<size_t>(down.span), -1);
    size_t forgotten = 0;
    auto reduceRow = [&](int k) -> const float* {
      size_t slot = static_cast<size_t>(k % down.span);
      float* row = &rows[slot * floats];
      if (held[slot] == k) return row;
      held[slot] = k;
      ReduceAcross(across, from.pixels.get() + static_cast<size_t>(k) * from.width * 4, from.width,
                   row);
      return row;
    };
    for (int y = h * part / bands; y < h * (part + 1) / bands; ++y) {
      ReduceDown(down, y, from.height, sum, reduceRow, out + static_cast<size_t>(y) * w * 4);
      // The source rows no later destination row reads go back to the system as the reducing
      // passes them, so the picture is not held whole and reduced at once. The band's first
      // rows stay: the band before may still read them.
      if (consume && y + 1 < h) {
        size_t stride = static_cast<size_t>(from.width) * 4;
        size_t keep = static_cast<size_t>(down.first[static_cast<size_t>(h * part / bands)]) +
                      static_cast<size_t>(down.span);
        size_t done = static_cast<size_t>(down.first[static_cast<size_t>(y) + 1]);
        if (done > keep && done > forgotten) {
          size_t lo = std::max(keep, forgotten);
          ForgetPixels(from.pixels.get() + lo * stride, (done - lo) * stride);
          forgotten = done;
        }
      }
    }
  };
  if (bands > 1)
    spread(bands, band);
  else
    band(0);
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

void AddLevels(DecodedImage& image, PixelAllocator allocate, Spread spread) {
  if (image.Empty()) return;
  image.levels.resize(1);
  const DecodedImage::Level& base = image.levels.front();
  bool even = PowerOfTwo(base.width) && PowerOfTwo(base.height);
  while (image.levels.back().width > 1 || image.levels.back().height > 1) {
    const DecodedImage::Level& last = image.levels.back();
    DecodedImage::Level next = even ? Halve(last, allocate)
                                    : Reduce(last, std::max(1, last.width / 2),
                                             std::max(1, last.height / 2), allocate, spread);
    if (!next.pixels) {
      // Out of memory: the full image alone still draws, without the smaller levels.
      image.levels.resize(1);
      break;
    }
    image.levels.push_back(std::move(next));
  }
}

DecodedImage WithLevels(unsigned char* premultiplied, int width, int height,
                        PixelAllocator allocate) {
  DecodedImage image;
  image.levels.push_back(
      {width, height, std::unique_ptr<unsigned char[], FreeDeleter>(premultiplied)});
  if (PowerOfTwo(width) && PowerOfTwo(height)) AddLevels(image, allocate);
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

void ScaledCover(int width, int height, float scale, int& coverW, int& coverH) {
  coverW = width, coverH = height;
  if (!(scale > 0 && scale < 1) || width <= 0 || height <= 0) return;
  coverW = std::max(1, static_cast<int>(std::ceil(static_cast<double>(width) * scale - 1e-3)));
  coverH = std::max(1, static_cast<int>(std::ceil(static_cast<double>(height) * scale - 1e-3)));
}

struct RowReducer::State {
  Taps across, down;
  std::vector<float> rows, sum;
  int fromW = 0, fromH = 0, pushed = 0, done = 0;
};

RowReducer::RowReducer(int fromW, int fromH, int w, int h, PixelAllocator allocate)
    : state(std::make_unique<State>()) {
  if (fromW <= 0 || fromH <= 0 || w <= 0 || h <= 0 || w > fromW || h > fromH) return;
  State& s = *state;
  s.fromW = fromW, s.fromH = fromH;
  s.across = AreaTaps(fromW, w);
  s.down = AreaTaps(fromH, h);
  // One more row than a destination row reads: the one pushed last never overwrites a row that
  // a destination row still waiting reads.
  s.rows.resize(static_cast<size_t>(w) * 4 * static_cast<size_t>(s.down.span + 1));
  s.sum.resize(static_cast<size_t>(w) * 4);
  to.width = w;
  to.height = h;
  to.pixels.reset(static_cast<unsigned char*>(allocate(static_cast<size_t>(w) * h * 4)));
}

RowReducer::~RowReducer() = default;

bool RowReducer::Ok() const {
  return to.pixels != nullptr;
}

void RowReducer::Push(const unsigned char* rgba) {
  State& s = *state;
  if (!to.pixels || s.pushed >= s.fromH) return;
  const size_t floats = static_cast<size_t>(to.width) * 4;
  const int ring = s.down.span + 1;
  ReduceAcross(s.across, rgba, s.fromW, &s.rows[static_cast<size_t>(s.pushed % ring) * floats]);
  ++s.pushed;
  // Each destination row whose last source row is in.
  auto last = [&](int y) {
    return std::min(s.down.first[static_cast<size_t>(y)] + s.down.span, s.fromH) - 1;
  };
  while (s.done < to.height && last(s.done) < s.pushed) {
    ReduceDown(
        s.down, s.done, s.fromH, s.sum,
        [&](int k) { return &s.rows[static_cast<size_t>(k % ring) * floats]; },
        to.pixels.get() + static_cast<size_t>(s.done) * floats);
    ++s.done;
  }
}

int RowReducer::Done() const {
  return state->done;
}

DecodedImage::Level RowReducer::Take() {
  if (state->done < to.height) return {};
  return std::move(to);
}

DecodedImage ShrinkToCover(DecodedImage image, int coverW, int coverH, Spread spread) {
  if (image.Empty()) return image;
  const DecodedImage::Level& from = image.levels.front();
  int w = 0, h = 0;
  CoverSize(from.width, from.height, coverW, coverH, w, h);
  if (w == from.width && h == from.height) return image;
  bool levels = image.levels.size() > 1;
  DecodedImage::Level to = Reduce(from, w, h, std::malloc, spread, true);
  if (!to.pixels) return image;
  image.levels.clear();  // the full-size pixels go before the smaller levels are made
  image.levels.push_back(std::move(to));
  // Levels again where it had them, or where it now has sides of powers of two.
  if (levels || (PowerOfTwo(w) && PowerOfTwo(h))) AddLevels(image, std::malloc, spread);
  return image;
}

void CropBox(int width, int height, const float part[4], int& x0, int& y0, int& x1, int& y1) {
  auto edge = [](float f, int n, int margin) {
    double v = margin < 0 ? std::floor(f * n + 1e-3) : std::ceil(f * n - 1e-3);
    return std::clamp(static_cast<int>(v) + margin, 0, n);
  };
  x0 = edge(part[0], width, -2), x1 = edge(part[2], width, 2);
  y0 = edge(part[1], height, -2), y1 = edge(part[3], height, 2);
  if (x1 <= x0 || y1 <= y0) x0 = y0 = 0, x1 = width, y1 = height;
}

DecodedImage Crop(DecodedImage image, int x0, int y0, int x1, int y1) {
  if (image.Empty()) return image;
  DecodedImage::Level& l = image.levels.front();
  x0 = std::clamp(x0, 0, l.width), x1 = std::clamp(x1, x0, l.width);
  y0 = std::clamp(y0, 0, l.height), y1 = std::clamp(y1, y0, l.height);
  if ((x0 == 0 && y0 == 0 && x1 == l.width && y1 == l.height) || x1 == x0 || y1 == y0) return image;
  bool levels = image.levels.size() > 1;
  image.levels.resize(1);
  size_t stride = static_cast<size_t>(l.width) * 4, kept = static_cast<size_t>(x1 - x0) * 4;
  unsigned char* p = l.pixels.get();
  // Each row moves towards the start, never past the rows still to move.
  for (int y = y0; y < y1; ++y)
    std::memmove(p + static_cast<size_t>(y - y0) * kept,
                 p + y * stride + static_cast<size_t>(x0) * 4, kept);
  size_t used = kept * static_cast<size_t>(y1 - y0);
  ForgetPixels(p + used, stride * static_cast<size_t>(l.height) - used);
  l.width = x1 - x0;
  l.height = y1 - y0;
  if (levels) AddLevels(image);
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

// Every pixel fully covering: such a picture drawn untinted or tinted opaque needs no blending,
// which is a good part of a software rasteriser's cost for a screen-sized layer.
bool AllOpaque(const DecodedImage& image) {
  const DecodedImage::Level& l = image.levels.front();
  const unsigned char* p = l.pixels.get();
  size_t n = static_cast<size_t>(l.width) * static_cast<size_t>(l.height);
  size_t i = 0;
  for (; i + 2 <= n; i += 2)
    if ((Word(p + i * 4) & AlphaBytes) != AlphaBytes) return false;
  return i == n || p[i * 4 + 3] == 255;
}

// One bit a pixel of the full-size level: set where it covers fully. Pictures are mostly wide
// stretches of clear or solid pixels, taken eight at a time.
// A bit for each pixel of a row of `width` that covers fully, into `out` (cleared).
void CoverRow(const unsigned char* row, int width, uint64_t* out) {
  int x = 0;
  for (; x + 8 <= width; x += 8) {
    const unsigned char* p = row + x * 4;
    uint64_t a = Word(p), b = Word(p + 8), c = Word(p + 16), d = Word(p + 24);
    if (((a & b & c & d) & AlphaBytes) == AlphaBytes) {
      out[x >> 6] |= uint64_t{0xFF} << (x & 63);
    } else if (((a | b | c | d) & AlphaBytes) != 0) {
      for (int k = 0; k < 8; ++k)
        out[(x + k) >> 6] |= static_cast<uint64_t>(p[k * 4 + 3] == 255) << ((x + k) & 63);
    }
  }
  for (; x < width; ++x) out[x >> 6] |= static_cast<uint64_t>(row[x * 4 + 3] == 255) << (x & 63);
}

std::vector<uint64_t> CoverBits(const DecodedImage& image) {
  const DecodedImage::Level& l = image.levels.front();
  size_t words = (static_cast<size_t>(l.width) + 63) / 64;
  std::vector<uint64_t> bits(words * static_cast<size_t>(l.height), 0);
  for (int y = 0; y < l.height; ++y)
    CoverRow(&l.pixels[static_cast<size_t>(y) * l.width * 4], l.width,
             &bits[static_cast<size_t>(y) * words]);
  return bits;
}

bool Measured(const DecodedImage& image) {
  const DecodedImage::Coverage& c = image.coverage;
  if (image.Empty() || !c.of) return false;
  const DecodedImage::Level& l = image.levels.front();
  return c.of == l.pixels.get() && c.width == l.width && c.height == l.height;
}

void MeasureCover(DecodedImage& image) {
  image.coverage = {};
  if (image.Empty()) return;
  const DecodedImage::Level& l = image.levels.front();
  image.coverage.opaque = AllOpaque(image);
  if (!image.coverage.opaque) image.coverage.bits = CoverBits(image);
  image.coverage.of = l.pixels.get();
  image.coverage.width = l.width;
  image.coverage.height = l.height;
}

}  // namespace tarragon
