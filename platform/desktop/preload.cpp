#include "platform/desktop/preload.h"

#include <libdeflate.h>
#include <stb_image.h>
#include <stb_vorbis.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace tarragon {

namespace {

bool PowerOfTwo(int v) {
  return v > 0 && (v & (v - 1)) == 0;
}

void Premultiply(unsigned char* p, size_t pixels) {
  // Premultiplied, so linear filtering never pulls the colour of transparent pixels in.
  for (size_t i = 0; i < pixels * 4; i += 4) {
    unsigned a = p[i + 3];
    for (int c = 0; c < 3; ++c) p[i + c] = static_cast<unsigned char>((p[i + c] * a + 127) / 255);
  }
}

uint32_t Big32(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

unsigned char Paeth(int a, int b, int c) {
  int p = a + b - c;
  int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return static_cast<unsigned char>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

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
      for (int i = 0; i < bpp; ++i) row[i] += up[i];
      for (size_t i = static_cast<size_t>(bpp); i < bytes; ++i)
        row[i] += Paeth(row[i - bpp], up[i], up[i - bpp]);
      return true;
    default:
      return false;
  }
}

// The common case of our art, 8-bit RGB or RGBA without interlacing, inflated in one piece by
// libdeflate (several times faster than stb_image's inflater on a 32 MB atlas), premultiplied
// row by row. Null for anything else, which stb_image then reads.
unsigned char* ReadPlainPng(const std::string& path, int& width, int& height) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  std::vector<unsigned char> file;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    long size = std::ftell(f);
    if (size > 0 && std::fseek(f, 0, SEEK_SET) == 0) {
      file.resize(static_cast<size_t>(size));
      if (std::fread(file.data(), 1, file.size(), f) != file.size()) file.clear();
    }
  }
  std::fclose(f);
  static const unsigned char Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (file.size() < 8 + 25 || std::memcmp(file.data(), Signature, 8) != 0) return nullptr;
  const unsigned char* ihdr = &file[8];
  if (Big32(ihdr) != 13 || std::memcmp(ihdr + 4, "IHDR", 4) != 0) return nullptr;
  uint32_t w = Big32(ihdr + 8), h = Big32(ihdr + 12);
  int depth = ihdr[16], colour = ihdr[17], interlace = ihdr[20];
  if (w == 0 || h == 0 || w > 16384 || h > 16384 || depth != 8 || interlace != 0 ||
      (colour != 2 && colour != 6))
    return nullptr;
  int bpp = colour == 6 ? 4 : 3;
  std::vector<unsigned char> compressed;
  bool ended = false;
  for (size_t p = 8; p + 12 <= file.size() && !ended;) {
    uint32_t length = Big32(&file[p]);
    if (length > file.size() - p - 12) return nullptr;
    const unsigned char* type = &file[p + 4];
    if (std::memcmp(type, "IDAT", 4) == 0) {
      compressed.insert(compressed.end(), &file[p + 8], &file[p + 8] + length);
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      ended = true;
    } else if (std::memcmp(type, "PLTE", 4) == 0 || std::memcmp(type, "tRNS", 4) == 0) {
      return nullptr;  // a transparent colour key: left to stb_image
    }
    p += 12 + length;
  }
  file = {};
  size_t stride = static_cast<size_t>(w) * static_cast<size_t>(bpp);
  size_t filtered = (stride + 1) * h;
  auto* raw = static_cast<unsigned char*>(std::malloc(filtered));
  if (!raw) return nullptr;
  std::unique_ptr<unsigned char[], FreeDeleter> rawOwner(raw);
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  if (!inflater) return nullptr;
  size_t got = 0;
  libdeflate_result r = libdeflate_zlib_decompress(inflater, compressed.data(), compressed.size(),
                                                   raw, filtered, &got);
  libdeflate_free_decompressor(inflater);
  compressed = {};
  if (r != LIBDEFLATE_SUCCESS || got != filtered) return nullptr;
  auto* out = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * 4));
  if (!out) return nullptr;
  std::vector<unsigned char> zeros(stride, 0);
  const unsigned char* up = zeros.data();
  for (uint32_t y = 0; y < h; ++y) {
    unsigned char* row = raw + y * (stride + 1);
    if (!Unfilter(row[0], row + 1, up, stride, bpp)) {
      std::free(out);
      return nullptr;
    }
    up = row + 1;
    unsigned char* o = out + static_cast<size_t>(y) * w * 4;
    const unsigned char* s = row + 1;
    for (uint32_t x = 0; x < w; ++x, s += bpp, o += 4) {
      unsigned a = bpp == 4 ? s[3] : 255;
      for (int c = 0; c < 3; ++c) o[c] = static_cast<unsigned char>((s[c] * a + 127) / 255);
      o[3] = static_cast<unsigned char>(a);
    }
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return out;
}

// The next smaller level: each pixel the mean of the 2x2 block (of two pixels once a side is 1).
DecodedImage::Level Halve(const DecodedImage::Level& from) {
  DecodedImage::Level to;
  to.width = std::max(1, from.width / 2);
  to.height = std::max(1, from.height / 2);
  to.pixels.reset(static_cast<unsigned char*>(
      std::malloc(static_cast<size_t>(to.width) * static_cast<size_t>(to.height) * 4)));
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

DecodedImage WithLevels(unsigned char* premultiplied, int width, int height) {
  DecodedImage image;
  image.levels.push_back(
      {width, height, std::unique_ptr<unsigned char[], FreeDeleter>(premultiplied)});
  if (!PowerOfTwo(width) || !PowerOfTwo(height)) return image;
  while (image.levels.back().width > 1 || image.levels.back().height > 1) {
    DecodedImage::Level next = Halve(image.levels.back());
    if (!next.pixels) {
      // Out of memory: the full image alone still draws, without the smaller levels.
      image.levels.resize(1);
      break;
    }
    image.levels.push_back(std::move(next));
  }
  return image;
}

}  // namespace

DecodedImage DecodeImage(const std::string& path) {
  int w = 0, h = 0, n = 0;
  if (unsigned char* plain = ReadPlainPng(path, w, h)) return WithLevels(plain, w, h);
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
  if (!pixels) return {};
  Premultiply(pixels, static_cast<size_t>(w) * static_cast<size_t>(h));
  return WithLevels(pixels, w, h);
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

Preloader::~Preloader() = default;  // each future of std::async waits for its thread

void Preloader::Texture(const std::string& name) {
  if (images.count(name)) return;
  std::string path = data + "/" + name + ".png";
  Image& image = images[name];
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
  image.pixels = std::async(std::launch::async, DecodeImage, path);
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

void Preloader::Clear() {
  images.clear();
  songs.clear();
}

void Preloader::Song(const std::string& name) {
  if (songs.count(name)) return;
  songs[name] = std::async(std::launch::async, DecodeSong, data + "/" + name + ".ogg");
}

bool Preloader::TakeTexture(const std::string& name, DecodedImage& out) {
  auto it = images.find(name);
  if (it == images.end()) return false;
  out = it->second.pixels.get();
  images.erase(it);
  return true;
}

bool Preloader::TakeSong(const std::string& name, DecodedSong& out) {
  auto it = songs.find(name);
  if (it == songs.end()) return false;
  out = it->second.get();
  songs.erase(it);
  return true;
}

}  // namespace tarragon
