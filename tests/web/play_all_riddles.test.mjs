// Every riddle in a row, as a new player plays the game on a phone: a fresh page, the splash
// ad skipped, the store's sign-in and the real-name step, the start button, then each level
// of the register solved with real touches and device motion, and on to the closing page.
// The hints help where a player would need them: on level 1, where nobody yet knows that the
// title can move, hint 1 is bought with the 25 coins a new player has; on the last riddle,
// after the lamp, a video opens hint 2. The run's wall time is recorded, not asserted.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  findOne, frames, gone, hold, noErrors, phonePage, record, registeredLevels, repoRoot, screenshot,
  sharedBrowser, shown, showsWhile, solved, tap, until, watchWhile,
} from './support/harness.mjs';
import { startAsANewPlayer } from './support/first_visit.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });
// The run is in English: the texts the hints should show.
const english = JSON.parse(readFileSync(path.join(repoRoot, 'assets/Localization/Play_English.json'), 'utf8'));

// The level a register entry holds, by its template: "Prefabs/Levels/Level12.json" -> 12.
const riddleOf = (entry) => Number(/Level(\d+)\.json$/.exec(entry.prefab)?.[1]);

// The hint panel opened from the bottom bar, `use` done in it, and the panel closed again.
async function withHints(page, use) {
  await tap(page, 'BottomBar/HintSlot/TooltipButton');
  await shown(page, 'TipsContainer/Panel/TipButton1');
  const text = await use();
  await tap(page, 'TipsContainer/Panel/CloseButton');
  await gone(page, 'TipsContainer/Panel');
  return text;
}

// Hint 1, paid for with coins.
const buyHint1 = (page) => withHints(page, async () => {
  await tap(page, 'TipsContainer/Panel/TipButton1');
  return (await shown(page, 'TipsContainer/Panel/TipText1')).text;
});

// Hint 2, opened by a rewarded video watched to its reward.
const watchForHint2 = (page) => withHints(page, async () => {
  await tap(page, 'TipsContainer/Panel/TipButton2');
  await shown(page, 'DemoRewardVideoAd');
  await until(page, () => game.find('Panel/TipText2').some((o) => o.active));
  await tap(page, 'DemoAdCloseButton');
  await gone(page, 'DemoRewardVideoAd');
  return (await shown(page, 'TipsContainer/Panel/TipText2')).text;
});

// What a player does on a level before the answer: the help of the hints, and the last
// riddle's obvious try.
const beforeTheAnswer = {
  1: async (page) => {
    assert.equal(await buyHint1(page), english.Hint1_1);
    assert.equal(await page.evaluate(() => game.prefs().Coins), 0);
  },
  30: async (page) => {
    assert.ok(await showsWhile(page, () => tap(page, 'Level30/Lamp'), 'Level30/WrongMark'), 'the lamp is a wrong try');
    assert.equal(await watchForHint2(page), english.Hint2_30);
  },
};

test('all the riddles in a row, from a fresh page to the closing page', async () => {
  const startedAt = Date.now();
  const register = registeredLevels();
  const closing = register.at(-1);
  const riddles = register.slice(0, -1);
  const missing = riddles.map(riddleOf).filter((n) => !solveRiddle[n]);
  assert.deepEqual(missing, [], 'every registered riddle has its solution in tests/web/support/riddles.mjs');

  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'en' });
  await startAsANewPlayer(page, shared.url, { ads: 'fast' });
  await tap(page, 'HomeView/PlayButton');
  const perLevel = {};
  let cheer = null;
  for (const entry of riddles) {
    const levelStartedAt = Date.now();
    const riddle = riddleOf(entry);
    await shown(page, `LevelArea/Level/Level${riddle}`);
    if (beforeTheAnswer[riddle]) {
      // The riddle's texts and locked hints come half a second after the level.
      await frames(page, 40);
      await beforeTheAnswer[riddle](page);
    }
    await solveRiddle[riddle]({ page, cdp });
    await solved(page, riddle);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), entry.levelNumber + 1,
      `level ${entry.levelNumber} is done`);
    if (entry === riddles.at(-1)) await screenshot(page, 'play-all-riddles-last-solved.png');
    // The phone back in the hand, upright, for the next riddle.
    await hold(page, { x: 0, y: -0.8, z: -0.6 });
    const next = async () => {
      await tap(page, 'SuccessView/Card/NextButton');
      await gone(page, 'SuccessView/Card/NextButton');
    };
    // After the last riddle the closing page cheers, for a second and a half: looked for in
    // every frame from the tap on.
    if (entry === riddles.at(-1)) cheer = await watchWhile(page, next, () => game.find('Trophy/CelebrationPiece0').some((o) => o.active));
    else await next();
    perLevel[entry.levelNumber] = Date.now() - levelStartedAt;
  }

  // The closing page: no riddle and no title, a cheer for solving them all.
  await shown(page, 'LevelArea/Level/LevelContinue');
  await until(page, () => game.find('PlayView/TitleBar').every((o) => !o.active));
  assert.equal((await findOne(page, 'LevelContinue/Card/Heading')).text, english.AllSolvedTitle);
  assert.ok(cheer, 'the closing page cheers');
  await shown(page, 'LevelContinue/Card/ReplayButton');
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), closing.levelNumber);
  await frames(page, 40);
  await screenshot(page, 'play-all-riddles-closing-page.png');
  await noErrors(page, problems);
  await context.close();
  record('playAllRiddles.seconds', Math.round((Date.now() - startedAt) / 100) / 10);
  record('playAllRiddles.msPerLevel', perLevel);
});
