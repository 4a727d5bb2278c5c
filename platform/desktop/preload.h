#pragma once
// Start-up work done on worker threads while the window and the GL context are being made.
//
// Implements: decoding of PNG textures into premultiplied RGBA with their whole chain of smaller
// levels (a 2x2 box filter, for power-of-two sizes), decoding of Ogg Vorbis songs, each begun as
// soon as it is asked for and handed over once, waiting for it when it is not finished yet; a
// picture with a half-size copy beside it (<name>.soft.png) handed over as that copy first and as
// itself the next time, the picture decoded when the caller says (after the first frame, where
// the processors are few) and handed over a row at a time as it is decoded (GrowingImage); a
// picture kept smaller than its file (cut to its part, reduced to its screen) read straight to
// that, a row at a time, never held at its full size. The GL and AL calls stay with the caller's
// thread: only pixels and samples come from here. Lacks: cancelling (the destructor waits for work
// nobody took), a limit on the threads (one for each item, and start-up asks for a handful).
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gles2/growing.h"
#include "platform/gles2/pixels.h"
#include "platform/openal/song.h"

namespace tarragon {

// Empty when the file is missing or unreadable.
DecodedImage DecodeImage(const std::string& path);
DecodedSong DecodeSong(const std::string& path);

class Preloader {
 public:
  // `data` is the folder of the game's resources; names are as the game asks for them.
  explicit Preloader(std::string data);
  ~Preloader();
  Preloader(const Preloader&) = delete;
  Preloader& operator=(const Preloader&) = delete;

  void Texture(const std::string& name);  // "Art/atlas" -> <data>/Art/atlas.png
  // The same, but its half-size copy (<data>/Art/atlas.soft.png) when there is one: the first
  // TakeTexture gives the copy and the next one the picture, whose decoding starts with
  // StartSharp (or when it is taken).
  void SoftFirst(const std::string& name);
  // The pictures after their copies are decoded one at a time, in the order asked for: each call
  // starts the next once the one before is decoded (the host calls it every frame). One read a
  // row at a time keeps at most GrowingImage::Lead ahead of its reader, waiting for it.
  void StartSharp();
  // That one's decoding now, beside any other (a picture another waits for); nothing when it
  // began already.
  void StartSharp(const std::string& name);
  // Pictures whose copy was handed over and whose picture is not taken yet.
  std::vector<std::string> Sharpening() const;
  bool SharpReady(const std::string& name) const;  // the picture itself decoded
  // The picture itself while its rows come, once its decoder has sized it (null when it is read
  // some other way: a cut, no reducing, levels of powers of two). Taken whole all the same by
  // TakeTexture once it is finished, when nobody took its rows. Its decoder waits for a reader:
  // one that takes its rows says how far (GrowingImage::Took), one that will not says so
  // (GrowingImage::Release).
  std::shared_ptr<GrowingImage> SharpGrowing(const std::string& name) const;
  void DropSharp(const std::string& name);  // not wanted after all (waits for it)
  void Song(const std::string& name);       // "VuzaVizuz" -> <data>/VuzaVizuz.ogg
  // A texture asked for that will only be drawn covering a screen of this size: reduced to what
  // that needs on its decoding thread (or on a thread of its own, if its decoding had ended).
  void Fit(const std::string& name, int width, int height);
  // A texture that will only be seen through `part` of it (normalised, from the top-left: s0,
  // t0, s1, t1), from its next decoding on: cut to CropBox's box as its rows are read, and handed
  // over saying so (DecodedImage::from).
  void Part(const std::string& name, const float part[4]);
  // A texture kept at `scale` of its size (after its part is cut), from its next decoding on:
  // reduced to ScaledCover's cover as its rows are read. 0 keeps it at its size again.
  void Scale(const std::string& name, float scale);
  // The result of an earlier Texture or Song of that name, waiting for it; false when it was
  // never asked for or was already taken (the caller then loads it itself). After a copy, the
  // picture itself.
  bool TakeTexture(const std::string& name, DecodedImage& out);
  bool TakeSong(const std::string& name, DecodedSong& out);

  // Textures asked for and not taken yet, with the size their file's header gives (0 x 0 when
  // it gives none), so a caller can make room for them before their pixels are there.
  using Pending = PictureSource::Pending;
  std::vector<Pending> PendingTextures() const;
  bool Ready(const std::string& name) const;      // decoded; TakeTexture would not wait
  bool Waiting(const std::string& name) const;    // asked for and still decoding
  bool SongReady(const std::string& name) const;  // decoded; TakeSong would not wait
  // Everything not taken is dropped (once start-up is over), waiting for work under way; the
  // pictures that follow their copies stay.
  void Clear();

 private:
  static constexpr int64_t Decoded = -1;
  struct Image {
    std::future<DecodedImage> pixels;
    // width << 32 | height, 0 while unknown; Decoded once the decoder has looked at it.
    std::shared_ptr<std::atomic<int64_t>> fit;
    int width = 0, height = 0;
    std::shared_ptr<GrowingImage> growing;  // a picture after its copy: its rows as they come
  };
  void Start(const std::string& name, const std::string& path, Image& image, int64_t fit = 0,
             bool grow = false);
  bool Known(const std::string& name) const;
  std::string data;
  std::unordered_map<std::string, Image> images;
  std::unordered_map<std::string, Image> sharp;   // pictures after their copies, by name
  std::vector<std::string> later;                 // those whose decoding has not started
  std::unordered_map<std::string, int64_t> fits;  // the sizes told to Fit
  std::unordered_map<std::string, std::array<float, 4>> parts;  // told to Part
  std::unordered_map<std::string, float> scales;                // told to Scale
  std::unordered_map<std::string, std::future<DecodedSong>> songs;
};

}  // namespace tarragon
