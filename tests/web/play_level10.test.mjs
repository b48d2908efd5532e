// Level 10 as a player plays it: the alarm clock is the obvious try and gets the wrong mark;
// poking the sleeper makes him snore, turn over, mumble and stir, and the fifth poke gets him
// up. On a phone with real taps, in Chinese, and on a desktop with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, frames, phonePage, playLevel, screenshot, shareCovered, sharedBrowser, shown, solved, tap, textShows,
  until,
} from './support/harness.mjs';
import { LEVEL10_POSES, posed, solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });
const POSES = LEVEL10_POSES;

test('on a phone, the alarm clock is wrong and the fifth poke wakes him', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playLevel(page, shared.url, 10);
  await until(page, () => game.find('TitleBar/TitleText')[0]?.text === '叫醒他！');
  assert.deepEqual(await awkwardControls(page, ['Level10/Sleeper', 'Level10/ClockSlot/Clock']), []);
  await frames(page, 40);
  await screenshot(page, 'play-level10-zh.png');

  const clock = await tap(page, 'Level10/ClockSlot/Clock');
  // The mark shows beside the clock, which shakes in sight.
  const wrong = (await shown(page, 'Level10/WrongMark')).rect;
  assert.ok(shareCovered(wrong, clock) < 0.25, `${JSON.stringify(wrong)} over ${JSON.stringify(clock)}`);
  await posed(page, 'Asleep');

  const reactions = [['Snoring', '呼……噜……'], ['TurnedOver', '嗯……？'], ['Mumbling', '再睡五分钟……'],
    ['Stirring', '……几点了？']];
  for (const [pose, words] of reactions) {
    await tap(page, 'Level10/Sleeper');
    await posed(page, pose);
    await textShows(page, `${POSES}/${pose}/Bubble/Text`, words);
    assert.equal((await page.evaluate(() => game.find('Level10/CorrectMark'))).length, 0, pose);
    if (pose === 'TurnedOver') {
      await frames(page, 20);
      await screenshot(page, 'play-level10-turned-zh.png');
    }
  }
  await frames(page, 20);
  await screenshot(page, 'play-level10-stirring-zh.png');
  await tap(page, 'Level10/Sleeper');
  await posed(page, 'Awake');
  // He is up, in sight: the mark grows beside him, not over him.
  const man = (await shown(page, `${POSES}/Awake/Man`)).rect;
  const mark = center((await shown(page, 'Level10/CorrectMark')).rect);
  // Grown whole: 1.2 times its 380 units (the level is 1080 units wide).
  const side = (380 * 1.2 * (await shown(page, 'Level10')).rect.w) / 1080;
  const grown = { x: mark.x - side / 2, y: mark.y - side / 2, w: side, h: side };
  assert.ok(shareCovered(grown, man) < 0.15, `${JSON.stringify(grown)} over ${JSON.stringify(man)}`);
  assert.match(await solved(page, 10), /第五下/);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 11);
  assert.deepEqual(problems, []);
  await context.close();
});

test('on a desktop, in English, five clicks wake him', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await playLevel(page, shared.url, 10);
  await until(page, () => game.find('TitleBar/TitleText')[0]?.text === 'Wake him up!');
  await frames(page, 40);
  await screenshot(page, 'play-level10-en-desktop.png');
  await solveRiddle[10]({ page });
  assert.match(await solved(page, 10), /fifth poke/);
  assert.deepEqual(problems, []);
  await context.close();
});
