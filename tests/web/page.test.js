// The web page in Debian's Chromium on a phone-shaped touch screen: loading, a first night played
// by taps, progress kept across a reload, the same with the network gone, a new version taking
// over the offline copy, a damaged save, a lost GPU context, the page going to
// the background, the phone turned on its side, a notched screen, sound unlocked by a touch, and
// not one console error or failed request.
// The steps of the player's story share one tab and run in order.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { ROOT, PAGE_DIR, serve, launch, phoneContext, watch, until, pixels } = require('./harness');
const { Game } = require('./game');
const { band, playShift } = require('./player');

const SAVE = 'tarragon/tarragon.ember.chronicle10';
const LANGUAGE = 'tarragon/tarragon.language';
const ENGLISH = 1;

let server, browser, context, page, game, problems;

before(async () => {
  server = await serve();
  browser = await launch();
  // Play at device pixel ratio 1: software GL is fill-bound.
  context = await phoneContext(browser, { width: 360, height: 740, dpr: 1 });
  page = await context.newPage();
  problems = watch(page);
  game = await Game.open(page);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

function clean(list = problems) {
  assert.deepEqual([...list, ...server.missing.map((m) => `not served: ${m}`)], []);
}

test('the page loads, the bar fills and the language screen is drawn', { timeout: 90000 }, async () => {
  await page.goto(server.url, { waitUntil: 'commit' });
  const seen = [];
  await until(game.read, 'window.tarragon !== undefined', { what: 'the test hook' });
  for (;;) {
    const p = await game.read('[tarragon.progress, tarragon.loaded]');
    seen.push(p[0]);
    if (p[1]) break;
    assert.ok(seen.length < 2000, 'loading ends');
    await new Promise((r) => setTimeout(r, 10));
  }
  assert.ok(seen.every((v, i) => i === 0 || v >= seen[i - 1]), `the bar only grows: ${seen}`);
  assert.equal(await game.read('tarragon.progress'), 1);
  await game.ready();
  const s = await game.inspect();
  assert.equal(s.page, 'Language');
  assert.equal(s.links.length, 4, 'one button per language');
  const shown = await game.drawnAsListed();
  assert.ok(shown.checked >= 4 && shown.matched >= 0.8 * shown.checked, JSON.stringify(shown));
  clean();
});

test('a touch is what unlocks sound', { timeout: 30000 }, async () => {
  // Read through the DevTools protocol only: a Playwright evaluate would itself be a gesture.
  assert.notEqual(await game.read('tarragon.audioState()'), 'running', 'silent before a touch');
  assert.ok(await game.tapText('English', 0));
  await until(game.read, 'tarragon.audioState() === "running"', { what: 'audio running' });
  const s = await game.inspect();
  assert.equal(s.lang, ENGLISH);
  assert.equal(s.page, 'Map');
  clean();
});

test('night 1 played by taps is won and its results shown', { timeout: 600000 }, async () => {
  const frontier = (await game.inspect()).record.book.frontier;
  assert.ok(await game.tapText('ورود به شب 1', ENGLISH));
  await game.waitPage('Brief');
  assert.ok(await game.tapText('شروع بازی', ENGLISH));
  await game.waitPage('Floor');

  const seen = await playShift(game);
  const s = await game.inspect();
  assert.equal(s.page, 'Results', JSON.stringify(seen));
  assert.equal(await game.call('Won'), true);
  assert.ok(seen.cooks > 0 && seen.lifts > 0, JSON.stringify(seen));
  assert.ok(seen.serves >= 5, JSON.stringify(seen));
  assert.ok(s.record.book.frontier > frontier, 'the frontier moved');
  const shown = await game.drawnAsListed();
  assert.ok(shown.checked >= 1 && shown.matched >= 0.8 * shown.checked, JSON.stringify(shown));
  clean();
});

test('after a reload the progress and the language are there', { timeout: 90000 }, async () => {
  const before = (await game.inspect()).record.book.frontier;
  game.recording = false;
  await page.reload();
  await game.ready();
  const s = await game.inspect();
  assert.equal(s.lang, ENGLISH);
  assert.equal(s.page, 'Results', 'a settled shift reopens on its results');
  assert.equal(s.record.book.frontier, before);
  const stored = JSON.parse(await game.read(`localStorage.getItem(${JSON.stringify(SAVE)})`));
  assert.equal(stored.book.frontier, before);
  assert.equal(await game.read(`localStorage.getItem(${JSON.stringify(LANGUAGE)})`), String(ENGLISH));
  clean();
});

// A page is reloaded or closed only once it has fetched every file it fetches after its first
// frame (either would cut a download short).
function settled(g) {
  return until(g.read, `fetch('files.json').then((r) => r.json()).then((list) => {
    const got = new Set(performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
    return list.files.every((f) => f.first || !f.path.startsWith('data/') || got.has('/' + f.path));
  })`, { timeout: 60000, what: 'the later files' });
}

// Every file the build lists, fetched by the page: the paths that do not come whole.
const UNFETCHABLE = `fetch('files.json').then((r) => r.json()).then((list) => Promise.all(list.files.map(
  (f) => fetch(f.path).then((r) => r.ok ? r.arrayBuffer().then((b) => b.byteLength === f.size ? null
    : f.path + ': ' + b.byteLength + ' bytes') : f.path + ': HTTP ' + r.status, (e) => f.path + ': ' + e))))
  .then((all) => all.filter(Boolean))`;

test('with the network gone, a reload starts the game where it was', { timeout: 90000 }, async () => {
  const before = (await game.inspect()).record;
  // The offline copy is whole once its worker controls the page (it activates when installed).
  await until(game.read, 'navigator.serviceWorker.controller !== null', { what: 'the offline worker' });
  await settled(game);
  server.offline(true);
  try {
    game.recording = false;
    await page.reload();
    await game.ready();
    const s = await game.inspect();
    assert.equal(s.lang, ENGLISH);
    assert.equal(s.page, 'Results');
    assert.deepEqual(s.record, before);
    // The files the game fetches later (the other realms, the song) are there too.
    assert.deepEqual(await game.read(UNFETCHABLE), []);
  } finally {
    server.offline(false);
  }
  clean();
});

test('hidden during a shift, the game comes back paused', { timeout: 90000 }, async () => {
  assert.ok(await game.press('map'), 'the results lead to the map');
  await game.waitPage('Map');
  const night = (await game.inspect()).record.book.frontier;
  assert.ok(await game.tapText(`ورود به شب ${night}`, ENGLISH), `night ${night} on the map`);
  await game.waitPage('Brief');
  assert.ok(await game.tapText('شروع بازی', ENGLISH));
  await game.waitPage('Floor');
  await game.tap(96, band(1200, await game.extra()));
  await until(game.read, 'JSON.parse(tarragon.inspect().record).started', { what: 'the shift clock' });
  await game.waitFrames(10);

  const setHidden = (hidden) => game.read(`
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => ${hidden} });
    Object.defineProperty(document, 'visibilityState',
      { configurable: true, get: () => ${hidden ? '"hidden"' : '"visible"'} });
    document.dispatchEvent(new Event('visibilitychange')), true`);
  await setHidden(true);
  const hidden = await game.inspect();
  assert.equal(hidden.paused, true, 'in the background');
  // What a phone may kill now must already be stored: the running shift is in the save.
  const stored = JSON.parse(await game.read(`localStorage.getItem(${JSON.stringify(SAVE)})`));
  assert.equal(stored.started, true);
  assert.equal(stored.time, hidden.record.time);
  await new Promise((r) => setTimeout(r, 1000));
  await setHidden(false);
  await game.waitFrames(5);
  const back = await game.inspect();
  assert.equal(back.paused, true);
  assert.equal(back.page, 'Pause');
  assert.equal(back.record.time, hidden.record.time, 'the clock stood still while hidden');
  clean();
});

test('a lost and restored WebGL context draws again', { timeout: 60000 }, async () => {
  await game.read(`window.__lose = document.querySelector('canvas').getContext('webgl')
    .getExtension('WEBGL_lose_context'), !!window.__lose`);
  await game.read('__lose.loseContext(), true');
  await until(game.read, 'document.querySelector("canvas").getContext("webgl").isContextLost()',
    { what: 'the context lost' });
  await new Promise((r) => setTimeout(r, 300));
  await game.read('__lose.restoreContext(), true');
  await until(game.read, '!document.querySelector("canvas").getContext("webgl").isContextLost()',
    { what: 'the context back' });
  await game.waitFrames(10);
  const shown = await game.drawnAsListed();
  assert.ok(shown.checked >= 1 && shown.matched >= 0.8 * shown.checked, JSON.stringify(shown));
  // The game goes on: the pause screen's own button still leads back to the shift.
  assert.equal((await game.inspect()).page, 'Pause');
  clean();
});

test('a phone turned on its side pauses the shift until it is upright again', { timeout: 60000 }, async () => {
  await game.back();
  await game.waitPage('Floor');
  await until(game.read, 'JSON.parse(tarragon.inspect().record).started', { what: 'the shift clock' });
  const turnShown = 'document.getElementById("turn").hidden === false';
  assert.equal(await game.read(turnShown), false, 'upright: nothing over the game');

  await page.setViewportSize({ width: 740, height: 360 });
  await until(game.read, turnShown, { what: 'the request to turn the phone' });
  await game.waitFrames(3);
  const sideways = await game.inspect();
  assert.equal(sideways.paused, true);
  assert.equal(sideways.page, 'Pause', 'the running shift paused');
  assert.match(await game.read('document.getElementById("turn").textContent'), /upright/);
  await new Promise((r) => setTimeout(r, 800));
  await game.waitFrames(3);
  assert.equal((await game.inspect()).record.time, sideways.record.time, 'no shift time passes');

  await page.setViewportSize({ width: 360, height: 740 });
  await until(game.read, '!(' + turnShown + ')', { what: 'the game shown again' });
  await game.waitFrames(3);
  const upright = await game.inspect();
  assert.equal(upright.page, 'Pause', 'back on the pause screen, to go on when the player wants');
  assert.equal(await game.read('document.getElementById("canvas").width'), 360, 'the canvas follows');
  clean();
});

test('a notched phone keeps the game inside its safe area', { timeout: 90000 }, async () => {
  const ctx = await phoneContext(browser, { width: 390, height: 844, dpr: 2 });
  const p = await ctx.newPage();
  const issues = watch(p);
  const g = await Game.open(p);
  // Headless Chromium has no notch of its own: the insets a notched phone reports through
  // env(safe-area-inset-*), set through the DevTools protocol.
  await g.read.cdp.send('Emulation.setSafeAreaInsetsOverride',
    { insets: { top: 47, right: 0, bottom: 34, left: 0 } });
  await p.goto(server.url);
  await g.ready();
  const safe = await g.safeArea();
  assert.deepEqual(safe, { left: 0, top: 47, right: 390, bottom: 810 });

  const fits = async (where) => {
    const { links } = await g.inspect();
    const e = await g.extra();
    const a = await g.toCss(0, 0), b = await g.toCss(720, 1400 + e);
    // The canvas fills the safe area's width and its height to within a unit, and no more.
    assert.ok(Math.abs(a.x - safe.left) < 0.5 && Math.abs(b.x - safe.right) < 0.5, `${where}: ${JSON.stringify([a, b])}`);
    assert.ok(a.y >= safe.top - 0.01 && a.y - safe.top < 1, `${where}: top ${a.y}`);
    assert.ok(b.y <= safe.bottom + 0.01 && safe.bottom - b.y < 1, `${where}: bottom ${b.y}`);
    assert.ok(links.length > 0, where);
    for (const [x, y, w, h] of links)
      assert.ok(x - w / 2 >= 0 && x + w / 2 <= 720 && y - h / 2 >= 0 && y + h / 2 <= 1400 + e,
        `${where}: a button off the canvas ${JSON.stringify([x, y, w, h])}`);
  };
  await fits('language screen');
  // The sky runs under the notch: no bare band above the game.
  const shot = await pixels(g.read);
  const notch = shot.at(195, 20);
  assert.ok(Math.abs(notch[0] - 13) + Math.abs(notch[1] - 22) + Math.abs(notch[2] - 22) > 30,
    `the notch band shows the sky, not the clear colour: ${notch}`);

  assert.ok(await g.tapText('English', 0));
  await g.waitPage('Map');
  await fits('map');
  assert.ok(await g.tapText('ورود به شب 1', ENGLISH));
  await g.waitPage('Brief');
  assert.ok(await g.tapText('شروع بازی', ENGLISH));
  await g.waitPage('Floor');
  await fits('floor');
  // A dish card tapped through the notched layout starts the shift.
  await g.tap(96, band(1200, await g.extra()));
  await until(g.read, 'JSON.parse(tarragon.inspect().record).started', { what: 'the dish card tapped' });
  await ctx.close();
  clean(issues);
});

test('a damaged stored save is kept aside and the game starts fresh', { timeout: 90000 }, async () => {
  // A phone held at a device pixel ratio of 2 this time.
  const ctx = await phoneContext(browser, { width: 360, height: 700, dpr: 2 });
  const damaged = {
    [SAVE]: '{"coins": 12, "book": {"frontier"',
    [LANGUAGE]: 'banana',
  };
  await ctx.addInitScript((values) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [k, v] of Object.entries(values)) localStorage.setItem(k, v);
  }, damaged);
  const p = await ctx.newPage();
  const issues = watch(p);
  const g = await Game.open(p);
  await p.goto(server.url);
  await g.ready();
  const s = await g.inspect();
  assert.equal(s.page, 'Language', 'as with no save');
  assert.equal(s.record.book.frontier, 1);
  assert.equal(await g.read('document.querySelector("canvas").width'), 720, 'drawn at the ratio');
  const aside = await g.read(`Object.fromEntries(Object.keys(localStorage)
    .filter((k) => k.startsWith('tarragon/unreadable/')).map((k) => [k, localStorage.getItem(k)]))`);
  for (const [key, value] of Object.entries(damaged))
    assert.ok(Object.entries(aside).some(([k, v]) => k.startsWith(`tarragon/unreadable/${key.slice(9)}/`) && v === value),
      `${key} kept aside: ${JSON.stringify(aside)}`);
  // Saving the new game leaves the kept copy alone.
  assert.ok(await g.tapText('English', 0));
  await g.waitPage('Map');
  await until(g.read, `localStorage.getItem(${JSON.stringify(SAVE)})?.startsWith('{')`, { what: 'a save' });
  const still = await g.read(`Object.keys(localStorage).filter((k) => k.startsWith('tarragon/unreadable/')).length`);
  assert.equal(still, Object.keys(aside).length);
  const shown = await g.drawnAsListed();
  assert.ok(shown.checked >= 1 && shown.matched >= 0.8 * shown.checked, JSON.stringify(shown));
  await ctx.close();
  clean(issues);
});

