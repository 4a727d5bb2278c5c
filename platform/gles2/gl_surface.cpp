#include "platform/gles2/gl_surface.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "render/text_runs.h"

namespace tarragon {

namespace {

constexpr int MaxQuads = 8192;  // 32768 vertices: 16-bit indices suffice

// The mode a quad carries in its vertices: an RGBA texture, the glyph atlas or a box.
constexpr short ImageMode = 0, GlyphMode = 4, BoxMode = 8;
constexpr int GlyphUnit = 2;  // texture unit of the glyph atlas; units 0 and 1 hold pictures

// Pictures go up this many bytes at a time (see Specify).
constexpr size_t UploadStrip = size_t{1} << 20;

// A quad covering this many pixels or more goes to a shader of its own kind.
constexpr float LargeQuad = 256.0f * 256.0f;
// Hidden rectangles a large quad is cut around: this many pixels at least, and pieces at most.
constexpr float MinHole = 64.0f * 64.0f;
constexpr size_t MaxPieces = 12;

// Box sizes travel as quarter pixels in 16 bits: up to 8191 pixels, finer than the edge's blur.
short Quarter(float v) {
  return static_cast<short>(std::lround(std::clamp(v, 0.0f, 8191.0f) * 4));
}

const char* VertexSource = R"(
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_box;
attribute vec4 a_color;
uniform vec2 u_screen;
varying vec2 v_uv;
varying vec4 v_box;
varying vec4 v_color;
void main() {
  v_uv = a_uv;
  v_box = vec4(a_box.xyz * 0.25, a_box.w);
  v_color = a_color;
  gl_Position = vec4(a_pos.x / u_screen.x * 2.0 - 1.0, 1.0 - a_pos.y / u_screen.y * 2.0, 0.0, 1.0);
}
)";

// Every program draws a quad as its mode says (0 or 1 a picture on that unit, 4 a glyph, 8 a
// rounded box) from the parts it has, each the same expression in every program, so a batch
// looks the same whichever program draws it. A software rasteriser runs every branch for every
// fragment, so a program of fewer parts is that much cheaper, and each sampler is read once.
// Box coverage comes from the distance to a rounded rectangle in pixels: 0.5 - d spreads the
// edge over exactly one pixel, so a box on whole pixels covers exactly its pixels.
// The program of a large picture drawn untinted (GlSurface::Untinted): a picture alone, sampled.
constexpr int UntintedPicture = 16;

std::string FragmentSource(int parts) {
  std::string s =
      "#ifdef GL_FRAGMENT_PRECISION_HIGH\n"
      "precision highp float;\n"
      "#else\n"
      "precision mediump float;\n"
      "#endif\n";
  if (parts & 1 || parts == UntintedPicture) s += "uniform sampler2D u_tex0;\n";
  if (parts & 2) s += "uniform sampler2D u_tex1;\n";
  if (parts & 4) s += "uniform sampler2D u_glyphs;\n";
  s += "varying vec2 v_uv;\nvarying vec4 v_box;\nvarying vec4 v_color;\nvoid main() {\n";
  // A large picture drawn untinted: the tint is 1 and multiplying by it changes nothing.
  if (parts == UntintedPicture) return s + "  gl_FragColor = texture2D(u_tex0, v_uv);\n}\n";
  struct Branch {
    int part;
    const char* test;
    const char* body;
  };
  const Branch branches[] = {
      {8, "v_box.w > 7.5",
       "    float r = v_box.z;\n"
       "    vec2 q = abs(v_uv) - v_box.xy + vec2(r);\n"
       "    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;\n"
       "    gl_FragColor = v_color * clamp(0.5 - d, 0.0, 1.0);\n"},
      {4, "v_box.w > 3.5", "    gl_FragColor = v_color * texture2D(u_glyphs, v_uv).a;\n"},
      {2, "v_box.w > 0.5", "    gl_FragColor = v_color * texture2D(u_tex1, v_uv);\n"},
      {1, nullptr, "    gl_FragColor = v_color * texture2D(u_tex0, v_uv);\n"},
  };
  int left = 0;
  for (const Branch& b : branches) left += (parts & b.part) != 0;
  for (const Branch& b : branches) {
    if (!(parts & b.part)) continue;
    if (--left > 0)
      s += std::string(s.back() == '\n' ? "  " : " ") + "if (" + b.test + ") {\n" + b.body +
           "  } else";
    else
      s += std::string(s.back() == '\n' ? "  {\n" : " {\n") + b.body + "  }";
  }
  return s + "\n}\n";
}

// Instructions a fragment costs under a software rasteriser (llvmpipe, measured on the busiest
// floor frame by drawing all of its blended batches with one program at a time): the
// interpolation and blending every program pays, and each part's share.
float PixelCost(int parts) {
  float cost = 21;
  if (parts & 1) cost += 52;
  if (parts & 2) cost += 48;
  if (parts & 4) cost += 16;
  if (parts & 8) cost += 12;
  return cost;
}

// The programs there are: the mixed one, a picture alone and a box alone (for large quads), and
// for small ones two pictures, a picture with boxes, glyphs with boxes, a picture with glyphs and
// boxes. A few, so that a software driver compiles few.
constexpr int Programs[] = {15, 1, 8, 3, 9, 12, 13};

// The program for a batch of these parts. Small quads are drawn by programs that choose by the
// mode, as the mixed one does, so that a small quad looks the same whichever of them draws it:
// llvmpipe computes a picture or a box drawn without a branch a little differently, by one level
// in 255 here and there. Large quads, on their own in their batches, are drawn alone, as they
// always were.
int Covering(int parts, bool large) {
  if (large) return parts == 1 || parts == 8 ? parts : 15;
  int best = 15;
  for (int p : Programs)
    if (p != 1 && p != 8 && (p & parts) == parts && PixelCost(p) < PixelCost(best)) best = p;
  return best;
}

GLuint Compile(GLenum type, const char* source) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024];
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    std::fprintf(stderr, "tarragon: shader: %s\n", log);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

// How many levels a full chain has: each halving rounded down, to 1 x 1.
size_t ChainLength(int w, int h) {
  return static_cast<size_t>(std::bit_width(static_cast<unsigned>(std::max(w, h))));
}

constexpr GLenum Bgra = 0x80E1;  // GL_BGRA_EXT

bool HasExtension(const char* name) {
  const char* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (!all) return false;
  size_t n = std::strlen(name);
  for (const char* p = std::strstr(all, name); p; p = std::strstr(p + 1, name))
    if ((p == all || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

// The picture made to fit textures of `limit` pixels a side, keeping its shape: a chain of levels
// loses its largest ones, a single picture is averaged down. It draws the same, a little softer.
DecodedImage Fitted(DecodedImage image, int limit) {
  if (image.Empty() || limit <= 0) return image;
  auto side = [](const DecodedImage::Level& l) { return std::max(l.width, l.height); };
  if (side(image.levels.front()) <= limit) return image;
  if (image.levels.size() > 1) {
    size_t drop = 0;
    while (drop + 1 < image.levels.size() && side(image.levels[drop]) > limit) ++drop;
    image.levels.erase(image.levels.begin(),
                       image.levels.begin() + static_cast<std::ptrdiff_t>(drop));
    if (side(image.levels.front()) <= limit) return image;
  }
  const DecodedImage::Level& from = image.levels.front();
  double scale = static_cast<double>(limit) / side(from);
  int w = std::clamp(static_cast<int>(from.width * scale), 1, limit);
  int h = std::clamp(static_cast<int>(from.height * scale), 1, limit);
  DecodedImage::Level to;
  to.width = w;
  to.height = h;
  to.pixels.reset(static_cast<unsigned char*>(std::malloc(static_cast<size_t>(w) * h * 4)));
  if (!to.pixels) return {};
  // Each new pixel averages the block of old ones it stands for (premultiplied, so plain means).
  for (int y = 0; y < h; ++y) {
    int y0 = static_cast<int>(static_cast<long long>(y) * from.height / h);
    int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * from.height / h));
    for (int x = 0; x < w; ++x) {
      int x0 = static_cast<int>(static_cast<long long>(x) * from.width / w);
      int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * from.width / w));
      unsigned sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c)
            sum[c] += from.pixels[(static_cast<size_t>(sy) * from.width + sx) * 4 + c];
      unsigned n = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      for (int c = 0; c < 4; ++c)
        to.pixels[(static_cast<size_t>(y) * w + x) * 4 + c] =
            static_cast<unsigned char>((sum[c] + n / 2) / n);
    }
  }
  DecodedImage out;
  out.levels.push_back(std::move(to));
  return out;
}

unsigned char Byte(float v) {
  return static_cast<unsigned char>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

GlSurface::GlSurface(PictureSource& pictures) : source(pictures) {
  vertices.reserve(MaxQuads * 4);
  MakeGlObjects();
}

GLuint GlSurface::Link(GLuint vs, const char* fragment, Program& out) {
  compiled = true;
  sinceLink = 0;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment);
  if (!fs) return 0;
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glBindAttribLocation(p, 0, "a_pos");
  glBindAttribLocation(p, 1, "a_uv");
  glBindAttribLocation(p, 2, "a_box");
  glBindAttribLocation(p, 3, "a_color");
  glLinkProgram(p);
  // Detached, the fragment shader goes with its compiled code (a deleted shader still attached
  // lives as long as the program); the vertex shader stays for the programs linked later.
  glDetachShader(p, fs);
  glDetachShader(p, vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(p);
    return 0;
  }
  out.id = p;
  out.screen = glGetUniformLocation(p, "u_screen");
  glUseProgram(p);
  if (GLint tex = glGetUniformLocation(p, "u_tex0"); tex >= 0) glUniform1i(tex, 0);
  if (GLint tex = glGetUniformLocation(p, "u_tex1"); tex >= 0) glUniform1i(tex, 1);
  if (GLint tex = glGetUniformLocation(p, "u_glyphs"); tex >= 0) glUniform1i(tex, GlyphUnit);
  return p;
}

// A software rasteriser compiles each program into machine code at its first draw (for each
// set of textures it samples), for as long as a few frames take: the first frame is drawn by the
// mixed program alone, which draws every kind of quad alike. The image and box programs follow
// one a frame once the first frame is out (LinkLater), then those batches asked for; until a
// program is built its batches are drawn by a larger one.
bool GlSurface::LinkLater() {
  if (!Ready() || !vertexShader) return false;
  int next = 0;
  for (int parts : {int{OnePicture}, int{Boxes}})
    if (!programs[parts].id && !refused[parts]) {
      next = parts;
      break;
    }
  for (int parts = 1; parts < Variants && !next; ++parts)
    if (wanted[parts] && !programs[parts].id && !refused[parts]) next = parts;
  if (!next) {
    // Nothing left to build for a while: the compiler's own tables go (GL ES's hint for it).
    if (compiled && ++sinceLink >= ReleaseAfter) {
      glReleaseShaderCompiler();
      compiled = false;
      compilerReleased = true;
    }
    return false;
  }
  wanted[next] = false;
  if (!Link(vertexShader, FragmentSource(next).c_str(), programs[next])) {
    programs[next].id = 0;
    refused[next] = true;
    return true;
  }
  glUseProgram(programs[next].id);
  glUniform2f(programs[next].screen, static_cast<float>(width), static_cast<float>(height));
  return true;
}

bool GlSurface::CompilerReleased() {
  bool was = compilerReleased;
  compilerReleased = false;
  return was;
}

int GlSurface::ProgramsBuilt() const {
  return static_cast<int>(std::count_if(std::begin(programs), std::end(programs),
                                        [](const Program& p) { return p.id != 0; }));
}

int GlSurface::ProgramFor(int parts, bool large, bool untinted) {
  if (large && untinted && parts == OnePicture) {
    if (programs[Untinted].id) return Untinted;
    if (!refused[Untinted]) wanted[Untinted] = true;
  }
  int ideal = Covering(parts, large);
  if (programs[ideal].id) return ideal;
  if (!refused[ideal]) wanted[ideal] = true;
  int best = Mixed;
  if (!large)
    for (int p : Programs)
      if (programs[p].id && p != 1 && p != 8 && (p & ideal) == ideal &&
          PixelCost(p) < PixelCost(best))
        best = p;
  return best;
}

