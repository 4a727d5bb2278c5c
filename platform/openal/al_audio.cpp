/*
 * Plays one music source and a pool of effect sources through OpenAL, with integer handles that
 * map to buffers. The object is either waiting for Open, open with a context, or silent with
 * neither. While waiting, samples collect in kept and music settings in fields; Open turns both
 * into buffers and source state. A failed set-up or a lost device ends in GoSilent, which leaves
 * the handles registered with buffer 0. A music request that finds no buffer is remembered in
 * musicWanted until Open or FillSong supplies one.
 */
#include "platform/openal/al_audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#ifndef ALC_CONNECTED
// The token Check queries belongs to the ALC_EXT_disconnect extension, and some headers do not
// define it.
#define ALC_CONNECTED 0x313
#endif

namespace tarragon {

AlAudio::AlAudio(Warner w, bool enabled, bool openNow) : warn(std::move(w)) {
  if (!enabled) return;
  if (!openNow) {
    waiting = true;
    return;
  }
  OpenDevice();
}

void AlAudio::OpenDevice() {
  device = alcOpenDevice(nullptr);
  if (!device) {
    GoSilent("no audio device; the game runs without sound");
    return;
  }
  context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    // GoSilent also destroys a context that was created but could not be made current.
    GoSilent("audio device could not be opened; the game runs without sound");
    return;
  }
  alListener3f(AL_POSITION, 0, 0, 0);
  alListenerf(AL_GAIN, 1);
  alGenSources(1, &music);
  // Music is not placed in space: relative to the listener, at the listener, no roll-off.
  alSourcei(music, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(music, AL_POSITION, 0, 0, 0);
  alSourcef(music, AL_ROLLOFF_FACTOR, 0);
  alSourcef(music, AL_GAIN, musicVolume);
  alGenSources(EffectSources, effects);
  for (ALuint s : effects) {
    alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(s, AL_POSITION, 0, 0, 0);
    alSourcef(s, AL_ROLLOFF_FACTOR, 0);
  }
  if (alGetError() != AL_NO_ERROR) GoSilent("audio set-up failed; the game runs without sound");
}

// Clearing waiting first makes this a one-time step even when the device fails: the object is then
// silent, and the held samples are freed on return.
void AlAudio::Open() {
  if (!waiting) return;
  waiting = false;
  std::unordered_map<int, Kept> held = std::move(kept);
  // A moved-from map has unspecified contents, so it is emptied explicitly.
  kept.clear();
  OpenDevice();
  if (!context) return;  // silent: the handles stay and play nothing
  for (auto& [handle, k] : held)
    buffers[handle] = MakeBuffer(k.pcm.data(), k.pcm.size(), k.channels, k.rate);
  alSourcef(music, AL_GAIN, musicVolume);
  alSourcef(music, AL_PITCH, musicPitch);
  alSourcei(music, AL_LOOPING, musicLoop ? AL_TRUE : AL_FALSE);
  // musicClip is either 0 or a registered handle, so indexing buffers here adds no entry. Its
  // buffer is still 0 if the song has not arrived; FillSong then attaches and starts it.
  if (musicClip && buffers[musicClip]) {
    alSourcei(music, AL_BUFFER, static_cast<ALint>(buffers[musicClip]));
    // A request paused while waiting has moved to musicWantedAfterPause, so the clip is attached
    // here but stays quiet until MusicResume.
    if (musicWanted) {
      musicWanted = false;
      alSourcePlay(music);
    }
  }
}

// Teardown runs from users to owners: sources let go of their buffers before those are deleted,
// and the context goes before its device. After GoSilent both pointers are null and nothing is
// left to do.
AlAudio::~AlAudio() {
  if (context) {
    alSourceStop(music);
    alSourceStopv(EffectSources, effects);
    alSourcei(music, AL_BUFFER, 0);
    for (ALuint s : effects) alSourcei(s, AL_BUFFER, 0);
    alDeleteSources(1, &music);
    alDeleteSources(EffectSources, effects);
    for (auto& [handle, buffer] : buffers)
      if (buffer) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
  if (device) alcCloseDevice(device);
}

void AlAudio::GoSilent(const std::string& why) {
  if (warn) warn(why);
  if (context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    context = nullptr;
  }
  if (device) {
    alcCloseDevice(device);
    device = nullptr;
  }
  // The buffers died with the context; the handles stay valid and play nothing.
  for (auto& [handle, buffer] : buffers) buffer = 0;
  music = 0;
  std::fill(std::begin(effects), std::end(effects), 0u);
}

void AlAudio::Check() {
  // The countdown starts at 0, so the first call with a context asks the device; it is then set to
  // 60, so the next 59 calls return here and the 60th asks again.
  if (!context || --checkCountdown > 0) return;
  checkCountdown = 60;
  if (!alcIsExtensionPresent(device, "ALC_EXT_disconnect")) return;
  ALCint connected = 1;
  alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
  if (!connected) GoSilent("audio device lost; the game goes on without sound");
}

// Handles count up from 1 and are not reused, which leaves 0 free to mean no clip.
int AlAudio::NewHandle(ALuint buffer) {
  int handle = nextHandle++;
  buffers[handle] = buffer;
  return handle;
}

// Needs a current context. count is samples over all channels, not frames: 100 stereo frames are
// 200 samples, or 400 bytes. Returns 0 on failure, which the rest of the class treats as a clip
// with nothing to play.
ALuint AlAudio::MakeBuffer(const int16_t* pcm, size_t count, int channels, int rate) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm,
               static_cast<ALsizei>(count * 2), rate);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    buffer = 0;
  }
  return buffer;
}

