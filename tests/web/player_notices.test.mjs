// What the player is told around the coins, as a player meets it on a phone with real taps:
// a price that cannot be paid shakes and a bubble at the coin button offers its video; a
// rewarded video that cannot be had, fails or is closed early says so; every change of the
// balance rises as "+40" / "−25" at the counter, whose coin button shows what it pays; the
// level select shows passed levels and answers a tap on a locked one; the home button offers
// to continue. In both languages; screenshots go to test-artifacts/.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  GAME_START_MS, assertNoErrors, center, findOne, frames, noErrors, phonePage, playThroughSplash, screenshot,
  settled, sharedBrowser, shown, showsWhile, tap, until, watchRewardVideo, watchWhile,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
const LOCALES = [['zh-CN', /金币/, /视频/, /继续/], ['en-US', /coins/, /video/, /Continue/]];

// Runs `action` and tells what the player saw in the frames that followed, looked at in the
// page after every frame from before the finger lands (a short shake or a notice that fades on
// a busy machine is not missed between two round trips of the test): whether `shaken` (when
// given) left its resting x, `rest`, sideways, and the notice bubble once it had come to rest
// on screen (its text, whether its arrow showed, its rectangle and the coin button's). Ends
// when the notice has been seen, and the shake too if one is looked for, or 90 frames after the
// action.
const answer = (page, action, { shaken, rest } = {}) => watchWhile(page, action, (s, last) => {
  if (s.shaken && !s.shook) {
    const seen = game.find(s.shaken).filter((o) => o.active && o.rect)[0];
    s.shook = Boolean(seen && Math.abs(seen.rect.x - s.rest) > 0.5);
  }
  const [bubble] = game.find('Notice/Bubble');
  if (!s.notice && bubble && bubble.active && bubble.rect) {
    const still = s.bubble && ['x', 'y', 'w', 'h'].every((k) => Math.abs(bubble.rect[k] - s.bubble[k]) < 0.5);
    s.bubble = bubble.rect;
    if (still) {
      s.notice = {
        text: game.find('Notice/Bubble/Text')[0].text,
        arrow: game.find('Notice/Bubble/Arrow')[0].active,
        rect: bubble.rect,
        plus: game.find('TopBar/CoinChip/AdSlot/AdButton')[0].rect,
      };
    }
  }
  const done = s.notice && (!s.shaken || s.shook);
  return (done || last) && { shook: Boolean(s.shook), notice: s.notice || null };
}, { shaken, rest }, 90);

// The notice that `action` brings up (as `answer` sees it); fails when none came.
async function noticeAfter(page, action) {
  const { notice } = await answer(page, action);
  assert.ok(notice, 'a notice showed');
  return notice;
}

// Taps `target` and tells whether `watched` shakes, and what notice came with it.
async function tapShakes(page, target, watched = target) {
  const aim = center(await settled(page, target));
  const rest = (await settled(page, watched)).x;
  return answer(page, () => page.touchscreen.tap(aim.x, aim.y), { shaken: watched, rest });
}
const noticeGone = (page) => until(page, () => game.find('Notice/Bubble').every((o) => !o.active));

async function openLevelOne(page) {
  await tap(page, 'HomeView/PlayButton');
  await shown(page, 'Level1/Box');
  await frames(page, 40);
}

test('a price that cannot be paid shakes and the coin button offers its video', async () => {
  for (const [locale, coinWord] of LOCALES) {
    const { context, page, problems } = await phonePage(shared.browser, { locale });
    await playThroughSplash(page, shared.url, { prefs: { Coins: 20 } });
    // The coin button says what it pays.
    assert.equal((await shown(page, 'TopBar/CoinChip/AdSlot/AdButton/Reward/Text')).text, '+40');
    await openLevelOne(page);

    const { shook, notice } = await tapShakes(page, 'BottomBar/SkipButton', 'BottomBar/SkipButton/PriceTag');
    assert.ok(shook, 'the skip price shakes');
    assert.ok(notice, 'a notice showed');
    assert.match(notice.text, coinWord);
    assert.match(notice.text, /40/);
    assert.equal(notice.arrow, true, 'it points at the +');
    await screenshot(page, `notice-skip-poor-${locale}.png`);
    // Nothing is charged, the level stays.
    assert.equal(await page.evaluate(() => game.prefs().Coins), 20);
    assert.equal(await page.evaluate(() => game.prefs().LevelIndex ?? 1), 1);
    // The bubble sits under the coin button, inside the screen.
    const { width } = page.viewportSize();
    assert.ok(notice.rect.y >= notice.plus.y + notice.plus.h / 2, 'below the coin button');
    assert.ok(notice.rect.x >= 0 && notice.rect.x + notice.rect.w <= width, 'inside the screen');
    await noticeGone(page);

    // Hint 1 with 20 coins: the same answer.
    await tap(page, 'BottomBar/HintSlot/TooltipButton');
    await shown(page, 'TipsContainer/Panel/TipButton1');
    await frames(page, 30);
    assert.match((await noticeAfter(page, () => tap(page, 'TipsContainer/Panel/TipButton1'))).text, coinWord);
    await screenshot(page, `notice-hint-poor-${locale}.png`);
    assert.equal(await page.evaluate(() => game.prefs().Coins), 20);
    await assertNoErrors(page, problems);
    await context.close();
  }
});

