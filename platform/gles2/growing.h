#pragma once
// A picture its decoder hands over a row at a time, so its rows can go up to the driver as they
// come instead of being held whole beside the driver's copy.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/gles2/pixels.h"

namespace tarragon {

// Every level's pixels exist from the start and are written top down, each level's rows as the
// level above it is made; rows[l] counts the rows of level l written so far (read with acquire,
// the rows it counts are in and no longer read by the decoder). A reader may hand the pages of
// rows it has used back to the system (ForgetPixels). `image` holds the levels once `finished`
// is set; `failed` says the decoding stopped short.
//
// The decoder keeps at most Lead bytes of the top level ahead of what the reader has taken
// (Took): rows decoded faster than the frames upload them would otherwise pile up, whole pictures
// of them while the frames are slow. It waits for a reader from its first row, so whoever will
// not take the rows as they come says so (Release), and the decoder goes on at its own pace.
struct GrowingImage {
  static constexpr size_t Lead = size_t{4} << 20;
  struct Level {
    int width = 0, height = 0;
    unsigned char* pixels = nullptr;
  };
  std::vector<Level> levels;
  std::unique_ptr<std::atomic<int>[]> rows;
  std::atomic<bool> started{false};  // `levels` and `rows` are set, with release
  std::atomic<bool> finished{false}, failed{false};
  std::atomic<bool> used{false};  // a reader took its rows as they came: not to be taken whole
  DecodedImage image;
  bool Done() const { return finished.load(std::memory_order_acquire) || failed.load(); }

  // The reader has taken the top level's rows down to `rows`.
  void Took(int rows) {
    {
      std::lock_guard<std::mutex> hold(pace);
      taken = rows;
    }
    paced.notify_all();
  }
  // Nobody takes the rows as they come (or nobody will take any more of them): the decoder no
  // longer waits.
  void Release() {
    {
      std::lock_guard<std::mutex> hold(pace);
      released = true;
    }
    paced.notify_all();
  }
  // The decoder's side, once the top level has `made` rows of `stride` bytes: waits while they
  // are the Lead's worth ahead of the reader's.
  void Pace(int made, size_t stride) {
    int lead = static_cast<int>(std::max<size_t>(1, Lead / std::max<size_t>(1, stride)));
    std::unique_lock<std::mutex> hold(pace);
    paced.wait(hold, [&] { return released || made - taken < lead; });
  }

 private:
  std::mutex pace;
  std::condition_variable paced;
  int taken = 0;
  bool released = false;
};

}  // namespace tarragon
