#include "platform/desktop/preload.h"

#include <libdeflate.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include "platform/desktop/profile.h"
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <stb_image.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace tarragon {

namespace {

uint32_t Big32(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

unsigned char Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

#ifdef __SSE2__
__m128i Load4(const unsigned char* p) {
  int v;
  std::memcpy(&v, p, 4);
  return _mm_cvtsi32_si128(v);
}

void Store4(unsigned char* p, __m128i v) {
  int x = _mm_cvtsi128_si32(_mm_packus_epi16(v, v));
  std::memcpy(p, &x, 4);
}

// Paeth for four bytes a pixel, one pixel at a time in 16-bit lanes (the byte-wise loop is the
// slowest part of reading the atlas).
void Paeth4(unsigned char* row, const unsigned char* up, size_t bytes) {
  const __m128i zero = _mm_setzero_si128();
  __m128i a = zero, c = zero;
  auto pick = [](__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
  };
  for (size_t i = 0; i + 4 <= bytes; i += 4) {
    __m128i b = _mm_unpacklo_epi8(Load4(up + i), zero);
    __m128i x = _mm_unpacklo_epi8(Load4(row + i), zero);
    __m128i pa = _mm_sub_epi16(b, c), pb = _mm_sub_epi16(a, c);
    __m128i pc = _mm_add_epi16(pa, pb);
    pa = _mm_max_epi16(pa, _mm_sub_epi16(zero, pa));
    pb = _mm_max_epi16(pb, _mm_sub_epi16(zero, pb));
    pc = _mm_max_epi16(pc, _mm_sub_epi16(zero, pc));
    __m128i least = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
    __m128i nearest = pick(_mm_cmpeq_epi16(least, pa), a, pick(_mm_cmpeq_epi16(least, pb), b, c));
    x = _mm_and_si128(_mm_add_epi16(x, nearest), _mm_set1_epi16(0xff));
    Store4(row + i, x);
    a = x;
    c = b;
  }
}
#endif

// Undoes one row's filter in place; `up` is the row above, already undone (or zeros).
bool Unfilter(int filter, unsigned char* row, const unsigned char* up, size_t bytes, int bpp) {
  switch (filter) {
    case 0:
      return true;
    case 1:
      for (size_t i = static_cast<size_t>(bpp); i < bytes; ++i) row[i] += row[i - bpp];
      return true;
    case 2:
      for (size_t i = 0; i < bytes; ++i) row[i] += up[i];
      return true;
    case 3:
      for (int i = 0; i < bpp; ++i) row[i] += up[i] / 2;
      for (size_t i = static_cast<size_t>(bpp); i < bytes; ++i)
        row[i] += static_cast<unsigned char>((row[i - bpp] + up[i]) / 2);
      return true;
    case 4:
#ifdef __SSE2__
      if (bpp == 4) {
        Paeth4(row, up, bytes);
        return true;
      }
#endif
      for (int i = 0; i < bpp; ++i) row[i] += up[i];
      for (size_t i = static_cast<size_t>(bpp); i < bytes; ++i)
        row[i] += Paeth(row[i - bpp], up[i], up[i - bpp]);
      return true;
    default:
      return false;
  }
}

// Big buffers on huge pages where the system offers them: filling a fresh 32 MB buffer otherwise
// costs thousands of page faults, a good part of reading the atlas.
void* Allocate(size_t bytes) {
  constexpr size_t Huge = size_t{2} << 20;
  if (bytes < 2 * Huge) return std::malloc(bytes);
  void* p = nullptr;
  if (posix_memalign(&p, Huge, bytes) != 0) return nullptr;
#ifdef MADV_HUGEPAGE
  madvise(p, bytes / Huge * Huge, MADV_HUGEPAGE);
#endif
  return p;
}

// RGB or RGBA to premultiplied RGBA; each channel round(c * a / 255).
void PremultiplyRow(const unsigned char* s, unsigned char* o, uint32_t w, int bpp) {
  uint32_t x = 0;
  if (bpp == 3) {
    for (; x < w; ++x, s += 3, o += 4) o[0] = s[0], o[1] = s[1], o[2] = s[2], o[3] = 255;
    return;
  }
#ifdef __SSE2__
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  auto half = [&](__m128i v) {
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xff), 0xff);
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(v, a), _mm_set1_epi16(128));
    t = _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    return _mm_or_si128(_mm_andnot_si128(alphaLanes, t), _mm_and_si128(alphaLanes, v));
  };
  for (; x + 4 <= w; x += 4, s += 16, o += 16) {
    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    __m128i lo = half(_mm_unpacklo_epi8(v, zero)), hi = half(_mm_unpackhi_epi8(v, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; x < w; ++x, s += 4, o += 4) {
    unsigned a = s[3];
    for (int c = 0; c < 3; ++c) o[c] = static_cast<unsigned char>((s[c] * a + 127) / 255);
    o[3] = static_cast<unsigned char>(a);
  }
}

// The common case of our art, 8-bit RGB or RGBA without interlacing: its file and where its
// compressed rows lie. False for anything else, which stb_image then reads.
struct PlainPng {
  std::vector<unsigned char> file;
  std::vector<std::pair<size_t, size_t>> data;  // each IDAT's offset and length in `file`
  uint32_t width = 0, height = 0;
  int bpp = 0;
  size_t Stride() const { return static_cast<size_t>(width) * static_cast<size_t>(bpp); }
};

bool ReadPlainHeader(const std::string& path, PlainPng& png) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<unsigned char>& file = png.file;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    long size = std::ftell(f);
    if (size > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
      file.resize(static_cast<size_t>(size));
      if (std::fread(file.data(), 1, file.size(), f) != file.size()) file.clear();
    }
  }
  std::fclose(f);
  static const unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (file.size() < 8 + 25 || std::memcmp(file.data(), Signature, 8) != 0) return false;
  const unsigned char* ihdr = &file[8];
  if (Big32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) return false;
  uint32_t w = Big32(ihdr + 8), h = Big32(ihdr + 12);
  int depth = ihdr[16], colour = ihdr[17], interlace = ihdr[20];
  if (w == 0 || h == 0 || w > 16384 || h > 16384 || depth != 8 || interlace != 0 ||
      (colour != 2 && colour != 6))
    return false;
  png.width = w, png.height = h, png.bpp = colour == 6 ? 4 : 3;
  bool ended = false;
  for (size_t p = 8; p + 12 <= file.size() && !ended;) {
    uint32_t length = Big32(&file[p]);
    if (length > file.size() - p - 12) return false;
    const unsigned char* type = &file[p + 4];
    if (std::memcmp(type, "IDAT", 4) == 0) {
      png.data.emplace_back(p + 8, length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    } else if (std::memcmp(type, "PLTE", 4) == 0 || std::memcmp(type, "tRNS", 4) == 0) {
      return false;  // a transparent colour key: left to stb_image
    }
    p += 12 + length;
  }
  return !png.data.empty();
}

// A plain PNG inflated in one piece by libdeflate (several times faster than stb_image's
// inflater on a 32 MB atlas), premultiplied row by row. Null when it is no plain PNG.
unsigned char* ReadPlainPng(const std::string& path, int& width, int& height) {
  PlainPng png;
  if (!ReadPlainHeader(path, png)) return nullptr;
  uint32_t w = png.width, h = png.height;
  int bpp = png.bpp;
  std::vector<unsigned char> compressed;
  for (auto [at, length] : png.data)
    compressed.insert(compressed.end(), &png.file[at], &png.file[at] + length);
  png = {};
  size_t stride = static_cast<size_t>(w) * static_cast<size_t>(bpp);
  size_t filtered = (stride + 1) * h;
  size_t bytes = std::max(filtered, static_cast<size_t>(w) * h * 4);
  auto* out = static_cast<unsigned char*>(Allocate(bytes));
  if (!out) return nullptr;
  std::unique_ptr<unsigned char[], FreeDeleter> owner(out);
  // One buffer for both: the filtered rows are inflated into its end, and each row, once undone,
  // is written as RGBA from the start, where it ends before the next filtered row begins.
  unsigned char* raw = out + (bytes - filtered);
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  if (!inflater) return nullptr;
  size_t got = 0;
  libdeflate_result r = libdeflate_zlib_decompress(inflater, compressed.data(), compressed.size(),
                                                   raw, filtered, &got);
  libdeflate_free_decompressor(inflater);
  compressed = {};
  if (r != LIBDEFLATE_SUCCESS || got != filtered) return nullptr;
  std::vector<unsigned char> rows(stride * 2, 0);
  unsigned char* up = rows.data();
  unsigned char* row = rows.data() + stride;
  for (uint32_t y = 0; y < h; ++y) {
    const unsigned char* in = raw + y * (stride + 1);
    int filter = in[0];
    std::memcpy(row, in + 1, stride);
    if (!Unfilter(filter, row, up, stride, bpp)) return nullptr;
    PremultiplyRow(row, out + static_cast<size_t>(y) * w * 4, w, bpp);
    std::swap(row, up);
  }
  owner.release();
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return out;
}

// The rows of a plain PNG from the top down to `bottom`, each undone and premultiplied and only
// its columns [x0, x1), handed to `take(y, rgba)` as zlib inflates them a row at a time: the
// picture is never held whole, and nothing below `bottom` is inflated. False when the data is
// damaged.
template <typename Take>
bool StreamPlainPng(const PlainPng& png, int x0, int x1, int bottom, Take take) {
  size_t stride = png.Stride();
  // Two rows, each its filter byte and then its bytes: the one being inflated and the one above.
  std::vector<unsigned char> rows((stride + 1) * 2, 0), rgba(static_cast<size_t>(x1 - x0) * 4);
  unsigned char* up = rows.data();
  unsigned char* in = rows.data() + stride + 1;
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return false;
  int y = 0;
  z.next_out = in;
  z.avail_out = static_cast<uInt>(stride + 1);
  bool ok = true, ended = false;
  for (size_t chunk = 0; chunk < png.data.size() && y < bottom && ok && !ended; ++chunk) {
    z.next_in = const_cast<unsigned char*>(&png.file[png.data[chunk].first]);
    z.avail_in = static_cast<uInt>(png.data[chunk].second);
    while (z.avail_in > 0 && y < bottom) {
      int r = inflate(&z, Z_NO_FLUSH);
      if (r != Z_OK && r != Z_STREAM_END) {
        ok = false;
        break;
      }
      if (z.avail_out == 0) {
        unsigned char* row = in + 1;
        if (!Unfilter(in[0], row, up + 1, stride, png.bpp)) {
          ok = false;
          break;
        }
        PremultiplyRow(row + static_cast<size_t>(x0) * png.bpp, rgba.data(),
                       static_cast<uint32_t>(x1 - x0), png.bpp);
        take(y, rgba.data());
        ++y;
        // The row just undone is the one above the next: the two buffers change places.
        std::swap(up, in);
        z.next_out = in;
        z.avail_out = static_cast<uInt>(stride + 1);
      }
      if (r == Z_STREAM_END) {
        ended = true;
        break;
      }
    }
  }
  inflateEnd(&z);
  return ok && y >= bottom;
}

std::string Milliseconds(std::chrono::steady_clock::time_point since) {
  std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - since;
  return std::to_string(static_cast<int>(spent.count() + 0.5)) + " ms";
}

// The full-size pixels alone (no smaller levels yet), and the allocator they were made with.
DecodedImage DecodeBase(const std::string& path, PixelAllocator& allocate) {
  int w = 0, h = 0, n = 0;
  unsigned char* pixels = ReadPlainPng(path, w, h);
  allocate = Allocate;
  if (!pixels) {
    pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!pixels) return {};
    Premultiply(pixels, static_cast<size_t>(w) * static_cast<size_t>(h));
    allocate = std::malloc;
  }
  DecodedImage image;
  image.levels.push_back({w, h, std::unique_ptr<unsigned char[], FreeDeleter>(pixels)});
  return image;
}

