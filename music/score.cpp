#include "music/score.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarragon {

const std::vector<std::vector<int>>& Score::Patterns() {
  static const std::vector<std::vector<int>> patterns = {
      {0, 3, 7, 10, 7, 3, 2, 7},
      {7, 12, 10, 7, 3, 5, 0, 2},
      {0, 3, 7, 12, 11, 7, 5, 3, 2, 5, 8, 7},
      {0, 7, 12, 1, 7, 10, 5, 3},
      {12, 10, 7, 5, 3, 7, 10, 14, 12, 5, 3, 0},
      {0, 1, 7, 0, 8, 7, 5, 1},
      {0, 7, 3, 7, 1, 8, 5, 8, 0, 7, 12, 7, 10, 7, 5, 1},
  };
  return patterns;
}

namespace {

constexpr int Anchor = 1024;
constexpr int Attack = 396;

struct Voice {
  double step, level, decay, cosTurn, sinTurn;
};

// One run of samples between two anchors: a phasor and an envelope that only it advances.
struct Lane {
  double sine, cosine, envelope;
  int i, end;
  float* out;
};

// p is never negative, so truncation is floor, and it is exact: the same value std::floor gives.
inline double Fraction(double p) {
  return p - static_cast<double>(static_cast<long long>(p));
}

// Advances K lanes together by m samples. Each lane is its own chain of multiplications, so
// running several side by side lets the processor overlap them; the arithmetic of every sample
// is exactly that of one lane run alone.
template <int K, bool Triangle>
void Advance(Lane** lanes, int m, const Voice& v) {
  double sine[K], cosine[K], envelope[K];
  float* out[K];
  int base[K];
  for (int l = 0; l < K; l++) {
    sine[l] = lanes[l]->sine;
    cosine[l] = lanes[l]->cosine;
    envelope[l] = lanes[l]->envelope;
    out[l] = lanes[l]->out + lanes[l]->i;
    base[l] = lanes[l]->i;
  }
  for (int j = 0; j < m; j++) {
    for (int l = 0; l < K; l++) {
      double wave;
      if constexpr (Triangle) {
        double p = v.step * (base[l] + j);
        wave = 1.0 - 4.0 * std::fabs(Fraction(p) - 0.5);
      } else {
        wave = sine[l];
        double nextSine = sine[l] * v.cosTurn + cosine[l] * v.sinTurn;
        cosine[l] = cosine[l] * v.cosTurn - sine[l] * v.sinTurn;
        sine[l] = nextSine;
      }
      out[l][j] = static_cast<float>(envelope[l] * wave);
      envelope[l] *= v.decay;
    }
  }
  for (int l = 0; l < K; l++) {
    lanes[l]->sine = sine[l];
    lanes[l]->cosine = cosine[l];
    lanes[l]->envelope = envelope[l];
    lanes[l]->i += m;
  }
}

#if defined(__SSE2__)
// Four lanes as two pairs in SSE2 registers: the same IEEE operations on each lane, two at a time.
template <bool Triangle>
void Advance4(Lane** lanes, int m, const Voice& v) {
  __m128d sine[2], cosine[2], envelope[2], index[2];
  float* out[4];
  for (int h = 0; h < 2; h++) {
    const Lane& a = *lanes[2 * h];
    const Lane& b = *lanes[2 * h + 1];
    sine[h] = _mm_set_pd(b.sine, a.sine);
    cosine[h] = _mm_set_pd(b.cosine, a.cosine);
    envelope[h] = _mm_set_pd(b.envelope, a.envelope);
    index[h] = _mm_set_pd(b.i, a.i);
  }
  for (int l = 0; l < 4; l++) out[l] = lanes[l]->out + lanes[l]->i;
  const __m128d step = _mm_set1_pd(v.step), decay = _mm_set1_pd(v.decay);
  const __m128d cosTurn = _mm_set1_pd(v.cosTurn), sinTurn = _mm_set1_pd(v.sinTurn);
  const __m128d one = _mm_set1_pd(1.0), half = _mm_set1_pd(0.5), four = _mm_set1_pd(4.0);
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
  for (int j = 0; j < m; j++) {
    for (int h = 0; h < 2; h++) {
      __m128d wave;
      if constexpr (Triangle) {
        __m128d p = _mm_mul_pd(step, index[h]);
        __m128d fraction = _mm_sub_pd(p, _mm_cvtepi32_pd(_mm_cvttpd_epi32(p)));
        wave = _mm_sub_pd(one, _mm_mul_pd(four, _mm_and_pd(_mm_sub_pd(fraction, half), magnitude)));
        index[h] = _mm_add_pd(index[h], one);
      } else {
        wave = sine[h];
        __m128d nextSine = _mm_add_pd(_mm_mul_pd(sine[h], cosTurn), _mm_mul_pd(cosine[h], sinTurn));
        cosine[h] = _mm_sub_pd(_mm_mul_pd(cosine[h], cosTurn), _mm_mul_pd(sine[h], sinTurn));
        sine[h] = nextSine;
      }
      __m128 sample = _mm_cvtpd_ps(_mm_mul_pd(envelope[h], wave));
      _mm_store_ss(out[2 * h] + j, sample);
      _mm_store_ss(out[2 * h + 1] + j, _mm_shuffle_ps(sample, sample, 1));
      envelope[h] = _mm_mul_pd(envelope[h], decay);
    }
  }
  for (int h = 0; h < 2; h++) {
    double s[2], c[2], e[2];
    _mm_storeu_pd(s, sine[h]);
    _mm_storeu_pd(c, cosine[h]);
    _mm_storeu_pd(e, envelope[h]);
    for (int k = 0; k < 2; k++) {
      Lane& lane = *lanes[2 * h + k];
      lane.sine = s[k];
      lane.cosine = c[k];
      lane.envelope = e[k];
      lane.i += m;
    }
  }
}
#endif

template <bool Triangle>
void AdvanceSome(Lane** lanes, int k, int m, const Voice& v) {
  switch (k) {
    case 4:
#if defined(__SSE2__)
      // The packed truncation holds 32 bits: longer phases take the plain lanes.
      if (!Triangle || v.step * lanes[3]->end < 2147483647.0)
        return Advance4<Triangle>(lanes, m, v);
#endif
      return Advance<4, Triangle>(lanes, m, v);
    case 3:
      return Advance<3, Triangle>(lanes, m, v);
    case 2:
      return Advance<2, Triangle>(lanes, m, v);
    default:
      return Advance<1, Triangle>(lanes, m, v);
  }
}

}  // namespace

