#pragma once
// Decoded pictures as the drawing layer takes them from its host: premultiplied RGBA with the
// chain of smaller levels. The host decodes (files, threads, the browser's decoder); this layer
// only uploads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarragon {

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// Premultiplied RGBA, top row first; levels[0] is the full image, each further one half the
// size of the one before (rounded down, as GL sizes them) down to 1x1. A file's picture has them
// when both sides are powers of two; one reduced from it keeps them at whatever size it has.
struct DecodedImage {
  struct Level {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char[], FreeDeleter> pixels;
  };
  std::vector<Level> levels;
  // The box [x0, x1) x [y0, y1) of its file's picture, `width` x `height`, that it holds, when
  // its decoder kept only the part that is shown (it may be reduced since); width 0 when it
  // holds the whole picture.
  struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0, width = 0, height = 0;
  } from;
  // Which pixels of levels[0] cover fully, where the host measured them as it decoded (on its
  // own threads, so that the drawing layer need not read every pixel again on its own). It tells
  // of levels[0] only while that is the buffer and the size it was measured from (Measured).
  struct Coverage {
    const unsigned char* of = nullptr;
    int width = 0, height = 0;
    bool opaque = false;         // every pixel covers fully
    std::vector<uint64_t> bits;  // otherwise a bit for each pixel that does, rows of 64-bit words
  } coverage;
  bool Empty() const { return levels.empty(); }
};

// A side of a power-of-two size (whose smaller levels every device samples).
inline bool PowerOfTwo(int v) {
  return v > 0 && (v & (v - 1)) == 0;
}

// Every pixel of levels[0] covers fully (alpha 255).
bool AllOpaque(const DecodedImage& image);
// A bit for each pixel of a row of `width` premultiplied RGBA pixels that covers fully, set in
// `out` (cleared before).
void CoverRow(const unsigned char* row, int width, uint64_t* out);
// One bit a pixel of levels[0], (width + 63) / 64 words a row: set where it covers fully.
std::vector<uint64_t> CoverBits(const DecodedImage& image);
// Measures levels[0] into image.coverage; Measured tells whether it still speaks for levels[0].
void MeasureCover(DecodedImage& image);
bool Measured(const DecodedImage& image);

using PixelAllocator = void* (*)(size_t bytes);
// Runs job(0) to job(n - 1) and returns once all have: at once on threads of the host's where
// it has them (this layer starts none). Null runs everything on the caller's thread.
using Spread = void (*)(int n, const std::function<void(int)>& job);

// Takes ownership of premultiplied RGBA (made by `allocate`) and adds the smaller levels, made
// with the same allocator.
DecodedImage WithLevels(unsigned char* premultiplied, int width, int height,
                        PixelAllocator allocate = std::malloc);
// Makes the smaller levels of levels[0] anew at any size: a 2x2 mean for powers of two, each
// pixel the mean of the area it covers otherwise. Only the full image is left when memory runs
// out.
void AddLevels(DecodedImage& image, PixelAllocator allocate = std::malloc, Spread spread = nullptr);
// From RGBA, top row first (not premultiplied yet).
// Of levels[0], the columns [x0, x1) of the rows [y0, y1) alone, moved to the start of its own
// buffer, whose pages past them go back to the system at once; its smaller levels made again
// when it had them. Unchanged when that is the whole picture or no part of it.
DecodedImage Crop(DecodedImage image, int x0, int y0, int x1, int y1);
// The texels to keep of a picture of `width` x `height` that is only ever seen through `part`
// (normalised, from the top-left: s0, t0, s1, t1): what it covers and two texels more across,
// which filtering at its edges reads (with one, a few pixels of a room came out differently).
void CropBox(int width, int height, const float part[4], int& x0, int& y0, int& x1, int& y1);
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
// The cover that keeps a picture (or the part of it held) of `width` x `height` at `scale` of its
// size, rounded up; the picture's own size for a scale of 0 or 1 and more.
void ScaledCover(int width, int height, float scale, int& coverW, int& coverH);
// The picture reduced to CoverSize, each new pixel the mean of the area of old pixels it covers
// (what drawing it smaller should show, with no pixel of it skipped), its smaller levels made
// again when it had them (AddLevels, at whatever size it now has); unchanged when it needs no
// reducing or memory runs out.
DecodedImage ShrinkToCover(DecodedImage image, int coverW, int coverH, Spread spread = nullptr);

// The same reducing as ShrinkToCover's, fed a row at a time from the top, so a decoder can reduce
// its rows as it makes them and never hold the picture at its full size: the same pixels come
// out. Each destination row is written as soon as the source rows it covers are in.
class RowReducer {
 public:
  // From `fromW` x `fromH` to `w` x `h` (neither side larger); Ok is false when those are no
  // such sizes or memory ran out.
  RowReducer(int fromW, int fromH, int w, int h, PixelAllocator allocate = std::malloc);
  ~RowReducer();
  RowReducer(const RowReducer&) = delete;
  RowReducer& operator=(const RowReducer&) = delete;
  bool Ok() const;
  void Push(const unsigned char* rgba);  // the next source row, fromW premultiplied pixels
  int Done() const;                      // destination rows written so far, from the top
  unsigned char* Pixels() const { return to.pixels.get(); }  // where they are written
  // The reduced picture once every source row was pushed; empty (no pixels) before that.
  DecodedImage::Level Take();

 private:
  struct State;
  std::unique_ptr<State> state;
  DecodedImage::Level to;
};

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
  // The picture will only be seen through `part` of it (normalised, from the top-left: s0, t0,
  // s1, t1): a source may hand over just CropBox's box of it, saying so in DecodedImage::from.
  virtual void ShowPart(const std::string& name, const float part[4]) { (void)name, (void)part; }
  // The picture (after its part is cut) will be drawn no larger than `scale` of its size: a
  // source may hand it over reduced to ScaledCover's cover (as CoverSize makes it). A scale of 0
  // hands it over at its size again, from its next decoding on.
  virtual void ScaleAhead(const std::string& name, float scale) { (void)name, (void)scale; }
  // Starts decoding a picture that will be asked for soon; false when this source cannot (it
  // then decodes when asked).
  virtual bool Ahead(const std::string& name) {
    (void)name;
    return false;
  }
  // Keeps, in less memory, the pixels of a picture the drawing layer lets go while nothing shows
  // it (premultiplied RGBA, `width` x `height`, top row first), under a key of the layer's, until
  // Unpack asks for them back or Forget drops them. False when this source keeps none (the layer
  // then keeps its texture).
  virtual bool Packs() const { return false; }
  virtual bool Pack(const std::string& key, std::vector<unsigned char> rgba, int width,
                    int height) {
    (void)key, (void)rgba, (void)width, (void)height;
    return false;
  }
  // The pixels Pack kept under the key, byte for byte, and kept no more; empty when none are.
  virtual DecodedImage Unpack(const std::string& key) {
    (void)key;
    return {};
  }
  virtual void Forget(const std::string& key) { (void)key; }
};

}  // namespace tarragon