bool PowersOfTwo(const DecodedImage& image) {
  const DecodedImage::Level& l = image.levels.front();
  return PowerOfTwo(l.width) && PowerOfTwo(l.height);
}

// Bands of a large picture's reducing on threads of their own.
void OnThreads(int n, const std::function<void(int)>& job) {
  std::vector<std::future<void>> others;
  for (int i = 1; i < n; ++i) others.push_back(std::async(std::launch::async, job, i));
  job(0);
  for (std::future<void>& f : others) f.get();
}

// A plain PNG reduced to tw x th into `growing` a row at a time, with its chain of smaller levels
// when `levels` (each the one above reduced to half its size, as AddLevels makes them where the
// sides are not powers of two): each row goes to the level below it as soon as it is made, and
// is counted once nothing here reads it again. False (and growing.failed) when the data is
// damaged or memory ran out.
bool Grow(const PlainPng& png, int tw, int th, bool levels, GrowingImage& growing) {
  std::vector<std::unique_ptr<RowReducer>> chain;
  int fw = static_cast<int>(png.width), fh = static_cast<int>(png.height);
  for (int w = tw, h = th;; w = std::max(1, w / 2), h = std::max(1, h / 2)) {
    chain.push_back(std::make_unique<RowReducer>(fw, fh, w, h));
    if (!chain.back()->Ok()) {
      growing.failed = true;
      return false;
    }
    growing.levels.push_back({w, h, chain.back()->Pixels()});
    fw = w, fh = h;
    if (!levels || (w == 1 && h == 1)) break;
  }
  size_t n = chain.size();
  growing.rows = std::make_unique<std::atomic<int>[]>(n);
  for (size_t l = 0; l < n; ++l) growing.rows[l].store(0);
  growing.started.store(true, std::memory_order_release);
  std::vector<int> fed(n, 0);
  bool ok = StreamPlainPng(
      png, 0, static_cast<int>(png.width), static_cast<int>(png.height),
      [&](int, const unsigned char* rgba) {
        chain[0]->Push(rgba);
        for (size_t l = 0; l + 1 < n; ++l) {
          size_t stride = static_cast<size_t>(growing.levels[l].width) * 4;
          for (; fed[l + 1] < chain[l]->Done(); ++fed[l + 1])
            chain[l + 1]->Push(growing.levels[l].pixels + static_cast<size_t>(fed[l + 1]) * stride);
        }
        for (size_t l = 0; l < n; ++l)
          growing.rows[l].store(chain[l]->Done(), std::memory_order_release);
        growing.Pace(chain[0]->Done(), static_cast<size_t>(tw) * 4);
      });
  if (!ok) {
    growing.failed = true;
    return false;
  }
  for (auto& reducer : chain) growing.image.levels.push_back(reducer->Take());
  growing.finished.store(true, std::memory_order_release);
  return true;
}

