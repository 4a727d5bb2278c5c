#pragma once
// The drawing layer on OpenGL ES 2.0 (nothing beyond it, so the same code runs on WebGL).
//
// Implements: a translate-and-scale transform applied on the CPU, a global tint, nested clip
// groups through the scissor, whole textures stretched or scaled to cover and cropped, texture
// parts by normalised coordinates, rounded boxes by a signed-distance fragment shader (crisp at
// any scale, anti-aliased over one pixel), text labels from the glyph cache, premultiplied alpha
// blending, and batching: quads regrouped by part (picture, glyphs, box) and picture wherever
// they cover no common pixel, batches merged by what their pixels cost until a frame is a few draw
// calls, each batch drawn by the smallest of a few programs that has what it needs (two pictures
// a batch at most); pictures and fonts taken from the host as pixels and bytes (PictureSource),
// with room made ahead for pictures still decoding on the host's threads and handles that draw
// nothing until a picture still downloading has arrived, and a picture coming a row at a time
// going up as its rows come in place of a smaller copy; a glyph atlas as tall as its glyphs have
// needed; a lost context rebuilt whole (shaders,
// buffers, glyph atlas, every texture asked for again).
// Lacks: rotation, non-uniform corner radii, texture compression, render targets beyond one
// offscreen picture, file paths, threads.
#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gles2/glyph_cache.h"
#include "platform/gles2/growing.h"
#include "platform/gles2/pixels.h"
#include "render/surface.h"

namespace tarragon {

class GlSurface : public Surface {
 public:
  // Needs a current GL ES 2 context; `source` outlives the surface.
  explicit GlSurface(PictureSource& source);
  ~GlSurface() override;
  GlSurface(const GlSurface&) = delete;
  GlSurface& operator=(const GlSurface&) = delete;

  bool Ready() const { return programs[Mixed].id != 0; }  // the shaders built
  // After the context was lost and given back: every GL object made anew, the glyph atlas sent
  // again and each texture asked of the source again under its handle. False when the shaders
  // do not build.
  bool Rebuild();
  // Draws into a texture of this size from now on instead of the window (screenshots, tests);
  // false when the driver refuses it.
  bool UseOffscreen(int width, int height);
  // Starts a frame on a drawable of this size in pixels; clears to the colour.
  void BeginFrame(int width, int height, const Rgba& clear);
  void EndFrame();
  int DrawCalls() const { return lastDrawCalls; }
  // What the last frame's draw calls were: the program, the quads, the pixels their quads
  // cover and those left out of them as their pictures are clear there (for measuring where a
  // frame's fragments go).
  struct DrawnBatch {
    int program = 0;  // its parts: 1 a picture, 2 a second, 4 glyphs, 8 boxes
    bool opaque = false;
    int quads = 0;
    float pixels = 0;
    float clear = 0;
  };
  const std::vector<DrawnBatch>& LastBatches() const { return lastBatches; }
  // Builds one of the programs left for after the first frame; false when none is left. Each
  // frame after the first calls it as it begins, so a host need not.
  bool LinkLater();
  int ProgramsBuilt() const;
  // True once after the shader compiler was let go (ReleaseAfter frames after the last program
  // was linked, none wanted since): what it gave back is in the heap, for the host to trim.
  bool CompilerReleased();
  // How often the glyph atlas filled up and started afresh.
  int GlyphRestarts() const { return glyphs.generation; }
  // RGBA rows, top row first, of the drawable as it is now.
  std::vector<unsigned char> ReadPixels(int& width, int& height);

  TextureHandle LoadTexture(const std::string& name) override;
  TextureHandle LoadCover(const std::string& name, int width, int height) override;
  TextureHandle LoadTextureAhead(const std::string& name) override;
  // Kept cropped to the part (and two texels around it), from the next time it is read; drawn
  // whole, it draws that part where it lies in the whole.
  void ShowPart(const std::string& name, const UvRect& part) override;
  // A picture that will be asked for by LoadCover at this size, or by LoadTexture and never
  // drawn larger than that (the atlases on a small screen: their file's size scaled): reduced as
  // soon as its pixels are taken, so it is never uploaded at its full size.
  void CoverAhead(const std::string& name, int width, int height);
  // The screen grew: a picture held for the smaller one's cover is read again for this one.
  void Refit(const std::string& name, int width, int height);
  // A picture drawn (by DrawTexture) at no more than `scale` pixels a texel of its part when the
  // screen shows it as it mostly does (the room on a small screen): kept reduced to that scale
  // (ScaledCover), from the next time it is read; 0 keeps it at its size. One drawn larger than
  // it is held (zoomed in, a grown window) is read again at its part's full size before that
  // draw, never stretched, and stays so until it is let go.
  void ScaleAhead(const std::string& name, float scale);
  // Kept in one texture where the device samples levels of any size and the two fit its
  // largest side together; apart otherwise (plain GL ES 2, WebGL 1, a 4096 limit).
  void Stack(const std::string& first, const std::string& second, int firstRows,
             int secondRows) override;
  // The picture that `name` is stacked below, on this device: it goes up after that one (a
  // picture replacing its copy waits for the one above it to have gone up). Empty otherwise.
  std::string StackedBelow(const std::string& name) const;
  void ReleaseTexture(TextureHandle texture) override;
  FontHandle LoadFont(const std::string& name) override;

