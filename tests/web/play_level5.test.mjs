// Level 5 as a player plays it: there is no title, only a number to set, and every number is
// wrong; the question lies on the floor, and dragged back into the title's place it solves the
// riddle. On a phone with a finger, on a desktop with the mouse.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, assertNoErrors, awkwardControls, center, findOne, frames, mouseDrag, phonePage, playLevel, screenshot, sharedBrowser, shown, solved, tap, until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

for (const [locale, question, summary] of [
  ['zh-CN', '题目去哪儿了？', /题目掉下来了/],
  ['en', 'Where did the question go?', /question had fallen off/],
]) {
  test(`level 5 (${locale}): no number is right; the fallen question put back solves it`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale });
    await playLevel(page, shared.url, 5);
    await shown(page, 'Level5/FallenQuestion');
    assert.equal((await findOne(page, 'Level5/FallenQuestion/Text')).text, question);
    await until(page, () => game.find('PlayView/TitleBar').every((o) => !o.active));
    const stepper = 'Level5/Board/StepperSlot/Stepper';
    assert.deepEqual(await awkwardControls(page,
      [`${stepper}/Minus`, `${stepper}/Plus`, 'Level5/Board/CheckButton', 'Level5/FallenQuestion']), []);
    await frames(page, 40);
    await screenshot(page, `play-level5-${locale}.png`);

    // The obvious try: a number and the check button.
    await tap(page, `${stepper}/Plus`);
    await tap(page, 'Level5/Board/CheckButton');
    await shown(page, 'Level5/WrongMark');

    // The question, picked up from the floor and put back at the top.
    await solveRiddle[5]({ page, cdp });
    assert.match(await solved(page, 5), summary);
    await assertNoErrors(page, problems);
    await context.close();
  });
}

test('level 5 on a desktop: the mouse drags the question back into place', async () => {
  const context = await shared.browser.newContext(DESKTOP);
  const page = await context.newPage();
  await playLevel(page, shared.url, 5);
  const from = center((await shown(page, 'Level5/FallenQuestion')).rect);
  await mouseDrag(page, from, center((await findOne(page, 'Level5/TitleSlot')).rect), 16);
  await solved(page, 5);
  await assertNoErrors(page, []);
  await context.close();
});
