// On a small, a common and a tall phone, every screen a new player meets (home, level 1, the
// error popup, the success view, the settings view, the level select, the sign-in calendar,
// the closing page) keeps its controls clear of the ads: no control that is shown lies under
// the banner, and a real tap on each control tried does what the control says, never an ad
// click; a modal's dimming covers the banner too. Screenshots of each screen at each size go
// to test-artifacts/.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  center, frames, gone, moveFingers, openGame, PHONE_SIZES, phoneOfSize, phonePage, playLevel, registeredLevels,
  repoRoot, screenshot, sharedBrowser, shown, tap, touch, until, watchWhile,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });


// The paths of every button and toggle of the play screen and of its popup, read from the
// game's own data, so a control added later is checked too. Backdrops only catch taps beside
// a modal; they are no control a player aims at.
function controlPaths() {
  const paths = [];
  const walk = (object, parent) => {
    const at = parent ? `${parent}/${object.name}` : object.name;
    const types = (object.components || []).map((c) => c.type);
    if ((types.includes('Button') || types.includes('Toggle')) && object.name !== 'Backdrop') paths.push(at);
    for (const child of object.children || []) walk(child, at);
  };
  for (const file of ['assets/Scenes/1_Play.json', 'assets/Prefabs/Popups/ErrorPopup.json']) {
    for (const object of JSON.parse(readFileSync(path.join(repoRoot, file), 'utf8')).objects) walk(object, '');
  }
  return paths;
}
const CONTROLS = controlPaths();

// Fails with the controls that lie under the banner; the banner must be on screen.
async function nothingUnderTheBanner(page, screen) {
  await shown(page, 'DemoBannerAd');
  const covered = await page.evaluate((paths) => {
    const banner = game.find('DemoBannerAd').find((o) => o.active).rect;
    const overlaps = (a, b) => a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    return paths.flatMap((p) => game.find(p))
      .filter((o) => o.active && o.rect && o.rect.w > 0 && o.rect.h > 0 && overlaps(o.rect, banner))
      .map((o) => o.path);
  }, CONTROLS);
  assert.deepEqual(covered, [], `${screen}: controls under the banner`);
}

// Level 1's title dragged from its place to `to` by one real finger.
async function dragTitle(cdp, home, to) {
  await touch(cdp, 'touchStart', [{ id: 1, ...home }]);
  await moveFingers(cdp, [1], [home], [to], 8);
  await touch(cdp, 'touchEnd', [{ id: 1, ...to }]);
}

