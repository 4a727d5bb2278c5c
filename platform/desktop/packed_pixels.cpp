/*
 * Keeps pictures as deflated bands, packed on a thread each and inflated again on request. Pack
 * hands the pixels to PackNow and leaves a shared future in held; Unpack, Forget and PackedBytes
 * wait on that future, so a call soon after Pack can block. PackNow stores row differences and
 * InflateBand adds them up again, so the two must change together. held has no lock of its own, so
 * calls must not overlap.
 */
#include "platform/desktop/packed_pixels.h"

#include <libdeflate.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace tarragon {

namespace {

constexpr int Bands = 4;  // inflated side by side when the picture comes back

std::shared_ptr<PixelPacker::Packed> PackNow(std::vector<unsigned char> rgba, int width,
                                             int height) {
  auto packed = std::make_shared<PixelPacker::Packed>();
  packed->width = width;
  packed->height = height;
  const size_t stride = static_cast<size_t>(width) * 4;
  // Rounded up, so there are never more than Bands bands: 10 rows give 3, 3, 3 and 1, while 5 rows
  // give only three bands, 2, 2 and 1.
  const int per = std::max(1, (height + Bands - 1) / Bands);
  libdeflate_compressor* deflater = libdeflate_alloc_compressor(1);
  if (!deflater) return nullptr;
  std::vector<unsigned char> rows, out;
  for (int y0 = 0; y0 < height; y0 += per) {
    const int n = std::min(per, height - y0);
    rows.resize(static_cast<size_t>(n) * stride);
    // Each row of the band less the one above it; the band's first row as it is, so a band
    // comes back on its own.
    const unsigned char* from = rgba.data() + static_cast<size_t>(y0) * stride;
    std::memcpy(rows.data(), from, stride);
    // Differences wrap modulo 256, and so does the sum in InflateBand: 3 under 250 is stored as 9,
    // and 9 + 250 comes back as 3.
    for (size_t i = stride; i < rows.size(); ++i)
      rows[i] = static_cast<unsigned char>(from[i] - from[i - stride]);
    out.resize(libdeflate_deflate_compress_bound(deflater, rows.size()));
    size_t size =
        libdeflate_deflate_compress(deflater, rows.data(), rows.size(), out.data(), out.size());
    // Zero is libdeflate's sign of failure. One failed band drops the whole picture, and Unpack
    // then returns an empty image.
    if (size == 0) {
      packed = nullptr;
      break;
    }
    PixelPacker::Band band;
    band.rows = n;
    band.deflated.assign(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(size));
    packed->bands.push_back(std::move(band));
  }
  libdeflate_free_compressor(deflater);
  // Swapped with empty vectors because clear() would keep the capacity, leaving malloc_trim
  // nothing to return.
  std::vector<unsigned char>().swap(rows);
  std::vector<unsigned char>().swap(out);
#ifdef __GLIBC__
  // The bands' scratch (a band of a smaller picture is under the size glibc maps on its own) back
  // to the system: this thread's heap would otherwise keep it resident.
  malloc_trim(0);
#endif
  return packed;
}

// Inflates straight into the band's place in the picture; `out` must have room for band.rows *
// stride bytes.
bool InflateBand(const PixelPacker::Band& band, unsigned char* out, size_t stride) {
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  if (!inflater) return false;
  const size_t bytes = static_cast<size_t>(band.rows) * stride;
  size_t got = 0;
  libdeflate_result r = libdeflate_deflate_decompress(inflater, band.deflated.data(),
                                                      band.deflated.size(), out, bytes, &got);
  libdeflate_free_decompressor(inflater);
  if (r != LIBDEFLATE_SUCCESS || got != bytes) return false;
  // Runs from the top down, since each row needs the one above it already restored.
  for (size_t i = stride; i < bytes; ++i)
    out[i] = static_cast<unsigned char>(out[i] + out[i - stride]);
  return true;
}

}  // namespace

PixelPacker::~PixelPacker() {
  for (auto& [key, packing] : held) packing.wait();
}

bool PixelPacker::Pack(const std::string& key, std::vector<unsigned char> rgba, int width,
                       int height) {
  // Checked before Forget, so a refused picture leaves the one already held under the key
  // untouched.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4)
    return false;
  Forget(key);
  held[key] = std::async(std::launch::async, PackNow, std::move(rgba), width, height).share();
  return true;
}

DecodedImage PixelPacker::Unpack(const std::string& key) {
  auto it = held.find(key);
  if (it == held.end()) return {};
  std::shared_ptr<Packed> packed = it->second.get();
  // The local shared_ptr keeps the bands alive past the erase. The entry goes before anything
  // below can fail, so a failed Unpack cannot be tried again.
  held.erase(it);
  if (!packed) return {};
  const size_t stride = static_cast<size_t>(packed->width) * 4;
  const size_t bytes = stride * static_cast<size_t>(packed->height);
  DecodedImage image;
  DecodedImage::Level level;
  level.width = packed->width;
  level.height = packed->height;
  level.pixels.reset(static_cast<unsigned char*>(std::malloc(bytes)));
  if (!level.pixels) return {};
  // The first band here, the others beside it on threads of their own.
  std::vector<std::future<bool>> others;
  // Bands follow one another without gaps: 100 pixels wide in bands of 3 rows, they start at bytes
  // 0, 1200, 2400 and so on, so the threads write to separate ranges.
  std::vector<unsigned char*> starts;
  unsigned char* at = level.pixels.get();
  for (const Band& band : packed->bands) {
    starts.push_back(at);
    at += static_cast<size_t>(band.rows) * stride;
  }
  for (size_t b = 1; b < packed->bands.size(); ++b)
    others.push_back(std::async(std::launch::async, InflateBand, std::cref(packed->bands[b]),
                                starts[b], stride));
  bool ok = packed->bands.empty() || InflateBand(packed->bands[0], starts[0], stride);
  // get() stands before ok so that every band is waited for even after one has failed.
  for (std::future<bool>& f : others) ok = f.get() && ok;
  if (!ok) return {};
  image.levels.push_back(std::move(level));
  return image;
}

void PixelPacker::Forget(const std::string& key) {
  auto it = held.find(key);
  if (it == held.end()) return;
  it->second.wait();
  held.erase(it);
}

size_t PixelPacker::PackedBytes(const std::string& key) {
  auto it = held.find(key);
  if (it == held.end()) return 0;
  std::shared_ptr<Packed> packed = it->second.get();
  if (!packed) return 0;
  size_t n = 0;
  for (const Band& band : packed->bands) n += band.deflated.size();
  return n;
}

}  // namespace tarragon
