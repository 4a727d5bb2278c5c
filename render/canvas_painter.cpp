#include "render/canvas_painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace tarragon {

namespace {

std::string_view Trim(std::string_view s) {
  const char* space = " \t\r\n\f\v";
  size_t a = s.find_first_not_of(space);
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(space);
  return s.substr(a, b - a + 1);
}

// The start of a damaged line (about 60 characters), each byte outside printable ASCII as \xNN:
// a log line stays one readable line whatever the file holds.
std::string Printable(std::string_view s) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  size_t i = 0;
  for (; i < s.size() && out.size() < 60; ++i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  if (i < s.size()) out += "...";
  return out;
}

// A whole field as a decimal integer; the atlas packer writes nothing else.
bool ParseInt(std::string_view field, int& out) {
  if (field.empty() || field.size() > 9) return false;
  size_t i = field[0] == '-' ? 1 : 0;
  if (i == field.size()) return false;
  int v = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    v = v * 10 + (field[i] - '0');
  }
  out = field[0] == '-' ? -v : v;
  return true;
}

// Ids are short names: hashed eight bytes at a time, without a division to land in the table.
inline size_t HashId(const std::string& id) {
  size_t n = id.size();
  uint64_t h = n * 0x9E3779B97F4A7C15ull;
  auto mix = [&h](uint64_t w) {
    h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 32;
  };
  mix(CanvasPainter::IdHead(id));
  size_t i = 8;
  for (; i + 8 <= n; i += 8) {
    uint64_t w;
    std::memcpy(&w, id.data() + i, 8);
    mix(w);
  }
  if (n > 8 && i < n) mix(CanvasPainter::IdTail(id));  // the last eight bytes again, overlapping
  return static_cast<size_t>(h);
}

}  // namespace

CanvasPainter::Resolved& CanvasPainter::Upsert(const std::string& id) {
  if (const Resolved* r = FindHashed(id)) return resolved[static_cast<size_t>(r - resolved.data())];
  if ((resolved.size() + 1) * 2 > slots.size()) {
    size_t size = slots.empty() ? 64 : slots.size() * 2;
    slots.assign(size, -1);
    for (size_t k = 0; k < resolved.size(); ++k) {
      size_t at = resolved[k].hash & (size - 1);
      while (slots[at] >= 0) at = (at + 1) & (size - 1);
      slots[at] = static_cast<int>(k);
    }
  }
  size_t at = HashId(id) & (slots.size() - 1);
  while (slots[at] >= 0) at = (at + 1) & (slots.size() - 1);
  slots[at] = static_cast<int>(resolved.size());
  resolved.push_back({id, {}, {}, false, 1, Source::Atlas, HashId(id)});
  return resolved.back();
}

[[gnu::noinline]] const CanvasPainter::Resolved* CanvasPainter::FindHashed(const std::string& id) {
  if (slots.empty()) return nullptr;
  size_t mask = slots.size() - 1;
  size_t hash = HashId(id);
  for (size_t at = hash & mask; slots[at] >= 0; at = (at + 1) & mask) {
    const Resolved& r = resolved[static_cast<size_t>(slots[at])];
    if (r.hash == hash && SameId(r.id, id)) return &r;
  }
  return nullptr;
}

[[gnu::noinline]] const CanvasPainter::Resolved* CanvasPainter::FindMemo(const std::string& id) {
  const Resolved* r = FindHashed(id);
  // An unknown id is not kept: it would only push out a name that is there.
  if (r) {
    Memo& m = memo[MemoAt(IdHead(id), id.size())];
    m = {IdHead(id), id.size(), static_cast<int>(r - resolved.data())};
  }
  return r;
}

void CanvasPainter::ClearAtlas() {
  uv.clear();
  ratio.clear();
  extraIds.clear();
  pictureIds.clear();
  resolved.clear();
  slots.clear();
  memo.fill({});
}

