#pragma once
// Loudness of a mono clip the way broadcast meters weigh it: a K-weighting filter (a high shelf
// for the head's boost above ~1.7 kHz and a high-pass under ~40 Hz), mean square over 400 ms
// blocks every 100 ms, an absolute gate at -70 LUFS and a relative gate 10 LU under the mean.
// The filters are designed for the clip's own rate from their analogue parameters, so the
// game's 22050 Hz clips are weighed like 48 kHz ones. Header-only: the loudness tool, the song's
// composer and the music tests share it.
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace tarragon::loudness {

struct Biquad {
  double b0, b1, b2, a1, a2;
  double z1 = 0, z2 = 0;
  double Step(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

inline Biquad Shelf(double rate) {
  const double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double vh = std::pow(10.0, gain / 20), vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1 + k / q + k * k;
  return {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
          2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

inline Biquad HighPass(double rate) {
  const double f0 = 38.13547087602444, q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * f0 / rate);
  const double a0 = 1 + k / q + k * k;
  return {1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
}

inline double Lufs(double meanSquare) {
  return meanSquare > 0 ? -0.691 + 10 * std::log10(meanSquare) : -HUGE_VAL;
}

struct Figures {
  double integrated = -HUGE_VAL;  // gated, over the whole clip (LUFS)
  double momentary = -HUGE_VAL;   // the loudest 400 ms (LUFS)
  double peak = 0;                // largest sample magnitude
};

// With `loop` the clip is measured as it plays on repeat: the filters are run through it once
// before measuring, and the last blocks reach over the seam into its beginning. Otherwise it is
// measured once, in silence, padded to a whole block (a chime is shorter than one).
inline Figures Measure(const std::vector<float>& clip, double rate, bool loop) {
  Figures f;
  if (clip.empty()) return f;
  for (float s : clip) f.peak = std::max(f.peak, static_cast<double>(std::fabs(s)));
  const size_t n = clip.size();
  const size_t block = static_cast<size_t>(std::lround(0.4 * rate));
  const size_t hop = static_cast<size_t>(std::lround(0.1 * rate));
  Biquad shelf = Shelf(rate), high = HighPass(rate);
  std::vector<double> squares;
  size_t blocks;
  if (loop) {
    for (size_t i = 0; i < n; i++) high.Step(shelf.Step(clip[i]));
    size_t length = n + block;
    squares.resize(length);
    for (size_t i = 0; i < length; i++) {
      double y = high.Step(shelf.Step(clip[i % n]));
      squares[i] = y * y;
    }
    blocks = std::max<size_t>(1, (n + hop - 1) / hop);
  } else {
    size_t length = std::max(n, block);
    squares.resize(length);
    for (size_t i = 0; i < length; i++) {
      double y = high.Step(shelf.Step(i < n ? clip[i] : 0.0f));
      squares[i] = y * y;
    }
    blocks = (length - block) / hop + 1;
  }
  // Running sums keep each block one addition and one subtraction from the last.
  std::vector<double> prefix(squares.size() + 1, 0.0);
  for (size_t i = 0; i < squares.size(); i++) prefix[i + 1] = prefix[i] + squares[i];
  std::vector<double> power(blocks);
  double maxPower = 0;
  for (size_t b = 0; b < blocks; b++) {
    size_t start = b * hop;
    power[b] = (prefix[start + block] - prefix[start]) / static_cast<double>(block);
    maxPower = std::max(maxPower, power[b]);
  }
  f.momentary = Lufs(maxPower);
  double sum = 0;
  size_t count = 0;
  for (double p : power)
    if (Lufs(p) > -70) sum += p, count++;
  if (count == 0) return f;
  const double relative = Lufs(sum / static_cast<double>(count)) - 10;
  sum = 0;
  count = 0;
  for (double p : power)
    if (Lufs(p) > -70 && Lufs(p) > relative) sum += p, count++;
  if (count > 0) f.integrated = Lufs(sum / static_cast<double>(count));
  return f;
}

// Where a clip's energy sits, as shares of the whole: the bands a phone speaker hears badly
// (under 200 Hz), the body and presence it plays well, and the air above.
constexpr std::array<double, 6> BandEdges = {0, 120, 200, 1000, 4000, 1e9};

inline std::array<double, 5> Bands(const std::vector<float>& clip, double rate) {
  constexpr size_t Frame = 4096;
  std::array<double, 5> energy{};
  std::vector<std::complex<double>> x(Frame);
  // A clip shorter than a frame is measured in one frame padded with silence.
  for (size_t start = 0; start == 0 || start + Frame <= clip.size(); start += Frame / 2) {
    for (size_t i = 0; i < Frame; i++) {
      double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / Frame);
      x[i] = start + i < clip.size() ? clip[start + i] * w : 0.0;
    }
    // Iterative radix-2 FFT.
    for (size_t i = 1, j = 0; i < Frame; i++) {
      size_t bit = Frame >> 1;
      for (; j & bit; bit >>= 1) j ^= bit;
      j ^= bit;
      if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= Frame; len <<= 1) {
      std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / len);
      for (size_t i = 0; i < Frame; i += len) {
        std::complex<double> w = 1;
        for (size_t k = 0; k < len / 2; k++) {
          std::complex<double> u = x[i + k], v = x[i + k + len / 2] * w;
          x[i + k] = u + v;
          x[i + k + len / 2] = u - v;
          w *= turn;
        }
      }
    }
    for (size_t k = 1; k < Frame / 2; k++) {
      double hz = k * rate / Frame;
      size_t band = 0;
      while (hz >= BandEdges[band + 1]) band++;
      energy[band] += std::norm(x[k]);
    }
  }
  double total = 0;
  for (double e : energy) total += e;
  if (total > 0)
    for (double& e : energy) e /= total;
  return energy;
}

}  // namespace tarragon::loudness