bool GlSurface::MakeGlObjects() {
  if (deviceLimit <= 0) {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    deviceLimit = side > 0 ? side : 2048;  // the least GL ES 2 devices offer in practice
    anySizeLevels =
        HasExtension("GL_OES_texture_npot") || HasExtension("GL_ARB_texture_non_power_of_two");
  }
  vertexShader = Compile(GL_VERTEX_SHADER, VertexSource);
  if (!vertexShader) return false;
  if (!Link(vertexShader, FragmentSource(Mixed).c_str(), programs[Mixed])) {
    for (Program& p : programs) {
      if (p.id) glDeleteProgram(p.id);
      p = Program{};
    }
    glDeleteShader(vertexShader);
    vertexShader = 0;
    return false;
  }

  std::vector<unsigned short> indices(MaxQuads * 6);
  for (int q = 0; q < MaxQuads; ++q) {
    auto b = static_cast<unsigned short>(q * 4);
    unsigned short* i = &indices[static_cast<size_t>(q) * 6];
    i[0] = b, i[1] = static_cast<unsigned short>(b + 1), i[2] = static_cast<unsigned short>(b + 2);
    i[3] = b, i[4] = static_cast<unsigned short>(b + 2), i[5] = static_cast<unsigned short>(b + 3);
  }
  glGenBuffers(1, &ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &vbo);
  glBindBuffer(GL_ARRAY_BUFFER, vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(MaxQuads * 4 * sizeof(Vertex)), nullptr,
               GL_STREAM_DRAW);

  glGenTextures(1, &glyphTexture);
  glBindTexture(GL_TEXTURE_2D, glyphTexture);
  // Its texels are written glyph by glyph (with a clear border each), and only those are read.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, GlyphCache::Size, glyphs.Height(), 0, GL_ALPHA,
               GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

bool GlSurface::Rebuild() {
  // The old names died with the context; deleting them would only raise errors.
  vbo = ibo = glyphTexture = framebuffer = target = vertexShader = readback = 0;
  shown.clear();
  for (Program& p : programs) p = Program{};
  for (bool& r : refused) r = false;
  for (bool& w : wanted) w = false;
  mixedUnits = {0, 0};
  framesEnded = 0;  // the first frame back is drawn as fast as the very first
  vertices.clear();
  runs.clear();
  clips.clear();
  awaiting.clear();
  filled.clear();
  glyphs.Reset();  // the atlas went with the context: each glyph is rasterised again when drawn
  // Rows already sent are gone from the pictures growing: those are read again whole.
  for (auto& [name, grown] : growths) lost.push_back(name);
  growths.clear();
  if (!MakeGlObjects()) return false;
  for (auto& [handle, tex] : textures) tex.id = 0, tex.rowsBelow = 0, tex.rowsAbove = 0;
  // The first picture of a stack before the one that goes below it.
  for (int pass = 0; pass < 2; ++pass)
    for (auto& [handle, tex] : textures) {
      if ((pass == 0) != (tex.name != stack.second || stack.first.empty())) continue;
      glGenTextures(1, &tex.id);
      glBindTexture(GL_TEXTURE_2D, tex.id);
      // A picture the source must fetch or decode again comes back through Arrived; one that is
      // gone draws nothing, as a missing one does.
      if (!Fill(tex.name, tex)) {
        tex.width = tex.height = 0;
        source.Coming(tex.name);
      }
    }
  glBindTexture(GL_TEXTURE_2D, 0);
  if (offscreenW > 0 && !UseOffscreen(offscreenW, offscreenH)) offscreenW = offscreenH = 0;
  return true;
}

bool GlSurface::UseOffscreen(int w, int h) {
  if (w < 1 || h < 1) return false;
  if (!framebuffer) glGenFramebuffers(1, &framebuffer);
  if (!target) glGenTextures(1, &target);
  glBindTexture(GL_TEXTURE_2D, target);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // In the order of a window's bytes where the driver has it (a software one draws into that
  // order cheaper, as into its windows), else RGBA; read back as RGBA either way.
  bool ok = false;
  for (GLenum format : {Bgra, static_cast<GLenum>(GL_RGBA)}) {
    if (ok || (format == Bgra && !HasExtension("GL_EXT_texture_format_BGRA8888"))) continue;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), w, h, 0, format, GL_UNSIGNED_BYTE,
                 nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target, 0);
    ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  if (!ok) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (ok) offscreenW = w, offscreenH = h;
  return ok;
}

GlSurface::~GlSurface() {
  if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
  if (readback) glDeleteFramebuffers(1, &readback);
  if (target) glDeleteTextures(1, &target);
  for (auto it = textures.begin(); it != textures.end();) {
    Drop(it->second.id, &it->second);  // the last handle of a stack lets it go
    it = textures.erase(it);
  }
  if (glyphTexture) glDeleteTextures(1, &glyphTexture);
  if (vertexShader) glDeleteShader(vertexShader);
  if (vbo) glDeleteBuffers(1, &vbo);
  if (ibo) glDeleteBuffers(1, &ibo);
  for (Program& p : programs)
    if (p.id) glDeleteProgram(p.id);
}

void GlSurface::BeginFrame(int w, int h, const Rgba& clear) {
  TakeReady();
  width = std::max(1, w);
  height = std::max(1, h);
  // One program a frame once a frame is out, at the start of the next one: linking at the end
  // of a frame would hold back its showing.
  if (framesEnded > 0) LinkLater();
  drawCalls = 0;
  drawnBatches.clear();
  clips.clear();
  vertices.clear();
  runs.clear();
  glViewport(0, 0, width, height);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(clear.r, clear.g, clear.b, clear.a);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!Ready()) return;
  for (const Program& p : programs) {
    if (!p.id) continue;
    glUseProgram(p.id);
    glUniform2f(p.screen, static_cast<float>(width), static_cast<float>(height));
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void GlSurface::EndFrame() {
  Flush();
  for (auto& [handle, tex] : textures) {
    bool seen = std::find(shown.begin(), shown.end(), tex.id) != shown.end();
    tex.unseen = seen ? 0 : tex.unseen + 1;
    if (tex.unseen >= ParkAfter && Parkable(tex)) Park(handle, tex);
  }
  shown.clear();
  lastDrawCalls = drawCalls;
  lastBatches.swap(drawnBatches);
  ++framesEnded;
}

std::vector<unsigned char> GlSurface::ReadPixels(int& w, int& h) {
  Flush();
  w = width;
  h = height;
  std::vector<unsigned char> rows(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // GL hands the bottom row first.
  std::vector<unsigned char> top(rows.size());
  size_t stride = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y)
    std::copy_n(&rows[static_cast<size_t>(h - 1 - y) * stride], stride, &top[y * stride]);
  return top;
}

TextureHandle GlSurface::Upload(const std::string& name, DecodedImage& image) {
  const DecodedImage::Level& base = image.levels.front();
  Texture tex;
  tex.width = base.width;
  tex.height = base.height;
  tex.name = name;
  if (auto c = covers.find(name); c != covers.end())
    tex.coverW = c->second.width, tex.coverH = c->second.height;
  Put(tex, image, false, false);
  RestoreBindings();
  int handle = nextTexture++;
  textures[handle] = std::move(tex);
  return handle;
}

void GlSurface::Measure(Texture& tex, DecodedImage& image) {
  tex.mip = image.levels.size() > 1;
  tex.cover.clear();
  // A host that measured the picture where it decoded it saves this thread reading every pixel.
  if (!Measured(image)) MeasureCover(image);
  tex.opaque = image.coverage.opaque;
  if (!tex.opaque) tex.cover = std::move(image.coverage.bits);
  image.coverage = {};
}

// Whether every pixel the part (s0, t0)-(s1, t1) of the texture draws into a rectangle of pw x ph
// pixels covers fully: every texel its filtering reads, at each level it may read, is opaque.
// A level of a chain averages the blocks of the full-size level it stands for, so a texel of it
// is opaque when its whole block is.
bool GlSurface::Covers(const Texture& tex, float s0, float t0, float s1, float t1, float pw,
                       float ph) const {
  if (tex.opaque) return true;
  if (tex.cover.empty() || !(pw > 0) || !(ph > 0)) return false;
  float u0 = std::min(s0, s1) * static_cast<float>(tex.width);
  float u1 = std::max(s0, s1) * static_cast<float>(tex.width);
  float v0 = std::min(t0, t1) * static_cast<float>(tex.height);
  float v1 = std::max(t0, t1) * static_cast<float>(tex.height);
  // Texels a pixel steps over: up to one is magnified, read from the full-size level alone.
  float rho = std::max((u1 - u0) / pw, (v1 - v0) / ph);
  int top = 0;
  if (tex.mip && rho > 1) {
    int levels = std::bit_width(static_cast<unsigned>(std::max(tex.width, tex.height)));
    top = std::min(levels - 1, static_cast<int>(std::floor(std::log2(rho))) + 1);
  }
  // Texels [a, b] of a level along a side of `n` full-size texels, followed down to the
  // full-size texels they were made from: each level's texel is the mean of the area it covers
  // in the level above (a 2x2 block for powers of two).
  auto down = [](int n, int level, int& a, int& b) {
    for (int l = level; l > 0; --l) {
      long long here = std::max(1, n >> l), above = std::max(1, n >> (l - 1));
      a = static_cast<int>(std::max(0LL, static_cast<long long>(a)) * above / here);
      b = static_cast<int>(((b + 1LL) * above + here - 1) / here) - 1;
    }
  };
  int x0 = tex.width, y0 = tex.height, x1 = -1, y1 = -1;
  for (int level = 0; level <= top; ++level) {
    float sw = static_cast<float>(std::max(1, tex.width >> level)) / static_cast<float>(tex.width);
    float sh =
        static_cast<float>(std::max(1, tex.height >> level)) / static_cast<float>(tex.height);
    // Bilinear filtering reads the texel below each sample point's and the one after.
    int a = static_cast<int>(std::floor(u0 * sw - 0.5f)),
        b = static_cast<int>(std::floor(u1 * sw - 0.5f)) + 1;
    int c = static_cast<int>(std::floor(v0 * sh - 0.5f)),
        d = static_cast<int>(std::floor(v1 * sh - 0.5f)) + 1;
    down(tex.width, level, a, b);
    down(tex.height, level, c, d);
    x0 = std::min(x0, a), x1 = std::max(x1, b);
    y0 = std::min(y0, c), y1 = std::max(y1, d);
  }
  // Clamped at the edges, as the texture is.
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, tex.width - 1), y1 = std::min(y1, tex.height - 1);
  if (x0 > x1 || y0 > y1) return false;
  size_t words = (static_cast<size_t>(tex.width) + 63) / 64;
  for (int y = y0; y <= y1; ++y) {
    const uint64_t* row = &tex.cover[static_cast<size_t>(y) * words];
    for (int w = x0 >> 6; w <= x1 >> 6; ++w) {
      uint64_t want = ~uint64_t{0};
      if (w == x0 >> 6) want &= ~uint64_t{0} << (x0 & 63);
      if (w == x1 >> 6 && (x1 & 63) != 63) want &= (uint64_t{1} << ((x1 & 63) + 1)) - 1;
      if ((row[w] & want) != want) return false;
    }
  }
  return true;
}

