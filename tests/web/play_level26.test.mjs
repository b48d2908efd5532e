// Level 26 as a player plays it: "get a gumball", with the coin frozen in an ice block. Carrying
// the ice straight to the machine (or tapping the machine) is the obvious try and wrong; the ice
// goes into the hot cocoa first, and the thawed coin buys the gumball. On a phone with real
// touches, in Chinese, and on a desktop with the mouse, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, allShown, arrivesAt, awkwardControls, center, drag, frames, mouseDrag, noErrors, phonePage, playLevel, press, screenshot,
  settled, sharedBrowser, shown, solved, titleShows, until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });
const ICE = 'Level26/Ice';
const MACHINE = 'Level26/MachineSlot/Machine';
const MUG = 'Level26/Mug';

const middle = async (page, query) => center(await settled(page, query));
// Waits for the level's `count`-th wrong mark.
const wrongMarks = (page, count) =>
  until(page, (n) => game.find('Level26/WrongMark').length === n, count);

// Opens level 26 and checks what the player sees first.
async function open(page, title, locale) {
  await playLevel(page, shared.url, 26);
  await titleShows(page, title);
  assert.deepEqual(await awkwardControls(page, [ICE, MACHINE, MUG]), []);
  await frames(page, 30);
  await screenshot(page, `play-level26-${locale}.png`);
}

// The obvious try, the coin (in its ice) taken to the machine: wrong, and the ice comes back.
async function frozenCoinToTheMachine(page, move, marksBefore) {
  const home = await middle(page, ICE);
  await move(home, await middle(page, MACHINE));
  await wrongMarks(page, marksBefore + 1);
  await arrivesAt(page, ICE, home, 2);  // the ice glides back
}

// The gumball bought: the correct mark and the machine's sparkles, seen together (the play view
// and its sparkles go when the success card opens, 0.8 s of the game's time after the mark), a
// picture of them if `picture` names one, then the success card.
async function gumballOnce(page, summary, wrong, picture) {
  await allShown(page, ['Level26/CorrectMark', 'Level26/MachineSlot/Sparkles']);
  if (picture) {
    await frames(page, 20);
    await screenshot(page, picture);
  }
  assert.match(await solved(page, 26), summary);
  assert.equal((await page.evaluate(() => game.find('Level26/CorrectMark'))).length, 1);
  assert.equal((await page.evaluate(() => game.find('Level26/WrongMark'))).length, wrong);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 27);
}

test('level 26 on a phone, in Chinese: the frozen coin is wrong, thawed in the cocoa it buys a gumball', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await open(page, '来一颗泡泡糖！', 'zh-CN');
  await frozenCoinToTheMachine(page, (from, to) => drag(cdp, from, to), 0);
  await solveRiddle[26]({ page, cdp });
  await gumballOnce(page, /冰/, 1);
  await noErrors(page, problems);
  await context.close();
});

test('level 26 on a desktop, in English: the machine and the frozen coin are wrong, the thawed coin is right', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await open(page, 'Get a gumball!', 'en');
  await press(page, MACHINE);
  await wrongMarks(page, 1);
  await frozenCoinToTheMachine(page, (from, to) => mouseDrag(page, from, to), 1);
  // Into the cocoa: the ice melts off the coin, which stays by the mug.
  await mouseDrag(page, await middle(page, ICE), await middle(page, MUG));
  await shown(page, 'Level26/Ice/Poses/Coin');
  await frames(page, 30);
  await screenshot(page, 'play-level26-thawed-en.png');
  await mouseDrag(page, await middle(page, ICE), await middle(page, MACHINE));
  await gumballOnce(page, /Ice thinking/, 2, 'play-level26-solved-en.png');
  await noErrors(page, problems);
  await context.close();
});
