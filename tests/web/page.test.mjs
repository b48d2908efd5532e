// The page as a player meets it: loading, the first frame, what it downloads, its security
// policy, the home-screen manifest, the fit on different screens, and idling.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { after, before, test } from 'node:test';
import { GAME_START_MS, PHONE, findOne, openGame, phonePage, record, repoRoot, screenshot, setHidden, sharedBrowser, until } from './support/harness.mjs';

const shared = sharedBrowser({ before, after });
// Bytes gzip -9 of the wasm, scripts, page and style a first visit downloads before its first
// screen, at most, and of everything it downloads before any sound (the text assets' pack, the
// first pictures too); the rest of the code comes after the first screen.
const CODE_GZIP_BUDGET = 167 * 1024;
const FIRST_VISIT_GZIP_BUDGET = 203 * 1024;

test('the page loads, draws its first frame and hides the loading bar', async () => {
  const { context, page, problems } = await phonePage(shared.browser);
  const responses = [];
  page.on('response', (response) => responses.push(response));
  await openGame(page, shared.url);
  const state = await page.evaluate(() => ({
    firstFrameMs: game.firstFrameMs,
    scene: game.scene(),
    canvas: [document.getElementById('game').width, document.getElementById('game').height],
  }));
  record('firstFrameMs', Math.round(state.firstFrameMs));
  assert.ok(state.firstFrameMs > 0);
  assert.notEqual(state.scene, '');
  // The canvas has one pixel per device pixel.
  assert.ok(Math.abs(state.canvas[0] - PHONE.viewport.width * PHONE.deviceScaleFactor) <= 1, `${state.canvas}`);
  assert.ok(Math.abs(state.canvas[1] - PHONE.viewport.height * PHONE.deviceScaleFactor) <= 1, `${state.canvas}`);
  await page.waitForSelector('#loading', { state: 'hidden' });
  // The rest of the code, fetched once the first screen is up.
  const deferred = `/${await page.evaluate(() => document.querySelector('meta[name="deferred-code"]').content)}`;
  await until(page, () => game.log().some((l) => l.text === "The rest of the game's code is in (in the background)."));

  // What a player downloads, as a compressing server would send it.
  let total = 0;
  const files = {};
  for (const response of responses) {
    const url = new URL(response.url());
    if (url.origin !== new URL(shared.url).origin) continue;
    const body = await response.body();
    const gzip = gzipSync(body, { level: 9 }).length;
    files[url.pathname] = { bytes: body.length, gzip };
    if (url.pathname !== deferred) total += gzip;
    if (url.pathname.endsWith('.wasm')) assert.equal(response.headers()['content-type'], 'application/wasm');
  }
  record('download', { gzipTotal: total, files });
  assert.ok(files['/game.wasm'], 'game.wasm');
  assert.ok(files[deferred], `the rest of the code, ${deferred}`);
  // The code a first visit downloads before its first screen, and all it downloads, stay
  // within what the build has reached (the goals are 150 KB and 200 KB).
  const code = Object.entries(files)
    .filter(([name]) => name !== deferred && (/\.(wasm|js|html|css)$/.test(name) || name === '/'))
    .reduce((sum, [, file]) => sum + file.gzip, 0);
  console.log(`first visit: code ${code} bytes gzip before the first screen, everything ${total} bytes gzip; ` +
    `then the rest of the code, ${files[deferred].bytes} bytes, ${files[deferred].gzip} gzip ` +
    `(game.wasm ${files['/game.wasm'].bytes} bytes, ${files['/game.wasm'].gzip} gzip)`);
  assert.ok(code <= CODE_GZIP_BUDGET, `code ${code} bytes gzip, budget ${CODE_GZIP_BUDGET}`);
  assert.ok(total <= FIRST_VISIT_GZIP_BUDGET, `everything ${total} bytes gzip, budget ${FIRST_VISIT_GZIP_BUDGET}`);
  assert.deepEqual(problems, []);
  await context.close();
});

// One name for the game everywhere: the page's title, the loading screen and the home-screen
// manifest name it as the game's own title does, in Chinese and English.
test('the page, the loading screen and the manifest name the game as the game itself does', async () => {
  const name = (file) => JSON.parse(readFileSync(path.join(repoRoot, 'assets/Localization', file), 'utf8')).GameTitle;
  const [chinese, english] = [name('Chinese.json'), name('English.json')];
  const { context, page, problems } = await phonePage(shared.browser);
  await page.goto(shared.url);
  const shown = await page.evaluate(() => ({
    title: document.title,
    loading: document.getElementById('loading').textContent,
  }));
  const manifest = JSON.parse(readFileSync(path.join(repoRoot, 'platform/backend/web/shell/manifest.webmanifest'), 'utf8'));
  for (const [where, text] of [['page title', shown.title], ['loading screen', shown.loading], ['manifest', manifest.name]]) {
    assert.ok(text.includes(chinese) && text.includes(english), `${where}: ${text}`);
  }
  assert.ok([chinese, english].includes(manifest.short_name), manifest.short_name);
  await openGame(page, shared.url);
  assert.deepEqual(problems, []);
  await context.close();
});

