// The first idea a player has on a touch phone is often to pick the obvious thing up and drop
// it where it seems to belong. Whatever that thing does (glides home, stays, cannot move), the
// release is answered with the wrong mark, never with silence. Real touches at a phone
// viewport; the mark is looked for in every frame from the release on.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { center, drag, frames, hold, noErrors, phonePage, playLevel, settled, sharedBrowser, showsWhile } from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

const TRIES = [
  { level: 13, locale: 'zh-CN', what: 'the bottle, dragged to pour it', from: 'Level13/Bottle', by: { x: 120, y: 160 } },
  { level: 14, locale: 'en', what: 'the ball, pushed towards the hole', from: 'Level14/Ball', by: { x: -200, y: 0 } },
  { level: 18, locale: 'en', what: 'the elephant, onto the shut car', from: 'Level18/Elephant', to: 'Level18/Car' },
  { level: 19, locale: 'zh-CN', what: 'the watering can, onto the flower', from: 'Level19/WateringCan', to: 'Level19/Flower' },
];

for (const { level, locale, what, from, to, by } of TRIES) {
  test(`level ${level} (${locale}): ${what} is answered with the wrong mark`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale });
    await playLevel(page, shared.url, level);
    await hold(page, { x: 0, y: -0.8, z: -0.6 });  // in the hand, the right way up
    const start = center(await settled(page, from));
    const end = to ? center(await settled(page, to)) : { x: start.x + by.x, y: start.y + by.y };
    const mark = await showsWhile(page, () => drag(cdp, start, end), `Level${level}/WrongMark`);
    assert.ok(mark, 'the wrong mark showed');
    await frames(page, 2);
    await noErrors(page, problems);
    await context.close();
  });
}
