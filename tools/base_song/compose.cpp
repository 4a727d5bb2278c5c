// Composes "VuzaVizuz", the song of the first realm: a cosy, slightly spooky night-cafe loop in
// D minor, 32 bars at 90 beats a minute. Writes a mono 32-bit float WAV at 22050 Hz;
// make_base_song.sh turns it into the game's Ogg Vorbis resource. Everything is synthesised
// here, so the song is ours end to end.
//
// Made for a phone's speaker, which plays little under about 250 Hz: the bass line sits in the
// octave above the usual one and speaks through its overtones, the kick is short and tight with
// a click, and a snare and hats carry the beat in the range the speaker plays well.
//
// The loop has an arc: it opens hushed (pad, music box, melody), adds the bass and a shaker,
// then the kit; the second half peaks with a cello-like counter-line and open hats, breaks down
// to the music box and pad, and brings the kit back before thinning into the opening again.
//
// Its level is that of the procedural tunes that play in the other realms: the composer renders
// them all (music/score.cpp is built in) and scales the song to their mean loudness.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

#include "music/score.h"
#include "tools/loudness.h"

namespace {

constexpr int Rate = 22050;
constexpr double Bpm = 90;
constexpr double Beat = 60.0 / Bpm;
constexpr int Bars = 32;
constexpr double Pi = 3.14159265358979323846;

std::vector<double> song;

double Freq(int midi) {
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}
size_t At(double beats) {
  return static_cast<size_t>(std::llround(beats * Beat * Rate));
}
void Add(size_t at, double v) {
  song[at % song.size()] += v;
}  // tails wrap round the loop

enum Shape { Sine, Triangle, Warm, Reed, Pluck };

// Adds a tone with a short attack and an exponential release.
void Tone(double atBeats, int midi, double beats, double level, double attack, double decay,
          double vibrato, Shape shape) {
  size_t start = At(atBeats);
  size_t n = static_cast<size_t>(beats * Beat * Rate);
  double f = Freq(midi);
  double phase = 0;
  for (size_t i = 0; i < n; i++) {
    double t = static_cast<double>(i) / Rate;
    double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    double fade = i + 600 > n ? static_cast<double>(n - i) / 600 : 1.0;  // no click at the end
    double wob =
        vibrato > 0 ? 1 + vibrato * std::sin(2 * Pi * 5.2 * t) * std::min(1.0, t / 0.3) : 1;
    phase += f * wob / Rate;
    double p = phase - std::floor(phase);
    double w = 2 * Pi * phase, wave = 0;
    switch (shape) {
      case Sine:
        wave = std::sin(w);
        break;
      case Triangle:
        wave = 1 - 4 * std::fabs(p - 0.5);
        break;
      case Warm:
        wave = std::sin(w) + 0.3 * std::sin(2 * w) + 0.12 * std::sin(3 * w);
        break;
      case Reed:  // the melody: bright enough to sing through a small speaker
        wave = std::sin(w) + 0.55 * std::sin(2 * w) + 0.35 * std::sin(3 * w) +
               0.18 * std::sin(4 * w) + 0.08 * std::sin(5 * w);
        break;
      case Pluck: {
        // The fundamental is quiet and the upper partials fade faster than it: a plucked string
        // whose pitch the ear rebuilds from the overtones a small speaker does play.
        double bright = std::exp(-t * 6);
        wave = 0.45 * std::sin(w) + 0.8 * std::sin(2 * w) +
               (0.3 + 0.35 * bright) * std::sin(3 * w) + 0.3 * bright * std::sin(4 * w) +
               0.15 * bright * std::sin(5 * w);
        break;
      }
    }
    Add(start + i, level * env * fade * wave);
  }
}

uint32_t noiseState = 12345;
double Noise() {
  noiseState = noiseState * 1664525u + 1013904223u;
  return ((noiseState >> 8) & 0xFFFF) / 32768.0 - 1.0;
}

// Band-pass and high-pass filters (the usual two-pole designs) to colour the noise of the kit.
tarragon::loudness::Biquad BandPass(double f, double q) {
  double w = 2 * Pi * f / Rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
  return {alpha / a0, 0, -alpha / a0, -2 * std::cos(w) / a0, (1 - alpha) / a0};
}
tarragon::loudness::Biquad HighPass(double f, double q) {
  double w = 2 * Pi * f / Rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha, c = std::cos(w);
  return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// A short, tight kick: a fast fall from 170 Hz with a click of noise on its front.
void Kick(double atBeats, double level) {
  size_t start = At(atBeats);
  double phase = 0;
  auto click = HighPass(2500, 0.7);
  for (int i = 0; i < Rate / 6; i++) {
    double t = static_cast<double>(i) / Rate;
    phase += (62 + 110 * std::exp(-t * 38)) / Rate;
    double body = std::exp(-t * 24) * std::sin(2 * Pi * phase);
    double tick = click.Step(Noise()) * std::exp(-t * 400);
    Add(start + i, level * (body + 0.9 * tick));
  }
}

// A snare: a short tonal knock and a band of noise around 2.4 kHz.
void Snare(double atBeats, double level) {
  size_t start = At(atBeats);
  auto band = BandPass(2400, 0.8);
  for (int i = 0; i < Rate / 4; i++) {
    double t = static_cast<double>(i) / Rate;
    double knock = std::exp(-t * 35) * std::sin(2 * Pi * 205 * t);
    double rattle = band.Step(Noise()) * std::exp(-t * 16);
    Add(start + i, level * (0.45 * knock + 1.6 * rattle));
  }
}

// Hats and shaker: high noise, closed (short) or open (ringing).
void Hat(double atBeats, double level, double ring) {
  size_t start = At(atBeats);
  auto high = HighPass(3800, 0.7);
  int n = static_cast<int>(Rate * std::min(0.5, 6 / ring));
  for (int i = 0; i < n; i++) {
    double t = static_cast<double>(i) / Rate;
    Add(start + i, level * high.Step(Noise()) * std::exp(-t * ring));
  }
}

struct Chord {
  int root;  // midi of the bass root, in the low octave
  int tones[3];
};

// Which layers play in a bar: the loop's arc.
struct Layers {
  bool bass, shaker, kit, peak, breakdown;
};
Layers Section(int bar) {
  if (bar < 4) return {false, false, false, false, false};  // hushed opening
  if (bar < 8) return {true, true, false, false, false};    // the bass and a shaker come in
  if (bar < 16) return {true, false, true, false, false};   // the kit
  if (bar < 24) return {true, false, true, true, false};    // the peak: counter-line, open hats
  if (bar < 28) return {true, true, false, false, true};    // breakdown
  return {true, false, true, false, false};                 // the kit again, thinning at the end
}

}  // namespace

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "VuzaVizuz.wav";
  song.assign(At(Bars * 4), 0.0);

