// The page's loader: downloads what the first screen needs with a progress bar, has the browser
// decode the pictures, starts the game, then fetches the rest (the first screen's pictures
// themselves, drawn from half-size copies until they come, the rooms and skies of the other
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
    stageNamed(null);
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
  const sharpening = []; // picture names come after their half-size copy, decoded, to go up
  const firstPictures = new Set(); // picture names the first screen waits for
  const delivered = new Set(); // picture names handed to the game
  let started = false;
  let songWish = null; // {name, clip}

  // The fonts' digests as fetched, for the font check's memory: a font whose very bytes passed the
  // check at an earlier start is not walked again (web_host.cpp, FontVouched); new or changed
  // bytes are checked. Only where the browser hashes (a secure origin); elsewhere every start
  // checks.
  const fontDigests = new Map(); // path -> hex SHA-256
  const checkedKey = (name) => 'tarragon/font-checked/' + name;
  async function digestFont(path, data) {
    if (!/\.ttf$/.test(path) || !(window.crypto && crypto.subtle)) return;
    try {
      const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', data));
      fontDigests.set(path, Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join(''));
    } catch (e) {
      // no digest: the font is checked
    }
  }

  // A first visit (no offline worker in control yet) keeps what it fetches, as it came, in a
  // cache named after the build it got (files.json), where the offline worker's install takes it
  // from: it checks each file against the build's own digests and downloads only what is missing
  // or wrong (sw.js). So a first visit downloads each file once. The copies are written only
  // after the first frame, so that nothing competes with it.
  const staging = 'serviceWorker' in navigator && !!window.caches && location.protocol !== 'file:' &&
    navigator.serviceWorker.controller === null;
  let stageNamed;
  const stageName = new Promise((resolve) => (stageNamed = resolve)); // the cache's name, or null
  let stageBuild = null; // the build of files.json
  const stashed = [];
  function stash(path, response) {
    if (!staging) return;
    const copy = response.clone();
    stashed.push(stageName.then(async (name) => {
      // Only files of the build named (the list itself, and the files it lists).
      if (name && (path === 'files.json' || byPath.has(path))) await (await caches.open(name)).put(path, copy);
      else if (copy.body) await copy.body.cancel();
    }).catch(() => {})); // not kept: the worker downloads it
  }

  function pictureName(path) {
    const m = /^data\/(.*)\.webp$/.exec(path);
    return m ? m[1] : null;
  }

  // A file's bytes (a Blob for a picture: the browser keeps it and decodes it, no script touches
  // its bytes), counted into the bar as they come.
  async function fetchFile(entry, onBytes) {
    const response = await fetch(entry.path);
    if (!response.ok) throw new Error(entry.path + ': HTTP ' + response.status);
    stash(entry.path, response);
    if (pictureName(entry.path)) {
      const blob = await response.blob();
      if (onBytes) onBytes(blob.size);
      return blob.type === 'image/webp' ? blob : blob.slice(0, blob.size, 'image/webp');
    }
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

  // The game's WebGL context, made now so that the GPU side starts on it while the files
  // download: emscripten later asks the canvas for a context and is given this one, so the
  // attributes are the ones the browser host asks for (web_host.cpp, WebHost::Open).
  let early = null;
  try {
    // At the size the game gives it (WebHost::Measure), so that its drawing buffer is made once.
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    canvas.width = Math.max(1, Math.round(box.width * ratio));
    canvas.height = Math.max(1, Math.round(box.height * ratio));
    early = canvas.getContext('webgl', {
      alpha: false, depth: false, stencil: false, antialias: false, premultipliedAlpha: true,
      preserveDrawingBuffer: false, powerPreference: 'default', failIfMajorPerformanceCaveat: false,
    });
  } catch (e) {
    early = null; // the game says so when it starts
  }

  // The largest texture this device's WebGL takes (2048 on many phones); 0 when it cannot be
  // read, and then pictures go up as they are.
  let textureLimit = -1;
  function maxTexture() {
    if (textureLimit < 0) {
      // Tests stand in for a small phone GPU with tarragon.textureLimit.
      if (tarragon.textureLimit > 0) return (textureLimit = tarragon.textureLimit);
      textureLimit = (early && !early.isContextLost() && early.getParameter(early.MAX_TEXTURE_SIZE)) || 0;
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

  // The first screen's pictures, fetched and decoded by a worker (pictures.js) so that they come
  // while the game starts up on this thread; without workers, here.
  let pictureWorker = null;
  const workerJobs = new Map(); // path -> the answer's resolve
  // Made at once, so that it has started by the time the list of files is in.
  if (window.Worker) {
    try {
      pictureWorker = new Worker('pictures.js');
      pictureWorker.onmessage = (event) => {
        const job = workerJobs.get(event.data.path);
        workerJobs.delete(event.data.path);
        if (job) job(event.data);
      };
      pictureWorker.onerror = () => {
        for (const [path, job] of workerJobs) job({ path, error: 'the picture worker stopped' });
        workerJobs.clear();
      };
    } catch (e) {
      pictureWorker = null;
    }
  }
  function fetchDecoded(entry, counted) {
    const name = pictureName(entry.sharp || entry.path);
    if (!pictureWorker) {
      return fetchFile(entry, counted).then((blob) => {
        keep(entry, blob);
        return decode(name);
      });
    }
    const job = new Promise((resolve) => workerJobs.set(entry.path, resolve)).then((answer) => {
      if (answer.error) throw new Error(answer.error);
      counted(answer.blob.size);
      // The response itself stayed in pictures.js: the bytes it handed back are kept instead.
      stash(entry.path, new Response(answer.blob, { headers: { 'Content-Type': 'image/webp' } }));
      return fitTexture(answer.bitmap).then((bitmap) => {
        // Decoded first: keeping it hands it to the game if the game asked for it already.
        decoded.set(name, bitmap);
        keep(entry, answer.blob);
        return true;
      });
    });
    pictureWorker.postMessage({ path: entry.path });
    return job;
  }

  // Decodes the picture's blob; `fresh` when a newer blob (the picture after its half-size copy)
  // replaces one decoded already.
  function decode(name, fresh = false) {
    if (decoding.has(name)) return decoding.get(name);
    if (!fresh && decoded.has(name)) return Promise.resolve(true);
    const blob = blobs.get(name);
    if (!blob) return Promise.resolve(false);
    const job = createImageBitmap(blob, { premultiplyAlpha: 'premultiply', colorSpaceConversion: 'none' })
      .then(fitTexture)
      .then((bitmap) => {
        const old = decoded.get(name);
        if (old && old !== bitmap && old.close) old.close();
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

  // A picture that came after its half-size copy goes up in its place, one a frame and never
  // before the first frame is on the screen (its upload would hold that frame up).
  let pumping = false;
  function sharpen(name) {
    decode(name, true).then((ok) => {
      if (!ok) return;
      sharpening.push(name);
      if (pumping) return;
      pumping = true;
      const step = () => {
        if (started && tarragon.frames >= 2) {
          const next = sharpening.shift();
          if (decoded.has(next)) Module.tarragonSharper(next);
        }
        if (sharpening.length) requestAnimationFrame(step);
        else pumping = false;
      };
      requestAnimationFrame(step);
    });
  }

  function arrive(name) {
    decode(name).then((ok) => {
      if (ok && started && wanted.delete(name)) {
        delivered.add(name);
        Module.tarragonArrived(name);
      }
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
      delivered.add(name);
      return bitmap;
    },
    // The game draws its first frame once every picture of the first screen is decoded and, if
    // the game asked for it already, handed over.
    firstScreenIn() {
      for (const name of firstPictures)
        if (!delivered.has(name) && !(decoded.has(name) && !wanted.has(name))) return false;
      return firstPictures.size > 0;
    },
    coming(name) {
      const path = 'data/' + name + '.webp';
      if (!byPath.has(path)) return false;
      wanted.add(name);
      if (blobs.has(name)) arrive(name);
      else hurry(path);
      return true;
    },
    fontVouched(name) {
      const digest = fontDigests.get('data/' + name + '.ttf');
      try {
        return !!digest && localStorage.getItem(checkedKey(name)) === digest;
      } catch (e) {
        return false;
      }
    },
    fontPassed(name) {
      const digest = fontDigests.get('data/' + name + '.ttf');
      try {
        if (digest) localStorage.setItem(checkedKey(name), digest);
      } catch (e) {
        // not kept: the next start checks again
      }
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
    // A half-size copy is kept under the name of the picture it stands in for.
    const name = pictureName(entry.sharp || entry.path);
    if (name) {
      const softer = blobs.has(name) && !entry.sharp;
      blobs.set(name, data);
      if (wanted.has(name)) arrive(name);
      else if (softer) sharpen(name);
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
  // The loading bar fills from where its reader starts: from the right in Persian and Arabic.
  try {
    if (language() === 0 || language() === 3) document.getElementById('bar').dir = 'rtl';
  } catch (e) {
    // No storage to read the language from: the bar fills from the left.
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
    for (const name of wanted) if (blobs.has(name)) arrive(name);
    // The rest waits for the first frame, so that nothing competes with it.
    const afterFirstFrame = () => {
      if (tarragon.frames < 1) {
        requestAnimationFrame(afterFirstFrame);
        return;
      }
      loading.style.opacity = '0';
      setTimeout(() => loading.remove(), 300);
      stageNamed(staging && /^[0-9a-f]{16}$/.test(stageBuild) ? 'tarragon-' + stageBuild + '-fetched' : null);
      const fetched = fetchLater();
      if ('serviceWorker' in navigator && location.protocol !== 'file:') {
        // A page started from the offline copy asks whether a new version is out (the browser's
        // own check on navigation may wait a day); a new one installs beside the running one and
        // takes over once no page of this version is open. No network: no new version. A first
        // visit registers once every file it fetches is in and kept for the worker.
        const returning = navigator.serviceWorker.controller !== null;
        (returning ? Promise.resolve() : fetched.then(() => Promise.all(stashed)))
          .then(() => navigator.serviceWorker.register('sw.js'))
          .then(async (registration) => {
            if (returning) return registration.update().catch(() => {});
            // No worker installing (this build's is in already): nobody takes what was kept.
            const name = await stageName;
            if (name && !registration.installing) await caches.delete(name).catch(() => {});
          }, (e) => console.warn('tarragon: no offline copy: ' + e));
      }
    };
    requestAnimationFrame(afterFirstFrame);
  }

  // The game's code: the wasm compiles while it downloads, and the script is fetched and parsed
  // by the browser off the main thread; neither waits for the list of files.
  function loadCode(counted, firstScreenIn) {
    const compiled = (async () => {
      const response = await fetch('tarragon.wasm');
      if (!response.ok) throw new Error('tarragon.wasm: HTTP ' + response.status);
      stash('tarragon.wasm', response);
      if (WebAssembly.compileStreaming && response.body) {
        const [mine, theirs] = response.body.tee();
        const reading = (async () => {
          const reader = mine.getReader();
          for (;;) {
            const { done, value } = await reader.read();
            if (done) return;
            counted(value.length);
          }
        })();
        const headers = { 'Content-Type': 'application/wasm' };
        const [module] = await Promise.all([WebAssembly.compileStreaming(new Response(theirs, { headers })), reading]);
        return module;
      }
      const bytes = await response.arrayBuffer();
      counted(bytes.byteLength);
      return WebAssembly.compile(bytes);
    })();
    compiled.catch((e) => {
      fail('The game could not be downloaded. Check the connection and reload.');
      console.error(e);
    });
    window.Module = {
      canvas,
      tarragonFiles,
      tarragonSafeArea: () => inset,
      tarragonStarted: onStarted,
      tarragonFailed: fail,
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
      instantiateWasm(imports, receive) {
        compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
          .catch((e) => console.error('tarragon: the game does not start: ' + e));
        return {};
      },
      // The game starts once the first screen's files are in as well.
      preRun: [() => {
        Module.addRunDependency('tarragon-first-screen');
        firstScreenIn.then(() => Module.removeRunDependency('tarragon-first-screen'));
      }],
    };
    return new Promise((resolve, reject) => {
      const element = document.createElement('script');
      element.src = 'tarragon.js';
      element.onload = resolve;
      element.onerror = () => reject(new Error('tarragon.js does not load'));
      document.body.appendChild(element);
    });
  }

  async function start() {
    let total = 0, received = 0;
    const counted = (n) => {
      received += n;
      if (total) showProgress(Math.min(received, total) / total);
    };
    let firstScreen;
    const firstScreenIn = new Promise((resolve) => (firstScreen = resolve));
    const script = loadCode(counted, firstScreenIn);
    let list;
    try {
      const response = await fetch('files.json', { cache: 'no-cache' });
      stash('files.json', response);
      list = await response.json();
    } catch (e) {
      fail('The game could not be downloaded. Check the connection and reload.');
      return;
    }
    files = list.files;
    for (const f of files) byPath.set(f.path, f);
    stageBuild = list.build;
    const first = files.filter((f) => f.first);
    // The first screen's own pictures lead the later files: they sharpen what is on the screen.
    const sharp = new Set(first.map((f) => f.sharp).filter(Boolean));
    for (const f of files) if (sharp.has(f.path)) later.push(f.path);
    for (const f of files) if (!f.first && !sharp.has(f.path) && f.path.startsWith('data/')) later.push(f.path);
    total = first.reduce((sum, f) => sum + f.size, 0) || 1;
    counted(0);
    const jsSize = (byPath.get('tarragon.js') || { size: 0 }).size;
    const data = first.filter((f) => f.path.startsWith('data/'));
    for (const f of data) if (pictureName(f.path)) firstPictures.add(pictureName(f.sharp || f.path));
    // The game starts once its code, texts and fonts are in; the first screen's pictures decode
    // meanwhile and its first frame waits for them (firstScreenIn).
    const pictures = Promise.all(data.filter((f) => pictureName(f.path)).map(async (f) => {
      if (!(await fetchDecoded(f, counted))) throw new Error(f.path + ' does not decode');
    }));
    const texts = Promise.all(data.filter((f) => !pictureName(f.path)).map(async (f) => {
      const bytes = await fetchFile(f, counted);
      await digestFont(f.path, bytes);
      keep(f, bytes);
    }));
    try {
      await Promise.all([texts.then(firstScreen), script.then(() => counted(jsSize)), pictures]);
    } catch (e) {
      fail('The game could not be downloaded. Check the connection and reload.');
      console.error(e);
      return;
    }
    showProgress(1);
    tarragon.loaded = true;
    performance.mark('tarragon-loaded');
  }

  start();
})();
