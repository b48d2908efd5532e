// Level 19 as a player plays it: "make the flower bloom". The flower opens only at night, so
// tapping or watering it is wrong; the sun dragged down behind the hills brings the moon out,
// and a second later the flower opens. On a phone with real touches in English, and on a
// desktop with the mouse in Chinese.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, drag, frames, mouseDrag, noErrors, phonePage, playLevel, press, screenshot, settled,
  sharedBrowser, shown, solved, titleShows, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const SUN = 'Level19/Sky/Sun';
const FLOWER = 'Level19/Flower';
const CAN = 'Level19/WateringCan';

for (const [locale, device, title, summary] of [
  ['en', undefined, 'Make the flower bloom', /moon/],
  ['zh-CN', DESKTOP, '让花儿开放', /月亮/],
]) {
  test(`level 19 (${locale}${device ? ', desktop' : ''}): tapping or watering is wrong; the sun set behind the hills`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device });
    const touchscreen = !device;
    await playLevel(page, shared.url, 19);
    await titleShows(page, title);
    const sun = await settled(page, SUN);
    const hills = (await shown(page, 'Level19/Hills')).rect;
    assert.deepEqual(await awkwardControls(page, [SUN, FLOWER, CAN]), []);
    await screenshot(page, `play-level19-${locale}.png`);
    const move = (from, to) => (touchscreen ? drag(cdp, from, to) : mouseDrag(page, from, to));

    // The obvious tries: on the phone the flower is tapped, on the desktop it is watered.
    if (touchscreen) await press(page, FLOWER);
    else await move(center(await settled(page, CAN)), center(await settled(page, FLOWER)));
    await shown(page, 'Level19/WrongMark');
    assert.equal(await page.evaluate(() => game.find('Level19/Moon')[0].active), false);

    await move(center(sun), { x: center(hills).x, y: hills.y + hills.h * 0.6 });
    // The moon rises at once; the flower takes a second: both seen in one frame.
    const marksWhenTheMoonRose = await until(page, () => {
      const moon = game.find('Level19/Moon').filter((o) => o.active && o.rect);
      return moon.length === 1 && { marks: game.find('Level19/CorrectMark').length };
    });
    assert.equal(marksWhenTheMoonRose.marks, 0, 'the flower takes a second');
    await screenshot(page, `play-level19-${locale}-night.png`);
    await shown(page, 'Level19/CorrectMark');
    await frames(page, 20);
    await screenshot(page, `play-level19-${locale}-bloom.png`);
    assert.match(await solved(page, 19), summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 20);
    await noErrors(page, problems);
    await context.close();
  });
}
