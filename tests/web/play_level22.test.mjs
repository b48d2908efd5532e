// Level 22 as a player plays it: "Shake the phone 80 times in 10 seconds!". Shaken alone the
// countdown runs out short of 80 (a wrong mark); the hint panel opened meanwhile holds the
// clock. The phone in the picture, tapped, turns into two phones and every shake counts twice;
// a missed countdown fades them until they are tapped again, and a missed countdown with one
// phone puts a "+" on it. On a phone with real device-motion events, in English; on a
// desktop, in Chinese, with the mouse and the held S key.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, findOne, frames, gone, hold, keyHelp, noErrors, phonePage, playLevel, press, screenshot,
  settled, shake, sharedBrowser, shown, solved, tap, titleShows, until,
} from './support/harness.mjs';
import { COUNTDOWN_MS, solveRiddle, startCountdown } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

test('level 22: one phone is too slow, two phones shake 80 times in time', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en' });
  await playLevel(page, shared.url, 22);
  await shown(page, 'Level22/Phone');
  await titleShows(page, 'Shake the phone 80 times\nin 10 seconds!');
  assert.deepEqual(await awkwardControls(page, ['Level22/Phone', 'Level22/StartButton']), []);
  await hold(page, { x: 0, y: -1, z: 0 });
  await frames(page, 30);
  await screenshot(page, 'play-level22-en.png');

  // The obvious try: start and shake as hard as one hand can; the time runs out. A look at
  // the hints on the way stops the clock while the panel is open.
  await startCountdown(page, 22);
  await shake(page, { times: 12 });
  await tap(page, 'BottomBar/HintSlot/TooltipButton');
  await settled(page, 'TipsContainer/Panel/TipButton1');
  const held = (await findOne(page, 'Level22/Timer/Time')).text;
  await frames(page, 240);
  assert.equal((await findOne(page, 'Level22/Timer/Time')).text, held, 'the clock waits under the hints');
  assert.equal((await page.evaluate(() => game.find('Level22/WrongMark'))).length, 0);
  await screenshot(page, 'play-level22-en-hints.png');
  await tap(page, 'TipsContainer/Panel/CloseButton');
  await gone(page, 'TipsContainer/Panel');
  await shown(page, 'Level22/WrongMark', COUNTDOWN_MS);
  assert.equal((await findOne(page, 'Level22/Counter/Count')).text, '25');
  assert.equal((await findOne(page, 'Level22/Timer/Time')).text, '00:10');
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 22);
  await screenshot(page, 'play-level22-en-missed.png');
  // The miss nudges the player towards the picture: a "+" on the phone; and once the 25 has
  // been seen the counter is ready for the next try.
  await shown(page, 'Level22/Phone/Plus');
  await until(page, () => game.find('Level22/Counter/Count')[0].text === '0');
  await screenshot(page, 'play-level22-en-plus.png');

  // Two phones: 43 shakes count 86.
  await solveRiddle[22]({ page });
  assert.equal((await findOne(page, 'Level22/Counter/Count')).text, '86');
  assert.match(await solved(page, 22), /a second phone/);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 23);
  await noErrors(page, problems);
  await context.close();
});

test('level 22 on a desktop: the mouse brings the second phone, the held S key shakes', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN', device: DESKTOP });
  await playLevel(page, shared.url, 22);
  await titleShows(page, '10秒内把手机摇80下！');
  const help = await keyHelp(page);
  assert.match(help, /S（按住）\s*摇一摇/);
  assert.doesNotMatch(help, /S \(hold\)/);
  await press(page, 'Level22/Phone');
  await shown(page, 'Level22/ExtraPhone');
  await frames(page, 20);
  await screenshot(page, 'play-level22-desktop-zh.png');

  // Two phones but too little shaking: the miss fades them, a click brings them back.
  await startCountdown(page, 22);
  await page.keyboard.down('KeyS');
  await frames(page, 10);
  await page.keyboard.up('KeyS');
  await shown(page, 'Level22/WrongMark', COUNTDOWN_MS);
  await frames(page, 30);
  await screenshot(page, 'play-level22-desktop-zh-faded.png');
  await press(page, 'Level22/ExtraPhone');

  await startCountdown(page, 22);
  await page.keyboard.down('KeyS');
  await shown(page, 'Level22/CorrectMark', COUNTDOWN_MS);
  await page.keyboard.up('KeyS');
  assert.match(await solved(page, 22), /第二部手机/);
  await noErrors(page, problems);
  await context.close();
});
