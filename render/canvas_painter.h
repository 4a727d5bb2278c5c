#pragma once
// The one Painter: atlas images, rounded boxes and two-font text over the host's drawing layer.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "render/painter.h"
#include "render/surface.h"
#include "render/text_runs.h"

namespace tarragon {

using TextLoader = std::function<bool(const std::string& name, std::string& out)>;
using Warner = std::function<void(const std::string& message)>;

// The one text style every label shares; each call sets it afresh.
struct TextStyle {
  int fontSize = 0;
};

class CanvasPainter : public Painter {
 public:
  // Loads both atlases with their coordinate files and both fonts at once.
  CanvasPainter(Surface& surface, TextLoader loadText, Warner warn = {});
  ~CanvasPainter() override;
  CanvasPainter(const CanvasPainter&) = delete;
  CanvasPainter& operator=(const CanvasPainter&) = delete;

  // An id in neither coordinate file throws std::out_of_range (the frame is abandoned).
  void Image(const std::string& id, float x, float y, float w, float h, int color) override;
  void Box(float x, float y, float w, float h, int color, float radius, float opacity) override;
  void Text(const std::string& text, float x, float y, float size, int color, float width) override;
  float Ratio(const std::string& id) override;
  bool Break(const std::string& text, float size, float width, std::string& top,
             std::string& bottom) override;
  // A room picture ("room" + realm) read ahead, and the room of another realm let go.
  void Prepare(const std::string& id) override;
  void RoomShows(float width, float height) override;
  // Tells the surface the part of the room picture `name` that shows, before it is read.
  void ShowRoomPart(const std::string& name);
  void Fitted(const std::string& id, float cx, float cy, float width, int color) override;

  // The realm's sky over the whole screen, in pixels (the transform is identity).
  void Backdrop(int zone, bool dim, float screenWidth, float screenHeight);
  static Rgba Tint(int rgb, float alpha);

  // The atlases' sizes, as the art build packs them.
  static constexpr int SheetWidth = 2048;
  static constexpr int AtlasHeight = 4096;
  static constexpr int ExtrasHeight = 1024;
  // Reads the coordinate file "Art/" + file, for a texture SheetWidth wide and `height` high: a
  // line is "id x y w h", then the rectangle "x y w h" outside which the picture is clear (a line
  // without it, or with one that does not lie within the picture, draws its picture whole).
  void ReadAtlas(const std::string& file, int height);
  // Reads "Art/pictures": the pictures kept out of the atlases, one "id width height" a line.
  void ReadPictures();
  float MeasureRuns(std::string_view value, bool rtl);
  // Forgets every atlas id (and the pictures' ratios), for a reader of other coordinate files.
  void ClearAtlas();

  Surface& surface;
  TextLoader loadText;
  Warner warn;
  TextureHandle atlas = 0;
  TextureHandle extras = 0;
  FontHandle arabic = 0;
  FontHandle latin = 0;
  std::unordered_map<std::string, UvRect> uv;
  std::unordered_map<std::string, float> ratio;
  std::unordered_set<std::string> extraIds;
  // Big pictures of their own (the bosses), loaded when first drawn. A screen shows at most two
  // at a time, so the last two drawn stay loaded and the older one makes way for a third.
  std::unordered_set<std::string> pictureIds;
  struct Held {
    std::string id;
    TextureHandle texture = 0;
  };
  std::array<Held, 2> held;
  size_t lastHeld = 0;
  TextureHandle sky = 0;
  TextureHandle room = 0;
  // Of its width and height, what the room held shows, and what the floor shows now (RoomShows).
  float roomPart[2] = {1, 1};
  float roomShows[2] = {1, 1};
  int skyZone = -1;
  int skyWidth = 0, skyHeight = 0;  // the screen the sky was loaded to cover, in pixels
  std::string roomId;
  TextStyle style;
  std::string content;
  // Where each paragraph of recent frames breaks (npos: not at all), for the size and width it was
  // measured at; emptied when it grows past a few screens' worth.
  struct Broken {
    float size = 0, width = 0;
    size_t at = std::string::npos;
  };
  std::unordered_map<std::string, Broken> breaks;

