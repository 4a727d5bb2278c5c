// Packs the rasterised art into the two atlas textures and writes their coordinate files.
//
//   tarragon-atlas-pack <out dir> [--edges <file>] --atlas <png>... --extras <png>...
//                       [--pictures <png>...]
//
// Pictures named after --extras go on the extras atlas; the others go on the main atlas, and
// those it has no room for overflow onto extras, from where each then moves into a gap the main
// atlas left that holds it (so that a screen draws more of its pictures from one texture).
// Each picture's id is its file name without ".png". The main atlas is 2048 x 4096 and is
// described by map.txt, the extras atlas is 2048 x 1024 and is described by extras.txt; each
// line is "id x y w h cx cy cw ch" in pixels from the top-left corner: where the picture lies,
// then the rectangle of its pixels that are not fully clear (the game draws no quad beyond it).
// Pictures named after --pictures stay textures of their own (the game loads them when it first
// draws them); pictures.txt lists them as "id w h", so the game knows their shapes before loading
// any. Pictures are kept apart by a
// gutter whose inner pixels repeat the picture's edge, so stretched panels never bleed their
// neighbours in when the texture is filtered.
//
// A picture whose outermost row or column holds visible pixels has been cut by its own view box
// and shows a hard straight edge on screen, so the packer refuses it. The edges file lists the
// pictures meant to run off (panels stretched across the screen, busts cut at the bottom): one
// line per picture, its id and the sides it may touch ("top", "bottom", "left", "right"); '#'
// starts a comment. Naming a picture that is not packed is an error too, so the list cannot go
// stale.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The extras atlas holds the wide top bar and what the main atlas has no room for; its height is
// the one the game's painter reads it with (CanvasPainter::ExtrasHeight).
constexpr int ExtrasHeight = 1024;
constexpr int Gutter = 4;  // pixels between pictures
constexpr int Bleed = 2;   // of which the inner ones copy the edge
// Coverage from which a pixel on the border counts as cut: below it, a fading glow or the last
// sliver of antialiasing, which the eye does not see as an edge.
constexpr int VisibleAlpha = 16;

enum Side { Top = 1, Bottom = 2, Left = 4, Right = 8 };
constexpr const char* SideNames[] = {"top", "bottom", "left", "right"};

struct Picture {
  std::string id;
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  int x = 0, y = 0;
};

std::string IdOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind(".png");
  return dot == std::string::npos ? name : name.substr(0, dot);
}

bool Load(const std::string& path, Picture& out) {
  int n = 0;
  unsigned char* data = stbi_load(path.c_str(), &out.w, &out.h, &n, 4);
  if (!data) {
    std::fprintf(stderr, "atlas: cannot read %s: %s\n", path.c_str(), stbi_failure_reason());
    return false;
  }
  out.id = IdOf(path);
  out.rgba.assign(data, data + size_t(out.w) * out.h * 4);
  stbi_image_free(data);
  return true;
}

// The sides each listed picture may touch, or false after reporting a malformed line.
bool ReadEdges(const std::string& path, std::map<std::string, int>& allowed) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "atlas: cannot read %s\n", path.c_str());
    return false;
  }
  int number = 0;
  bool ok = true;
  for (std::string line; std::getline(in, line);) {
    ++number;
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    std::string id, side;
    if (!(words >> id)) continue;
    int sides = 0;
    while (words >> side) {
      int bit = 0;
      for (int k = 0; k < 4; ++k)
        if (side == SideNames[k]) bit = 1 << k;
      if (!bit) {
        std::fprintf(stderr, "%s:%d: unknown side '%s'\n", path.c_str(), number, side.c_str());
        ok = false;
      }
      sides |= bit;
    }
    if (!sides) {
      std::fprintf(stderr, "%s:%d: %s names no side\n", path.c_str(), number, id.c_str());
      ok = false;
    }
    allowed[id] |= sides;
  }
  return ok;
}

// Reports every side of the picture with visible pixels on it that it may not touch.
bool EdgesClear(const Picture& p, int allowed) {
  auto alpha = [&](int x, int y) { return int(p.rgba[(size_t(y) * p.w + x) * 4 + 3]); };
  int count[4] = {0, 0, 0, 0};
  for (int x = 0; x < p.w; ++x) {
    count[0] += alpha(x, 0) >= VisibleAlpha;
    count[1] += alpha(x, p.h - 1) >= VisibleAlpha;
  }
  for (int y = 0; y < p.h; ++y) {
    count[2] += alpha(0, y) >= VisibleAlpha;
    count[3] += alpha(p.w - 1, y) >= VisibleAlpha;
  }
  bool ok = true;
  for (int k = 0; k < 4; ++k)
    if (count[k] && !(allowed & (1 << k))) {
      std::fprintf(stderr, "atlas: %s is cut at its %s edge (%d pixels)\n", p.id.c_str(),
                   SideNames[k], count[k]);
      ok = false;
    }
  return ok;
}