// Gives the bound texture its levels: into storage of the same sizes made earlier (`replace`,
// much cheaper in the driver than making it), or afresh. The pixels go up in strips of about a
// megabyte, each strip's pages handed back once the driver has its copy, so a picture is never
// resident twice over (a software driver keeps its textures in the same memory).
void GlSurface::Specify(DecodedImage& image, bool replace, int rows, int at) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The filter first: a driver then makes room for every level at once, where finding a second
  // level later would move the whole texture into a larger allocation, both held meanwhile.
  bool mip = image.levels.size() > 1;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  const int w = image.levels.front().width, h = image.levels.front().height;
  if (rows <= 0) rows = h;
  size_t chain = rows == h ? image.levels.size() : mip ? ChainLength(w, rows) : 1;
  std::vector<unsigned char> zeros;
  for (size_t level = 0; level < chain; ++level) {
    auto lv = static_cast<GLint>(level);
    int lw = std::max(1, w >> level), held = std::max(1, rows >> level);
    if (!replace)
      glTexImage2D(GL_TEXTURE_2D, lv, GL_RGBA, lw, held, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // This picture's rows of the level: from `at`'s row down to the end of the storage when it
    // lies below another, to the end of its own rows otherwise.
    int from = at > 0 ? std::min(std::max(1, at >> level), held) : 0;
    int to = at > 0 ? held : std::min(std::max(1, h >> level), held);
    int y = from;
    if (level < image.levels.size()) {
      DecodedImage::Level& l = image.levels[level];
      size_t stride = static_cast<size_t>(l.width) * 4;
      int strip = static_cast<int>(std::max<size_t>(1, UploadStrip / stride));
      int last = std::min(to, from + l.height);
      for (; y < last; y += strip) {
        int n = std::min(strip, last - y);
        unsigned char* src = l.pixels.get() + static_cast<size_t>(y - from) * stride;
        glTexSubImage2D(GL_TEXTURE_2D, lv, 0, y, l.width, n, GL_RGBA, GL_UNSIGNED_BYTE, src);
        ForgetPixels(src, static_cast<size_t>(n) * stride);
      }
    }
    // Rows of its part that no level of the picture reaches (the smallest levels of a stack,
    // whose sizes are not the sums of its pictures'): clear.
    if (y < to) {
      zeros.assign(static_cast<size_t>(lw) * static_cast<size_t>(to - y) * 4, 0);
      glTexSubImage2D(GL_TEXTURE_2D, lv, 0, y, lw, to - y, GL_RGBA, GL_UNSIGNED_BYTE, zeros.data());
    }
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlSurface::Stack(const std::string& first, const std::string& second, int firstRows,
                      int secondRows) {
  if (first.empty() || second.empty() || first == second || firstRows <= 0 || secondRows <= 0)
    return;
  stack = {first, second, firstRows, secondRows};
}

bool GlSurface::Stacked(const std::string& name) const {
  return anySizeLevels && !stack.first.empty() && (name == stack.first || name == stack.second);
}

std::string GlSurface::StackedAbove(const std::string& name) const {
  return anySizeLevels && !stack.first.empty() && name == stack.first ? stack.second
                                                                      : std::string();
}

std::string GlSurface::StackedBelow(const std::string& name) const {
  return anySizeLevels && !stack.first.empty() && name == stack.second ? stack.first
                                                                       : std::string();
}

int GlSurface::RowsBelow(const Texture& tex, int h, bool mip) const {
  if (!anySizeLevels || tex.name != stack.first || stack.first.empty()) return 0;
  const std::array<float, 4>& k = tex.part;
  if (k[0] > 0 || k[1] > 0 || k[2] < 1 || k[3] < 1) return 0;
  long long below =
      (static_cast<long long>(h) * stack.secondRows + stack.firstRows - 1) / stack.firstRows;
  // With levels, every level of the stack must halve exactly as each picture's own do, down to
  // the smallest that small pictures are drawn from (a sixty-fourth): GL reads a level at the same
  // place of the whole texture, so with other sides a picture's smaller levels would lie a
  // fraction of a texel off (up to half of one: sizes that FitArt reduced the atlases to keep
  // them apart).
  constexpr int Exact = 64;
  if (mip && (h % Exact != 0 || below % Exact != 0)) return 0;
  return h + below <= Limit() ? static_cast<int>(below) : 0;
}

void GlSurface::Drop(GLuint id, const Texture* keep) {
  if (!id) return;
  for (const auto& [handle, tex] : textures)
    if (&tex != keep && tex.id == id) return;
  glDeleteTextures(1, &id);
}

void GlSurface::Put(Texture& tex, DecodedImage& image, bool anew, bool fits) {
  const DecodedImage::Level& base = image.levels.front();
  const int w = base.width, h = base.height;
  const bool mip = image.levels.size() > 1;
  Measure(tex, image);
  if (!stack.first.empty() && tex.name == stack.second && anySizeLevels) {
    // Below the first picture, in the rows its texture keeps for this one.
    for (auto& [handle, first] : textures) {
      if (first.name != stack.first || first.rowsBelow < h || first.width != w ||
          first.mip != mip || first.byHost || !first.id || first.id == tex.id)
        continue;
      GLuint old = tex.id;
      tex.id = first.id;
      Drop(old, &tex);
      Renamed(old, tex.id);
      int rows = first.height + first.rowsBelow;
      glBindTexture(GL_TEXTURE_2D, tex.id);
      Specify(image, true, rows, first.height);
      tex.width = w, tex.height = h, tex.rowsBelow = 0, tex.rowsAbove = 0;
      tex.rowAt = static_cast<float>(first.height) / static_cast<float>(rows);
      tex.rowSpan = static_cast<float>(h) / static_cast<float>(rows);
      return;
    }
  }
  if (!stack.first.empty() && tex.name == stack.second && roomAbove) {
    // Room above it for the first picture, which follows: as many rows as the first's when it
    // has its own picture (RowsBelow's shape, its sides halving as exactly).
    long long rows = static_cast<long long>(h) * stack.firstRows;
    int first = rows % stack.secondRows == 0 ? static_cast<int>(rows / stack.secondRows) : 0;
    Texture shape;
    shape.name = stack.first;
    if (first > 0 && RowsBelow(shape, first, mip) == h) {
      GLuint old = tex.id;
      glGenTextures(1, &tex.id);
      Drop(old, &tex);
      Renamed(old, tex.id);
      glBindTexture(GL_TEXTURE_2D, tex.id);
      Specify(image, false, first + h, first);
      tex.width = w, tex.height = h, tex.rowsBelow = 0, tex.rowsAbove = first;
      tex.rowAt = static_cast<float>(first) / static_cast<float>(first + h);
      tex.rowSpan = static_cast<float>(h) / static_cast<float>(first + h);
      return;
    }
  }
  if (!stack.first.empty() && tex.name == stack.first && anySizeLevels) {
    // Into the room the second picture made above it.
    for (auto& [handle, second] : textures) {
      if (second.name != stack.second || second.rowsAbove != h || second.width != w ||
          second.mip != mip || !second.id || second.id == tex.id)
        continue;
      GLuint old = tex.id;
      tex.id = second.id;
      Drop(old, &tex);  // the copies' texture, before this one's pixels go up
      Renamed(old, tex.id);
      int rows = h + second.height;
      glBindTexture(GL_TEXTURE_2D, tex.id);
      Specify(image, true, rows, 0);
      second.rowsAbove = 0;
      tex.width = w, tex.height = h, tex.rowsBelow = second.height, tex.rowsAbove = 0;
      tex.rowAt = 0;
      tex.rowSpan = static_cast<float>(h) / static_cast<float>(rows);
      return;
    }
  }
  int below = RowsBelow(tex, h, mip);
  bool own = tex.id != 0;
  for (const auto& [handle, other] : textures)
    if (&other != &tex && other.id == tex.id) own = false;
  // Room made ahead fits only a picture of its own shape (Put makes no room ahead for a stack).
  fits = fits && own && !anew && below == tex.rowsBelow;
  if (anew || !own) {
    // A new name: redefining the old one's levels would keep its storage until the last of
    // them is replaced, and another handle may still draw from it (a picture stacked below this
    // one's copy, until it goes up itself). Whoever draws it reads tex.id, and the batches were
    // flushed.
    GLuint old = tex.id;
    glGenTextures(1, &tex.id);
    Drop(old, &tex);
    Renamed(old, tex.id);
  }
  glBindTexture(GL_TEXTURE_2D, tex.id);
  tex.width = w, tex.height = h, tex.rowsBelow = below, tex.rowsAbove = 0;
  tex.rowAt = 0;
  tex.rowSpan = below > 0 ? static_cast<float>(h) / static_cast<float>(h + below) : 1.0f;
  Specify(image, fits, below > 0 ? h + below : 0, 0);
}

bool GlSurface::Fill(const std::string& name, Texture& tex, bool anew) {
  Unparked(tex);
  bool levels = false;
  tex.levelsLater = false;
  // Pixels the source uploads itself are not seen here: they blend, and hide nothing.
  tex.opaque = false;
  tex.cover.clear();
  if (tex.rowAt > 0) {
    // Stacked below another picture: storage of its own, which the source may fill itself (that
    // one's stays with it).
    GLuint old = tex.id;
    glGenTextures(1, &tex.id);
    Drop(old, &tex);
    Renamed(old, tex.id);
    glBindTexture(GL_TEXTURE_2D, tex.id);
  }
  tex.rowsBelow = 0, tex.rowsAbove = 0, tex.rowAt = 0, tex.rowSpan = 1;
  if (source.FillBound(name, tex.width, tex.height, levels)) {
    tex.byHost = true;
    tex.levelsLater = !levels && PowerOfTwo(tex.width) && PowerOfTwo(tex.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    levels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
  }
  tex.byHost = false;
  DecodedImage image = Take(name, tex.coverW, tex.coverH, tex);
  if (image.Empty()) return false;
  // One growing in its place is not wanted any more.
  if (anew) DropGrowth(name);
  Put(tex, image, anew, false);
  return true;
}

// Textures are bound when a batch is drawn, so an upload may leave any texture bound.
void GlSurface::RestoreBindings() {
  glBindTexture(GL_TEXTURE_2D, 0);
}

bool GlSurface::Parkable(const Texture& tex) const {
  // One with levels would have to make them again; one the host filled was never seen here.
  return source.Packs() && tex.packedAs.empty() && tex.id && !tex.byHost && !tex.ahead &&
         !tex.mip && !tex.levelsLater && !tex.rowsBelow && !tex.rowsAbove && tex.rowAt == 0 &&
         static_cast<size_t>(tex.width) * static_cast<size_t>(tex.height) * 4 >= ParkBytes &&
         !growths.count(tex.name);
}

void GlSurface::Park(TextureHandle handle, Texture& tex) {
  while (glGetError() != GL_NO_ERROR) {
  }
  if (!readback) glGenFramebuffers(1, &readback);
  glBindFramebuffer(GL_FRAMEBUFFER, readback);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex.id, 0);
  bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  std::vector<unsigned char> rgba;
  if (ok) {
    // The texture's first row is the framebuffer's bottom one, read first: the rows come top
    // row first, as they went up.
    rgba.resize(static_cast<size_t>(tex.width) * static_cast<size_t>(tex.height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, tex.width, tex.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    ok = glGetError() == GL_NO_ERROR;
  }
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, offscreenW > 0 ? framebuffer : 0);
  std::string key = std::to_string(handle) + " " + tex.name;
  if (!ok || !source.Pack(key, std::move(rgba), tex.width, tex.height)) {
    tex.unseen = std::numeric_limits<int>::min() / 2;  // kept: not tried again
    return;
  }
  tex.packedAs = key;
  glBindTexture(GL_TEXTURE_2D, tex.id);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  RestoreBindings();
}

void GlSurface::Unpark(Texture& tex) {
  DecodedImage image = source.Unpack(tex.packedAs);
  tex.packedAs.clear();
  tex.unseen = 0;
  glBindTexture(GL_TEXTURE_2D, tex.id);
  if (!image.Empty() && image.levels.front().width == tex.width &&
      image.levels.front().height == tex.height) {
    Specify(image, false);
  } else if (!Fill(tex.name, tex)) {
    tex.width = tex.height = 0;  // nothing came back, nor from the file: draws nothing
  }
  RestoreBindings();
}

void GlSurface::Unparked(Texture& tex) {
  if (tex.packedAs.empty()) return;
  source.Forget(tex.packedAs);
  tex.packedAs.clear();
}

void GlSurface::Shown() {
  for (const Run& r : runs) {
    if (r.part != OnePicture || r.hidden || !r.texture ||
        std::find(shown.begin(), shown.end(), r.texture) != shown.end())
      continue;
    shown.push_back(r.texture);
    for (auto& [handle, tex] : textures)
      if (tex.id == r.texture && !tex.packedAs.empty()) Unpark(tex);
  }
}

// Storage, with every level, for each texture still decoding, made while the decoders work
// (one decoded already goes up at once: making room first and filling it would cost more).
void GlSurface::MakeRoomAhead() {
  for (const PictureSource::Pending& p : source.PendingTextures()) {
    if (awaiting.count(p.name) || p.width <= 0 || p.height <= 0 || source.Ready(p.name) ||
        Stacked(p.name))
      continue;
    if (std::max(p.width, p.height) > Limit()) continue;  // goes up made smaller, when it comes
    Texture tex;
    tex.name = p.name;
    // At the size it will go up with: a picture reduced to what the screen shows keeps the
    // levels its file's powers of two gave it.
    bool mip = PowerOfTwo(p.width) && PowerOfTwo(p.height);
    tex.width = p.width;
    tex.height = p.height;
    if (auto part = parts.find(p.name); part != parts.end()) {
      int x0, y0, x1, y1;
      CropBox(p.width, p.height, part->second.data(), x0, y0, x1, y1);
      tex.width = x1 - x0, tex.height = y1 - y0;
    }
    if (auto c = covers.find(p.name); c != covers.end())
      CoverSize(tex.width, tex.height, c->second.width, c->second.height, tex.width, tex.height);
    if (float scale = ScaleOf(p.name); scale > 0) {
      int coverW, coverH;
      ScaledCover(tex.width, tex.height, scale, coverW, coverH);
      CoverSize(tex.width, tex.height, coverW, coverH, tex.width, tex.height);
    }
    mip = mip && (anySizeLevels || (PowerOfTwo(tex.width) && PowerOfTwo(tex.height)));
    tex.mip = mip;
    glGenTextures(1, &tex.id);
    glBindTexture(GL_TEXTURE_2D, tex.id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mip ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    int w = tex.width, h = tex.height;
    for (GLint level = 0;; ++level) {
      glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
      if (!mip || (w == 1 && h == 1)) break;
      w = std::max(1, w / 2);
      h = std::max(1, h / 2);
    }
    int handle = nextTexture++;
    textures[handle] = tex;
    awaiting[p.name] = handle;
  }
  RestoreBindings();
}

// Waits for the pixels of a texture made room for; false (and the texture gone) when the file
// could not be decoded.
bool GlSurface::FillAhead(const std::string& name, TextureHandle handle) {
  Cover cover = covers.count(name) ? covers[name] : Cover{};
  Texture& tex = textures[handle];
  DecodedImage image = Take(name, cover.width, cover.height, tex);
  if (image.Empty()) {
    Drop(tex.id, &tex);
    textures.erase(handle);
    return false;
  }
  // The room made fits when the file's header told the truth and no level was dropped.
  const DecodedImage::Level& base = image.levels.front();
  bool chain = image.levels.size() > 1;
  bool fits = base.width == tex.width && base.height == tex.height &&
              image.levels.size() == (chain ? ChainLength(tex.width, tex.height) : 1) &&
              tex.mip == chain;
  Put(tex, image, false, fits);
  RestoreBindings();
  return true;
}

TextureHandle GlSurface::TakeAhead(const std::string& name) {
  if (auto it = awaiting.find(name); it != awaiting.end()) {
    TextureHandle handle = it->second;
    awaiting.erase(it);
    return FillAhead(name, handle) ? handle : 0;
  }
  Cover cover = covers.count(name) ? covers[name] : Cover{};
  Texture held;
  DecodedImage image = Take(name, cover.width, cover.height, held);
  if (image.Empty()) return 0;
  TextureHandle handle = Upload(name, image);
  textures[handle].part = held.part;
  textures[handle].scale = held.scale;
  return handle;
}

DecodedImage GlSurface::Take(const std::string& name, int coverW, int coverH, Texture& tex) {
  DecodedImage image = source.TakeTexture(name);
  tex.part = {0, 0, 1, 1};
  tex.scale = 0;
  float scale = tex.whole ? 0 : ScaleOf(name);
  int partW = 0;
  if (!image.Empty()) {
    // The box of the whole picture it holds: a source may have cut it to its part already.
    const DecodedImage::Level& l = image.levels.front();
    DecodedImage::Box held = image.from;
    if (held.width <= 0) held = {0, 0, l.width, l.height, l.width, l.height};
    int w = held.width, h = held.height, x0 = held.x0, y0 = held.y0, x1 = held.x1, y1 = held.y1;
    if (auto p = parts.find(name); p != parts.end()) {
      CropBox(w, h, p->second.data(), x0, y0, x1, y1);
      // What it holds beyond the part (at its own size: a reduced one is kept as it came).
      x0 = std::max(x0, held.x0), y0 = std::max(y0, held.y0);
      x1 = std::min(x1, held.x1), y1 = std::min(y1, held.y1);
      if (x1 <= x0 || y1 <= y0 || l.width != held.x1 - held.x0 || l.height != held.y1 - held.y0)
        x0 = held.x0, y0 = held.y0, x1 = held.x1, y1 = held.y1;
      image = Crop(std::move(image), x0 - held.x0, y0 - held.y0, x1 - held.x0, y1 - held.y0);
    }
    tex.part = {static_cast<float>(x0) / static_cast<float>(w),
                static_cast<float>(y0) / static_cast<float>(h),
                static_cast<float>(x1) / static_cast<float>(w),
                static_cast<float>(y1) / static_cast<float>(h)};
    // Its cover at that scale counts the part's texels in the file (a source may have reduced it
    // to that already: then nothing more is done).
    partW = x1 - x0;
    if (scale > 0) ScaledCover(x1 - x0, y1 - y0, scale, coverW, coverH);
  }
  image = Fitted(ShrinkToCover(std::move(image), coverW, coverH), Limit());
  if (scale > 0 && !image.Empty() && image.levels.front().width < partW) tex.scale = scale;
  // Plain GL ES 2 samples the smaller levels of powers of two only: elsewhere the full one alone.
  if (!image.Empty() && !anySizeLevels) {
    const DecodedImage::Level& base = image.levels.front();
    if (!PowerOfTwo(base.width) || !PowerOfTwo(base.height)) image.levels.resize(1);
  }
  return image;
}

void GlSurface::ShowPart(const std::string& name, const UvRect& part) {
  // Normalised coordinates count from the bottom-left; the texture rows run from the top.
  parts[name] = {part.u, 1 - (part.v + part.h), part.u + part.w, 1 - part.v};
  source.ShowPart(name, parts[name].data());
}

void GlSurface::CoverAhead(const std::string& name, int w, int h) {
  covers[name] = {w, h};
}

void GlSurface::ScaleAhead(const std::string& name, float scale) {
  if (scale > 0 && scale < 1)
    scales[name] = scale;
  else
    scales.erase(name);
  source.ScaleAhead(name, scale > 0 && scale < 1 ? scale : 0);
}

float GlSurface::ScaleOf(const std::string& name) const {
  auto it = scales.find(name);
  return it == scales.end() ? 0 : it->second;
}

void GlSurface::Enlarge(Texture& tex, float w, float h) {
  float pw = std::fabs(w * transform.sx) * (tex.part[2] - tex.part[0]);
  float ph = std::fabs(h * transform.sy) * (tex.part[3] - tex.part[1]);
  // Up to a hundredth over a texel a pixel is the rounding of the scale, not a larger drawing.
  if (pw <= static_cast<float>(tex.width) * 1.01f && ph <= static_cast<float>(tex.height) * 1.01f)
    return;
  Flush();
  tex.whole = true;
  // Read by the source's threads as it reads ahead (its part alone, never the whole file), at
  // its full size this once.
  float scale = ScaleOf(tex.name);
  source.ScaleAhead(tex.name, 0);
  source.Ahead(tex.name);
  source.ScaleAhead(tex.name, scale);
  glBindTexture(GL_TEXTURE_2D, tex.id);
  Texture before = tex;
  if (!Fill(tex.name, tex, true)) tex = before;  // nothing came: the reduced one stays
  RestoreBindings();
}

void GlSurface::Refit(const std::string& name, int w, int h) {
  covers[name] = {w, h};
  bool flushed = false;
  for (auto& [handle, tex] : textures) {
    // Only one held for a smaller screen is read again; at its full size it has all there is.
    if (tex.name != name || tex.byHost || tex.ahead || tex.width <= 0 || tex.coverW <= 0 ||
        (w <= tex.coverW && h <= tex.coverH))
      continue;
    if (!flushed) Flush(), flushed = true;
    glBindTexture(GL_TEXTURE_2D, tex.id);
    Texture before = tex;
    tex.coverW = w;
    tex.coverH = h;
    if (!Fill(name, tex, true)) tex = before;  // nothing came: the smaller copy stays
  }
  if (flushed) RestoreBindings();
}

TextureHandle GlSurface::LoadCover(const std::string& name, int w, int h) {
  covers[name] = {w, h};
  TextureHandle handle = LoadTexture(name);
  covers.erase(name);
  auto it = textures.find(handle);
  if (it == textures.end()) return handle;
  Texture& tex = it->second;
  tex.coverW = w;
  tex.coverH = h;
  // Filled ahead before anyone said it would be a cover, and larger than one needs: made again.
  int needW = 0, needH = 0;
  CoverSize(tex.width, tex.height, w, h, needW, needH);
  if ((needW != tex.width || needH != tex.height) && !tex.byHost) {
    Flush();
    glBindTexture(GL_TEXTURE_2D, tex.id);
    if (!Fill(name, tex)) tex.width = tex.height = 0;
    RestoreBindings();
  }
  return handle;
}

TextureHandle GlSurface::LoadTexture(const std::string& name) {
  Flush();
  if (auto it = filled.find(name); it != filled.end()) {
    TextureHandle handle = it->second;
    filled.erase(it);
    return handle;
  }
  if (source.Waiting(name)) {
    // While this one decodes: room for those still decoding, and those done go up.
    MakeRoomAhead();
    for (const PictureSource::Pending& p : source.PendingTextures())
      if (p.name != name && source.Ready(p.name) && !Stacked(p.name))
        if (TextureHandle handle = TakeAhead(p.name)) filled[p.name] = handle;
  }
  if (awaiting.count(name) || source.Ready(name)) return TakeAhead(name);
  Texture tex;
  tex.name = name;
  if (auto c = covers.find(name); c != covers.end())
    tex.coverW = c->second.width, tex.coverH = c->second.height;
  glGenTextures(1, &tex.id);
  glBindTexture(GL_TEXTURE_2D, tex.id);
  bool ok = Fill(name, tex);
  RestoreBindings();
  if (!ok && source.Coming(name)) {
    tex.width = tex.height = 0;  // draws nothing until Arrived
    ok = true;
  }
  if (!ok) {
    glDeleteTextures(1, &tex.id);
    return 0;
  }
  int handle = nextTexture++;
  textures[handle] = tex;
  return handle;
}

bool GlSurface::MakeLevels() {
  for (auto& [handle, tex] : textures) {
    if (!tex.levelsLater || tex.width <= 0) continue;
    Flush();
    glBindTexture(GL_TEXTURE_2D, tex.id);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    tex.levelsLater = false;
    RestoreBindings();
    return true;
  }
  return false;
}

void GlSurface::Arrived(const std::string& name) {
  bool flushed = false;
  for (auto& [handle, tex] : textures) {
    if (tex.name != name || tex.width > 0) continue;
    if (!flushed) Flush(), flushed = true;
    glBindTexture(GL_TEXTURE_2D, tex.id);
    if (!Fill(name, tex)) tex.width = tex.height = 0;
  }
  if (flushed) RestoreBindings();
}

TextureHandle GlSurface::LoadTextureAhead(const std::string& name) {
  if (!source.Ahead(name)) return LoadTexture(name);
  Texture tex;
  tex.name = name;
  tex.ahead = true;
  glGenTextures(1, &tex.id);
  int handle = nextTexture++;
  textures[handle] = tex;
  return handle;
}

void GlSurface::Finish(Texture& tex) {
  tex.ahead = false;
  Flush();
  glBindTexture(GL_TEXTURE_2D, tex.id);
  if (!Fill(tex.name, tex)) tex.width = tex.height = 0;
  RestoreBindings();
}

void GlSurface::TakeReady() {
  for (auto& [handle, tex] : textures)
    if (tex.ahead && source.Ready(tex.name)) Finish(tex);
}

void GlSurface::Sharper(const std::string& name, const std::string& above) {
  bool flushed = false;
  roomAbove = !above.empty() && name == stack.second && above == stack.first;
  for (auto& [handle, tex] : textures) {
    if (tex.name != name || tex.width <= 0) continue;
    if (!flushed) Flush(), flushed = true;
    glBindTexture(GL_TEXTURE_2D, tex.id);
    Texture before = tex;
    if (!Fill(name, tex, true)) tex = before;  // nothing came: the smaller copy stays
  }
  roomAbove = false;
  if (flushed) RestoreBindings();
}

GlSurface::Growth GlSurface::Grow(const std::string& name, GrowingImage& image) {
  auto copy = std::find_if(textures.begin(), textures.end(), [&](const auto& t) {
    return t.second.name == name && t.second.width > 0 && !t.second.byHost;
  });
  if (auto l = std::find(lost.begin(), lost.end(), name); l != lost.end()) {
    lost.erase(l);  // the copy was read again with the context: this one is let go
    image.Release();
    return Growth::Done;
  }
  auto it = growths.find(name);
  if (it == growths.end()) {
    // One texture of that name to take the place of: several all go up whole (Sharper).
    auto named = std::count_if(textures.begin(), textures.end(),
                               [&](const auto& t) { return t.second.name == name; });
    // A picture stacked below another goes up whole, into the rows kept for it there.
    // So does the first when the second has made room above it.
    bool roomMade = std::any_of(textures.begin(), textures.end(), [&](const auto& t) {
      return name == stack.first && t.second.name == stack.second && t.second.rowsAbove > 0;
    });
    // Declined, it is taken whole: its decoder does not wait for the rows to be taken.
    if (copy == textures.end() || named > 1 || image.levels.empty() ||
        !StackedBelow(name).empty() || roomMade) {
      image.Release();
      return Growth::Declined;
    }
    // Only what Take would upload as it is: no part to cut, no further reducing, no smaller
    // copy for the device's limit, levels the device samples.
    const GrowingImage::Level& base = image.levels.front();
    int w = 0, h = 0;
    CoverSize(base.width, base.height, copy->second.coverW, copy->second.coverH, w, h);
    bool chain = image.levels.size() > 1;
    if (parts.count(name) || w != base.width || h != base.height ||
        std::max(base.width, base.height) > Limit() ||
        (chain && !anySizeLevels && !(PowerOfTwo(base.width) && PowerOfTwo(base.height)))) {
      image.Release();
      return Growth::Declined;
    }
    Grown grown;
    Texture shape = copy->second;
    shape.part = {0, 0, 1, 1};
    grown.rowsBelow = RowsBelow(shape, base.height, chain);
    glGenTextures(1, &grown.id);
    glBindTexture(GL_TEXTURE_2D, grown.id);
    // The filter first, so the driver makes room for every level at once (see Specify).
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    chain ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (grown.rowsBelow > 0) {
      // With room below for the picture stacked under it, every level of that size; those that
      // its own levels do not reach (the smallest) clear.
      int rows = base.height + grown.rowsBelow;
      size_t n = chain ? ChainLength(base.width, rows) : 1;
      std::vector<unsigned char> zeros;
      for (size_t level = 0; level < n; ++level) {
        int lw = std::max(1, base.width >> level), lh = std::max(1, rows >> level);
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, lw, lh, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
        if (level >= image.levels.size()) {
          zeros.assign(static_cast<size_t>(lw) * static_cast<size_t>(lh) * 4, 0);
          glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, 0, lw, lh, GL_RGBA,
                          GL_UNSIGNED_BYTE, zeros.data());
        }
      }
    } else {
      for (size_t level = 0; level < image.levels.size(); ++level)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA, image.levels[level].width,
                     image.levels[level].height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    image.used.store(true);  // its rows are the driver's now, not to be taken whole
    grown.sent.assign(image.levels.size(), 0);
    grown.cover.assign((static_cast<size_t>(base.width) + 63) / 64 * base.height, 0);
    it = growths.emplace(name, std::move(grown)).first;
    RestoreBindings();
  }
  Grown& grown = it->second;
  if (copy == textures.end() || image.failed.load()) {
    // Nothing came, or nothing to put it in place of: the copy, if any, stays.
    image.Release();
    glDeleteTextures(1, &grown.id);
    growths.erase(it);
    return Growth::Done;
  }
  // Whatever rows have come since, level by level; their pages go back to the system once the
  // driver has them.
  glBindTexture(GL_TEXTURE_2D, grown.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  bool whole = true;
  for (size_t level = 0; level < image.levels.size(); ++level) {
    const GrowingImage::Level& l = image.levels[level];
    int in = image.rows[level].load(std::memory_order_acquire);
    int& sent = grown.sent[level];
    size_t stride = static_cast<size_t>(l.width) * 4;
    if (in > sent) {
      unsigned char* from = l.pixels + static_cast<size_t>(sent) * stride;
      glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), 0, sent, l.width, in - sent,
                      GL_RGBA, GL_UNSIGNED_BYTE, from);
      if (level == 0) {
        size_t words = (static_cast<size_t>(l.width) + 63) / 64;
        for (int y = sent; y < in; ++y)
          CoverRow(l.pixels + static_cast<size_t>(y) * stride, l.width,
                   &grown.cover[static_cast<size_t>(y) * words]);
      }
      ForgetPixels(from, static_cast<size_t>(in - sent) * stride);
      sent = in;
    }
    whole = whole && sent == l.height;
  }
  image.Took(grown.sent.front());  // its decoder goes on, up to its lead
  RestoreBindings();
  if (!whole || !image.finished.load(std::memory_order_acquire)) return Growth::Waiting;
  // In place of the copy: the batches that drew it are drawn first.
  Flush();
  Texture& tex = copy->second;
  // A picture stacked below the copy keeps drawing from it until it goes up itself.
  Drop(tex.id, &tex);
  Renamed(tex.id, grown.id);
  tex.id = grown.id;
  tex.width = image.levels.front().width;
  tex.height = image.levels.front().height;
  tex.rowsBelow = grown.rowsBelow;
  tex.rowAt = 0;
  tex.rowSpan = static_cast<float>(tex.height) / static_cast<float>(tex.height + tex.rowsBelow);
  tex.mip = image.levels.size() > 1;
  tex.levelsLater = false;
  tex.part = {0, 0, 1, 1};
  const uint64_t all = ~uint64_t{0};
  size_t words = (static_cast<size_t>(tex.width) + 63) / 64;
  int tail = tex.width & 63;
  tex.opaque = true;
  for (size_t i = 0; i < grown.cover.size() && tex.opaque; ++i) {
    bool last = i % words == words - 1 && tail != 0;
    tex.opaque = grown.cover[i] == (last ? (uint64_t{1} << tail) - 1 : all);
  }
  tex.cover.clear();
  if (!tex.opaque) tex.cover = std::move(grown.cover);
  growths.erase(it);
  return Growth::Done;
}

void GlSurface::DropGrowth(const std::string& name) {
  auto g = growths.find(name);
  if (g == growths.end()) return;
  glDeleteTextures(1, &g->second.id);
  growths.erase(g);
}

// A texture under a new name, the same picture: a unit the mixed program keeps it on keeps it.
void GlSurface::Renamed(GLuint from, GLuint to) {
  if (!from) return;  // no texture had that name: the mixed program's empty units stay empty
  for (GLuint& t : mixedUnits)
    if (t == from) t = to;
}

void GlSurface::ForgetAhead() {
  for (auto* set : {&awaiting, &filled}) {
    for (const auto& [name, handle] : *set) ReleaseTexture(handle);
    set->clear();
  }
  source.Clear();
}

bool GlSurface::TextureSize(TextureHandle texture, int& w, int& h) const {
  auto it = textures.find(texture);
  if (it == textures.end()) return false;
  w = it->second.width;
  h = it->second.height;
  return true;
}

void GlSurface::ReleaseTexture(TextureHandle texture) {
  auto it = textures.find(texture);
  if (it == textures.end()) return;
  for (const Run& r : runs)
    if (r.texture == it->second.id) {
      Flush();
      break;
    }
  if (it->second.ahead) source.TakeTexture(it->second.name);  // waits for it, drops it
  Unparked(it->second);
  DropGrowth(it->second.name);
  bool shared = std::any_of(textures.begin(), textures.end(), [&](const auto& t) {
    return &t.second != &it->second && t.second.id == it->second.id;
  });
  if (!shared)
    for (GLuint& t : mixedUnits)
      if (t == it->second.id) t = 0;
  Drop(it->second.id, &it->second);
  textures.erase(it);
}

FontHandle GlSurface::LoadFont(const std::string& name) {
  auto it = fontByName.find(name);
  if (it != fontByName.end()) return it->second;
  std::vector<unsigned char> bytes;
  std::string problem = "missing";
  bool found = source.FontBytes(name, bytes);
  bool vouched = found && source.FontVouched(name);
  int font = found ? glyphs.Load(std::move(bytes), &problem, vouched) : 0;
  if (font && !vouched) source.FontPassed(name);
  if (font) fontByName[name] = font;
  if (!font && warn)
    warn("font " + name + " cannot be used (" + problem + "); the other font draws its text");
  return font;
}

void GlSurface::ApplyClip() {
  if (clips.empty()) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  const Clip& c = clips.back();
  glEnable(GL_SCISSOR_TEST);
  glScissor(c.x0, height - c.y1, std::max(0, c.x1 - c.x0), std::max(0, c.y1 - c.y0));
}

void GlSurface::BeginClip(float x, float y, float w, float h) {
  float ax = transform.tx + x * transform.sx, bx = transform.tx + (x + w) * transform.sx;
  float ay = transform.ty + y * transform.sy, by = transform.ty + (y + h) * transform.sy;
  Clip c{static_cast<int>(std::lround(std::min(ax, bx))),
         static_cast<int>(std::lround(std::min(ay, by))),
         static_cast<int>(std::lround(std::max(ax, bx))),
         static_cast<int>(std::lround(std::max(ay, by)))};
  if (!clips.empty()) {
    const Clip& p = clips.back();
    c = {std::max(c.x0, p.x0), std::max(c.y0, p.y0), std::min(c.x1, p.x1), std::min(c.y1, p.y1)};
  }
  // What waits to be drawn goes first unless the new clip cuts none of it (the sky before the
  // canvas clip), so that one flush sees the whole frame and can leave out what is hidden.
  for (const Run& r : runs)
    if (r.rect[0] < static_cast<float>(c.x0) || r.rect[1] < static_cast<float>(c.y0) ||
        r.rect[2] > static_cast<float>(c.x1) || r.rect[3] > static_cast<float>(c.y1)) {
      Flush();
      break;
    }
  clips.push_back(c);
  ApplyClip();
}

void GlSurface::EndClip() {
  if (clips.empty()) return;
  Flush();
  clips.pop_back();
  ApplyClip();
}

namespace {

bool Overlap(const float a[4], const float b[4]) {
  return a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
}

}  // namespace

// Consecutive small quads of one part and texture form a run; runs are grouped into batches and
// batches merged (Group, Combine) so that the painter's order holds for every pair of quads that
// touch a common pixel and the frame is a few draw calls.
void GlSurface::AddQuad(short mode, GLuint texture, float x0, float y0, float x1, float y1,
                        bool opaque, bool magnified, bool untinted) {
  float rect[4] = {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
  int part = mode == BoxMode ? Boxes : mode == GlyphMode ? Glyphs : OnePicture;
  bool large = (rect[2] - rect[0]) * (rect[3] - rect[1]) >= LargeQuad && part != Glyphs;
  float pixels =
      std::max(0.0f, std::min(rect[2], static_cast<float>(width)) - std::max(rect[0], 0.0f)) *
      std::max(0.0f, std::min(rect[3], static_cast<float>(height)) - std::max(rect[1], 0.0f));
  if (!runs.empty() && !large) {
    Run& last = runs.back();
    if (!last.large && last.part == part && last.texture == texture) {
      ++last.quads;
      last.pixels += pixels;
      last.clear += clearCut;
      clearCut = 0;
      last.rect[0] = std::min(last.rect[0], rect[0]);
      last.rect[1] = std::min(last.rect[1], rect[1]);
      last.rect[2] = std::max(last.rect[2], rect[2]);
      last.rect[3] = std::max(last.rect[3], rect[3]);
      return;
    }
  }
  Run r;
  r.part = part;
  r.texture = texture;
  r.large = large;
  r.opaque = opaque && large && part == OnePicture;
  r.magnified = magnified && large && part == OnePicture;
  r.untinted = untinted && large && part == OnePicture;
  r.first = static_cast<int>(vertices.size() / 4) - 1;
  r.quads = 1;
  r.pixels = pixels;
  r.clear = clearCut;
  clearCut = 0;
  std::copy_n(rect, 4, r.rect);
  runs.push_back(r);
}

void GlSurface::DropQuadsFrom(size_t vertex) {
  vertices.resize(vertex);
  int quads = static_cast<int>(vertex / 4);
  while (!runs.empty() && runs.back().first >= quads) runs.pop_back();
  if (!runs.empty()) runs.back().quads = std::min(runs.back().quads, quads - runs.back().first);
}

namespace {

// Whether the rectangles together cover all of `target` (each x0, y0, x1, y1): band by band
// between their edges, the rectangles spanning a band must leave no gap across it.
bool Union(const float target[4], const std::vector<std::array<float, 4>>& parts) {
  std::vector<float> ys = {target[1], target[3]};
  for (const auto& p : parts)
    for (float y : {p[1], p[3]})
      if (y > target[1] && y < target[3]) ys.push_back(y);
  std::sort(ys.begin(), ys.end());
  std::vector<std::pair<float, float>> spans;
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    if (ys[i + 1] <= ys[i]) continue;
    spans.clear();
    for (const auto& p : parts)
      if (p[1] <= ys[i] && p[3] >= ys[i + 1]) spans.push_back({p[0], p[2]});
    std::sort(spans.begin(), spans.end());
    float reach = target[0];
    for (const auto& [a, b] : spans)
      if (a <= reach) reach = std::max(reach, b);
    if (reach < target[2]) return false;
  }
  return true;
}

}  // namespace

// Marks the runs that opaque pictures and boxes drawn after them hide entirely, and cuts large
// quads around what they hide in part: walking back from the last run, each is tested against
// those after it. Only whole pixels count on both sides: a hidden run is taken with every pixel
// it touches, a covering picture or box with the pixels it covers whole.
[[gnu::noinline]] void GlSurface::Hide() {
  std::vector<std::array<float, 4>>& hiders = covering;
  hiders.clear();
  for (int i = static_cast<int>(runs.size()) - 1; i >= 0; --i) {
    Run& r = runs[i];
    r.hidden = false;
    if (!hiders.empty()) {
      float touched[4] = {std::floor(r.rect[0]), std::floor(r.rect[1]), std::ceil(r.rect[2]),
                          std::ceil(r.rect[3])};
      if (!clips.empty()) {
        const Clip& c = clips.back();
        touched[0] = std::max(touched[0], static_cast<float>(c.x0));
        touched[1] = std::max(touched[1], static_cast<float>(c.y0));
        touched[2] = std::min(touched[2], static_cast<float>(c.x1));
        touched[3] = std::min(touched[3], static_cast<float>(c.y1));
      }
      r.hidden = touched[0] >= touched[2] || touched[1] >= touched[3] || Union(touched, hiders);
      if (!r.hidden && r.large && r.quads == 1) {
        Trim(r, touched, hiders);
        Cut(r, hiders);
      }
    }
    if (r.hidden || hiders.size() >= MaxHiders) continue;
    if (r.opaque)
      hiders.push_back({std::ceil(r.rect[0]), std::ceil(r.rect[1]), std::floor(r.rect[2]),
                        std::floor(r.rect[3])});
    else if (r.part == Boxes && r.large && r.quads == 1)
      BoxInside(r, hiders);
  }
  cutRuns = 0;
  if (pieces.empty()) return;
  // The quads in their runs' order again, each cut one as its pieces.
  cutVertices.clear();
  for (Run& r : runs) {
    auto at = static_cast<int>(cutVertices.size() / 4);
    if (r.pieces > 0) {
      auto from = pieces.begin() + static_cast<std::ptrdiff_t>(r.piecesAt) * 4;
      cutVertices.insert(cutVertices.end(), from, from + static_cast<std::ptrdiff_t>(r.pieces) * 4);
      r.quads = r.pieces;
      r.pieces = 0;
    } else {
      auto from = vertices.begin() + static_cast<std::ptrdiff_t>(r.first) * 4;
      cutVertices.insert(cutVertices.end(), from, from + static_cast<std::ptrdiff_t>(r.quads) * 4);
    }
    r.first = at;
  }
  vertices.swap(cutVertices);
  pieces.clear();
}

// The pixels an opaque box covers fully, as hiders: coverage is 0.5 - d of the distance d to its
// rounded rectangle, 1 wherever a pixel's centre lies half a pixel inside it. That is a band of
// its whole width between its corners' arcs and one of its whole height between them (for
// corners under half a pixel, half a pixel in from every side).
void GlSurface::BoxInside(const Run& r, std::vector<std::array<float, 4>>& hiders) const {
  const Vertex& v = vertices[static_cast<size_t>(r.first) * 4];
  if (v.a != 255 || v.mode != BoxMode) return;
  // A box's texture coordinates are its position from the centre; its size and corner travel in
  // quarter pixels, as the fragment program reads them.
  float cx = v.x - v.s, cy = v.y - v.t;
  float hx = static_cast<float>(v.hx) * 0.25f, hy = static_cast<float>(v.hy) * 0.25f;
  float in = std::max(static_cast<float>(v.radius) * 0.25f, 0.5f);
  // Off by a little for the rounding of the interpolated position, and whole pixels only: those
  // whose centres lie in [a, b].
  constexpr float Margin = 1.0f / 64;
  auto pixels = [&](float a, float b, float& lo, float& hi) {
    lo = std::ceil(a + Margin - 0.5f);
    hi = std::floor(b - Margin - 0.5f) + 1;
    return lo < hi;
  };
  for (int band = 0; band < 2 && hiders.size() < MaxHiders; ++band) {
    float ix = band ? in : 0.5f, iy = band ? 0.5f : in;
    std::array<float, 4> h;
    if (pixels(cx - hx + ix, cx + hx - ix, h[0], h[2]) &&
        pixels(cy - hy + iy, cy + hy - iy, h[1], h[3]))
      hiders.push_back(h);
  }
}

namespace {

// The rectangle less the holes (each within it), as rectangles: band by band between the holes'
// edges, the stretches of the band that no hole spanning it covers, each joined to the one above
// it where their sides are the same.
void Subtract(const float r[4], const std::vector<std::array<float, 4>>& holes,
              std::vector<std::array<float, 4>>& out) {
  out.clear();
  std::vector<float> ys = {r[1], r[3]};
  for (const auto& h : holes) ys.push_back(h[1]), ys.push_back(h[3]);
  std::sort(ys.begin(), ys.end());
  ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
  std::vector<std::pair<float, float>> covered;
  std::vector<size_t> above, band;  // the stretches of the band above, and of this one
  for (size_t i = 0; i + 1 < ys.size(); ++i) {
    float y0 = ys[i], y1 = ys[i + 1];
    covered.clear();
    for (const auto& h : holes)
      if (h[1] <= y0 && h[3] >= y1) covered.push_back({h[0], h[2]});
    std::sort(covered.begin(), covered.end());
    band.clear();
    auto stretch = [&](float x0, float x1) {
      if (x1 <= x0) return;
      for (size_t k : above)
        if (out[k][0] == x0 && out[k][2] == x1) {
          out[k][3] = y1;
          band.push_back(k);
          return;
        }
      band.push_back(out.size());
      out.push_back({x0, y0, x1, y1});
    };
    float x = r[0];
    for (const auto& [a, b] : covered) {
      stretch(x, a);
      x = std::max(x, b);
    }
    stretch(x, r[2]);
    above.swap(band);
  }
}

}  // namespace

// A large quad over which opaque pictures or boxes drawn later lie is drawn as the pieces of it
// around them: rectangles of whole pixels are taken out of it (a few at most, the largest first).
// Its attributes vary linearly across it, so its pieces draw their pixels as the whole did.
void GlSurface::Cut(Run& r, const std::vector<std::array<float, 4>>& hiders) {
  const Vertex* v = &vertices[static_cast<size_t>(r.first) * 4];
  if (v[0].x != v[3].x || v[1].x != v[2].x || v[0].y != v[1].y || v[3].y != v[2].y) return;
  holes.clear();
  for (const auto& h : hiders) {
    std::array<float, 4> in = {
        std::max(h[0], std::ceil(r.rect[0])), std::max(h[1], std::ceil(r.rect[1])),
        std::min(h[2], std::floor(r.rect[2])), std::min(h[3], std::floor(r.rect[3]))};
    if (in[2] > in[0] && in[3] > in[1] && (in[2] - in[0]) * (in[3] - in[1]) >= MinHole)
      holes.push_back(in);
  }
  if (holes.empty()) return;
  std::sort(holes.begin(), holes.end(), [](const auto& a, const auto& b) {
    return (a[2] - a[0]) * (a[3] - a[1]) > (b[2] - b[0]) * (b[3] - b[1]);
  });
  // The quads there will be once the runs cut so far are their pieces, and the room left in the
  // vertex buffer for this one's pieces beside its own quad.
  int quads = static_cast<int>(vertices.size() / 4 + pieces.size() / 4) - cutRuns;
  auto most =
      static_cast<size_t>(std::max(1, std::min(static_cast<int>(MaxPieces), MaxQuads - quads + 1)));
  for (;;) {
    Subtract(r.rect, holes, kept);
    if (kept.size() <= most) break;
    holes.pop_back();
    if (holes.empty()) return;
  }
  float area = 0;
  for (const auto& k : kept) area += (k[2] - k[0]) * (k[3] - k[1]);
  if ((r.rect[2] - r.rect[0]) * (r.rect[3] - r.rect[1]) - area < MinHole) return;
  auto mix = [](float a, float b, float f) { return a + f * (b - a); };
  r.piecesAt = static_cast<int>(pieces.size() / 4);
  r.pieces = static_cast<int>(kept.size());
  ++cutRuns;
  r.pixels = 0;
  for (const auto& k : kept) {
    for (int corner = 0; corner < 4; ++corner) {
      float x = corner == 1 || corner == 2 ? k[2] : k[0];
      float y = corner >= 2 ? k[3] : k[1];
      float fx = (x - v[0].x) / (v[1].x - v[0].x), fy = (y - v[0].y) / (v[3].y - v[0].y);
      Vertex p = v[0];
      p.x = x, p.y = y;
      p.s = mix(mix(v[0].s, v[1].s, fx), mix(v[3].s, v[2].s, fx), fy);
      p.t = mix(mix(v[0].t, v[1].t, fx), mix(v[3].t, v[2].t, fx), fy);
      pieces.push_back(p);
    }
    r.pixels += std::max(0.0f, std::min(k[2], static_cast<float>(width)) - std::max(k[0], 0.0f)) *
                std::max(0.0f, std::min(k[3], static_cast<float>(height)) - std::max(k[1], 0.0f));
  }
}

// A large quad partly under opaque pictures drawn later is cut to the rest: rows (or columns) of
// whole pixels that pictures spanning all of its width (or height) hide from an edge are left out.
// Its attributes vary linearly across it, so what is left draws its pixels as the whole did.
void GlSurface::Trim(Run& r, const float touched[4],
                     const std::vector<std::array<float, 4>>& hiders) {
  Vertex* v = &vertices[static_cast<size_t>(r.first) * 4];
  // The corners go (x0, y0), (x1, y0), (x1, y1), (x0, y1): each corner's partner along an axis
  // is the corner across the quad in that direction.
  constexpr int Across[2][4] = {{1, 0, 3, 2}, {3, 2, 1, 0}};
  if (v[0].x != v[3].x || v[1].x != v[2].x || v[0].y != v[1].y || v[3].y != v[2].y) return;
  float keep[4] = {touched[0], touched[1], touched[2], touched[3]};
  for (int axis = 0; axis < 2; ++axis) {
    int other = 1 - axis;
    float& lo = keep[axis];
    float& hi = keep[axis + 2];
    for (bool moved = true; moved && lo < hi;) {
      moved = false;
      for (const auto& h : hiders) {
        if (h[other] > keep[other] || h[other + 2] < keep[other + 2]) continue;
        if (h[axis] <= lo && h[axis + 2] > lo) lo = h[axis + 2], moved = true;
        if (h[axis] < hi && h[axis + 2] >= hi) hi = h[axis], moved = true;
      }
    }
    if (lo >= hi) return;  // Union said otherwise: left whole
  }
  for (int axis = 0; axis < 2; ++axis) {
    float lo = keep[axis], hi = keep[axis + 2];
    if (lo <= r.rect[axis] && hi >= r.rect[axis + 2]) continue;
    Vertex before[4];
    std::copy_n(v, 4, before);
    for (int i = 0; i < 4; ++i) {
      const Vertex& a = before[i];
      const Vertex& b = before[Across[axis][i]];
      float at = axis ? a.y : a.x, across = axis ? b.y : b.x;
      float to = at < across ? std::max(at, lo) : std::min(at, hi);
      if (to == at || across == at) continue;
      float f = (to - at) / (across - at);
      v[i].s = a.s + f * (b.s - a.s);
      v[i].t = a.t + f * (b.t - a.t);
      (axis ? v[i].y : v[i].x) = to;
    }
    r.rect[axis] = std::max(r.rect[axis], lo);
    r.rect[axis + 2] = std::min(r.rect[axis + 2], hi);
  }
  r.pixels =
      std::max(0.0f, std::min(r.rect[2], static_cast<float>(width)) - std::max(r.rect[0], 0.0f)) *
      std::max(0.0f, std::min(r.rect[3], static_cast<float>(height)) - std::max(r.rect[1], 0.0f));
}

// Whether two runs draw on a common pixel: their rectangles overlap and so do two of their quads.
bool GlSurface::RunsOverlap(const Run& a, const Run& b) const {
  if (!Overlap(a.rect, b.rect)) return false;
  if (a.quads * b.quads > 256) return true;  // too many to test: taken as overlapping
  auto rect = [&](int q, float out[4]) {
    const Vertex& p = vertices[static_cast<size_t>(q) * 4];
    const Vertex& o = vertices[static_cast<size_t>(q) * 4 + 2];
    out[0] = std::min(p.x, o.x), out[1] = std::min(p.y, o.y);
    out[2] = std::max(p.x, o.x), out[3] = std::max(p.y, o.y);
  };
  float qa[4], qb[4];
  for (int i = a.first; i < a.first + a.quads; ++i) {
    rect(i, qa);
    if (!Overlap(qa, b.rect)) continue;
    for (int j = b.first; j < b.first + b.quads; ++j) {
      rect(j, qb);
      if (Overlap(qa, qb)) return true;
    }
  }
  return false;
}

bool GlSurface::BatchesOverlap(const Batch& a, const Batch& b) const {
  if (!Overlap(a.rect, b.rect)) return false;
  for (int i = a.head; i >= 0; i = batchRuns[i].next) {
    const Run& ra = runs[batchRuns[i].run];
    if (!Overlap(ra.rect, b.rect)) continue;
    for (int j = b.head; j >= 0; j = batchRuns[j].next)
      if (RunsOverlap(ra, runs[batchRuns[j].run])) return true;
  }
  return false;
}

namespace {

// Draw calls a flush aims at, at most (more only when no two batches may merge).
constexpr int MaxBatches = 10;
// What a draw call costs beside its pixels, in the units of PixelCost: batches merge while that
// costs less than it.
constexpr float DrawCost = 30000;

void Include(float rect[4], const float more[4]) {
  rect[0] = std::min(rect[0], more[0]);
  rect[1] = std::min(rect[1], more[1]);
  rect[2] = std::max(rect[2], more[2]);
  rect[3] = std::max(rect[3], more[3]);
}

}  // namespace

// The parts and pictures of two batches drawn as one; false when they have three pictures.
bool GlSurface::Merged(const Batch& a, const Batch& b, Batch& out) {
  out = a;
  for (int i = 0; i < b.pictures; ++i) {
    if (std::find(out.textures, out.textures + out.pictures, b.textures[i]) !=
        out.textures + out.pictures)
      continue;
    if (out.pictures == 2) return false;
    out.textures[out.pictures++] = b.textures[i];
  }
  out.parts = ((a.parts | b.parts) & ~(OnePicture | TwoPictures)) |
              (out.pictures > 0 ? OnePicture : 0) | (out.pictures > 1 ? TwoPictures : 0);
  out.quads = a.quads + b.quads;
  out.pixels = a.pixels + b.pixels;
  out.clear = a.clear + b.clear;
  Include(out.rect, b.rect);
  return true;
}

// Each run joins the latest batch of its part and texture unless a batch in between draws on a
// pixel of it. The look-back gives up after a number of tests, so a frame of many small runs that
// touch nothing stays linear; giving up only costs a batch.
[[gnu::noinline]] void GlSurface::Group() {
  constexpr int LookBack = 64;
  for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
    const Run& r = runs[i];
    if (r.hidden) continue;
    auto same = [&](const Batch& b) {
      return b.parts == r.part && b.opaque == r.opaque && b.large == r.large &&
             (r.part != OnePicture || b.textures[0] == r.texture);
    };
    int target = -1;
    int tests = 0;
    for (int b = static_cast<int>(batches.size()) - 1; b >= 0 && tests < LookBack; --b) {
      Batch& batch = batches[b];
      if (same(batch)) {
        target = b;
        break;
      }
      ++tests;
      if (!Overlap(batch.rect, r.rect)) continue;
      bool covered = false;
      for (int j = batch.head; j >= 0 && !covered && tests < LookBack; j = batchRuns[j].next)
        covered = RunsOverlap(runs[batchRuns[j].run], r), ++tests;
      if (covered || tests >= LookBack) break;
    }
    if (target < 0) {
      Batch batch;
      batch.parts = r.part;
      if (r.part == OnePicture) batch.textures[0] = r.texture, batch.pictures = 1;
      batch.opaque = r.opaque;
      batch.magnified = r.magnified;
      batch.untinted = r.untinted;
      batch.large = r.large;
      std::copy_n(r.rect, 4, batch.rect);
      batches.push_back(batch);
      target = static_cast<int>(batches.size()) - 1;
    }
    Batch& batch = batches[target];
    batchRuns.push_back({i, -1, 0});
    int link = static_cast<int>(batchRuns.size()) - 1;
    if (batch.tail >= 0)
      batchRuns[batch.tail].next = link;
    else
      batch.head = link;
    batch.tail = link;
    batch.quads += r.quads;
    batch.pixels += r.pixels;
    batch.clear += r.clear;
    batch.magnified = batch.magnified && r.magnified;
    batch.untinted = batch.untinted && r.untinted;
    Include(batch.rect, r.rect);
  }
}

// The parts two batches have together: their pictures counted once; -1 for three pictures.
int GlSurface::PartsTogether(const Batch& a, const Batch& b) {
  int pictures = a.pictures;
  for (int i = 0; i < b.pictures; ++i)
    if (std::find(a.textures, a.textures + a.pictures, b.textures[i]) == a.textures + a.pictures)
      ++pictures;
  if (pictures > 2) return -1;
  return ((a.parts | b.parts) & ~(OnePicture | TwoPictures)) | (pictures > 0 ? OnePicture : 0) |
         (pictures > 1 ? TwoPictures : 0);
}

// Two batches become one where that keeps the painter's order: the later one moves up to the
// earlier when it shares no pixel with any batch between them, or the earlier moves down when it
// shares none. Of the merges allowed, the one that adds least to the pixels' cost goes first
// (of equal ones, the pair that comes first), while there are more than MaxBatches batches or a
// merge costs less than a draw call. Opaque pictures are drawn without blending, so they stay on
// their own.
// The pairs and what merging each adds are worked out once and kept from round to round, each
// as one number that sorts as the pair's order does: a round's merges only change the pairs of
// the batches they made, which alone are costed again.
[[gnu::noinline]] void GlSurface::Combine() {
  // What a pixel costs under the program drawing these parts (small quads).
  static const std::array<float, 16> perPixel = [] {
    std::array<float, 16> t{};
    for (int parts = 0; parts < 16; ++parts) t[parts] = PixelCost(Covering(parts, false));
    return t;
  }();
  std::vector<uint64_t>& list = candidates;
  std::vector<char>& changed = merging;
  // The pair i < j with what merging them adds (never below zero, so its bits sort as it does).
  auto pair = [&](int i, int j, std::vector<uint64_t>& into) {
    const Batch& a = batches[i];
    const Batch& b = batches[j];
    if (a.large || b.large) return;
    int parts = PartsTogether(a, b);
    if (parts < 0) return;
    float cost = perPixel[parts];
    float extra = a.pixels * (cost - perPixel[a.parts]) + b.pixels * (cost - perPixel[b.parts]);
    uint32_t bits;
    std::memcpy(&bits, &extra, 4);
    into.push_back(uint64_t{bits} << 32 | static_cast<uint64_t>(i) << 16 |
                   static_cast<uint64_t>(j));
  };
  uint32_t drawBits;
  std::memcpy(&drawBits, &DrawCost, 4);
  const uint64_t callKey = uint64_t{drawBits} << 32;  // a merge costing a draw call or more
  list.clear();
  int n = static_cast<int>(batches.size());
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) pair(i, j, list);
  std::sort(list.begin(), list.end());
  Batch both;
  for (;;) {
    // A round: every merge allowed, cheapest first, each batch in one merge at most (the costs
    // of the others are then out of date); merged batches leave a hole until the round is over.
    // With no more than MaxBatches, the first merge that costs a draw call or more ends it.
    n = static_cast<int>(batches.size());
    changed.assign(static_cast<size_t>(n), 0);
    // Whether batches k and j share a pixel, found once a round: 0 not known, 1 no, 2 yes.
    overlaps.assign(static_cast<size_t>(n) * static_cast<size_t>(n), 0);
    auto overlap = [&](int k, int j) {
      char& known = overlaps[static_cast<size_t>(k) * static_cast<size_t>(n) + j];
      if (!known) known = BatchesOverlap(batches[k], batches[j]) ? 2 : 1;
      return known == 2;
    };
    int left = n;
    for (uint64_t key : list) {
      if (left <= MaxBatches && key >= callKey) break;
      int a = static_cast<int>((key >> 16) & 0xFFFF), b = static_cast<int>(key & 0xFFFF);
      if (changed[a] || changed[b]) continue;
      bool up = true, down = true;
      // A batch merged this round has changed: what was found of it no longer holds.
      for (int k = a + 1; k < b && (up || down); ++k) {
        if (batches[k].quads == 0) continue;
        if (up && (changed[k] ? BatchesOverlap(batches[k], batches[b]) : overlap(k, b))) up = false;
        if (down && (changed[k] ? BatchesOverlap(batches[a], batches[k]) : overlap(a, k)))
          down = false;
      }
      if (!up && !down) continue;
      Merged(batches[a], batches[b], both);
      both.head = batches[a].head;
      both.tail = batches[b].tail;
      batchRuns[batches[a].tail].next = batches[b].head;
      int keep = up ? a : b, drop = up ? b : a;
      batches[keep] = both;
      batches[drop] = Batch{};
      changed[a] = changed[b] = 1;
      --left;
    }
    if (left == n) return;
    // The merged batches' holes closed; the pairs of batches no merge touched kept, renumbered
    // (the order of their numbers holds), and those of the merged batches costed anew.
    renumbered.assign(static_cast<size_t>(n), -1);
    made.clear();
    int kept = 0;
    for (int i = 0; i < n; ++i)
      if (batches[i].quads > 0) {
        renumbered[i] = kept++;
        made.push_back(changed[i]);
      }
    batches.erase(
        std::remove_if(batches.begin(), batches.end(), [](const Batch& b) { return b.quads == 0; }),
        batches.end());
    size_t at = 0;
    for (uint64_t key : list) {
      int a = static_cast<int>((key >> 16) & 0xFFFF), b = static_cast<int>(key & 0xFFFF);
      if (changed[a] || changed[b]) continue;
      list[at++] = (key & ~uint64_t{0xFFFFFFFF}) | static_cast<uint64_t>(renumbered[a]) << 16 |
                   static_cast<uint64_t>(renumbered[b]);
    }
    list.resize(at);
    fresh.clear();
    for (int i = 0; i < kept; ++i) {
      if (!made[i]) continue;
      for (int j = 0; j < kept; ++j)
        if (j != i && !(made[j] && j < i)) pair(std::min(i, j), std::max(i, j), fresh);
    }
    std::sort(fresh.begin(), fresh.end());
    list.insert(list.end(), fresh.begin(), fresh.end());
    std::inplace_merge(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(at), list.end());
  }
}

void GlSurface::Flush() {
  if (!vertices.empty() && Ready()) {
    if (!glyphs.pending.empty()) {
      glBindTexture(GL_TEXTURE_2D, glyphTexture);
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // One upload for each shelf's new glyphs: they lie left to right from the first, and
      // whatever the shelf held before lies left of it.
      std::vector<unsigned char> band;
      for (size_t i = 0; i < glyphs.pending.size();) {
        size_t j = i + 1;
        int x0 = glyphs.pending[i].x, x1 = x0 + glyphs.pending[i].w, h = glyphs.pending[i].h;
        for (; j < glyphs.pending.size() && glyphs.pending[j].y == glyphs.pending[i].y; ++j) {
          x1 = std::max(x1, glyphs.pending[j].x + glyphs.pending[j].w);
          h = std::max(h, glyphs.pending[j].h);
        }
        int w = x1 - x0;
        band.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        for (size_t k = i; k < j; ++k) {
          const GlyphUpload& g = glyphs.pending[k];
          for (int y = 0; y < g.h; ++y)
            std::copy_n(&g.pixels[static_cast<size_t>(y) * g.w], g.w,
                        &band[static_cast<size_t>(y) * w + (g.x - x0)]);
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, x0, glyphs.pending[i].y, w, h, GL_ALPHA, GL_UNSIGNED_BYTE,
                        band.data());
        i = j;
      }
      glyphs.pending.clear();
    }
    batches.clear();
    batchRuns.clear();
    Hide();
    Shown();
    Group();
    Combine();
    // The second picture of a batch is on unit 1: the one made later, so that the driver sees
    // the same pair of textures in the same order (a software one compiles each order anew).
    batchPrograms.clear();
    bindings.clear();
    for (Batch& batch : batches) {
      int program = ProgramFor(batch.parts, batch.large, batch.untinted);
      batchPrograms.push_back(program);
      std::array<GLuint, 2> bind = {batch.pictures > 0 ? batch.textures[0] : 0, 0};
      if (batch.pictures > 1) {
        if (batch.textures[0] > batch.textures[1]) std::swap(batch.textures[0], batch.textures[1]);
        for (int j = batch.head; j >= 0; j = batchRuns[j].next) {
          const Run& r = runs[batchRuns[j].run];
          if (r.part == OnePicture && r.texture == batch.textures[1]) batchRuns[j].unit = 1;
        }
        bind = {batch.textures[0], batch.textures[1]};
      } else if (program == Mixed) {
        // The mixed program samples both picture units whatever a batch draws, and a software
        // driver compiles it anew for each set of textures it finds there. Its batches of one
        // picture or none see the pictures it had before on both: a picture stays on the unit
        // that held it (either samples alike) or takes the one used longer ago. The first
        // frame's backdrop, atlas, boxes and glyphs are then one compile, as are the batches
        // it draws in the frames that follow.
        if (batch.pictures == 1) {
          GLuint t = batch.textures[0];
          int u = mixedUnits[0] == t   ? 0
                  : mixedUnits[1] == t ? 1
                                       : (mixedUsed[0] <= mixedUsed[1] ? 0 : 1);
          mixedUnits[u] = t;
          mixedUsed[u] = ++mixedUses;
          if (u == 1)
            for (int j = batch.head; j >= 0; j = batchRuns[j].next)
              if (runs[batchRuns[j].run].part == OnePicture) batchRuns[j].unit = 1;
        }
        bind = mixedUnits;
      }
      bindings.push_back(bind);
    }
    // A unit the mixed program finds empty gets the picture it will hold next in this flush.
    std::array<GLuint, 2> later = {0, 0};
    for (size_t b = bindings.size(); b-- > 0;)
      for (int u = 0; u < 2; ++u) {
        if (batchPrograms[b] == Mixed && !bindings[b][u]) bindings[b][u] = later[u];
        if (bindings[b][u]) later[u] = bindings[b][u];
      }
    // The vertices in batch order, the pictures of the second unit told so; when no run moved
    // and none is on the second unit they go up as they are.
    bool moved = false;
    int next = 0;
    for (const Batch& batch : batches)
      for (int j = batch.head; j >= 0 && !moved; j = batchRuns[j].next) {
        const Run& r = runs[batchRuns[j].run];
        moved = r.first != next || batchRuns[j].unit > 0;
        next = r.first + r.quads;
      }
    const std::vector<Vertex>* upload = &vertices;
    if (moved) {
      ordered.clear();
      for (const Batch& batch : batches)
        for (int j = batch.head; j >= 0; j = batchRuns[j].next) {
          const Run& r = runs[batchRuns[j].run];
          auto from = vertices.begin() + static_cast<std::ptrdiff_t>(r.first) * 4;
          size_t at = ordered.size();
          ordered.insert(ordered.end(), from, from + static_cast<std::ptrdiff_t>(r.quads) * 4);
          if (batchRuns[j].unit > 0)
            for (size_t v = at; v < ordered.size(); ++v)
              if (ordered[v].mode == ImageMode)
                ordered[v].mode = static_cast<short>(ImageMode + batchRuns[j].unit);
        }
      upload = &ordered;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(upload->size() * sizeof(Vertex)),
                    upload->data());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
    auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, s)));
    glVertexAttribPointer(2, 4, GL_SHORT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, hx)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    // The glyph atlas waits on its own unit for every batch.
    glActiveTexture(GL_TEXTURE0 + GlyphUnit);
    glBindTexture(GL_TEXTURE_2D, glyphTexture);
    int quad = 0;
    int used = -1;
    bool blending = true;
    for (size_t b = 0; b < batches.size(); ++b) {
      const Batch& batch = batches[b];
      int program = batchPrograms[b];
      if (program != used) glUseProgram(programs[program].id), used = program;
      // The mixed program blends every batch: an opaque picture comes out the same, and
      // blending switched off would be one more compile of it.
      bool blend = !batch.opaque || program == Mixed;
      if (blend != blending) {
        blending = blend;
        if (blending)
          glEnable(GL_BLEND);
        else
          glDisable(GL_BLEND);
      }
      for (int u = 1; u >= 0; --u) {
        if (!bindings[b][u]) continue;
        glActiveTexture(GL_TEXTURE0 + u);
        glBindTexture(GL_TEXTURE_2D, bindings[b][u]);
      }
      // A picture drawn no smaller than its texels reads its full-size level alone (GL's
      // magnification), which the driver samples cheaper when told there are no other levels.
      // Only with the picture's own program (on unit 0): the mixed one, which draws the first
      // frame, would be compiled once more for it.
      bool oneLevel = batch.magnified && (program == OnePicture || program == Untinted) &&
                      bindings[b][0] == batch.textures[0];
      if (oneLevel) {
        glActiveTexture(GL_TEXTURE0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
      }
      glDrawElements(GL_TRIANGLES, batch.quads * 6, GL_UNSIGNED_SHORT,
                     reinterpret_cast<void*>(static_cast<std::ptrdiff_t>(quad) * 6 * 2));
      if (oneLevel) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
      quad += batch.quads;
      ++drawCalls;
      drawnBatches.push_back({program, batch.opaque, batch.quads, batch.pixels, batch.clear});
    }
    if (!blending) glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
  }
  vertices.clear();
  runs.clear();
}

