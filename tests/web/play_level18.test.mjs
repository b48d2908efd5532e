// Level 18 as a player plays it: "put the elephant in the car". Dragged onto the shut car,
// the elephant does not go in and a wrong mark follows; a tap on the car opens its door a crack
// and shuts it again (almost!); a double tap opens the door, and then the elephant goes in,
// shrinks and the door shuts. On a phone with real touches in Chinese, and on a desktop with
// the mouse in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, arrivesAt, awkwardControls, center, doubleTap, drag, findOne, frames, gone, mouseDrag, noErrors, phonePage, playLevel,
  press, screenshot, settled, shareCovered, sharedBrowser, shown, solved, titleShows, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const ELEPHANT = 'Level18/Elephant';
const CAR = 'Level18/Car';

// Waits for the run of `taps` taps on the car to have ended.
const runEnded = (page, taps) => until(page, (line) => game.log().some((l) => l.text === line), `已经点击： ${taps}`);

for (const [locale, device, title, summary, knock] of [
  ['zh-CN', undefined, '把大象装进汽车里', /打开车门/, '咔哒……又关上了！'],
  ['en', DESKTOP, 'Put the elephant in the car', /Open the door/, 'Click… it shut again!'],
]) {
  test(`level 18 (${locale}${device ? ', desktop' : ''}): the shut car is wrong; a double tap opens it`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device });
    const touchscreen = !device;
    await playLevel(page, shared.url, 18);
    await titleShows(page, title);
    const elephant = await settled(page, ELEPHANT);
    const car = await settled(page, CAR);
    assert.deepEqual(await awkwardControls(page, [ELEPHANT, CAR]), []);
    await screenshot(page, `play-level18-${locale}.png`);
    const moveElephant = (from, to) => (touchscreen ? drag(cdp, from, to) : mouseDrag(page, from, to));

    // The obvious try: the door is shut, so the elephant comes back with a wrong mark.
    await moveElephant(center(elephant), center(car));
    await shown(page, 'Level18/WrongMark');
    await arrivesAt(page, ELEPHANT, center(elephant), 3);  // back home
    const back = await settled(page, ELEPHANT);

    // A single tap (or click) is "almost": the door opens a crack and shuts again.
    await press(page, CAR);
    await frames(page, 3);
    await screenshot(page, `play-level18-${locale}-ajar.png`);
    await runEnded(page, 1);
    // And it says so: the door shut again.
    const bubble = await shown(page, 'Level18/KnockBubble');
    assert.equal((await findOne(page, 'Level18/KnockBubble/Text')).text, knock);
    assert.equal(shareCovered(bubble.rect, car), 0, 'the bubble leaves the car in sight');
    await frames(page, 3);
    await screenshot(page, `play-level18-${locale}-knock.png`);
    await gone(page, 'Level18/KnockBubble');

    // A double tap (or double click) on the car opens its door.
    await doubleTap(page, cdp, center(car));
    await runEnded(page, 2);
    await frames(page, 20);
    await screenshot(page, `play-level18-${locale}-open.png`);

    await moveElephant(center(back), center(car));
    await shown(page, 'Level18/CorrectMark');
    // Seen before the success card sends the play view away, 0.8 s of the game's time after the
    // mark.
    const inside = await until(page, ([q, w]) => {
      const shrunk = game.find(q).filter((o) => o.active && o.rect && o.rect.w < w);
      return shrunk.length === 1 && shrunk[0].rect;
    }, [ELEPHANT, elephant.w / 3], undefined, { what: `the elephant shrunk below ${elephant.w / 3} px wide in the car` });
    assert.ok(inside.w < elephant.w / 3, `the elephant shrank into the car: ${JSON.stringify(inside)}`);
    await screenshot(page, `play-level18-${locale}-inside.png`);
    assert.match(await solved(page, 18), summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 19);
    await noErrors(page, problems);
    await context.close();
  });
}
