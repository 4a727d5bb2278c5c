#pragma once
// Pictures the drawing layer let go while nothing shows them, kept compressed until it asks for
// them back (the sky under the floor's room and panels: 6.7 MB of texture held as a few hundred
// kilobytes).
//
// Implements: each row minus the row above it (the sky's gradients become runs of small numbers),
// deflated by libdeflate in bands on a thread of its own, so the frame that lets a picture go
// does not wait; bands inflated side by side when it comes back, byte for byte what was packed.
// Lacks: any bound on what it holds (the layer packs only pictures it let go).
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gles2/pixels.h"

namespace tarragon {

class PixelPacker {
 public:
  ~PixelPacker();
  // Premultiplied RGBA, `width` x `height`, top row first; false for a size that does not match
  // the bytes. A second picture under the same key takes the first one's place.
  bool Pack(const std::string& key, std::vector<unsigned char> rgba, int width, int height);
  // What was packed under the key (waiting for its packing if need be), no longer kept; empty
  // when nothing is.
  DecodedImage Unpack(const std::string& key);
  void Forget(const std::string& key);
  // The bytes held for the key once packed (waits for the packing); 0 when nothing is.
  size_t PackedBytes(const std::string& key);

  struct Band {
    int rows = 0;
    std::vector<unsigned char> deflated;
  };
  struct Packed {
    int width = 0, height = 0;
    std::vector<Band> bands;
  };

 private:
  std::unordered_map<std::string, std::shared_future<std::shared_ptr<Packed>>> held;
};

}  // namespace tarragon