void GlSurface::Reserve() {
  if (vertices.size() + 4 > static_cast<size_t>(MaxQuads) * 4) Flush();
}

void GlSurface::Quad(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1,
                     const Rgba& c, short mode, GLuint texture, bool opaque, bool magnified) {
  unsigned char r = Byte(c.r * c.a), g = Byte(c.g * c.a), b = Byte(c.b * c.a), a = Byte(c.a);
  float px0 = transform.tx + x0 * transform.sx, px1 = transform.tx + x1 * transform.sx;
  float py0 = transform.ty + y0 * transform.sy, py1 = transform.ty + y1 * transform.sy;
  vertices.push_back({px0, py0, s0, t0, 0, 0, 0, mode, r, g, b, a});
  vertices.push_back({px1, py0, s1, t0, 0, 0, 0, mode, r, g, b, a});
  vertices.push_back({px1, py1, s1, t1, 0, 0, 0, mode, r, g, b, a});
  vertices.push_back({px0, py1, s0, t1, 0, 0, 0, mode, r, g, b, a});
  AddQuad(mode, texture, px0, py0, px1, py1, opaque && a == 255, magnified, (r & g & b & a) == 255);
}

void GlSurface::Image(const Texture& tex, float x, float y, float w, float h, float s0, float t0,
                      float s1, float t1) {
  if (tint.a <= 0 || w == 0 || h == 0) return;
  const std::array<float, 4>& k = tex.part;
  if (k[0] > 0 || k[1] > 0 || k[2] < 1 || k[3] < 1) {
    // Only a part is held: what of the asked part lies in it, where it lies, in its coordinates.
    if (!(s0 < s1) || !(t0 < t1)) return;
    float a0 = std::max(s0, k[0]), a1 = std::min(s1, k[2]);
    float b0 = std::max(t0, k[1]), b1 = std::min(t1, k[3]);
    if (!(a0 < a1) || !(b0 < b1)) return;
    float fx = w / (s1 - s0), fy = h / (t1 - t0);
    x += (a0 - s0) * fx, w = (a1 - a0) * fx;
    y += (b0 - t0) * fy, h = (b1 - b0) * fy;
    s0 = (a0 - k[0]) / (k[2] - k[0]), s1 = (a1 - k[0]) / (k[2] - k[0]);
    t0 = (b0 - k[1]) / (k[3] - k[1]), t1 = (b1 - k[1]) / (k[3] - k[1]);
  }
  Reserve();
  // Only a large picture draws alone, so only there does knowing that it hides what is under
  // it pay.
  float pw = std::fabs(w * transform.sx), ph = std::fabs(h * transform.sy);
  bool opaque = tint.a >= 1 && pw * ph >= LargeQuad && Covers(tex, s0, t0, s1, t1, pw, ph);
  bool magnified = tex.mip && pw * ph >= LargeQuad &&
                   std::max((s1 - s0) * static_cast<float>(tex.width) / pw,
                            (t1 - t0) * static_cast<float>(tex.height) / ph) <= 1.0f;
  if (tex.rowSpan != 1 || tex.rowAt != 0)
    t0 = tex.rowAt + t0 * tex.rowSpan, t1 = tex.rowAt + t1 * tex.rowSpan;
  Quad(x, y, x + w, y + h, s0, t0, s1, t1, tint, ImageMode, tex.id, opaque, magnified);
}