// The smallest rectangle (x, y, w, h within the picture) holding every pixel that is not fully
// clear; the whole picture when none is.
void Shown(const Picture& p, int out[4]) {
  int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (p.rgba[(size_t(y) * p.w + x) * 4 + 3] != 0) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) {
    out[0] = out[1] = 0, out[2] = p.w, out[3] = p.h;
    return;
  }
  out[0] = x0, out[1] = y0, out[2] = x1 + 1 - x0, out[3] = y1 + 1 - y0;
}

// One texture being filled: pictures are placed as they come, so a later call can add the
// pictures that did not fit on another sheet.
struct Sheet {
  std::string texture, map;
  int width = 0, height = 0;
  std::vector<stbrp_node> nodes;
  stbrp_context ctx{};
  std::vector<Picture> placed;

  Sheet(std::string t, std::string m, int w, int h, int heuristic)
      : texture(std::move(t)), map(std::move(m)), width(w), height(h), nodes(size_t(w)) {
    stbrp_init_target(&ctx, width, height, nodes.data(), int(nodes.size()));
    stbrp_setup_heuristic(&ctx, heuristic);
  }

  // Places what fits and returns the rest.
  std::vector<Picture> Place(std::vector<Picture> pics) {
    std::vector<stbrp_rect> rects(pics.size());
    for (size_t i = 0; i < pics.size(); ++i) {
      rects[i].id = int(i);
      rects[i].w = pics[i].w + 2 * Gutter;
      rects[i].h = pics[i].h + 2 * Gutter;
    }
    stbrp_pack_rects(&ctx, rects.data(), int(rects.size()));
    std::vector<Picture> rest;
    for (const stbrp_rect& r : rects) {
      Picture& p = pics[r.id];
      if (!r.was_packed) {
        rest.push_back(std::move(p));
        continue;
      }
      p.x = r.x + Gutter;
      p.y = r.y + Gutter;
      placed.push_back(std::move(p));
    }
    return rest;
  }

