// A new player's first visit on a phone, through real taps, up to level 1's riddle on screen:
// the splash scene with its ad skipped, the demo store's sign-in, the real-name step, the
// start button, the home view and its play button; then the same player's next start. The
// deferred code test plays it on the first download alone; tools/web/record_first_visit.sh
// records which functions of the game it runs.
import assert from 'node:assert/strict';
import { GAME_START_MS, LONG_SPLASH, gone, openGame, shown, tap, until } from './harness.mjs';

// The splash scene as a new player meets it, up to the play scene's home view. `ads` scripts
// the demo network (its splash stays until skipped), `query` adds to the page's address.
export async function startAsANewPlayer(page, baseUrl, { ads, query } = {}) {
  const settings = [`ads=${[ads, LONG_SPLASH].filter(Boolean).join(',')}`, query].filter(Boolean).join('&');
  await openGame(page, baseUrl, { query: settings });
  assert.equal(await page.evaluate(() => game.scene()), '0_Splash');
  await tap(page, 'DemoAdSkipButton');
  await gone(page, 'DemoSplashAd');
  await tap(page, 'LoginButton');
  await tap(page, 'DemoSignInButton');
  await gone(page, 'DemoSignInDialog');
  await tap(page, 'DemoAgeAdult');
  await gone(page, 'DemoVerifyDialog');
  await tap(page, 'StartButton');
  await until(page, () => game.scene() === '1_Play');
}

// From the home view: the play button, and level 1 with its bottom bar on screen.
async function playLevel1(page) {
  await tap(page, 'HomeView/PlayButton');
  await shown(page, 'Level1/Box');
  await shown(page, 'BottomBar/SkipButton');
}

export async function playFirstVisit(page, baseUrl, { query } = {}) {
  await startAsANewPlayer(page, baseUrl, { query });
  await playLevel1(page);
}

// The next start of the player of playFirstVisit: a reload, the splash ad skipped, the stored
// session's start button, the home view and level 1 again.
export async function playNextStart(page) {
  await page.reload();
  await until(page, () => window.game && window.game.ready, null, GAME_START_MS);
  await tap(page, 'DemoAdSkipButton');
  await gone(page, 'DemoSplashAd');
  await tap(page, 'StartButton');
  await until(page, () => game.scene() === '1_Play');
  await playLevel1(page);
}
