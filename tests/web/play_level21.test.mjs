// Level 21 as a player plays it: "how many fish are in the pond?" Two heads and two tails stick
// out from under the lily pads and one fish swims in sight. Counting everything fishy (5) or
// only the whole fish (1) is wrong; sliding the pads aside shows two long fish, and 3 passes.
// Every slide logs its distance. On a phone with real touches, in Chinese, and on a desktop
// with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, drag, frames, mouseDrag, noErrors, phonePage, playLevel, press, screenshot,
  setStepper, settled, sharedBrowser, shown, solved, titleShows, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const STEPPER = 'Level21/StepperSlot/Stepper';
const ANSWER = 'Level21/AnswerSlot/AnswerButton';
const PADS = ['Level21/Pad1', 'Level21/Pad2', 'Level21/Pad3', 'Level21/Pad4', 'Level21/Pad5'];

// The level's "distance: " log lines, once there are `count` of them.
const distanceLines = (page, count) => until(page, (n) => {
  const lines = game.log().map((l) => l.text).filter((t) => t.startsWith('distance: '));
  return lines.length >= n && lines;
}, count);

for (const [locale, device, title, wrongCount, slid, summary] of [
  ['zh-CN', undefined, '池塘里有几条鱼？', 5, ['Level21/Pad1', 'Level21/Pad2'], /3条/],
  ['en', DESKTOP, 'How many fish\nare in the pond?', 1, ['Level21/Pad3', 'Level21/Pad4'], /Three!/],
]) {
  test(`level 21 (${locale}${device ? ', desktop' : ''}): ${wrongCount} is wrong, the pads hide two long fish, 3 is right`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device });
    const slide = (from, to) => (device ? mouseDrag(page, from, to) : drag(cdp, from, to));
    await playLevel(page, shared.url, 21);
    await titleShows(page, title);
    assert.deepEqual(await awkwardControls(page, [`${STEPPER}/Minus`, `${STEPPER}/Plus`, ANSWER, ...PADS]), []);
    await frames(page, 30);
    await screenshot(page, `play-level21-${locale}.png`);

    await setStepper(page, STEPPER, wrongCount);
    await press(page, ANSWER);
    await shown(page, 'Level21/WrongMark');
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 21);

    // The pads slide off, upwards and outwards, and each slide is logged with its length.
    for (const [i, pad] of slid.entries()) {
      const from = center(await settled(page, pad));
      await slide(from, { x: from.x + (i === 0 ? -90 : 90), y: from.y - 60 });
    }
    const lines = await distanceLines(page, slid.length);
    assert.equal(lines.length, slid.length, JSON.stringify(lines));
    for (const line of lines) assert.match(line, /^distance: \d+(\.\d+)?$/);
    assert.ok(lines.every((line) => Number(line.slice(10)) > 100), JSON.stringify(lines));
    await frames(page, 20);
    await screenshot(page, `play-level21-${locale}-pads-moved.png`);

    await setStepper(page, STEPPER, 3);
    await press(page, ANSWER);
    assert.match(await solved(page, 21), summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 22);
    await noErrors(page, problems);
    await context.close();
  });
}
