// Figures of the web page in headless Chromium on software GL, printed one a line:
//   bytes downloaded before the first game frame (as served, and with gzip as a web server
//     would send it), on a first visit with nothing cached;
//   bytes of a whole first visit, counted by the server: until every later file is in and the
//     offline copy's worker controls the page with nothing left installing;
//   navigation start to the first drawn game frame (median of three first visits), and the same
//     for a returning visit (the page from its offline copy, its fonts checked before);
//   the game's own start-up in wasm (its main(), which ends before the first frame) on both;
//   C++ time of one frame (logic and drawing) on the busiest floor at device pixel ratio 1 (the
//     median of five means of 60 frames each);
//   wasm memory after each of ten nights played by taps (it must stay flat).
// Usage: node bench/web/page_bench.js [--nights N] [--only visit|load|frame|memory]
// (make bench-web builds the page first)
'use strict';

const path = require('node:path');
const { execFileSync } = require('node:child_process');
const harness = require(path.join(__dirname, '..', '..', 'tests', 'web', 'harness'));
const { Game } = require(path.join(__dirname, '..', '..', 'tests', 'web', 'game'));
const { playShift } = require(path.join(__dirname, '..', '..', 'tests', 'web', 'player'));
const { busiestScript } = require('./busiest');

const SAVE = 'tarragon/tarragon.ember.chronicle10';
const LANGUAGE = 'tarragon/tarragon.language';
const nightsArg = process.argv.indexOf('--nights');
const NIGHTS = nightsArg > 0 ? Number(process.argv[nightsArg + 1]) : 10;
const onlyArg = process.argv.indexOf('--only');
const wanted = (name) => onlyArg < 0 || process.argv[onlyArg + 1] === name;

// Notes, in the page, the moment the first game frame is drawn (on the wall clock, to compare
// with the requests' own times).
function markFirstFrame() {
  const poll = () => {
    if (window.tarragon && tarragon.frames >= 1) {
      const now = performance.now();
      window.__firstFrame = { ms: now, wall: performance.timeOrigin + now };
      return;
    }
    requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}

// Notes the moment the game's main() begins (after the module's static constructors): the page
// marks its end (tarragon-started), so the two give the game's start-up in wasm.
function markMain() {
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      module = value;
      if (!value || typeof value !== 'object' || value.__timed) return;
      value.__timed = true;
      const before = value.onRuntimeInitialized;
      value.onRuntimeInitialized = () => {
        performance.mark('tarragon-main');
        if (before) before();
      };
    },
  });
}

function mainMs(game) {
  return game.read(`(() => {
    const at = (n) => performance.getEntriesByName(n)[0]?.startTime;
    return at('tarragon-started') - at('tarragon-main');
  })()`);
}

// The bytes are counted from every request of the page and its workers (the first screen's
// pictures come through one) that had finished before the first frame.
async function firstVisit(browser, server) {
  const ctx = await harness.phoneContext(browser, { width: 412, height: 915, dpr: 1 });
  await ctx.addInitScript(markFirstFrame);
  await ctx.addInitScript(markMain);
  const page = await ctx.newPage();
  const finished = [];
  page.on('requestfinished', (request) => finished.push(request));
  const game = await Game.open(page);
  await page.goto(server.url);
  const first = await harness.until(game.read, 'window.__firstFrame', { timeout: 60000 });
  let bytes = 0, files = 0;
  for (const request of finished) {
    const t = request.timing();
    if (t.startTime + t.responseEnd > first.wall) continue;
    const sizes = await request.sizes();
    bytes += sizes.responseBodySize + sizes.responseHeadersSize;
    files++;
  }
  const main = await mainMs(game);
  await ctx.close();
  return { ms: first.ms, main, bytes, files };
}

