#pragma once
// Procedural tunes: one looping clip per realm and one per boss night, a pure function of both.
#include <vector>

namespace tarragon {

struct Score {
  static constexpr int Rate = 22050;
  static constexpr int Roots[6] = {50, 48, 53, 47, 50, 45};
  static constexpr int Bpm[6] = {88, 76, 96, 117, 84, 128};
  static constexpr int Offsets[4] = {0, -2, -4, -5};
  static const std::vector<std::vector<int>>& Patterns();

  // Four passes of the realm's (or the boss night's) pattern, mono samples at `Rate`.
  static std::vector<float> Render(int zone, int boss);
  // Adds one enveloped note into `data` from sample `at`, wrapping round the buffer's end.
  static void Note(std::vector<float>& data, int at, int key, float seconds, float level,
                   bool triangle);
};

}  // namespace tarragon