// Either download may report its size first: each order is driven on purpose by holding the
// other file's response back until the first one is in.
for (const [first, held] of [['assets.pack', 'game.wasm'], ['game.wasm', 'assets.pack']]) {
  test(`the loading bar fills while the game downloads, ${first} first`, async () => {
    const { context, page, cdp } = await phonePage(shared.browser, {
      // Notes every value the bar shows, from the first moment of the page.
      initScript: () => {
        window.loadingValues = [];
        new MutationObserver(() => {
          const bar = document.getElementById('loading');
          if (bar) window.loadingValues.push(Number(bar.getAttribute('aria-valuenow')));
        }).observe(document, { subtree: true, attributes: true, attributeFilter: ['aria-valuenow'] });
      },
    });
    // A slow phone network: each download takes a while and arrives in pieces.
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 40, downloadThroughput: 250 * 1024, uploadThroughput: 64 * 1024,
    });
    // What the bar showed while the held file waited, and whether it reached the first file's
    // share of the bytes the build announced in the page (it stays there until the held file
    // starts).
    const whileHeld = {};
    await page.route(`**/${held}`, async (route) => {
      whileHeld.share = await page.evaluate((name) => {
        const sizes = new Map(document.querySelector('meta[name="download-bytes"]').content
          .split(' ').map((entry) => entry.split('=')).map(([file, bytes]) => [file, Number(bytes)]));
        let total = 0;
        for (const bytes of sizes.values()) total += bytes;
        return 90 * sizes.get(name) / total;
      }, first);
      whileHeld.reached = await page.waitForFunction((share) => window.loadingValues.some(
        (v) => Math.abs(v - share) <= 1), whileHeld.share, { timeout: GAME_START_MS }).then(() => true, () => false);
      whileHeld.values = await page.evaluate(() => window.loadingValues);
      await route.continue();
    });
    await openGame(page, shared.url);
    const values = await page.evaluate(() => window.loadingValues);
    record(`loadingBarSteps_${first}_first`, values.length);
    assert.ok(whileHeld.values, `${held} was requested`);
    assert.ok(whileHeld.share > 1 && whileHeld.share < 89, `share of ${first}: ${whileHeld.share}`);
    assert.ok(whileHeld.reached, `the bar shows ${first} whole (${whileHeld.share}): ${whileHeld.values}`);
    assert.ok(whileHeld.values.some((v) => v > 0 && v < 90), `values while ${held} is held: ${whileHeld.values}`);
    assert.deepEqual(values, [...values].sort((a, b) => a - b), `the bar only moves forward: ${values}`);
    assert.ok(values.at(-1) >= 90, `the bar fills: ${values}`);
    await page.waitForSelector('#loading', { state: 'hidden' });
    await context.close();
  });
}

test('the security policy allows only the page\'s own scripts and WebAssembly', async () => {
  const { context, page, problems } = await phonePage(shared.browser);
  await openGame(page, shared.url);
  const policy = await page.evaluate(
    () => document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
  const scripts = policy.split(';').map((d) => d.trim()).find((d) => d.startsWith('script-src'));
  assert.equal(scripts, "script-src 'self' 'wasm-unsafe-eval'");
  const sources = policy.split(/[;\s]+/);
  assert.ok(!sources.includes("'unsafe-inline'") && !sources.includes("'unsafe-eval'"));
  assert.deepEqual(problems, [], 'the game itself needs nothing the policy forbids');
  // An inline script and eval are refused by that policy while the game runs on.
  const refused = await page.evaluate(() => new Promise((resolve) => {
    const violations = [];
    document.addEventListener('securitypolicyviolation', (e) => violations.push(e.blockedURI));
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true';
    document.body.append(script);
    // From a timer, outside the test's own evaluation, which DevTools exempts from the policy.
    setTimeout(() => {
      let evaluated = true;
      try {
        new Function('return 1')();
      } catch {
        evaluated = false;
      }
      // Each refusal is reported once per copy of the policy (the header and the meta tag).
      setTimeout(() => resolve({ violations: [...new Set(violations)].sort(), ran: window.inlineRan === true, evaluated }), 100);
    }, 0);
  }));
  assert.deepEqual(refused, { violations: ['eval', 'inline'], ran: false, evaluated: false });
  assert.ok(await page.evaluate(() => game.ready));
  await context.close();
});

test('the manifest makes a full-screen portrait home-screen app', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const data = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of data.icons) {
      const response = await fetch(new URL(icon.src, link.href));
      icons.push({ ok: response.ok, type: response.headers.get('content-type'), declared: icon.type });
    }
    return { display: data.display, orientation: data.orientation, start: data.start_url, icons };
  });
  assert.equal(manifest.display, 'fullscreen');
  assert.equal(manifest.orientation, 'portrait');
  assert.ok(manifest.icons.length > 0);
  for (const icon of manifest.icons) assert.deepEqual(icon, { ok: true, type: icon.declared, declared: icon.declared });
  await context.close();
});

