#pragma once
// Start-up and memory figures of the desktop game, asked for by TARRAGON_PROFILE=N.
//
// Implements: the time from process start to the first presented frame, the resident memory then
// and after N seconds with the peak so far (VmHWM), all on stderr, then a normal quit. Off (and
// free) without the variable.
// Lacks: any other platform than Linux (/proc).
#include <cstdint>

namespace tarragon {

class StartupProfile {
 public:
  StartupProfile();  // reads TARRAGON_PROFILE
  bool On() const { return seconds > 0; }
  // Call after each presented frame; true once the N seconds are over and the game should quit.
  bool Presented();

 private:
  int seconds = 0;
  int64_t firstFrame = -1;  // steady clock, nanoseconds
};

}  // namespace tarragon
