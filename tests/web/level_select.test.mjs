// The level select as a player uses it on a phone: opened from the home view, paged to its
// last page and back with the arrows, and an unlocked level opened with a tap. The pages
// come from the level register, so the test reads how many there are. A screenshot of each
// page goes to test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  assertNoErrors, frames, openGame, phonePage, screenshot, sharedBrowser, shown, tap, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// Every level unlocked, the current one being 1.
const UNLOCKED = Object.fromEntries(Array.from({ length: 30 }, (_, i) => [`LevelUnlock${i + 1}`, 1]));

// The pages, Page (1) to Page (n), as game.find reports them (inactive ones too).
const allPages = (page) => page.evaluate(() => {
  const pages = [];
  for (let p = 1; game.find(`LevelSelectView/Pages/Page (${p})`).length === 1; p++) {
    pages.push(game.find(`LevelSelectView/Pages/Page (${p})`)[0]);
  }
  return pages;
});
const shownPage = async (page) => (await allPages(page)).filter((p) => p.active).map((p) => p.name);

test('the level select pages to the end and back and opens an unlocked level', async () => {
  for (const locale of ['zh-CN', 'en-US']) {
    const { context, page, problems } = await phonePage(shared.browser, { locale });
    await openGame(page, shared.url, { scene: '1_Play', prefs: UNLOCKED });
    await tap(page, 'HomeView/LevelSelectButton');
    await shown(page, 'LevelSelectView/Pages/Page (1)/Level (1)');
    await frames(page, 30);
    const pages = (await allPages(page)).length;
    assert.ok(pages >= 1);
    await screenshot(page, `level-select-1-${locale}.png`);

    // Buttons a finger's size, inside the screen; level 1 is current.
    const buttons = await page.evaluate(() => {
      const found = [];
      for (let n = 1; n <= 30; n++) found.push(...game.find(`Page (1)/Level (${n})`));
      return found.filter((o) => o.active);
    });
    assert.ok(buttons.length >= 1 && buttons.length <= 10, `${buttons.length} buttons on page 1`);
    for (const { name, rect } of buttons) {
      assert.ok(rect.w >= 44 && rect.h >= 44, `${name} ${JSON.stringify(rect)}`);
      assert.ok(rect.x >= 0 && rect.x + rect.w <= 393, `${name} inside the screen`);
    }
    const current = await shown(page, 'Level (1)/Current');
    assert.ok(current.rect.w > 0);

    // To the last page and back; past either end nothing moves.
    for (let p = 2; p <= pages; p++) {
      await tap(page, 'LevelSelectView/RightButton');
      await until(page, (name) => game.find(name).some((o) => o.active), `Page (${p})`);
      await frames(page, 30);
      await screenshot(page, `level-select-${p}-${locale}.png`);
    }
    await tap(page, 'LevelSelectView/RightButton');
    await frames(page, 20);
    assert.deepEqual(await shownPage(page), [`Page (${pages})`]);
    for (let p = pages - 1; p >= 1; p--) {
      await tap(page, 'LevelSelectView/LeftButton');
      await until(page, (name) => game.find(name).some((o) => o.active), `Page (${p})`);
    }
    await frames(page, 20);
    assert.deepEqual(await shownPage(page), ['Page (1)']);

    // The last button of the first page opens its level.
    const last = buttons[buttons.length - 1];
    const number = Number(/\d+/.exec(last.name)[0]);
    await tap(page, `Page (1)/${last.name}`);
    await shown(page, `LevelArea/Level/Level${number}`);
    await until(page, () => game.find('LevelSelectView').every((o) => !o.active));
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), number);

    // Home again, and the level select shows the new current level.
    await tap(page, 'BottomBar/HomeButton');
    await tap(page, 'HomeView/LevelSelectButton');
    await shown(page, `Level (${number})/Current`);
    await tap(page, 'LevelSelectView/BackButton');
    await until(page, () => game.find('LevelSelectView').every((o) => !o.active));
    await assertNoErrors(page, problems);
    await context.close();
  }
});
