// Touch and mouse as a player uses them, on the WebTest scene: taps and clicks reach the game,
// a finger drags, several fingers are told apart, two fingers pinch.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { center, findOne, moveFingers, openGame, phonePage, sharedBrowser, touch, until } from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

const taps = (page) => page.evaluate(() => game.prefs()['WebTest.Taps'] || 0);

// Points on the plain background, clear of the scene's buttons and emoji, spread by `gap` CSS
// pixels around the middle of the fingers read-out.
async function freePoints(page, count, gap) {
  const middle = center((await findOne(page, 'Fingers')).rect);
  return Array.from({ length: count }, (_, i) => ({ x: middle.x + (i - (count - 1) / 2) * gap, y: middle.y }));
}

test('a tap on a button reaches the game', async () => {
  const { context, page, problems } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  const before = await taps(page);
  const button = center((await findOne(page, 'TapButton')).rect);
  await page.touchscreen.tap(button.x, button.y);
  const label = await until(page, (n) => {
    const [count] = game.find('TapCount');
    return count.text === `Taps: ${n}` && count.text;
  }, before + 1);
  assert.equal(label, `Taps: ${before + 1}`);
  assert.equal(await taps(page), before + 1);
  assert.deepEqual(problems, []);
  await context.close();
});

test('a tap beside the button does not press it', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  const before = await taps(page);
  const rect = (await findOne(page, 'TapButton')).rect;
  await page.touchscreen.tap(rect.x + rect.w / 2, rect.y - 12);
  const frames = await page.evaluate(() => game.frames);
  await until(page, (f) => game.frames > f + 5, frames);
  assert.equal(await taps(page), before);
  await context.close();
});

test('a mouse click reaches the game', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 800, height: 900 } });
  const page = await context.newPage();
  await openGame(page, shared.url, { scene: 'WebTest' });
  const before = await taps(page);
  const button = center((await findOne(page, 'TapButton')).rect);
  await page.mouse.click(button.x, button.y);
  await until(page, (n) => game.prefs()['WebTest.Taps'] === n, before + 1);
  await context.close();
});

test('a finger drags the emoji', async () => {
  const { context, page, cdp } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  const start = center((await findOne(page, 'Apple')).rect);
  const end = { x: start.x + 150, y: start.y + 90 };
  await touch(cdp, 'touchStart', [{ id: 7, ...start }]);
  await moveFingers(cdp, [7], [start], [end], 12);
  await touch(cdp, 'touchEnd', [{ id: 7, ...end }]);
  const moved = await until(page, (to) => {
    const [apple] = game.find('Apple');
    const x = apple.rect.x + apple.rect.w / 2;
    const y = apple.rect.y + apple.rect.h / 2;
    return Math.abs(x - to.x) < 1 && Math.abs(y - to.y) < 1 && { x, y };
  }, end);
  assert.ok(Math.abs(moved.x - end.x) < 1 && Math.abs(moved.y - end.y) < 1);
  await context.close();
});

test('three fingers held at once reach the game as three fingers', async () => {
  const { context, page, cdp } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  const points = await freePoints(page, 3, 90);
  // One finger after the other, all held.
  for (let i = 0; i < 3; i++) await touch(cdp, 'touchStart', [{ id: 20 + i, ...points[i] }]);
  const held = await until(page, () => {
    const text = game.find('Fingers')[0].text;
    return text.startsWith('Fingers: 3') && text;
  });
  assert.match(held, /^Fingers: 3 \[0 1 2\]/);
  // The middle finger lifts: the other two are still told apart by their ids.
  await touch(cdp, 'touchEnd', [{ id: 21, ...points[1] }]);
  assert.match(await until(page, () => {
    const text = game.find('Fingers')[0].text;
    return text.startsWith('Fingers: 2') && text;
  }), /^Fingers: 2 \[0 2\]/);
  await touch(cdp, 'touchEnd', []);
  await until(page, () => game.find('Fingers')[0].text.startsWith('Fingers: 0'));
  await context.close();
});

