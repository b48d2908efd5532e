// Shared set-up of the browser tests: a static server for the built site, Debian's Chromium
// driven by playwright-core at a phone's viewport, and real input through the DevTools
// protocol.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { accessSync, constants, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createInterface } from 'node:readline';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

export const repoRoot = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const siteDir = process.env.WEB_SITE_DIR ||
  path.resolve(repoRoot, process.env.WEB_BUILD_DIR || 'build/web', 'site');
export const artifactsDir = path.join(repoRoot, 'test-artifacts');

export const PHONE = {
  viewport: { width: 393, height: 873 },
  deviceScaleFactor: 2.75,
  isMobile: true,
  hasTouch: true,
};

// The phones every screen is checked on: a small, a common and a tall one (CSS px), and the
// device for one of them.
export const PHONE_SIZES = [
  { width: 360, height: 640, ratio: 3 },
  { width: 393, height: 873, ratio: 2.75 },
  { width: 430, height: 932, ratio: 3 },
];
export const phoneOfSize = (phone) => ({
  ...PHONE, viewport: { width: phone.width, height: phone.height }, deviceScaleFactor: phone.ratio,
});

// A desktop browser window: a mouse and keys, no touch.
export const DESKTOP = { viewport: { width: 1280, height: 800 } };

// CHROMIUM_PATH, or the first chromium on PATH.
export function findChromium() {
  if (process.env.CHROMIUM_PATH) return process.env.CHROMIUM_PATH;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        accessSync(candidate, constants.X_OK);
        return candidate;
      } catch {
        // Not here.
      }
    }
  }
  throw new Error('No chromium on PATH; install it (apt-get install chromium) or set CHROMIUM_PATH');
}

// The play command's own server (tools/web/serve.py) on a free port of 127.0.0.1, serving the
// built site or `directory`.
export async function startServer(directory = siteDir) {
  const child = spawn('python3', [path.join(repoRoot, 'tools/web/serve.py'), '--directory', directory,
    '--host', '127.0.0.1', '--port', '0', '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = createInterface({ input: child.stdout });
  const url = await new Promise((resolve, reject) => {
    child.once('exit', (code) => reject(new Error(`serve.py exited with ${code}`)));
    lines.once('line', resolve);
  });
  lines.on('line', () => {});  // keep the pipe drained
  // A test run that is stopped half-way must not leave the server behind.
  const orphanGuard = () => child.kill('SIGTERM');
  process.once('exit', orphanGuard);
  child.once('exit', () => process.off('exit', orphanGuard));
  if (!/^http:\/\/127\.0\.0\.1:\d+\/$/.test(url)) throw new Error(`serve.py printed ${url}`);
  return {
    url,
    stop: () => new Promise((resolve) => {
      if (child.exitCode !== null || child.signalCode !== null) return resolve();  // stopped before
      child.once('exit', resolve);
      child.kill('SIGTERM');
    }),
  };
}

const browserOptions = () => ({
  executablePath: findChromium(),
  headless: true,
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});

export async function launchBrowser() {
  return chromium.launch(browserOptions());
}

// A browser with a profile of its own in `userDataDir`, as a player's is: not incognito, so
// that it may install the game. Closing the context closes the browser.
export async function launchProfileBrowser(userDataDir, device = PHONE) {
  return chromium.launchPersistentContext(userDataDir, { ...browserOptions(), ...device, serviceWorkers: 'allow' });
}

// A phone-sized page (or one of `device`, e.g. DESKTOP) whose console errors and CSP
// violations are collected; `locale` sets the browser's language (navigator.language).
// The game's service worker is off unless `serviceWorkers: 'allow'`: a test's first visit
// then downloads only what the page asks for, and requests stay visible to page.route.
export async function phonePage(browser, { initScript, locale, device = PHONE, serviceWorkers = 'block' } = {}) {
  const context = await browser.newContext({ ...device, ...(locale ? { locale } : {}), serviceWorkers });
  const page = await context.newPage();
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (e) => {
      console.error(`CSP violation: ${e.violatedDirective} ${e.blockedURI}`);
    });
  });
  if (initScript) await page.addInitScript(initScript);
  const cdp = await context.newCDPSession(page);
  return { context, page, cdp, problems };
}

