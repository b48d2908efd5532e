// The game's code in two downloads: what a new player's first visit runs comes first, the rest
// once the first screen is up. A visit that needs the rest before it has come (a slow network,
// a list of first-visit functions that is out of date) plays on all the same, and the rest is
// linked once only.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  frames, noErrors, phonePage, playThroughSplash, press, record, screenshot, sharedBrowser, shown, siteDir, tap, until,
} from './support/harness.mjs';
import { playFirstVisit } from './support/first_visit.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

// The log's word of the rest of the code being in.
const linked = (page) => page.evaluate(() => game.log().map((l) => l.text).filter((t) => /^The rest of the game's code (is|was) in/.test(t)));
// The requests of the page for `name`, counted as they are sent.
function requestsOf(page, name) {
  const seen = [];
  page.on('request', (request) => {
    if (new URL(request.url()).pathname === `/${name}`) seen.push(request.url());
  });
  return seen;
}

test('a first visit reaches level 1 on the first download alone, and the rest comes when first needed', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  // As the built page names it.
  const name = /<meta name="deferred-code" content="([^"]*)">/.exec(readFileSync(path.join(siteDir, 'index.html'), 'utf8'))[1];
  assert.match(name, /^game-[0-9a-f]{16}\.wasm$/);
  const requested = requestsOf(page, name);
  // Only when a function of the rest is called: the first visit below shows whether it ran on
  // game.wasm alone.
  await playFirstVisit(page, shared.url, { query: 'deferred=on-demand' });
  const early = await linked(page);
  record('deferredCalledInFirstVisit', early.length > 0);
  assert.equal(requested.length, early.length, 'nothing fetches the rest before a call needs it');
  if (early.length) {
    // The build's list of first-visit functions misses some that ran: it costs a wait, not
    // the game. tools/web/record_first_visit.sh writes the list anew.
    console.log(`warning: the first visit needed the deferred code (${early.join(' ')}); ` +
      'platform/backend/web/first_visit_functions.txt is out of date');
  }
  await frames(page, 30);
  await screenshot(page, 'first-visit-level1.png');

  // Level 1 solved, then level 2: the rest is fetched at once, once.
  await solveRiddle[1]({ page, cdp });
  await tap(page, 'SuccessView/Card/NextButton');
  await shown(page, 'LevelArea/Level/Level2');
  const lines = await linked(page);
  assert.equal(lines.length, 1, lines.join(' | '));
  assert.match(lines[0], /is in \(at once, for function \d+\)/);
  assert.equal(requested.length, 1);
  await frames(page, 30);
  await screenshot(page, 'deferred-on-demand-level2.png');
  await noErrors(page, problems);
  await context.close();
});

// The background fetch held back (a slow network) while a player, right after the start, plays
// level 2 or opens the settings: a call that needs the rest fetches it on the spot, and the
// background fetch, once it comes in, leaves it be. Level 2's riddle never runs in a first
// visit, so its code is always in the rest; the settings' may be in either part.
const RIGHT_AWAY = [
  {
    what: 'level 2', needsRest: true,
    act: async (page) => {
      await playThroughSplash(page, shared.url, { prefs: { LevelIndex: 2, LevelUnlock2: 1 } });
      await press(page, 'HomeView/PlayButton');
      await shown(page, 'Level2/Wolf');
    },
  },
  {
    what: 'the settings', needsRest: false,
    act: async (page) => {
      await playThroughSplash(page, shared.url);
      await tap(page, 'TopBar/SettingsButton');
      await shown(page, 'MusicRow/Toggle');
    },
  },
];
for (const { what, needsRest, act } of RIGHT_AWAY) {
  test(`${what} right after the start, before the rest of the code has come in the background`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
    // The background fetch waits until the page calls for the rest on the spot (the glue says
    // so as the call starts; the call then fetches the rest itself, or, as the browser may,
    // waits for the fetch under way), or until the player's steps are done.
    let release;
    const released = new Promise((resolve) => {
      release = resolve;
    });
    page.on('console', (message) => {
      if (/^placeholder function called/.test(message.text())) release();
    });
    let background = false;
    await page.route(/\/game-[0-9a-f]+\.wasm$/, async (route) => {
      // The background fetch (the call's own request is synchronous, an XHR).
      if (route.request().resourceType() === 'fetch') {
        background = true;
        await released;
      }
      await route.continue();
    });
    await act(page);
    release();
    await until(page, () => game.log().some((l) => /^The rest of the game's code is in/.test(l.text)));
    // A background fetch under way when the rest was linked at once leaves it be.
    if (background) await until(page, () => game.log().some((l) => ["The rest of the game's code was in already.",
      "The rest of the game's code is in (in the background)."].includes(l.text)));
    const lines = await linked(page);
    assert.equal(lines.filter((line) => / is in /.test(line)).length, 1, lines.join(' | '));
    if (needsRest) assert.match(lines[0], /^The rest of the game's code is in \(at once, for function \d+\)\.$/);
    if (needsRest && background) assert.equal(lines[1], "The rest of the game's code was in already.");
    await frames(page, 20);
    await screenshot(page, `deferred-right-away-${what.replace(/\s/g, '-')}.png`);
    await noErrors(page, problems);
    await context.close();
  });
}
