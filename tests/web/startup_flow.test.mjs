// The start of the game as a new player meets it on a phone: the splash scene, its splash ad
// skipped by a finger, the demo store's sign-in dialog, the real-name step, the start button
// and the play scene's home view. A reload then goes straight into the play-time check with
// the stored session; a cancelled sign-in brings the login button back. Screenshots of every
// screen go to test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  GAME_START_MS, LONG_SPLASH, frames, gone, noErrors, openGame, phonePage, record, screenshot, sharedBrowser, shown,
  tap, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

const SESSION_KEY = 'sdk.account.session';

const isActive = (page, query) => page.evaluate((q) => game.find(q).some((o) => o.active), query);

// Every frame, the names of the service screens and splash buttons that were active in it, so
// that a test can tell what showed up between two of its own looks at the page.
function watchScreens() {
  const names = ['DemoSignInDialog', 'DemoVerifyDialog', 'DemoPlayTimeNotice', 'LoginButton',
    'StartButton'];
  window.screensSeen = new Set();
  // The login button and the splash ad: which came first, and frames with both on screen.
  window.splashOrder = [];
  window.framesWithButtonAndSplash = 0;
  const sample = () => {
    if (window.game && window.game.ready) {
      for (const name of names) {
        if (window.game.find(name).some((o) => o.active)) window.screensSeen.add(name);
      }
      const on = (name) => window.game.find(name).some((o) => o.active);
      const button = on('LoginButton') || on('StartButton');
      const splash = on('DemoSplashAd');
      for (const [name, now] of [['button', button], ['splash', splash]]) {
        if (now && !window.splashOrder.includes(name)) window.splashOrder.push(name);
      }
      if (button && splash) window.framesWithButtonAndSplash += 1;
    }
    requestAnimationFrame(sample);
  };
  requestAnimationFrame(sample);
}
const screensSeen = (page) => page.evaluate(() => [...window.screensSeen].sort());

// The splash ad comes over the login view; a finger skips it.
async function skipSplashAd(page, file) {
  await shown(page, 'DemoSplashAd');
  const skip = await shown(page, 'DemoAdSkipButton');
  assert.match(skip.text, /\d/, `the skip button counts down: ${skip.text}`);
  if (file) {
    await frames(page, 20);
    await screenshot(page, file);
  }
  await tap(page, 'DemoAdSkipButton');
  await gone(page, 'DemoSplashAd');
}

// The access token and its key from the stored session in the page's storage; both must be
// there, and the automation interface, which any script of the page can call, shows neither.
async function storedSecrets(page) {
  const stored = await page.evaluate((key) => localStorage.getItem(`riddle-game:${key}`), SESSION_KEY);
  assert.equal(typeof stored, 'string', 'a session is stored after the sign-in');
  assert.ok(stored.startsWith('s:'), stored);
  const session = JSON.parse(stored.slice(2));
  const secrets = [session.kid, session.macKey];
  for (const secret of secrets) assert.ok(typeof secret === 'string' && secret.length >= 8, `secret ${secret}`);
  const shown = JSON.parse((await page.evaluate(() => game.prefs()))[SESSION_KEY]);
  assert.deepEqual(shown, { ...session, kid: '(secret)', macKey: '(secret)' });
  return secrets;
}

async function assertNoSecretsLogged(page, secrets) {
  const leaks = await page.evaluate((s) => game.log().filter((l) => s.some((x) => l.text.includes(x))), secrets);
  assert.deepEqual(leaks, [], 'no token or key in the log');
}


