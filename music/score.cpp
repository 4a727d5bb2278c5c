#include "music/score.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

// The tune is rendered inside a frame, so the per-sample sine and power of the plain formulas
// are replaced by a rotating phasor and a running product, both re-anchored to the exact values
// every Anchor samples so the error never builds up past a few parts in 1e-12.
void Score::Note(std::vector<float>& data, int at, int key, float seconds, float level,
                 bool triangle) {
  if (data.empty() || level <= 0) return;
  constexpr int Anchor = 1024;
  const double ratio = std::pow(2.0, (key - 69) / 12.0);
  const double step = ratio * 440.0 / Rate;
  const int n = static_cast<int>(seconds * Rate);
  const double decay = n > 396 ? std::pow(0.0001 / level, 1.0 / (n - 396)) : 1.0;
  const size_t length = data.size();
  size_t index = static_cast<size_t>(at < 0 ? 0 : at) % length;
  const double turn = 2.0 * std::numbers::pi * step;
  const double cosTurn = std::cos(turn), sinTurn = std::sin(turn);
  double sine = 0, cosine = 1, envelope = level;
  for (int i = 0; i < n; i++) {
    if (i % Anchor == 0) {
      double p = step * i;
      sine = std::sin(2.0 * std::numbers::pi * p);
      cosine = std::cos(2.0 * std::numbers::pi * p);
      if (i >= 396) envelope = level * std::pow(decay, i - 396);
    }
    double wave;
    if (triangle) {
      double p = step * i;
      wave = 1.0 - 4.0 * std::fabs((p - std::floor(p)) - 0.5);
    } else {
      wave = sine;
    }
    double env;
    if (i <= 395) {
      env = i * static_cast<double>(level) / 396.0;
      if (i == 395) envelope = level;
    } else {
      env = envelope;
      envelope *= decay;
    }
    data[index] += static_cast<float>(env * wave);
    if (++index == length) index = 0;
    double nextSine = sine * cosTurn + cosine * sinTurn;
    cosine = cosine * cosTurn - sine * sinTurn;
    sine = nextSine;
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
