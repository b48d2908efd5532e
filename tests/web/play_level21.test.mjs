// Level 21 as a player plays it: "how many fish are in the pond?" Two heads and two tails stick
// out from under the lily pads and one fish swims in sight. Counting everything fishy (5) or
// only the whole fish (1) is wrong; sliding the pads aside shows two long fish, and 3 passes.
// Every slide logs its distance; a pad pulled far stops at the pond's edge. On a phone with real touches, in Chinese, and on a desktop
// with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, PHONE_SIZES, awkwardControls, center, drag, frames, mouseDrag, noErrors, phoneOfSize, phonePage, playLevel,
  press, screenshot, setStepper, settled, sharedBrowser, shown, solved, titleShows, until,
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

// Pads pulled far, up over the title or down under the stepper, stop at the pond's edge: the
// title and the stepper stay clear, and every fish stays in the pond to be found. On the small
// phone, in English.
test('level 21 (en, small phone): a pad pulled far stays in the pond', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'en', device: phoneOfSize(PHONE_SIZES[0]) });
  await playLevel(page, shared.url, 21);
  await titleShows(page, 'How many fish\nare in the pond?');
  const pond = await settled(page, 'Level21/Pond');
  const title = await settled(page, 'TitleBar');
  const minus = await settled(page, `${STEPPER}/Minus`);
  for (const [pad, to] of [['Level21/Pad1', (p) => ({ x: p.x, y: 10 })], ['Level21/Pad3', (p) => ({ x: p.x, y: 630 })],
    ['Level21/Pad5', (p) => ({ x: 355, y: p.y })]]) {
    const from = center(await settled(page, pad));
    await drag(cdp, from, to(from));
    const rect = await settled(page, pad);
    const middle = center(rect);
    assert.ok(middle.y > title.y + title.h && middle.y < minus.y, `${pad} ${JSON.stringify(rect)} between the title and the stepper`);
    assert.ok(middle.x > pond.x && middle.x < pond.x + pond.w && middle.y > pond.y && middle.y < pond.y + pond.h,
      `${pad} ${JSON.stringify(rect)} in the pond ${JSON.stringify(pond)}`);
  }
  await screenshot(page, 'play-level21-en-pads-pulled-far.png');
  await noErrors(page, problems);
  await context.close();
});