test('a full storage quota keeps the previous save and the game running', { timeout: 90000 }, async () => {
  const ctx = await phoneContext(browser, { width: 360, height: 740, dpr: 1 });
  const p = await ctx.newPage();
  const issues = watch(p);
  const warnings = [];
  p.on('console', (m) => m.type() === 'warning' && warnings.push(m.text()));
  const g = await Game.open(p);
  await p.goto(server.url);
  await g.ready();
  assert.ok(await g.tapText('English', 0));
  await g.waitPage('Map');
  await until(g.read, `localStorage.getItem(${JSON.stringify(SAVE)})`, { what: 'a first save' });
  const before = await g.read(`localStorage.getItem(${JSON.stringify(SAVE)})`);
  const warned = warnings.length;
  // The store refuses every write as a full one does (filling it for real is no test: a record
  // of the same length replaces the old one within the quota).
  await g.read(`window.__setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function () {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }, true`);
  // A shift started and a dish on the stove: every one of these changes asks for a save.
  assert.ok(await g.tapText('ورود به شب 1', ENGLISH));
  await g.waitPage('Brief');
  assert.ok(await g.tapText('شروع بازی', ENGLISH));
  await g.waitPage('Floor');
  await g.tap(96, band(1200, await g.extra()));
  await g.waitFrames(10);
  assert.equal(await g.read(`localStorage.getItem(${JSON.stringify(SAVE)})`), before,
    'the previous save stays whole');
  assert.equal((await g.inspect()).record.started, true, 'the game goes on');
  assert.ok(warnings.length > warned, 'the failed write is reported as a warning');
  // Room again: the next save (the running shift's autosave at the latest) gets through.
  await g.read('Storage.prototype.setItem = window.__setItem, true');
  await until(g.read, `JSON.parse(localStorage.getItem(${JSON.stringify(SAVE)})).started`,
    { timeout: 15000, what: 'a save after the quota cleared' });
  await ctx.close();
  clean(issues);
});

