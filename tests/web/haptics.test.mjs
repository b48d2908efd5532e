// Vibration presets through navigator.vibrate, which browsers allow only after a touch.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { center, findOne, openGame, phonePage, sharedBrowser, until } from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// Records each call of navigator.vibrate and what the browser answered.
const recordVibrations = () => {
  const vibrate = navigator.vibrate.bind(navigator);
  window.vibrations = [];
  navigator.vibrate = (pattern) => {
    const accepted = vibrate(pattern);
    window.vibrations.push({ pattern, accepted });
    return accepted;
  };
};

test('a tap vibrates with the preset\'s pattern', async () => {
  const { context, page } = await phonePage(shared.browser, { initScript: recordVibrations });
  await openGame(page, shared.url, { scene: 'WebTest' });
  assert.deepEqual(await page.evaluate(() => window.vibrations), []);
  const at = center((await findOne(page, 'TapButton')).rect);
  await page.touchscreen.tap(at.x, at.y);
  const calls = await until(page, () => window.vibrations.length > 0 && window.vibrations);
  assert.equal(calls.length, 1);
  assert.ok(Array.isArray(calls[0].pattern) && calls[0].pattern.every((ms) => ms > 0 && ms < 100));
  assert.equal(calls[0].accepted, true);
  await context.close();
});

test('where the browser has no vibration, a tap still plays on', async () => {
  const { context, page, problems } = await phonePage(shared.browser, {
    initScript: () => {
      delete Navigator.prototype.vibrate;
    },
  });
  await openGame(page, shared.url, { scene: 'WebTest' });
  const at = center((await findOne(page, 'TapButton')).rect);
  await page.touchscreen.tap(at.x, at.y);
  await until(page, () => game.log().some((l) => l.text.startsWith('WebTest: tap')));
  assert.equal(await page.evaluate(() => 'vibrate' in navigator), false);
  assert.deepEqual(problems, []);
  await context.close();
});
