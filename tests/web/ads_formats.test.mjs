// The demo ad network's formats as a player meets them on a phone, each shown through the
// game's AdsManager and closed by a real finger: the splash ad over the splash scene, the
// banner of the play scene with its dislike dialog, and the full-screen video that follows
// five wrong answers on level 1. A screenshot of each goes to test-artifacts/.
//
// The network is started by the splash scene, so the play scene is reached the way a player
// reaches it (a returning adult player: splash, start button, play) rather than by ?scene=.
// The rewarded video is not here: no control of the game asks for one yet.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, GAME_START_MS, PHONE, awkwardControls, center, frames, gone, moveFingers, noErrors, PHONE_SIZES, phoneOfSize, phonePage,
  openGame, playLevel, press, record, screenshot, sharedBrowser, shown, tap, touch, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// Short loads and videos; the splash stays long enough to be looked at and skipped.
const FAST_ADS = 'fast,splash:30';
const RETURNING_ADULT = 'returning,adult';

const logTexts = (page) => page.evaluate(() => game.log().map((l) => l.text));

// The banner lies under the game, as wide as the game's column (not the window), with its call
// to action on it, left of the close mark and clear of it.
async function bannerFitsTheGame(page) {
  const banner = (await shown(page, 'DemoBannerAd')).rect;
  const column = (await shown(page, 'Canvas/Background')).rect;
  const cta = (await shown(page, 'DemoBannerAd/DemoAdCtaButton')).rect;
  const mark = (await shown(page, 'DemoBannerCloseMark')).rect;
  const about = `banner ${JSON.stringify(banner)}, game ${JSON.stringify(column)}`;
  assert.ok(Math.abs(banner.x - column.x) < 1.5 && Math.abs(banner.w - column.w) < 1.5, about);
  assert.ok(banner.y >= column.y + column.h - 1, about);
  assert.ok(cta.x >= banner.x && cta.y >= banner.y - 0.5 && cta.y + cta.h <= banner.y + banner.h + 0.5, `call to action ${JSON.stringify(cta)} on the ${about}`);
  assert.ok(cta.x + cta.w <= mark.x + 0.5, `call to action ${JSON.stringify(cta)} clear of the close mark ${JSON.stringify(mark)}`);
}

// Waits for a log line matching `pattern` (a RegExp source) and returns it.
const logged = (page, pattern) => until(page, (p) => {
  const line = game.log().find((l) => new RegExp(p).test(l.text));
  return line ? line.text : false;
}, pattern.source, undefined, { what: `a log line matching ${pattern}` });


async function openSplash(browser) {
  const opened = await phonePage(browser, { locale: 'zh-CN' });
  await opened.page.goto(`${shared.url}?ads=${FAST_ADS}&account=${RETURNING_ADULT}`);
  await until(opened.page, () => window.game && window.game.ready, null, GAME_START_MS);
  return opened;
}

