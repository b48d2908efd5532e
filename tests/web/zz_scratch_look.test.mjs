import { after, before, test } from 'node:test';
import { center, openGame, phonePage, screenshot, sharedBrowser, until } from './support/harness.mjs';
const shared = sharedBrowser({ before, after });
const shown = (page, query) => until(page, (q) => {
  const found = game.find(q).filter((o) => o.active && o.rect);
  return found.length === 1 && found[0];
}, query, 10000);
async function frames(page, count) {
  const now = await page.evaluate(() => game.frames);
  await until(page, (n) => game.frames >= n, now + count);
}
test('look', async () => {
  for (const locale of ['zh-CN', 'en-US']) {
    const { context, page, cdp } = await phonePage(shared.browser, { locale });
    await openGame(page, shared.url, { scene: '1_Play' });
    const play = await shown(page, 'HomeView/PlayButton');
    await page.touchscreen.tap(center(play.rect).x, center(play.rect).y);
    await shown(page, 'Level1/Box');
    await frames(page, 160);
    await screenshot(page, `look-play-${locale}.png`);
    // a wrong drop
    const t = await shown(page, locale === 'zh-CN' ? 'Level1/TitleCN' : 'Level1/TitleEN');
    const from = center(t.rect);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ id: 1, ...from }] });
    for (let i = 1; i <= 10; i++) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ id: 1, x: from.x, y: from.y + i * 15 }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await shown(page, 'Level1/WrongMark');
    await frames(page, 4);
    await screenshot(page, `look-wrong-${locale}.png`);
    const s = await shown(page, 'TopBar/SettingsButton');
    await page.touchscreen.tap(center(s.rect).x, center(s.rect).y);
    await frames(page, 40);
    await screenshot(page, `look-settings-${locale}.png`);
    await page.keyboard.press('Escape');
    const c = await shown(page, 'SettingsView/Panel/CloseButton');
    await page.touchscreen.tap(center(c.rect).x, center(c.rect).y);
    await frames(page, 30);
    // error popup via the T key
    await page.keyboard.down('KeyT'); await frames(page, 3); await page.keyboard.up('KeyT');
    await frames(page, 20);
    await screenshot(page, `look-tooltip-${locale}.png`);
    await context.close();
  }
});
