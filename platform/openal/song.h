#pragma once
// A decoded song as the audio layer takes it from its host (the host reads and decodes files).
#include <cstdlib>
#include <memory>

namespace tarragon {

// Interleaved 16-bit samples.
struct DecodedSong {
  struct Free {
    void operator()(short* p) const { std::free(p); }
  };
  int channels = 0, rate = 0, frames = 0;
  std::unique_ptr<short[], Free> samples;
  bool Empty() const { return frames <= 0; }
};

}  // namespace tarragon