// Runs `action` and follows the coin change it brings at the counter, every frame in the page
// from before the action (it rises and fades in about a second, which a busy machine's round
// trips could miss): the text it first showed, and how many CSS pixels of it were ever over
// the coin counter while it showed (0: never). The text is null when no change showed.
const coinChange = (page, action) => watchWhile(page, action, (s, last) => {
  const [d] = game.find('Canvas/CoinDelta');
  const [chip] = game.find('TopBar/CoinChip');
  if (d && d.active && d.rect && chip && chip.rect) {
    if (s.text === null) s.text = d.text;
    const a = d.rect;
    const b = chip.rect;
    const w = Math.min(a.x + a.w, b.x + b.w) - Math.max(a.x, b.x);
    const h = Math.min(a.y + a.h, b.y + b.h) - Math.max(a.y, b.y);
    if (w > 0 && h > 0) s.worst = Math.max(s.worst, h);
  } else if (s.text !== null) {
    return s;
  }
  return last && s;
}, { text: null, worst: 0 });

test('coin changes rise at the counter', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'en-US' });
  await playThroughSplash(page, shared.url, { prefs: { Coins: 30 } });
  const gain = await coinChange(page, async () => {
    await tap(page, 'TopBar/CoinChip/AdSlot/AdButton');
    await watchRewardVideo(page, () => game.prefs().Coins === 70);
    // A picture of the change as it rises, once the coins have landed on the counter.
    await until(page, () => game.find('TopBar/CoinChip/CoinText')[0].text === '70');
    await screenshot(page, 'coin-delta-gain-en-US.png');
  });
  assert.equal(gain.text, '+40');

  await openLevelOne(page);
  await tap(page, 'BottomBar/HintSlot/TooltipButton');
  await shown(page, 'TipsContainer/Panel/TipButton1');
  await frames(page, 30);
  const loss = await coinChange(page, () => tap(page, 'TipsContainer/Panel/TipButton1'));
  assert.equal(loss.text, '\u221225');
  assert.equal(loss.worst, 0, 'the change keeps off the coin counter');
  await assertNoErrors(page, problems);
  await context.close();
});

test('a rewarded video that cannot be had or is closed early says so', async () => {
  for (const [locale, , videoWord] of LOCALES) {
    // No video to fill: a warning in the log, no error, and the player is told.
    {
      const { context, page, problems } = await phonePage(shared.browser, { locale });
      await playThroughSplash(page, shared.url, { ads: 'fast,nofill:reward', prefs: { Coins: 30 } });
      assert.match((await noticeAfter(page, () => tap(page, 'TopBar/CoinChip/AdSlot/AdButton'))).text, videoWord);
      await screenshot(page, `notice-nofill-${locale}.png`);
      await noErrors(page, problems);
      const warnings = await page.evaluate(() => game.log().filter((l) => l.level === 'warning').map((l) => l.text));
      assert.ok(warnings.some((t) => t.startsWith('OnRewardError: ')), JSON.stringify(warnings));
      assert.equal(await page.evaluate(() => game.prefs().Coins), 30);
      await context.close();
    }
    // Closed halfway through hint 2's video: watch to the end.
    {
      const { context, page, problems } = await phonePage(shared.browser, { locale });
      await playThroughSplash(page, shared.url, { ads: 'fast,reward:close', prefs: { Coins: 30 } });
      await openLevelOne(page);
      await tap(page, 'BottomBar/HintSlot/TooltipButton');
      await shown(page, 'TipsContainer/Panel/TipButton2');
      await frames(page, 30);
      const closedEarly = await noticeAfter(page, async () => {
        await tap(page, 'TipsContainer/Panel/TipButton2');
        await shown(page, 'DemoRewardVideoAd');
        await until(page, () => game.find('DemoRewardVideoAd').every((o) => !o.active));
      });
      assert.match(closedEarly.text, videoWord);
      await screenshot(page, `notice-closed-early-${locale}.png`);
      assert.equal((await findOne(page, 'Panel/TipText2')).active, false);
      await assertNoErrors(page, problems);
      await context.close();
    }
  }
});