// The tune is rendered inside a frame, so the per-sample sine and power of the plain formulas
// are replaced by a rotating phasor and a running product, both re-anchored to the exact values
// every Anchor samples so the error never builds up past a few parts in 1e-12. The runs between
// anchors are independent chains, which Advance computes side by side.
void Score::Note(std::vector<float>& data, int at, int key, float seconds, float level,
                 bool triangle) {
  if (data.empty() || level <= 0) return;
  const double ratio = std::pow(2.0, (key - 69) / 12.0);
  const int n = static_cast<int>(seconds * Rate);
  if (n <= 0) return;
  Voice v;
  v.step = ratio * 440.0 / Rate;
  v.level = level;
  v.decay = n > Attack ? std::pow(0.0001 / level, 1.0 / (n - Attack)) : 1.0;
  const double turn = 2.0 * std::numbers::pi * v.step;
  v.cosTurn = std::cos(turn);
  v.sinTurn = std::sin(turn);

  thread_local std::vector<float> samples;
  if (samples.size() < static_cast<size_t>(n)) samples.resize(static_cast<size_t>(n));
  float* out = samples.data();

  // The linear attack, with the phasor turning from its anchor at the first sample.
  double sine = 0, cosine = 1;
  const int attack = std::min(n, Attack);
  for (int i = 0; i < attack; i++) {
    double wave;
    if (triangle) {
      wave = 1.0 - 4.0 * std::fabs(Fraction(v.step * i) - 0.5);
    } else {
      wave = sine;
      double nextSine = sine * v.cosTurn + cosine * v.sinTurn;
      cosine = cosine * v.cosTurn - sine * v.sinTurn;
      sine = nextSine;
    }
    out[i] = static_cast<float>(i * v.level / 396.0 * wave);
  }

  // The fall: the rest of the first run, then one lane per further run of Anchor samples.
  std::vector<Lane> lanes;
  if (n > Attack) lanes.push_back({sine, cosine, v.level, Attack, std::min(n, Anchor), out});
  for (int i = Anchor; i < n; i += Anchor) {
    double p = v.step * i;
    lanes.push_back({std::sin(2.0 * std::numbers::pi * p), std::cos(2.0 * std::numbers::pi * p),
                     v.level * std::pow(v.decay, i - Attack), i, std::min(n, i + Anchor), out});
  }
  for (size_t first = 0; first < lanes.size();) {
    Lane* group[4];
    int k = 0, m = Anchor;
    for (size_t l = first; l < lanes.size() && k < 4; l++) {
      if (lanes[l].i == lanes[l].end) continue;
      group[k++] = &lanes[l];
      m = std::min(m, lanes[l].end - lanes[l].i);
    }
    if (k == 0) break;
    if (triangle) {
      AdvanceSome<true>(group, k, m, v);
    } else {
      AdvanceSome<false>(group, k, m, v);
    }
    while (first < lanes.size() && lanes[first].i == lanes[first].end) first++;
  }

  // Into the tune, wrapping round its end as often as the note is longer than the tune.
  const size_t length = data.size();
  size_t index = static_cast<size_t>(at < 0 ? 0 : at) % length;
  for (size_t done = 0; done < static_cast<size_t>(n);) {
    size_t run = std::min(static_cast<size_t>(n) - done, length - index);
    float* to = data.data() + index;
    const float* from = out + done;
    for (size_t j = 0; j < run; j++) to[j] += from[j];
    done += run;
    index = 0;
  }
}

