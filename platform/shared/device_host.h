#pragma once
// What the desktop and browser hosts implement alike: the pointer part of Host from a
// PointerQueue and the sound part by handing each request to the OpenAL playback.
//
// Implements: TouchCount, FirstTouch and Mouse from `pointer` (the host feeds it its events and
// calls NextFrame once a frame); CreateClip, DestroyClip, PlayOnce and every music call on
// `audio`, which the host opens before the first frame.
// Also WarnOnce, over the host's own Warn.
// Lacks: LoadClip (each host decodes its songs its own way) and everything else of Host.
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/host.h"
#include "platform/openal/al_audio.h"
#include "platform/shared/pointer_queue.h"

namespace tarragon {

class DeviceHost : public Host {
 public:
  int TouchCount() override { return pointer.TouchCount(); }
  TouchPoint FirstTouch() override { return pointer.FirstTouch(); }
  tarragon::MouseButton Mouse() override { return pointer.Mouse(); }

  // The name only labels a clip in the headless host's records; playback needs the samples alone.
  ClipHandle CreateClip(const std::string&, const std::vector<float>& samples) override {
    return audio->CreateClip(samples);
  }
  void DestroyClip(ClipHandle clip) override { audio->DestroyClip(clip); }
  void PlayOnce(ClipHandle clip, float volume) override { audio->PlayOnce(clip, volume); }
  void MusicSetClip(ClipHandle clip) override { audio->MusicSetClip(clip); }
  void MusicPlay() override { audio->MusicPlay(); }
  void MusicPause() override { audio->MusicPause(); }
  void MusicResume() override { audio->MusicResume(); }
  void MusicSetVolume(float volume) override { audio->MusicSetVolume(volume); }
  float MusicVolume() override { return audio->MusicVolume(); }
  void MusicSetPitch(float pitch) override { audio->MusicSetPitch(pitch); }
  void MusicSetLoop(bool loop) override { audio->MusicSetLoop(loop); }

  // Warns once for each distinct message (a fault repeated every frame is told once).
  void WarnOnce(const std::string& message) {
    if (warned.insert(message).second) Warn(message);
  }

 protected:
  PointerQueue pointer;
  std::unique_ptr<AlAudio> audio;

 private:
  std::unordered_set<std::string> warned;
};

}  // namespace tarragon