// The picture at `path` cut to `part` (normalised, from the top-left, as CropBox takes it; null
// for the whole) and reduced to cover the screen told through `fit` (width << 32 | height, 0 for
// any size; left at Decoded once it was looked at), with the smaller levels a picture of powers
// of two has: the same pixels as decoding it whole, then Crop and ShrinkToCover. Where that
// keeps less than the whole, its rows are cut and reduced as they are inflated, so the
// full-size picture is never held.
//
// `growing`, when given, gets the rows of a picture reduced with no cut as they are made, its
// smaller levels made beside them a row at a time (where those are not halvings of powers of
// two): the result is empty then, the picture is growing->image.
DecodedImage DecodeShaped(const std::string& path, const float* part, std::atomic<int64_t>& fit,
                          int64_t decoded, GrowingImage* growing) {
  PixelAllocator allocate = std::malloc;
  PlainPng png;
  int64_t size = 0;
  int w = 0, h = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0, tw = 0, th = 0;
  bool stream = (part || fit.load() != 0) && ReadPlainHeader(path, png);
  if (stream) {
    w = static_cast<int>(png.width), h = static_cast<int>(png.height);
    x1 = w, y1 = h;
    if (part) CropBox(w, h, part, x0, y0, x1, y1);
    size = fit.exchange(decoded);
    tw = x1 - x0, th = y1 - y0;
    if (size != 0)
      CoverSize(x1 - x0, y1 - y0, static_cast<int>(size >> 32), static_cast<int>(size & 0xffffffff),
                tw, th);
    stream = tw < w || th < h;
  }
  if (!stream) {
    // All of it is kept: read in one piece, the faster way.
    png = {};
    DecodedImage pixels = DecodeBase(path, allocate);
    if (pixels.Empty()) return pixels;
    bool levels = PowersOfTwo(pixels);
    if (part) {
      w = pixels.levels.front().width, h = pixels.levels.front().height;
      CropBox(w, h, part, x0, y0, x1, y1);
      pixels = Crop(std::move(pixels), x0, y0, x1, y1);
      if (x1 - x0 < w || y1 - y0 < h) pixels.from = {x0, y0, x1, y1, w, h};
    }
    // A size told by now reduces the full-size pixels before any smaller level is made (those
    // of the full size would be thrown away), at whatever size they come to.
    int64_t late = fit.exchange(decoded);
    if (late != decoded) size = late;
    if (size != 0)
      pixels = ShrinkToCover(std::move(pixels), static_cast<int>(size >> 32),
                             static_cast<int>(size & 0xffffffff), OnThreads);
    if (levels && pixels.levels.size() == 1) AddLevels(pixels, allocate, OnThreads);
    return pixels;
  }
  DecodedImage::Level base;
  bool reduced = tw != x1 - x0 || th != y1 - y0;
  bool levels = PowerOfTwo(w) && PowerOfTwo(h);
  bool halvings = PowerOfTwo(tw) && PowerOfTwo(th);
  if (growing && reduced && !part && !(levels && halvings)) {
    Grow(png, tw, th, levels, *growing);  // failed or not, the picture is in `growing`
    return {};
  }
  if (reduced) {
    RowReducer reducer(x1 - x0, y1 - y0, tw, th);
    if (!reducer.Ok() || !StreamPlainPng(png, x0, x1, y1, [&](int y, const unsigned char* rgba) {
          if (y >= y0) reducer.Push(rgba);
        }))
      return {};
    base = reducer.Take();
  } else {
    base.width = tw, base.height = th;
    base.pixels.reset(static_cast<unsigned char*>(Allocate(static_cast<size_t>(tw) * th * 4)));
    size_t stride = static_cast<size_t>(tw) * 4;
    if (!base.pixels || !StreamPlainPng(png, x0, x1, y1, [&](int y, const unsigned char* rgba) {
          if (y >= y0) std::memcpy(base.pixels.get() + (y - y0) * stride, rgba, stride);
        }))
      return {};
  }
  if (!base.pixels) return {};
  DecodedImage pixels;
  pixels.levels.push_back(std::move(base));
  if (x1 - x0 < w || y1 - y0 < h) pixels.from = {x0, y0, x1, y1, w, h};
  // Levels where the file's picture had them (a crop makes them again), or where the reducing
  // came to sides of powers of two.
  if (levels || (reduced && halvings)) AddLevels(pixels, allocate, OnThreads);
  return pixels;
}

}  // namespace