void GlSurface::DrawTexture(TextureHandle texture, float x, float y, float w, float h) {
  auto it = textures.find(texture);
  if (it != textures.end() && it->second.ahead) Finish(it->second);
  if (it == textures.end() || it->second.width <= 0) return;
  if (it->second.scale > 0 && !it->second.whole) Enlarge(it->second, w, h);
  Image(it->second, x, y, w, h, 0, 0, 1, 1);
}

void GlSurface::DrawTextureCover(TextureHandle texture, float x, float y, float w, float h) {
  auto it = textures.find(texture);
  if (it == textures.end() || it->second.width <= 0 || it->second.height <= 0 || w <= 0 || h <= 0)
    return;
  const Texture& tex = it->second;
  // The whole picture's size, of which it may hold a part.
  float tw = static_cast<float>(tex.width) / (tex.part[2] - tex.part[0]);
  float th = static_cast<float>(tex.height) / (tex.part[3] - tex.part[1]);
  float scale = std::max(w / tw, h / th);
  float du = (1.0f - w / scale / tw) / 2;
  float dv = (1.0f - h / scale / th) / 2;
  Image(tex, x, y, w, h, du, dv, 1 - du, 1 - dv);
}

void GlSurface::DrawTexturePart(TextureHandle texture, const UvRect& uv, float x, float y, float w,
                                float h) {
  auto it = textures.find(texture);
  if (it == textures.end() || it->second.width <= 0) return;
  // Normalised coordinates count from the bottom-left; the texture rows run from the top.
  Image(it->second, x, y, w, h, uv.u, 1 - (uv.v + uv.h), uv.u + uv.w, 1 - uv.v);
}

