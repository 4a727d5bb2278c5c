// The page's loader: downloads what the first screen needs with a progress bar, has the browser
// decode the pictures, starts the game, then fetches the rest (the rooms and skies of the other
// realms, the song) while the game runs. Also the page's own events: the phone's back button
// (history), the page hidden and shown, the phone turned on its side, leaving, the safe area, the
// first tap (sound, fullscreen, portrait).
'use strict';

(function () {
  const tarragon = (window.tarragon = window.tarragon || {});
  tarragon.progress = 0;
  tarragon.loaded = false;
  tarragon.frames = 0;

  const loading = document.getElementById('loading');
  const fill = document.getElementById('fill');
  const canvas = document.getElementById('canvas');

  function showProgress(p) {
    tarragon.progress = Math.max(0, Math.min(1, p));
    fill.style.width = (tarragon.progress * 100).toFixed(1) + '%';
    loading.setAttribute('aria-valuenow', String(Math.round(tarragon.progress * 100)));
  }

  function fail(message) {
    console.error('tarragon: ' + message);
    loading.classList.add('failed');
    document.getElementById('problem').textContent = message;
  }

  // Every file of the build with its size and whether the first screen needs it (files.json is
  // written by the build).
  let files = [];
  const byPath = new Map();
  const bytes = new Map(); // path -> Uint8Array (texts, fonts)
  const blobs = new Map(); // picture name -> Blob, kept for a lost GPU context
  const decoded = new Map(); // picture name -> ImageBitmap waiting for its texture
  const decoding = new Map(); // picture name -> Promise
  const wanted = new Set(); // picture names the game asked for and does not have yet
  let started = false;
  let songWish = null; // {name, clip}

  function pictureName(path) {
    const m = /^data\/(.*)\.webp$/.exec(path);
    return m ? m[1] : null;
  }

  async function fetchFile(entry, onBytes) {
    const response = await fetch(entry.path);
    if (!response.ok) throw new Error(entry.path + ': HTTP ' + response.status);
    if (!response.body || !onBytes) {
      const buffer = new Uint8Array(await response.arrayBuffer());
      if (onBytes) onBytes(buffer.length);
      return buffer;
    }
    const reader = response.body.getReader();
    const parts = [];
    let length = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      parts.push(value);
      length += value.length;
      onBytes(value.length);
    }
    const out = new Uint8Array(length);
    let at = 0;
    for (const p of parts) {
      out.set(p, at);
      at += p.length;
    }
    return out;
  }

  // The largest texture this device's WebGL takes (2048 on many phones), read once from a
  // throwaway context; 0 when it cannot be read, and then pictures go up as they are.
  let textureLimit = -1;
  function maxTexture() {
    if (textureLimit < 0) {
      textureLimit = 0;
      // Tests stand in for a small phone GPU with tarragon.textureLimit.
      if (tarragon.textureLimit > 0) return (textureLimit = tarragon.textureLimit);
      try {
        const gl = document.createElement('canvas').getContext('webgl');
        if (gl) {
          textureLimit = gl.getParameter(gl.MAX_TEXTURE_SIZE) || 0;
          const lose = gl.getExtension('WEBGL_lose_context');
          if (lose) lose.loseContext();
        }
      } catch (e) {
        textureLimit = 0;
      }
    }
    return textureLimit;
  }

  // A picture larger than the device's textures is scaled down to fit, keeping its shape: the
  // drawing layer only uses a picture's proportions, so it draws the same, a little softer.
  function fitTexture(bitmap) {
    const limit = maxTexture();
    const side = Math.max(bitmap.width, bitmap.height);
    if (!limit || side <= limit) return Promise.resolve(bitmap);
    const scale = limit / side;
    const options = {
      resizeWidth: Math.max(1, Math.floor(bitmap.width * scale)),
      resizeHeight: Math.max(1, Math.floor(bitmap.height * scale)),
      resizeQuality: 'high',
      premultiplyAlpha: 'premultiply',
      colorSpaceConversion: 'none',
    };
    return createImageBitmap(bitmap, options).then((smaller) => {
      if (bitmap.close) bitmap.close();
      return smaller;
    });
  }

  function decode(name) {
    if (decoding.has(name)) return decoding.get(name);
    const blob = blobs.get(name);
    if (!blob) return Promise.resolve(false);
    const job = createImageBitmap(blob, { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' })
      .then(fitTexture)
      .then((bitmap) => {
        decoded.set(name, bitmap);
        decoding.delete(name);
        return true;
      })
      .catch((e) => {
        decoding.delete(name);
        console.warn('tarragon: picture ' + name + ' does not decode: ' + e);
        return false;
      });
    decoding.set(name, job);
    return job;
  }

  function arrive(name) {
    decode(name).then((ok) => {
      if (ok && started && wanted.delete(name)) Module.tarragonArrived(name);
    });
  }

  // What the game asks of its files (web_host.cpp).
  const tarragonFiles = {
    bytes(path) {
      return bytes.get('data/' + path) || null;
    },
    takePicture(name) {
      const bitmap = decoded.get(name);
      if (!bitmap) return null;
      decoded.delete(name);
      return bitmap;
    },
    coming(name) {
      const path = 'data/' + name + '.webp';
      if (!byPath.has(path)) return false;
      wanted.add(name);
      if (blobs.has(name)) arrive(name);
      else hurry(path);
      return true;
    },
    song(name, clip) {
      songWish = { name, clip };
      const path = 'data/' + name + '.ogg';
      if (bytes.has(path)) decodeSong(path);
    },
  };

  async function decodeSong(path) {
    const wish = songWish;
    if (!wish) return;
    const data = bytes.get(path);
    bytes.delete(path);
    try {
      const Context = window.OfflineAudioContext || window.webkitOfflineAudioContext;
      const context = new Context(2, 1, 44100);
      const audio = await new Promise((resolve, reject) => {
        const p = context.decodeAudioData(data.buffer.slice(0), resolve, reject);
        if (p && p.then) p.then(resolve, reject);
      });
      Module.tarragonSong(wish.clip, audio);
    } catch (e) {
      console.warn('tarragon: the song does not decode: ' + e);
    }
  }

  // Later files, one at a time in this order; a file the game asks for goes first.
  const later = [];
  let fetchingLater = false;

  function hurry(path) {
    const i = later.indexOf(path);
    if (i > 0) {
      later.splice(i, 1);
      later.unshift(path);
    }
  }

  function keep(entry, data) {
    const name = pictureName(entry.path);
    if (name) {
      blobs.set(name, new Blob([data], { type: 'image/webp' }));
      if (wanted.has(name)) arrive(name);
    } else {
      bytes.set(entry.path, data);
      if (songWish && entry.path === 'data/' + songWish.name + '.ogg') decodeSong(entry.path);
    }
  }

  async function fetchLater() {
    if (fetchingLater) return;
    fetchingLater = true;
    while (later.length) {
      const path = later.shift();
      try {
        await keep(byPath.get(path), await fetchFile(byPath.get(path)));
      } catch (e) {
        console.warn('tarragon: ' + e.message);
      }
    }
    fetchingLater = false;
  }

  // The phone's notch and rounded corners, in CSS pixels: top, right, bottom, left.
  let inset = [0, 0, 0, 0];
  function measureInset() {
    const s = getComputedStyle(document.getElementById('safe'));
    inset = [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft].map((v) => parseFloat(v) || 0);
  }
  window.addEventListener('resize', measureInset);
  window.addEventListener('orientationchange', measureInset);

  // A phone turned on its side would show the upright game as a thin strip with buttons too
  // small for a finger, so the page asks for the phone upright and the game waits meanwhile as
  // in the background (a running shift pauses). Desktop windows and tablets, whose height still
  // holds the upright game, keep it as it is.
  const turn = document.getElementById('turn');
  const finger = window.matchMedia('(pointer: coarse) and (hover: none)');
  const TurnText = [
    'برای بازی، گوشی را عمودی نگه دار',
    'Turn your phone upright to play',
    'Oynamak için telefonu dik tut',
    'أمسك الهاتف عموديًا لتلعب',
  ];
  function language() {
    const stored = parseInt(localStorage.getItem('tarragon/tarragon.language'), 10);
    if (stored >= 0 && stored < TurnText.length) return stored;
    const code = (navigator.language || 'en').slice(0, 2).toLowerCase();
    return Math.max(0, ['fa', 'en', 'tr', 'ar'].indexOf(code));
  }
  let away = null;
  function sideways() {
    // The screen's own orientation where the browser tells it: a phone held upright with the
    // page in half of a split screen is short and wide too, but turning it would not help.
    const o = window.screen && window.screen.orientation;
    const landscape = o && o.type ? o.type.startsWith('landscape') : window.innerWidth > window.innerHeight;
    return finger.matches && landscape && window.innerWidth > window.innerHeight && window.innerHeight < 560;
  }
  function followAway() {
    const turned = sideways();
    if (turned && turn.hidden) {
      let lang = 1;
      try {
        lang = language();
      } catch (e) {
        // no storage: the English line
      }
      const text = document.getElementById('turn-text');
      text.textContent = TurnText[lang];
      text.dir = lang === 0 || lang === 3 ? 'rtl' : 'ltr';
    }
    turn.hidden = !turned;
    if (!started) return;
    const now = document.hidden || turned;
    if (now === away) return;
    away = now;
    Module._tarragon_visibility(now ? 1 : 0);
  }
  window.addEventListener('resize', followAway);
  window.addEventListener('orientationchange', followAway);
  followAway();

  // The first tap of a finger asks for the whole screen held upright, where the browser allows.
  let askedFullscreen = false;
  function firstTouch() {
    if (askedFullscreen) return;
    askedFullscreen = true;
    const root = document.documentElement;
    const request = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!request || document.fullscreenElement) return;
    try {
      Promise.resolve(request.call(root, { navigationUI: 'hide' }))
        .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('portrait'))
        .catch(() => {});
    } catch (e) {
      // refused: the game plays in the page as it is
    }
  }
  window.addEventListener('touchend', firstTouch, true);
  // A long press is a held finger in this game, not a request for the browser's menu.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  function onStarted() {
    started = true;
    performance.mark('tarragon-started');
    measureInset();
    // The phone's back button: each press comes back as a popstate and goes to the game.
    history.pushState({ tarragon: true }, '');
    window.addEventListener('popstate', () => {
      Module._tarragon_back();
      history.pushState({ tarragon: true }, '');
    });
    document.addEventListener('visibilitychange', followAway);
    window.addEventListener('pagehide', () => Module._tarragon_leaving());
    followAway();
    requestAnimationFrame(() => {
      loading.style.opacity = '0';
      setTimeout(() => loading.remove(), 300);
    });
    fetchLater();
    for (const name of wanted) if (blobs.has(name)) arrive(name);
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('tarragon: no offline copy: ' + e));
    }
  }

  async function start() {
    let list;
    try {
      const response = await fetch('files.json', { cache: 'no-cache' });
      list = await response.json();
    } catch (e) {
      fail('The game could not be downloaded. Check the connection and reload.');
      return;
    }
    files = list.files;
    for (const f of files) byPath.set(f.path, f);
    const first = files.filter((f) => f.first);
    for (const f of files) if (!f.first && f.path.startsWith('data/')) later.push(f.path);
    const total = first.reduce((sum, f) => sum + f.size, 0) || 1;
    let received = 0;
    const counted = (n) => showProgress(Math.min(received += n, total) / total);
    // The game's code is compiled while the pictures decode; it starts once both are done.
    let script = null, wasm = null, firstScreen;
    const firstScreenIn = new Promise((resolve) => (firstScreen = resolve));
    const launch = () => {
      if (!script || !wasm || window.Module) return;
      window.Module = {
        canvas,
        wasmBinary: wasm.buffer,
        tarragonFiles,
        tarragonSafeArea: () => inset,
        tarragonStarted: onStarted,
        tarragonFailed: fail,
        print: (t) => console.log(t),
        printErr: (t) => console.warn(t),
        preRun: [() => {
          Module.addRunDependency('tarragon-first-screen');
          firstScreenIn.then(() => Module.removeRunDependency('tarragon-first-screen'));
        }],
      };
      const element = document.createElement('script');
      element.src = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
      document.body.appendChild(element);
    };
    try {
      await Promise.all(first.map(async (f) => {
        const data = await fetchFile(f, counted);
        if (f.path === 'tarragon.js') script = data;
        else if (f.path === 'tarragon.wasm') wasm = data;
        else keep(f, data);
        launch();
        // The first screen's pictures are decoded before the game starts, so it draws at once.
        const name = pictureName(f.path);
        if (name && !(await decode(name))) throw new Error(f.path + ' does not decode');
      }));
    } catch (e) {
      fail('The game could not be downloaded. Check the connection and reload.');
      console.error(e);
      return;
    }
    showProgress(1);
    tarragon.loaded = true;
    performance.mark('tarragon-loaded');
    firstScreen();
  }

  start();
})();