  Transform GetTransform() override { return transform; }
  void SetTransform(const Transform& t) override { transform = t; }
  Rgba GetTint() override { return tint; }
  void SetTint(const Rgba& t) override { tint = t; }
  void BeginClip(float x, float y, float w, float h) override;
  void EndClip() override;

  void DrawTexture(TextureHandle texture, float x, float y, float w, float h) override;
  void DrawTextureCover(TextureHandle texture, float x, float y, float w, float h) override;
  void DrawTexturePart(TextureHandle texture, const UvRect& uv, float x, float y, float w,
                       float h) override;
  // Cut to what of `shown` the texture's filtering reads at the levels the drawn size reads.
  void DrawTextureShown(TextureHandle texture, const UvRect& uv, const UvRect& shown, float x,
                        float y, float w, float h) override;
  void FillRoundRect(float x, float y, float w, float h, float radius, const Rgba& color) override;
  void DrawLabel(FontHandle font, const std::string& text, float x, float y, float w, float h,
                 int size, const Rgba& color) override;
  float MeasureLabel(FontHandle font, const std::string& text, int size) override;

  // Makes the smaller levels of one picture that came without them (a power-of-two size filled
  // by the source itself); false when none is left. Spread over frames after the first, so the
  // first frame does not wait for them.
  bool MakeLevels();
  // A picture the source said was coming is there now: the handles given out for it fill.
  void Arrived(const std::string& name);
  // The largest side a texture may have: the device's, or less when told (tests stand in for a
  // small phone GPU). Larger pictures go up made smaller, keeping their shape.
  int Limit() const { return limit > 0 ? std::min(limit, deviceLimit) : deviceLimit; }
  // Whether the device samples the smaller levels of a texture whose sides are not powers of
  // two (plain GL ES 2 and WebGL 1 do not): only then may a picture with levels be reduced to
  // any size (CoverAhead) and keep them.
  bool AnySizeLevels() const { return anySizeLevels; }
  void LimitTextures(int side) { limit = side; }
  // The size a loaded texture went up with; false for a handle that names none.
  bool TextureSize(TextureHandle texture, int& width, int& height) const;
  // A large picture (ParkBytes or more, without levels) that no frame has shown for ParkAfter
  // frames, hidden under opaque ones or not drawn at all (the bosses of the map while the floor
  // shows, the room behind the pause screen, the sky under a floor whose panels cover it), is
  // handed to the source to keep in less memory where it can; it comes back, byte for byte, when
  // a frame shows it again, before that frame draws.
  static constexpr int ParkAfter = 120;
  static constexpr int ParkBytes = 1 << 20;
  // Whether its pixels are with the source while no frame shows it.
  bool Parked(TextureHandle texture) const {
    auto it = textures.find(texture);
    return it != textures.end() && !it->second.packedAs.empty();
  }
  // The picture itself has come where a smaller copy was drawn so far (a browser sends half-size
  // copies first so the first frame comes sooner): the handles drawn from it fill again. Both
  // have the same proportions, so everything drawn from it stays where it was.
  // `above`: the picture this one is stacked below, whose own picture follows (it replaces its
  // copy next): the new texture is made with room for it above, and that one then goes into it
  // having let the copies' texture go, so the new texture and the copies' are held together only
  // while this smaller one goes up.
  void Sharper(const std::string& name, const std::string& above = {});
  // The picture stacked below `name` on this device, or empty.
  std::string StackedAbove(const std::string& name) const;
  // Told why a font could not be used (the painter then draws its text with the other font).
  std::function<void(const std::string&)> warn;
  // Fills the textures asked for ahead whose pixels are ready (called at each frame's start).
  void TakeReady();
  // Releases the textures decoded ahead that nobody asked for (after the first frame).
  void ForgetAhead();
  // A picture coming a row at a time in place of the texture of that name drawn now (its smaller
  // copy): the rows come so far go up into storage of its own. Waiting while more are to come;
  // Done once it replaced the copy (or failed, and the copy stays); Declined when it cannot go
  // up as it comes (no such texture; it must be cut, reduced further or made smaller for the
  // device; its rows went up once already, before a lost context): it is then taken whole.
  enum class Growth { Waiting, Done, Declined };
  Growth Grow(const std::string& name, GrowingImage& image);