int AlAudio::CreateClip(const std::vector<float>& samples) {
  if (!context && !waiting) return NewHandle(0);
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    // NaN and infinities become silence, since clamp cannot repair NaN and lround has no defined
    // result for it. Finite values scale evenly: 1 gives 32767, -1 gives -32767 and 0.5 gives
    // 16384.
    float v = std::isfinite(samples[i]) ? std::clamp(samples[i], -1.0f, 1.0f) : 0.0f;
    pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
  if (waiting) {
    int handle = NewHandle(0);
    kept[handle] = Kept{std::move(pcm), 1, 22050};
    return handle;
  }
  return NewHandle(MakeBuffer(pcm.data(), pcm.size(), 1, 22050));
}

ALuint AlAudio::SongBuffer(const DecodedSong& song) {
  // Widening frames before the multiplication keeps a long song from overflowing int.
  return MakeBuffer(song.samples.get(), static_cast<size_t>(song.frames) * song.channels,
                    song.channels, song.rate);
}

// Copies the samples, because the caller's song still owns its own and may free them before Open.
void AlAudio::Keep(int clip, const DecodedSong& song) {
  const short* p = song.samples.get();
  kept[clip] = Kept{std::vector<int16_t>(p, p + static_cast<size_t>(song.frames) * song.channels),
                    song.channels, song.rate};
}

int AlAudio::LoadSong(const DecodedSong& song) {
  if (song.Empty()) return 0;
  int handle = NewHandle(context ? SongBuffer(song) : 0);
  if (waiting) Keep(handle, song);
  return handle;
}

int AlAudio::CreatePending() {
  return NewHandle(0);
}

bool AlAudio::FillSong(int clip, const DecodedSong& song) {
  auto it = buffers.find(clip);
  // A clip that already has a buffer is refused, so a song cannot be replaced under a source that
  // plays it.
  if (it == buffers.end() || it->second || song.Empty()) return false;
  if (waiting) {
    if (kept.count(clip)) return false;  // filled once
    Keep(clip, song);
    return true;
  }
  // In silent mode the song is accepted and dropped, and the caller sees success.
  if (!context) return true;
  it->second = SongBuffer(song);
  if (clip == musicClip && it->second) {
    alSourcei(music, AL_BUFFER, static_cast<ALint>(it->second));
    if (musicWanted) {
      musicWanted = false;
      alSourcePlay(music);
    }
  }
  return it->second != 0;
}

