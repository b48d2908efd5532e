// The platform demonstration scene (?scene=Demo) on a phone: what only a browser shows. A
// panel sliding in and out, a button shrinking under a real finger, a long Chinese text
// wrapping inside its box as the canvas draws it, and the language switch changing every
// text at once. Screenshots of the scene in both languages go to test-artifacts/.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  center, findOne, frames, noErrors, openGame, phonePage, repoRoot, screenshot, sharedBrowser, steadyFrames, tap, touch, until,
  watchWhile,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

const table = (language) => JSON.parse(
  readFileSync(path.join(repoRoot, 'assets/Localization', `${language}.json`), 'utf8'));

async function openDemo(locale, initScript) {
  const opened = await phonePage(shared.browser, { locale, initScript });
  await openGame(opened.page, shared.url, { scene: 'Demo' });
  await frames(opened.page, 30);  // the typewriter and the first layout settle
  return opened;
}



test('the panel slides up from the bottom edge and back down', async () => {
  // Frame by frame as a phone shows it: a busy machine's long frames would take the half-second
  // slide in a jump or two.
  const { context, page, problems } = await openDemo('en-US', steadyFrames);
  // The reference area's bottom edge on the page.
  const area = (await findOne(page, 'Canvas/Background')).rect;
  const bottom = area.y + area.h;
  assert.equal((await findOne(page, 'Canvas/Sheet')).active, false);

  // Every frame's rectangle of the sheet from the tap until it has settled: ten frames without
  // a change once it has moved (the tap that starts the slide may come many frames after the
  // watch begins).
  const watch = () => page.evaluate(() => new Promise((resolve) => {
    const seen = [];
    let still = 0;
    let moved = false;
    const sample = () => {
      const [sheet] = game.find('Canvas/Sheet');
      const last = seen[seen.length - 1];
      if (sheet.active) seen.push(sheet.rect.y);
      const now = seen[seen.length - 1];
      if (last !== undefined && now !== last) moved = true;
      still = moved && now === last ? still + 1 : 0;
      if (still >= 10 || seen.length > 600) resolve(seen.length ? seen : [null]);
      else requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  }));

  const showing = watch();
  await tap(page, 'ViewCard/PanelButton');
  const up = await showing;
  const rest = await findOne(page, 'Canvas/Sheet');
  // At rest its lower part lies below the game area's bottom edge (its lower corners hide there).
  assert.ok(rest.rect.y > area.y + area.h / 2 && rest.rect.y < bottom, `rest ${rest.rect.y}`);
  assert.ok(rest.rect.y + rest.rect.h > bottom);
  // It came from below the screen, rising every frame, through several places in between.
  assert.ok(up[0] > rest.rect.y + 20, `first ${up[0]}, rest ${rest.rect.y}`);
  for (let i = 1; i < up.length; i++) assert.ok(up[i] <= up[i - 1], `frame ${i}: ${up[i - 1]} -> ${up[i]}`);
  const between = new Set(up.filter((y) => y > rest.rect.y + 1 && y < up[0] - 1));
  assert.ok(between.size >= 3, `positions on the way: ${[...between]}`);
  await screenshot(page, 'demo-panel.png');

  const hiding = watch();
  await tap(page, 'Sheet/CloseButton');
  const down = await hiding;
  for (let i = 1; i < down.length; i++) assert.ok(down[i] >= down[i - 1], `frame ${i}: ${down[i - 1]} -> ${down[i]}`);
  assert.ok(down.some((y) => y > rest.rect.y + 20), `hiding: ${down}`);
  await until(page, () => !game.find('Canvas/Sheet')[0].active);

  // The popup by name, for the record.
  await tap(page, 'ViewCard/PopupButton');
  await until(page, () => game.find('DemoPopup/CloseButton').some((o) => o.active));
  await frames(page, 30);
  await screenshot(page, 'demo-popup.png');
  await noErrors(page, problems, { warnings: true });
  await context.close();
});

test('a button shrinks while the finger is on it and counts the click when lifted', async () => {
  const { context, page, cdp, problems } = await openDemo('en-US');
  const restRect = (await findOne(page, 'ButtonCard/TapButton')).rect;
  assert.equal((await findOne(page, 'ButtonCard/Count')).text, '0');
  const at = center(restRect);

  await touch(cdp, 'touchStart', [{ id: 1, ...at }]);
  const pressed = await until(page, (w) => {
    const [b] = game.find('ButtonCard/TapButton');
    return b.rect.w < w * 0.97 && b.rect;
  }, restRect.w);
  // It shrinks about its centre, and nothing is counted before the finger lifts.
  assert.ok(Math.abs(center(pressed).x - at.x) < 1 && Math.abs(center(pressed).y - at.y) < 1);
  assert.ok(pressed.h < restRect.h);
  await frames(page, 20);
  const held = (await findOne(page, 'ButtonCard/TapButton')).rect;
  assert.ok(held.w < restRect.w * 0.97, 'still small while held');
  assert.equal((await findOne(page, 'ButtonCard/Count')).text, '0');

  await touch(cdp, 'touchEnd', [{ id: 1, ...at }]);
  await until(page, () => game.find('ButtonCard/Count')[0].text === '1');
  await until(page, (w) => Math.abs(game.find('ButtonCard/TapButton')[0].rect.w - w) < 0.5, restRect.w);
  await noErrors(page, problems, { warnings: true });
  await context.close();
});

// The dark pixels of the game's canvas in and around a CSS rectangle: their extent, in CSS
// pixels, and how many of them lie outside `inner`.
function inkAround(page, outer, inner) {
  return page.evaluate(({ outer, inner }) => {
    const canvas = document.querySelector('canvas');
    const box = canvas.getBoundingClientRect();
    const sx = canvas.width / box.width;
    const sy = canvas.height / box.height;
    const x0 = Math.floor((outer.x - box.left) * sx);
    const y0 = Math.floor((outer.y - box.top) * sy);
    const w = Math.ceil(outer.w * sx);
    const h = Math.ceil(outer.h * sy);
    const data = canvas.getContext('2d').getImageData(x0, y0, w, h).data;
    const ink = { left: Infinity, right: -Infinity, top: Infinity, bottom: -Infinity, outside: 0, count: 0 };
    for (let y = 0; y < h; y++) {
      for (let x = 0; x < w; x++) {
        const i = (y * w + x) * 4;
        if (data[i] + data[i + 1] + data[i + 2] > 300) continue;  // light: background
        const cx = box.left + (x0 + x + 0.5) / sx;
        const cy = box.top + (y0 + y + 0.5) / sy;
        ink.count++;
        ink.left = Math.min(ink.left, cx);
        ink.right = Math.max(ink.right, cx);
        ink.top = Math.min(ink.top, cy);
        ink.bottom = Math.max(ink.bottom, cy);
        if (cx < inner.x || cx > inner.x + inner.w || cy < inner.y || cy > inner.y + inner.h) ink.outside++;
      }
    }
    return ink;
  }, { outer, inner });
}

test('a long Chinese text wraps into lines that stay inside its box', async () => {
  const { context, page, problems } = await openDemo('zh-CN');
  const text = await findOne(page, 'WrapCard/Well/LongText');
  assert.equal(text.text, table('Chinese').Demo_LongText);
  const well = await findOne(page, 'WrapCard/Well');

  const ink = await inkAround(page, well.rect, text.rect);
  assert.ok(ink.count > 500, `ink pixels: ${ink.count}`);
  assert.equal(ink.outside, 0, 'no stroke of the text outside its box');
  // Wrapped, not shrunk onto one line: several lines tall, and the lines fill the width.
  const lineHeight = 36 * (text.rect.w / 412);  // the font size, in CSS pixels
  assert.ok(ink.bottom - ink.top > 3 * lineHeight, `ink ${ink.top}..${ink.bottom}, line ${lineHeight}`);
  assert.ok(ink.right - ink.left > 0.8 * text.rect.w, `ink ${ink.left}..${ink.right} of ${text.rect.w}`);
  await noErrors(page, problems, { warnings: true });
  await context.close();
});

test('the language switch changes every text at once, and both languages look right', async () => {
  const { context, page, problems } = await openDemo('zh-CN');
  const zh = table('Chinese');
  const en = table('English');
  const labels = {
    'Canvas/Title': 'Demo_Title',
    'ButtonCard/TapButton/Label': 'Demo_TapMe',
    'TypewriterCard/SwitchLabel': 'Demo_TypewriterSwitch',
    'WrapCard/Well/LongText': 'Demo_LongText',
    'ViewCard/PanelButton/Label': 'Demo_Panel',
    'DragCard/Caption': 'Demo_DragHint',
    'HoldCard/HoldButton/Label': 'Demo_HoldMe',
    'FeedbackCard/SoundButton/Label': 'Demo_Sound',
  };
  const texts = () => page.evaluate((queries) => queries.map((q) => game.find(q)[0].text),
    Object.keys(labels));
  // Taps the language button `query` and returns, from the first frame in which any label
  // changed from its text in the table `from`, every label and the typewriter's story: looked at in the page after every frame,
  // as the story types in within seconds, which a busy machine's round trips could outlast.
  const switchTo = (query, from) => watchWhile(page, () => tap(page, query), (s, last) => {
    const now = s.queries.map((q) => game.find(q)[0].text);
    const changed = now.some((text, i) => text !== s.before[i]);
    return (changed || last) && { texts: now, story: game.find('TypewriterCard/Story')[0].text };
  }, { queries: Object.keys(labels), before: Object.values(labels).map((key) => from[key]) });

  assert.deepEqual(await texts(), Object.values(labels).map((key) => zh[key]));
  await frames(page, 60);
  await screenshot(page, 'demo-zh.png');

  // In the frame the first label changes, every label, the hidden panel's included, reads
  // English.
  const english = await switchTo('Canvas/English', zh);
  assert.deepEqual(english.texts, Object.values(labels).map((key) => en[key]));
  assert.equal(await page.evaluate(() => game.prefs().Language), 'English');
  // The typewriter types the new text from its first letter.
  assert.ok(english.story.length < en.Demo_TypewriterText.length, `typed so far: ${english.story}`);
  assert.ok(en.Demo_TypewriterText.startsWith(english.story));
  await until(page, (full) => game.find('TypewriterCard/Story')[0].text === full, en.Demo_TypewriterText);
  await frames(page, 30);
  await screenshot(page, 'demo-en.png');

  assert.deepEqual((await switchTo('Canvas/Chinese', en)).texts, Object.values(labels).map((key) => zh[key]));
  assert.equal(await page.evaluate(() => game.prefs().Language), 'Chinese');
  await noErrors(page, problems, { warnings: true });
  await context.close();
});
