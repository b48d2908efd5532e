// Level 17 as a player plays it: five candles on the cake, two blown out. Three, the candles
// still burning, is the wrong try; five candles are still on the cake. On a phone with real
// taps, in Chinese, and on a desktop with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, frames, noErrors, phonePage, playLevel, press, screenshot, setStepper, sharedBrowser, shown, solved, titleShows,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const STEPPER = 'Level17/StepperSlot/Stepper';
const ANSWER = 'Level17/AnswerSlot/AnswerButton';

for (const [locale, device, title, summary] of [
  ['zh-CN', undefined, '5根蜡烛吹灭了2根，\n蛋糕上还有几根蜡烛？', /还是5根/],
  ['en', DESKTOP, '5 candles, 2 blown out.\nHow many are on the cake?', /Still five/],
]) {
  test(`level 17 (${locale}${device ? ', desktop' : ''}): 3 is wrong, the 5 candles still on the cake are right`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { locale, device });
    await playLevel(page, shared.url, 17);
    await shown(page, 'Level17/Cake');
    await titleShows(page, title);
    assert.deepEqual(await awkwardControls(page, [`${STEPPER}/Minus`, `${STEPPER}/Plus`, ANSWER]), []);
    await frames(page, 40);
    await screenshot(page, `play-level17-${locale}.png`);

    await setStepper(page, STEPPER, 3);
    await press(page, ANSWER);
    await shown(page, 'Level17/WrongMark');
    await setStepper(page, STEPPER, 5);
    await press(page, ANSWER);
    assert.match(await solved(page, 17), summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 18);
    await noErrors(page, problems);
    await context.close();
  });
}
