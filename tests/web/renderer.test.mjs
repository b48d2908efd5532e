// The renderer draws only what changed and copies cached pictures, glyphs and texts: on every
// screen the canvas must show what drawing the same list whole and afresh shows, within a
// little anti-aliasing.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import {
  artifactsDir, center, frames, moveFingers, openGame, phonePage, playLevel, registeredLevels, screenshot, setHidden,
  sharedBrowser, shown, solved, tap, touch,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// A colour channel may differ by this much where edges are anti-aliased in another order...
const TOLERANCE = 24;
// ...on at most this share of the canvas.
const SHARE = 0.001;

async function sameAsPlain(page, name) {
  await frames(page, 30);
  await screenshot(page, `renderer-${name}.png`);
  // The frames stop first: a picture that keeps changing (drawn in a patch) must be compared
  // with the list of the frame it was drawn from, not with a list one step further.
  await setHidden(page, true);
  await new Promise((resolve) => setTimeout(resolve, 200));
  const check = await page.evaluate((t) => game.renderCheck(t), TOLERANCE);
  await setHidden(page, false);
  console.log(`# ${name}: ${JSON.stringify(check)}`);
  assert.ok(check.differing <= SHARE * check.pixels, `${name}: ${JSON.stringify(check)}`);
  // Most of the screen stands still and is compared.
  assert.ok(check.moving <= 0.3 * check.pixels, `${name}: ${JSON.stringify(check)}`);
  return check;
}

const screens = [
  ['home', async (page, url) => {
    await openGame(page, url, { scene: '1_Play' });
    await shown(page, 'HomeView/PlayButton');
  }],
  // Every level of the register, the closing page too: new riddles are checked as they come.
  ...registeredLevels().map(({ levelNumber, prefab }) => [`level ${levelNumber}`, async (page, url) => {
    await playLevel(page, url, levelNumber);
    await shown(page, `LevelArea/Level/${prefab.split('/').pop().replace(/\.json$/, '')}`);
  }]),
  ['demo scene', (page, url) => openGame(page, url, { scene: 'Demo' })],
  ['success view', async (page, url, cdp) => {
    await playLevel(page, url, 1);
    const box = await shown(page, 'Level1/Box');
    const title = await shown(page, 'Level1/TitleEN');
    const from = center(title.rect);
    const to = center(box.rect);
    await touch(cdp, 'touchStart', [{ id: 1, ...from }]);
    await moveFingers(cdp, [1], [from], [to], 16);
    await touch(cdp, 'touchEnd', [{ id: 1, ...to }]);
    await solved(page, 1);
  }],
];

for (const [name, open] of screens) {
  test(`the ${name} is drawn as the plain renderer draws it`, async () => {
    const { context, page, cdp } = await phonePage(shared.browser);
    await open(page, shared.url, cdp);
    const check = await sameAsPlain(page, name.replace(/ /g, '-'));
    // The cache is in use: what stayed put is copied, not drawn again.
    assert.ok(check.sprites > 0, `${name}: ${JSON.stringify(check)}`);
    await context.close();
  });
}

