#pragma once
// A picture its decoder hands over a row at a time, so its rows can go up to the driver as they
// come instead of being held whole beside the driver's copy.
#include <atomic>
#include <memory>
#include <vector>

#include "platform/gles2/pixels.h"

namespace tarragon {

// Every level's pixels exist from the start and are written top down, each level's rows as the
// level above it is made; rows[l] counts the rows of level l written so far (read with acquire,
// the rows it counts are in and no longer read by the decoder). A reader may hand the pages of
// rows it has used back to the system (ForgetPixels). `image` holds the levels once `finished`
// is set; `failed` says the decoding stopped short.
struct GrowingImage {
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
};

}  // namespace tarragon
