/*
 * Looks up resources in the data folder, hands out handles and keeps the books on textures, clips
 * and preferences. Loading a texture, font or clip tests that its file can be opened, and a miss
 * gives handle 0. Live textures and clips sit in maps from which releasing or destroying erases
 * them, and PlayOnce consults the clip map before it records a sound.
 */
#include "platform/headless/headless_host.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

namespace tarragon::headless {

namespace {

// On failure `out` keeps its old content; an empty file succeeds and gives an empty string.
bool ReadFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

bool Exists(const std::string& path) { return std::ifstream(path).good(); }

// Packs the local date as yyyymmdd: 5 March 2026 has tm_year 126 and tm_mon 2, which gives
// 20260305.
int Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

}  // namespace

// The request is logged before the existence test, so `loads` also lists names that had no file.
// Textures and fonts draw from one counter, so their handles do not collide.
TextureHandle RecordingSurface::LoadTexture(const std::string& name) {
  loads.push_back(name);
  if (!Exists(data + "/" + name + ".png")) return 0;
  int h = nextHandle++;
  textures[h] = name;
  return h;
}

void RecordingSurface::ReleaseTexture(TextureHandle texture) { textures.erase(texture); }

FontHandle RecordingSurface::LoadFont(const std::string& name) {
  return Exists(data + "/" + name + ".ttf") ? nextHandle++ : 0;
}

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx). "né" is three bytes but two
// glyphs, so at size 20 it measures 0.55 * 20 * 2 = 22.
float RecordingSurface::MeasureLabel(FontHandle, const std::string& text, int size) {
  size_t glyphs = 0;
  for (unsigned char c : text) {
    if ((c & 0xC0) != 0x80) glyphs++;
  }
  return 0.55f * static_cast<float>(size) * static_cast<float>(glyphs);
}

// `data` is declared before `surface`, so it copies the path before the move empties it. Today()
// replaces the header's fixed date.
HeadlessHost::HeadlessHost(std::string dataDir)
    : data(dataDir), surface(std::move(dataDir)), date(Today()) {}

bool HeadlessHost::LoadText(const std::string& name, std::string& out) {
  return ReadFile(data + "/" + name + ".txt", out);
}

ClipHandle HeadlessHost::CreateClip(const std::string& name, const std::vector<float>& samples) {
  int h = nextClip++;
  liveClips[h] = {name, samples.size()};
  return h;
}

ClipHandle HeadlessHost::LoadClip(const std::string& name) {
  if (!Exists(data + "/" + name + ".ogg")) return 0;
  int h = nextClip++;
  liveClips[h] = {name, 0};
  return h;
}

// Destroying the clip set as music also stops the music, so no dead handle stays behind in
// musicClip.
void HeadlessHost::DestroyClip(ClipHandle clip) {
  liveClips.erase(clip);
  if (musicClip == clip) {
    musicClip = 0;
    musicPlaying = false;
  }
}

void HeadlessHost::PlayOnce(ClipHandle clip, float) {
  if (liveClips.count(clip)) played.push_back(clip);
}

// A key stored with the other type counts as absent: GetString on an integer gives the fallback,
// not its digits. GetInt mirrors this.
std::string HeadlessHost::GetString(const std::string& key, const std::string& fallback) {
  auto it = prefs.find(key);
  if (it == prefs.end()) return fallback;
  if (auto s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

int HeadlessHost::GetInt(const std::string& key, int fallback) {
  auto it = prefs.find(key);
  if (it == prefs.end()) return fallback;
  if (auto i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

}  // namespace tarragon::headless
