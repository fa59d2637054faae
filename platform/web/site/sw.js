// The site's service worker: it keeps the whole site in a cache named by the build's version and
// serves the site from there, so that the program starts, and starts quickly, without a network.
// A new version, which the browser finds when this file has changed, installs its own cache,
// takes over at once and deletes the caches of the versions before it.
const kCache = 'zenkaro-@ZENKARO_SITE_VERSION@';
const kFiles = [@ZENKARO_SITE_FILES@];

self.addEventListener('install', (event) => {
  // Where the browser can route requests itself (Chromium), the site's requests go to the cache
  // without starting this worker, which would hold up every load by its start-up; what the cache
  // does not hold goes to the network.
  if (event.addRoutes) {
    event.addRoutes({condition: {urlPattern: new URLPattern({pathname: new URL('*', self.registration.scope).pathname})},
                     source: {cacheName: kCache}});
  }
  event.waitUntil(caches.open(kCache)
    // Past the HTTP cache, which may still hold an older version's files.
    .then((cache) => cache.addAll(kFiles.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('zenkaro-') && name !== kCache)
                                      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(kCache)
    .then((cache) => cache.match(event.request, {ignoreSearch: true}))
    .then((kept) => kept || fetch(event.request)));
});
