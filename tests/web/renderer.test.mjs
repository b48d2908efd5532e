// The renderer draws only what changed and copies cached pictures, glyphs and texts: on every
// screen the canvas must show what drawing the same list whole and afresh shows, within a
// little anti-aliasing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  center, frames, moveFingers, openGame, phonePage, playLevel, registeredLevels, screenshot, sharedBrowser, shown,
  solved, touch,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// A colour channel may differ by this much where edges are anti-aliased in another order...
const TOLERANCE = 24;
// ...on at most this share of the canvas.
const SHARE = 0.001;

async function sameAsPlain(page, name) {
  await frames(page, 30);
  await screenshot(page, `renderer-${name}.png`);
  const check = await page.evaluate((t) => game.renderCheck(t), TOLERANCE);
  console.log(`# ${name}: ${JSON.stringify(check)}`);
  assert.ok(check.differing <= SHARE * check.pixels, `${name}: ${JSON.stringify(check)}`);
  return check;
}

const screens = [
  ['home', async (page, url) => {
    await openGame(page, url, { scene: '1_Play' });
    await shown(page, 'HomeView/PlayButton');
  }],
  // Every level of the register, the closing page too: new riddles are checked as they come.
  ...registeredLevels().map(({ levelNumber, prefab }) => [`level ${levelNumber}`, async (page, url) => {
    await playLevel(page, url, levelNumber);
    await shown(page, `LevelArea/Level/${prefab.split('/').pop().replace(/\.json$/, '')}`);
  }]),
  ['demo scene', (page, url) => openGame(page, url, { scene: 'Demo' })],
  ['success view', async (page, url, cdp) => {
    await playLevel(page, url, 1);
    const box = await shown(page, 'Level1/Box');
    const title = await shown(page, 'Level1/TitleEN');
    const from = center(title.rect);
    const to = center(box.rect);
    await touch(cdp, 'touchStart', [{ id: 1, ...from }]);
    await moveFingers(cdp, [1], [from], [to], 16);
    await touch(cdp, 'touchEnd', [{ id: 1, ...to }]);
    await solved(page, 1);
  }],
];

for (const [name, open] of screens) {
  test(`the ${name} is drawn as the plain renderer draws it`, async () => {
    const { context, page, cdp } = await phonePage(shared.browser);
    await open(page, shared.url, cdp);
    const check = await sameAsPlain(page, name.replace(/ /g, '-'));
    // The cache is in use: what stayed put is copied, not drawn again.
    assert.ok(check.sprites > 0, `${name}: ${JSON.stringify(check)}`);
    await context.close();
  });
}