// A picture that moves is drawn roughly while it moves, and exactly from the frame after it
// stops, even when nothing else changes then.
test('a picture that stops moving is drawn exactly on the next frame', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'Demo' });
  const steps = await page.evaluate(async () => {
    const { Renderer, offscreenCanvas } = await import('./renderer.js');
    const canvas = offscreenCanvas(400, 400);
    const renderer = new Renderer(canvas, { assetUrl: (p) => `assets/${p}`, onWarning: () => {} });
    renderer.setViewport(1, 0, 0, 400, 400);
    const source = new TextEncoder().encode('emoji:✨');
    // One image command: a box of `size` units in the middle, white (untinted).
    const list = (size) => {
      const r = new Float32Array(24);
      r.set([2, 1, 0, 0, 1, 200.3, 199.6, size, size, 1, 1, 1, 1]);
      r[22] = 0;
      r[23] = source.length;
      return r;
    };
    const compare = () => {
      const plain = offscreenCanvas(400, 400);
      renderer.drawPlain(plain);
      const a = canvas.getContext('2d').getImageData(0, 0, 400, 400).data;
      const b = plain.getContext('2d').getImageData(0, 0, 400, 400).data;
      let largest = 0;
      for (let k = 0; k < a.length; k++) largest = Math.max(largest, Math.abs(a[k] - b[k]));
      return largest;
    };
    const steps = [];
    for (const size of [100, 113, 131]) {
      renderer.present(list(size), source, 0.1, 0.2, 0.3, 1);
      steps.push({ size, drew: renderer.drawIfDirty(), rough: renderer.approximate.length, largest: compare() });
    }
    // The frame after the last change: the rough picture is replaced, then nothing is drawn.
    steps.push({ size: 131, drew: renderer.drawIfDirty(), rough: renderer.approximate.length, largest: compare() });
    steps.push({ size: 131, drew: renderer.drawIfDirty(), rough: renderer.approximate.length, largest: compare() });
    return steps;
  });
  console.log(`# ${JSON.stringify(steps)}`);
  assert.deepEqual(steps.map((s) => [s.drew, s.rough]),
    [[true, 0], [true, 1], [true, 1], [true, 0], [false, 0]]);
  // Exact when first drawn, and once it has stopped; rough (but drawn) while it moves.
  for (const s of [steps[0], steps[3], steps[4]]) assert.ok(s.largest <= TOLERANCE, JSON.stringify(s));
  assert.ok(steps[1].largest > 0, 'the moving picture is drawn from a scaled master');
  await context.close();
});

// A patch whose only change is a pulse on top copies what lies beneath it from a backdrop;
// whatever else changes in the patch afterwards (beneath the pulse, above it, a command put
// in between), the patch shows what drawing the list whole shows.
test('a patch over a pulse shows every change beneath and above it', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'Demo' });
  const results = await page.evaluate(async () => {
    const { Renderer } = await import('./renderer.js');
    // Commands: [x, y, size, r, g, b], squares in reference units (y up), painted in order.
    const ground = [200, 200, 400, 0.9, 0.9, 0.8];
    const beneath = [200, 200, 30, 0.1, 0.2, 0.9];
    const pulse = (k) => [200, 200, 20 + (k % 4) * 2, 0.9, 0.1, 0.1];
    const above = [210, 210, 8, 0.1, 0.8, 0.1];
    const list = (squares) => {
      const r = new Float32Array(24 * squares.length);
      squares.forEach(([x, y, size, red, green, blue], n) => {
        r.set([0, 1, 0, 0, 1, x, y, size, size, red, green, blue, 1], n * 24);
      });
      return r;
    };
    const changes = [
      ['the square beneath recoloured', [ground, [...beneath.slice(0, 3), 0.9, 0.8, 0.1]]],
      ['the square beneath moved', [ground, [204, 197, 30, ...beneath.slice(3)]]],
      ['the square above recoloured', [ground, beneath], [0.1, 0.1, 0.1]],
      ['a square put beneath', [ground, [196, 196, 14, 0.1, 0.1, 0.1], beneath]],
      ['the ground recoloured', [[...ground.slice(0, 3), 0.5, 0.7, 0.9], beneath]],
    ];
    const results = [];
    for (const [change, under, aboveColour] of changes) {
      const canvas = document.createElement('canvas');
      canvas.style.cssText = 'position: fixed; left: 0; top: 0; width: 100px; height: 100px';
      canvas.width = 400;
      canvas.height = 400;
      document.body.append(canvas);
      const renderer = new Renderer(canvas, { assetUrl: (p) => `assets/${p}`, onWarning: () => {} });
      renderer.setViewport(1, 0, 0, 400, 400);
      const none = new Uint8Array(0);
      const largest = () => {
        const plain = document.createElement('canvas');
        plain.width = 400;
        plain.height = 400;
        renderer.drawPlain(plain);
        const a = renderer.snapshot().getContext('2d').getImageData(0, 0, 400, 400).data;
        const b = plain.getContext('2d').getImageData(0, 0, 400, 400).data;
        let most = 0;
        for (let k = 0; k < a.length; k++) most = Math.max(most, Math.abs(a[k] - b[k]));
        return most;
      };
      let frame = 0;
      const step = (squares, top) => {
        renderer.present(list([...squares, pulse(frame++), [...above.slice(0, 3), ...top]]), none, 0, 0, 0, 1);
        renderer.drawIfDirty();
      };
      for (let k = 0; k < 6; k++) step([ground, beneath], above.slice(3));
      const backdrop = renderer.patches.patches.some((p) => p.backdrop);
      const after = [];
      step(under, aboveColour || above.slice(3));
      after.push(largest());
      for (let k = 0; k < 3; k++) {
        step(under, aboveColour || above.slice(3));
        after.push(largest());
      }
      results.push({ change, backdrop, after });
      canvas.remove();
    }
    return results;
  });
  console.log(`# ${JSON.stringify(results)}`);
  for (const { change, backdrop, after } of results) {
    assert.ok(backdrop, `${change}: the pulse alone is drawn over a backdrop`);
    assert.ok(after.every((d) => d <= TOLERANCE), `${change}: ${JSON.stringify(after)}`);
  }
  await context.close();
});