DecodedImage DecodeImage(const std::string& path) {
  PixelAllocator allocate = std::malloc;
  DecodedImage image = DecodeBase(path, allocate);
  if (!image.Empty() && PowersOfTwo(image)) AddLevels(image, allocate);
  return image;
}

DecodedSong DecodeSong(const std::string& path) {
  DecodedSong song;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_filename(path.c_str(), &song.channels, &song.rate, &pcm);
  song.samples.reset(pcm);
  if (frames <= 0 || !pcm || song.channels < 1 || song.channels > 2) return {};
  song.frames = frames;
  return song;
}

Preloader::Preloader(std::string dir) : data(std::move(dir)) {}

Preloader::~Preloader() {
  // Nobody takes any more rows: a decoder waiting for its reader goes on (each future of
  // std::async then waits for its thread).
  for (auto& [name, image] : sharp)
    if (image.growing) image.growing->Release();
}

bool Preloader::Known(const std::string& name) const {
  return images.count(name) || sharp.count(name) ||
         std::find(later.begin(), later.end(), name) != later.end();
}

void Preloader::Texture(const std::string& name) {
  if (Known(name)) return;
  auto fit = fits.find(name);
  Start(name, data + "/" + name + ".png", images[name], fit == fits.end() ? 0 : fit->second);
}

