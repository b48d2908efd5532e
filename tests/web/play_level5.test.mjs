// Level 5 as a player plays it: there is no title, only a number to set, and every number is
// wrong; the question lies on the floor, and dragged back into the title's place it solves the
// riddle. On a phone with a finger, on a desktop with the mouse.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  center, findOne, frames, moveFingers, phonePage, playLevel, screenshot, sharedBrowser, shown, tap, touch, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

const logged = (page) => page.evaluate(() => game.log().filter((l) => l.level === 'error' ||
  (l.level === 'warning' && /sprite|Localization/.test(l.text))));

for (const [locale, question, summary] of [
  ['zh-CN', '题目去哪儿了？', /题目掉下来了/],
  ['en', 'Where did the question go?', /question had fallen off/],
]) {
  test(`level 5 (${locale}): no number is right; the fallen question put back solves it`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale });
    await playLevel(page, shared.url, 5);
    const fallen = await shown(page, 'Level5/FallenQuestion');
    assert.equal((await findOne(page, 'Level5/FallenQuestion/Text')).text, question);
    await until(page, () => game.find('PlayView/TitleBar').every((o) => !o.active));
    await frames(page, 40);
    await screenshot(page, `play-level5-${locale}.png`);

    // The obvious try: a number and the check button.
    await tap(page, 'Level5/Board/StepperSlot/Stepper/Plus');
    await tap(page, 'Level5/Board/CheckButton');
    await shown(page, 'Level5/WrongMark');

    // The question, picked up from the floor and put back at the top.
    const slot = await findOne(page, 'Level5/TitleSlot');
    const from = center(fallen.rect);
    const to = center(slot.rect);
    await touch(cdp, 'touchStart', [{ id: 1, ...from }]);
    await moveFingers(cdp, [1], [from], [to], 16);
    await touch(cdp, 'touchEnd', [{ id: 1, ...to }]);
    await shown(page, 'Level5/CorrectMark');
    await shown(page, 'SuccessView/Card/NextButton');
    assert.match((await findOne(page, 'SuccessView/Card/Summary')).text, summary);
    assert.deepEqual(await logged(page), []);
    assert.deepEqual(problems, []);
    await context.close();
  });
}

test('level 5 on a desktop: the mouse drags the question back into place', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1280, height: 800 } });
  const page = await context.newPage();
  await playLevel(page, shared.url, 5);
  const from = center((await shown(page, 'Level5/FallenQuestion')).rect);
  const to = center((await findOne(page, 'Level5/TitleSlot')).rect);
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(to.x, to.y, { steps: 16 });
  await page.mouse.up();
  await shown(page, 'Level5/CorrectMark');
  await shown(page, 'SuccessView/Card/NextButton');
  assert.deepEqual(await logged(page), []);
  await context.close();
});