test('the splash ad covers the splash scene and a finger skips it', async () => {
  const { context, page, problems } = await openSplash(shared.browser);
  assert.equal(await page.evaluate(() => game.scene()), '0_Splash');

  const ad = await shown(page, 'DemoSplashAd');
  const skip = await shown(page, 'DemoAdSkipButton');
  assert.match(skip.text, /\d/, `the skip button counts down: ${skip.text}`);
  // The card covers the game's area, the skip button lies on it.
  const canvas = await page.evaluate(() => {
    const r = document.querySelector('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height };
  });
  assert.ok(ad.rect.w >= canvas.w * 0.9 || ad.rect.h >= canvas.h * 0.9, `ad ${JSON.stringify(ad.rect)}`);
  const at = center(skip.rect);
  assert.ok(at.x > ad.rect.x && at.x < ad.rect.x + ad.rect.w && at.y > ad.rect.y && at.y < ad.rect.y + ad.rect.h);
  await frames(page, 10);
  await screenshot(page, 'ad-splash.png');

  await tap(page, 'DemoAdSkipButton');
  await gone(page, 'DemoSplashAd');
  // Closed by the skip button (type 1), not by its time running out (type 2).
  assert.equal(await logged(page, /OnAdClose tpye = \d/), 'VexaM_Kiln OnAdClose tpye = 1');
  const lines = await logTexts(page);
  assert.equal(lines.filter((l) => l === '开屏广告').length, 1);
  assert.ok(lines.includes('Splash OnAdDidShow'), 'the show was reported');
  // The splash scene is usable again: the returning adult gets the start button.
  await shown(page, 'StartButton');
  await noErrors(page, problems);
  await context.close();
});

test('the play scene\'s banner goes with a dislike reason; five wrong answers bring the full-screen video', async () => {
  const { context, page, cdp, problems } = await openSplash(shared.browser);
  await tap(page, 'DemoAdSkipButton');
  await gone(page, 'DemoSplashAd');
  await tap(page, 'StartButton');
  await until(page, () => game.scene() === '1_Play');

  // The banner, asked for on the play scene's first frame.
  const banner = await shown(page, 'DemoBannerAd');
  const closeMark = await shown(page, 'DemoBannerCloseMark');
  const canvas = await page.evaluate(() => {
    const r = document.querySelector('canvas').getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height };
  });
  assert.ok(banner.rect.x >= canvas.x - 0.5 && banner.rect.x + banner.rect.w <= canvas.x + canvas.w + 0.5,
    `banner ${JSON.stringify(banner.rect)} inside the page ${JSON.stringify(canvas)}`);
  assert.ok(banner.rect.h > 10 && banner.rect.h < canvas.h / 2, `banner height ${banner.rect.h}`);
  assert.ok(closeMark.rect.x >= banner.rect.x && closeMark.rect.x + closeMark.rect.w <= banner.rect.x + banner.rect.w + 0.5);
  assert.ok((await logTexts(page)).includes('Banner广告'));
  await frames(page, 30);
  await screenshot(page, 'ad-banner.png');

  // Its close mark opens the dislike dialog; a reason takes the banner away.
  await tap(page, 'DemoBannerCloseMark');
  await shown(page, 'DemoDislikeDialog');
  const reason = await shown(page, 'DemoDislikeReason2');
  assert.ok(reason.text && reason.text.length > 0, 'the reason has a label');
  await frames(page, 20);
  await screenshot(page, 'ad-dislike.png');
  await tap(page, 'DemoDislikeReason2');
  await gone(page, 'DemoDislikeDialog');
  await gone(page, 'DemoBannerAd');
  const selected = await logged(page, /dislike OnSelected:/);
  assert.equal(selected, `VexaM_Kiln express banner dislike OnSelected:${reason.text}`);

  // Level 1; its title, dropped away from the box, glides back and counts one wrong answer.
  await tap(page, 'HomeView/PlayButton');
  const box = await shown(page, 'Level1/Box');
  const title = await shown(page, 'Level1/TitleCN');
  await frames(page, 40);
  const home = center(title.rect);
  // Above the box's top edge (y grows downwards on the page), clear of the title bar.
  const away = { x: home.x, y: box.rect.y - 0.15 * box.rect.h };
  const wrongMarks = () => page.evaluate(() => game.find('WrongMark').length);
  const drop = async () => {
    await touch(cdp, 'touchStart', [{ id: 1, ...home }]);
    await moveFingers(cdp, [1], [home], [away], 8);
    await touch(cdp, 'touchEnd', [{ id: 1, ...away }]);
  };
  // Each try starts from the title's own place, once it has glided back.
  const backHome = () => until(page, (h) => {
    const [t] = game.find('Level1/TitleCN');
    return Math.abs(t.rect.x + t.rect.w / 2 - h.x) < 2 && Math.abs(t.rect.y + t.rect.h / 2 - h.y) < 2;
  }, home);

  // Three wrong answers: a wrong mark each, no popup yet.
  for (let wrong = 1; wrong <= 3; wrong++) {
    const marksBefore = await wrongMarks();
    await drop();
    await until(page, (n) => game.find('WrongMark').length > n, marksBefore);
    await backHome();
  }
  assert.equal(await page.evaluate(() => game.find('ErrorPopup').some((o) => o.active)), false);
  await drop();
  // The fourth: the popup warns that a video comes next.
  await shown(page, 'ErrorPopup/CloseButton');
  assert.equal(await page.evaluate(() => game.log().some((l) => l.text === '插屏广告')), false);
  await frames(page, 20);
  await tap(page, 'ErrorPopup/CloseButton');
  await gone(page, 'ErrorPopup');
  await backHome();

  // The fifth: the full-screen video.
  await drop();
  await shown(page, 'DemoFullScreenVideoAd');
  await logged(page, /^插屏广告$/);
  const close = await shown(page, 'DemoAdCloseButton');
  await frames(page, 10);
  await screenshot(page, 'ad-fullscreen.png');
  await page.touchscreen.tap(center(close.rect).x, center(close.rect).y);
  await gone(page, 'DemoFullScreenVideoAd');
  await logged(page, /^fullScreenVideoAd close/);
  const lines = await logTexts(page);
  assert.equal(lines.filter((l) => l === '插屏广告').length, 1, 'one video for five wrong answers');
  assert.ok(lines.includes('fullScreenVideoAd show'), 'the show was reported');
  // The dislike dialog's callbacks are reported at error level, on purpose.
  await noErrors(page, problems, { expected: ['VexaM_Kiln express banner dislike OnShow', selected] });
  await context.close();
});

