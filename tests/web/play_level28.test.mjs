// Level 28 as a player plays it: "the kids are getting wet". Tapping the rain cloud (or the
// folded umbrella), dragging the umbrella over to a child or the cloud away, is the first
// idea and gets the wrong mark; two fingers spread the umbrella
// open over the children, who cheer at once, and the mark follows. On a phone with real
// touches, in Chinese; on a desktop in English, where the mouse wheel spreads the umbrella.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, PHONE_SIZES, awkwardControls, center, drag, frames, mouseDrag, noErrors, phoneOfSize, phonePage, playLevel, press,
  screenshot, settled, sharedBrowser, shown, solved, tap, titleShows, until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

const TITLES = { 'zh-CN': '孩子们要被淋湿了！', en: 'The kids are getting wet!' };
const CONTROLS = ['Level28/Cloud', 'Level28/Girl', 'Level28/Boy', 'Level28/Umbrella'];
const wrongMarks = (page) => page.evaluate(() => game.find('Level28/WrongMark').length);
const opened = (page) => shown(page, 'Level28/OpenUmbrella');

test('on a phone, the cloud is wrong and two fingers spread the umbrella open', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playLevel(page, shared.url, 28);
  await titleShows(page, TITLES['zh-CN']);
  assert.deepEqual(await awkwardControls(page, CONTROLS), []);
  await frames(page, 30);
  await screenshot(page, 'play-level28-zh.png');

  await tap(page, 'Level28/Cloud');
  await shown(page, 'Level28/WrongMark');
  await tap(page, 'Level28/Umbrella');
  await until(page, () => game.find('Level28/WrongMark').length === 2);
  assert.equal((await page.evaluate(() => game.find('Level28/OpenUmbrella')))[0].active, false);
  // Carrying the umbrella over to the girl: it stays put, with a wiggle and the wrong mark.
  const umbrella = center((await shown(page, 'Level28/Umbrella')).rect);
  const girl = center((await shown(page, 'Level28/Girl')).rect);
  await drag(cdp, umbrella, girl);
  await until(page, () => game.find('Level28/WrongMark').length === 3);

  await solveRiddle[28]({ page, cdp });
  await opened(page);
  await frames(page, 20);
  await screenshot(page, 'play-level28-zh-open.png');
  assert.match(await solved(page, 28), /撑伞/);
  assert.equal(await wrongMarks(page), 3);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 29);
  await noErrors(page, problems);
  await context.close();
});

test('on a desktop, in English: a click on a child is wrong, the wheel opens the umbrella', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await playLevel(page, shared.url, 28);
  await titleShows(page, TITLES.en);
  await frames(page, 30);
  await screenshot(page, 'play-level28-en.png');

  await press(page, 'Level28/Girl');
  await shown(page, 'Level28/WrongMark');
  // The cloud pushed aside with the mouse: it will not go, and says so.
  const cloud = center((await shown(page, 'Level28/Cloud')).rect);
  await mouseDrag(page, cloud, { x: cloud.x + 120, y: cloud.y });
  await until(page, () => game.find('Level28/WrongMark').length === 2);
  const middle = center((await shown(page, 'Level28/Umbrella')).rect);
  await page.mouse.move(middle.x, middle.y);
  for (let i = 0; i < 6; i++) await page.mouse.wheel(0, -100);
  await opened(page);
  assert.match(await solved(page, 28), /umbrella/);
  await frames(page, 30);
  await screenshot(page, 'success-level28-en.png');
  assert.equal(await wrongMarks(page), 2);
  await noErrors(page, problems);
  await context.close();
});

// A new player's very first touch is often a tap on the folded umbrella: it wiggles under the
// finger at once, and the wrong mark follows on it once the tap is known to be a lone one (a
// quick second tap would be the same try). On the small phone, in English.
test('on a small phone, a first tap on the folded umbrella wiggles it and is marked on it', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: phoneOfSize(PHONE_SIZES[0]) });
  await playLevel(page, shared.url, 28);
  await titleShows(page, TITLES.en);
  const rest = await settled(page, 'Level28/Umbrella/Wobble/Folded');
  const umbrella = await settled(page, 'Level28/Umbrella');
  await tap(page, 'Level28/Umbrella');
  await until(page, (x) => Math.abs(game.find('Level28/Umbrella/Wobble/Folded')[0].rect.x - x) > 2, rest.x,
    undefined, { what: 'the umbrella wiggling' });
  const mark = center((await shown(page, 'Level28/WrongMark')).rect);
  assert.ok(mark.x > umbrella.x && mark.x < umbrella.x + umbrella.w && mark.y > umbrella.y &&
    mark.y < umbrella.y + umbrella.h, `the mark ${JSON.stringify(mark)} is on the umbrella ${JSON.stringify(umbrella)}`);
  await frames(page, 30);
  assert.equal(await wrongMarks(page), 1);
  assert.equal((await page.evaluate(() => game.find('Level28/OpenUmbrella')))[0].active, false);
  await noErrors(page, problems);
  await context.close();
});
