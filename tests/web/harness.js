// What the browser tests and the browser benchmark share: the built page served from 127.0.0.1,
// Debian's Chromium started headless on software GL, a phone-shaped touch context, the page's
// test hook read without a user gesture, and screenshots read back as pixels.
'use strict';

const crypto = require('node:crypto');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const ROOT = path.resolve(__dirname, '..', '..');
const PAGE_DIR = process.env.TARRAGON_WEB_DIR || path.join(ROOT, 'build', 'web');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.css': 'text/css; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ogg': 'audio/ogg',
  '.ttf': 'font/ttf',
  '.txt': 'text/plain; charset=utf-8',
  '.data': 'application/octet-stream',
};

// A static server on a free port of 127.0.0.1 over the built page. It counts what it sent (bytes,
// and bodies per file: `responses()`, keyed by the file's path in the site, "/" counting as
// index.html; an answer "not modified" sends none) and remembers every request it could not
// answer; with `gzip` it compresses as a web server would.
// `offline(true)` cuts every connection as it comes, as with the network gone; `root(dir)` serves
// another folder from then on (a new version of the page at the same address); `onRequest(fn)`
// sees each request first (to put up a new version halfway through a visit).
async function serve(dir = PAGE_DIR, { gzip = false } = {}) {
  const check = (d) => {
    if (!fs.existsSync(path.join(d, 'index.html')))
      throw new Error(`no built page in ${d} (make web builds it)`);
  };
  check(dir);
  const missing = [];
  let bytes = 0;
  const counts = new Map();
  let cut = false;
  let onFile = null;
  const server = http.createServer((req, res) => {
    if (cut) {
      req.socket.destroy();
      return;
    }
    const url = new URL(req.url, 'http://127.0.0.1');
    let rel = decodeURIComponent(url.pathname);
    if (rel.endsWith('/')) rel += 'index.html';
    if (onFile) onFile(rel.slice(1));
    const file = path.resolve(dir, '.' + rel);
    if (!file.startsWith(path.resolve(dir) + path.sep) || !fs.existsSync(file) ||
        !fs.statSync(file).isFile()) {
      missing.push(url.pathname);
      res.writeHead(404).end();
      return;
    }
    let body = fs.readFileSync(file);
    // A validator, as a web server gives one: a request the browser may answer from its own
    // cache once the server says the file is unchanged (304, no body) is no file sent.
    const etag = '"' + crypto.createHash('sha1').update(body).digest('hex') + '"';
    const headers = {
      'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
      ETag: etag,
    };
    if (req.headers['if-none-match'] === etag) {
      res.writeHead(304, headers).end();
      return;
    }
    if (gzip && /\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
      body = zlib.gzipSync(body, { level: 9 });
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    bytes += body.length;
    const key = path.relative(dir, file).split(path.sep).join('/');
    counts.set(key, (counts.get(key) || 0) + 1);
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    missing,
    sent: () => bytes,
    responses: () => Object.fromEntries(counts),
    offline: (on) => {
      cut = on;
      if (on) server.closeAllConnections();
    },
    root: (d) => {
      check(d);
      dir = d;
    },
    // `fn(path)` sees each request's file before it is answered (null: no more).
    onRequest: (fn) => {
      onFile = fn;
    },
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {
      // not on PATH under this name
    }
  }
  throw new Error('no Chromium found on PATH; set CHROMIUM to its path');
}

async function launch() {
  const args = [
    '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--disable-quic', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-gpu', '--autoplay-policy=document-user-activation-required',
  ];
  // Chromium refuses to start as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: findChromium(), headless: true, args });
}

// A phone held upright: touch only, no emulated mouse.
function phoneContext(browser, { width = 360, height = 700, dpr = 1 } = {}) {
  return browser.newContext({
    viewport: { width, height },
    deviceScaleFactor: dpr,
    hasTouch: true,
    isMobile: true,
  });
}

// Watches a page for console errors, uncaught exceptions and requests that failed or were
// answered with an error status.
function watch(page) {
  const problems = [];
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
  page.on('response', (r) => {
    if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`);
  });
  return problems;
}

// Reads the page through the DevTools protocol, so that the reading is no user gesture (Playwright's
// own evaluate counts as one and would unlock audio by itself).
async function rawReader(page) {
  const cdp = await page.context().newCDPSession(page);
  const read = async (expression) => {
    const r = await cdp.send('Runtime.evaluate', {
      expression, returnByValue: true, awaitPromise: true, userGesture: false,
    });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  };
  read.cdp = cdp;
  return read;
}

async function until(read, expression, { timeout = 30000, what = expression } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    let value;
    try {
      value = await read(expression);
    } catch {
      value = undefined;
    }
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// A PNG as Playwright writes it (8-bit RGB or RGBA, not interlaced) decoded to RGBA rows.
function decodePng(buf) {
  let pos = 8;
  let width = 0, height = 0, channels = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const type = buf.toString('latin1', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (type === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0) throw new Error('unexpected PNG depth or interlace');
      channels = { 2: 3, 6: 4 }[data[9]];
      if (!channels) throw new Error(`unexpected PNG colour type ${data[9]}`);
    } else if (type === 'IDAT') {
      idat.push(data);
    }
    pos += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const out = Buffer.alloc(width * height * 4);
  let prev = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const a = i >= channels ? line[i - channels] : 0;
      const b = prev[i];
      const c = i >= channels ? prev[i - channels] : 0;
      let p = 0;
      if (filter === 1) p = a;
      else if (filter === 2) p = b;
      else if (filter === 3) p = (a + b) >> 1;
      else if (filter === 4) {
        const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
        p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[i] = (line[i] + p) & 255;
    }
    for (let x = 0; x < width; x++) {
      const o = (y * width + x) * 4;
      out[o] = line[x * channels];
      out[o + 1] = line[x * channels + 1];
      out[o + 2] = line[x * channels + 2];
      out[o + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    prev = line;
  }
  return {
    width, height,
    at(x, y) {
      const o = (Math.round(y) * width + Math.round(x)) * 4;
      return [out[o], out[o + 1], out[o + 2]];
    },
  };
}

// The viewport as pixels, looked up by CSS pixel. Taken through the DevTools protocol: Playwright's
// own screenshot runs page scripts as user gestures, which would unlock audio by itself.
async function pixels(read) {
  const width = await read('innerWidth');
  const { data } = await read.cdp.send('Page.captureScreenshot', { format: 'png' });
  const png = decodePng(Buffer.from(data, 'base64'));
  // The capture comes at device or at CSS resolution depending on the emulation.
  const k = png.width / width;
  return { width, height: png.height / k, at: (x, y) => png.at(x * k, y * k) };
}

module.exports = {
  ROOT, PAGE_DIR, serve, launch, phoneContext, watch, rawReader, until, decodePng, pixels,
};
