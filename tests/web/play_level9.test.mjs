// Level 9 as a player plays it: a tap on the stopped hourglass is wrong, a finger turns it
// over and it runs again; on a desktop the mouse turns it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, G, assertNoErrors, awkwardControls, center, findOne, frames, gone, motion, motions, phonePage, playLevel, screenshot, sharedBrowser,
  shown, solved, tap, titleShows, touch, until,
} from './support/harness.mjs';
import { arc, solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

for (const [locale, title, summary] of [
  ['zh-CN', '沙漏停了，让它重新走起来！', /倒过来/],
  ['en', 'The hourglass has stopped. Get it going again!', /Turned over/],
]) {
  test(`level 9 (${locale}): a tap is wrong, turning the hourglass over solves it`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale });
    await playLevel(page, shared.url, 9);
    await shown(page, 'Level9/Hourglass');
    await titleShows(page, title);
    assert.deepEqual(await awkwardControls(page, ['Level9/Hourglass', 'Level9/Battery']), []);
    await frames(page, 40);
    await screenshot(page, `play-level9-${locale}.png`);

    await tap(page, 'Level9/Hourglass');
    await shown(page, 'Level9/WrongMark');
    await gone(page, 'Level9/WrongMark');

    // An eighth of a turn is not enough: let go, the hourglass rocks back upright (its box,
    // wider while tilted, narrows again) with no mark.
    const upright = (await findOne(page, 'Level9/Hourglass/Picture')).rect;
    const tilt = arc(center(upright), 70, 45, 8);
    await touch(cdp, 'touchStart', [{ id: 1, ...tilt[0] }]);
    for (const point of tilt.slice(1)) await touch(cdp, 'touchMove', [{ id: 1, ...point }]);
    const tilted = (await findOne(page, 'Level9/Hourglass/Picture')).rect;
    assert.ok(tilted.w > upright.w * 1.2, `tilted ${tilted.w} wide, upright ${upright.w}`);
    await touch(cdp, 'touchEnd', [{ id: 1, ...tilt.at(-1) }]);
    await until(page, (w) => Math.abs(game.find('Level9/Hourglass/Picture')[0].rect.w - w) < 2, upright.w);
    assert.equal(await page.evaluate(() => game.find('Level9/WrongMark').filter((o) => o.active).length), 0);

    // Turning the phone over instead: a wrong mark.
    await motions(page, [{ x: 0, y: -G, z: 0 }, { x: 0, y: -G, z: 0 }]);
    await shown(page, 'Level9/WrongMark');
    await screenshot(page, `play-level9-phone-over-${locale}.png`);
    await motion(page, { x: 0, y: G, z: 0 });
    await gone(page, 'Level9/WrongMark');

    // Half a turn with one finger round the hourglass's middle.
    await solveRiddle[9]({ page, cdp });
    assert.match(await solved(page, 9), summary);
    await assertNoErrors(page, problems);
    await context.close();
  });
}

test('level 9 on a desktop: the mouse turns the hourglass over', async () => {
  const context = await shared.browser.newContext(DESKTOP);
  const page = await context.newPage();
  await playLevel(page, shared.url, 9);
  const points = arc(center((await shown(page, 'Level9/Hourglass')).rect), 60, -180, 24);
  await page.mouse.move(points[0].x, points[0].y);
  await page.mouse.down();
  for (const point of points.slice(1)) await page.mouse.move(point.x, point.y);
  await page.mouse.up();
  await solved(page, 9);
  await assertNoErrors(page, []);
  await context.close();
});