 private:
  struct Vertex {
    float x, y, s, t;
    short hx, hy, radius, mode;  // a box's half size and corner in quarter pixels; the mode
    unsigned char r, g, b, a;
  };
  struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
    std::string name;            // what it was loaded as, to ask for it again after a lost context
    int coverW = 0, coverH = 0;  // LoadCover's size, kept for a lost context too
    float scale = 0;             // ScaleAhead's scale it is held reduced to; 0 when it is not
    bool whole = false;          // drawn larger than that once: read at its full size since
    bool byHost = false;         // filled by the source's own upload (FillBound): not reducible
    bool ahead = false;          // asked for ahead, its pixels not taken yet
    bool levelsLater = false;
    bool opaque = false;  // every pixel covers fully (known only for pixels uploaded here)
    bool mip = false;     // has its chain of smaller levels
    // The part of the picture it holds, normalised from the top-left: s0, t0, s1, t1.
    std::array<float, 4> part = {0, 0, 1, 1};
    std::vector<uint64_t> cover;  // when not opaque: a bit for each pixel that covers fully
    // Stacking (Stack): rows of storage kept below the first picture's for the second one, at the
    // full-size level; and where a picture's rows lie in the texture it is drawn from,
    // normalised from the top (the whole of it when it has the texture alone).
    int rowsBelow = 0;
    int rowsAbove = 0;  // the second one's: rows kept above it for the first (Sharper's `above`)
    float rowAt = 0, rowSpan = 1;
    // Let go while nothing showed it: its pixels are with the source under this key (Park), its
    // GL name holds a single texel until a frame shows it again.
    std::string packedAs;
    int unseen = 0;  // frames ended since one showed it
  };
  struct Clip {
    int x0, y0, x1, y1;  // pixels, y down
  };

  // What a fragment program draws, as bits: a picture on unit 0, a second one on unit 1, glyphs
  // from the atlas on its own unit, rounded boxes. The mixed program draws all of it and is
  // built first; a program of fewer parts is built when a batch wants it (one a frame), and until
  // then the cheapest one built that has every part the batch needs draws it, alike. Beside
  // them, a large picture drawn untinted has a program of its own that only samples it.
  enum Part {
    OnePicture = 1,
    TwoPictures = 2,
    Glyphs = 4,
    Boxes = 8,
    Mixed = 15,
    Untinted = 16,
    Variants = 17
  };
  struct Program {
    GLuint id = 0;
    GLint screen = -1;
  };
  // Quads in a row of one part and texture, with the pixels they cover at most.
  struct Run {
    int part = 0;  // OnePicture, Glyphs or Boxes
    GLuint texture = 0;
    bool large = false;      // a quad alone, large enough for hiding what is under it to pay
    bool opaque = false;     // a large picture that hides what is under it: drawn without blending
    bool hidden = false;     // under opaque pictures drawn later: left out
    bool magnified = false;  // a large picture drawn no smaller than its texels
    bool untinted = false;   // a large picture drawn as it is, white at full strength
    int first = 0, quads = 0;
    int piecesAt = 0, pieces = 0;  // cut around what hides it: its quads in `pieces`
    float pixels = 0;              // the area of its quads on the drawable
    float clear = 0;               // and what was cut from them where their pictures are clear
    float rect[4] = {0, 0, 0, 0};
  };
  struct Batch {
    int parts = 0;                // what its program must draw
    GLuint textures[2] = {0, 0};  // its pictures (units 0 and 1)
    int pictures = 0;
    bool large = false;  // of large quads alone (they never join small ones)
    bool opaque = false;
    bool magnified = false;
    bool untinted = false;
    int quads = 0;
    float pixels = 0, clear = 0;
    int head = -1, tail = -1;  // its runs, linked through batchRuns
    float rect[4] = {0, 0, 0, 0};
  };
  struct BatchRun {
    int run, next, unit;
  };