CanvasPainter::CanvasPainter(Surface& s, TextLoader loader, Warner warner)
    : surface(s), loadText(std::move(loader)), warn(std::move(warner)) {
  surface.Stack("Art/atlas", "Art/extras", AtlasHeight, ExtrasHeight);
  atlas = Checked(surface.LoadTexture("Art/atlas"), "Art/atlas");
  extras = Checked(surface.LoadTexture("Art/extras"), "Art/extras");
  arabic = surface.LoadFont("moon");
  latin = surface.LoadFont("Latin");
  // A font that is missing or damaged (the surface has said why): the other draws all the text.
  if (!arabic) arabic = latin;
  if (!latin) latin = arabic;
  ReadAtlas("map", AtlasHeight);
  ReadAtlas("extras", ExtrasHeight);
  ReadPictures();
}

CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::ReadAtlas(const std::string& file, int height) {
  std::string text;
  if (!loadText || !loadText("Art/" + file, text)) {
    if (warn) warn("atlas coordinates Art/" + file + " not found");
    return;
  }
  int malformed = 0, read = 0;
  std::string first;
  std::string_view all = Trim(text);
  while (!all.empty()) {
    size_t nl = all.find('\n');
    std::string_view line = Trim(all.substr(0, nl));
    const std::string_view whole = line;
    all = nl == std::string_view::npos ? std::string_view{} : all.substr(nl + 1);
    if (line.empty()) continue;
    std::string_view fields[9];
    int count = 0;
    while (count < 9) {
      size_t sp = line.find(' ');
      fields[count++] = line.substr(0, sp);
      if (sp == std::string_view::npos) break;
      line = line.substr(sp + 1);
    }
    int v[8];
    bool ok = count >= 5 && !fields[0].empty();
    for (int k = 0; ok && k < 4; ++k) ok = ParseInt(fields[k + 1], v[k]);
    if (!ok || v[3] <= 0) {
      if (malformed++ == 0) first = Printable(whole);
      continue;
    }
    std::string id(fields[0]);
    if (uv.count(id) && warn) {
      warn("Art/" + file + ": image id '" + Printable(id) + "' listed twice");
    }
    float x = static_cast<float>(v[0]), y = static_cast<float>(v[1]);
    float w = static_cast<float>(v[2]), h = static_cast<float>(v[3]);
    // A sheet's rows count from the top, its texture coordinates from the bottom.
    auto sheetUv = [fw = static_cast<float>(SheetWidth), fh = static_cast<float>(height)](
                       float x, float y, float w, float h) {
      return UvRect{x / fw, 1.0f - (y + h) / fh, w / fw, h / fh};
    };
    uv[id] = sheetUv(x, y, w, h);
    ratio[id] = w / h;
    if (file == "extras") extraIds.insert(id);
    Resolved& r = Upsert(id);
    // A picture of its own keeps being drawn as one, as the lookup order always had it.
    if (r.source != Source::Picture) {
      r.uv = uv[id];
      r.shown = r.uv;
      // The part that is not clear, when the line gives one that lies within the picture.
      bool shown = count == 9;
      for (int k = 4; shown && k < 8; ++k) shown = ParseInt(fields[k + 1], v[k]);
      shown = shown && v[6] > 0 && v[7] > 0 && v[4] >= v[0] && v[5] >= v[1] &&
              v[4] + v[6] <= v[0] + v[2] && v[5] + v[7] <= v[1] + v[3];
      r.cut = shown && (v[4] != v[0] || v[5] != v[1] || v[6] != v[2] || v[7] != v[3]);
      if (r.cut) {
        float sx = static_cast<float>(v[4]), sy = static_cast<float>(v[5]);
        float sw = static_cast<float>(v[6]), sh = static_cast<float>(v[7]);
        r.shown = sheetUv(sx, sy, sw, sh);
      }
      r.ratio = w / h;
      r.source = file == "extras" ? Source::Extras : Source::Atlas;
    }
    read++;
  }
  // One line for the whole file: a damaged one would otherwise fill the log with its bytes.
  if (malformed > 0 && warn) {
    warn("atlas coordinates Art/" + file + ": " + std::to_string(malformed) + " malformed line" +
         (malformed == 1 ? "" : "s") + " skipped (" + std::to_string(read) +
         " images read), the first: '" + first + "'");
  } else if (read == 0 && warn) {
    warn("atlas coordinates Art/" + file + " list no image");
  }
}

