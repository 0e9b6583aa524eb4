// The offline cache: every file of the site is kept at install, and the
// page is served from the cache first, from the network for anything else.
// The build writes the version and the file list (web/cache-list.mjs); a new
// build is a new cache, and the old one goes once the new one is in charge.
const kVersion = '@VERSION@';
const kFiles = ['@FILES@'];
const kCache = `joistline-${kVersion}`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kCache).then((cache) => cache.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) => Promise.all(names.filter((name) => name.startsWith('joistline-') && name !== kCache).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()),
  );
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.match(event.request, { ignoreSearch: true }).then((hit) => hit ?? fetch(event.request)));
});
