// Level 2 as a player plays it: the bow is the first idea (a wrong mark), the sweet dragged onto
// him the second (it glides back, wrong), then two fingers pinch the big bad wolf small, on a
// phone; on a desktop the mouse wheel does the pinching. Both end on the success view.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, arrivesAt, assertNoErrors, awkwardControls, center, drag, findOne, frames, gone, moveFingers, phonePage, playLevel, screenshot,
  settled, sharedBrowser, shown, solved, tap, titleShows, touch, until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

const wrongMarks = (page) => page.evaluate(() => game.find('Level2/WrongMark').filter((o) => o.active).length);

for (const [locale, title, summary] of [
  ['zh-CN', '让大灰狼别那么吓人', /小灰狼/],
  ['en', 'Make the big bad wolf\nless scary', /little bad wolf/],
]) {
  test(`level 2 (${locale}): the bow is wrong, a pinch shrinks the wolf and solves it`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale });
    await playLevel(page, shared.url, 2);
    const wolf = await shown(page, 'Level2/Wolf');
    await titleShows(page, title);
    assert.deepEqual(await awkwardControls(page, ['Level2/Wolf', 'Level2/Bow', 'Level2/Candy']), []);
    await frames(page, 40);
    await screenshot(page, `play-level2-${locale}.png`);

    // A bow should make him cute: it does not.
    await tap(page, 'Level2/Bow');
    await shown(page, 'Level2/WrongMark');
    await gone(page, 'Level2/WrongMark');

    // Nor does the sweet handed to him: dragged onto the wolf, it glides back home, wrong.
    const candy = await settled(page, 'Level2/Candy');
    await drag(cdp, center(candy), center(wolf.rect));
    await shown(page, 'Level2/WrongMark');
    await arrivesAt(page, 'Level2/Candy', center(candy), 3);  // back home

    // Hint 1 asks what makes him the BIG bad wolf: that word dragged out of the title. The
    // title gives a little and springs back home, wrong.
    await gone(page, 'Level2/WrongMark');
    const titleRect = await settled(page, 'TitleBar/TitleText');
    const word = { x: titleRect.x + titleRect.w * 0.3, y: center(titleRect).y };
    const down = { x: word.x, y: word.y + 200 };
    await touch(cdp, 'touchStart', [{ id: 1, ...word }]);
    await moveFingers(cdp, [1], [word], [down], 12);
    const pulled = await until(page, (y) => game.find('TitleBar/TitleText')[0].rect.y > y + 8 && game.find('TitleBar/TitleText')[0].rect,
      titleRect.y, undefined, { what: 'the title pulled down a little', state: () => game.find('TitleBar/TitleText')[0].rect });
    assert.ok(pulled.y < titleRect.y + 60, `the title gives only a little: ${JSON.stringify(pulled)} from ${JSON.stringify(titleRect)}`);
    await frames(page, 2);
    await screenshot(page, `play-level2-title-tug-${locale}.png`);
    await touch(cdp, 'touchEnd', [{ id: 1, ...down }]);
    await shown(page, 'Level2/WrongMark');
    await arrivesAt(page, 'TitleBar/TitleText', center(titleRect), 1);

    // Two fingers on the wolf, pinched together.
    await solveRiddle[2]({ page, cdp });

    await shown(page, 'Level2/CorrectMark');
    const small = await findOne(page, 'Level2/Wolf');
    assert.ok(small.rect.w < wolf.rect.w * 0.47, `the wolf is ${small.rect.w} wide, was ${wolf.rect.w}`);
    assert.match(await solved(page, 2), summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 3);
    await assertNoErrors(page, problems);
    await context.close();
  });
}

test('level 2 on a desktop: the wheel up makes him bigger (wrong), the wheel down solves it', async () => {
  const context = await shared.browser.newContext(DESKTOP);
  const page = await context.newPage();
  await playLevel(page, shared.url, 2);
  const wolf = center((await shown(page, 'Level2/Wolf')).rect);
  await page.mouse.move(wolf.x, wolf.y);

  for (let i = 0; i < 2; i++) await page.mouse.wheel(0, -100);
  await shown(page, 'Level2/WrongMark');
  assert.equal(await wrongMarks(page), 1);

  for (let i = 0; i < 12; i++) await page.mouse.wheel(0, 100);
  await solved(page, 2);
  await frames(page, 30);
  await screenshot(page, 'success-level2-desktop.png');
  await assertNoErrors(page, []);
  await context.close();
});
