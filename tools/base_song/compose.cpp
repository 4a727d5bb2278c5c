// Composes "VuzaVizuz", the song of the first realm: a cosy, slightly spooky night-cafe loop in
// D minor. Writes a mono 32-bit float WAV at 22050 Hz; make_base_song.sh turns it into the
// game's Ogg Vorbis resource. Everything is synthesised here, so the song is ours end to end.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Bpm = 90;
constexpr double Beat = 60.0 / Bpm;
constexpr int Bars = 32;
constexpr double Pi = 3.14159265358979323846;

std::vector<double> song;

double Freq(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Adds a tone with a short attack and an exponential release; tails wrap round the loop.
void Tone(double atBeats, int midi, double beats, double level, double attack, double decay,
          double vibrato, int shape) {
  size_t start = static_cast<size_t>(std::llround(atBeats * Beat * Rate));
  size_t n = static_cast<size_t>(beats * Beat * Rate);
  double f = Freq(midi);
  double phase = 0;
  for (size_t i = 0; i < n; i++) {
    double t = static_cast<double>(i) / Rate;
    double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    double fade = i + 600 > n ? static_cast<double>(n - i) / 600 : 1.0;  // no click at the end
    double wob = vibrato > 0 ? 1 + vibrato * std::sin(2 * Pi * 5.2 * t) * std::min(1.0, t / 0.3) : 1;
    phase += f * wob / Rate;
    double p = phase - std::floor(phase);
    double wave = shape == 0   ? std::sin(2 * Pi * phase)
                  : shape == 1 ? 1 - 4 * std::fabs(p - 0.5)
                               : std::sin(2 * Pi * phase) + 0.3 * std::sin(4 * Pi * phase) +
                                     0.12 * std::sin(6 * Pi * phase);
    song[(start + i) % song.size()] += level * env * fade * wave;
  }
}

uint32_t noiseState = 12345;
double Noise() {
  noiseState = noiseState * 1664525u + 1013904223u;
  return ((noiseState >> 8) & 0xFFFF) / 32768.0 - 1.0;
}

void Kick(double atBeats, double level) {
  size_t start = static_cast<size_t>(std::llround(atBeats * Beat * Rate));
  double phase = 0;
  for (int i = 0; i < Rate / 4; i++) {
    double t = static_cast<double>(i) / Rate;
    phase += (45 + 70 * std::exp(-t * 30)) / Rate;
    song[(start + i) % song.size()] += level * std::exp(-t * 14) * std::sin(2 * Pi * phase);
  }
}

void Brush(double atBeats, double level) {
  size_t start = static_cast<size_t>(std::llround(atBeats * Beat * Rate));
  double low = 0;
  for (int i = 0; i < Rate / 12; i++) {
    double t = static_cast<double>(i) / Rate;
    double n = Noise();
    low += 0.35 * (n - low);  // keep only the hiss above the rumble
    song[(start + i) % song.size()] += level * std::exp(-t * 60) * (n - low);
  }
}

struct Chord {
  int root;    // midi of the bass root
  int tones[3];
};

}  // namespace