test('two fingers pinch apart', async () => {
  const { context, page, cdp } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  const [left, right] = await freePoints(page, 2, 60);
  const spread = 2.5;
  const to = [
    { x: (left.x + right.x) / 2 - (right.x - left.x) * spread / 2, y: left.y },
    { x: (left.x + right.x) / 2 + (right.x - left.x) * spread / 2, y: right.y },
  ];
  await touch(cdp, 'touchStart', [{ id: 1, ...left }, { id: 2, ...right }]);
  await moveFingers(cdp, [1, 2], [left, right], to, 10);
  // The game may take the last moves a frame or two after they were sent.
  const pinch = await until(page, (s) => {
    const match = /Pinch: ([\d.]+)/.exec(game.find('Fingers')[0].text);
    return match && Math.abs(Number(match[1]) - s) < 0.03 && Number(match[1]);
  }, spread, undefined, { what: `a pinch of ${spread} (within 0.03)`, state: () => game.find('Fingers')[0].text });
  assert.ok(Math.abs(pinch - spread) < 0.03, `pinch ${pinch}, fingers spread ${spread} times`);
  await touch(cdp, 'touchEnd', []);
  await context.close();
});

test('on a desktop, the mouse wheel pinches where the pointer is, as the page explains', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1000, height: 900 } });
  const page = await context.newPage();
  await openGame(page, shared.url, { scene: 'WebTest' });
  await page.click('#keys summary');
  assert.match(await page.textContent('#keys'), /Wheel\s*pinch where the pointer is/);
  await page.click('#keys summary');

  const [point] = await freePoints(page, 1, 0);
  await page.mouse.move(point.x, point.y);
  // Three notches up spread the two fingers 1.1 x 1.1 x 1.1 apart...
  for (let i = 0; i < 3; i++) await page.mouse.wheel(0, -100);
  const spread = await until(page, () => {
    const match = /^Fingers: 2 [\s\S]*Pinch: ([\d.]+)/.exec(game.find('Fingers')[0].text);
    return match && Number(match[1]) > 1.3 && Number(match[1]);
  });
  assert.ok(Math.abs(spread - 1.331) < 0.02, `pinch ${spread}`);
  // ...five down bring them to 1.1 to the power -2, and a rest lifts them.
  for (let i = 0; i < 5; i++) await page.mouse.wheel(0, 100);
  const closed = await until(page, () => {
    const match = /Pinch: ([\d.]+)/.exec(game.find('Fingers')[0].text);
    return match && Number(match[1]) < 0.85 && Number(match[1]);
  });
  assert.ok(Math.abs(closed - 1 / 1.21) < 0.02, `pinch ${closed}`);
  await until(page, () => game.find('Fingers')[0].text.startsWith('Fingers: 0'));
  await context.close();
});

test('on a desktop, Shift-clicks pin fingers down, the mouse adds one more, and a click on a pin lifts it', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1000, height: 900 } });
  const page = await context.newPage();
  await openGame(page, shared.url, { scene: 'WebTest' });
  await page.click('#keys summary');
  assert.match(await page.textContent('#keys'), /Shift-click\s*pin a finger down there/);
  await page.click('#keys summary');
  const fingers = (pattern) => until(page, (source) => {
    const text = game.find('Fingers')[0].text;
    return new RegExp(source).test(text) && text;
  }, pattern.source);
  const pins = () => page.locator('.pinned-finger').count();

  const [a, b, c] = await freePoints(page, 3, 120);
  await page.keyboard.down('Shift');
  await page.mouse.click(a.x, a.y);
  await page.keyboard.up('Shift');
  await fingers(/^Fingers: 1 \[0\]/);
  await page.keyboard.down('Control');
  await page.mouse.click(b.x, b.y);
  await page.keyboard.up('Control');
  await fingers(/^Fingers: 2 \[0 1\]/);
  assert.equal(await pins(), 2);
  // The button is up again, and both pinned fingers stay down; the mouse presses a third.
  await page.mouse.move(c.x, c.y);
  await page.mouse.down();
  await fingers(/^Fingers: 3 \[0 1 2\]/);
  await page.mouse.up();
  await fingers(/^Fingers: 2 \[0 1\]/);
  // A plain click beside the first pin (within its marker) lifts it and is no finger itself.
  await page.mouse.click(a.x + 10, a.y - 10);
  await fingers(/^Fingers: 1 \[1\]/);
  assert.equal(await pins(), 1);
  await page.mouse.click(b.x, b.y);
  await fingers(/^Fingers: 0/);
  assert.equal(await pins(), 0);
  // Clicks away from any pin are ordinary clicks again.
  await page.mouse.move(c.x, c.y);
  await page.mouse.down();
  await fingers(/^Fingers: 1 \[0\]/);
  await page.mouse.up();
  await fingers(/^Fingers: 0/);
  await context.close();
});
