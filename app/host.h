#pragma once
// The platform facilities the shell asks for, and nothing else. The desktop and headless hosts
// implement this; the core never includes a window, GPU, audio or file-system header.
#include <cstdint>
#include <string>
#include <vector>

#include "render/surface.h"

namespace tarragon {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct TouchPoint {
  TouchPhase phase = TouchPhase::Began;
  float x = 0, y = 0;  // pixels, y counted up from the bottom edge
};

struct MouseButton {
  float x = 0, y = 0;  // pixels, y counted up from the bottom edge
  bool pressed = false, held = false, released = false;
};

struct PixelRect {
  float x = 0, y = 0, width = 0, height = 0;  // y counted up from the bottom edge
};

using ClipHandle = int;  // 0 means none

// Why the preference store did not reach permanent storage at its latest write.
enum class StoreTrouble { None, ReadOnly, Full, Failed };

class Host {
 public:
  virtual ~Host() = default;

  // Screen and input of the current frame.
  virtual int ScreenWidth() = 0;
  virtual int ScreenHeight() = 0;
  virtual PixelRect SafeArea() = 0;
  virtual bool BackPressed() = 0;
  virtual int TouchCount() = 0;
  virtual TouchPoint FirstTouch() = 0;
  virtual MouseButton Mouse() = 0;
  virtual float FrameTime() = 0;  // real seconds since the last frame

  // The immediate-mode drawing layer.
  virtual Surface& Drawing() = 0;

  // Game resources by name ("Dictionary", "Forms", "Art/map"). False when missing.
  virtual bool LoadText(const std::string& name, std::string& out) = 0;

  // Audio: mono clips at 22050 Hz, one looping music source, one-shot effects.
  virtual ClipHandle CreateClip(const std::string& name, const std::vector<float>& samples) = 0;
  virtual ClipHandle LoadClip(const std::string& name) = 0;  // 0 when missing
  virtual void DestroyClip(ClipHandle clip) = 0;
  virtual void PlayOnce(ClipHandle clip, float volume) = 0;
  virtual void MusicSetClip(ClipHandle clip) = 0;
  virtual void MusicPlay() = 0;  // from the beginning
  virtual void MusicPause() = 0;
  virtual void MusicResume() = 0;
  virtual void MusicSetVolume(float volume) = 0;
  virtual float MusicVolume() = 0;
  virtual void MusicSetPitch(float pitch) = 0;
  virtual void MusicSetLoop(bool loop) = 0;

  // Preference store.
  virtual bool HasKey(const std::string& key) = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual int GetInt(const std::string& key, int fallback) = 0;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void Flush() = 0;
  // The outcome of the latest write to permanent storage; a host that writes in the background
  // reports it once known, so the shell asks every frame.
  virtual StoreTrouble SaveTrouble() = 0;

  // Everything else.
  virtual int LocalDate() = 0;  // yyyymmdd
  virtual void SetClipboard(const std::string& text) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Warn(const std::string& message) = 0;
};

}  // namespace tarragon
