#pragma once
// Headless host: the whole core with no window, GPU or audio. It keeps preferences in memory,
// records what would be drawn and played, and reads resources from the data folder.
//
// Implements: screen size and safe area (set by the script), touch and mouse of one frame, the
//   back key, frame time, text resources, texture and font loading (existence only), a recording
//   drawing layer, audio bookkeeping (clips, one-shots, music state), preferences, a settable date,
//   clipboard and links (recorded), warnings (kept).
// Lacks: real pixels and real sound.
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "app/host.h"

namespace tarragon::headless {

class RecordingSurface : public Surface {
 public:
  explicit RecordingSurface(std::string dataDir) : data(std::move(dataDir)) {}
  TextureHandle LoadTexture(const std::string& name) override;
  void ReleaseTexture(TextureHandle texture) override;
  FontHandle LoadFont(const std::string& name) override;
  Transform GetTransform() override { return transform; }
  void SetTransform(const Transform& t) override { transform = t; }
  Rgba GetTint() override { return tint; }
  void SetTint(const Rgba& t) override { tint = t; }
  void BeginClip(float, float, float, float) override { clips++; }
  void EndClip() override { clips--; }
  void DrawTexture(TextureHandle, float, float, float, float) override { drawCalls++; }
  void DrawTextureCover(TextureHandle, float, float, float, float) override { drawCalls++; }
  void DrawTexturePart(TextureHandle, const UvRect&, float, float, float, float) override {
    drawCalls++;
  }
  void FillRoundRect(float, float, float, float, float, const Rgba&) override { drawCalls++; }
  void DrawLabel(FontHandle, const std::string&, float, float, float, float, int,
                 const Rgba&) override {
    drawCalls++;
  }
  // Without a font rasteriser, a glyph is taken as 0.55 of the size wide.
  float MeasureLabel(FontHandle font, const std::string& text, int size) override;

  std::string data;
  Transform transform;
  Rgba tint;
  int clips = 0;
  long drawCalls = 0;
  int nextHandle = 1;
  std::map<TextureHandle, std::string> textures;  // live textures by handle
  std::vector<std::string> loads;                 // every texture load, in order
};

using PrefValue = std::variant<std::string, int>;

class HeadlessHost : public Host {
 public:
  explicit HeadlessHost(std::string dataDir);

  int ScreenWidth() override { return screenWidth; }
  int ScreenHeight() override { return screenHeight; }
  PixelRect SafeArea() override { return safe; }
  bool BackPressed() override { return back; }
  int TouchCount() override { return touchCount; }
  TouchPoint FirstTouch() override { return touch; }
  MouseButton Mouse() override { return mouse; }
  float FrameTime() override { return frameTime; }
  Surface& Drawing() override { return surface; }
  bool LoadText(const std::string& name, std::string& out) override;

  ClipHandle CreateClip(const std::string& name, const std::vector<float>& samples) override;
  ClipHandle LoadClip(const std::string& name) override;
  void DestroyClip(ClipHandle clip) override;
  void PlayOnce(ClipHandle clip, float volume) override;
  void MusicSetClip(ClipHandle clip) override { musicClip = clip; }
  void MusicPlay() override {
    musicPlaying = musicClip != 0;
    musicPaused = false;
    musicStarts++;
  }
  void MusicPause() override { musicPaused = true; }
  void MusicResume() override { musicPaused = false; }
  void MusicSetVolume(float v) override { musicVolume = v; }
  float MusicVolume() override { return musicVolume; }
  void MusicSetPitch(float p) override { musicPitch = p; }
  void MusicSetLoop(bool loop) override { musicLoop = loop; }

  bool HasKey(const std::string& key) override { return prefs.count(key) > 0; }
  std::string GetString(const std::string& key, const std::string& fallback) override;
  void SetString(const std::string& key, const std::string& value) override { prefs[key] = value; }
  int GetInt(const std::string& key, int fallback) override;
  void SetInt(const std::string& key, int value) override { prefs[key] = value; }
  void Flush() override { flushes++; }
  StoreTrouble SaveTrouble() override { return trouble; }

  int LocalDate() override { return date; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }
  void Warn(const std::string& message) override { warnings.push_back(message); }

  std::string data;
  RecordingSurface surface;
  int screenWidth = 1080, screenHeight = 2400;
  PixelRect safe{0, 0, 1080, 2400};
  bool back = false;
  int touchCount = 0;
  TouchPoint touch;
  MouseButton mouse;
  float frameTime = 0;

  struct Clip {
    std::string name;
    size_t samples = 0;
  };
  std::map<ClipHandle, Clip> liveClips;
  int nextClip = 1;
  std::vector<ClipHandle> played;  // one-shots since the last read
  ClipHandle musicClip = 0;
  bool musicPlaying = false, musicPaused = false, musicLoop = false;
  float musicVolume = 0, musicPitch = 1;
  int musicStarts = 0;  // plays from the beginning

  std::map<std::string, PrefValue> prefs;
  int flushes = 0;
  StoreTrouble trouble = StoreTrouble::None;  // what the next SaveTrouble reports
  int date = 20260101;
  std::string clipboard;
  std::vector<std::string> opened;
  std::vector<std::string> warnings;
};

}  // namespace tarragon::headless
