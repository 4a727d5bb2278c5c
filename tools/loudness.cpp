// tarragon-loudness: integrated and momentary loudness, peak and band balance of mono clips.
//   tarragon-loudness [--once] FILE...
// FILE is a WAV (32-bit float or 16-bit PCM) or an Ogg Vorbis file. Clips are measured as loops,
// the way the music plays; --once measures each clip a single time in silence (the chimes).
// One line per file: integrated LUFS, loudest 400 ms in LUFS, peak in dBFS, then the share of
// the energy under 120 Hz, 120-200 Hz, 200 Hz-1 kHz, 1-4 kHz and above 4 kHz, and the name.
#include "tools/loudness.h"

#include <stb_vorbis.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct Clip {
  std::vector<float> samples;
  int rate = 0;
};

uint32_t U32(const unsigned char* p) {
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) {
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

bool ReadWav(const std::string& path, Clip& clip, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
    error = "not a WAV file";
    return false;
  }
  int format = 0, channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    uint32_t size = U32(&b[at + 4]);
    const unsigned char* body = &b[at + 8];
    if (size > b.size() - at - 8) size = static_cast<uint32_t>(b.size() - at - 8);
    if (!std::memcmp(&b[at], "fmt ", 4) && size >= 16) {
      format = U16(body);
      channels = U16(body + 2);
      clip.rate = static_cast<int>(U32(body + 4));
      bits = U16(body + 14);
    } else if (!std::memcmp(&b[at], "data", 4)) {
      if (channels != 1 || !((format == 3 && bits == 32) || (format == 1 && bits == 16))) {
        error = "only mono 32-bit float or 16-bit PCM";
        return false;
      }
      size_t n = size / (bits / 8);
      clip.samples.resize(n);
      for (size_t i = 0; i < n; i++) {
        if (bits == 32) {
          std::memcpy(&clip.samples[i], body + 4 * i, 4);
        } else {
          clip.samples[i] = static_cast<int16_t>(U16(body + 2 * i)) / 32768.0f;
        }
      }
      return true;
    }
    at += 8 + size + (size & 1);
  }
  error = "no data chunk";
  return false;
}

bool ReadOgg(const std::string& path, Clip& clip, std::string& error) {
  int channels = 0;
  short* pcm = nullptr;
  int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &clip.rate, &pcm);
  if (frames <= 0) {
    error = "cannot decode";
    return false;
  }
  clip.samples.resize(static_cast<size_t>(frames));
  // Mixed down to mono when it is not: the game's song is mono.
  for (size_t i = 0; i < clip.samples.size(); i++) {
    int sum = 0;
    for (int c = 0; c < channels; c++) sum += pcm[i * channels + c];
    clip.samples[i] = static_cast<float>(sum) / channels / 32768.0f;
  }
  std::free(pcm);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool loop = true;
  int failures = 0;
  for (int a = 1; a < argc; a++) {
    std::string path = argv[a];
    if (path == "--once") {
      loop = false;
      continue;
    }
    if (path == "--help" || path == "-h") {
      std::printf("usage: tarragon-loudness [--once] FILE.wav|FILE.ogg...\n");
      return 0;
    }
    Clip clip;
    std::string error;
    bool ogg = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
    if (!(ogg ? ReadOgg(path, clip, error) : ReadWav(path, clip, error)) || clip.rate <= 0) {
      std::fprintf(stderr, "%s: %s\n", path.c_str(), error.empty() ? "no rate" : error.c_str());
      failures++;
      continue;
    }
    auto f = tarragon::loudness::Measure(clip.samples, clip.rate, loop);
    auto bands = tarragon::loudness::Bands(clip.samples, clip.rate);
    std::printf("%.2f\t%.2f\t%.2f", f.integrated, f.momentary,
                f.peak > 0 ? 20 * std::log10(f.peak) : -HUGE_VAL);
    for (double share : bands) std::printf("\t%.3f", share);
    std::printf("\t%s\n", path.c_str());
  }
  return failures ? 1 : 0;
}
