// Level 8 as a player plays it: the apple hangs out of reach, so dragging it does nothing
// good; a shake of the phone (real device-motion events) brings it down, and it is dragged
// into the basket. On a desktop the held S key shakes and the mouse drags. Play views in both
// languages go to test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, drag, frames, keyHelp, mouseDrag, noErrors, phonePage, playLevel, screenshot, settled, shake, sharedBrowser, shown, solved, titleShows,
} from './support/harness.mjs';
import { appleBelow } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

test('level 8: shake the apple down, then drag it into the basket', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'en' });
  await playLevel(page, shared.url, 8);
  const apple = await shown(page, 'Level8/Apple');
  const basket = await shown(page, 'Level8/Basket');
  await shown(page, 'Level8/SignEN');
  // The title shows whole at once on this level.
  await titleShows(page, 'Put the apple in the basket');
  await frames(page, 30);
  await screenshot(page, 'play-level8.png');
  assert.deepEqual(await awkwardControls(page, ['Level8/Apple']), []);

  // The obvious try: the apple does not come along, and a wrong mark follows.
  await drag(cdp, center(apple.rect), center(basket.rect));
  await shown(page, 'Level8/WrongMark');
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 8);

  await shake(page);
  const fallen = await appleBelow(page, apple.rect.y + 150);
  await frames(page, 60);  // it bounces; the finger waits for it to lie still
  const rest = await settled(page, 'Level8/Apple');
  await drag(cdp, center(rest), center(basket.rect));
  assert.match(await solved(page, 8), /shake/);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 9);
  assert.ok(fallen.rect.y > apple.rect.y);
  await noErrors(page, problems);
  await context.close();
});

test('level 8 on a desktop: the S key shakes, the mouse drags', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN', device: DESKTOP });
  await playLevel(page, shared.url, 8);
  const apple = await shown(page, 'Level8/Apple');
  const basket = await shown(page, 'Level8/Basket');
  await shown(page, 'Level8/SignCN');
  await titleShows(page, '把苹果放进篮子里');
  const help = await keyHelp(page);
  assert.match(help, /S（按住）\s*摇一摇/);
  assert.doesNotMatch(help, /S \(hold\)/);
  await frames(page, 30);
  await screenshot(page, 'play-level8-desktop-zh.png');

  await page.keyboard.down('KeyS');
  await frames(page, 10);
  await page.keyboard.up('KeyS');
  await appleBelow(page, apple.rect.y + 100);
  await frames(page, 60);
  const rest = center(await settled(page, 'Level8/Apple'));
  const to = center(basket.rect);
  await mouseDrag(page, rest, to);
  assert.match(await solved(page, 8), /摇一摇/);
  await noErrors(page, problems);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 9);
  await context.close();
});