int main(int argc, char** argv) {
  const char* out = argc > 1 ? argv[1] : "VuzaVizuz.wav";
  song.assign(static_cast<size_t>(std::llround(Bars * 4 * Beat * Rate)), 0.0);

  // A: Dm Dm Bb C | Gm Gm A A | Dm F Bb C | Gm A Dm A
  // B: F C Dm Bb | F C Bb A | Dm Gm C F | Bb Gm A A   (then back to A without a seam)
  const Chord Dm{38, {62, 65, 69}}, Bb{34, {58, 62, 65}}, C{36, {60, 64, 67}},
      Gm{43, {55, 58, 62}}, A{45, {57, 61, 64}}, F{41, {60, 65, 69}};
  const Chord chords[Bars] = {Dm, Dm, Bb, C, Gm, Gm, A, A, Dm, F, Bb, C, Gm, A, Dm, A,
                              F,  C,  Dm, Bb, F, C,  Bb, A, Dm, Gm, C, F, Bb, Gm, A, A};

  for (int bar = 0; bar < Bars; bar++) {
    double b = bar * 4.0;
    const Chord& c = chords[bar];
    // Bass: root, a fifth on the "and" of two, root again, a passing note into the next bar.
    Tone(b, c.root, 1.4, 0.30, 0.01, 0.5, 0, 1);
    Tone(b + 1.5, c.root + 7, 0.9, 0.20, 0.01, 0.35, 0, 1);
    Tone(b + 2, c.root, 1.2, 0.26, 0.01, 0.45, 0, 1);
    Tone(b + 3.5, c.root + (bar % 2 ? 5 : 3), 0.5, 0.16, 0.01, 0.25, 0, 1);
    // Music-box arpeggio in eighths, up and back down the chord.
    const int order[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int k = 0; k < 8; k++) {
      int up = (k == 5) ? 12 : 0;
      Tone(b + k * 0.5, c.tones[order[k]] + 12 + up, 1.0, 0.055, 0.004, 0.28, 0, 0);
    }
    // A warm pad under it all.
    for (int t = 0; t < 3; t++) Tone(b, c.tones[t], 4.2, 0.035, 0.6, 3.0, 0.004, 2);
    // Soft kit: a round kick on one and three, brushes on the off-beats.
    Kick(b, 0.34);
    Kick(b + 2, 0.26);
    for (int k = 0; k < 4; k++) Brush(b + k + 0.5, 0.05 + (k == 3 ? 0.02 : 0));
  }

  // Melody (beat, midi, length in beats): a lantern-lit tune that climbs and settles.
  struct N {
    double at;
    int midi;
    double len;
  };
  const N melody[] = {
      {0, 69, 2},    {2, 74, 1},    {3, 76, 1},    {4, 77, 2},    {6, 76, 1},    {7, 74, 1},
      {8, 74, 2},    {10, 72, 1},   {11, 70, 1},   {12, 72, 4},   {16, 70, 1},   {17, 74, 1},
      {18, 79, 1},   {19, 77, 1},   {20, 76, 1},   {21, 74, 1},   {22, 70, 2},   {24, 73, 1},
      {25, 76, 1},   {26, 81, 1},   {27, 79, 1},   {28, 76, 4},   {32, 77, 2},   {34, 81, 1},
      {35, 79, 1},   {36, 77, 2},   {38, 76, 1},   {39, 72, 1},   {40, 74, 1},   {41, 77, 1},
      {42, 82, 1},   {43, 81, 1},   {44, 79, 2},   {46, 76, 2},   {48, 74, 2},   {50, 70, 1},
      {51, 74, 1},   {52, 73, 2},   {54, 76, 2},   {56, 74, 4},   {60, 69, 1.5}, {61.5, 73, 0.5},
      {62, 76, 1},   {63, 73, 1},
      // B: the same lantern, now skipping along in the major.
      {64, 72, 0.5}, {64.5, 74, 0.5}, {65, 77, 1},  {66, 76, 0.5}, {66.5, 74, 0.5}, {67, 72, 1},
      {68, 76, 1.5}, {69.5, 74, 0.5}, {70, 72, 1},  {71, 69, 1},   {72, 74, 0.5},   {72.5, 77, 0.5},
      {73, 81, 1},   {74, 79, 0.5},   {74.5, 77, 0.5}, {75, 74, 1},  {76, 77, 2},     {78, 74, 1},
      {79, 70, 1},   {80, 72, 0.5},   {80.5, 74, 0.5}, {81, 77, 1},  {82, 79, 0.5},   {82.5, 81, 0.5},
      {83, 79, 1},   {84, 76, 1.5},   {85.5, 72, 0.5}, {86, 74, 1},  {87, 76, 1},     {88, 77, 1},
      {89, 74, 1},   {90, 70, 1},     {91, 74, 1},  {92, 73, 3},    {95, 76, 1},     {96, 77, 1},
      {97, 81, 1},   {98, 79, 1},     {99, 77, 1},  {100, 79, 1},   {101, 76, 1},    {102, 72, 2},
      {104, 72, 0.5}, {104.5, 74, 0.5}, {105, 76, 1}, {106, 77, 1},  {107, 79, 1},     {108, 81, 2},
      {110, 77, 1},  {111, 74, 1},    {112, 74, 1}, {113, 77, 1},   {114, 82, 1.5},  {115.5, 81, 0.5},
      {116, 79, 2},  {118, 74, 2},    {120, 73, 1}, {121, 76, 1},   {122, 79, 1},    {123, 76, 1},
      {124, 73, 2},  {126, 69, 1},    {127, 73, 1},
  };
  for (const N& m : melody) {
    Tone(m.at, m.midi, m.len + 0.6, 0.16, 0.02, 0.35 + 0.25 * m.len, 0.006, 0);
    Tone(m.at, m.midi + 12, m.len + 0.3, 0.025, 0.02, 0.3, 0.006, 0);  // a little sparkle
  }

  double peak = 0;
  for (double s : song) peak = std::max(peak, std::fabs(s));
  std::vector<float> samples(song.size());
  for (size_t i = 0; i < song.size(); i++) samples[i] = static_cast<float>(song[i] * 0.85 / peak);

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
  std::printf("%s: %zu samples, %.1f s\n", out, samples.size(), samples.size() / double(Rate));
  return 0;
}