// A picture of an atlas is clear outside `shown`: the quad is cut to where a pixel may read a
// texel that is not. At each level the filtering may read (as in Covers), a level's texel made
// from a block of full-size texels is clear when the whole block is, and a pixel reads the two
// texels around its sample point along each side; half a texel more is kept for rounding. A
// level made by another filter than the 2x2 mean (the host's, or one of a side that is not a
// power of two) is given two texels more.
void GlSurface::DrawTextureShown(TextureHandle texture, const UvRect& uv, const UvRect& shown,
                                 float x, float y, float w, float h) {
  auto it = textures.find(texture);
  if (it == textures.end() || it->second.width <= 0) return;
  const Texture& tex = it->second;
  float s0 = uv.u, s1 = uv.u + uv.w, t0 = 1 - (uv.v + uv.h), t1 = 1 - uv.v;
  const std::array<float, 4>& k = tex.part;
  float pw = std::fabs(w * transform.sx), ph = std::fabs(h * transform.sy);
  if (k[0] > 0 || k[1] > 0 || k[2] < 1 || k[3] < 1 || !(s0 < s1) || !(t0 < t1) || !(pw > 0) ||
      !(ph > 0))
    return Image(tex, x, y, w, h, s0, t0, s1, t1);
  int tw = tex.width, th = tex.height;
  float rho =
      std::max((s1 - s0) * static_cast<float>(tw) / pw, (t1 - t0) * static_cast<float>(th) / ph);
  int top = 0;
  if (tex.mip && rho > 0) {
    float lod = std::log2(rho) + 0.05f;
    int levels = std::bit_width(static_cast<unsigned>(std::max(tw, th)));
    if (lod > 0) top = std::min(levels - 1, static_cast<int>(std::floor(lod)) + 1);
  }
  int extra = tex.byHost || !PowerOfTwo(tw) || !PowerOfTwo(th) ? 2 : 0;
  // Along one side of n full-size texels: the normalised span [a, b] that reads any texel of
  // the shown full-size texels [first, last].
  auto span = [&](int n, float from, float to, float& a, float& b) {
    int first =
        std::clamp(static_cast<int>(std::floor(from * static_cast<float>(n) + 0.01f)), 0, n - 1);
    int last = std::clamp(static_cast<int>(std::ceil(to * static_cast<float>(n) - 0.01f)) - 1,
                          first, n - 1);
    a = 1, b = 0;
    for (int level = 0; level <= top; ++level) {
      int m = std::max(1, n >> level);
      long long i0 = static_cast<long long>(first) * m / n - extra;
      long long i1 = static_cast<long long>(last) * m / n + extra;
      a = std::min(a, static_cast<float>(static_cast<double>(i0 - 1) / m));
      b = std::max(b, static_cast<float>(static_cast<double>(i1 + 2) / m));
    }
  };
  float a0, a1, b0, b1;
  span(tw, shown.u, shown.u + shown.w, a0, a1);
  span(th, 1 - (shown.v + shown.h), 1 - shown.v, b0, b1);
  a0 = std::max(a0, s0), a1 = std::min(a1, s1);
  b0 = std::max(b0, t0), b1 = std::min(b1, t1);
  if (!(a0 < a1) || !(b0 < b1)) return;
  if (a0 == s0 && a1 == s1 && b0 == t0 && b1 == t1) return Image(tex, x, y, w, h, s0, t0, s1, t1);
  float fx = w / (s1 - s0), fy = h / (t1 - t0);
  clearCut = pw * ph * (1 - (a1 - a0) * (b1 - b0) / ((s1 - s0) * (t1 - t0)));
  Image(tex, x + (a0 - s0) * fx, y + (b0 - t0) * fy, (a1 - a0) * fx, (b1 - b0) * fy, a0, b0, a1,
        b1);
  clearCut = 0;  // a quad left out altogether takes none
}

