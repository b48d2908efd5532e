// Level 14 as a player plays it: "Get the ball into the hole". Dragging the ball into the
// hole is the first idea (it rolls back, a wrong mark); the right edge down rolls it the
// wrong way; the phone tipped onto its left edge, screen toward the face, sinks it. On a
// desktop the held ← key does the tipping.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, center, emptyBelow, frames, hold, moveFingers, noErrors, phonePage, playLevel, screenshot, sharedBrowser, shown, solved, touch, until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

const sunk = (page) => page.evaluate(() => game.find('Level14/CorrectMark').length > 0);

for (const [locale, title, summary] of [
  ['zh-CN', '把球送进洞里', /一杆进洞/],
  ['en', 'Get the ball into the hole', /Hole in one/],
]) {
  test(`level 14 (${locale}): dragging is wrong, tipping the phone onto its left edge sinks the ball`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale });
    await playLevel(page, shared.url, 14);
    const ball = await shown(page, 'Level14/Ball');
    await until(page, (t) => game.find('PlayView/TitleBar/TitleText')[0].text === t, title);
    await hold(page, { x: 0, y: -0.8, z: -0.6 });
    // The course lies low under a sky that reaches the bottom bar: no blank band under the
    // scene on a tall phone.
    const empty = await emptyBelow(page, ['Level14/Sky', 'Level14/Course', 'Level14/Ball']);
    assert.ok(empty < 0.05, `${Math.round(empty * 100)}% of the level area is empty below the scene`);
    await frames(page, 40);
    await screenshot(page, `play-level14-${locale}.png`);

    // A finger takes the ball to the hole: it rolls back, wrong.
    const from = center(ball.rect);
    const to = { x: from.x - 230, y: from.y };
    await touch(cdp, 'touchStart', [{ id: 1, ...from }]);
    await moveFingers(cdp, [1], [from], [to], 12);
    await touch(cdp, 'touchEnd', [{ id: 1, ...to }]);
    await shown(page, 'Level14/WrongMark');

    // The right edge down: nothing. The left edge held straight up: not sunk, but the ball
    // starts to roll towards the hole and a bubble asks to lean the phone back.
    await hold(page, { x: 0.75, y: 0, z: -0.6 });
    await frames(page, 20);
    const rest = (await shown(page, 'Level14/Ball')).rect;
    await hold(page, { x: -1, y: 0, z: 0 });
    const bubble = await shown(page, 'Level14/TipBack/Text');
    assert.match(bubble.text, locale === 'en' ? /[Ll]ean it back/ : /往后仰/);
    await frames(page, 30);
    const rolling = (await shown(page, 'Level14/Ball')).rect;
    assert.ok(rolling.x < rest.x - 5, `the ball rolls towards the hole: ${rest.x} -> ${rolling.x}`);
    await screenshot(page, `play-level14-tip-back-${locale}.png`);
    assert.equal(await sunk(page), false);

    // Lying back, sloped gently to the left like a tray: the ball rolls some of the way and a
    // bubble asks for a steeper slope.
    await hold(page, { x: 0, y: -0.8, z: -0.6 });
    await until(page, () => game.find('Level14/TipBack').every((o) => !o.active));
    await frames(page, 30);
    await hold(page, { x: -0.4, y: 0, z: -0.92 });
    const steeper = await shown(page, 'Level14/Steeper/Text');
    assert.match(steeper.text, locale === 'en' ? /[Ss]teeper/ : /再斜一点/);
    await frames(page, 30);
    const rolled = (await shown(page, 'Level14/Ball')).rect;
    assert.ok(rolled.x < rest.x - 20, `the ball rolls down the gentle slope: ${rest.x} -> ${rolled.x}`);
    await screenshot(page, `play-level14-steeper-${locale}.png`);
    assert.equal(await sunk(page), false);

    // Tipped onto the left edge as a hand does it.
    await solveRiddle[14]({ page });
    assert.match(await solved(page, 14), summary);
    // One ball: the hole's picture holds it, the one on the green is gone.
    assert.equal(await page.evaluate(() => game.find('Level14/Ball').some((o) => o.active)), false);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 15);
    await noErrors(page, problems);
    await context.close();
  });
}

test('level 14 on a desktop: the right key is wrong way round, holding the left key sinks the ball', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await playLevel(page, shared.url, 14);
  await shown(page, 'Level14/Ball');
  await frames(page, 20);
  await page.keyboard.down('ArrowRight');
  await frames(page, 20);
  await page.keyboard.up('ArrowRight');
  assert.equal(await sunk(page), false);
  await page.keyboard.down('ArrowLeft');
  const summary = await solved(page, 14);
  await page.keyboard.up('ArrowLeft');
  assert.match(summary, /Hole in one/);
  await frames(page, 30);
  await screenshot(page, 'success-level14-desktop.png');
  await noErrors(page, problems);
  await context.close();
});