void CanvasPainter::ReadPictures() {
  std::string text;
  if (!loadText || !loadText("Art/pictures", text)) {
    if (warn) warn("picture list Art/pictures not found");
    return;
  }
  int malformed = 0;
  std::string first;
  std::string_view all = Trim(text);
  while (!all.empty()) {
    size_t nl = all.find('\n');
    std::string_view line = Trim(all.substr(0, nl));
    all = nl == std::string_view::npos ? std::string_view{} : Trim(all.substr(nl + 1));
    if (line.empty()) continue;
    size_t a = line.find(' ');
    size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
    int w = 0, h = 0;
    if (b == std::string_view::npos || a == 0 || !ParseInt(line.substr(a + 1, b - a - 1), w) ||
        !ParseInt(Trim(line.substr(b + 1)), h) || w <= 0 || h <= 0) {
      if (malformed++ == 0) first = Printable(line);
      continue;
    }
    std::string id(line.substr(0, a));
    if ((uv.count(id) || pictureIds.count(id)) && warn)
      warn("Art/pictures: image id '" + Printable(id) + "' listed twice");
    pictureIds.insert(id);
    ratio[id] = static_cast<float>(w) / static_cast<float>(h);
    Resolved& r = Upsert(id);
    r.ratio = ratio[id];
    r.source = Source::Picture;
  }
  if (malformed > 0 && warn) {
    warn("picture list Art/pictures: " + std::to_string(malformed) + " malformed line" +
         (malformed == 1 ? "" : "s") + " skipped, the first: '" + first + "'");
  }
}

TextureHandle CanvasPainter::Picture(const std::string& id) {
  // A picture that failed to load stays held too (as texture 0), so it is not read every frame.
  for (size_t k = 0; k < held.size(); ++k)
    if (!held[k].id.empty() && held[k].id == id) {
      lastHeld = k;
      return held[k].texture;
    }
  Held& slot = held[held[0].id.empty() ? 0 : held[1].id.empty() ? 1 : 1 - lastHeld];
  if (slot.texture) surface.ReleaseTexture(slot.texture);
  slot.id = id;
  slot.texture = Checked(surface.LoadTexture("Art/" + id), "Art/" + id);
  lastHeld = static_cast<size_t>(&slot - held.data());
  return slot.texture;
}

Rgba CanvasPainter::Tint(int rgb, float alpha) {
  // Most pictures keep their own colours: white needs no division (255 / 255 is exactly 1).
  if ((rgb & 0xFFFFFF) == 0xFFFFFF) return {1, 1, 1, alpha};
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}

// A damaged coordinate file must not take every frame with it: an id it failed to list draws
// nothing, and the rest of the screen (with its buttons) is still drawn.
void CanvasPainter::Unknown(const std::string& id) {
  if (reported.insert(id).second && warn) {
    warn("unknown image id '" + Printable(id) + "': nothing is drawn for it");
  }
}

TextureHandle CanvasPainter::Checked(TextureHandle texture, const std::string& name) {
  if (!texture && reported.insert(name).second && warn) {
    warn("picture " + name + " is missing or cannot be decoded: nothing is drawn for it");
  }
  return texture;
}

void CanvasPainter::Image(const std::string& id, float x, float y, float w, float h, int color) {
  surface.SetTint(Tint(color, 1));
  if (id.starts_with("room")) {
    if (id != roomId) {
      if (room) surface.ReleaseTexture(room);
      roomId = id;
      ShowRoomPart("Art/" + id);
      room = Checked(surface.LoadTexture("Art/" + id), "Art/" + id);
    }
    surface.DrawTexture(room, x, y, w, h);
    return;
  }
  const Resolved* r = Find(id);
  if (!r) return Unknown(id);
  Draw(*r, id, x, y, w, h);
}

