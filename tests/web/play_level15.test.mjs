// Level 15 as a player plays it: "buy a ticket and fly". The ticket on show is not paid for (a
// tap wiggles it, says its price in coins and is wrong). The coin button is the ticket desk, but
// paying before there is a plane is wrong; the plane's nose peeks in at the right edge, and
// once it is dragged onto the screen the coin button buys the flight. On a phone with real
// touches, in Chinese, and on a desktop with the mouse, in English; play views of both go to
// test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, drag, frames, mouseDrag, noErrors, phonePage, playLevel, press, screenshot, sharedBrowser, shown, solved,
  titleShows, until,
} from './support/harness.mjs';
import { LEVEL15_COIN_BUTTON, noseOnScreen } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

const TITLES = { 'zh-CN': '买张机票，起飞！', en: 'Buy a ticket and fly!' };
const COIN_BUTTON = LEVEL15_COIN_BUTTON;
const TICKET = 'Level15/Ticket';

// The first idea, the ticket itself: it wiggles, says it is not paid for and how much it costs,
// and is a wrong try.
async function ticketIsUnpaid(page, price) {
  assert.deepEqual(await awkwardControls(page, [TICKET]), []);
  await press(page, TICKET);
  await shown(page, 'Level15/WrongMark');
  assert.match((await shown(page, `${TICKET}/Bubble/Label`)).text, price);
  // The mark goes; the bubble stays a little longer, for the words: seen in the frame the mark
  // is gone.
  const whenTheMarkWent = await until(page, (q) => game.find('Level15/WrongMark').every((o) => !o.active) &&
    { bubble: game.find(q).some((o) => o.active) }, `${TICKET}/Bubble`);
  assert.equal(whenTheMarkWent.bubble, true, 'the bubble outlasts the mark');
}

test('level 15: paying before the plane is here is wrong; drag it in, then pay', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playLevel(page, shared.url, 15);
  await titleShows(page, TITLES['zh-CN']);
  await frames(page, 30);
  await screenshot(page, 'play-level15.png');

  await ticketIsUnpaid(page, /票价：1 枚金币/);
  await screenshot(page, 'play-level15-ticket.png');
  await press(page, COIN_BUTTON);
  await shown(page, 'Level15/WrongMark');
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 15);

  const nose = await noseOnScreen(page);
  await drag(cdp, nose, { x: nose.x - 220, y: nose.y });
  await frames(page, 5);
  await screenshot(page, 'play-level15-landed.png');
  const landed = (await shown(page, 'Level15/Airplane/Picture')).rect;
  await press(page, COIN_BUTTON);
  // Paid: the plane is seen taking off, up and away to the right, before the card comes.
  const takingOff = await until(page, (y) => {
    const plane = game.find('Level15/Airplane/Picture')[0];
    return plane?.rect && plane.rect.y < y - 30 && { plane: plane.rect, level: game.prefs().LevelIndex };
  }, landed.y);
  assert.equal(takingOff.level, 15, 'still on the riddle, no card yet');
  assert.ok(takingOff.plane.x > landed.x, `to the right: ${landed.x} -> ${takingOff.plane.x}`);
  await screenshot(page, 'play-level15-take-off.png');
  assert.match(await solved(page, 15), /售票处/);
  await noErrors(page, problems);
  await context.close();
});

test('level 15 on a desktop, in English: the mouse pulls the plane in', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await playLevel(page, shared.url, 15);
  await titleShows(page, TITLES.en);
  await frames(page, 30);
  await screenshot(page, 'play-level15-en.png');

  await ticketIsUnpaid(page, /Price: 1 coin/);
  await screenshot(page, 'play-level15-en-ticket.png');
  await press(page, COIN_BUTTON);
  await shown(page, 'Level15/WrongMark');
  const nose = await noseOnScreen(page);
  await mouseDrag(page, nose, { x: nose.x - 150, y: nose.y });
  await frames(page, 5);
  await screenshot(page, 'play-level15-en-landed.png');
  await press(page, COIN_BUTTON);
  assert.match(await solved(page, 15), /ticket desk/);
  await noErrors(page, problems);
  await context.close();
});