// A first visit left running until it is settled: every later file fetched, the offline worker
// in control and nothing installing. What the server sent meanwhile, and how many files it sent
// more than once.
async function wholeVisit(browser, server) {
  const ctx = await harness.phoneContext(browser, { width: 412, height: 915, dpr: 1 });
  const page = await ctx.newPage();
  const game = await Game.open(page);
  const bytes = server.sent();
  const before = server.responses();
  await page.goto(server.url);
  await harness.until(game.read, `navigator.serviceWorker.controller !== null &&
    navigator.serviceWorker.getRegistration().then((r) => !r.installing && !r.waiting &&
      fetch('files.json').then((r) => r.json()).then((list) => {
        const got = new Set(performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
        return list.files.every((f) => f.first || !f.path.startsWith('data/') || got.has('/' + f.path));
      }))`, { timeout: 120000, what: 'the offline copy' });
  const after = server.responses();
  const sent = server.sent() - bytes;
  const twice = Object.keys(after).filter((k) => after[k] - (before[k] || 0) > 1)
    .map((k) => `${k} ${after[k] - (before[k] || 0)}x`);
  await ctx.close();
  return { bytes: sent, twice };
}

// A second visit in the same browser context: the page comes from its offline copy, and the
// fonts were checked at the first visit.
async function returningVisit(browser, server) {
  const ctx = await harness.phoneContext(browser, { width: 412, height: 915, dpr: 1 });
  await ctx.addInitScript(markFirstFrame);
  await ctx.addInitScript(markMain);
  const page = await ctx.newPage();
  const game = await Game.open(page);
  await page.goto(server.url);
  await harness.until(game.read, 'window.__firstFrame', { timeout: 60000 });
  // Left once the offline copy is in and every later file has come.
  await harness.until(game.read, `navigator.serviceWorker.controller !== null &&
    fetch('files.json').then((r) => r.json()).then((list) => {
      const got = new Set(performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
      return list.files.every((f) => f.first || !f.path.startsWith('data/') || got.has('/' + f.path));
    })`, { timeout: 60000, what: 'the offline copy' });
  await page.goto(server.url);
  const first = await harness.until(game.read, 'window.__firstFrame', { timeout: 60000 });
  const main = await mainMs(game);
  await ctx.close();
  return { ms: first.ms, main };
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// The busiest floor, written into the store as a save of a running shift; the page resumes it
// on its pause screen, and its first button goes back to the floor.
function busiestRecord() {
  const bin = path.join(harness.ROOT, 'build', 'release', 'tarragon-headless');
  const data = path.join(harness.ROOT, 'build', 'release', 'data');
  const ask = (lines) => execFileSync(bin, ['--data', data], {
    input: lines.map((l) => JSON.stringify(l)).join('\n') + '\n',
  }).toString().trim().split('\n').map((l) => JSON.parse(l));
  const fresh = ask([{ op: 'save' }])[0].record;
  const answers = ask(busiestScript(fresh));
  const bad = answers.find((a) => a.error);
  if (bad) throw new Error(`busiest floor: ${bad.error}`);
  const record = answers[answers.length - 1].record;
  const check = ask([{ op: 'load', record }])[0];
  if (!check.valid || !check.campaignValid) throw new Error('the busiest floor is no valid save');
  return record;
}

async function busiestFrame(browser, server) {
  const ctx = await harness.phoneContext(browser, { width: 412, height: 915, dpr: 1 });
  await ctx.addInitScript(([save, language, record]) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    localStorage.setItem(save, record);
    localStorage.setItem(language, '1');
  }, [SAVE, LANGUAGE, JSON.stringify(busiestRecord())]);
  const page = await ctx.newPage();
  const game = await Game.open(page);
  await page.goto(server.url);
  await game.ready();
  await game.waitPage('Pause');
  const { links } = await game.inspect();
  await game.tap(links[0][0], links[0][1]);
  await game.waitPage('Floor');
  // perf() is the mean of the last 60 frames: let them all be frames of this floor. Five such
  // means one after the other, the median taken: a loaded machine stalls a frame now and then.
  await game.waitFrames(90);
  const floor = await game.inspect();
  const means = [];
  for (let i = 0; i < 5; i++) {
    await game.waitFrames(60);
    means.push((await game.read('tarragon.perf()')).frameMs);
  }
  await ctx.close();
  return { frameMs: median(means), means, draws: floor.draws.length, page: floor.page };
}

