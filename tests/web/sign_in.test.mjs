// The seven-day sign-in calendar as a player uses it on a phone: day 1 claimed on the first
// visit, then, with the page address setting today two days later, day 2 after a reload;
// the coins fly to the counter each time. Screenshots of the calendar and of the coins
// reaching the counter go to test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  assertNoErrors, coinFlight, findOne, frames, openGame, phonePage, screenshot, sharedBrowser, shown, tap, until,
  watchWhile,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// Each day: S signed, L locked, O open.
const calendar = (page) => page.evaluate(() => [1, 2, 3, 4, 5, 6, 7].map((d) => {
  const on = (part) => game.find(`Days/Day${d}/${part}`).some((o) => o.active);
  if (on('Signed')) return 'S';
  return on('Locked') ? 'L' : 'O';
}).join(''));

// What the note under the calendar says after `action`: `text` once it has said that in any
// frame from before the action on (a told line stays for a moment only), else what it said at
// the end of the watch.
const noteAfter = (page, action, text) => watchWhile(page, action, (s, last) => {
  const said = game.find('SignInView/Note')[0].text;
  return (said === s.text || last) && said;
}, { text });

async function openCalendar(page, date, { badge } = {}) {
  await openGame(page, shared.url, { scene: '1_Play', query: `date=${date}` });
  await shown(page, 'HomeView/SignInButton');
  await frames(page, 10);
  if (badge !== undefined) {
    const on = await page.evaluate(() => game.find('HomeView/SignInButton/Badge').some((o) => o.active));
    assert.equal(on, badge, `the home badge on ${date}`);
  }
  await tap(page, 'HomeView/SignInButton');
  await shown(page, 'SignInView/Days/Day7');
  await frames(page, 30);
}

async function claim(page, day, coinsAfter, picture) {
  const before = (await findOne(page, 'TopBar/CoinChip/CoinText')).text;
  // The coins fly; the counters change when they arrive (the coin and the counter seen in
  // one frame, looked for in every frame from the tap on: the flight is short).
  const flight = await watchWhile(page, async () => {
    await tap(page, `SignInView/Days/Day${day}`);
    await shown(page, `Days/Day${day}/Signed`);
    if (picture) await screenshot(page, picture);
  }, coinFlight);
  assert.ok(flight, 'a coin flew');
  assert.equal(flight.counting, before);
  await until(page, (c) => game.find('SignInView/CoinChip/CoinText')[0].text === c, String(coinsAfter));
  await until(page, (c) => game.find('TopBar/CoinChip/CoinText')[0].text === c, String(coinsAfter));
  assert.equal(await page.evaluate(() => game.prefs().Coins), coinsAfter);
}

test('day 1 on the first visit, day 2 two days later', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await openCalendar(page, '20270310', { badge: true });
  assert.equal(await calendar(page), 'OLLLLLL');
  const reward = await findOne(page, 'Days/Day5/Reward');
  assert.equal(reward.text, 'x 60');
  // The open day asks to be tapped; the note says so; the home button wore a badge.
  assert.equal((await shown(page, 'Days/Day1/ClaimTag/Text')).text, '领取 +20');
  assert.equal((await findOne(page, 'SignInView/Note')).text, '点一下第 1 天，领取 20 金币！');
  await screenshot(page, 'sign-in-first-day.png');
  // A finger on a locked day: it wiggles and a bubble says when it opens; nothing is paid.
  assert.equal(await noteAfter(page, () => tap(page, 'SignInView/Days/Day3/Locked'), '第 3 天还要 3 天才开放'), '第 3 天还要 3 天才开放');
  await frames(page, 10);
  await screenshot(page, 'sign-in-locked-day-tapped.png');
  await claim(page, 1, 45);
  await frames(page, 30);
  assert.equal(await page.evaluate(() => game.find('Days/Day1/ClaimTag').some((o) => o.active)), false);
  assert.equal((await findOne(page, 'SignInView/Note')).text, '都领完啦！第 2 天 3 月 12 日开放');
  await screenshot(page, 'sign-in-day1-claimed.png');

  // The day after: nothing new, and the note says day 2 opens tomorrow.
  await openCalendar(page, '20270311');
  assert.equal(await calendar(page), 'SLLLLLL');
  assert.equal((await findOne(page, 'SignInView/Note')).text, '都领完啦！第 2 天明天开放');
  // Two days after the start: day 2 opens and pays 30.
  await openCalendar(page, '20270312');
  assert.equal(await calendar(page), 'SOLLLLL');
  await claim(page, 2, 75, 'sign-in-coins-arrive.png');
  assert.equal(await page.evaluate(() => game.prefs().SignInStartDate), '20270310');

  // Every card a finger's size, clear of each other and inside the screen; back home.
  for (let d = 1; d <= 7; d++) {
    const { rect } = await findOne(page, `SignInView/Days/Day${d}`);
    assert.ok(rect.w >= 44 && rect.h >= 44 && rect.x >= 0 && rect.x + rect.w <= 393, `day ${d}`);
  }
  await tap(page, 'SignInView/BackButton');
  await until(page, () => game.find('SignInView').every((o) => !o.active));
  await assertNoErrors(page, problems);
  await context.close();
});

test('the calendar reads well in English', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en-US' });
  await openCalendar(page, '20270320', { badge: true });
  assert.equal((await findOne(page, 'Days/Day3/Label')).text, 'Day 3');
  assert.equal((await findOne(page, 'SignInView/Note')).text, 'Tap day 1 to claim 20 coins!');
  assert.equal((await shown(page, 'Days/Day1/ClaimTag/Text')).text, 'Claim +20');
  await screenshot(page, 'sign-in-en.png');
  assert.equal(await noteAfter(page, () => tap(page, 'SignInView/Days/Day2/Locked'), 'Day 2 opens in 2 days'), 'Day 2 opens in 2 days');
  await frames(page, 10);
  await screenshot(page, 'sign-in-en-locked-day-tapped.png');
  await claim(page, 1, 45);
  await frames(page, 30);
  assert.equal((await findOne(page, 'SignInView/Note')).text, 'All claimed! Day 2 opens on 22 March');
  await screenshot(page, 'sign-in-en-claimed.png');
  await tap(page, 'SignInView/BackButton');
  await until(page, () => game.find('SignInView').every((o) => !o.active));
  await until(page, () => game.find('HomeView/SignInButton/Badge').every((o) => !o.active));
  await assertNoErrors(page, problems);
  await context.close();
});
