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

// How long the page waits for a newer build's worker to answer its request (ms), and then,
// once it has agreed, for it to take over. Only a worker that is stuck ever reaches them; a
// busy machine may take seconds to wake a worker and clear the old build's files.
const ANSWER_MS = 5000;
const TAKEOVER_MS = 30000;
// How long the page keeps asking while the worker sees another window of the game (ms): the
// page this one replaces (a reload) may still count as open for a moment.
const OTHER_WINDOW_MS = 2000;
const ASK_AGAIN_MS = 200;

// As the page starts: when a newer build has been downloaded and this is the game's one open
// window, the newer build takes over and the page loads again from it (resolves true, the
// page is reloading). When another window still plays the old build, resolves false, and
// this build plays. A worker that never answers or never takes over does not keep the game
// from starting: `info` hears of it and this build plays (a takeover after that still reloads
// the page, so that it never runs on two builds' files).
export async function startNewerBuild(info) {
  if (!allowed() || !navigator.serviceWorker.controller) return false;
  const registration = await navigator.serviceWorker.getRegistration();
  const waiting = registration && registration.waiting;
  if (!waiting) return false;
  return new Promise((resolve) => {
    let timer = 0;
    const playThisBuild = (why) => {
      clearTimeout(timer);
      if (why) info(why);
      resolve(false);
    };
    const wait = (ms, what) => {
      clearTimeout(timer);
      timer = setTimeout(() => playThisBuild(`The newer build ${what} within ${ms / 1000} s; this build plays.`), ms);
    };
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      clearTimeout(timer);
      location.reload();
      resolve(true);
    }, { once: true });
    const askUntil = Date.now() + OTHER_WINDOW_MS;
    const ask = () => {
      const answer = new MessageChannel();
      answer.port1.onmessage = (event) => {
        if (event.data === 'starting') {
          wait(TAKEOVER_MS, 'did not take over');
        } else if (Date.now() < askUntil) {
          clearTimeout(timer);
          timer = setTimeout(ask, ASK_AGAIN_MS);
        } else {
          playThisBuild('Another window plays this build: the newer one starts once it is closed.');
        }
      };
      waiting.postMessage('start-if-alone', [answer.port2]);
      wait(ANSWER_MS, 'did not answer');
    };
    ask();
  });
}
