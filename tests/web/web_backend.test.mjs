// What the backend does for the game beyond drawing: opening a link in a tab that cannot
// reach back into the game.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { center, findOne, openGame, phonePage, sharedBrowser, until } from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

test('a link opens in a new tab without access to the game page', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  const at = center((await findOne(page, 'LinkButton')).rect);
  const [tab] = await Promise.all([context.waitForEvent('page'), page.touchscreen.tap(at.x, at.y)]);
  await tab.waitForLoadState();
  assert.equal(new URL(tab.url()).pathname, '/icon.svg');
  assert.equal(await tab.evaluate(() => window.opener), null);
  const frames = await page.evaluate(() => game.frames);
  await page.bringToFront();
  await until(page, (f) => game.frames > f, frames);
  await context.close();
});
