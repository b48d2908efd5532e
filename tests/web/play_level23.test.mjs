// Level 23 as a player plays it: "Shake it 2000 times in 10 seconds", which nobody can, not
// even with the second phone of level 22 (a wrong mark when the time runs out). The number in
// the title can be tapped: it pops into 20, and 20 shakes pass; dragged away it shakes its
// head with a wrong mark, as the title's other words do when tapped. On a phone with real
// device-motion events, in Chinese; on a desktop, in English, with the mouse and the held S key.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, drag, findOne, frames, gone, hold, noErrors, phonePage, playLevel, press,
  screenshot, shake, sharedBrowser, shown, solved, tap, until,
} from './support/harness.mjs';
import { COUNTDOWN_MS, solveRiddle, startCountdown } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });
const NUMBER = 'Level23/Title/Number';
const digits = (page, text) =>
  until(page, (t) => game.find('Title/Number/Digits')[0].text === t && t, text);
// The title's texts, top line first.
const titleTexts = (page) => Promise.all(['Top', 'Before', 'Number/Digits', 'After']
  .map(async (part) => (await findOne(page, `Level23/Title/${part}`)).text));

test('level 23: 2000 shakes are out of reach, the number in the title can be made 20', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playLevel(page, shared.url, 23);
  await shown(page, 'Level23/Phone');
  await digits(page, '2000');
  assert.deepEqual(await titleTexts(page), ['限时10秒！', '摇它', '2000', '下！']);
  assert.deepEqual(await awkwardControls(page, [NUMBER, 'Level23/Phone', 'Level23/StartButton']), []);
  await hold(page, { x: 0, y: -1, z: 0 });
  await frames(page, 30);
  await screenshot(page, 'play-level23-zh.png');

  // Dragged like level 1's title, the number stays: a wrong mark, still 2000.
  const number = center((await shown(page, NUMBER)).rect);
  await drag(cdp, number, { x: number.x, y: number.y + 160 });
  await shown(page, 'Level23/WrongMark');
  assert.equal((await findOne(page, 'Title/Number/Digits')).text, '2000');
  await gone(page, 'Level23/WrongMark');
  // The time in the title is no way out either: a tap on "10 seconds" is wrong there too;
  // the clock only bounces under a finger, it does not start.
  await tap(page, 'Level23/Title/Top');
  const onTop = center((await shown(page, 'Level23/WrongMark')).rect);
  const top = (await findOne(page, 'Level23/Title/Top')).rect;
  assert.ok(onTop.x > top.x && onTop.x < top.x + top.w && Math.abs(onTop.y - (top.y + top.h / 2)) < 40,
    `the mark ${JSON.stringify(onTop)} is on the top line ${JSON.stringify(top)}`);
  await gone(page, 'Level23/WrongMark');
  await tap(page, 'Level23/Timer');
  await frames(page, 30);
  assert.equal(await page.evaluate(() => game.find('Level23/WrongMark').length), 2);
  assert.equal((await findOne(page, 'Level23/Timer/Time')).text, '00:10');

  // What worked on level 22, two phones, is still far too slow.
  await tap(page, 'Level23/Phone');
  await shown(page, 'Level23/ExtraPhone');
  await startCountdown(page, 23);
  await shake(page, { times: 12 });
  await shown(page, 'Level23/WrongMark', COUNTDOWN_MS);
  assert.equal((await findOne(page, 'Level23/Counter/Count')).text, '50');
  assert.equal((await findOne(page, 'Level23/Timer/Time')).text, '00:00');

  // The number itself gives way: 20, and 25 shakes pass.
  await solveRiddle[23]({ page });
  assert.equal((await findOne(page, 'Level23/Counter/Count')).text, '25');
  assert.match(await solved(page, 23), /改题目/);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 24);
  await noErrors(page, problems);
  await context.close();
});

test('level 23 on a desktop: a click on the number, then the held S key shakes', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await playLevel(page, shared.url, 23);
  await digits(page, '2000');
  assert.deepEqual(await titleTexts(page), ['You have 10 seconds!', 'Shake', '2000', 'times!']);
  await press(page, NUMBER);
  await digits(page, '20');
  await frames(page, 30);
  await screenshot(page, 'play-level23-desktop-en.png');

  await startCountdown(page, 23);
  await page.keyboard.down('KeyS');
  await shown(page, 'Level23/CorrectMark', COUNTDOWN_MS);
  await page.keyboard.up('KeyS');
  assert.match(await solved(page, 23), /change the task/);
  await noErrors(page, problems);
  await context.close();
});