void Preloader::SoftFirst(const std::string& name) {
  if (Known(name)) return;
  std::string soft = data + "/" + name + ".soft.png";
  if (access(soft.c_str(), R_OK) != 0) return Texture(name);
  Start(name, soft, images[name]);
  later.push_back(name);
}

void Preloader::StartSharp() {
  // One at a time: the next once the one before is decoded (its rows, at most a lead ahead of
  // their reader, are then nearly all up), so two large pictures are never decoded at once.
  for (const auto& [name, image] : sharp)
    if (image.pixels.valid() &&
        image.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return;
  if (!later.empty()) StartSharp(std::string(later.front()));  // a copy: erased from `later`
}

void Preloader::StartSharp(const std::string& name) {
  if (std::find(later.begin(), later.end(), name) == later.end()) return;
  later.erase(std::remove(later.begin(), later.end(), name), later.end());
  // The size told for the copy holds for the picture.
  auto fit = fits.find(name);
  Start(name, data + "/" + name + ".png", sharp[name], fit == fits.end() ? 0 : fit->second, true);
}

void Preloader::Start(const std::string& name, const std::string& path, Image& image, int64_t fit,
                      bool grow) {
  if (grow) image.growing = std::make_shared<GrowingImage>();
  // The header alone, here: the signature, then IHDR's length, type, width and height.
  if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
    unsigned char head[24];
    if (std::fread(head, 1, sizeof head, f) == sizeof head &&
        std::memcmp(head + 12, "IHDR", 4) == 0) {
      uint32_t w = Big32(head + 16), h = Big32(head + 20);
      if (w > 0 && h > 0 && w <= 16384 && h <= 16384) {
        image.width = static_cast<int>(w);
        image.height = static_cast<int>(h);
      }
    }
    std::fclose(f);
  }
  auto shown = parts.find(name);
  bool cut = shown != parts.end();
  std::array<float, 4> part = cut ? shown->second : std::array<float, 4>{0, 0, 1, 1};
  if (auto scale = scales.find(name); scale != scales.end() && image.width > 0) {
    // The cover of its part at that scale, counted as the drawing layer counts it.
    int x0 = 0, y0 = 0, x1 = image.width, y1 = image.height, coverW, coverH;
    if (cut) CropBox(image.width, image.height, part.data(), x0, y0, x1, y1);
    ScaledCover(x1 - x0, y1 - y0, scale->second, coverW, coverH);
    fit = int64_t{coverW} << 32 | coverH;
  }
  image.fit = std::make_shared<std::atomic<int64_t>>(fit);
  image.pixels =
      std::async(std::launch::async, [path, fit = image.fit, cut, part, growing = image.growing] {
        auto begin = std::chrono::steady_clock::now();
        // Once the decoder has looked at it, a size told is the business of Fit, which reduces
        // the picture on a thread.
        DecodedImage pixels =
            DecodeShaped(path, cut ? part.data() : nullptr, *fit, Decoded, growing.get());
        // Which pixels cover fully, measured here rather than by the frame that uploads it.
        MeasureCover(pixels);
        if (!pixels.Empty())
          StartupMark(path.substr(path.rfind('/') + 1) + " decoded in " + Milliseconds(begin));
        return pixels;
      });
}