void GlSurface::FillRoundRect(float x, float y, float w, float h, float radius, const Rgba& color) {
  Rgba c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  if (c.a <= 0 || !(w > 0) || !(h > 0)) return;
  float px0 = transform.tx + x * transform.sx, px1 = transform.tx + (x + w) * transform.sx;
  float py0 = transform.ty + y * transform.sy, py1 = transform.ty + (y + h) * transform.sy;
  if (px0 > px1) std::swap(px0, px1);
  if (py0 > py1) std::swap(py0, py1);
  float hx = (px1 - px0) / 2, hy = (py1 - py0) / 2;
  float cx = px0 + hx, cy = py0 + hy;
  float scale = std::min(std::fabs(transform.sx), std::fabs(transform.sy));
  float r = std::clamp(radius * scale, 0.0f, std::min(hx, hy));
  Reserve();
  unsigned char cr = Byte(c.r * c.a), cg = Byte(c.g * c.a), cb = Byte(c.b * c.a), ca = Byte(c.a);
  // One pixel of margin, where the anti-aliased edge of a box off the pixel grid lands.
  float ex = hx + 1, ey = hy + 1;
  // For a box the texture coordinates carry the position relative to its centre.
  short qx = Quarter(hx), qy = Quarter(hy), qr = Quarter(r);
  vertices.push_back({cx - ex, cy - ey, -ex, -ey, qx, qy, qr, BoxMode, cr, cg, cb, ca});
  vertices.push_back({cx + ex, cy - ey, ex, -ey, qx, qy, qr, BoxMode, cr, cg, cb, ca});
  vertices.push_back({cx + ex, cy + ey, ex, ey, qx, qy, qr, BoxMode, cr, cg, cb, ca});
  vertices.push_back({cx - ex, cy + ey, -ex, ey, qx, qy, qr, BoxMode, cr, cg, cb, ca});
  AddQuad(BoxMode, 0, cx - ex, cy - ey, cx + ex, cy + ey, false, false, false);
}

