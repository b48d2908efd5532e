// The closing page after the last riddle, opened as a player who got there: no riddle, no
// title, a cheer for coming through them all (skipped ones too: the words claim no solve),
// the level select one tap away, and the play screen's controls around it. Before it, the last
// riddle's success card says its button finishes rather than leading to a next riddle.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  awkwardControls, findOne, frames, gone, phonePage, playLevel, press, registeredLevels, screenshot, sharedBrowser, shown, solved,
  until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

for (const [locale, heading, label, finish] of [
  ['zh-CN', /三十道谜题，走到终点/, '全部通关', '完成'],
  ['en', /You made it through all thirty riddles/, 'All done!', 'Finish'],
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
    await press(page, 'SuccessView/Card/NextButton');
    await shown(page, 'LevelArea/Level/LevelContinue');
    assert.match((await findOne(page, 'LevelContinue/Card/Heading')).text, heading);
    assert.deepEqual(await page.evaluate(() => game.log().filter((l) => l.level === 'error')), []);
    assert.deepEqual(problems, []);
    await context.close();
  });

  test(`the page after the last riddle has no title and cheers the player (${locale})`, async () => {
    const levels = registeredLevels();
    const closing = levels.at(-1);
    assert.equal(closing.prefab, 'Prefabs/Levels/LevelContinue.json');
    const { context, page, problems } = await phonePage(shared.browser, { locale });
    await playLevel(page, shared.url, closing.levelNumber);

    const content = await shown(page, 'LevelArea/Level/LevelContinue');
    assert.ok(content.rect.w > 0);
    await until(page, () => game.find('PlayView/TitleBar').every((o) => !o.active));
    assert.match((await findOne(page, 'LevelContinue/Card/Heading')).text, heading);
    // The cheer: pieces in the air once the page shows.
    await until(page, () => game.find('Trophy/CelebrationPiece0').some((o) => o.active));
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
}