  // Moves each picture of `from` that it can into a gap of this sheet, at the same place
  // modulo Phase texels: so its smaller levels are made from the same blocks of texels, and it
  // draws the same. The pictures are tried tallest first; those moved leave `from`.
  void TakeInto(Sheet& from, const std::vector<std::string>& stay) {
    std::vector<size_t> order;
    for (size_t i = 0; i < from.placed.size(); ++i)
      if (std::find(stay.begin(), stay.end(), from.placed[i].id) == stay.end()) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
      return from.placed[a].h * from.placed[a].w > from.placed[b].h * from.placed[b].w;
    });
    std::vector<bool> moved(from.placed.size(), false);
    for (size_t i : order) {
      Picture& p = from.placed[i];
      int x = 0, y = 0;
      if (!Gap(p, x, y)) continue;
      p.x = x, p.y = y;
      placed.push_back(std::move(p));
      moved[i] = true;
    }
    std::vector<Picture> left;
    for (size_t i = 0; i < from.placed.size(); ++i)
      if (!moved[i]) left.push_back(std::move(from.placed[i]));
    from.placed = std::move(left);
  }

  // A place for the picture, with its gutter clear of every picture's gutter, at its own place
  // modulo Phase; scanning rows top down, each from the left.
  bool Gap(const Picture& p, int& outX, int& outY) const {
    constexpr int Phase = 16;
    int fx = p.x % Phase, fy = p.y % Phase;
    for (int y = fy; y + p.h + Gutter <= height; y += Phase) {
      if (y - Gutter < 0) continue;
      for (int x = fx; x + p.w + Gutter <= width;) {
        if (x - Gutter < 0) {
          x += Phase;
          continue;
        }
        int skip = 0;
        for (const Picture& q : placed)
          if (x - Gutter < q.x + q.w + Gutter && q.x - Gutter < x + p.w + Gutter &&
              y - Gutter < q.y + q.h + Gutter && q.y - Gutter < y + p.h + Gutter) {
            skip = std::max(skip, q.x + q.w + 2 * Gutter);
          }
        if (!skip) {
          outX = x, outY = y;
          return true;
        }
        // Past the picture in the way, on the same phase.
        x = skip + ((fx - skip) % Phase + Phase) % Phase;
      }
    }
    return false;
  }

  bool Write(const std::string& dir) {
    std::vector<unsigned char> sheet(size_t(width) * height * 4, 0);
    for (const Picture& p : placed) {
      for (int y = -Bleed; y < p.h + Bleed; ++y) {
        int sy = std::clamp(y, 0, p.h - 1);
        for (int x = -Bleed; x < p.w + Bleed; ++x) {
          int sx = std::clamp(x, 0, p.w - 1);
          std::memcpy(&sheet[(size_t(p.y + y) * width + (p.x + x)) * 4],
                      &p.rgba[(size_t(sy) * p.w + sx) * 4], 4);
        }
      }
    }
    std::sort(placed.begin(), placed.end(),
              [](const Picture& a, const Picture& b) { return a.id < b.id; });
    std::ofstream lines(dir + "/" + map, std::ios::binary);
    for (const Picture& p : placed) {
      int shown[4];
      Shown(p, shown);
      lines << p.id << ' ' << p.x << ' ' << p.y << ' ' << p.w << ' ' << p.h << ' ' << p.x + shown[0]
            << ' ' << p.y + shown[1] << ' ' << shown[2] << ' ' << shown[3] << '\n';
    }
    if (!lines) {
      std::fprintf(stderr, "atlas: cannot write %s\n", map.c_str());
      return false;
    }
    stbi_write_png_compression_level = 5;
    std::string out = dir + "/" + texture;
    if (!stbi_write_png(out.c_str(), width, height, 4, sheet.data(), width * 4)) {
      std::fprintf(stderr, "atlas: cannot write %s\n", out.c_str());
      return false;
    }
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: %s <out dir> [--edges <file>] --atlas <png>... --extras <png>... "
                 "[--pictures <png>...]\n",
                 argv[0]);
    return 2;
  }
  std::string dir = argv[1];
  std::vector<Picture> atlas, extras, own;
  std::vector<Picture>* into = &atlas;
  std::map<std::string, int> allowed;
  bool clear = true;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--edges" && i + 1 < argc) {
      clear = ReadEdges(argv[++i], allowed) && clear;
    } else if (arg == "--atlas") {
      into = &atlas;
    } else if (arg == "--extras") {
      into = &extras;
    } else if (arg == "--pictures") {
      into = &own;
    } else {
      Picture p;
      if (!Load(arg, p)) return 1;
      into->push_back(std::move(p));
    }
  }
  std::map<std::string, int> unused = allowed;
  for (const auto* sheet : {&atlas, &extras, &own})
    for (const Picture& p : *sheet) {
      auto found = allowed.find(p.id);
      clear = EdgesClear(p, found == allowed.end() ? 0 : found->second) && clear;
      unused.erase(p.id);
    }
  for (const auto& [id, sides] : unused) {
    std::fprintf(stderr, "atlas: the edges file names %s, which is not packed\n", id.c_str());
    clear = false;
  }
  if (!clear) return 1;
  {
    std::ofstream lines(dir + "/pictures.txt", std::ios::binary);
    for (const Picture& p : own) lines << p.id << ' ' << p.w << ' ' << p.h << '\n';
    if (!lines) {
      std::fprintf(stderr, "atlas: cannot write pictures.txt\n");
      return 1;
    }
  }
  // The big pieces named for extras go there first; whatever the main atlas cannot hold
  // then fills the space left on extras. Each sheet may be filled bottom-left first or best
  // fit first; the first combination that holds every picture wins.
  const int ways[] = {STBRP_HEURISTIC_Skyline_BF_sortHeight, STBRP_HEURISTIC_Skyline_BL_sortHeight};
  std::vector<Picture> rest;
  for (int a : ways) {
    for (int e : ways) {
      Sheet big("atlas.png", "map.txt", 2048, 4096, a);
      Sheet side("extras.png", "extras.txt", 2048, ExtrasHeight, e);
      rest = side.Place(extras);
      std::vector<Picture> over = big.Place(atlas);
      for (Picture& p : over) rest.push_back(std::move(p));
      rest = side.Place(std::move(rest));
      if (rest.empty()) {
        // What overflowed onto the extras goes back into the gaps the atlas has left, where it
        // fits: a screen that draws pictures of both sheets together (the floor) draws more of
        // them from one texture, in fewer and cheaper batches.
        std::vector<std::string> named;
        for (const Picture& p : extras) named.push_back(p.id);
        big.TakeInto(side, named);
        bool ok = big.Write(dir);
        ok = side.Write(dir) && ok;
        return ok ? 0 : 1;
      }
    }
  }
  for (const Picture& p : rest) std::fprintf(stderr, "atlas: no room for %s\n", p.id.c_str());
  return 1;
}