// Stored progress as the game writes it: integers as "i:", strings as "s:".
const storedValue = (value) => (Number.isInteger(value) ? `i:${value}` : `s:${value}`);

// How long the game may take from the page's address to its first frame (ms), on a busy machine.
export const GAME_START_MS = 60000;

// Opens the game (optionally one scene of it) and waits for its first frame. `prefs` (an
// object of preference keys and integer or string values) is stored before the first load
// only, as a player who got that far would have it: {LevelIndex: 5, LevelUnlock5: 1} opens
// on level 5. A reload keeps what the game has stored since. `query` adds settings to the
// page address ('date=20270310&ads=fast').
export async function openGame(page, baseUrl, { scene, prefs, query } = {}) {
  const settings = [scene && `scene=${encodeURIComponent(scene)}`, query].filter(Boolean);
  const url = settings.length ? `${baseUrl}?${settings.join('&')}` : baseUrl;
  if (prefs) {
    const entries = Object.entries(prefs).map(([key, value]) => [key, storedValue(value)]);
    await page.addInitScript((stored) => {
      if (sessionStorage.getItem('test-prefs-seeded')) return;
      sessionStorage.setItem('test-prefs-seeded', '1');
      for (const [key, value] of stored) localStorage.setItem(`riddle-game:${key}`, value);
    }, entries);
  }
  await page.goto(url);
  const started = await until(page,
    () => (window.game && window.game.ready) ||
      (document.getElementById('loading').classList.contains('failed') && 'failed'),
    null, GAME_START_MS, { what: `the game's first frame at ${url}`, state: () => document.getElementById('loading')?.textContent });
  if (started === 'failed') {
    throw new Error(`the game did not start: ${await page.textContent('#loading')}`);
  }
}

// The play scene's level register as the game ships it: [{levelNumber, prefab}] in order, the
// closing page last.
export function registeredLevels() {
  const scene = JSON.parse(readFileSync(path.join(repoRoot, 'assets/Scenes/1_Play.json'), 'utf8'));
  for (const object of scene.objects) {
    for (const component of object.components || []) {
      if (component.type === 'LevelPrefabRegister') return component.fields.levelPrefabs;
    }
  }
  throw new Error('assets/Scenes/1_Play.json has no LevelPrefabRegister');
}

// Stored progress of a player who solved every riddle before level `number` but `skipped`.
export const solvedBefore = (number, skipped = []) => Object.fromEntries(
  Array.from({ length: number - 1 }, (_, i) => i + 1).filter((n) => !skipped.includes(n)).map((n) => [`LevelSolved${n}`, 1]));

// Opens the play scene on level `number`, stored and unlocked as a player who got there has
// it (with any other stored `prefs`), and presses play.
export async function playLevel(page, baseUrl, number, { query, prefs } = {}) {
  await openGame(page, baseUrl, { scene: '1_Play', prefs: { ...prefs, LevelIndex: number, [`LevelUnlock${number}`]: 1 }, query });
  await press(page, 'HomeView/PlayButton');
}

// The one object of the active scene named (or ending in the path) `query`, once there is
// exactly one: a level's objects are built a frame or two after the tap that opens it.
export const findOne = (page, query, timeout = WAIT_MS) => until(page, (q) => {
  const found = game.find(q);
  return found.length === 1 && found[0];
}, query, timeout, { what: `exactly one object ${query}`, state: foundObjects });

export const center = (rect) => ({ x: rect.x + rect.w / 2, y: rect.y + rect.h / 2 });

// The share (0 to 1) of the rectangle `under` that the rectangle `over` lies on (CSS px): how
// much of what a player tried a mark hides.
export function shareCovered(over, under) {
  const w = Math.min(over.x + over.w, under.x + under.w) - Math.max(over.x, under.x);
  const h = Math.min(over.y + over.h, under.y + under.h) - Math.max(over.y, under.y);
  return w > 0 && h > 0 ? (w * h) / (under.w * under.h) : 0;
}

