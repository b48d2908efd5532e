// Level 3 as a player plays it: the flamingo stands on one leg, so the first answer is 1,
// which is wrong; 2 is right (the other leg is tucked up). On a phone with real taps, in
// Chinese, and on a desktop with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, findOne, frames, phonePage, playLevel, press, screenshot, sharedBrowser, shown, solved, tap, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const STEPPER = 'Level3/StepperSlot/Stepper';
const ANSWER = 'Level3/AnswerSlot/AnswerButton';

// Level 3 on screen with its title.
async function open(page, title) {
  await playLevel(page, shared.url, 3);
  await until(page, (t) => game.find('TitleBar/TitleText')[0]?.text === t, title);
  await frames(page, 40);
}
const showsValue = (page, value) => until(page, ([q, v]) => game.find(q)[0]?.text === v, [`${STEPPER}/Value`, value]);

test('on a phone, one leg is wrong and two legs are right', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await open(page, '数一数，火烈鸟有几条腿？');
  await screenshot(page, 'play-level3-zh.png');

  // Thumb-sized controls, clear of the screen's edges, and a number to read at a glance.
  assert.deepEqual(await awkwardControls(page, [`${STEPPER}/Minus`, `${STEPPER}/Plus`, ANSWER]), []);
  const number = await findOne(page, `${STEPPER}/Value`);
  assert.equal(number.text, '0');
  assert.ok(number.rect.h >= 40, `value label ${JSON.stringify(number.rect)}`);

  // The legs in sight: one. Wrong, at the stepper, and the level stays.
  await tap(page, `${STEPPER}/Plus`);
  await showsValue(page, '1');
  await tap(page, ANSWER);
  const wrong = await shown(page, 'Level3/WrongMark');
  assert.ok(Math.abs(center(wrong.rect).y - center(number.rect).y) < 4, 'the wrong mark is at the stepper');
  assert.equal((await page.evaluate(() => game.find('SuccessView/Card/NextButton')))[0]?.active ?? false, false);

  // The tucked-up leg counts too: the flamingo puts it down at last.
  await tap(page, `${STEPPER}/Plus`);
  await showsValue(page, '2');
  const standing = (await shown(page, 'Level3/FlamingoSlot')).rect;
  await tap(page, ANSWER);
  // And hops for joy.
  await until(page, (y) => game.find('Level3/FlamingoSlot')[0].rect.y < y - 5, standing.y, undefined,
    { what: 'the flamingo off the ground', state: () => game.find('Level3/FlamingoSlot')[0].rect });
  await screenshot(page, 'play-level3-two-legs-zh.png');
  assert.match(await solved(page, 3), /2 条腿/);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 4);
  assert.deepEqual(problems, []);
  await context.close();
});

test('on a desktop, the mouse sets the stepper and answers', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await open(page, "Count the flamingo's legs!");
  await screenshot(page, 'play-level3-en-desktop.png');

  for (const button of ['Plus', 'Plus', 'Plus', 'Minus']) await press(page, `${STEPPER}/${button}`);
  await showsValue(page, '2');
  await press(page, ANSWER);
  assert.match(await solved(page, 3), /Two legs/);
  assert.deepEqual(problems, []);
  await context.close();
});