// Two things that keep changing close together, as on level 18's first seconds: a picture
// pulsing under a title band that widens letter by letter above it. Each step is drawn in an
// animation frame and the screen is taken while the frames go on; it must show what the plain
// renderer draws, and the pulsing patch must stay put on its element while the band grows
// beside it (a patch that moves or falls back to the page's canvas swaps elements, and a
// swap is when a stale picture can show).
test('a patch growing beside another keeps both in place and the screen as drawn whole', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'Demo' });
  await setHidden(page, true);
  await page.evaluate(async () => {
    const { Renderer } = await import('./renderer.js');
    const canvas = document.createElement('canvas');
    const box = document.getElementById('game').getBoundingClientRect();
    canvas.style.cssText = `position: fixed; left: 0; top: 0; width: ${box.width}px; height: ${box.height}px`;
    canvas.width = document.getElementById('game').width;
    canvas.height = document.getElementById('game').height;
    document.body.append(canvas);
    const renderer = new Renderer(canvas, { assetUrl: (p) => `assets/${p}`, onWarning: () => {} });
    renderer.setViewport(1, 0, 0, canvas.width, canvas.height);
    const h = canvas.height;
    // Rects [x0, y0, x1, y1, r, g, b] in device pixels from the top, painted in order.
    const list = (rects) => {
      const r = new Float32Array(24 * rects.length);
      rects.forEach(([x0, y0, x1, y1, red, green, blue], n) => {
        r.set([0, 1, 0, 0, 1, (x0 + x1) / 2, h - (y0 + y1) / 2, x1 - x0, y1 - y0, red, green, blue, 1], n * 24);
      });
      return r;
    };
    window.patchedPair = {
      renderer,
      // Step k: the band reaches `reach` pixels either side of its start, the square pulses.
      step: (k, reach) => new Promise((resolve) => requestAnimationFrame(() => {
        const ground = [0, 0, canvas.width, h, 0.95, 0.9, 0.8];
        const band = [Math.max(0, 560 - reach), 264, 560 + reach, 597, 0.2, 0.3, 0.8];
        const square = [170, 671, 651, 1151, 0.9, 0.2 + 0.05 * (k % 6), 0.1];
        renderer.present(list([ground, band, square]), new Uint8Array(0), 0, 0, 0, 1);
        renderer.drawIfDirty();
        const patches = renderer.patches.patches;
        // One more frame, so that the page has committed what this one changed.
        requestAnimationFrame(() => resolve(patches.map((p) => ({ box: p.box, element: p.elements.indexOf(p.element) }))));
      })),
    };
  });
  const steps = [];
  for (const [k, reach] of [440, 470, 470, 490, 520, 530, 560, 560, 600].entries()) {
    const patches = await page.evaluate(([k2, r2]) => patchedPair.step(k2, r2), [k, reach]);
    const png = await page.screenshot();
    if (k === 3) writeFileSync(path.join(artifactsDir, 'renderer-growing-patch.png'), png);
    const differing = await page.evaluate(async ({ data, tolerance }) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const { renderer } = patchedPair;
      const { width, height } = renderer.canvas;
      if (image.width !== width || image.height !== height) return `the screenshot is ${image.width} x ${image.height}`;
      const screen = document.createElement('canvas');
      screen.width = width;
      screen.height = height;
      screen.getContext('2d').drawImage(image, 0, 0);
      const plain = document.createElement('canvas');
      plain.width = width;
      plain.height = height;
      renderer.drawPlain(plain);
      const a = screen.getContext('2d').getImageData(0, 0, width, height).data;
      const b = plain.getContext('2d').getImageData(0, 0, width, height).data;
      let count = 0;
      for (let i = 0; i < a.length; i += 4) {
        if (Math.abs(a[i] - b[i]) > tolerance || Math.abs(a[i + 1] - b[i + 1]) > tolerance ||
          Math.abs(a[i + 2] - b[i + 2]) > tolerance) count++;
      }
      return count;
    }, { data: png.toString('base64'), tolerance: TOLERANCE });
    steps.push({ k, reach, patches, differing });
  }
  console.log(`# ${JSON.stringify(steps)}`);
  for (const s of steps) assert.equal(s.differing, 0, JSON.stringify(s));
  // The first step draws the canvas whole. The square's patch, placed by the second, holds its
  // box and element to the end; the band has a patch of its own every step.
  const first = steps[1];
  const squareAt = first.patches.findIndex((p) => p.box && p.box[1] > 600);
  assert.ok(squareAt >= 0, JSON.stringify(first));
  for (const s of steps.slice(1)) {
    assert.deepEqual(s.patches[squareAt], first.patches[squareAt], JSON.stringify(s));
    assert.equal(s.patches.filter((p) => p.box).length, 2, JSON.stringify(s));
  }
  await context.close();
});