// Touch points through the DevTools protocol, as a touchscreen sends them. `points` lists
// only the fingers that change, each {id, x, y} in CSS pixels.
export async function touch(cdp, type, points) {
  await cdp.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: points.map((p) => ({ id: p.id, x: p.x, y: p.y, radiusX: 4, radiusY: 4, force: 1 })),
  });
}

// Resolves once the game has run a frame after the call: asked through the DevTools session
// `cdp`, or the page given as `page` (run in the page, so however slow the round trip).
const FRAME_RAN = `new Promise((resolve) => {
  const seen = game.frames;
  const look = () => (game.frames > seen ? resolve() : requestAnimationFrame(look));
  requestAnimationFrame(look);
})`;
export const frameRan = ({ cdp, page }) => (page ? page.evaluate(FRAME_RAN)
  : cdp.send('Runtime.evaluate', { expression: FRAME_RAN, awaitPromise: true }));

// Fingers moving from `from` to `to` (arrays of {x, y}, one per finger) in `steps` moves. The
// game takes in where the fingers went down before the first move, and where they ended
// before anything after (a lift): a busy machine's long frame could otherwise take a whole
// drag or pinch in at once, and see the fingers lift where they landed.
export async function moveFingers(cdp, ids, from, to, steps) {
  await frameRan({ cdp });
  for (let s = 1; s <= steps; s++) {
    const t = s / steps;
    await touch(cdp, 'touchMove', ids.map((id, i) => ({
      id, x: from[i].x + (to[i].x - from[i].x) * t, y: from[i].y + (to[i].y - from[i].y) * t,
    })));
  }
  await frameRan({ cdp });
}

// A picture of the page as the player sees it, once the loading screen has gone.
export async function screenshot(page, name) {
  mkdirSync(artifactsDir, { recursive: true });
  await page.waitForSelector('#loading', { state: 'hidden' });
  const file = path.join(artifactsDir, name);
  await page.screenshot({ path: file });
  return file;
}

// How long a wait may take before the test fails (ms): room for a machine busy with other work
// (a build beside the tests), where frames come slowly and each one is long. A wait ends as
// soon as its condition holds, so a generous limit costs a passing test nothing.
export const WAIT_MS = 20000;

// Waits until `predicate(game)` (run in the page) is true, and returns its value.
// A predicate that throws counts as not yet: an object it reads may not exist until a
// level has been built a frame or two after the tap that opened it.
// On a time-out the error names what was awaited (`about.what`, else the predicate's text)
// and what the page showed at the end: `about.state(arg)` run in the page, else the
// predicate's last answer (or what it threw), with the scene and the frame count.
export async function until(page, predicate, arg, timeout = WAIT_MS, about = {}) {
  // Built in Node, so the page's security policy (no eval) still lets it run.
  const guarded = new Function('arg', `try { return (${predicate})(arg); } catch { return false; }`);
  try {
    const handle = await page.waitForFunction(guarded, arg, { timeout, polling: 16 });
    return await handle.jsonValue();
  } catch (error) {
    if (error.name !== 'TimeoutError') throw error;
    const what = about.what || `${predicate}`.replace(/\s+/g, ' ');
    const given = arg === undefined || arg === null || about.what ? '' : ` (given ${JSON.stringify(arg)})`;
    const timedOut = new Error(`timed out after ${timeout} ms waiting for ${what}${given}; at the end: ` +
      `${await stateAtTimeout(page, about.state || predicate, arg)}`);
    timedOut.name = 'TimeoutError';
    throw timedOut;
  }
}

