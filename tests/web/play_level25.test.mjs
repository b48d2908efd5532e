// Level 25 as a player plays it: "no wind today, help the sailboat leave the harbour". Pushing
// the boat out glides it back with a wrong mark; a quick tap on the cloud only makes the boat
// wobble; holding the cloud makes it blow, and the boat sails out. On a phone with real
// touches, in English, and on a desktop with the mouse, in Chinese.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, drag, findOne, frames, mouseDrag, noErrors, phonePage, playLevel, press, screenshot,
  sharedBrowser, shown, solved, titleShows,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });
const BOAT = 'Level25/Boat';
const CLOUD = 'Level25/Cloud';

for (const [locale, device, title, summary] of [
  ['en', undefined, 'No wind today. Help the sailboat leave the harbour!', /Whoosh/],
  ['zh-CN', DESKTOP, '没有风，帮帆船驶出港口！', /鼓起腮帮子/],
]) {
  test(`level 25 (${locale}${device ? ', desktop' : ''}): pushing the boat is wrong, holding the cloud sails it out`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device });
    await playLevel(page, shared.url, 25);
    await titleShows(page, title);
    assert.deepEqual(await awkwardControls(page, [BOAT, CLOUD]), []);
    await screenshot(page, `play-level25-${locale}.png`);

    // The obvious try: push the boat out to sea. It glides back to the pier, a wrong mark.
    const pier = center((await shown(page, BOAT)).rect);
    const sea = { x: pier.x + 150, y: pier.y - 20 };
    if (device) await mouseDrag(page, pier, sea);
    else await drag(cdp, pier, sea);
    await shown(page, 'Level25/WrongMark');
    await frames(page, 40);

    // A quick tap on the cloud: a little puff, the boat stays.
    await press(page, CLOUD);
    await frames(page, 60);
    const after = center((await findOne(page, BOAT)).rect);
    assert.ok(Math.hypot(after.x - pier.x, after.y - pier.y) < 2, `the boat moved to ${JSON.stringify(after)}`);
    assert.equal((await page.evaluate(() => game.find('Level25/Wind').filter((o) => o.active))).length, 0);

    // Held down, the cloud blows and off the boat sails.
    if (device) {
      const cloud = center((await findOne(page, CLOUD)).rect);
      await page.mouse.move(cloud.x, cloud.y);
      await page.mouse.down();
      await shown(page, 'Level25/Wind');
      await page.mouse.up();
    } else {
      await solveRiddle[25]({ page, cdp });
    }
    await frames(page, 30);
    await screenshot(page, `play-level25-${locale}-blowing.png`);
    assert.match(await solved(page, 25), summary);
    const out = center((await findOne(page, BOAT)).rect);
    assert.ok(out.x > pier.x + 100, `the boat sailed from ${pier.x} to ${out.x}`);
    assert.equal((await page.evaluate(() => game.find('Level25/WrongMark'))).length, 1);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 26);
    await noErrors(page, problems);
    await context.close();
  });
}
