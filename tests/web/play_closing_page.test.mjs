// The closing page after the last riddle, opened as a player who got there: no riddle, no
// title, and the play screen's controls around it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { findOne, frames, phonePage, playLevel, registeredLevels, screenshot, sharedBrowser, shown, until } from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

test('the page after the last riddle has no title and says more riddles are coming', async () => {
  const levels = registeredLevels();
  const closing = levels.at(-1);
  assert.equal(closing.prefab, 'Prefabs/Levels/LevelContinue.json');
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playLevel(page, shared.url, closing.levelNumber);

  const content = await shown(page, 'LevelArea/Level/LevelContinue');
  assert.ok(content.rect.w > 0);
  await until(page, () => game.find('PlayView/TitleBar').every((o) => !o.active));
  assert.match((await findOne(page, 'LevelContinue/Card/Heading')).text, /更多谜题/);
  await shown(page, 'BottomBar/HomeButton');
  await frames(page, 40);
  // No control that would do nothing: no skip, no hint; the label is the page's own.
  for (const query of ['BottomBar/SkipButton', 'BottomBar/HintSlot/TooltipButton']) {
    assert.ok((await page.evaluate((q) => game.find(q), query)).every((o) => !o.active), `${query} is not shown`);
  }
  assert.equal((await findOne(page, 'PlayView/LevelLabel/Text')).text, '敬请期待');
  await screenshot(page, 'coming-soon.png');
  assert.deepEqual(await page.evaluate(() => game.log().filter((l) => l.level === 'error')), []);
  assert.deepEqual(problems, []);
  await context.close();
});