void CanvasPainter::Draw(const Resolved& r, const std::string& id, float x, float y, float w,
                         float h) {
  if (r.source == Source::Picture) {
    surface.DrawTexture(Picture(id), x, y, w, h);
    return;
  }
  TextureHandle sheet = r.source == Source::Extras ? extras : atlas;
  if (r.cut)
    surface.DrawTextureShown(sheet, r.uv, r.shown, x, y, w, h);
  else
    surface.DrawTexturePart(sheet, r.uv, x, y, w, h);
}

void CanvasPainter::Fitted(const std::string& id, float cx, float cy, float width, int color) {
  // A room picture is not in the tables: it takes the long way, as it always did.
  if (id.starts_with("room")) return Painter::Fitted(id, cx, cy, width, color);
  const Resolved* r = Find(id);
  surface.SetTint(Tint(color, 1));
  if (!r) return Unknown(id);
  float height = FittedHeight(width, r->ratio);
  Draw(*r, id, cx - width / 2, cy - height / 2, width, height);
}

void CanvasPainter::Prepare(const std::string& id) {
  if (!id.starts_with("room") || id == roomId) return;
  if (room) surface.ReleaseTexture(room);
  roomId = id;
  ShowRoomPart("Art/" + id);
  room = surface.LoadTextureAhead("Art/" + id);
}

void CanvasPainter::RoomShows(float width, float height) {
  float part[2] = {width, height};
  bool more = false;
  for (int k = 0; k < 2; ++k) {
    float p = std::clamp(part[k], 0.0f, 1.0f);
    roomShows[k] = p > 0 ? p : 1;
    more = more || roomShows[k] > roomPart[k] + 1e-4f;
  }
  // A wing opened on the floor shows more of the room than is held: it is read again.
  if (room && more) {
    surface.ReleaseTexture(room);
    room = 0;
    std::string id = roomId;
    roomId.clear();
    Prepare(id);
  }
}

void CanvasPainter::ShowRoomPart(const std::string& name) {
  roomPart[0] = roomShows[0], roomPart[1] = roomShows[1];
  // Normalised from the bottom-left: the middle of the width, the top of the height.
  surface.ShowPart(name, {(1 - roomPart[0]) / 2, 1 - roomPart[1], roomPart[0], roomPart[1]});
}

void CanvasPainter::Box(float x, float y, float w, float h, int color, float radius,
                        float opacity) {
  surface.SetTint({});
  surface.FillRoundRect(x, y, w, h, radius, Tint(color, opacity));
}

float CanvasPainter::Ratio(const std::string& id) {
  const Resolved* r = Find(id);
  if (!r) {
    Unknown(id);
    return 1;
  }
  return r->ratio;
}

float CanvasPainter::MeasureRuns(std::string_view value, bool rtl) {
  std::string text(value);
  SplitRuns(text, rtl, spans);
  return MeasureSpans(text);
}

float CanvasPainter::MeasureSpans(const std::string& value) {
  float m = 0;
  for (RunSpan& run : spans) {
    FontHandle font = run.arabic ? arabic : latin;
    if (run.length == value.size()) {
      run.width = surface.MeasureLabel(font, value, style.fontSize);
    } else {
      content.assign(value, run.start, run.length);
      run.width = surface.MeasureLabel(font, content, style.fontSize);
    }
    m += run.width;
  }
  return m;
}