test('a new player signs in, passes the real-name step and reaches the play scene; a reload skips the sign-in', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN', initScript: watchScreens });
  await openGame(page, shared.url, { query: `ads=${LONG_SPLASH}` });
  assert.equal(await page.evaluate(() => game.scene()), '0_Splash');
  assert.equal((await page.evaluate(() => game.prefs()))[SESSION_KEY], undefined, 'a fresh page has no session');

  // The splash scene, before the login view and the ad come.
  assert.equal(await isActive(page, 'LoginView'), false);
  await frames(page, 20);
  await screenshot(page, 'splash.png');
  const readyMs = await page.evaluate(() => performance.now());
  await shown(page, 'DemoSplashAd');
  record('startup.splashAdAfterReadyMs', Math.round(await page.evaluate(() => performance.now()) - readyMs));
  await skipSplashAd(page, 'splash-ad.png');

  // No stored token: the login button, and no start button. It comes only once the splash ad
  // is over, so a finger reaching for it never lands on an ad coming up under it.
  await shown(page, 'LoginButton');
  assert.deepEqual(await page.evaluate(() => window.splashOrder), ['splash', 'button']);
  assert.equal(await page.evaluate(() => window.framesWithButtonAndSplash), 0);
  assert.equal(await isActive(page, 'StartButton'), false);
  await tap(page, 'LoginButton');

  await shown(page, 'DemoSignInDialog');
  await frames(page, 20);
  await screenshot(page, 'signin-dialog.png');
  await tap(page, 'DemoSignInButton');
  await gone(page, 'DemoSignInDialog');

  await shown(page, 'DemoVerifyDialog');
  await frames(page, 20);
  await screenshot(page, 'verify-dialog.png');
  await tap(page, 'DemoAgeAdult');
  await gone(page, 'DemoVerifyDialog');

  // An adult passes: the start button takes the login button's place.
  await shown(page, 'StartButton');
  assert.equal(await isActive(page, 'LoginButton'), false);
  assert.equal(await isActive(page, 'DemoPlayTimeNotice'), false);
  await frames(page, 20);
  await screenshot(page, 'start-button.png');
  // The watcher saw this first visit's screens, so what it misses after the reload was not there.
  assert.deepEqual(await screensSeen(page),
    ['DemoSignInDialog', 'DemoVerifyDialog', 'LoginButton', 'StartButton']);
  const secrets = await storedSecrets(page);
  await tap(page, 'StartButton');

  await until(page, () => game.scene() === '1_Play');
  await shown(page, 'HomeView/PlayButton');
  await gone(page, 'LoginButton');
  await frames(page, 40);
  await screenshot(page, 'play-home-from-splash.png');
  await assertNoSecretsLogged(page, secrets);
  await noErrors(page, problems);

  // A reload: the stored session goes straight into the check, and the remembered age passes
  // it without the real-name step.
  await page.reload();
  await until(page, () => window.game && window.game.ready, null, GAME_START_MS);
  assert.equal(await page.evaluate(() => game.scene()), '0_Splash');
  await skipSplashAd(page);
  await shown(page, 'StartButton');
  await frames(page, 20);
  await screenshot(page, 'start-button-after-reload.png');
  assert.deepEqual(await screensSeen(page), ['StartButton'],
    'no sign-in, no real-name step and no login button on the way');
  // The kit passed this page's check, and no login was pressed for it.
  const log = await page.evaluate(() => game.log().map((l) => l.text));
  assert.ok(log.includes('[PlayTime] result 500'), `the check passed: ${log.join(' | ')}`);
  assert.ok(!log.includes('Login'), 'no login on the way');
  assert.deepEqual(await storedSecrets(page), secrets, 'the same session as before the reload');

  await tap(page, 'StartButton');
  await until(page, () => game.scene() === '1_Play');
  await shown(page, 'HomeView/PlayButton');
  await frames(page, 40);
  await screenshot(page, 'play-home-after-reload.png');
  await assertNoSecretsLogged(page, secrets);
  await noErrors(page, problems);
  await context.close();
});

// A cancel from the dialog's own button and one scripted by the page address end the same way.
const cancels = [
  { how: 'a finger on the cancel button', query: '?ads=nofill:splash', tapCancel: true },
  { how: 'the scripted answer', query: '?ads=nofill:splash&account=cancel', tapCancel: false },
];

for (const { how, query, tapCancel } of cancels) {
  test(`a sign-in cancelled by ${how} shows the login button again`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
    await openGame(page, shared.url + query);
    await tap(page, 'LoginButton');
    await shown(page, 'DemoSignInDialog');
    if (tapCancel) await tap(page, 'DemoSignInCancel');
    await gone(page, 'DemoSignInDialog');

    await until(page, () => game.log().some((l) => l.text === '取消登录'));
    await shown(page, 'LoginButton');
    // A line under the button says what happened, and goes when the button is pressed again.
    assert.equal((await shown(page, 'LoginView/LoginNote')).text, '登录已取消。准备好了就再点一下按钮');
    assert.equal(await isActive(page, 'StartButton'), false);
    assert.equal(await isActive(page, 'DemoVerifyDialog'), false);
    assert.equal((await page.evaluate(() => game.prefs()))[SESSION_KEY], undefined, 'no session after a cancel');
    await frames(page, 20);
    await screenshot(page, `signin-cancelled-${tapCancel ? 'tap' : 'scripted'}.png`);

    // The login button works again after the cancel.
    await tap(page, 'LoginButton');
    await shown(page, 'DemoSignInDialog');
    await gone(page, 'LoginView/LoginNote');
    await noErrors(page, problems);
    await context.close();
  });
}

// A check that leaves the player at the login button says why under it, in the game's language.
const refusals = [
  { locale: 'en-US', account: 'signin,stop', note: 'You can play once your real-name check is done.' },
  { locale: 'zh-CN', account: 'signin,child', note: '这款游戏适合 8 岁及以上的玩家' },
  { locale: 'en-US', account: 'signin,minor&clock=21:30', note: "It isn't play time for minors now. Please come back during your play time." },
];

for (const { locale, account, note } of refusals) {
  test(`a refused check (${account}, ${locale}) explains itself under the login button`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { locale });
    await openGame(page, `${shared.url}?ads=nofill:splash&account=fresh,${account}`);
    await tap(page, 'LoginButton');
    if (account.includes('minor')) await tap(page, 'DemoPlayTimeNoticeOk');
    await until(page, (n) => game.find('LoginView/LoginNote').some((o) => o.active && o.text === n), note, 15000);
    await shown(page, 'LoginButton');
    assert.equal(await isActive(page, 'StartButton'), false);
    await frames(page, 20);
    await screenshot(page, `login-note-${locale}-${account.split(/[,&]/u)[1]}.png`);
    await noErrors(page, problems);
    await context.close();
  });
}
