// Level 30, the last riddle, as a player plays it: "lights out, the baby can't sleep". The
// lamp is the obvious try: it goes off and the room dims, and the baby still finds it too
// bright; switched on again the room is lit and the baby says so, at no more cost in tries;
// drawing the curtains or rocking the crib is no better. With the lamp off, the light it
// squints at is the phone's own screen: switched off and on again, the room sleeps under the
// stars (with the lamp on, coming back changes nothing). On a phone with real taps, in
// Chinese, and on a desktop with the mouse and another tab, in English.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, findOne, frames, gone, keyHelp, noErrors, phonePage, playLevel, press, screenshot, sharedBrowser,
  playThroughSplash, setHidden, shown, solved, solvedBefore, tap, textShows, titleShows, until, watchRewardVideo,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });
const LAMP = 'Level30/Lamp';
const CRIB = 'Level30/Crib';
const WINDOW = 'Level30/Window';
const wrongMarks = (page) => page.evaluate(() => game.find('Level30/WrongMark').length);
const glowing = (page) => page.evaluate(() => game.find('Level30/LampGlow')[0].active);
const bubble = async (page) => (await findOne(page, 'Level30/Bubble/Label')).text;

// The finale is true to the player's record: all solved before, or every one skipped.
for (const [locale, device, title, bright, stillBright, prefs, finale, summary] of [
  ['zh-CN', undefined, '快关灯，宝宝睡不着！', '好亮呀！', '还是好亮…', solvedBefore(30), '全部通关！', /手机屏幕/],
  ['en', DESKTOP, "Lights out for baby!", 'Too bright!', 'Still too bright!', {}, '29 to go!', /your screen/],
]) {
  test(`level 30 (${locale}${device ? ', desktop' : ''}): the lamp is wrong, the screen off and on again is right`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device });
    await playLevel(page, shared.url, 30, { prefs });
    await shown(page, CRIB);
    await titleShows(page, title);
    assert.equal(await bubble(page), bright);
    assert.deepEqual(await awkwardControls(page, [LAMP, CRIB, WINDOW]), []);
    if (device) {
      const help = await keyHelp(page);
      assert.match(help, /Another tab, then back\s*the screen switched off and on/);
      assert.doesNotMatch(help, /切到别的标签页/);
    }
    await frames(page, 40);
    await screenshot(page, `play-level30-${locale}.png`);

    // Away and back with the lamp on: the baby still complains of it, nothing is solved.
    await setHidden(page, true);
    await page.waitForTimeout(200);
    await setHidden(page, false);
    await frames(page, 20);
    assert.equal(await bubble(page), bright);
    assert.equal(await page.evaluate(() => game.find('Level30/Night')[0].active), false);
    assert.equal(await wrongMarks(page), 0);

    // The lamp goes off: the room dims, and it is still too bright; on again, the room is lit
    // and the baby says so; on and off again costs nothing more.
    assert.equal(await glowing(page), true);
    await press(page, LAMP);
    await shown(page, 'Level30/WrongMark');
    assert.equal(await glowing(page), false);
    await textShows(page, 'Level30/Bubble/Label', stillBright);
    await shown(page, 'Level30/Dim');
    await frames(page, 30);
    await screenshot(page, `play-level30-dimmed-${locale}.png`);
    for (const [on, says] of [[true, bright], [false, stillBright]]) {
      await press(page, LAMP);
      await until(page, (want) => game.find('Level30/LampGlow')[0].active === want, on);
      await textShows(page, 'Level30/Bubble/Label', says);
      if (on) await gone(page, 'Level30/Dim');
      else await shown(page, 'Level30/Dim');
    }
    assert.equal(await wrongMarks(page), 1, 'the lamp counts once');
    // The curtains close, and still; the crib rocks, and still.
    await press(page, WINDOW);
    await shown(page, 'Level30/Window/Curtains');
    await until(page, () => game.find('Level30/WrongMark').length === 2);
    await press(page, CRIB);
    await until(page, () => game.find('Level30/WrongMark').length === 3);
    await frames(page, 30);
    await screenshot(page, `play-level30-lamp-off-${locale}.png`);

    // The room sleeps at once, in the 0.8 s the correct mark grows before the success card.
    await solveRiddle[30]({ page, cdp });
    // Seen before the success card sends the play view away.
    await until(page, ([q, t]) => game.find(q).some((o) => o.active && o.text === t), ['Level30/Finale/Label', finale],
      undefined, { what: `the finale reading ${finale}`, state: ([q]) => game.find(q) });
    await screenshot(page, `play-level30-asleep-${locale}.png`);
    await shown(page, 'SuccessView/Card/NextButton');
    assert.equal((await page.evaluate(() => game.find('Level30/CorrectMark'))).length, 1);
    assert.match((await findOne(page, 'SuccessView/Card/Summary')).text, summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 31);
    await noErrors(page, problems);
    await context.close();
  });
}

// A full-screen ad may send the game away and back (on a phone it takes the screen): here the
// coin video, with the tab hidden and shown under it while the lamp is off. That trip is the
// ad's, so the baby stays awake; the player's own trip away afterwards is still the answer.
test('level 30: a trip away under the coin video does not put the baby to sleep', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale: 'en' });
  await playThroughSplash(page, shared.url, { prefs: { LevelIndex: 30, LevelUnlock30: 1 } });
  await press(page, 'HomeView/PlayButton');
  await shown(page, CRIB);
  await press(page, LAMP);
  await until(page, () => !game.find('Level30/LampGlow')[0].active);
  await tap(page, 'TopBar/CoinChip/AdSlot/AdButton');
  await shown(page, 'DemoRewardVideoAd');
  await setHidden(page, true);
  await page.waitForTimeout(200);
  await setHidden(page, false);
  await watchRewardVideo(page, () => game.prefs().Coins === 65);
  await frames(page, 40);
  assert.equal(await page.evaluate(() => game.find('Level30/Night')[0].active), false, 'the room is still bright');
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 30);

  await solveRiddle[30]({ page, cdp });
  await solved(page, 30);
  await noErrors(page, problems);
  await context.close();
});
