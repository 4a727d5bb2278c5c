#pragma once
// Playback for the shell on OpenAL (OpenAL Soft on the desktop, emscripten's over Web Audio in
// a browser).
//
// Implements: a listener, one non-spatial music source (loop, volume, pitch, pause, resume),
// a pool of effect sources so one-shots overlap, mono float clips as 16-bit PCM at 22050 Hz,
// songs decoded by the host (a clip may be made first and its song filled in later, when the
// host decodes off the main path), a device opened later than the playback was made (a browser
// lets sound start only from a gesture, and making its audio context costs the first frame
// time): clips, songs and the music's settings are kept until then and handed over, and a silent
// mode: with no device, or once the device is lost, every call still succeeds (clips keep their
// handles) and nothing is heard, after one warning.
// Lacks: streaming (the song is decoded whole), 3D positions, effects, reading files.
#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/openal/song.h"

namespace tarragon {

class AlAudio {
 public:
  using Warner = std::function<void(const std::string&)>;
  static constexpr int EffectSources = 8;

  // `openNow` false: no device until Open(); until then nothing is heard and everything asked
  // for is kept for it.
  AlAudio(Warner warn, bool enabled = true, bool openNow = true);
  ~AlAudio();
  AlAudio(const AlAudio&) = delete;
  AlAudio& operator=(const AlAudio&) = delete;

  bool Audible() const { return context != nullptr; }
  // Opens the device of a playback made with `openNow` false (once; later calls do nothing).
  void Open();
  bool Opened() const { return !waiting; }
  // Notices a device that went away (unplugged headphones with no fallback, a dead server).
  void Check();

  int CreateClip(const std::vector<float>& samples);
  int LoadSong(const DecodedSong& song);  // 0 when the song is empty
  // A clip whose song comes later through FillSong; silent until then.
  int CreatePending();
  // The song of a clip made by CreatePending; when the music source holds that clip and was
  // asked to play, it starts now. False when the clip is unknown or the song empty.
  bool FillSong(int clip, const DecodedSong& song);
  void DestroyClip(int clip);
  void PlayOnce(int clip, float volume);
  void MusicSetClip(int clip);
  void MusicPlay();
  void MusicPause();
  void MusicResume();
  void MusicSetVolume(float volume);
  float MusicVolume() const { return musicVolume; }
  void MusicSetPitch(float pitch);
  void MusicSetLoop(bool loop);

 private:
  void OpenDevice();
  void GoSilent(const std::string& why);
  int NewHandle(ALuint buffer);
  static ALuint MakeBuffer(const int16_t* pcm, size_t count, int channels, int rate);
  static ALuint SongBuffer(const DecodedSong& song);
  // Samples of a clip made before the device opened, in the form its buffer takes them.
  struct Kept {
    std::vector<int16_t> pcm;
    int channels = 1, rate = 22050;
  };
  void Keep(int clip, const DecodedSong& song);

  Warner warn;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint music = 0;
  ALuint effects[EffectSources] = {};
  int nextEffect = 0;
  int musicClip = 0;
  float musicVolume = 1, musicPitch = 1;
  bool musicLoop = false;
  bool musicWanted = false;  // MusicPlay was asked for while the clip had no song yet
  bool musicWantedAfterPause = false;
  std::unordered_map<int, ALuint> buffers;  // a clip handle to its buffer (0 while silent)
  bool waiting = false;                     // made with `openNow` false and not opened yet
  std::unordered_map<int, Kept> kept;       // while waiting: the samples of each clip that has some
  int nextHandle = 1;
  int checkCountdown = 0;
};

}  // namespace tarragon
