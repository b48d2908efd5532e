// Level 16 as a player plays it: "whatever you do, don't press the red button". The green
// button offered instead is the wrong try; pressing the red button is the answer. On a phone
// with real taps, in Chinese, and on a desktop with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, findOne, frames, noErrors, phonePage, playLevel, press, screenshot, shareCovered, sharedBrowser, shown,
  solved, titleShows,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const RED = 'Level16/RedButton';
const SAFE = 'Level16/SafeSlot/SafeButton';

for (const [locale, device, title, safe, summary] of [
  ['zh-CN', undefined, '无论如何，\n千万别按红色按钮！', '按这个吧', /你按下去了/],
  ['en', DESKTOP, "Whatever you do, don't press the red button!", 'Press this instead', /You pressed it/],
]) {
  test(`level 16 (${locale}${device ? ', desktop' : ''}): the safe button is wrong, the red button is right`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { locale, device });
    await playLevel(page, shared.url, 16);
    await shown(page, RED);
    await titleShows(page, title);
    assert.equal((await findOne(page, `${SAFE}/Label`)).text, safe);
    assert.deepEqual(await awkwardControls(page, [RED, SAFE]), []);
    await frames(page, 40);
    await screenshot(page, `play-level16-${locale}.png`);

    await press(page, SAFE);
    // The mark shows beside the button: its words stay readable.
    const mark = (await shown(page, 'Level16/WrongMark')).rect;
    assert.equal(shareCovered(mark, (await shown(page, `${SAFE}/Label`)).rect), 0, JSON.stringify(mark));
    await screenshot(page, `play-level16-safe-${locale}.png`);
    await press(page, RED);
    await press(page, RED);
    assert.match(await solved(page, 16), summary);
    assert.equal((await page.evaluate(() => game.find('Level16/CorrectMark'))).length, 1);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 17);
    await noErrors(page, problems);
    await context.close();
  });
}