// What the screen really shows (a screenshot: the page's canvas and the patches laid over it
// where the picture keeps changing) against the plain renderer. The frames stop first, so
// that the screenshot and the list compared are the same frame.
async function screenAsPlain(page, name) {
  await frames(page, 30);
  await page.waitForSelector('#loading', { state: 'hidden' });
  await setHidden(page, true);
  await new Promise((resolve) => setTimeout(resolve, 200));
  const png = await page.screenshot();
  writeFileSync(path.join(artifactsDir, `screen-${name}.png`), png);
  const check = await page.evaluate(async ({ data, tolerance }) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    return game.renderCheck(tolerance, image);
  }, { data: png.toString('base64'), tolerance: TOLERANCE });
  await setHidden(page, false);
  console.log(`# screen ${name}: ${JSON.stringify(check)}`);
  assert.equal(check.size, undefined, `${name}: the screenshot is the canvas's size: ${JSON.stringify(check)}`);
  assert.ok(check.differing <= SHARE * check.pixels, `${name}: ${JSON.stringify(check)}`);
  assert.ok(check.moving <= 0.3 * check.pixels, `${name}: ${JSON.stringify(check)}`);
  return check;
}

const screenScenes = [
  // Its thought bubble and sparkle pulse without end: drawn in patches.
  ['level 1', (page, url) => playLevel(page, url, 1).then(() => shown(page, 'Level1/Box')), true],
  ['home', (page, url) => openGame(page, url, { scene: '1_Play' }).then(() => shown(page, 'HomeView/PlayButton')), false],
  ['level 5', (page, url) => playLevel(page, url, 5), false],
  ['settings over level 1', async (page, url) => {
    await playLevel(page, url, 1);
    await tap(page, 'TopBar/SettingsButton');
    await shown(page, 'SettingsView/Panel/PrivacyButton');
  }, false],
];

for (const [name, open, patched] of screenScenes) {
  test(`the screen shows the ${name} as the plain renderer draws it`, async () => {
    const { context, page } = await phonePage(shared.browser);
    await open(page, shared.url);
    const check = await screenAsPlain(page, name.replace(/ /g, '-'));
    if (patched) assert.ok(check.patches.length > 0, `${name}: what keeps changing is drawn in patches`);
    await context.close();
  });
}