void Preloader::Part(const std::string& name, const float part[4]) {
  parts[name] = {part[0], part[1], part[2], part[3]};
}

void Preloader::Scale(const std::string& name, float scale) {
  if (scale > 0 && scale < 1)
    scales[name] = scale;
  else
    scales.erase(name);
}

void Preloader::Fit(const std::string& name, int width, int height) {
  if (width <= 0 || height <= 0) return;
  fits[name] = int64_t{width} << 32 | height;
  for (auto* set : {&images, &sharp}) {
    auto it = set->find(name);
    if (it == set->end()) continue;
    Image& image = it->second;
    if (image.fit->exchange(int64_t{width} << 32 | height) != Decoded) continue;
    // Decoded before the screen's size was known: reduced on a thread of its own all the same,
    // not by the frame that takes it.
    image.pixels = std::async(
        std::launch::async, [name, width, height, decoded = std::move(image.pixels)]() mutable {
          auto begin = std::chrono::steady_clock::now();
          DecodedImage pixels = ShrinkToCover(decoded.get(), width, height, OnThreads);
          if (!Measured(pixels)) MeasureCover(pixels);  // reduced: measured again
          StartupMark(name + " fitted in " + Milliseconds(begin));
          return pixels;
        });
  }
}

std::vector<std::string> Preloader::Sharpening() const {
  std::vector<std::string> out;
  for (const auto& [name, image] : sharp)
    if (!images.count(name)) out.push_back(name);
  for (const std::string& name : later)
    if (!images.count(name)) out.push_back(name);
  return out;
}