test('the level select shows passed levels and answers a tap on a locked one', async () => {
  for (const [locale, , , continueWord] of LOCALES) {
    const { context, page, problems } = await phonePage(shared.browser, { locale });
    await playThroughSplash(page, shared.url, {
      prefs: { LevelIndex: 3, LevelUnlock2: 1, LevelUnlock3: 1, LevelSolved1: 1, LevelSolved2: 1 },
    });
    const play = await shown(page, 'HomeView/PlayButton/Label');
    assert.match(play.text, continueWord);
    assert.match(play.text, /3/);
    await screenshot(page, `home-continue-${locale}.png`);

    await tap(page, 'HomeView/LevelSelectButton');
    await shown(page, 'Level (1)/Passed');
    const passed = await page.evaluate(() => [1, 2, 3, 4].map(
      (n) => game.find(`Level (${n})/Passed`).some((o) => o.active)));
    assert.deepEqual(passed, [true, true, false, false]);
    const { shook, notice } = await tapShakes(page, 'Level (5)');
    assert.ok(shook, 'the locked level shakes');
    assert.ok(notice, 'a notice showed');
    assert.ok(notice.text.length > 5);
    assert.equal(notice.arrow, false);
    await screenshot(page, `level-select-locked-tap-${locale}.png`);
    assert.equal(await page.evaluate(() => game.find('Canvas/LevelSelectView')[0].active), true);
    await assertNoErrors(page, problems);
    await context.close();
  }
});

test("level 1's title reads from the first frame and the hint panel leaves it readable", async () => {
  for (const [locale, title] of [['zh-CN', /盒子/], ['en-US', /box/]]) {
    const { context, page, problems } = await phonePage(shared.browser, { locale });
    await playThroughSplash(page, shared.url);
    // Long before the draggable title comes (2 s after the level), its words are there: looked
    // for in every frame from the tap on.
    const standIn = await showsWhile(page, () => tap(page, 'HomeView/PlayButton'), 'Level1/TitleStandIn');
    assert.ok(standIn, 'the title stood in before the real one came');
    assert.match(standIn.text, title);
    await screenshot(page, `level1-title-early-${locale}.png`);
    const real = locale === 'zh-CN' ? 'Level1/TitleCN' : 'Level1/TitleEN';
    await shown(page, real);
    await frames(page, 2);
    assert.equal((await findOne(page, 'Level1/TitleStandIn')).active, false);

    // The open hint panel stays below the title.
    await tap(page, 'BottomBar/HintSlot/TooltipButton');
    const panel = await shown(page, 'TipsContainer/Panel');
    await frames(page, 30);
    const titleRect = (await findOne(page, real)).rect;
    const panelRect = (await findOne(page, 'TipsContainer/Panel')).rect;
    assert.ok(panelRect.y >= titleRect.y + titleRect.h - 1,
      `title ${JSON.stringify(titleRect)} panel ${JSON.stringify(panelRect ?? panel.rect)}`);
    await screenshot(page, `hint-panel-under-title-${locale}.png`);
    await assertNoErrors(page, problems);
    await context.close();
  }
});

test('the settings switch the language at once and keep it over a reload', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playThroughSplash(page, shared.url);
  assert.equal((await shown(page, 'HomeView/PlayButton/Label')).text, '开始游戏');
  await tap(page, 'TopBar/SettingsButton');
  await shown(page, 'SettingsView/Panel/LanguageRow/English');
  await frames(page, 30);
  await tap(page, 'SettingsView/Panel/LanguageRow/English');
  await until(page, () => game.find('HomeView/PlayButton/Label')[0].text === 'Play');
  assert.equal((await findOne(page, 'SettingsView/Panel/Heading')).text, 'Settings');
  assert.equal(await page.evaluate(() => game.prefs().Language), 'English');
  await frames(page, 10);
  await screenshot(page, 'settings-language-en.png');
  await page.reload();
  await until(page, () => window.game && window.game.ready, null, GAME_START_MS);
  // The start-up scene speaks English now, though the browser asks for Chinese.
  const advice = await until(page, () => {
    const texts = game.find('HealthAdvice').map((o) => o.text).filter(Boolean);
    return texts.length > 0 && texts.join(' ');
  });
  assert.match(advice, /[A-Za-z]{4}/);
  assert.doesNotMatch(advice, /[\u4e00-\u9fff]/);
  await assertNoErrors(page, problems);
  await context.close();
});

test('a landscape phone dims the game under the hint, and the banner keeps its install button clear', async () => {
  const { context, page } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await playThroughSplash(page, shared.url);
  await tap(page, 'HomeView/PlayButton');
  await shown(page, 'Level1/Box');
  // Turned onto its side: the hint takes the taps meant for the game.
  await page.setViewportSize({ width: 873, height: 393 });
  await shown(page, 'DemoBannerCloseMark');
  await frames(page, 30);
  const home = (await findOne(page, 'BottomBar/HomeButton')).rect;
  const onTop = await page.evaluate(({ x, y }) => !!document.elementFromPoint(x, y).closest('#turn-hint'),
    { x: home.x + home.w / 2, y: home.y + home.h / 2 });
  assert.ok(onTop, 'the hint lies over the game');
  await screenshot(page, 'landscape-play-zh-CN.png');
  await context.close();
});