int GlSurface::PixelSize(int size) const {
  return static_cast<int>(std::lround(static_cast<float>(size) * std::fabs(transform.sy)));
}

float GlSurface::MeasureLabel(FontHandle font, const std::string& text, int size) {
  Font* f = glyphs.Get(font);
  if (!f || text.empty()) return 0;
  int px = PixelSize(size);
  float unit = std::fabs(transform.sy);
  // Below one pixel nothing is drawn, but widths must still add up for the layout.
  float scale = px >= 1 ? glyphs.Scale(font, static_cast<float>(px)) / unit
                        : glyphs.Scale(font, static_cast<float>(size));
  long total = 0;
  for (size_t i = 0; i < text.size();) total += f->Get(NextCodePoint(text, i)).advance;
  return static_cast<float>(total) * scale;
}

void GlSurface::DrawLabel(FontHandle font, const std::string& text, float x, float y, float,
                          float h, int size, const Rgba& color) {
  Font* f = glyphs.Get(font);
  int px = PixelSize(size);
  Rgba c{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
  if (!f || text.empty() || px < 1 || c.a <= 0 || !Ready()) return;
  float scale = glyphs.Scale(font, static_cast<float>(px));  // pixels per font unit
  float left = x;
  // The line box (ascent to descent) is centred on the rectangle's middle.
  float middle = transform.ty + (y + h / 2) * transform.sy;
  float baseline = std::round(middle + static_cast<float>(f->ascent + f->descent) * scale / 2);
  float pen = transform.tx + left * transform.sx;
  Transform saved = transform;
  transform = Transform{};
  // Enough tries for the atlas to grow to its full height and then start afresh once.
  for (int attempt = 0; attempt < 6; ++attempt) {
    size_t mark = vertices.size();
    int callsBefore = drawCalls;
    float p = pen;
    bool full = false;
    for (size_t i = 0; i < text.size();) {
      const Font::Metric& m = f->Get(NextCodePoint(text, i));
      if (m.glyph >= 0) {
        GlyphSlot g;
        if (!glyphs.Find(font, m.glyph, px, g)) {
          full = true;
          break;
        }
        if (g.w > 0) {
          Reserve();
          float gx = std::round(p) + static_cast<float>(g.left);
          float gy = baseline + static_cast<float>(g.top);
          // Powers of two: a texel's coordinate is exact at any height the atlas has.
          constexpr float S = 1.0f / GlyphCache::Size;
          const float T = 1.0f / static_cast<float>(glyphs.Height());
          Quad(gx, gy, gx + static_cast<float>(g.w), gy + static_cast<float>(g.h),
               static_cast<float>(g.x) * S, static_cast<float>(g.y) * T,
               static_cast<float>(g.x + g.w) * S, static_cast<float>(g.y + g.h) * T, c, GlyphMode,
               glyphTexture, false);
        }
      }
      p += static_cast<float>(m.advance) * scale;
    }
    if (!full) break;
    // The atlas is full: drop this label's quads, draw what came before with the old glyphs,
    // make the atlas taller (or, at its full height, start it afresh) and lay the label out
    // again.
    if (drawCalls == callsBefore) DropQuadsFrom(mark);
    Flush();
    if (glyphs.Grow()) {
      glBindTexture(GL_TEXTURE_2D, glyphTexture);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, GlyphCache::Size, glyphs.Height(), 0, GL_ALPHA,
                   GL_UNSIGNED_BYTE, nullptr);
      RestoreBindings();
    } else {
      glyphs.Clear();
    }
  }
  transform = saved;
}

}  // namespace tarragon