void AlAudio::DestroyClip(int clip) {
  auto it = buffers.find(clip);
  if (it == buffers.end()) return;
  // Forgetting the handle here keeps later buffers[musicClip] lookups from adding an entry for a
  // destroyed clip.
  if (clip == musicClip) musicClip = 0;
  kept.erase(clip);
  if (context && it->second) {
    // A buffer still queued on a source cannot be deleted: take it off first.
    auto detach = [&](ALuint source) {
      ALint current = 0;
      alGetSourcei(source, AL_BUFFER, &current);
      if (static_cast<ALuint>(current) == it->second) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
      }
    };
    detach(music);
    for (ALuint s : effects) detach(s);
    alDeleteBuffers(1, &it->second);
  }
  buffers.erase(it);
}

void AlAudio::PlayOnce(int clip, float volume) {
  Check();
  auto it = buffers.find(clip);
  if (!context || it == buffers.end() || !it->second) return;
  // A free source if there is one, else the one started longest ago.
  ALuint source = 0;
  for (int k = 0; k < EffectSources; ++k) {
    ALint state = 0;
    alGetSourcei(effects[k], AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
      source = effects[k];
      break;
    }
  }
  if (!source) {
    // With every source busy, the pool is taken over in turn: index 7 is followed by (7 + 1) % 8 =
    // 0. The index moves only on a takeover, not when a free source is found.
    source = effects[nextEffect];
    nextEffect = (nextEffect + 1) % EffectSources;
  }
  alSourceStop(source);
  alSourcei(source, AL_BUFFER, static_cast<ALint>(it->second));
  alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  alSourcePlay(source);
}

// An unknown handle counts as no clip. Both pending play requests are dropped, so the new clip
// needs its own MusicPlay.
void AlAudio::MusicSetClip(int clip) {
  musicClip = buffers.count(clip) ? clip : 0;
  musicWanted = musicWantedAfterPause = false;
  if (!context) return;
  // OpenAL refuses to change the buffer of a playing or paused source, so the stop comes first.
  alSourceStop(music);
  alSourcei(music, AL_BUFFER, musicClip ? static_cast<ALint>(buffers[musicClip]) : 0);
}

void AlAudio::MusicPlay() {
  Check();
  if ((!context && !waiting) || !musicClip) return;
  if (!buffers[musicClip]) {
    musicWanted = true;
    return;
  }
  // Playing a paused source would continue from where it stopped; rewinding makes MusicPlay start
  // from the beginning.
  alSourceRewind(music);
  alSourcePlay(music);
}

void AlAudio::MusicPause() {
  if (!context && !waiting) return;
  // Asked to play but its song (or the device) still coming: it starts on resume, not while
  // paused.
  if (musicWanted) musicWanted = false, musicWantedAfterPause = true;
  if (waiting) return;
  ALint state = 0;
  alGetSourcei(music, AL_SOURCE_STATE, &state);
  if (state == AL_PLAYING) alSourcePause(music);
}

// Two cases: a request parked by MusicPause starts now, or goes back to musicWanted if there is
// still no buffer; otherwise only a source that is really paused continues, so stopped music is
// not restarted.
void AlAudio::MusicResume() {
  if (!context && !waiting) return;
  if (musicWantedAfterPause) {
    musicWantedAfterPause = false;
    musicWanted = true;
    if (musicClip && buffers[musicClip] && context) {
      musicWanted = false;
      alSourcePlay(music);
    }
    return;
  }
  if (!context) return;
  ALint state = 0;
  alGetSourcei(music, AL_SOURCE_STATE, &state);
  if (state == AL_PAUSED) alSourcePlay(music);
}

void AlAudio::MusicSetVolume(float volume) {
  // The field is updated even without a context, so MusicVolume answers correctly and Open can
  // apply the value later.
  musicVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  if (context) alSourcef(music, AL_GAIN, musicVolume);
}

void AlAudio::MusicSetPitch(float pitch) {
  // OpenAL accepts only positive pitch, so anything else falls back to normal speed.
  musicPitch = std::isfinite(pitch) && pitch > 0 ? pitch : 1.0f;
  if (context) alSourcef(music, AL_PITCH, musicPitch);
}

void AlAudio::MusicSetLoop(bool loop) {
  musicLoop = loop;
  if (context) alSourcei(music, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

}  // namespace tarragon
