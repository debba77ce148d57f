// The served site keeps itself for use without a network: its service worker (sw.js) holds the
// files of one build. A page opened from a file (zef.html) has no worker and needs none. The
// worker is looked for again whenever the page comes back into view, so that a new build is
// found while a page stays open and serves the next load.
function keepForOffline() {
  if (!('serviceWorker' in navigator) || location.protocol === 'file:') return;
  navigator.serviceWorker.register('sw.js').then((registration) => {
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') registration.update().catch(() => {});
    });
  }).catch(() => {
    // No worker (a private window, a host without HTTPS): the page works online as before.
  });
}