// The banner in a wide desktop window and on a phone turned sideways: as wide as the game, its
// close mark clear of its call to action, which does what a call to action does: a click and
// the pretend download of the product, reported to the game (its log lines), and the button
// then offers to open it. A phone turned sideways dims the whole game, banner included, under
// the turn-upright card, which takes the finger instead.
const LANDSCAPE_PHONE = { ...PHONE, viewport: { width: 873, height: 393 } };
test('landscape 873x393: the banner is the game\'s width, and the turn-upright card takes a press on it', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN', device: LANDSCAPE_PHONE });
  // The home view's banner: the card over the game takes the press on Play too.
  await openGame(page, shared.url, { scene: '1_Play', query: 'ads=fast' });
  await shown(page, 'DemoBannerAd');
  await bannerFitsTheGame(page);
  await frames(page, 20);
  await screenshot(page, 'ad-banner-landscape.png');
  const cta = center((await shown(page, 'DemoBannerAd/DemoAdCtaButton')).rect);
  assert.equal(await page.evaluate(({ x, y }) => document.elementFromPoint(x, y)?.closest('#turn-hint') !== null, cta), true);
  await page.mouse.click(cta.x, cta.y);
  await frames(page, 20);
  assert.equal((await logTexts(page)).filter((l) => l === 'VexaM_Kiln OnAdClicked').length, 0);
  await noErrors(page, problems);
  await context.close();
});

{
  const [name, device, locale, open] = ['desktop 1280x800', DESKTOP, 'en-US', 'Open'];
  test(`${name}: the banner is the game's width and its call to action installs the product`, async () => {
    const { context, page, problems } = await phonePage(shared.browser, { locale, device });
    await playLevel(page, shared.url, 1, { query: 'ads=fast' });
    await shown(page, 'DemoBannerAd');
    await bannerFitsTheGame(page);
    const before = (await shown(page, 'DemoBannerAd/DemoAdCtaButton')).text;
    assert.notEqual(before, open);
    await frames(page, 20);
    await screenshot(page, `ad-banner-${name.split(' ')[0]}.png`);
    await press(page, 'DemoBannerAd/DemoAdCtaButton');
    await logged(page, /^VexaM_Kiln OnAdClicked$/);
    await logged(page, /^VexaM_Kiln OnInstalled 安装完成/);
    await until(page, (o) => game.find('DemoBannerAd/DemoAdCtaButton')[0]?.text === o, open, undefined, { what: `the call to action reading ${open}` });
    // One press, one click.
    assert.equal((await logTexts(page)).filter((l) => l === 'VexaM_Kiln OnAdClicked').length, 1);
    await frames(page, 10);
    await screenshot(page, `ad-banner-${name.split(' ')[0]}-installed.png`);
    await noErrors(page, problems);
    await context.close();
  });
}

// The demo ads look finished on every phone, in either of the game's languages: each control
// of the splash, the banner and the rewarded video (the coin offer's) is at least 44 CSS px a
// side, and every text shown speaks the game's language. A screenshot of each ad per phone and
// language goes to test-artifacts/.
const LANGUAGES = [
  { locale: 'zh-CN', name: 'zh', speaks: (text) => /[\u4e00-\u9fff]/u.test(text) },
  { locale: 'en-US', name: 'en', speaks: (text) => /[A-Za-z]/u.test(text) && !/[\u4e00-\u9fff]/u.test(text) },
];

