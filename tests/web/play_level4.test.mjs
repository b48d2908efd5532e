// Level 4 as a player plays it: counting the chicks in sight gives 4, which is wrong; sliding
// the hen aside shows the fifth, and 5 passes. On a phone with real touches, in English, and on a desktop with
// the mouse, in Chinese; play views of both go to test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, drag, findOne, frames, mouseDrag, noErrors, phonePage, playLevel, press, screenshot,
  shareCovered, sharedBrowser, shown, solved, titleShows, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

const value = async (page) => (await findOne(page, 'Level4/Answer/Stepper/Value')).text;

// Presses plus until the stepper shows `target`.
async function setStepper(page, target) {
  while (Number(await value(page)) < target) {
    const before = await value(page);
    await press(page, 'Level4/Answer/Stepper/Plus');
    await until(page, (b) => game.find('Level4/Answer/Stepper/Value')[0].text !== b, before);
  }
  assert.equal(await value(page), String(target));
}

test('level 4: four chicks in sight, the fifth under the hen', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'en' });
  await playLevel(page, shared.url, 4);
  await shown(page, 'Level4/Hen');
  await titleShows(page, 'How many chicks does Mother Hen have?');
  await frames(page, 30);
  await screenshot(page, 'play-level4.png');
  assert.deepEqual(await awkwardControls(page,
    ['Level4/Hen', 'Level4/Answer/Stepper/Minus', 'Level4/Answer/Stepper/Plus', 'Level4/Answer/AnswerButton']), []);

  // The chicks in sight: 4. Wrong, at the stepper.
  await setStepper(page, 4);
  await press(page, 'Level4/Answer/AnswerButton');
  await shown(page, 'Level4/WrongMark');
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 4);

  // The hen slides aside with a finger: the fifth chick was under her.
  const hen = (await shown(page, 'Level4/Hen')).rect;
  const from = center(hen);
  await drag(cdp, from, { x: from.x - 150, y: from.y - 110 });
  // The game takes the finger's last moves in its next frames.
  const moved = await until(page, (x) => {
    const [h] = game.find('Level4/Hen');
    return h.rect.x < x && h.rect;
  }, hen.x - 100, undefined, { what: `the hen moved left of ${hen.x - 100}`, state: () => game.find('Level4/Hen')[0].rect });
  assert.ok(moved.x < hen.x - 100, `the hen moved: ${JSON.stringify(moved)}`);
  await frames(page, 20);
  await screenshot(page, 'play-level4-hen-moved.png');

  await setStepper(page, 5);
  await press(page, 'Level4/Answer/AnswerButton');
  // The chicks count off where the player looks, "5" by the one the hen sat on, clear of the
  // correct mark at the stepper.
  const seen = await until(page, () => {
    const one = (q) => game.find(q).filter((o) => o.active && o.rect)[0];
    const badges = ['One', 'Two', 'Three', 'Four', 'Five'].map((n) => one(`Level4/CountOff/${n}`));
    const [level, chick, mark, number] = ['Level4', 'Level4/HiddenChick', 'Level4/CorrectMark', 'Level4/CountOff/Five/Number']
      .map(one);
    return badges.every(Boolean) && chick && mark &&
      { level: level.rect, badges: badges.map((b) => b.rect), chick: chick.rect, mark: mark.rect, five: number.text };
  }, null, undefined, { what: 'the five numbers by the chicks, with the correct mark' });
  await screenshot(page, 'play-level4-count-off.png');
  assert.equal(seen.five, '5');
  const fifth = center(seen.badges[4]);
  assert.ok(Math.hypot(fifth.x - center(seen.chick).x, fifth.y - center(seen.chick).y) < seen.chick.w,
    `the 5 by the chick: ${JSON.stringify(seen)}`);
  // The mark grown whole: 1.2 times its 380 units (the level is 1080 units wide) about its middle.
  const side = (380 * 1.2 * seen.level.w) / 1080;
  const grown = { x: center(seen.mark).x - side / 2, y: center(seen.mark).y - side / 2, w: side, h: side };
  for (const badge of seen.badges) assert.equal(shareCovered(grown, badge), 0, JSON.stringify({ badge, grown }));
  assert.match(await solved(page, 4), /the fifth chick/);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 5);
  await noErrors(page, problems);
  await context.close();
});

test('level 4 on a desktop, in Chinese: the mouse moves the hen and sets the stepper', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN', device: DESKTOP });
  await playLevel(page, shared.url, 4);
  await titleShows(page, '鸡妈妈一共有几只宝宝？');
  await frames(page, 30);
  await screenshot(page, 'play-level4-zh.png');

  const from = center((await shown(page, 'Level4/Hen')).rect);
  await mouseDrag(page, from, { x: from.x - 120, y: from.y - 80 });
  await setStepper(page, 5);
  await press(page, 'Level4/Answer/AnswerButton');
  assert.match(await solved(page, 4), /一共 5 只/);
  await noErrors(page, problems);
  await context.close();
});
