// Level 7 as a player plays it: "turn the music off", with no settings button on the screen.
// A knob of the radio is the obvious try and is wrong; pulling the plug out of the wall is
// right. On a phone with real touches, in Chinese, and on a desktop with the mouse, in English;
// play views of both go to test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, frames, gone, mouseDrag, noErrors, phonePage, playLevel, press, screenshot, sharedBrowser, shown, solved, titleShows,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

const TITLES = { 'zh-CN': '把音乐关掉！', en: 'Turn the music off!' };

test('level 7: the knobs do nothing good, the plug comes out', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playLevel(page, shared.url, 7);
  await shown(page, 'Level7/Plug');
  await titleShows(page, TITLES['zh-CN']);
  await shown(page, 'TopBar/CoinChip');
  await gone(page, 'TopBar/SettingsButton');
  await frames(page, 30);
  await screenshot(page, 'play-level7.png');
  assert.deepEqual(await awkwardControls(page, ['Level7/Radio/VolumeKnob', 'Level7/Radio/TuneKnob', 'Level7/Plug']), []);

  await press(page, 'Level7/Radio/VolumeKnob');
  await shown(page, 'Level7/WrongMark');
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 7);

  await solveRiddle[7]({ page, cdp });
  assert.match(await solved(page, 7), /拔插头/);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 8);
  await noErrors(page, problems);
  await context.close();
});

test('level 7 on a desktop, in English: the mouse pulls the plug', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await playLevel(page, shared.url, 7);
  await titleShows(page, TITLES.en);
  await frames(page, 30);
  await screenshot(page, 'play-level7-en.png');

  await press(page, 'Level7/Radio/TuneKnob');
  await shown(page, 'Level7/WrongMark');
  const plug = center((await shown(page, 'Level7/Plug')).rect);
  await mouseDrag(page, plug, { x: plug.x - 30, y: plug.y + 40 });
  assert.match(await solved(page, 7), /Pull the plug/);
  await noErrors(page, problems);
  await context.close();
});
