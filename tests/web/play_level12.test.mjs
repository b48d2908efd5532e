// Level 12 as a player plays it: how many legs do the cats have? Three cats in sight make 12
// (a wrong mark); the tail behind the sofa is a fourth cat, so 16 is right. On a phone with
// real taps, in Chinese, and on a desktop with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, findOne, frames, gone, noErrors, phonePage, playLevel, press, screenshot, setStepper, settled, sharedBrowser, shown,
  solved, titleShows, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const STEPPER = 'Level12/StepperSlot/Stepper';
const ANSWER = 'Level12/AnswerSlot/AnswerButton';
const CATS = ['CatOnSofa', 'CatLeft', 'CatRight'].map((name) => `Level12/${name}`);

for (const [locale, device, title, summary] of [
  ['zh-CN', undefined, '这些猫一共有几条腿？', /十六/],
  ['en', DESKTOP, 'How many legs do the cats have altogether?', /Sixteen/],
]) {
  test(`level 12 (${locale}${device ? ', desktop' : ''}): 12 is wrong, 16 with the cat behind the sofa is right`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { locale, device });
    const meows = [];
    page.on('request', (request) => { if (/Sounds\/meow/.test(request.url())) meows.push(request.url()); });
    await playLevel(page, shared.url, 12);
    await shown(page, 'Level12/Sofa');
    await titleShows(page, title);
    assert.deepEqual(await awkwardControls(page, [`${STEPPER}/Minus`, `${STEPPER}/Plus`, ANSWER]), []);
    await frames(page, 40);
    await screenshot(page, `play-level12-${locale}.png`);

    await setStepper(page, STEPPER, 12);
    await press(page, ANSWER);
    await shown(page, 'Level12/WrongMark');

    // The tail behind the sofa, poked: the shy cat it belongs to pops its head up over the
    // sofa's back (a quarter of the way down the sofa's picture) and ducks away again.
    assert.deepEqual(await awkwardControls(page, ['Level12/Tail']), []);
    const sofa = (await shown(page, 'Level12/Sofa')).rect;
    const back = sofa.y + (sofa.h * 90) / 340;
    const hidden = (await shown(page, 'Level12/Peek')).rect;
    assert.ok(hidden.y + hidden.h / 2 > back, `the cat hides at first: ${JSON.stringify(hidden)}, back at ${back}`);
    await press(page, 'Level12/Tail');
    await until(page, (y) => game.find('Level12/Peek')[0].rect.y + game.find('Level12/Peek')[0].rect.h / 2 < y, back, undefined,
      { what: 'the cat peeking over the sofa', state: () => game.find('Level12/Peek')[0].rect });
    await screenshot(page, `play-level12-peek-${locale}.png`);
    await until(page, (y) => Math.abs(game.find('Level12/Peek')[0].rect.y - y) < 1, hidden.y, undefined,
      { what: 'the cat back behind the sofa', state: () => game.find('Level12/Peek')[0].rect });
    // Each cat in sight, touched, jumps and meows; a touch is no try at the count: no new
    // mark, and the stepper keeps its number.
    assert.deepEqual(await awkwardControls(page, CATS), []);
    await gone(page, 'Level12/WrongMark');
    for (const cat of CATS) {
      const sat = await settled(page, cat);
      const { oneShots } = await page.evaluate(() => game.audio());
      await press(page, cat);
      await until(page, ([q, y]) => game.find(q)[0].rect.y < y - 5, [cat, sat.y], undefined,
        { what: `${cat} jumping`, state: (q) => game.find(q[0])[0].rect });
      await until(page, (n) => game.audio().oneShots > n, oneShots, undefined, { what: `a meow from ${cat}` });
      await until(page, ([q, y]) => Math.abs(game.find(q)[0].rect.y - y) < 1, [cat, sat.y], undefined,
        { what: `${cat} back in its place`, state: (q) => game.find(q[0])[0].rect });
    }
    assert.ok(meows.length > 0, 'the meow is fetched');
    assert.ok(await page.evaluate(() => game.find('Level12/WrongMark').every((o) => !o.active)), 'no wrong mark');
    assert.equal((await findOne(page, `${STEPPER}/Value`)).text, '12');
    await setStepper(page, STEPPER, 16);
    await press(page, ANSWER);
    assert.match(await solved(page, 12), summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 13);
    await noErrors(page, problems);
    await context.close();
  });
}
