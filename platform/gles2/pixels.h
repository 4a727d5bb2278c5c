#pragma once
// Decoded pictures as the drawing layer takes them from its host: premultiplied RGBA with the
// chain of smaller levels. The host decodes (files, threads, the browser's decoder); this layer
// only uploads.
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tarragon {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Premultiplied RGBA, top row first; levels[0] is the full image, each further one half the
// size of the one before down to 1x1 (only when both sides are powers of two).
struct DecodedImage {
  struct Level {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char[], FreeDeleter> pixels;
  };
  std::vector<Level> levels;
  bool Empty() const { return levels.empty(); }
};

using PixelAllocator = void* (*)(size_t bytes);

// Takes ownership of premultiplied RGBA (made by `allocate`) and adds the smaller levels, made
// with the same allocator.
DecodedImage WithLevels(unsigned char* premultiplied, int width, int height,
                        PixelAllocator allocate = std::malloc);
// From RGBA, top row first (not premultiplied yet).
DecodedImage ImageFromPixels(const unsigned char* rgba, int width, int height);
void Premultiply(unsigned char* rgba, size_t pixels);
// Gives the memory pages lying wholly inside [from, from + bytes) back to the system; what they
// held reads as zeros afterwards. For pixels already handed to the driver, whose buffer is about
// to be freed anyway: a big picture then is never resident twice. Nothing where the system has
// no such call.
void ForgetPixels(unsigned char* from, size_t bytes);

// The size a picture of `width` x `height` needs to cover a `coverW` x `coverH` screen drawn at
// its own proportions: the same size when it is not larger than that (or the cover is unknown).
void CoverSize(int width, int height, int coverW, int coverH, int& outW, int& outH);
// The picture reduced to CoverSize, each new pixel the mean of the area of old pixels it covers
// (what drawing it smaller should show, with no pixel of it skipped), its smaller levels made
// again; unchanged when it needs no reducing or memory runs out.
DecodedImage ShrinkToCover(DecodedImage image, int coverW, int coverH);

// Where the drawing layer's pictures and fonts come from. Names are as the game asks for them
// ("Art/atlas", "moon").
class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // The pixels of a picture; empty when it is missing or does not decode.
  virtual DecodedImage TakeTexture(const std::string& name) = 0;
  // Fills the bound GL texture itself and gives its size (a browser decodes off the wasm
  // thread); false when it cannot, and then TakeTexture is asked.
  virtual bool FillBound(const std::string& name, int& width, int& height, bool& levels) {
    (void)name, (void)width, (void)height, (void)levels;
    return false;
  }
  // A picture still on its way (a download): the layer hands out a handle that draws nothing
  // until the host calls GlSurface::Arrived with its name. Asking may hurry it along.
  virtual bool Coming(const std::string& name) {
    (void)name;
    return false;
  }
  // The bytes of a font file; false when it is missing.
  virtual bool FontBytes(const std::string& name, std::vector<unsigned char>& out) = 0;
  // True when the host knows that these very bytes (the ones FontBytes handed out last) passed
  // the font check at an earlier start, so the check need not walk them again; FontPassed tells
  // the host that they passed it now. A host that keeps nothing keeps the defaults.
  virtual bool FontVouched(const std::string& name) {
    (void)name;
    return false;
  }
  virtual void FontPassed(const std::string& name) { (void)name; }

  // Pictures decoded ahead on other threads, with the size their file's header gives (0 x 0 when
  // it gives none), so room can be made for them before their pixels are there. A source that
  // decodes when asked keeps the defaults.
  struct Pending {
    std::string name;
    int width = 0, height = 0;
  };
  virtual std::vector<Pending> PendingTextures() const { return {}; }
  virtual bool Ready(const std::string& name) const {  // decoded; TakeTexture would not wait
    (void)name;
    return false;
  }
  virtual bool Waiting(const std::string& name) const {  // asked for and still decoding
    (void)name;
    return false;
  }
  // Drops what was decoded ahead and not taken (once start-up is over).
  virtual void Clear() {}
  // Starts decoding a picture that will be asked for soon; false when this source cannot (it
  // then decodes when asked).
  virtual bool Ahead(const std::string& name) {
    (void)name;
    return false;
  }
};

}  // namespace tarragon
