// The offline copy of the game: every file of one build in one cache named after the build, so a
// page once opened starts again with no network. A new build is a new worker with a new cache; it
// takes over once no page of the old build is open, and the old cache goes then.
'use strict';

const BUILD = '@BUILD@';
// The SHA-256 of this script as written, before the build filled it in: the build's name covers
// it, so a changed worker is a new build with a cache of its own.
const CODE = '@CODE@';
// Every file to keep, with the SHA-256 of its bytes.
const FILES = @FILES@;
const CACHE = 'tarragon-' + BUILD;
// What a first visit's page fetched of this build, as it came (page.js): the install takes it
// from there rather than download it again.
const FETCHED = CACHE + '-fetched';

const bytesOf = (hex) => Uint8Array.from(hex.match(/../g), (h) => parseInt(h, 16));

async function sha256(bytes) {
  const hash = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(hash, (b) => b.toString(16).padStart(2, '0')).join('');
}

// A response to keep for `path` if its bytes are the build's, else null.
async function checked(path, response) {
  if (!response || !response.ok) return null;
  const body = await response.arrayBuffer();
  if ((await sha256(body)) !== FILES[path]) return null;
  const { status, statusText, headers } = response;
  return new Response(body, { status, statusText, headers });
}

// Each file is taken from wherever a copy of exactly its bytes already is: this build's cache (an
// install cut short), what the page fetched, an older build's cache (files a new version did not
// change), the browser's HTTP cache (the page and its scripts, which the page did not fetch
// itself), or the same bytes under another name ("./" and index.html); only a file found nowhere,
// or found with other bytes (an older build, a server caught halfway through putting up a new
// version), is downloaded again, bypassing every cache; whoever fetched a file, its bytes are
// checked here.
async function fill() {
  const names = (await caches.keys()).filter((n) => n.startsWith('tarragon-'));
  const sources = [CACHE, FETCHED, ...names.filter((n) => n !== CACHE && n !== FETCHED)]
    .filter((n) => names.includes(n));
  const cache = await caches.open(CACHE);
  const others = await Promise.all(sources.map((n) => caches.open(n)));
  const byDigest = new Map(); // digest -> a path kept already with those bytes
  for (const path of Object.keys(FILES)) {
    let found = null;
    const same = byDigest.get(FILES[path]);
    if (same) found = await checked(path, await cache.match(same));
    for (const other of others) {
      if (found) break;
      found = await checked(path, await other.match(path));
    }
    if (!found) found = await checked(path, await fetch(path, { cache: 'force-cache' }).catch(() => null));
    if (!found) found = await checked(path, await fetch(path, { cache: 'reload' }));
    if (!found) throw new Error(path + ' is not the file of build ' + BUILD);
    await cache.put(path, found);
    byDigest.set(FILES[path], path);
  }
  // Every file kept has the bytes listed above; the build's name is a digest over those and this
  // script's own (tools/web_site.py index), so the list must give it.
  const encoder = new TextEncoder();
  const parts = [];
  for (const path of Object.keys(FILES).filter((p) => p !== './' && p !== 'files.json').sort())
    parts.push(encoder.encode(path), new Uint8Array([0]), bytesOf(FILES[path]));
  parts.push(encoder.encode('sw.js'), new Uint8Array([0]), bytesOf(CODE));
  const whole = (await sha256(await new Blob(parts).arrayBuffer())).slice(0, 16);
  if (whole !== BUILD) throw new Error('the files listed are of build ' + whole + ', not ' + BUILD);
}

// The files must be exactly the ones this worker was written for, or the install fails and
// leaves nothing behind, and the next visit tries again.
self.addEventListener('install', (event) => {
  event.waitUntil(fill().then(() => caches.delete(FETCHED), async (e) => {
    await Promise.all([caches.delete(CACHE), caches.delete(FETCHED)]);
    throw e;
  }));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('tarragon-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) =>
      cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))));
});
