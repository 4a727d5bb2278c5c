#pragma once
// Start-up and memory figures of the desktop game, asked for by TARRAGON_PROFILE=N.
//
// Implements: the time from process start to the first presented frame, split into named phases
// (each marked where it ends, on whichever thread does the work), the times of the five frames
// after it, and the resident memory at the first frame and after N seconds with the peak so far
// (VmHWM), all on stderr, then a normal quit. N = 0 quits right after the first frame (for
// instruction counts of start-up alone). Off, and free, without the variable.
// Lacks: any other platform than Linux (/proc).
#include <cstdint>
#include <string>

namespace tarragon {

class StartupProfile {
 public:
  StartupProfile();  // reads TARRAGON_PROFILE
  bool On() const { return seconds >= 0; }
  // Call after each presented frame; true once the N seconds are over and the game should quit.
  bool Presented();

 private:
  // Called once, as the first frame has been presented: a place for `valgrind --tool=callgrind
  // --dump-before=` to cut the count at.
  void FirstFrame();

  int seconds = -1;
  int64_t firstFrame = -1;  // steady clock, nanoseconds
  // The frames right after the first, where work put off until then lands.
  static constexpr int Followers = 5;
  int64_t lastFrame = -1;
  int followers = 0;
  std::string followerTimes;
};

// Marks the end of a start-up phase called `what`, from any thread; nothing happens unless
// TARRAGON_PROFILE is set, or once the first frame is out. The first frame prints every mark in
// the order of their times.
void StartupMark(const std::string& what);

}  // namespace tarragon
