// The game as an app on the home screen: it installs, plays offline after one visit with the
// progress kept, picks up a new build on the next start without mixing two, and keeps its
// decorative motion still for a player who asked for less.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  GAME_START_MS, center, drag, frames, launchProfileBrowser, openGame, phonePage, playLevel, playThroughSplash, repoRoot, sharedBrowser, shown, siteDir, startServer,
  tap, until, watchRewardVideo,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// A copy of the built site with its own server, so that a test may rebuild it.
async function siteCopy() {
  const dir = mkdtempSync(path.join(tmpdir(), 'riddle-site-'));
  cpSync(siteDir, dir, { recursive: true });
  const server = await startServer(dir);
  return {
    dir, url: server.url,
    stopServer: () => server.stop(),
    stop: async () => {
      await server.stop();
      rmSync(dir, { recursive: true, force: true });
    },
  };
}

// The build's version as the page in front of the player carries it.
const pageVersion = (page) =>
  page.evaluate(() => document.querySelector('meta[name="build-version"]').content);

// Until the service worker of this page's build controls it, with every file kept.
async function offlineReady(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await until(page, () => navigator.serviceWorker.controller !== null, undefined, GAME_START_MS,
    { what: 'the service worker in control of the page' });
}

// Until a newer build than the page's has been downloaded and waits for the next start.
async function newerBuildWaiting(page) {
  // As long as a first start may take: the worker downloads the whole site again.
  for (const deadline = Date.now() + GAME_START_MS; Date.now() < deadline;) {
    const state = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration && registration.waiting && registration.waiting.state;
    });
    if (state === 'installed') return;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  throw new Error(`no newer build was downloaded in ${GAME_START_MS} ms`);
}

async function solveLevel1(page, cdp) {
  const title = await shown(page, 'Level1/TitleCN');
  const box = await shown(page, 'Level1/Box');
  await drag(cdp, center(title.rect), center(box.rect));
  await shown(page, 'SuccessView/Card/NextButton');
}

test('after one visit the game starts with no network, on the next riddle with the coins earned', async () => {
  const site = await siteCopy();
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'zh-CN', serviceWorkers: 'allow' });
  const progress = () => page.evaluate(() => ({ level: game.prefs().LevelIndex, coins: game.prefs().Coins }));
  const asked = () => page.evaluate(() => game.log().filter((l) => /^Persistent storage/.test(l.text)).length);
  try {
    // A new player's first visit: the real start, 40 coins from the coin video, level 1.
    await playThroughSplash(page, site.url, { prefs: { Coins: 10 } });
    await tap(page, 'TopBar/CoinChip/AdSlot/AdButton');
    await watchRewardVideo(page, () => game.prefs().Coins === 50);
    await tap(page, 'HomeView/PlayButton');
    assert.equal(await asked(), 0, 'nothing to keep asked for before a riddle is solved');
    await solveLevel1(page, cdp);
    // Asked once the riddle is solved; the browser's answer logged once.
    await until(page, () => game.log().some((l) => /^Persistent storage/.test(l.text)));
    await tap(page, 'SuccessView/Card/NextButton');
    await shown(page, 'LevelArea/Level/Level2');
    assert.equal(await asked(), 1);
    const earned = await progress();
    assert.deepEqual(earned, { level: 2, coins: 50 });
    await offlineReady(page);
    // The sounds heard so far are kept too.
    assert.ok(await page.evaluate(async () => Boolean(await caches.match('assets/Sounds/success.mp3'))));
    // The rest of the game's code, fetched after the first screen, is kept with the build.
    const deferred = await page.evaluate(() => document.querySelector('meta[name="deferred-code"]').content);
    assert.ok(await page.evaluate(async (name) => Boolean(await caches.match(name)), deferred), deferred);

    // No network and no server: only what the visit kept.
    await site.stopServer();
    await context.setOffline(true);
    await assert.rejects(fetch(site.url), 'the server is gone');
    await playThroughSplash(page, site.url);
    assert.deepEqual(await progress(), earned);
    await tap(page, 'HomeView/PlayButton');
    await shown(page, 'LevelArea/Level/Level2');
    // Offline, the rest of the code came from the kept copy before the start.
    assert.deepEqual(await page.evaluate(() => game.log().map((l) => l.text).filter((t) => /^The rest of the game's code/.test(t))),
      ["The rest of the game's code is in (from the offline copy, before the start)."]);
    const errors = await page.evaluate(() => game.log().filter((l) => l.level === 'error'));
    assert.deepEqual(errors, []);
    assert.deepEqual(problems, []);
  } finally {
    await context.close();
    await site.stop();
  }
});

