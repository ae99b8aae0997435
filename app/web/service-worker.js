// Keeps the page's files so that it opens again with no network. Each request goes to the
// network first, so that a new version is seen at once, and the copy kept answers when
// there is none. A file is kept once under its path, whatever the address's query.
const cacheName = 'moonscope-@PROJECT_VERSION@';
const pageFiles = ['index.html', 'moonscope.js', 'moonscope.wasm', 'moonscope-tonight.js',
                   'moonscope-tonight.wasm', 'manifest.webmanifest',
                   'moonscope-96.png', 'moonscope-192.png'];

// The folder's own address is its index.html.
function fileKey(url) {
  const path = new URL(url).pathname;
  return new URL(path.endsWith('/') ? `${path}index.html` : path, location.origin).href;
}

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
  const sameOrigin = new URL(event.request.url).origin === location.origin;
  event.respondWith((async () => {
    const cache = await caches.open(cacheName);
    try {
      const response = await fetch(event.request);
      if (response.ok && sameOrigin) await cache.put(fileKey(event.request.url), response.clone());
      return response;
    } catch (offline) {
      const kept = sameOrigin && (await cache.match(fileKey(event.request.url)));
      if (kept) return kept;
      throw offline;
    }
  })());
});