std::vector<float> Score::Render(int zone, int boss) {
  if (zone < 0 || zone > 5) zone = 0;
  boss = std::clamp(boss, 0, 12);
  const std::vector<int>& pattern = Patterns()[boss <= 0 ? zone : 6];
  int L = static_cast<int>(pattern.size());
  int root = Roots[zone];
  int tempo = Bpm[zone];
  if (boss > 0) {
    tempo = 113 + 3 * boss;
    root += boss % 5 - 3;
  }
  double s = 30.0 / tempo;
  auto samples = static_cast<size_t>(std::nearbyint(s * 4 * L * Rate));
  std::vector<float> data(samples, 0.0f);
  bool triangleMelody = boss > 0 || zone == 3;
  for (int i = 0; i < 4 * L; i++) {
    int o = Offsets[i / L];
    int t = static_cast<int>(std::nearbyint(s * i * Rate));
    if (i % 2 == 0) {
      Note(data, t, root + o - 12 + (i % 8 == 6 ? 7 : 0), static_cast<float>(2 * s), 0.115f, true);
    }
    if (boss > 0 || i % 4 != 3) {
      Note(data, t, root + o + pattern[i % L] + 12, static_cast<float>(1.8 * s), 0.089f,
           triangleMelody);
    }
    if (boss > 0 && i % 2 == 0) Note(data, t, 32, 0.115f, 0.22f, false);
    if (i % 4 == 0) Note(data, t, root + o + 19, static_cast<float>(3 * s), 0.052f, false);
  }
  return data;
}

}  // namespace tarragon
