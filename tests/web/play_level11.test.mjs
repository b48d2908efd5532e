// Level 11 as a player plays it: "where is the moon?" over four pictures. The sun is the first
// idea (a wrong mark); the moon is the word of the title itself, tapped. On a phone in Chinese
// and on a desktop in English, with the mouse.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, emptyBelow, findOne, frames, gone, noErrors, phonePage, playLevel, press, screenshot, sharedBrowser, shown, solved,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const PICTURES = ['Sun', 'Banana', 'Cookie', 'Cheese'].map((name) => `Level11/${name}`);

for (const [locale, device, title, word, rest, other, summary] of [
  ['zh-CN', undefined, 'TitleCN', '月亮', 'Rest', 'TitleEN', /题目里/],
  ['en', DESKTOP, 'TitleEN', 'moon?', 'Lead', 'TitleCN', /in the question/],
]) {
  test(`level 11 (${locale}${device ? ', desktop' : ''}): the sun is wrong, the word "moon" of the title is right`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { locale, device });
    await playLevel(page, shared.url, 11);
    const moon = await shown(page, `Level11/${title}/Moon`);
    assert.equal(moon.text, word);
    assert.equal((await findOne(page, `Level11/${other}`)).active, false);
    assert.deepEqual(await awkwardControls(page, [...PICTURES, `Level11/${title}/Moon`, `Level11/${title}/${rest}`]), []);
    // The sky of pictures runs down to the bottom bar: no blank band under it on a tall phone.
    const empty = await emptyBelow(page, ['Level11/Sky', ...PICTURES]);
    assert.ok(empty < 0.05, `${Math.round(empty * 100)}% of the level area is empty below the pictures`);
    await frames(page, 40);
    await screenshot(page, `play-level11-${locale}.png`);

    // The sun, the other words of the title and the cloud the moon might hide behind: each a
    // wrong try, never silence.
    for (const tried of ['Level11/Sun', `Level11/${title}/${rest}`, 'Level11/Cloud']) {
      await gone(page, 'Level11/WrongMark');
      await press(page, tried);
      await shown(page, 'Level11/WrongMark');
    }
    await press(page, `Level11/${title}/Moon`);
    assert.match(await solved(page, 11), summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 12);
    await noErrors(page, problems);
    await context.close();
  });
}