  bool MakeGlObjects();
  GLuint Link(GLuint vertexShader, const char* fragment, Program& out);
  void AddQuad(short mode, GLuint texture, float x0, float y0, float x1, float y1, bool opaque,
               bool magnified, bool untinted);
  bool RunsOverlap(const Run& a, const Run& b) const;
  bool BatchesOverlap(const Batch& a, const Batch& b) const;
  void Group();    // runs into batches of one part and texture each
  void Combine();  // batches merged while they are too many or merging costs less than a call
  static bool Merged(const Batch& a, const Batch& b, Batch& out);
  static int PartsTogether(const Batch& a, const Batch& b);
  // The cheapest program built that draws these parts (the mixed one at worst); the parts' own
  // program is asked for when it is not built yet.
  int ProgramFor(int parts, bool large, bool untinted = false);
  void DropQuadsFrom(size_t vertex);
  void Hide();  // leaves out runs under opaque pictures drawn later; cuts large quads to the rest
  void Trim(Run& r, const float touched[4], const std::vector<std::array<float, 4>>& hiders);
  void Cut(Run& r, const std::vector<std::array<float, 4>>& hiders);
  // The whole pixels an opaque box covers fully, added to the hiders.
  void BoxInside(const Run& r, std::vector<std::array<float, 4>>& hiders) const;
  static constexpr size_t MaxHiders = 32;
  static void Measure(Texture& tex, DecodedImage& image);
  bool Covers(const Texture& tex, float s0, float t0, float s1, float t1, float pw, float ph) const;
  TextureHandle Upload(const std::string& name, DecodedImage& image);
  // The picture into the bound texture, by the source's own upload or from its pixels. `anew`:
  // what the texture holds (a smaller copy) is let go once the pixels are in hand and before the
  // picture's storage is made, so the two are never held at once.
  bool Fill(const std::string& name, Texture& tex, bool anew = false);
  void Renamed(GLuint from, GLuint to);
  void DropGrowth(const std::string& name);
  // Uploads every level, handing the pixels' memory back as it goes: `image` is spent after it.
  // `rows`, when not 0: the storage has that many rows at its full-size level (with every level
  // of that size) and the picture takes its rows from `at` down (`at` 0: its own rows alone).
  void Specify(DecodedImage& image, bool replace, int rows = 0, int at = 0);
  // The pixels into `tex`'s texture, or below the first picture of a stack into that one's: its
  // own storage made anew when `anew`, when another handle draws from it or when it changes
  // shape; otherwise the room made for it is filled when it `fits`. Binds what it fills.
  void Put(Texture& tex, DecodedImage& image, bool anew, bool fits);
  // The rows kept below the first picture of a stack of this height, 0 when none are.
  int RowsBelow(const Texture& tex, int h, bool mip) const;
  // One of a stack, on a device that may keep it so (it then gets no room made ahead).
  bool Stacked(const std::string& name) const;
  // Lets a GL texture go unless a handle other than `keep` still draws from it.
  void Drop(GLuint id, const Texture* keep);
  void RestoreBindings();
  bool Parkable(const Texture& tex) const;
  void Park(TextureHandle handle, Texture& tex);
  void Unpark(Texture& tex);
  void Unparked(Texture& tex);  // its key dropped: what it holds now is its own
  void Shown();                 // after Hide: what this flush shows comes back if let go
  void MakeRoomAhead();
  bool FillAhead(const std::string& name, TextureHandle handle);
  // A texture asked for ahead, filled now (waiting for its pixels if need be).
  void Finish(Texture& tex);
  // The pixels of a picture from the source, cropped to the part shown of it and reduced to the
  // cover asked for it; `tex` learns which part it holds.
  DecodedImage Take(const std::string& name, int coverW, int coverH, Texture& tex);
  // A texture decoded ahead, in the room made for it or uploaded now; 0 when it did not decode.
  TextureHandle TakeAhead(const std::string& name);
  void Reserve();  // room for one more quad, flushing when the batch is full
  void Flush();
  void ApplyClip();
  void Quad(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1,
            const Rgba& color, short mode, GLuint texture, bool opaque, bool magnified = false);
  void Image(const Texture& tex, float x, float y, float w, float h, float s0, float t0, float s1,
             float t1);
  int PixelSize(int size) const;