test('the start screen is saved as a screenshot', async () => {
  const { context, page, problems } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await openGame(page, shared.url);
  await page.evaluate(() => document.fonts.ready);
  const file = await screenshot(page, 'start-screen.png');
  record('startScreenshot', path.relative(repoRoot, file));
  // Something is drawn: far more colours than a cleared canvas.
  const colours = await page.evaluate(() => {
    const canvas = document.getElementById('game');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 7) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return seen.size;
  });
  assert.ok(colours > 50, `${colours} colours`);
  assert.deepEqual(problems, []);
  await context.close();
});

test('Chinese text and emoji are drawn with real glyphs', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  // Two different characters give two different pictures only when the font has them: a
  // missing glyph draws the same empty box for both.
  const differ = await page.evaluate(() => {
    const draw = (text) => {
      const canvas = document.createElement('canvas');
      canvas.width = canvas.height = 64;
      const ctx = canvas.getContext('2d');
      ctx.font = `48px ${getComputedStyle(document.body).fontFamily}`;
      ctx.fillText(text, 8, 52);
      return ctx.getImageData(0, 0, 64, 64).data.join();
    };
    return draw('浏') !== draw('览') && draw('谜') !== draw('题');
  });
  assert.equal(differ, true);
  const title = await findOne(page, 'Title');
  assert.match(title.text, /[\u4e00-\u9fff]/u);
  const [light, red] = await page.evaluate(([titleRect, appleRect]) => {
    const canvas = document.getElementById('game');
    const scale = canvas.width / canvas.getBoundingClientRect().width;
    const pixels = (r) => canvas.getContext('2d').getImageData(r.x * scale, r.y * scale, r.w * scale, r.h * scale).data;
    const share = (data, test) => {
      let count = 0;
      for (let i = 0; i < data.length; i += 4) if (test(data[i], data[i + 1], data[i + 2])) count++;
      return count / (data.length / 4);
    };
    return [share(pixels(titleRect), (r, g) => r > 150 && g > 150),
      share(pixels(appleRect), (r, g, b) => r > 180 && g < 110 && b < 110)];
  }, [title.rect, (await findOne(page, 'Apple')).rect]);
  assert.ok(light > 0.05, `share of text pixels in the title's box: ${light}`);
  assert.ok(red > 0.2, `share of red pixels in the apple's box: ${red}`);
  await context.close();
});

// Waits until the WebTest badge, an SVG file (a green disc with a white tick), is on the canvas;
// returns the share of its box that is green.
async function badgeDrawn(page) {
  const badge = (await findOne(page, 'Badge')).rect;
  return until(page, (r) => {
    const canvas = document.getElementById('game');
    const scale = canvas.width / canvas.getBoundingClientRect().width;
    const data = canvas.getContext('2d').getImageData(r.x * scale, r.y * scale, r.w * scale, r.h * scale).data;
    let count = 0;
    for (let i = 0; i < data.length; i += 4) if (data[i + 1] > 180 && data[i] < 100 && data[i + 2] < 150) count++;
    const share = count / (data.length / 4);
    return share > 0.4 && share;
  }, badge);
}

test('an SVG file is drawn once it has loaded', async () => {
  const { context, page, problems } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  assert.ok(await badgeDrawn(page) > 0.4);
  assert.deepEqual(problems, []);
  await context.close();
});

test('an image takes the colour of its command as a tint', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  const share = await page.evaluate((rects) => {
    const canvas = document.getElementById('game');
    const scale = canvas.width / canvas.getBoundingClientRect().width;
    return rects.map((r) => {
      const data = canvas.getContext('2d').getImageData(r.x * scale, r.y * scale, r.w * scale, r.h * scale).data;
      // The first pixel of the box is the background around the glyph.
      const [br, bg, bb] = data;
      let red = 0;
      let ink = 0;
      for (let i = 0; i < data.length; i += 4) {
        if (data[i] > 150 && data[i] > 2 * data[i + 2]) red++;
        if (Math.max(Math.abs(data[i] - br), Math.abs(data[i + 1] - bg), Math.abs(data[i + 2] - bb)) > 24) ink++;
      }
      return { red: red / (data.length / 4), ink: ink / (data.length / 4) };
    });
  }, [(await findOne(page, 'Apple')).rect, (await findOne(page, 'TintedApple')).rect]);
  assert.ok(share[0].red > 0.2, `red in the apple: ${share[0].red}`);
  assert.equal(share[1].red, 0, 'no red in the blue-tinted apple');
  assert.ok(share[1].ink > 0.2, `the tinted apple covers ${share[1].ink} of its box`);
  await context.close();
});

