// Level 29 as a player plays it: "too hard? Skip it!". A tap on the play screen's skip button
// does not skip: the button wiggles and the riddle teases. The children's ropes start turning
// the moment it is pressed, and stop with a tease if it is let go early. Held down for a moment and a half,
// it makes the children skip rope instead, and that solves the riddle. On a phone with a real
// finger, in English; on a desktop with the mouse, in Chinese. Neither pays for a skip.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, allShown, awkwardControls, center, frames, noErrors, openGame, phonePage, press, screenshot, settled, sharedBrowser,
  gone, shown, solved, titleShows, touch,
} from './support/harness.mjs';
import { LEVEL29_SKIP_BUTTON, childrenSkipping, solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

const TITLES = { 'zh-CN': '太难了？跳过吧！', en: 'Too hard? Skip it!' };
const SKIP = LEVEL29_SKIP_BUTTON;
const COINS = 200;

// The tap that would skip any other level: here it teases and the level stays.
async function tapSkipAndGetTeased(page) {
  await press(page, SKIP);
  // Both seen in one frame: the mark shows for only 0.8 s of the game's time.
  await allShown(page, ['Level29/Bubble', 'Level29/WrongMark']);
  const prefs = await page.evaluate(() => game.prefs());
  assert.equal(prefs.LevelIndex, 29);
  assert.equal(prefs.Coins, COINS);
}

for (const [name, locale, device] of [['a phone', 'en', undefined], ['a desktop', 'zh-CN', DESKTOP]]) {
  test(`on ${name} (${locale}), a tap on skip teases and holding it makes them skip rope`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device });
    await openGame(page, shared.url, { scene: '1_Play', prefs: { LevelIndex: 29, LevelUnlock29: 1, Coins: COINS } });
    await press(page, 'HomeView/PlayButton');
    await titleShows(page, TITLES[locale]);
    assert.deepEqual(await awkwardControls(page, [SKIP, 'Level29/Board', 'Level29/Skippers/Girl']), []);
    await frames(page, 30);
    await screenshot(page, `play-level29-${locale}.png`);

    await tapSkipAndGetTeased(page);
    await frames(page, 6);
    await screenshot(page, `play-level29-${locale}-teased.png`);

    if (device) {
      const button = center(await settled(page, SKIP));
      await page.mouse.move(button.x, button.y);
      await page.mouse.down();
      await childrenSkipping(page);
      await screenshot(page, `play-level29-${locale}-skipping.png`);
      await page.mouse.up();
    } else {
      // Held for a second: the ropes turn from the touch on, and letting go that early teases.
      await gone(page, 'Level29/Bubble');
      const button = center(await settled(page, SKIP));
      // The hold is timed by the clock: the finger lifts 0.9 s after it landed however long the
      // picture of the turning ropes takes meanwhile, well before the 1.5 s that skip.
      await touch(cdp, 'touchStart', [{ id: 1, ...button }]);
      const letGo = new Promise((resolve) => { setTimeout(resolve, 900); });
      await page.waitForTimeout(450);
      const picture = screenshot(page, `play-level29-${locale}-ropes.png`);
      await letGo;
      await touch(cdp, 'touchEnd', [{ id: 1, ...button }]);
      await picture;
      await shown(page, 'Level29/Bubble');
      assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 29);
      await solveRiddle[29]({ page, cdp });
    }
    assert.match(await solved(page, 29), locale === 'en' ? /skip rope/ : /跳/);
    const prefs = await page.evaluate(() => game.prefs());
    assert.equal(prefs.LevelIndex, 30);
    assert.equal(prefs.Coins, COINS, 'no skip was paid');
    assert.equal(await page.evaluate(() => game.find('Level29/WrongMark').length), device ? 1 : 2,
      'the tap, and on the phone the early let-go');
    await noErrors(page, problems);
    await context.close();
  });
}