// What a wait that timed out last saw: `probe(arg)` run once more in the page (its value, or
// what it threw), the active scene and the frames run so far.
async function stateAtTimeout(page, probe, arg) {
  const look = new Function('arg', `let seen;
    try { seen = JSON.stringify((${probe})(arg)); } catch (e) { seen = 'threw ' + e; }
    const g = window.game;
    return { seen: String(seen).slice(0, 600), scene: g && g.ready ? g.scene() : null, frames: g ? g.frames : null };`);
  try {
    const { seen, scene, frames } = await page.evaluate(look, arg);
    return `${seen} (scene ${scene}, frame ${frames})`;
  } catch (error) {
    return `the page could not be read (${error.message.split('\n')[0]})`;
  }
}

// The objects named (or ending in the path) `query`, as a wait that timed out reports them.
const foundObjects = (q) => game.find(q).map((o) => ({ path: o.path, active: o.active, rect: o.rect }));

// Figures a test measured (times, sizes), printed and kept in test-artifacts/web-metrics.json;
// never asserted.
export function record(name, value) {
  mkdirSync(artifactsDir, { recursive: true });
  const file = path.join(artifactsDir, 'web-metrics.json');
  let all = {};
  try {
    all = JSON.parse(readFileSync(file, 'utf8'));
  } catch {
    // First figure of the run.
  }
  all[name] = value;
  writeFileSync(file, `${JSON.stringify(all, null, 2)}\n`);
  console.log(`# ${name}: ${JSON.stringify(value)}`);
}

// One server and one browser for all tests of a file, closed after them.
export function sharedBrowser({ before, after }) {
  const shared = {};
  before(async () => {
    shared.server = await startServer();
    shared.browser = await launchBrowser();
    shared.url = shared.server.url;
  });
  after(async () => {
    if (shared.browser) await shared.browser.close();
    if (shared.server) await shared.server.stop();
  });
  return shared;
}

// The one active object `query` with a rectangle on screen, once there is one.
export const shown = (page, query, timeout = WAIT_MS) => until(page, (q) => {
  const found = game.find(q).filter((o) => o.active && o.rect);
  return found.length === 1 && found[0];
}, query, timeout, { what: `${query} shown (one active object with a rectangle)`, state: foundObjects });

// Every one of `queries` shown (as `shown` has it) in one and the same frame: for things that
// show only for a moment, such as a mark with its bubble.
export const allShown = (page, queries, timeout = WAIT_MS) => until(page,
  (qs) => qs.every((q) => game.find(q).filter((o) => o.active && o.rect).length === 1), queries, timeout,
  { what: `${queries.join(', ')} shown together`, state: (qs) => qs.map((q) => game.find(q).map((o) => o.active)) });

// How many frames a watch (`watchWhile`) goes on looking after its action is over, when it
// has not yet seen what it looks for: at least five seconds of the game's time, as no frame of
// the page is shorter than a sixtieth of a second (a busy machine's frames are only longer).
export const WATCH_FRAMES = 300;

let watchesStarted = 0;

// Runs `action` (a tap, a drag, a video watched to its end) while the page itself looks at the
// game after each of its frames, from before the action starts: for what shows only for a
// moment (a shake, a wrong mark, a number rising and fading), which the slow round trips to a
// busy page could miss between two looks of the test, however long or short its frames are.
// `look(state, last)` runs in the page after every frame; `state` starts as a copy of `arg`
// and keeps what `look` writes into it from one frame to the next. The first answer that is
// not false, null or undefined ends the watch and is returned; so is whatever `look` answers
// on its last frame (`last` true), `frames` frames after the action is over.
export async function watchWhile(page, action, look, arg = {}, frames = WATCH_FRAMES) {
  const id = ++watchesStarted;
  // Built in Node, so the page's security policy (no eval) still lets it run.
  const start = new Function('args', `const [id, state, patience] = args;
    const look = (${look});
    const watch = { last: Infinity };
    watch.answer = new Promise((resolve, reject) => {
      let seenFrame = game.frames;
      let timer = 0;
      const step = () => {
        clearTimeout(timer);
        if (game.frames !== seenFrame) {
          seenFrame = game.frames;
          const last = game.frames >= watch.last;
          // A look that throws counts as not yet: what it reads may not exist yet.
          let answer;
          try {
            answer = look(state, last);
          } catch {
            answer = undefined;
          }
          if (last || (answer !== undefined && answer !== null && answer !== false)) {
            resolve(answer === undefined ? null : answer);
            return;
          }
        }
        timer = setTimeout(() => reject(new Error('the game ran no frame for ' + patience + ' ms while watched')), patience);
        requestAnimationFrame(step);
      };
      requestAnimationFrame(step);
    });
    watch.answer.catch(() => {});  // a watch the test gave up on is no error of the page
    (window.testWatches = window.testWatches || new Map()).set(id, watch);`);
  await page.evaluate(start, [id, arg, WAIT_MS]);
  await action();
  return page.evaluate(([i, n]) => {
    const watch = window.testWatches.get(i);
    window.testWatches.delete(i);
    watch.last = game.frames + n;
    return watch.answer;
  }, [id, frames]);
}