// The mean colour [r, g, b] (0..255) of the page's pixels in `rect` (CSS px).
async function meanColour(page, rect) {
  const png = await page.screenshot({ clip: { x: rect.x, y: rect.y, width: rect.w, height: rect.h } });
  return page.evaluate(async (data) => {
    const image = await createImageBitmap(new Blob([new Uint8Array(data)], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(image.width, image.height);
    const ctx = canvas.getContext('2d');
    ctx.drawImage(image, 0, 0);
    const pixels = ctx.getImageData(0, 0, image.width, image.height).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < pixels.length; i += 4) for (let c = 0; c < 3; c++) sum[c] += pixels[i + c];
    return sum.map((v) => v / (pixels.length / 4));
  }, [...png]);
}

// The mean brightness (0..255) of the page's pixels in the banner's rectangle.
async function bannerBrightness(page) {
  const { rect } = await shown(page, 'DemoBannerAd');
  return (await meanColour(page, rect)).reduce((a, b) => a + b) / 3;
}

const hex = (colour) => [1, 3, 5].map((i) => parseInt(colour.slice(i, i + 2), 16));
const near = (a, b) => a.every((v, i) => Math.abs(v - b[i]) <= 6);

// On a screen taller than the game's area, the strips above and below it carry on the sky
// and floor of the home and play views (no empty band of another colour between the floor and the banner).
async function stripsCarryTheScene(page, size) {
  const area = (await shown(page, 'Canvas/Background')).rect;
  const banner = (await shown(page, 'DemoBannerAd')).rect;
  const strips = [
    { name: 'below', y: area.y + area.h, h: banner.y - (area.y + area.h), colour: '#f5ebd9' },
    { name: 'above', y: 0, h: area.y, colour: '#d9e7ff' },
  ];
  for (const strip of strips.filter((s) => s.h >= 4)) {
    const seen = await meanColour(page, { x: area.x + 8, y: strip.y + 1, w: area.w - 16, h: strip.h - 2 });
    assert.ok(near(seen, hex(strip.colour)), `${size}: the strip ${strip.name} the game reads ${seen}, not ${strip.colour}`);
  }
}

const adClicks = (page) => page.evaluate(() => game.log().filter((l) => /OnAdClicked|OnDownloadActive/.test(l.text)).length);

for (const phone of PHONE_SIZES) {
  const size = `${phone.width}x${phone.height}`;

  test(`${size}: no control of the first screens lies under the banner, and taps do what they say`, async () => {
    const { context, page, cdp } = await phonePage(shared.browser, { locale: 'zh-CN', device: phoneOfSize(phone) });
    await openGame(page, shared.url, { scene: '1_Play', query: 'ads=fast' });

    // Home.
    await shown(page, 'HomeView/PlayButton');
    await frames(page, 30);
    await nothingUnderTheBanner(page, 'home');
    await stripsCarryTheScene(page, size);
    await screenshot(page, `layout-${size}-home.png`);
    await tap(page, 'HomeView/PlayButton');

    // Level 1, its title waiting to be dragged.
    const box = await shown(page, 'Level1/Box');
    const title = await shown(page, 'Level1/TitleCN');
    await shown(page, 'BottomBar/SkipButton');
    await frames(page, 40);
    await nothingUnderTheBanner(page, 'level 1');
    await stripsCarryTheScene(page, size);
    await screenshot(page, `layout-${size}-level1.png`);

    // Four wrong drops (above the box) bring up the error popup; its button closes it.
    const home = center(title.rect);
    const away = { x: home.x, y: box.rect.y - 0.15 * box.rect.h };
    const drag = (to) => dragTitle(cdp, home, to);
    const backHome = () => until(page, (h) => {
      const [t] = game.find('Level1/TitleCN');
      return Math.abs(t.rect.x + t.rect.w / 2 - h.x) < 2 && Math.abs(t.rect.y + t.rect.h / 2 - h.y) < 2;
    }, home);
    for (let wrong = 1; wrong <= 4; wrong++) {
      const marks = await page.evaluate(() => game.find('WrongMark').length);
      await drag(away);
      if (wrong < 4) {
        await until(page, (n) => game.find('WrongMark').length > n, marks);
        await backHome();
      }
    }
    await shown(page, 'ErrorPopup/CloseButton');
    await frames(page, 30);
    await nothingUnderTheBanner(page, 'error popup');
    await screenshot(page, `layout-${size}-error-popup.png`);
    const dimmedByPopup = await bannerBrightness(page);
    await tap(page, 'DemoBannerAd');
    await frames(page, 10);
    await tap(page, 'ErrorPopup/CloseButton');
    await gone(page, 'ErrorPopup');
    await backHome();
    const clear = await bannerBrightness(page);
    assert.ok(dimmedByPopup < clear * 0.8, `the banner is dimmed under the popup: ${dimmedByPopup} against ${clear}`);

    // The right answer: a burst from the correct mark, then the success view; Next opens
    // level 2.
    // The first piece of the celebration and the success card, seen in one frame: the first
    // frame with a piece, looked for in every frame from the drop on.
    const celebrating = await watchWhile(page, () => drag(center(box.rect)), () => {
      const piece = game.find('CelebrationPiece0').filter((o) => o.active && o.rect);
      return piece.length === 1 && { card: game.find('SuccessView/Card').some((o) => o.active) };
    });
    assert.ok(celebrating, 'a celebration came');
    assert.equal(celebrating.card, false, 'the celebration comes before the success card');
    await frames(page, 12);
    await screenshot(page, `layout-${size}-celebration.png`);
    await shown(page, 'SuccessView/Card/NextButton');
    await frames(page, 40);
    await nothingUnderTheBanner(page, 'success');
    await screenshot(page, `layout-${size}-success.png`);
    await tap(page, 'SuccessView/Card/NextButton');
    await shown(page, 'LevelArea/Level/Level2');

    // Settings, opened and closed by their own buttons.
    await tap(page, 'TopBar/SettingsButton');
    await shown(page, 'SettingsView/Panel/PrivacyButton');
    await frames(page, 30);
    await nothingUnderTheBanner(page, 'settings');
    await screenshot(page, `layout-${size}-settings.png`);
    // The modal's dimming goes over the banner too, and takes a tap on it.
    const dimmed = await bannerBrightness(page);
    await tap(page, 'DemoBannerAd');
    await frames(page, 10);
    await tap(page, 'SettingsView/Panel/CloseButton');
    await gone(page, 'SettingsView/Panel');
    await frames(page, 20);
    const bright = await bannerBrightness(page);
    assert.ok(dimmed < bright * 0.8, `the banner is dimmed under the settings: ${dimmed} against ${bright}`);

    // Back home: the level select and the sign-in calendar, each opened and left by its buttons.
    await tap(page, 'BottomBar/HomeButton');
    for (const [screen, open, back] of [
      ['level-select', 'HomeView/LevelSelectButton', 'LevelSelectView/BackButton'],
      ['sign-in', 'HomeView/SignInButton', 'SignInView/BackButton'],
    ]) {
      await tap(page, open);
      await shown(page, back);
      await frames(page, 40);
      await nothingUnderTheBanner(page, screen);
      await screenshot(page, `layout-${size}-${screen}.png`);
      await tap(page, back);
      await shown(page, open);
      await frames(page, 30);
    }

    assert.equal(await adClicks(page), 0, 'no tap became an ad click');
    await context.close();
  });

  test(`${size}: the closing page keeps its controls clear of the banner`, async () => {
    const { context, page } = await phonePage(shared.browser, { locale: 'zh-CN', device: phoneOfSize(phone) });
    await playLevel(page, shared.url, registeredLevels().at(-1).levelNumber, { query: 'ads=fast' });
    await shown(page, 'LevelArea/Level/LevelContinue');
    await frames(page, 40);
    await nothingUnderTheBanner(page, 'closing page');
    await screenshot(page, `layout-${size}-closing.png`);
    await tap(page, 'BottomBar/HomeButton');
    await shown(page, 'HomeView/PlayButton');
    assert.equal(await adClicks(page), 0, 'no tap became an ad click');
    await context.close();
  });
}

test('the level takes no drag while the error popup is open, and a tap on the error video never reaches the banner', async () => {
  const { context, page, cdp } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await openGame(page, shared.url, { scene: '1_Play', query: 'ads=fast,video:30' });
  await shown(page, 'DemoBannerAd');
  await tap(page, 'HomeView/PlayButton');
  const box = await shown(page, 'Level1/Box');
  const title = await shown(page, 'Level1/TitleCN');
  await frames(page, 40);
  const home = center(title.rect);
  const away = { x: home.x, y: box.rect.y - 0.15 * box.rect.h };
  const backHome = () => until(page, (h) => {
    const [t] = game.find('Level1/TitleCN');
    return Math.abs(t.rect.x + t.rect.w / 2 - h.x) < 2 && Math.abs(t.rect.y + t.rect.h / 2 - h.y) < 2;
  }, home);
  for (let wrong = 1; wrong <= 4; wrong++) {
    const marks = await page.evaluate(() => game.find('WrongMark').length);
    await dragTitle(cdp, home, away);
    if (wrong < 4) await until(page, (n) => game.find('WrongMark').length > n, marks);
    await backHome();
  }
  await shown(page, 'ErrorPopup/CloseButton');
  await frames(page, 30);

  // With the popup open, the right answer dragged under it does nothing.
  await dragTitle(cdp, home, center(box.rect));
  await frames(page, 90);
  assert.equal(await page.evaluate(() => game.find('CorrectMark').length), 0);
  assert.equal(await page.evaluate(() => game.prefs().LevelIndex ?? 1), 1);
  const [still] = await page.evaluate(() => game.find('Level1/TitleCN'));
  assert.ok(Math.abs(center(still.rect).x - home.x) < 2 && Math.abs(center(still.rect).y - home.y) < 2,
    'the title stayed in its place');
  await tap(page, 'ErrorPopup/CloseButton');
  await gone(page, 'ErrorPopup');

  // The fifth wrong answer: the full-screen video, over the banner's band too.
  await dragTitle(cdp, home, away);
  await shown(page, 'DemoFullScreenVideoAd');
  await frames(page, 10);
  const banner = (await page.evaluate(() => game.find('DemoBannerAd')))[0];
  const before = await adClicks(page);
  const spot = center(banner.rect);
  await page.touchscreen.tap(spot.x, spot.y);
  await frames(page, 30);
  assert.equal(await adClicks(page), before, 'the tap on the video did not reach the banner');
  await screenshot(page, 'layout-video-over-banner.png');
  await context.close();
});
