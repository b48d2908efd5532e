// Level 1 as a player plays it on a phone: home, play, the riddle's title dragged into the box
// with a real finger, the success view with its sound, then level 2. Screenshots of the
// play view and of the success view go to test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  center, findOne, frames, gone, noErrors, openGame, phonePage, playLevel, screenshot, sharedBrowser, shown, tap, until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

// Until the splash scene hands over to it, the play scene is opened by its name.
const PLAY_SCENE = '1_Play';

test('level 1 is solved by dragging its own title into the box', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  const clips = [];
  page.on('request', (request) => {
    const match = /\/Sounds\/([^/]+)\.mp3$/.exec(request.url());
    if (match) clips.push(match[1]);
  });
  await openGame(page, shared.url, { scene: PLAY_SCENE });

  // Home: the play button.
  const play = await shown(page, 'HomeView/PlayButton');
  const label = await findOne(page, 'PlayButton/Label');
  assert.equal(label.text, '开始游戏');
  await frames(page, 30);
  await screenshot(page, 'home.png');
  await page.touchscreen.tap(center(play.rect).x, center(play.rect).y);

  // The level, then its title: it appears a moment after the level.
  const box = await shown(page, 'Level1/Box');
  const title = await shown(page, 'Level1/TitleCN');
  assert.equal(title.text, '盒子空空的，放点东西进去吧');
  assert.equal((await page.evaluate(() => game.find('Level1/TitleEN')))[0].active, false);
  await shown(page, 'BottomBar/SkipButton');
  await frames(page, 40);
  await screenshot(page, 'play-level1.png');

  // A finger takes the title and drops it in the box.
  const { oneShots } = await page.evaluate(() => game.audio());
  const chip = () => game.find('PlayView/LevelLabel/Text')[0].text;
  const levelOne = await page.evaluate(chip);
  // The level chip, every frame from the answer on: it names the level the player sees.
  await page.evaluate(() => {
    window.chipSeen = [];
    const look = () => {
      window.chipSeen.push(game.find('PlayView/LevelLabel/Text')[0].text);
      requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  await solveRiddle[1]({ page, cdp });

  // The correct mark grows, then the success view opens with its sound.
  await shown(page, 'Level1/CorrectMark');
  const next = await shown(page, 'SuccessView/Card/NextButton');
  const heard = await until(page, (before) => {
    const audio = game.audio();
    return audio.oneShots >= before + 2 && audio.oneShots;
  }, oneShots);
  assert.ok(heard >= oneShots + 2, 'the correct and success sounds played');
  assert.ok(clips.includes('correct'), `clips fetched: ${clips}`);
  assert.ok(clips.includes('success'), `clips fetched: ${clips}`);
  const summary = await findOne(page, 'SuccessView/Card/Summary');
  assert.match(summary.text, /标题本身就是答案/);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 2);
  await frames(page, 40);
  await screenshot(page, 'success-level1.png');

  // While the success view opens over level 1, the chip still says level 1.
  assert.deepEqual([...new Set(await page.evaluate(() => window.chipSeen))], [levelOne]);

  // Next: level 2, and the chip with it.
  await page.touchscreen.tap(center(next.rect).x, center(next.rect).y);
  await shown(page, 'LevelArea/Level/Level2');
  await until(page, () => game.find('Level1').length === 0);
  assert.equal(await page.evaluate(chip), '第2关');

  // No error, and no picture or text of the screens missing.
  const problemsLogged = await page.evaluate(() => game.log().filter((l) => l.level === 'error' ||
    (l.level === 'warning' && /sprite|Localization/.test(l.text))));
  assert.deepEqual(problemsLogged, []);
  assert.deepEqual(problems, []);
  await context.close();
});

test('level 1 (en): the cat, the plant and the box shake their heads at a finger', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en' });
  await playLevel(page, shared.url, 1);
  await shown(page, 'Level1/TitleEN');
  for (const thing of ['Level1/Cat', 'Level1/Plant', 'Level1/Box']) {
    await tap(page, thing);
    const mark = await shown(page, 'Level1/WrongMark');
    const at = (await findOne(page, thing)).rect;
    const c = center(mark.rect);
    assert.ok(c.x >= at.x - 1 && c.x <= at.x + at.w + 1, `${thing}: the mark is over it`);
    if (thing === 'Level1/Cat') await screenshot(page, 'play-level1-wrong-en.png');
    await gone(page, 'Level1/WrongMark');
  }
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 1);
  await noErrors(page, problems);
  await context.close();
});