// The one active object `query` with a rectangle on screen, as it first showed in a frame
// while or after `action` ran (see watchWhile), or null when it never did: for a mark that
// shows for a moment only.
export const showsWhile = (page, action, query, frames = WATCH_FRAMES) => watchWhile(page, action, (s) => {
  const found = game.find(s.query).filter((o) => o.active && o.rect);
  return found.length === 1 && found[0];
}, { query }, frames);

// Waits until nothing named `query` is active any more.
export const gone = (page, query, timeout = WAIT_MS) =>
  until(page, (q) => game.find(q).every((o) => !o.active), query, timeout,
    { what: `${query} gone (nothing of that name active)`, state: foundObjects });

// How long one frame may take on a busy machine (ms), for waits of many frames: a tenth of a
// second is common there, and a long one lasts several times that.
const BUSY_FRAME_MS = 250;

// Some frames of the game, so that animations in progress can end. The wait may take
// WAIT_MS, or BUSY_FRAME_MS a frame where that is longer.
export async function frames(page, count) {
  const now = await page.evaluate(() => game.frames);
  await until(page, (n) => game.frames >= n, now + count, Math.max(WAIT_MS, count * BUSY_FRAME_MS),
    { what: `${count} frames of the game` });
}

// A finger on the middle of `query`, once it shows.
export async function tap(page, query) {
  const rect = await settled(page, query);
  await page.touchscreen.tap(center(rect).x, center(rect).y);
  return rect;
}

// The rectangle of `query` once it shows and has stopped moving (a bar sliding in, a view
// animating): a finger aims at what stands still, as a player's does.
export async function settled(page, query) {
  let { rect } = await shown(page, query);
  for (let tries = 0; tries < 120; tries++) {
    await frames(page, 2);
    const now = (await shown(page, query)).rect;
    if (['x', 'y', 'w', 'h'].every((k) => Math.abs(now[k] - rect[k]) < 0.5)) return now;
    rect = now;
  }
  throw new Error(`${query} never stopped moving`);
}

// The rectangle of `query` once its middle is within `tolerance` CSS px of `point`: where a
// glide (an object sent home, a view sliding in) ends, awaited rather than read while it eases
// in its last pixels.
export const arrivesAt = (page, query, point, tolerance) => until(page, ([q, p, d]) => {
  const { rect } = game.find(q).filter((o) => o.active && o.rect)[0];
  return Math.hypot(rect.x + rect.w / 2 - p.x, rect.y + rect.h / 2 - p.y) < d && rect;
}, [query, point, tolerance], WAIT_MS,
{ what: `${query} within ${tolerance} px of ${JSON.stringify(point)}`, state: foundObjects });

// No error in the game's log (with `warnings`, no warning either) but the texts `expected`,
// in order, and no problem on the page but the console's echo of those.
export async function noErrors(page, problems, { expected = [], warnings = false } = {}) {
  const levels = warnings ? ['error', 'warning'] : ['error'];
  const lines = await page.evaluate(
    (l) => game.log().filter((line) => l.includes(line.level)).map((line) => line.text), levels);
  assert.deepEqual(lines, expected);
  assert.deepEqual(problems, expected.map((text) => `console: ${text}`));
}

