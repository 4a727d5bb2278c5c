// The offline copy of the game: every file of one build in one cache named after the build, so a
// page once opened starts again with no network. A new build is a new worker with a new cache; it
// takes over once no page of the old build is open, and the old cache goes then.
'use strict';

const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = 'tarragon-' + BUILD;

// The files must be the ones this worker was written for: a server caught halfway through putting
// up a new version fails the install (the cache is dropped), and the next visit tries again.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then(async (cache) => {
    try {
      await cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })));
      const list = await (await cache.match('files.json')).json();
      if (list.build !== BUILD) throw new Error('files.json is of build ' + list.build + ', not ' + BUILD);
    } catch (e) {
      await caches.delete(CACHE);
      throw e;
    }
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
