// The site's service worker: it keeps every file of one build in a cache named after that build,
// and answers the page's requests from it, so that the calculator opens and calculates without a
// network. The build puts `build` ({version, files}) in front of this script; a new build is a new
// worker script, which the browser installs beside the old one. It takes over at once and drops
// the caches of other builds, so the page's next load is served from the new build.
const cacheName = `zef-${build.version}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    // Fresh from the server, not from the browser's HTTP cache, which may still hold the old build.
    .then((cache) => cache.addAll(build.files.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names
      .filter((name) => name.startsWith('zef-') && name !== cacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((cached) => cached ?? fetch(request)));
});