// Standard gravity in m/s², the browser's unit of acceleration.
export const G = 9.80665;

// Readings of the phone's motion sensor as the browser delivers them, each the push that holds
// the phone up in m/s² (upright: {x: 0, y: G, z: 0}), one per frame of the game: the game
// samples the latest reading once per frame, so each reading waits for a frame to have run
// since the one before. The whole run happens in the page, so a slow round trip to it never
// stretches the game's time between two readings (a shake against the clock counts them), and
// on steady frames (steadyWhile): a busy machine's long frames would give each reading up to a
// third of a second of the game's time, and a shake of forty readings more than ten seconds.
export async function motions(page, readings) {
  await steadyWhile(page, () => page.evaluate(([list, patience]) => new Promise((resolve, reject) => {
    let next = 0;
    let sampledAfter = -1;  // the frame count when the last reading was given
    let timer = 0;
    const step = () => {
      clearTimeout(timer);
      if (game.frames > sampledAfter) {
        if (next === list.length) {
          resolve();
          return;
        }
        dispatchEvent(new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: list[next++], interval: 16 }));
        sampledAfter = game.frames;
      }
      timer = setTimeout(() => reject(new Error(`the game ran no frame for ${patience} ms after motion reading ${next}`)), patience);
      requestAnimationFrame(step);
    };
    step();
  }), [readings, WAIT_MS]));
}

// One reading of the phone's motion sensor (as for `motions`), then a frame of the game.
export const motion = (page, accelerationIncludingGravity) => motions(page, [accelerationIncludingGravity]);

// A phone held upright and shaken side to side `times` times by `g` standard gravities,
// ending upright again: a reading a frame.
export async function shake(page, { g = 2.5, times = 3 } = {}) {
  const swings = [];
  for (let i = 0; i < times; i++) swings.push({ x: g * G, y: G, z: 0 }, { x: -g * G, y: G, z: 0 });
  await motions(page, [...swings, { x: 0, y: G, z: 0 }]);
}

// The middle of `query`, once it shows, pressed the way the page is played: a finger on a
// touch screen, else a mouse click. The press and the release go out together, as Playwright's
// tap sends them: on a busy machine two round trips could part them by more than a tap's time.
export async function press(page, query) {
  const { rect } = await shown(page, query);
  const { x, y } = center(rect);
  if (await page.evaluate(() => navigator.maxTouchPoints > 0)) {
    await page.touchscreen.tap(x, y);
  } else {
    await page.mouse.move(x, y);
    await Promise.all([page.mouse.down(), page.mouse.up()]);
  }
  return rect;
}

// The demo network's setting for a splash ad that stays until a finger skips it: its own
// closing comes after half a minute of the game's time, later than any busy machine takes to
// get from its first frame to the tap.
export const LONG_SPLASH = 'splash:30';

// The play scene reached as a returning adult player reaches it, through the splash scene
// (which starts the ad network, so the rewarded videos play): the splash ad skipped, then the
// start button. `ads` scripts the demo network (the splash's time is LONG_SPLASH's, set last);
// `prefs` and `query` as for openGame.
export async function playThroughSplash(page, baseUrl, { ads = 'fast', prefs, query } = {}) {
  const settings = [`ads=${ads},${LONG_SPLASH}`, 'account=returning,adult', query].filter(Boolean).join('&');
  await openGame(page, baseUrl, { prefs, query: settings });
  await tap(page, 'DemoAdSkipButton');
  await gone(page, 'DemoSplashAd');
  await tap(page, 'StartButton');
  await until(page, () => game.scene() === '1_Play');
  await shown(page, 'HomeView/PlayButton');
}

// The rewarded video on screen played until `rewarded` (a predicate run in the page) holds,
// then its end card closed at once.
export async function watchRewardVideo(page, rewarded) {
  await shown(page, 'DemoRewardVideoAd');
  await until(page, rewarded, null, WAIT_MS, { what: 'the reward of the video' });
  await tap(page, 'DemoAdCloseButton');
  await until(page, () => game.find('DemoRewardVideoAd').every((o) => !o.active));
}

