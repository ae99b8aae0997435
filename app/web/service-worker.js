// Keeps the page's files so that it opens again with no network. Each request goes to the
// network first, so that a new version is seen at once, and the copy kept answers when
// there is none.
const cacheName = 'moonscope-@PROJECT_VERSION@';
const pageFiles = ['./', 'index.html', 'moonscope.js', 'moonscope.wasm', 'manifest.webmanifest',
                   'moonscope-96.png', 'moonscope-192.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(pageFiles)));
  self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== cacheName) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    try {
      const response = await fetch(event.request);
      if (response.ok && new URL(event.request.url).origin === location.origin)
        await cache.put(event.request, response.clone());
      return response;
    } catch (offline) {
      const kept = await cache.match(event.request, { ignoreSearch: true });
      if (kept) return kept;
      throw offline;
    }
  })());
});