test('a rebuild with one changed picture is used whole from the next start, the old build dropped', async () => {
  const site = await siteCopy();
  const { context, page } = await phonePage(shared.browser, { serviceWorkers: 'allow' });
  try {
    await openGame(page, site.url);
    await offlineReady(page);
    const first = await pageVersion(page);
    assert.match(first, /^[0-9a-f]{16}$/);

    // The same files written again keep the version (and so the players' cache).
    const rewrite = () => execFileSync('cmake', [`-DSITE_DIR=${site.dir}`, '-P',
      path.join(repoRoot, 'platform/backend/web/write_service_worker.cmake')]);
    rewrite();
    assert.match(readFileSync(path.join(site.dir, 'index.html'), 'utf8'), new RegExp(`content="${first}"`));

    const picture = path.join(site.dir, 'assets/Images/coin.svg');
    writeFileSync(picture, `${readFileSync(picture, 'utf8')}<!-- rebuilt -->\n`);
    rewrite();
    const second = readFileSync(path.join(site.dir, 'index.html'), 'utf8').match(/build-version" content="([0-9a-f]+)"/)[1];
    assert.notEqual(second, first);

    // Online again: the old build still plays; the new one downloads behind it.
    await page.reload();
    await until(page, () => window.game && window.game.ready, null, GAME_START_MS);
    assert.equal(await pageVersion(page), first);
    await newerBuildWaiting(page);
    const oldPicture = await page.evaluate(async () => (await fetch('assets/Images/coin.svg')).text());
    assert.doesNotMatch(oldPicture, /rebuilt/);

    // The next start, here a reload of the one page: the newer build takes over as it starts
    // and the page loads again from it. That second load may begin before the first one has
    // finished loading, so the reload waits only for its start, then for the takeover itself.
    const warnings = [];
    page.on('console', (message) => {
      if (message.type() === 'warning') warnings.push(message.text());
    });
    await page.reload({ waitUntil: 'commit' });
    await until(page, (v) => document.querySelector('meta[name="build-version"]').content === v &&
      navigator.serviceWorker.controller !== null && window.game && window.game.ready, second, GAME_START_MS, {
      what: `the page to start again on build ${second}, the newer worker in control`,
      state: () => ({
        version: document.querySelector('meta[name="build-version"]').content,
        controlled: navigator.serviceWorker.controller !== null,
        ready: Boolean(window.game && window.game.ready),
        log: window.game && window.game.ready ? game.log().map((line) => line.text).filter((text) => /build|window/i.test(text)) : [],
      }),
    });
    assert.deepEqual(warnings.filter((text) => /build/.test(text)), [], 'the old build never started instead');
    const next = page;
    assert.equal(await pageVersion(next), second);
    const now = await next.evaluate(async () => ({
      picture: await (await fetch('assets/Images/coin.svg')).text(),
      caches: await caches.keys(),
    }));
    assert.match(now.picture, /rebuilt/);
    assert.deepEqual(now.caches, [`riddles-${second}`]);
  } finally {
    await context.close();
    await site.stop();
  }
});

test('the manifest and icons meet the browser\'s install criteria', async () => {
  const profile = mkdtempSync(path.join(tmpdir(), 'riddle-profile-'));
  const context = await launchProfileBrowser(profile);
  const page = context.pages()[0] || await context.newPage();
  const cdp = await context.newCDPSession(page);
  try {
    await openGame(page, shared.url);
    await offlineReady(page);
    const manifest = JSON.parse(readFileSync(path.join(siteDir, 'manifest.webmanifest'), 'utf8'));
    for (const field of ['name', 'short_name', 'start_url', 'scope', 'theme_color', 'background_color']) {
      assert.ok(manifest[field], `manifest has ${field}`);
    }
    assert.equal(manifest.orientation, 'portrait');
    assert.ok(['standalone', 'fullscreen'].includes(manifest.display));
    const pngs = manifest.icons.filter((icon) => icon.type === 'image/png');
    const decoded = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
      const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
      return { ...icon, decoded: `${bitmap.width}x${bitmap.height}` };
    })), pngs);
    for (const icon of decoded) assert.equal(icon.decoded, icon.sizes, icon.src);
    const sizes = (purpose) => decoded.filter((icon) => icon.purpose === purpose).map((icon) => icon.sizes);
    assert.deepEqual(sizes('any').sort(), ['192x192', '512x512']);
    assert.deepEqual(sizes('maskable'), ['512x512']);
    // The browser's own verdict.
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
});

test('with reduced motion the decorative animations hold still; the answer still moves', async () => {
  // Level 1's thought bubble and sparkle pulse without end: drawn every frame unless still.
  const drawsWhileIdle = async (reducedMotion) => {
    const { context, page, cdp } = await phonePage(shared.browser, { locale: 'zh-CN' });
    try {
      await page.emulateMedia({ reducedMotion });
      await playLevel(page, shared.url, 1);
      await shown(page, 'Level1/TitleCN');
      await frames(page, 90);  // the title typed in, the entrance over
      const start = await page.evaluate(() => game.draws);
      await frames(page, 60);
      const idle = (await page.evaluate(() => game.draws)) - start;
      await solveLevel1(page, cdp);
      return idle;
    } finally {
      await context.close();
    }
  };
  assert.equal(await drawsWhileIdle('reduce'), 0);
  assert.ok(await drawsWhileIdle('no-preference') > 30, 'the pulses draw when motion is welcome');
});
