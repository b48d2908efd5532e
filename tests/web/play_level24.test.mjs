// Level 24 as a player plays it: "help the butterfly land on the flower". The obvious try,
// carrying the butterfly to the flower, scares it off with a wrong mark; a player who then
// keeps their hands off the screen watches it come and land by itself. On a phone with real
// touches, in Chinese, and on a desktop with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, PHONE_SIZES, awkwardControls, center, drag, findOne, frames, mouseDrag, noErrors, phoneOfSize, phonePage,
  playLevel, screenshot, sharedBrowser, shown, solved, titleShows, until,
} from './support/harness.mjs';
import { COUNTDOWN_MS, solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });
const BUTTERFLY = 'Level24/Butterfly';
const FLOWER = 'Level24/Flower';

// The butterfly's middle, once it has flown at least `px` CSS pixels from `from`.
const flownFrom = (page, from, px) => until(page, ([f, d]) => {
  const { rect } = game.find('Level24/Butterfly')[0];
  const x = rect.x + rect.w / 2 - f.x;
  const y = rect.y + rect.h / 2 - f.y;
  return Math.hypot(x, y) >= d && rect;
}, [from, px], COUNTDOWN_MS);

for (const [locale, device, title, summary] of [
  ['zh-CN', undefined, '帮蝴蝶落到花上！', /静待花开/],
  ['en', DESKTOP, 'Help the butterfly land on the flower!', /all by itself/],
]) {
  test(`level 24 (${locale}${device ? ', desktop' : ''}): carrying the butterfly scares it, leaving it alone lands it`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device });
    await playLevel(page, shared.url, 24);
    await titleShows(page, title);
    assert.deepEqual(await awkwardControls(page, [BUTTERFLY, FLOWER]), []);
    await screenshot(page, `play-level24-${locale}.png`);

    // The obvious try: take the butterfly to the flower. It does not follow the finger; it
    // flinches, flees home, and the wrong mark shows on it when the finger lifts.
    const start = center((await shown(page, BUTTERFLY)).rect);
    const flower = center((await findOne(page, FLOWER)).rect);
    if (device) await mouseDrag(page, start, flower);
    else await drag(cdp, start, flower);
    const mark = center((await shown(page, 'Level24/WrongMark')).rect);
    assert.ok(Math.hypot(mark.x - start.x, mark.y - start.y) < 40, 'the mark is on the butterfly');
    await screenshot(page, `play-level24-${locale}-wrong.png`);
    await frames(page, 40);
    const home = center((await findOne(page, BUTTERFLY)).rect);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 24);

    // Hands off: it sets off towards the flower, lands and the level is solved.
    const halfWay = await flownFrom(page, home, 120);
    assert.ok(Math.hypot(center(halfWay).x - flower.x, center(halfWay).y - flower.y) <
      Math.hypot(home.x - flower.x, home.y - flower.y), 'it flies towards the flower');
    await screenshot(page, `play-level24-${locale}-landing.png`);
    await solveRiddle[24]({ page, cdp });
    assert.match(await solved(page, 24), summary);
    assert.equal((await page.evaluate(() => game.find('Level24/WrongMark'))).length, 1);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 25);
    await noErrors(page, problems);
    await context.close();
  });
}

// The flower is the other natural try: dragged up to meet the butterfly, it sways where it
// stands and the wrong mark shows on it, where the player is looking. On the small phone, in
// English.
test('level 24 (en, small phone): dragging the flower up to the butterfly is marked on the flower', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'en', device: phoneOfSize(PHONE_SIZES[0]) });
  await playLevel(page, shared.url, 24);
  await titleShows(page, 'Help the butterfly land on the flower!');
  const flower = (await findOne(page, FLOWER)).rect;
  const bloom = { x: flower.x + flower.w / 2, y: flower.y + flower.h * 0.28 };
  await drag(cdp, bloom, center((await shown(page, BUTTERFLY)).rect));
  const mark = (await shown(page, 'Level24/WrongMark')).rect;
  assert.ok(mark.x + mark.w / 2 > flower.x && mark.x + mark.w / 2 < flower.x + flower.w &&
    mark.y + mark.h / 2 > flower.y && mark.y + mark.h / 2 < flower.y + flower.h,
  `the mark ${JSON.stringify(mark)} is on the flower ${JSON.stringify(flower)}`);
  await screenshot(page, 'play-level24-en-flower-dragged.png');
  assert.equal(await page.evaluate(() => game.find('Level24/WrongMark').length), 1);
  await noErrors(page, problems);
  await context.close();
});
