// Device motion reaches the game as accelerometer samples in g with the game's signs (upright
// about (0, -1, 0)), from injected events and from an emulated sensor; on a desktop, keys
// stand in for tilting and shaking.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  G, findOne, motion, openGame, phonePage, sharedBrowser, steadyFrames, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// The read-out the WebTest scene shows for a browser reading (m/s², the push that holds the
// phone up): the game's sample is the reverse, in g.
const expected = ({ x, y, z }) =>
  `Tilt: ${[x, y, z].map((v) => (-v / G).toFixed(1).replace(/^-0\.0$/, '0.0')).join(' ')}`;

const tilt = (page, text) => until(page, (t) => game.find('Tilt')[0].text === t && t, text);

test('an injected device-motion event reaches the game with the right sign', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  const readings = [
    { x: 0, y: G, z: 0 },   // upright
    { x: 0, y: -G, z: 0 },  // upside down
    { x: G, y: 0, z: 0 },   // on its left edge
    { x: 0, y: 0, z: G },   // lying face up
  ];
  for (const reading of readings) {
    await motion(page, reading);
    assert.equal(await tilt(page, expected(reading)), expected(reading));
  }
  // Chromium's empty event for a missing sensor changes nothing.
  await page.evaluate(() => window.dispatchEvent(new DeviceMotionEvent('devicemotion', {})));
  const frames = await page.evaluate(() => game.frames);
  await until(page, (f) => game.frames > f + 3, frames);
  assert.equal((await findOne(page, 'Tilt')).text, expected(readings.at(-1)));
  await context.close();
});

test('an emulated accelerometer reaches the game with the right sign', async () => {
  const { context, page, cdp } = await phonePage(shared.browser);
  await cdp.send('Emulation.setSensorOverrideEnabled', { enabled: true, type: 'accelerometer' });
  await openGame(page, shared.url, { scene: 'WebTest' });
  for (const xyz of [{ x: 0, y: -9.8, z: 0 }, { x: -9.8, y: 0, z: 0 }, { x: 0, y: 9.8, z: 0 }]) {
    await cdp.send('Emulation.setSensorOverrideReadings', { type: 'accelerometer', reading: { xyz } });
    assert.equal(await tilt(page, expected(xyz)), expected(xyz));
  }
  await context.close();
});

test('on a desktop, held keys tilt and shake the phone, as the page explains', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1000, height: 900 } });
  const page = await context.newPage();
  await openGame(page, shared.url, { scene: 'WebTest' });
  assert.ok(await page.isVisible('#keys'));
  await page.click('#keys summary');
  const help = await page.textContent('#keys');
  for (const words of ['upside down', 'left edge', 'right edge', 'shake']) assert.ok(help.includes(words), words);
  await page.locator('#keys summary').click();

  const upright = expected({ x: 0, y: G, z: 0 });
  assert.equal(await tilt(page, upright), upright);
  // Turned as in the hand: tipped back 45 degrees, the screen toward the face.
  const tipped = G * Math.SQRT1_2;
  const held = [
    ['ArrowDown', expected({ x: 0, y: -tipped, z: tipped })],
    ['ArrowLeft', expected({ x: tipped, y: 0, z: tipped })],
    ['ArrowRight', expected({ x: -tipped, y: 0, z: tipped })],
  ];
  for (const [key, reading] of held) {
    await page.keyboard.down(key);
    assert.equal(await tilt(page, reading), reading, key);
    await page.keyboard.up(key);
    assert.equal(await tilt(page, upright), upright);
  }
  // Shaking swings the phone hard from side to side.
  await page.keyboard.down('KeyS');
  const swings = await until(page, () => {
    window.swings = window.swings || new Set();
    const x = Number(game.find('Tilt')[0].text.split(' ')[1]);
    if (Math.abs(x) >= 2) window.swings.add(Math.sign(x));
    return window.swings.size === 2 && [...window.swings];
  });
  await page.keyboard.up('KeyS');
  assert.deepEqual(swings.sort(), [-1, 1]);
  assert.equal(await tilt(page, upright), upright);
  await context.close();
});

// The held S key shakes at a brisk hand's pace, not once a frame: the riddles that count
// shakes against the clock are fair on a desktop only then. Swings are counted from the
// game's own read-out over 1.5 s of the frames' time: at six a second about nine, far fewer
// than a swing every few frames would give. The frames come as on a display that never drops
// one: a busy machine's long frames would look at the swings too seldom to see them all, or
// in step with them.
test('on a desktop, the held S key swings about six times a second', async () => {
  const context = await shared.browser.newContext({ viewport: { width: 1000, height: 900 } });
  const page = await context.newPage();
  await page.addInitScript(steadyFrames);
  await openGame(page, shared.url, { scene: 'WebTest' });
  await page.keyboard.down('KeyS');
  const swings = await page.evaluate(() => new Promise((resolve) => {
    const side = () => Math.sign(Number(game.find('Tilt')[0].text.split(' ')[1]));
    let last = side();
    let count = 0;
    let end = null;
    const look = (time) => {
      if (end === null) end = time + 1500;
      const now = side();
      if (now !== 0 && now !== last) count++;
      last = now;
      if (time < end) requestAnimationFrame(look);
      else resolve(count);
    };
    requestAnimationFrame(look);
  }));
  await page.keyboard.up('KeyS');
  assert.ok(swings >= 2 && swings <= 11, `${swings} swings in 1.5 s`);
  await context.close();
});