  // A: Dm Dm Bb C | Gm Gm A A | Dm F Bb C | Gm A Dm A
  // B: F C Dm Bb | F C Bb A | Dm Gm C F | Bb Gm A A   (then back to A without a seam)
  const Chord Dm{38, {62, 65, 69}}, Bb{34, {58, 62, 65}}, C{36, {60, 64, 67}}, Gm{43, {55, 58, 62}},
      A{45, {57, 61, 64}}, F{41, {60, 65, 69}};
  const Chord chords[Bars] = {Dm, Dm, Bb, C,  Gm, Gm, A,  A, Dm, F,  Bb, C, Gm, A,  Dm, A,
                              F,  C,  Dm, Bb, F,  C,  Bb, A, Dm, Gm, C,  F, Bb, Gm, A,  A};

  for (int bar = 0; bar < Bars; bar++) {
    double b = bar * 4.0;
    const Chord& c = chords[bar];
    const Layers on = Section(bar);
    const int root = c.root + 12;
    if (on.breakdown) {
      // The bass only holds the root under the breakdown.
      Tone(b, root, 3.8, 0.16, 0.02, 1.2, 0, Pluck);
    } else if (on.bass) {
      // Root, a fifth on the "and" of two, root again, a passing note into the next bar.
      Tone(b, root, 1.4, 0.17, 0.008, 0.5, 0, Pluck);
      Tone(b + 1.5, root + 7, 0.9, 0.12, 0.008, 0.35, 0, Pluck);
      Tone(b + 2, root, 1.2, 0.15, 0.008, 0.45, 0, Pluck);
      Tone(b + 3.5, root + (bar % 2 ? 5 : 3), 0.5, 0.10, 0.008, 0.25, 0, Pluck);
    }
    // Music-box arpeggio in eighths, up and back down the chord; it leads the hushed parts.
    const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    const double box = on.kit || on.breakdown ? 0.05 : 0.065;
    for (int k = 0; k < 8; k++) {
      int up = (k == 5) ? 12 : 0;
      Tone(b + k * 0.5, c.tones[order[k]] + 12 + up, 1.0, box, 0.004, 0.28, 0, Sine);
    }
    // A warm pad under it all, fuller when the kit rests.
    const double pad = on.kit ? 0.03 : 0.04;
    for (int t = 0; t < 3; t++) Tone(b, c.tones[t], 4.2, pad, 0.6, 3.0, 0.004, Warm);
    // The counter-line of the peak: the chord's low tones, bowed.
    if (on.peak) {
      Tone(b, c.tones[0], 2.2, 0.07, 0.25, 1.6, 0.005, Warm);
      Tone(b + 2, c.tones[bar % 2 ? 2 : 1], 2.2, 0.06, 0.25, 1.6, 0.005, Warm);
    }
    if (on.shaker) {
      for (int k = 0; k < 8; k++)
        Hat(b + k * 0.5, (k % 2 ? 0.07 : 0.04) * (on.breakdown ? 0.6 : 1), 45);
    }
    if (on.kit) {
      // The last bar before the opening stops the kit after its second beat.
      const bool last = bar == Bars - 1;
      Kick(b, 0.30);
      if (!last) Kick(b + 2, 0.24);
      if (on.peak) Kick(b + 2.5, 0.14);
      Snare(b + 1, 0.16);
      if (!last) Snare(b + 3, 0.18);
      for (int k = 0; k < (last ? 4 : 8); k++) {
        bool open = on.peak && k == 7;
        Hat(b + k * 0.5, open ? 0.07 : (k % 2 ? 0.09 : 0.06), open ? 9 : 70);
      }
    }
  }