bool Preloader::SharpReady(const std::string& name) const {
  auto it = sharp.find(name);
  return it != sharp.end() &&
         it->second.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<GrowingImage> Preloader::SharpGrowing(const std::string& name) const {
  auto it = sharp.find(name);
  if (it == sharp.end() || !it->second.growing ||
      !it->second.growing->started.load(std::memory_order_acquire))
    return nullptr;
  return it->second.growing;
}

void Preloader::DropSharp(const std::string& name) {
  if (auto it = sharp.find(name); it != sharp.end() && it->second.growing)
    it->second.growing->Release();
  sharp.erase(name);
  later.erase(std::remove(later.begin(), later.end(), name), later.end());
}

std::vector<Preloader::Pending> Preloader::PendingTextures() const {
  std::vector<Pending> out;
  for (const auto& [name, image] : images) out.push_back({name, image.width, image.height});
  return out;
}

bool Preloader::Ready(const std::string& name) const {
  auto it = images.find(name);
  return it != images.end() &&
         it->second.pixels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

bool Preloader::Waiting(const std::string& name) const {
  return images.count(name) && !Ready(name);
}

bool Preloader::SongReady(const std::string& name) const {
  auto it = songs.find(name);
  return it != songs.end() &&
         it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Preloader::Clear() {
  images.clear();
  songs.clear();
}

void Preloader::Song(const std::string& name) {
  if (songs.count(name)) return;
  songs[name] = std::async(std::launch::async, [path = data + "/" + name + ".ogg", name] {
    auto begin = std::chrono::steady_clock::now();
    DecodedSong decoded = DecodeSong(path);
    StartupMark(name + " decoded in " + Milliseconds(begin));
    return decoded;
  });
}

bool Preloader::TakeTexture(const std::string& name, DecodedImage& out) {
  // The copy first while there is one, then the picture itself.
  if (!images.count(name) && std::find(later.begin(), later.end(), name) != later.end())
    StartSharp(name);
  for (auto* set : {&images, &sharp}) {
    auto it = set->find(name);
    if (it == set->end()) continue;
    // Taken whole (or read again): its decoder does not wait for a reader of its rows.
    if (it->second.growing) it->second.growing->Release();
    out = it->second.pixels.get();  // fitted already, by its decoder or by Fit
    if (const auto& g = it->second.growing; g && g->started.load(std::memory_order_acquire)) {
      // Its rows went up as they came and were let go: the caller reads it again.
      if (g->used.load()) {
        set->erase(it);
        return false;
      }
      out = std::move(g->image);  // nobody took its rows as they came: taken whole
    }
    set->erase(it);
    return true;
  }
  return false;
}

bool Preloader::TakeSong(const std::string& name, DecodedSong& out) {
  auto it = songs.find(name);
  if (it == songs.end()) return false;
  out = it->second.get();
  songs.erase(it);
  return true;
}

}  // namespace tarragon