 private:
  // Every image id resolved once, when its file is read: where it lives, its uv and its ratio.
  // The screens ask by name several hundred times a frame, so the lookup is a flat table with
  // open addressing, and in front of it a memo of the names asked lately, placed by their first
  // eight bytes and length: a screen's pictures nearly always find their own place in it and are
  // answered by one compare, without hashing the name.
  enum class Source : unsigned char { Atlas, Extras, Picture };
  struct Resolved {
    std::string id;
    UvRect uv;
    UvRect shown;      // the part of uv holding every pixel not fully clear
    bool cut = false;  // shown is smaller than uv
    float ratio = 1;
    Source source = Source::Atlas;
    size_t hash = 0;
  };
  Resolved& Upsert(const std::string& id);
  struct Memo {
    uint64_t head = 0;
    size_t size = 0;
    int index = -1;  // into `resolved`; -1 for an empty place or an id no file names
  };
  static constexpr size_t MemoSize = 256;
  static size_t MemoAt(uint64_t head, size_t size) {
    return static_cast<size_t>(((head ^ size) * 0x9E3779B97F4A7C15ull) >> 56) & (MemoSize - 1);
  }
  const Resolved* Find(const std::string& id) {
    uint64_t head = IdHead(id);
    size_t n = id.size();
    const Memo& m = memo[MemoAt(head, n)];
    if (m.index >= 0 && m.head == head && m.size == n) {
      const Resolved& r = resolved[static_cast<size_t>(m.index)];
      // Up to eight bytes the head is the whole name; a longer one is compared in full.
      if (n <= 8 || SameId(r.id, id)) return &r;
    }
    return FindMemo(id);
  }
  const Resolved* FindMemo(const std::string& id);
  const Resolved* FindHashed(const std::string& id);
  // Draws a resolved atlas part or picture; the tint is set already.
  void Draw(const Resolved& r, const std::string& id, float x, float y, float w, float h);

 public:
  static bool SameId(const std::string& a, const std::string& b) {
    size_t n = a.size();
    if (n != b.size() || IdHead(a) != IdHead(b)) return false;
    if (n <= 8) return true;
    if (n <= 16) return IdTail(a) == IdTail(b);
    return a == b;
  }
  // The first eight bytes of a name, zero past its end. A std::string always has room for at
  // least 15 bytes, so the word is read in one load and what lies past the end is masked off.
  static uint64_t IdHead(const std::string& s) {
    size_t n = s.size();
    uint64_t w = 0;
    if (s.capacity() < 8) {
      for (size_t k = 0; k < n; ++k) w |= uint64_t{static_cast<unsigned char>(s[k])} << (8 * k);
      return w;
    }
    std::memcpy(&w, s.data(), 8);
    return n >= 8 ? w : w & ((uint64_t{1} << (8 * n)) - 1);
  }
  static uint64_t IdTail(const std::string& s) {
    uint64_t w;
    std::memcpy(&w, s.data() + s.size() - 8, 8);
    return w;
  }

 private:
  std::vector<Resolved> resolved;
  std::vector<int> slots;  // indices into `resolved`, -1 empty; the size is a power of two
  std::array<Memo, MemoSize> memo;
  // Measures the runs of `value` in `spans` at the current size, keeping each run's width.
  float MeasureSpans(const std::string& value);
  std::vector<RunSpan> spans;
  // Warns once for an id that no coordinate file or picture list names.
  void Unknown(const std::string& id);
  // Warns once when a texture could not be loaded: missing or damaged, it draws nothing.
  TextureHandle Checked(TextureHandle texture, const std::string& name);
  TextureHandle Picture(const std::string& id);
  std::unordered_set<std::string> reported;
};

}  // namespace tarragon
