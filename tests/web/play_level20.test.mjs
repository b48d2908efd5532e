// Level 20 as a player plays it: "find the key". Under the doormat and in the flowerpot are
// the wrong tries; the key lies under the cat asleep on the porch, and taken to the door it
// opens it. On a phone with real touches, in English, and on a desktop with the mouse, in
// Chinese.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, awkwardControls, center, drag, frames, mouseDrag, noErrors, phonePage, playLevel, press,
  screenshot, settled, sharedBrowser, shown, solved, titleShows,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

for (const [locale, device, title, wrongTry, summary] of [
  ['en', undefined, 'Find the key', 'Level20/Mat', /the one that purrs/],
  ['zh-CN', DESKTOP, '找到钥匙', 'Level20/Pot', /打呼噜/],
]) {
  test(`level 20 (${locale}${device ? ', desktop' : ''}): not under the ${wrongTry.split('/')[1].toLowerCase()}, under the cat`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device });
    const slide = (from, to) => (device ? mouseDrag(page, from, to) : drag(cdp, from, to));
    await playLevel(page, shared.url, 20);
    await titleShows(page, title);
    assert.deepEqual(await awkwardControls(page, ['Level20/Mat', 'Level20/Pot', 'Level20/Door', 'Level20/Cat']), []);
    await frames(page, 30);
    await screenshot(page, `play-level20-${locale}.png`);

    // The obvious hiding place: wrong, and the level stays.
    await press(page, wrongTry);
    await shown(page, 'Level20/WrongMark');
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 20);

    // The sleeping cat slides along the porch: the key was under it.
    // Something glints under the sleeping cat. Pulled up the wall, the cat stays on the floor.
    await shown(page, 'Level20/Glint');
    const cat = await settled(page, 'Level20/Cat');
    const from = center(cat);
    await slide(from, { x: from.x, y: from.y - 300 });
    const pulled = await settled(page, 'Level20/Cat');
    assert.ok(center(pulled).y > from.y - 40, `the cat stays on the floor: ${from.y} -> ${center(pulled).y}`);
    await slide(from, { x: from.x - 190, y: from.y + 15 });
    const key = center((await shown(page, 'Level20/Key')).rect);
    // The game takes the finger's last moves in its next frames.
    const moved = center(await settled(page, 'Level20/Cat'));
    assert.ok(Math.abs(moved.x - key.x) > cat.w / 2, `the cat left the key: cat ${JSON.stringify(moved)}, key ${JSON.stringify(key)}`);
    await frames(page, 20);
    await screenshot(page, `play-level20-${locale}-key-found.png`);

    // The key taken to the door opens it.
    const door = center((await shown(page, 'Level20/Door')).rect);
    await slide(key, door);
    assert.match(await solved(page, 20), summary);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex), 21);
    await noErrors(page, problems);
    await context.close();
  });
}
