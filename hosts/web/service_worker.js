// SPDX-License-Identifier: MIT
// The page's service worker: keeps the page's files, so that after one visit
// the page opens and works without the network. Its cache is named by the
// build (filled in when the page is built): a new build brings a new worker,
// which fills a new cache and drops the old one.
'use strict';
var cacheName = '@ZYLOMETRA_CACHE@';
var pageFiles = ['zylometra.html', 'zylometra.js', 'zylometra.wasm', 'zylometra.webmanifest',
                 'zylometra-32.png', 'zylometra-128.png', 'zylometra-256.png', 'zylometra.svg'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    // Fetched anew, not from the browser's HTTP cache, so the cache matches the build.
    return cache.addAll(pageFiles.map(function (name) { return new Request(name, { cache: 'reload' }); }));
  }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name !== cacheName && name.indexOf('zylometra-') === 0;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

// The page's own files come from the cache; the page itself (however its
// folder is named) from the network when it answers, else from the cache.
self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  if (request.mode === 'navigate') {
    event.respondWith(fetch(request).catch(function () {
      return caches.open(cacheName).then(function (cache) { return cache.match('zylometra.html'); });
    }));
    return;
  }
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (hit) { return hit || fetch(request); });
  }));
});