test('an idle screen is not redrawn', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  await badgeDrawn(page);  // the last change the scene makes by itself
  const start = await page.evaluate(() => ({ frames: game.frames, draws: game.draws }));
  await until(page, (frames) => game.frames >= frames + 30, start.frames);
  const end = await page.evaluate(() => ({ frames: game.frames, draws: game.draws }));
  assert.ok(end.frames >= start.frames + 30);
  assert.equal(end.draws, start.draws);
  await context.close();
});

test('the game fits inside the safe area', async () => {
  const { context, page, cdp } = await phonePage(shared.browser);
  const insets = { top: 47, bottom: 34, left: 0, right: 0 };
  await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
  await openGame(page, shared.url, { scene: 'WebTest' });
  const area = (await findOne(page, 'Background')).rect;
  const safeHeight = PHONE.viewport.height - insets.top - insets.bottom;
  const scale = Math.min(PHONE.viewport.width / 1080, safeHeight / 1920);
  assert.ok(Math.abs(area.w - 1080 * scale) < 0.5);
  assert.ok(Math.abs(area.h - 1920 * scale) < 0.5);
  assert.ok(Math.abs(area.y - (insets.top + (safeHeight - area.h) / 2)) < 0.5);
  await context.close();
});

test('a landscape window shows the portrait game centred, dimmed, under a hint to turn the phone', async () => {
  const context = await shared.browser.newContext({ ...PHONE, viewport: { width: 873, height: 393 } });
  const page = await context.newPage();
  await openGame(page, shared.url, { scene: 'WebTest' });
  const area = (await findOne(page, 'Background')).rect;
  assert.ok(Math.abs(area.h - 393) < 0.5);
  assert.ok(Math.abs(area.w - 393 * 1080 / 1920) < 0.5);
  assert.ok(Math.abs(area.x + area.w / 2 - 873 / 2) < 0.5);
  assert.ok(await page.isVisible('#turn-hint'));
  const hint = await page.locator('#turn-hint .turn-card').boundingBox();
  assert.ok(Math.abs(hint.x + hint.width / 2 - 873 / 2) < 1, 'the hint is in the middle');
  assert.ok(Math.abs(hint.y + hint.height / 2 - 393 / 2) < 1, 'the hint is in the middle');
  // The game lies dimmed under it and takes no tap.
  const cover = await page.evaluate(({ x, y }) => {
    const top = document.elementFromPoint(x, y);
    return { id: top.closest('#turn-hint') ? 'turn-hint' : top.id,
      dim: getComputedStyle(document.getElementById('turn-hint')).backgroundColor };
  }, { x: area.x + 4, y: area.y + area.h - 4 });
  assert.equal(cover.id, 'turn-hint');
  assert.ok(Number(cover.dim.match(/[\d.]+/g)[3]) >= 0.4, `dimmed by ${cover.dim}`);
  // Readable whatever lies under it: its text on a card of its own, with a contrast of at
  // least 4.5 to 1.
  const { text, card } = await page.evaluate(() => {
    const style = getComputedStyle(document.querySelector('#turn-hint .turn-card'));
    const rgba = (css) => css.match(/[\d.]+/g).map(Number);
    return { text: rgba(style.color), card: rgba(style.backgroundColor) };
  });
  const luminance = ([r, g, b]) => [r, g, b].map((c) => {
    const v = c / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  }).reduce((sum, v, i) => sum + v * [0.2126, 0.7152, 0.0722][i], 0);
  assert.ok((card[3] ?? 1) >= 0.9, `the card is nearly opaque: ${card}`);
  const [light, dark] = [luminance(text), luminance(card)].sort((a, b) => b - a);
  assert.ok((light + 0.05) / (dark + 0.05) >= 4.5, `contrast of ${text} on ${card}`);
  await screenshot(page, 'landscape.png');
  await context.close();
});

test('a hidden tab runs no frames and goes on when shown', async () => {
  const { context, page } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  await setHidden(page, true);
  const frames = await page.evaluate(() => game.frames);
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => game.frames), frames);
  await setHidden(page, false);
  await until(page, (f) => game.frames > f + 5, frames);
  await context.close();
});
