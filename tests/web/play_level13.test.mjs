// Level 13 as a player plays it: "Empty the bottle". Tapping the bottle is the first idea (a
// wrong mark); turning the phone over on its head, held straight up, is not enough; turned
// over the way a hand pours a drink, tipped back, it empties. On a desktop the held ↓ key
// does the turning.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, emptyBelow, frames, hold, noErrors, phonePage, playLevel, screenshot, sharedBrowser, shown, solved, tap, until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });


for (const [locale, title, summary] of [
  ['zh-CN', '把瓶子里的水倒掉', /倒过来/],
  ['en', 'Empty the bottle', /turn it over/],
]) {
  test(`level 13 (${locale}): tapping is wrong, turning the phone over pours the bottle out`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { locale });
    await playLevel(page, shared.url, 13);
    await shown(page, 'Level13/Bottle');
    await until(page, (t) => game.find('PlayView/TitleBar/TitleText')[0].text === t, title);
    await hold(page, { x: 0, y: -0.8, z: -0.6 });  // in the hand, the right way up
    // The bottle stands on a sideboard that reaches down to the bottom bar: no blank band
    // under the scene on a tall phone.
    const empty = await emptyBelow(page, ['Level13/Bottle', 'Level13/Table', 'Level13/Cupboard']);
    assert.ok(empty < 0.05, `${Math.round(empty * 100)}% of the level area is empty below the scene`);
    await frames(page, 40);
    await screenshot(page, `play-level13-${locale}.png`);

    await tap(page, 'Level13/Bottle');
    await shown(page, 'Level13/WrongMark');

    // On its head, held straight up: the bottle stays full, but it leans towards its neck and
    // a bubble asks to tip the phone back.
    const rest = (await shown(page, 'Level13/Bottle')).rect;
    await hold(page, { x: 0, y: 1, z: 0 });
    const bubble = await shown(page, 'Level13/TipBack/Text');
    assert.match(bubble.text, locale === 'en' ? /[Tt]ip it back/ : /往后仰/);
    await frames(page, 30);
    const leaning = (await shown(page, 'Level13/Bottle')).rect;
    assert.ok(leaning.y < rest.y - 3, `the bottle leans towards its neck: ${rest.y} -> ${leaning.y}`);
    await screenshot(page, `play-level13-tip-back-${locale}.png`);
    assert.equal((await page.evaluate(() => game.find('Level13/CorrectMark'))).length, 0);

    // Turned over as a hand pours, tipped back.
    await solveRiddle[13]({ page });
    assert.match(await solved(page, 13), summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 14);
    await noErrors(page, problems);
    await context.close();
  });
}

test('level 13 on a desktop: holding the down key turns the phone over', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en', device: DESKTOP });
  await playLevel(page, shared.url, 13);
  await shown(page, 'Level13/Bottle');
  await frames(page, 20);
  await page.keyboard.down('ArrowDown');
  const summary = await solved(page, 13);
  await page.keyboard.up('ArrowDown');
  assert.match(summary, /turn it over/);
  await frames(page, 30);
  await screenshot(page, 'success-level13-desktop.png');
  await noErrors(page, problems);
  await context.close();
});