// A look for watchWhile at a flight of coins to the counter: the first coin as it first flies,
// with what the top bar's counter shows in that same frame, and its place in the first later
// frame that has it elsewhere (null if it landed first).
export const coinFlight = (s, last) => {
  const [coin] = game.find('CoinFlight/Coin0').filter((o) => o.active && o.rect);
  if (!s.flying) {
    if (coin) Object.assign(s, { flying: coin.rect, counting: game.find('TopBar/CoinChip/CoinText')[0].text });
    return last && null;
  }
  const moved = coin && ['x', 'y', 'w', 'h'].some((k) => coin.rect[k] !== s.flying[k]);
  return (moved || !coin || last) && { flying: s.flying, counting: s.counting, later: moved ? coin.rect : null };
};

// The errors the game logged, and the page's own problems: both empty in a clean run.
export async function assertNoErrors(page, problems) {
  const errors = await page.evaluate(() => game.log().filter((l) => l.level === 'error').map((l) => l.text));
  if (errors.length || problems.length) {
    throw new Error(`errors: ${JSON.stringify(errors)}; page: ${JSON.stringify(problems)}`);
  }
}

// The share (0 to 1) of the level area's height left empty between the lowest of `queries`
// and the area's bottom edge, above the bottom bar: a picture that sits high leaves a blank
// band there on a tall phone.
export async function emptyBelow(page, queries) {
  const area = (await shown(page, 'PlayView/LevelArea')).rect;
  let lowest = -Infinity;
  for (const query of queries) {
    const { rect } = await shown(page, query);
    lowest = Math.max(lowest, rect.y + rect.h);
  }
  return (area.y + area.h - lowest) / area.h;
}

// The controls among `queries` that a thumb would find awkward: less than 44 CSS px a side,
// or (unless `edges` is false, for a control that belongs in a corner) within 8 px of the
// page's left or right edge. Empty when every one is fine.
export async function awkwardControls(page, queries, { edges = true } = {}) {
  const { width } = page.viewportSize();
  const awkward = [];
  for (const query of queries) {
    const { rect } = await shown(page, query);
    if (rect.w < 44 || rect.h < 44 || (edges && (rect.x < 8 || rect.x + rect.w > width - 8))) {
      awkward.push(`${query} ${JSON.stringify(rect)}`);
    }
  }
  return awkward;
}

// The mouse pressed at `from`, moved to `to` in `steps` moves and released there; the game
// takes in the press and the last move each before what follows, as for moveFingers.
export async function mouseDrag(page, from, to, steps = 12) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await frameRan({ page });
  for (let s = 1; s <= steps; s++) {
    await page.mouse.move(from.x + (to.x - from.x) * s / steps, from.y + (to.y - from.y) * s / steps);
  }
  await frameRan({ page });
  await page.mouse.up();
}

// One finger pressed at `from`, moved to `to` in `steps` moves and lifted there.
export async function drag(cdp, from, to, steps = 16) {
  await touch(cdp, 'touchStart', [{ id: 1, ...from }]);
  await moveFingers(cdp, [1], [from], [to], steps);
  await touch(cdp, 'touchEnd', [{ id: 1, ...to }]);
}

// The text of the (first) object `query` once it reads `text` whole (a text may type in, or
// change a frame after what changed it); returns the text.
export const textShows = (page, query, text) =>
  until(page, ([q, t]) => game.find(q)[0].text === t && t, [query, text], WAIT_MS,
    { what: `${query} reading ${JSON.stringify(text)}`, state: (a) => game.find(a[0]).map((o) => o.text) });

// The riddle title once it has typed in `text` whole.
export const titleShows = (page, text) => textShows(page, 'TitleBar/TitleText', text);