  // Melody (beat, midi, length in beats): a lantern-lit tune that climbs and settles.
  struct N {
    double at;
    int midi;
    double len;
  };
  const N melody[] = {
      {0, 69, 2},
      {2, 74, 1},
      {3, 76, 1},
      {4, 77, 2},
      {6, 76, 1},
      {7, 74, 1},
      {8, 74, 2},
      {10, 72, 1},
      {11, 70, 1},
      {12, 72, 4},
      {16, 70, 1},
      {17, 74, 1},
      {18, 79, 1},
      {19, 77, 1},
      {20, 76, 1},
      {21, 74, 1},
      {22, 70, 2},
      {24, 73, 1},
      {25, 76, 1},
      {26, 81, 1},
      {27, 79, 1},
      {28, 76, 4},
      {32, 77, 2},
      {34, 81, 1},
      {35, 79, 1},
      {36, 77, 2},
      {38, 76, 1},
      {39, 72, 1},
      {40, 74, 1},
      {41, 77, 1},
      {42, 82, 1},
      {43, 81, 1},
      {44, 79, 2},
      {46, 76, 2},
      {48, 74, 2},
      {50, 70, 1},
      {51, 74, 1},
      {52, 73, 2},
      {54, 76, 2},
      {56, 74, 4},
      {60, 69, 1.5},
      {61.5, 73, 0.5},
      {62, 76, 1},
      {63, 73, 1},
      // B: the same lantern, now skipping along in the major.
      {64, 72, 0.5},
      {64.5, 74, 0.5},
      {65, 77, 1},
      {66, 76, 0.5},
      {66.5, 74, 0.5},
      {67, 72, 1},
      {68, 76, 1.5},
      {69.5, 74, 0.5},
      {70, 72, 1},
      {71, 69, 1},
      {72, 74, 0.5},
      {72.5, 77, 0.5},
      {73, 81, 1},
      {74, 79, 0.5},
      {74.5, 77, 0.5},
      {75, 74, 1},
      {76, 77, 2},
      {78, 74, 1},
      {79, 70, 1},
      {80, 72, 0.5},
      {80.5, 74, 0.5},
      {81, 77, 1},
      {82, 79, 0.5},
      {82.5, 81, 0.5},
      {83, 79, 1},
      {84, 76, 1.5},
      {85.5, 72, 0.5},
      {86, 74, 1},
      {87, 76, 1},
      {88, 77, 1},
      {89, 74, 1},
      {90, 70, 1},
      {91, 74, 1},
      {92, 73, 3},
      {95, 76, 1},
      {96, 77, 1},
      {97, 81, 1},
      {98, 79, 1},
      {99, 77, 1},
      {100, 79, 1},
      {101, 76, 1},
      {102, 72, 2},
      {104, 72, 0.5},
      {104.5, 74, 0.5},
      {105, 76, 1},
      {106, 77, 1},
      {107, 79, 1},
      {108, 81, 2},
      {110, 77, 1},
      {111, 74, 1},
      {112, 74, 1},
      {113, 77, 1},
      {114, 82, 1.5},
      {115.5, 81, 0.5},
      {116, 79, 2},
      {118, 74, 2},
      {120, 73, 1},
      {121, 76, 1},
      {122, 79, 1},
      {123, 76, 1},
      {124, 73, 2},
      {126, 69, 1},
      {127, 73, 1},
  };
  for (const N& m : melody) {
    Tone(m.at, m.midi, m.len + 0.6, 0.13, 0.02, 0.35 + 0.25 * m.len, 0.006, Reed);
    Tone(m.at, m.midi + 12, m.len + 0.3, 0.03, 0.02, 0.3, 0.006, Sine);  // a little sparkle
  }