const WORKER = path.join(ROOT, 'platform', 'web', 'sw.js');
const buildOf = (dir) => JSON.parse(fs.readFileSync(path.join(dir, 'files.json'), 'utf8')).build;

// The site in `dir` indexed again as the build does, with the worker written from `worker`.
function reindex(dir, worker = WORKER) {
  execFileSync('python3', [path.join(ROOT, 'tools', 'web_site.py'), 'index', '--site', dir,
    '--worker', worker]);
}

// A copy of the built page with a changed index.html, indexed again as the build does: a new
// version, with a new offline worker.
function newerVersion() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarragon-newer-'));
  fs.cpSync(PAGE_DIR, dir, { recursive: true });
  const index = path.join(dir, 'index.html');
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8')
    .replace('</head>', '<meta name="tarragon-version" content="newer"></head>'));
  reindex(dir);
  return dir;
}

// A worker whose install fails drops its build's cache: a new worker with the same files must
// not share the name of the cache the running one serves from.
test('a changed worker alone is a new build, with a cache of its own', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarragon-worker-'));
  try {
    fs.cpSync(PAGE_DIR, dir, { recursive: true });
    const changed = path.join(dir, 'changed-worker.js');
    fs.writeFileSync(changed, fs.readFileSync(WORKER, 'utf8') + '// a later worker\n');
    reindex(dir, changed);
    fs.rmSync(changed);
    const build = buildOf(dir);
    assert.notEqual(build, buildOf(PAGE_DIR));
    assert.match(fs.readFileSync(path.join(dir, 'sw.js'), 'utf8'), new RegExp(`const BUILD = '${build}'`));
    reindex(dir);
    assert.equal(buildOf(dir), buildOf(PAGE_DIR), 'the same files and worker make the same build');
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a new version replaces the offline copy once the old page is gone', { timeout: 120000 }, async () => {
  const ctx = await phoneContext(browser, { width: 360, height: 740, dpr: 1 });
  const open = async () => {
    const p = await ctx.newPage();
    const seen = watch(p);
    const g = await Game.open(p);
    await p.goto(server.url);
    await g.ready();
    return { p, g, seen };
  };
  const build = (g) => g.read(`fetch('files.json').then((r) => r.json()).then((l) => l.build)`);
  const newer = (g) => g.read('document.querySelector(\'meta[name="tarragon-version"]\') !== null');
  const caches = (g) => g.read('caches.keys()');
  const dir = newerVersion();
  try {
    let { p, g, seen } = await open();
    assert.ok(await g.tapText('English', 0));
    await g.waitPage('Map');
    await until(g.read, 'navigator.serviceWorker.controller !== null', { what: 'the offline worker' });
    await settled(g);
    const old = await build(g);
    assert.deepEqual(await caches(g), [`tarragon-${old}`]);

    server.root(dir);
    // The open page keeps the version it started with; the new one installs beside it.
    await p.reload();
    await g.ready();
    await until(g.read, 'navigator.serviceWorker.getRegistration().then((r) => !!(r && r.waiting))',
      { what: 'the new version installed' });
    assert.equal(await newer(g), false);
    assert.equal(await build(g), old);
    await settled(g);
    clean(seen);
    await p.close();

    // With no page of the old version open, the new one takes over and the old copy goes.
    ({ p, g, seen } = await open());
    assert.equal(await newer(g), true);
    const fresh = await build(g);
    assert.notEqual(fresh, old);
    assert.deepEqual(await caches(g), [`tarragon-${fresh}`]);
    const s = await g.inspect();
    assert.equal(s.lang, ENGLISH, 'the progress stays');
    assert.equal(s.page, 'Map');
    // And the new copy is whole: it starts with the network gone.
    await settled(g);
    server.offline(true);
    g.recording = false;
    await p.reload();
    await g.ready();
    assert.equal(await newer(g), true);
    assert.deepEqual(await g.read(UNFETCHABLE), []);
    clean(seen);
  } finally {
    server.offline(false);
    server.root(PAGE_DIR);
    await ctx.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

// A first visit in a fresh browser, left until the offline copy is in: the worker in control,
// nothing installing. Answers how many times the server sent each file meanwhile, and the caches.
async function firstVisitSent() {
  const ctx = await phoneContext(browser, { width: 360, height: 740, dpr: 1 });
  try {
    const p = await ctx.newPage();
    const seen = watch(p);
    const g = await Game.open(p);
    const before = server.responses();
    await p.goto(server.url);
    await g.ready();
    await until(g.read, `navigator.serviceWorker.controller !== null && navigator.serviceWorker
      .getRegistration().then((r) => !r.installing && !r.waiting)`, { timeout: 90000, what: 'the offline copy' });
    const sent = {};
    for (const [file, n] of Object.entries(server.responses()))
      if (n > (before[file] || 0)) sent[file] = n - (before[file] || 0);
    // The browser's own update checks may ask for the worker's script again (it bypasses the
    // HTTP cache); any file of the game sent twice is a download too many.
    if (sent['sw.js'] > 1) sent['sw.js'] = 1;
    return { sent, caches: await g.read('caches.keys()'), seen };
  } finally {
    await ctx.close();
  }
}

// Every file of a built site, once.
function eachOnce(dir) {
  const files = fs.readdirSync(dir, { recursive: true })
    .filter((f) => fs.statSync(path.join(dir, f)).isFile()).map((f) => f.split(path.sep).join('/'));
  return Object.fromEntries(files.sort().map((f) => [f, 1]));
}
const sorted = (o) => Object.fromEntries(Object.entries(o).sort(([a], [b]) => (a < b ? -1 : 1)));

test('a first visit downloads each file once, its offline copy included', { timeout: 120000 }, async () => {
  const { sent, caches, seen } = await firstVisitSent();
  assert.deepEqual(sorted(sent), eachOnce(PAGE_DIR));
  // What the page kept for the worker's install is gone with it.
  assert.deepEqual(caches, [`tarragon-${buildOf(PAGE_DIR)}`]);
  clean(seen);
});

test('a new version put up halfway through a first visit is the offline copy, whole', { timeout: 120000 }, async () => {
  const dir = newerVersion();
  try {
    // The page has its list and its first screen from the old version; its later files and the
    // worker come from the new one. The new worker takes the files both share from what the page
    // kept and downloads only what the new version changed; the old version's index.html (in the
    // browser's cache) and list do not pass as the new one's.
    server.onRequest((file) => {
      if (file === 'data/Art/atlas.webp') {
        server.onRequest(null);
        server.root(dir);
      }
    });
    const { sent, caches, seen } = await firstVisitSent();
    assert.deepEqual(sorted(sent), { ...eachOnce(dir), 'index.html': 2, 'files.json': 2 });
    assert.deepEqual(caches, [`tarragon-${buildOf(dir)}`]);
    clean(seen);
  } finally {
    server.onRequest(null);
    server.root(PAGE_DIR);
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the font check is remembered for the bytes that passed it, and for no others', { timeout: 120000 }, async () => {
  const digest = (file) => crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');
  const moon = path.join(PAGE_DIR, 'data', 'moon.ttf');
  const key = (name) => `tarragon/font-checked/${name}`;
  const stored = (g, name) => g.read(`localStorage.getItem(${JSON.stringify(key(name))})`);
  // A start checks both fonts and keeps their digests.
  {
    const ctx = await phoneContext(browser, { width: 360, height: 740, dpr: 1 });
    const p = await ctx.newPage();
    const issues = watch(p);
    const g = await Game.open(p);
    await p.goto(server.url);
    await g.ready();
    assert.equal(await stored(g, 'moon'), digest(moon));
    assert.equal(await stored(g, 'Latin'), digest(path.join(PAGE_DIR, 'data', 'Latin.ttf')));
    await ctx.close();
    clean(issues);
  }
  // Cut bytes under the name of a font that passed before are checked again and refused: the
  // other font draws, and the memory still holds only the digest of the bytes that passed.
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'tarragon-cut-font-'));
  const cut = await (async () => {
    fs.cpSync(PAGE_DIR, dir, { recursive: true });
    const bytes = fs.readFileSync(moon);
    fs.writeFileSync(path.join(dir, 'data', 'moon.ttf'), bytes.subarray(0, bytes.length >> 1));
    return serve(dir);
  })();
  const ctx = await phoneContext(browser, { width: 360, height: 740, dpr: 1 });
  try {
    await ctx.addInitScript(([k, v]) => localStorage.setItem(k, v), [key('moon'), digest(moon)]);
    const p = await ctx.newPage();
    const issues = watch(p);
    const warnings = [];
    p.on('console', (m) => m.type() === 'warning' && warnings.push(m.text()));
    const g = await Game.open(p);
    await p.goto(cut.url);
    await g.ready();
    assert.ok(warnings.some((w) => /font moon cannot be used/.test(w)), JSON.stringify(warnings));
    assert.equal(await stored(g, 'moon'), digest(moon));
    assert.equal((await g.inspect()).page, 'Language', 'the game runs on the other font');
    assert.deepEqual([...issues, ...cut.missing], []);
  } finally {
    await ctx.close();
    await cut.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('no console error and no failed request in the whole story', () => {
  clean();
});
