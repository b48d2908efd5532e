// The economy of the play view as a player meets it on a phone, with real taps: hint 1 bought
// with coins, hint 2 unlocked by the demo rewarded video, and 40 coins earned from the coin
// button, flying to the counter, which changes when they arrive. The play scene is reached
// through the splash scene, which starts the ad network. A screenshot of the hint panel goes
// to test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  assertNoErrors, center, findOne, frames, phonePage, playThroughSplash, screenshot, sharedBrowser,
  shown, tap, until, coinFlight, watchRewardVideo, watchWhile,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

const coins = (page) => page.evaluate(() => game.prefs().Coins);

test('hint 1 is bought with coins and hint 2 comes with a video', async () => {
  for (const [locale, hint1] of [['zh-CN', /./], ['en-US', /box/]]) {
    const { context, page, problems } = await phonePage(shared.browser, { locale });
    await playThroughSplash(page, shared.url, { prefs: { Coins: 30 } });
    await tap(page, 'HomeView/PlayButton');
    await shown(page, 'Level1/Box');
    await frames(page, 40);
    await tap(page, 'BottomBar/HintSlot/TooltipButton');
    await shown(page, 'TipsContainer/Panel/TipButton1');
    await frames(page, 30);
    await screenshot(page, `hints-locked-${locale}.png`);

    // Hint 1: 25 of the 30 coins, and its text in place of the offer.
    await tap(page, 'TipsContainer/Panel/TipButton1');
    const text1 = await shown(page, 'TipsContainer/Panel/TipText1');
    assert.match(text1.text, hint1);
    assert.equal(await coins(page), 5);
    await until(page, () => game.find('TopBar/CoinChip/CoinText')[0].text === '5');
    assert.equal((await page.evaluate(() => game.find('Panel/TipDefault1')))[0].active, false);

    // Hint 2: the video, then its text; no coins change hands.
    await tap(page, 'TipsContainer/Panel/TipButton2');
    await watchRewardVideo(page, () => game.find('Panel/TipText2').some((o) => o.active));
    const text2 = await shown(page, 'TipsContainer/Panel/TipText2');
    assert.ok(text2.text.length > 5, `hint 2 reads "${text2.text}"`);
    assert.equal(await coins(page), 5);
    await frames(page, 30);
    await screenshot(page, `hints-open-${locale}.png`);

    // Every text of the panel stays inside the panel.
    const panel = await findOne(page, 'TipsContainer/Panel');
    for (const part of ['TipText1', 'TipText2', 'TipButton1', 'TipButton2', 'Heading']) {
      const { rect } = await findOne(page, `TipsContainer/Panel/${part}`);
      assert.ok(rect.y >= panel.rect.y && rect.y + rect.h <= panel.rect.y + panel.rect.h + 0.5, part);
      assert.ok(rect.h >= 44 || !part.startsWith('TipButton'), `${part} is ${rect.h} px high`);
    }
    await tap(page, 'TipsContainer/Panel/CloseButton');
    await assertNoErrors(page, problems);
    await context.close();
  }
});

test('the coin button pays 40 coins for a video and they fly to the counter', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playThroughSplash(page, shared.url, { prefs: { Coins: 10 } });
  await frames(page, 30);
  const button = await shown(page, 'TopBar/CoinChip/AdSlot/AdButton');
  assert.ok(button.rect.w >= 44 && button.rect.h >= 44, `coin button ${JSON.stringify(button.rect)}`);
  // The coins are on their way once the video has closed: the counter still shows the old
  // balance (both seen in one frame), and in a later frame the coin is somewhere else. Every
  // frame is looked at in the page: the flight takes a second of the game's time, which a busy
  // machine's round trips could outlast.
  const flight = await watchWhile(page, async () => {
    await tap(page, 'TopBar/CoinChip/AdSlot/AdButton');
    await watchRewardVideo(page, () => game.prefs().Coins === 50);
  }, coinFlight);
  assert.ok(flight, 'a coin flew');
  assert.equal(flight.counting, '10');
  assert.ok(flight.later, 'the coin moves');
  await until(page, () => game.find('TopBar/CoinChip/CoinText')[0].text === '50');
  await until(page, () => game.find('CoinFlight/Coin0').every((o) => !o.active));
  assert.equal(await coins(page), 50);
  await assertNoErrors(page, problems);
  await context.close();
});

test('the coin button keeps clear of the screen edge and of the level number on every phone', async () => {
  for (const [width, height] of [[360, 640], [393, 873], [430, 932]]) {
    const device = { viewport: { width, height }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
    const { context, page, problems } = await phonePage(shared.browser, { locale: 'en-US', device });
    await playThroughSplash(page, shared.url);
    await tap(page, 'HomeView/PlayButton');
    await shown(page, 'Level1/Box');
    await frames(page, 30);
    const button = (await findOne(page, 'TopBar/CoinChip/AdSlot/AdButton')).rect;
    const chip = (await findOne(page, 'TopBar/CoinChip')).rect;
    const label = (await findOne(page, 'PlayView/LevelLabel')).rect;
    const where = `${width}x${height}`;
    assert.ok(width - (button.x + button.w) >= 8, `${where}: coin button ends at ${button.x + button.w}`);
    assert.ok(chip.x >= label.x + label.w, `${where}: coin chip at ${chip.x} overlaps the level number`);
    if (width === 360) await screenshot(page, 'top-bar-360.png');
    await assertNoErrors(page, problems);
    await context.close();
  }
});
