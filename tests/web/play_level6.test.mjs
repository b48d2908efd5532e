// Level 6 as a player plays it: a kilo of cotton or a kilo of iron? Iron is the reflex and
// wrong; "the same" is right. The title comes in the player's language. On a phone with real
// taps, in Chinese, and on a desktop with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, findOne, frames, phonePage, playLevel, press, screenshot, sharedBrowser, shown, solved, tap, textShows,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const ANSWERS = ['Cotton', 'Iron', 'Same'].map((name) => `Level6/Answers/${name}`);

test('on a phone, iron is wrong and the same weight is right', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playLevel(page, shared.url, 6);
  const title = await shown(page, 'Level6/TitleCN');
  assert.equal(title.text, '一公斤棉花和一公斤铁，\n哪个更重？');
  assert.equal((await findOne(page, 'Level6/TitleEN')).active, false);
  assert.deepEqual(await awkwardControls(page, ANSWERS), []);
  const labels = [];
  for (const name of ANSWERS) labels.push((await findOne(page, `${name}/Label`)).text);
  assert.deepEqual(labels, ['棉花', '铁', '一样重']);
  await frames(page, 40);
  await screenshot(page, 'play-level6-zh.png');

  const iron = await tap(page, 'Level6/Answers/Iron');
  const wrong = await shown(page, 'Level6/WrongMark');
  assert.ok(Math.abs(center(wrong.rect).x - center(iron).x) < 12, 'the wrong mark is on the iron button');
  // The iron has its say, below the answers, the scale still level above.
  await textShows(page, 'Level6/IronSays/Text', '铁：我只是看起来重，\n天平可是平的！');
  await shown(page, 'Level6/IronSays');
  await frames(page, 20);
  await screenshot(page, 'play-level6-iron-says-zh.png');
  assert.equal((await page.evaluate(() => game.find('SuccessView/Card/NextButton')))[0]?.active ?? false, false);

  await tap(page, 'Level6/Answers/Same');
  assert.match(await solved(page, 6), /一样重/);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 7);
  assert.deepEqual(problems, []);
  await context.close();
});

test('on a desktop, in English, the mouse answers', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await playLevel(page, shared.url, 6);
  const title = await shown(page, 'Level6/TitleEN');
  assert.equal(title.text, 'Which is heavier: a kilo of cotton or a kilo of iron?');
  await frames(page, 40);
  await screenshot(page, 'play-level6-en-desktop.png');
  await press(page, 'Level6/Answers/Cotton');
  await shown(page, 'Level6/WrongMark');
  await shown(page, 'Level6/CottonSays');
  await textShows(page, 'Level6/CottonSays/Text', 'Cotton: "Fluffy, yes. Light, no.\nI\'m a whole kilo too!"');
  await press(page, 'Level6/Answers/Same');
  assert.match(await solved(page, 6), /A kilo is a kilo/);
  assert.deepEqual(problems, []);
  await context.close();
});