for (const phone of PHONE_SIZES) {
  for (const language of LANGUAGES) {
    const size = `${phone.width}x${phone.height}`;
    test(`${size}, ${language.name}: the demo ads' controls are thumb-sized and in the game's language`, async () => {
      const { context, page, problems } = await phonePage(shared.browser, { locale: language.locale, device: phoneOfSize(phone) });
      // The network's own load times (no `fast`): the splash's time from request to screen is
      // recorded as a figure.
      await page.goto(`${shared.url}?ads=splash:30&account=${RETURNING_ADULT}`);
      await until(page, () => window.game && window.game.ready, null, GAME_START_MS);
      const texts = (queries) => page.evaluate((qs) => qs.map((q) => [q, game.find(q).find((o) => o.active)?.text ?? '']), queries);
      const foreign = async (queries) => (await texts(queries)).filter(([, text]) => !language.speaks(text));

      const splashMs = await page.evaluate(() => new Promise((resolve) => {
        let asked = null;
        const poll = () => {
          if (asked === null && game.log().some((l) => l.text === '开屏广告')) asked = performance.now();
          if (asked !== null && game.find('DemoSplashAd').some((o) => o.active)) resolve(performance.now() - asked);
          else requestAnimationFrame(poll);
        };
        poll();
      }));
      record(`splashOnScreenAfterRequestMs_${size}_${language.name}`, Math.round(splashMs));
      const splash = ['DemoSplashAd/DemoAdSkipButton', 'DemoSplashAd/DemoAdCtaButton'];
      assert.deepEqual(await awkwardControls(page, splash), []);
      assert.deepEqual(await foreign([...splash, 'DemoSplashAd']), []);
      await frames(page, 10);
      await screenshot(page, `ad-${size}-${language.name}-splash.png`);
      await tap(page, 'DemoAdSkipButton');
      await gone(page, 'DemoSplashAd');
      await tap(page, 'StartButton');
      await until(page, () => game.scene() === '1_Play');

      // The banner: its close mark sits in its corner, so only its size counts; its call to
      // action stands clear of the mark; as wide as the game.
      await shown(page, 'DemoBannerAd');
      assert.deepEqual(await awkwardControls(page, ['DemoBannerCloseMark'], { edges: false }), []);
      assert.deepEqual(await awkwardControls(page, ['DemoBannerAd/DemoAdCtaButton']), []);
      assert.deepEqual(await foreign(['DemoBannerAd', 'DemoBannerAd/DemoAdCtaButton']), []);
      await bannerFitsTheGame(page);

      // Its dislike dialog: a row per reason and the cancel row, each a thumb high, none over
      // another.
      await tap(page, 'DemoBannerCloseMark');
      const rows = ['DemoDislikeReason1', 'DemoDislikeReason2', 'DemoDislikeReason3', 'DemoDislikeReason4', 'DemoDislikeCancel'];
      assert.deepEqual(await awkwardControls(page, rows), []);
      assert.deepEqual(await foreign(['DemoDislikeDialog', ...rows]), []);
      const rects = await Promise.all(rows.map(async (q) => (await shown(page, q)).rect));
      for (let i = 1; i < rects.length; i++) {
        assert.ok(rects[i].y >= rects[i - 1].y + rects[i - 1].h - 0.5, `${rows[i]} ${JSON.stringify(rects[i])} clear of ${rows[i - 1]} ${JSON.stringify(rects[i - 1])}`);
      }
      await frames(page, 10);
      await screenshot(page, `ad-${size}-${language.name}-dislike.png`);
      await tap(page, 'DemoDislikeCancel');
      await gone(page, 'DemoDislikeDialog');

      // The coin offer's rewarded video.
      await tap(page, 'TopBar/CoinChip/AdSlot/AdButton');
      await shown(page, 'DemoRewardVideoAd');
      const video = ['DemoRewardVideoAd/DemoAdCloseButton', 'DemoRewardVideoAd/DemoAdCtaButton'];
      assert.deepEqual(await awkwardControls(page, video), []);
      assert.deepEqual(await foreign([...video, 'DemoRewardVideoAd']), []);
      await frames(page, 10);
      await screenshot(page, `ad-${size}-${language.name}-video.png`);
      await tap(page, 'DemoRewardVideoAd/DemoAdCloseButton');
      await gone(page, 'DemoRewardVideoAd');
      await frames(page, 30);
      await screenshot(page, `ad-${size}-${language.name}-banner.png`);
      // The dislike dialog's callbacks are reported at error level, on purpose.
      await noErrors(page, problems, {
        expected: ['VexaM_Kiln express banner dislike OnShow', 'VexaM_Kiln express banner dislike OnCancel'],
      });
      await context.close();
    });
  }
}
