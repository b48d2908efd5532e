// The closing page after the last riddle, opened as a player who got there: no riddle, no
// title, a cheer for solving them all, the level select one tap away, and the play screen's
// controls around it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  awkwardControls, findOne, frames, gone, phonePage, playLevel, press, registeredLevels, screenshot, sharedBrowser, shown, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

for (const [locale, heading, label] of [
  ['zh-CN', /三十道谜题，全部解开/, '全部通关'],
  ['en', /You solved all thirty riddles/, 'All solved!'],
]) {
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
