/* global window, document */
// Registers the caching service worker. A plain script, so that it runs outside the
// application's module graph and never waits for it.
(function () {
  if (!('serviceWorker' in navigator)) {
    console.warn('[SW Registration] Service Worker not supported');
    return;
  }

  function register() {
    navigator.serviceWorker
      .register('/sw.js', { scope: '/', updateViaCache: 'none' })
      .then(function (registration) {
        // Browsers that forbid workers on this page (or automation that blocks them) answer none.
        if (!registration) {
          console.warn('[SW Registration] No registration was returned');
          return;
        }
        registration.addEventListener('updatefound', function () {
          var worker = registration.installing;
          if (!worker) return;
          worker.addEventListener('statechange', function () {
            if (worker.state === 'installed' && navigator.serviceWorker.controller) {
              window.dispatchEvent(new CustomEvent('sw-update-available'));
            }
          });
        });
        window.__swRegistration = registration;
        window.dispatchEvent(new CustomEvent('sw-ready', { detail: registration }));
        document.addEventListener('visibilitychange', function () {
          if (document.visibilityState !== 'visible') return;
          registration.update().catch(function (error) {
            console.warn('[SW Registration] Update check failed:', error);
          });
        });
      })
      .catch(function (error) {
        console.error('[SW Registration] Registration failed:', error);
      });
  }

  if (document.readyState === 'loading') {
    document.addEventListener('DOMContentLoaded', register);
  } else {
    register();
  }
})();