  PictureSource& source;
  Program programs[Variants];
  GLuint vertexShader = 0;
  bool refused[Variants] = {};  // failed to link: a larger program draws its batches
  bool wanted[Variants] = {};   // a batch would have been drawn by it: built at a frame's start
  // Frames after the last link before the compiler may give back what it keeps for compiling
  // more (Mesa's built-in functions, made again at the next compile): a screen's batches ask for
  // their programs within its first frames.
  static constexpr int ReleaseAfter = 30;
  int sinceLink = 0;              // frames begun since a shader was last compiled
  bool compiled = false;          // a shader compiled since the compiler was last let go
  bool compilerReleased = false;  // let go since the host last asked (CompilerReleased)
  GLuint vbo = 0, ibo = 0, glyphTexture = 0;
  GLuint framebuffer = 0, target = 0;
  int width = 1, height = 1;
  Transform transform;
  Rgba tint;
  std::vector<Clip> clips;
  std::vector<Vertex> vertices, ordered;
  std::vector<Run> runs;
  std::vector<Batch> batches;
  std::vector<BatchRun> batchRuns;
  // Combine's pairs, kept between its rounds, cheapest first: what a merge adds (a float's
  // bits) above the two batches' numbers; the pairs of the batches a round made.
  std::vector<uint64_t> candidates, fresh;
  std::vector<char> merging, made;  // batches merged in this round of Combine; made by the last
  std::vector<char> overlaps;       // which batches share a pixel, as far as a round found out
  std::vector<int> renumbered;      // where each batch went when the merged ones left
  std::vector<int> batchPrograms;   // each batch's program, while flushing
  std::vector<std::array<GLuint, 2>> bindings;  // each batch's pictures on units 0 and 1
  // The pictures the mixed program's batches of one picture or none find on units 0 and 1,
  // kept from batch to batch and frame to frame, and when each unit was given its picture.
  std::array<GLuint, 2> mixedUnits = {0, 0};
  std::array<int, 2> mixedUsed = {0, 0};
  int mixedUses = 0;
  std::vector<std::array<float, 4>> covering;  // pixels hidden by opaque pictures, while flushing
  // Large quads cut around them: their pieces, and the vertices in order with them (Hide).
  std::vector<Vertex> pieces, cutVertices;
  int cutRuns = 0;  // runs whose pieces are in `pieces`
  std::vector<std::array<float, 4>> holes, kept;
  int drawCalls = 0, lastDrawCalls = 0;
  float clearCut = 0;  // left out of the next quad where its picture is clear
  std::vector<DrawnBatch> drawnBatches, lastBatches;
  int framesEnded = 0;
  std::unordered_map<int, Texture> textures;
  int nextTexture = 1;
  int offscreenW = 0, offscreenH = 0;
  int deviceLimit = 0, limit = 0;  // GL_MAX_TEXTURE_SIZE, read once; the one a test asks for
  bool anySizeLevels = false;      // smaller levels sampled at sizes other than powers of two
  GlyphCache glyphs;
  std::unordered_map<std::string, int> fontByName;
  // Textures decoded ahead whose storage exists already: still waiting for their pixels, and
  // filled but not asked for yet.
  std::unordered_map<std::string, TextureHandle> awaiting, filled;
  struct Cover {
    int width = 0, height = 0;
  };
  std::unordered_map<std::string, Cover> covers;  // by name, from CoverAhead and LoadCover
  std::unordered_map<std::string, float> scales;  // by name, from ScaleAhead
  float ScaleOf(const std::string& name) const;
  // Reads again at its full size a texture held reduced (ScaleAhead) and about to be drawn
  // `w` x `h` (the whole picture's rectangle, in the transform's input) larger than it is held.
  void Enlarge(Texture& tex, float w, float h);
  struct Stacking {
    std::string first, second;
    int firstRows = 0, secondRows = 0;
  } stack;
  bool roomAbove = false;  // the second picture of the stack, going up now, makes room above it
  std::unordered_map<std::string, std::array<float, 4>> parts;  // by name, from ShowPart
  // Pictures growing in place of their copies (Grow): their own storage, the rows of each level
  // sent so far, the cover bits of the rows sent.
  struct Grown {
    GLuint id = 0;
    int rowsBelow = 0;
    std::vector<int> sent;
    std::vector<uint64_t> cover;
  };
  std::unordered_map<std::string, Grown> growths;
  std::vector<std::string> lost;  // growing when the context was lost
  std::vector<GLuint> shown;      // the pictures drawn unhidden since the frame began
  GLuint readback = 0;            // a framebuffer to read a texture back through
};

}  // namespace tarragon