  // The level of the tunes of the other realms: halfway between the quietest and the loudest,
  // which keeps the song as close to each of them as it can be.
  double quietest = 0, loudest = -HUGE_VAL;
  for (int zone = 0; zone < 6; zone++) {
    for (int boss = 0; boss <= 12; boss++) {
      if (zone == 0 && boss == 0) continue;  // this song's own slot
      auto tune = tarragon::Score::Render(zone, boss);
      double level = tarragon::loudness::Measure(tune, Rate, true).integrated;
      quietest = std::min(quietest, level);
      loudest = std::max(loudest, level);
    }
  }
  const double target = (quietest + loudest) / 2;
  std::vector<float> samples(song.begin(), song.end());
  const double before = tarragon::loudness::Measure(samples, Rate, true).integrated;
  const double gain = std::pow(10.0, (target - before) / 20);
  double peak = 0;
  for (size_t i = 0; i < song.size(); i++) {
    samples[i] = static_cast<float>(song[i] * gain);
    peak = std::max(peak, std::fabs(song[i] * gain));
  }
  if (peak >= 0.99) {
    std::fprintf(stderr, "the song would clip at the tunes' level (peak %.2f)\n", peak);
    return 1;
  }

  std::ofstream f(out, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t bytes = static_cast<uint32_t>(samples.size() * 4);
  f.write("RIFF", 4);
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(3);
  u16(1);
  u32(Rate);
  u32(Rate * 4);
  u16(4);
  u16(32);
  f.write("data", 4);
  u32(bytes);
  f.write(reinterpret_cast<const char*>(samples.data()), bytes);
  auto bands = tarragon::loudness::Bands(samples, Rate);
  std::printf("%s: %zu samples, %.1f s, %.2f LUFS (tunes %.2f to %.2f), peak %.3f\n", out,
              samples.size(), samples.size() / double(Rate), target, quietest, loudest, peak);
  std::printf(
      "energy: %.0f%% under 120 Hz, %.0f%% 120-200 Hz, %.0f%% 200 Hz-1 kHz, %.0f%% 1-4 kHz, "
      "%.0f%% above\n",
      100 * bands[0], 100 * bands[1], 100 * bands[2], 100 * bands[3], 100 * bands[4]);
  // The arc by numbers: the loudness of each four-bar section.
  std::printf("sections (4 bars each):");
  for (int bar = 0; bar < Bars; bar += 4) {
    std::vector<float> part(samples.begin() + static_cast<long>(At(bar * 4)),
                            samples.begin() + static_cast<long>(At((bar + 4) * 4)));
    std::printf(" %.1f", tarragon::loudness::Measure(part, Rate, false).integrated);
  }
  std::printf(" LUFS\n");
  return 0;
}
