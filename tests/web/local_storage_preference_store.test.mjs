// The preference store on localStorage: progress survives a reload, and a localStorage that
// fails (full, or disabled) leaves the game playing on memory with one warning.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, phonePage, sharedBrowser, tap, until } from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

async function tapButton(page) {
  const before = (await page.evaluate(() => game.prefs()['WebTest.Taps'])) || 0;
  await tap(page, 'TapButton');
  await until(page, (n) => game.prefs()['WebTest.Taps'] === n, before + 1);
  return before + 1;
}

const warnings = (page) => page.evaluate(() => game.log().filter((l) => l.level === 'warning').map((l) => l.text));

test('progress stored in localStorage survives a reload', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  await tapButton(page);
  const taps = await tapButton(page);
  const stored = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
  assert.deepEqual(Object.values(stored), [`i:${taps}`]);

  await page.reload();
  await openGame(page, page.url().replace(/\?.*/, ''), { scene: 'WebTest' });
  assert.equal(await page.evaluate(() => game.prefs()['WebTest.Taps']), taps);
  assert.equal(await until(page, (n) => game.find('TapCount')[0].text === `Taps: ${n}`, taps), true);
  assert.deepEqual(await warnings(page), []);
  await context.close();
});

for (const [failure, script] of [
  ['a full localStorage', () => {
    Storage.prototype.setItem = function setItem() {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    };
  }],
  ['a disabled localStorage', () => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('Access is denied for this document.', 'SecurityError');
      },
    });
  }],
]) {
  test(`${failure} still lets the game run, with one warning`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { initScript: script });
    await openGame(page, shared.url, { scene: 'WebTest' });
    await tapButton(page);
    const taps = await tapButton(page);
    assert.equal(await until(page, (n) => game.find('TapCount')[0].text === `Taps: ${n}`, taps), true);
    const warned = await warnings(page);
    assert.equal(warned.length, 1, JSON.stringify(warned));
    assert.match(warned[0], /localStorage/);
    assert.deepEqual(problems, []);
    await context.close();
  });
}