async function tenNights(browser, server, report) {
  const ctx = await harness.phoneContext(browser, { width: 360, height: 740, dpr: 1 });
  const page = await ctx.newPage();
  const game = await Game.open(page);
  await page.goto(server.url);
  await game.ready();
  const memory = () => game.read('tarragon.perf().memory');
  const samples = [];
  const sample = async (after) => {
    samples.push({ after, bytes: await memory() });
    report(samples[samples.length - 1]);
  };
  await sample('start');
  await game.tapText('English', 0);
  await game.waitPage('Map');
  // A shift left before its results (the finger player's tap went to the pause menu's way out)
  // is entered again; it is no night played.
  for (let played = 0, tries = 0; played < NIGHTS; tries++) {
    if (tries > 2 * NIGHTS) throw new Error(`${NIGHTS} nights took more than ${tries} shifts`);
    const night = (await game.inspect()).record.book.frontier;
    if (!(await game.tapText(`ورود به شب ${night}`, 1))) throw new Error(`no entry to night ${night}`);
    await game.waitPage('Brief');
    await game.tapText('شروع بازی', 1);
    await game.waitPage('Floor');
    const seen = await playShift(game, { steps: 3000 });
    const end = await game.inspect();
    if (end.page !== 'Results') {
      const texts = end.draws.filter((d) => d[0] === 'Text').map((d) => d[1]).slice(0, 12);
      console.log(`night ${night} did not end: on ${end.page} (${JSON.stringify(seen)}): ${texts}`);
      if (end.page === 'Brief') await game.back();
      if (end.page !== 'Map' && end.page !== 'Brief') throw new Error(`night ${night} is stuck on ${end.page}`);
      await game.waitPage('Map');
      continue;
    }
    const won = await game.call('Won');
    // The results of a realm's last night lead on to the next realm, on the map.
    if (!((await game.press('map')) || (await game.press('realm'))))
      throw new Error('no way from the results to the map');
    await game.waitPage('Map');
    played++;
    await sample(`night ${night} ${won ? 'won' : 'lost'}`);
  }
  await ctx.close();
  return samples;
}

async function main() {
  const browser = await harness.launch();
  const plain = await harness.serve();
  const gzip = await harness.serve(harness.PAGE_DIR, { gzip: true });
  try {
    const mb = (b) => (b / 1e6).toFixed(2) + ' MB';
    if (wanted('visit')) {
      const whole = await wholeVisit(browser, plain);
      console.log(`bytes of a whole first visit, until the offline copy is in: ${mb(whole.bytes)} ` +
        `as served (sent more than once: ${whole.twice.join(', ') || 'none'})`);
    }
    if (wanted('load')) {
      const visits = [];
      for (let i = 0; i < 3; i++) visits.push(await firstVisit(browser, plain));
      const zipped = await firstVisit(browser, gzip);
      console.log(`bytes before the first frame: ${mb(visits[0].bytes)} as served, ` +
        `${mb(zipped.bytes)} with gzip (${visits[0].files} files)`);
      console.log(`navigation to the first game frame: ${median(visits.map((v) => v.ms)).toFixed(0)} ms` +
        ` (median of ${visits.map((v) => v.ms.toFixed(0)).join(', ')})`);
      const again = [];
      for (let i = 0; i < 3; i++) again.push(await returningVisit(browser, plain));
      const list = (vs, key) => `${median(vs.map((v) => v[key])).toFixed(0)} ms (median of ` +
        `${vs.map((v) => v[key].toFixed(0)).join(', ')})`;
      console.log(`navigation to the first game frame, returning visit: ${list(again, 'ms')}`);
      console.log(`the game's main() in wasm: first visit ${list(visits, 'main')}, ` +
        `returning visit ${list(again, 'main')}`);
    }
    if (wanted('frame')) {
      const busy = await busiestFrame(browser, plain);
      console.log(`C++ time per frame, busiest floor, dpr 1: ${busy.frameMs.toFixed(2)} ms ` +
        `(median of five means of 60 frames: ${busy.means.map((m) => m.toFixed(2)).join(', ')}; ` +
        `${busy.draws} painter calls, page ${busy.page})`);
    }
    if (wanted('memory')) {
      const samples = await tenNights(browser, plain,
        (s) => console.log(`wasm memory after ${s.after}: ${mb(s.bytes)}`));
      if (samples.length > 2) {
        const growth = samples[samples.length - 1].bytes - samples[1].bytes;
        console.log(`wasm memory growth from the first night's end to the last: ${mb(growth)}`);
      }
    }
  } finally {
    await browser.close();
    await plain.close();
    await gzip.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
