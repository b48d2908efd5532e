// Offline play with the service worker that the build writes (sw.js), where the browser
// allows one (HTTPS, or this machine). Without it the game plays the same, online.
const allowed = () => 'serviceWorker' in navigator && window.isSecureContext;

// Once the game is up: registers the worker, which keeps this build's files and, later,
// downloads a newer build in the background.
export function registerServiceWorker(info) {
  if (!allowed()) return;
  navigator.serviceWorker.register('sw.js').catch((error) => {
    info(`Offline play is unavailable: ${error && error.message ? error.message : error}`);
  });
}

// As the page starts: when a newer build has been downloaded and this is the game's one open
// window, the newer build takes over and the page loads again from it (resolves true, the
// page is reloading). Otherwise resolves false at once, and this build plays.
export async function startNewerBuild() {
  if (!allowed() || !navigator.serviceWorker.controller) return false;
  const registration = await navigator.serviceWorker.getRegistration();
  const waiting = registration && registration.waiting;
  if (!waiting) return false;
  return new Promise((resolve) => {
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      location.reload();
      resolve(true);
    }, { once: true });
    const answer = new MessageChannel();
    answer.port1.onmessage = () => resolve(false);
    waiting.postMessage('start-if-alone', [answer.port2]);
    // A worker that never answers must not keep the game from starting.
    setTimeout(() => resolve(false), 2000);
  });
}