bool CanvasPainter::Break(const std::string& text, float size, float width, std::string& top,
                          std::string& bottom) {
  auto found = breaks.find(text);
  if (found == breaks.end() || found->second.size != size || found->second.width != width) {
    if (breaks.size() > 256) breaks.clear();
    Broken b{size, width, std::string::npos};
    float rounded = std::nearbyint(size);
    if (!(rounded < 4096.0f)) rounded = 4096.0f;
    style.fontSize = std::max(9, static_cast<int>(rounded));
    // On one line the text shrinks by width / whole, to a whole font size as Text rounds it;
    // broken, by width / the wider of its lines.
    const float font = static_cast<float>(style.fontSize);
    float best = MeasureRuns(text, IsRightToLeft(text));
    if (width > 0 && width < best && std::floor(font * width / best) < Readable * font) {
      for (size_t at = text.find(' '); at != std::string::npos; at = text.find(' ', at + 1)) {
        const size_t end = text.find_first_not_of(' ', at);
        if (at == 0 || end == std::string::npos) continue;
        const std::string_view before = std::string_view(text).substr(0, at);
        const std::string_view after = std::string_view(text).substr(end);
        const float wider = std::max(MeasureRuns(before, IsRightToLeft(before)),
                                     MeasureRuns(after, IsRightToLeft(after)));
        if (wider < best) best = wider, b.at = at;
        at = end - 1;
      }
    }
    found = breaks.insert_or_assign(text, b).first;
  }
  const size_t at = found->second.at;
  if (at == std::string::npos) return false;
  const size_t end = text.find_first_not_of(' ', at);
  // Shaped right-to-left text runs from the right: its end is read first.
  const bool rtl = IsRightToLeft(text);
  (rtl ? bottom : top).assign(text, 0, at);
  (rtl ? top : bottom).assign(text, end, std::string::npos);
  return true;
}

void CanvasPainter::Text(const std::string& value, float x, float y, float size, int color,
                         float width) {
  if (value.empty()) return;
  bool rtl = IsRightToLeft(value);
  Rgba ink = Tint(color, 1);
  // Halves round to even, as the nominal sizes of the screens expect (22.5 gives 22).
  float rounded = std::nearbyint(size);
  if (!(rounded < 4096.0f)) rounded = 4096.0f;  // also a NaN: no screen needs more
  style.fontSize = std::max(9, static_cast<int>(rounded));
  // Split once; the widths of the last measuring are those the runs are drawn at.
  SplitRuns(value, rtl, spans);
  float m = MeasureSpans(value);
  if (width < m) {
    float shrunk = std::floor(static_cast<float>(style.fontSize) * width / m);
    style.fontSize = shrunk > 7.0f ? static_cast<int>(shrunk) : 7;
    m = MeasureSpans(value);
  }
  surface.SetTint({});
  float cx = x - m / 2;
  for (const RunSpan& run : spans) {
    FontHandle font = run.arabic ? arabic : latin;
    const std::string* text = &value;
    if (run.length != value.size()) {
      content.assign(value, run.start, run.length);
      text = &content;
    }
    surface.DrawLabel(font, *text, cx, y - 1.5f * size, run.width + 2, 3 * size, style.fontSize,
                      ink);
    cx += run.width;
  }
}

void CanvasPainter::Backdrop(int zone, bool dim, float screenWidth, float screenHeight) {
  int w = static_cast<int>(std::lround(screenWidth)),
      h = static_cast<int>(std::lround(screenHeight));
  // The sky is kept at the size this screen shows it; a screen grown past that (a window made
  // fullscreen) reads it again, so it never shows blurred.
  if (zone != skyZone || w > skyWidth || h > skyHeight) {
    if (sky) surface.ReleaseTexture(sky);
    std::string name = "Art/sky" + std::to_string(zone);
    sky = Checked(surface.LoadCover(name, w, h), name);
    // The room of the realm left goes with its sky: only the realm on screen stays resident.
    if (zone != skyZone && room && roomId != "room" + std::to_string(zone)) {
      surface.ReleaseTexture(room);
      room = 0;
      roomId.clear();
    }
    skyZone = zone;
    skyWidth = w;
    skyHeight = h;
  }
  surface.SetTint(dim ? Rgba{0.48f, 0.48f, 0.48f, 1} : Rgba{});
  surface.DrawTextureCover(sky, 0, 0, screenWidth, screenHeight);
  surface.SetTint({});
}

}  // namespace tarragon
