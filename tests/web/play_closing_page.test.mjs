// The closing page after the last riddle, opened as a player who got there: no riddle, no
// title, a cheer only for a player who solved them all (one who skipped some is told how many
// are left), the level select one tap away, and the play screen's controls around it. Before
// it, the last riddle's success card says its button finishes rather than leading to a next
// riddle.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  PHONE_SIZES, awkwardControls, findOne, frames, gone, phoneOfSize, phonePage, playLevel, press, registeredLevels, screenshot,
  sharedBrowser, shown, solved, solvedBefore, until, watchWhile,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

// An init script: whether a piece of the closing page's cheer has been in the air in any frame
// since the page started (window.cheered), looked at every frame: the cheer is over in a
// second and a half, fewer than a busy machine's round trips from the press may take.
const recordCheer = () => {
  window.cheered = false;
  const look = () => {
    if (window.game && window.game.ready && window.game.find('Trophy/CelebrationPiece0').some((o) => o.active)) {
      window.cheered = true;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
};

// Per language: the page's label, the finish button, then the words for a player who came
// with riddles skipped (here every one before the last) and for one who solved them all.
for (const [locale, label, finish, skipper, solver] of [
  ['zh-CN', '终点站', '完成', { heading: '走到终点啦！', body: /还有 29 道谜题没解开/, button: '去解开剩下的' },
    { heading: '三十道谜题，全部解开啦！', body: /真了不起/, button: '选一关再玩' }],
  ['en', 'The end', 'Finish', { heading: 'You reached the end!', body: /Still unsolved: 29 of the 30 riddles/, button: 'Solve the rest' },
    { heading: 'All thirty riddles solved!', body: /Well played/, button: 'Play one again' }],
]) {
  test(`the last riddle's success card finishes, and its button opens the closing page (${locale})`, async () => {
    const levels = registeredLevels();
    const last = levels.at(-2);
    const riddle = Number(last.prefab.match(/Level(\d+)\.json$/)[1]);
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale });
    await playLevel(page, shared.url, last.levelNumber);
    await solveRiddle[riddle]({ page, cdp });
    await solved(page, riddle);
    const next = await shown(page, 'SuccessView/Card/NextButton/Label');
    assert.equal(next.text, finish);
    await frames(page, 40);
    await screenshot(page, `closing-finish-button-${locale}.png`);
    // Every frame from the press on, and for 90 frames after the page has come, is looked at
    // for a piece of the cheer in the air: a cheer is short.
    const cheered = await watchWhile(page, async () => {
      await press(page, 'SuccessView/Card/NextButton');
      await shown(page, 'LevelArea/Level/LevelContinue');
    }, (s, last) => game.find('Trophy/CelebrationPiece0').some((o) => o.active) || (last && 'never'), {}, 90);
    // Only the last riddle was solved: the page says how many are left, and does not cheer.
    assert.equal(cheered, 'never', 'no cheer');
    assert.equal((await findOne(page, 'LevelContinue/Card/Heading')).text, skipper.heading);
    assert.match((await findOne(page, 'LevelContinue/Card/Body')).text, skipper.body);
    assert.equal((await findOne(page, 'LevelContinue/Card/ReplayButton/Label')).text, skipper.button);
    await screenshot(page, `closing-page-skipped-${locale}.png`);
    assert.deepEqual(await page.evaluate(() => game.log().filter((l) => l.level === 'error')), []);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test(`the page after the last riddle has no title and cheers the player who solved them all (${locale})`, async () => {
    const levels = registeredLevels();
    const closing = levels.at(-1);
    assert.equal(closing.prefab, 'Prefabs/Levels/LevelContinue.json');
    const { context, page, problems } = await phonePage(shared.browser, { locale, initScript: recordCheer });
    await playLevel(page, shared.url, closing.levelNumber, { prefs: solvedBefore(closing.levelNumber) });

    const content = await shown(page, 'LevelArea/Level/LevelContinue');
    assert.ok(content.rect.w > 0);
    await until(page, () => game.find('PlayView/TitleBar').every((o) => !o.active));
    assert.equal((await findOne(page, 'LevelContinue/Card/Heading')).text, solver.heading);
    assert.match((await findOne(page, 'LevelContinue/Card/Body')).text, solver.body);
    assert.equal((await findOne(page, 'LevelContinue/Card/ReplayButton/Label')).text, solver.button);
    // The cheer: pieces in the air once the page shows.
    await until(page, () => window.cheered);
    await screenshot(page, `closing-page-${locale}.png`);
    await shown(page, 'BottomBar/HomeButton');
    await frames(page, 40);
    // No control that would do nothing: no skip, no hint; the label is the page's own.
    for (const query of ['BottomBar/SkipButton', 'BottomBar/HintSlot/TooltipButton']) {
      assert.ok((await page.evaluate((q) => game.find(q), query)).every((o) => !o.active), `${query} is not shown`);
    }
    assert.equal((await findOne(page, 'PlayView/LevelLabel/Text')).text, label);
    assert.deepEqual(await awkwardControls(page, ['LevelContinue/Card/ReplayButton', 'BottomBar/HomeButton']), []);

    // The way back to every riddle: the level select over the page, and back to it.
    await press(page, 'LevelContinue/Card/ReplayButton');
    await shown(page, 'LevelSelectView/Pages/Page (1)/Level (1)');
    await press(page, 'LevelSelectView/BackButton');
    await gone(page, 'LevelSelectView/BackButton');
    await shown(page, 'LevelContinue/Card/ReplayButton');
    assert.deepEqual(await page.evaluate(() => game.log().filter((l) => l.level === 'error')), []);
    assert.deepEqual(problems, []);
    await context.close();
  });

  // The card's words break where a reader pauses, after a stop or a comma, never with a word
  // left hanging from the next sentence, on a small and a common phone, for a player who
  // solved them all and for one who skipped some.
  test(`the closing page's words break only after a stop or a comma (${locale})`, async () => {
    const closing = registeredLevels().at(-1).levelNumber;
    for (const phone of PHONE_SIZES.filter((p) => p.width < 400)) {
      for (const skipped of [[], [closing - 1]]) {
        const { context, page, problems } = await phonePage(shared.browser, { locale, device: phoneOfSize(phone) });
        await playLevel(page, shared.url, closing, { prefs: solvedBefore(closing, skipped) });
        for (const part of ['Heading', 'Body']) {
          const text = await until(page, (q) => game.find(q)[0].text, `LevelContinue/Card/${part}`);
          const [layout] = await until(page, (t) => { const l = game.textLayouts(t); return l.length > 0 && l; }, text);
          for (const line of layout.lines) {
            assert.match(line.trim(), /[.!?,。！？，]$/u,
              `${phone.width} px, ${skipped.length ? 'skipped' : 'all solved'}: "${line}" of ${JSON.stringify(layout.lines)}`);
          }
        }
        assert.deepEqual(problems, []);
        await context.close();
      }
    }
  });
}