// Waits for level `level`'s correct mark and then the success view; returns the summary the
// success view shows.
export async function solved(page, level) {
  // The mark may be out of sight already: the play view goes once the success view opens.
  await until(page, (l) => game.find(`Level${l}/CorrectMark`).length > 0, level, WAIT_MS,
    { what: `level ${level}'s correct mark` });
  await shown(page, 'SuccessView/Card/NextButton');
  return (await findOne(page, 'SuccessView/Card/Summary')).text;
}

// The phone held still in the pose `sample`, given as the game reads it (g, upright about
// {x: 0, y: -1, z: 0}, lying face up {x: 0, y: 0, z: -1}), then a frame of the game.
export async function hold(page, { x, y, z }) {
  await motion(page, { x: -x * G, y: -y * G, z: -z * G });
}

// Presses the Plus or Minus button of the stepper `query` (the way the page is played) until
// its Value shows `value`, each press awaited until the value changes.
export async function setStepper(page, query, value) {
  for (;;) {
    const showing = (await findOne(page, `${query}/Value`)).text;
    if (Number(showing) === value) return;
    await press(page, `${query}/${Number(showing) < value ? 'Plus' : 'Minus'}`);
    await until(page, ([q, before]) => game.find(q)[0].text !== before, [`${query}/Value`, showing], WAIT_MS,
      { what: `${query} to show another value than ${showing} after a press` });
  }
}

// Two quick taps on `point` (CSS px) by a finger, or by the mouse on a page without touch. The
// events go out together, as Playwright's own tap sends its two: a slow round trip to a busy
// page never parts them by more than a double tap allows.
export async function doubleTap(page, cdp, { x, y }) {
  const sends = [];
  if (await page.evaluate(() => navigator.maxTouchPoints > 0)) {
    for (let i = 0; i < 2; i++) sends.push(touch(cdp, 'touchStart', [{ id: 1, x, y }]), touch(cdp, 'touchEnd', []));
  } else {
    sends.push(cdp.send('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y }));
    for (const clickCount of [1, 2]) {
      sends.push(cdp.send('Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', buttons: 1, clickCount }),
        cdp.send('Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', buttons: 0, clickCount }));
    }
  }
  await Promise.all(sends);
}

// An init script for phonePage: the page's frames as a display that never drops one, each at
// most 1/60 s after the one before on the page's clock however long a busy machine took to
// run it. For a test of how an animation looks frame by frame; every callback of one frame
// gets the same time, as the browser gives them.
export function steadyFrames() {
  const browserFrame = window.requestAnimationFrame.bind(window);
  let lastSeen = null;
  let steady = 0;
  window.requestAnimationFrame = (callback) => browserFrame((now) => {
    if (lastSeen === null) steady = now;
    else if (now !== lastSeen) steady += Math.min(now - lastSeen, 1000 / 60);
    lastSeen = now;
    callback(steady);
  });
}

// Runs `action` while the page's frames come as steadyFrames has them (each at most 1/60 s of
// the page's clock after the one before), then on the page's own clock again: for what a
// player does frame by frame against the game's clock, such as a shake, which a busy machine's
// long frames would stretch. The first frame after it makes up the time held back, as far as
// the game takes a long frame in.
export async function steadyWhile(page, action) {
  await page.evaluate(() => {
    window.testFreeFrames = window.requestAnimationFrame;
  });
  await page.evaluate(steadyFrames);
  try {
    return await action();
  } finally {
    await page.evaluate(() => {
      window.requestAnimationFrame = window.testFreeFrames;
    });
  }
}

// The browser reporting the tab hidden (the phone's screen switched off, another app or tab
// in front) or shown again. Headless windows never become hidden, so the report is staged:
// the visibility the page reads, and the event that announces the change.
export const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// The desktop's key help as a player reads it: opened (and closed again if it was closed),
// only the part in the language shown, as laid out on screen.
export async function keyHelp(page) {
  const wasOpen = await page.evaluate(() => document.querySelector('#keys').open);
  if (!wasOpen) await page.click('#keys summary');
  const help = await page.innerText('#keys');
  if (!wasOpen) await page.click('#keys summary');
  return help;
}
