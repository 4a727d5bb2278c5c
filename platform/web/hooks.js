// Appended to the game's own script (emcc --post-js): what needs the module's inside (the heap,
// the OpenAL context): the song handed to the game, pictures that arrived, sound unlocked by the
// first touch or key and held while the page is hidden, and the test hooks of window.tarragon
// (platform/web/README.md).
'use strict';

(function () {
  function withText(text, f) {
    const n = lengthBytesUTF8(text) + 1;
    const p = _malloc(n);
    stringToUTF8(text, p, n);
    try {
      return f(p);
    } finally {
      _free(p);
    }
  }

  Module.tarragonArrived = (name) => withText(name, (p) => _tarragon_picture_arrived(p));
  Module.tarragonSharper = (name) => withText(name, (p) => _tarragon_picture_sharper(p));

  // A decoded AudioBuffer as 16-bit interleaved samples in the heap, taken over by the game.
  Module.tarragonSong = (clip, audio) => {
    const channels = Math.min(2, audio.numberOfChannels);
    const frames = audio.length;
    const p = _malloc(Math.max(2, frames * channels * 2));
    const out = HEAP16.subarray(p >> 1, (p >> 1) + frames * channels);
    for (let c = 0; c < channels; c++) {
      const data = audio.getChannelData(c);
      for (let i = 0; i < frames; i++) {
        const v = Math.max(-1, Math.min(1, data[i]));
        out[i * channels + c] = Math.round(v * 32767);
      }
    }
    _tarragon_song_arrived(clip, p, frames, channels, audio.sampleRate);
  };

  function audioContext() {
    return typeof AL !== 'undefined' && AL.currentCtx ? AL.currentCtx.audioCtx : null;
  }

  // Browsers start sound only from a gesture; touchstart is not one (touchend is). The audio
  // context is made here, in the first gesture, so that it starts at once.
  function unlock() {
    if (document.hidden) return;
    if (runtimeInitialized && !audioContext()) _tarragon_audio_open();
    const ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume().catch(() => {});
  }
  for (const type of ['touchend', 'pointerup', 'click', 'keydown'])
    window.addEventListener(type, unlock, true);

  let heldWhileHidden = false;
  document.addEventListener('visibilitychange', () => {
    const ctx = audioContext();
    if (!ctx) return;
    if (document.hidden) {
      heldWhileHidden = ctx.state === 'running';
      if (heldWhileHidden) ctx.suspend().catch(() => {});
    } else if (heldWhileHidden) {
      heldWhileHidden = false;
      ctx.resume().catch(() => {});
    }
  });

  const tarragon = (window.tarragon = window.tarragon || {});
  Object.defineProperty(tarragon, 'frames', {
    get: () => (runtimeInitialized ? _tarragon_frames() : 0),
    configurable: true,
  });
  const answer = (p) => JSON.parse(UTF8ToString(p));
  tarragon.inspect = () => answer(_tarragon_inspect());
  tarragon.toCss = (x, y) => answer(_tarragon_to_css(x, y));
  tarragon.audioState = () => {
    const ctx = audioContext();
    return ctx ? ctx.state : 'none';
  };
  tarragon.perf = () => ({ frameMs: _tarragon_frame_ms(), memory: HEAPU8.buffer.byteLength });
  tarragon.call = (name, args = []) => {
    const a = answer(withText(name, (n) => withText(JSON.stringify(args), (p) => _tarragon_call(n, p))));
    if ('error' in a) throw new Error(a.error);
    return a.result;
  };
  tarragon.display = (text, lang) => {
    const a = answer(withText(text, (p) => _tarragon_display(p, lang)));
    if ('error' in a) throw new Error(a.error);
    return a.text;
  };
})();
