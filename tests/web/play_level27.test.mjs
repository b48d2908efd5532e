// Level 27 as a player plays it: "put the kittens to sleep". The moon is no help (the wrong
// mark); one kitten held alone gets drowsy at once and is woken by the other two a moment
// later (the wrong mark); all three held at once fall asleep. On a phone with
// one finger and then three real touch points at once, in English, and on a desktop with the
// mouse and two pinned fingers (Shift-click), in Chinese.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, emptyBelow, frames, gone, noErrors, phonePage, playLevel, press, screenshot, settled, sharedBrowser, shown, solved, tap, titleShows, touch, until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });
const KITTENS = [1, 2, 3].map((i) => `Level27/Basket/Kitten${i}/Waker`);
const asleep = (page) => until(page, () =>
  [1, 2, 3].every((i) => game.find(`Level27/Basket/Kitten${i}/Picture/Poses/Asleep`)[0]?.active));

async function kittenPoints(page) {
  const points = [];
  for (const query of KITTENS) points.push(center(await settled(page, query)));
  return points;
}

test('on a phone, one kitten held alone dozes off and wakes, three fingers at once put them to sleep', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'en' });
  await playLevel(page, shared.url, 27);
  await titleShows(page, 'Put the kittens to sleep!');
  assert.deepEqual(await awkwardControls(page, [...KITTENS, 'Level27/Moon', 'Level27/Stars']), []);
  // The night sky runs down to the bottom bar as the neighbouring scenes' backdrops do.
  const empty = await emptyBelow(page, ['Level27/Sky']);
  assert.ok(empty < 0.03, `${Math.round(empty * 100)}% of the level area is empty below the night sky`);
  await frames(page, 30);
  await screenshot(page, 'play-level27-en.png');

  // The moon looks touchable: it answers, but it is no lullaby.
  await tap(page, 'Level27/Moon');
  await shown(page, 'Level27/WrongMark');
  await gone(page, 'Level27/WrongMark');

  // The obvious try: hold one kitten, and keep holding. It dozes off at once, then the two
  // others wake it.
  const [first] = await kittenPoints(page);
  await touch(cdp, 'touchStart', [{ id: 1, ...first }]);
  await page.waitForTimeout(600);
  await screenshot(page, 'play-level27-en-drowsy.png');
  // Its mark, the second of the level: it shows for 0.8 s only, which a slow picture may outlast.
  await until(page, () => game.find('Level27/WrongMark').length === 2);
  await touch(cdp, 'touchEnd', []);

  await solveRiddle[27]({ page, cdp });
  assert.match(await solved(page, 27), /three fingers/);
  assert.equal((await page.evaluate(() => game.find('Level27/WrongMark'))).length, 2, 'the moon and the lone kitten');
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 28);
  await noErrors(page, problems);
  await context.close();
});

test('on a desktop, two kittens pinned with Shift-clicks and the third pressed fall asleep', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN', device: DESKTOP });
  await playLevel(page, shared.url, 27);
  await titleShows(page, '哄小猫们睡觉！');
  const points = await kittenPoints(page);
  // The desktop's key help speaks the browser's language: how to pin fingers, in Chinese.
  await page.click('#keys summary');
  const help = await page.innerText('#keys');
  assert.match(help, /Shift \+ 点击\s*在那里按住一根手指/);
  assert.doesNotMatch(help, /Shift-click/);
  await page.click('#keys summary');

  // One kitten held with the mouse alone: the other two keep it awake.
  await page.mouse.move(points[1].x, points[1].y);
  await page.mouse.down();
  await shown(page, 'Level27/WrongMark');
  await page.mouse.up();

  await page.keyboard.down('Shift');
  await page.mouse.click(points[0].x, points[0].y);
  await page.mouse.click(points[2].x, points[2].y);
  await page.keyboard.up('Shift');
  assert.equal(await page.locator('.pinned-finger').count(), 2);
  await screenshot(page, 'play-level27-zh-desktop-pinned.png');
  await page.mouse.move(points[1].x, points[1].y);
  await page.mouse.down();
  await shown(page, 'Level27/Lullaby');
  await asleep(page);
  await screenshot(page, 'play-level27-asleep-zh-desktop.png');
  await page.mouse.up();
  assert.match(await solved(page, 27), /三根手指/);
  // The pins stay down while they hold kittens, and are lifted once the riddle is solved: none
  // over the success card, none pressing on the next level.
  await until(page, () => document.querySelectorAll('.pinned-finger').length === 0);
  await screenshot(page, 'play-level27-zh-desktop-solved.png');
  // Nor do pins outlive a level left for the home screen.
  await press(page, 'SuccessView/Card/NextButton');
  const sky = center(await settled(page, 'Level28/Scene'));
  await page.keyboard.down('Shift');
  await page.mouse.click(sky.x + 100, sky.y);
  await page.keyboard.up('Shift');
  assert.equal(await page.locator('.pinned-finger').count(), 1);
  await press(page, 'BottomBar/HomeButton');
  await until(page, () => document.querySelectorAll('.pinned-finger').length === 0);
  await noErrors(page, problems);
  await context.close();
});
