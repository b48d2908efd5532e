// Every label of the game's own screens reads against what it sits on, headless (no browser):
// the texts of the play and splash scenes and of their templates, each against the nearest
// flat fill beneath it (its own object's, an ancestor's, or a backdrop that fills its parent
// drawn before it), a translucent text blended over that fill, at least 4.5:1, or 3:1 for large
// text (24 CSS px, or bold from 18.67 px) on the smallest phone we play on. The two price
// labels turn red when the coins fall short: they read in red too.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { repoRoot } from './support/harness.mjs';

const FILES = [
  'assets/Scenes/0_Splash.json', 'assets/Scenes/1_Play.json', 'assets/Prefabs/UI/LevelSelectButton.json',
  'assets/Prefabs/UI/LevelSelectPage.json', 'assets/Prefabs/UI/SignInDay.json', 'assets/Prefabs/Popups/ErrorPopup.json',
  'assets/Prefabs/Widgets/NumberStepper.json',
];
// CSS px per reference unit on a 360 px wide phone (the reference area is 1080 units wide).
const PX_PER_UNIT = 360 / 1080;
const DEFAULT_TEXT = '#2b2d42';
const DEFAULT_FONT = 48;
const RED = '#ff0000';
const PRICES = /PriceTag\/Price$/;

const rgb = (colour) => {
  if (Array.isArray(colour)) return { c: colour.slice(0, 3), a: colour[3] ?? 1 };
  const hex = colour.replace('#', '');
  const c = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16) / 255);
  return { c, a: hex.length >= 8 ? parseInt(hex.slice(6, 8), 16) / 255 : 1 };
};
const luminance = ({ c }) => {
  const [r, g, b] = c.map((v) => (v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4));
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
// The text colour `a` as it shows over the opaque fill `b` (its alpha blended in), against `b`.
const contrast = (a, b) => {
  const text = rgb(a);
  const fill = rgb(b);
  const shown = { c: text.c.map((v, i) => v * text.a + fill.c[i] * (1 - text.a)) };
  const [x, y] = [luminance(shown), luminance(fill)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
};
// An opaque flat backdrop stretched over its whole parent: what its later siblings sit on.
const isBackdrop = (fields) => {
  const rect = fields.RectTransform || {};
  const image = fields.Image;
  const stretched = String(rect.anchorMin) === '0,0' && String(rect.anchorMax) === '1,1' &&
    (!rect.sizeDelta || String(rect.sizeDelta) === '0,0');
  return image && image.color && !image.sprite && rgb(image.color).a >= 0.99 && stretched;
};

// [{path, text colour, fill, px, bold}] for every text over a flat opaque fill.
function labels(file) {
  const found = [];
  const walk = (object, parent, fill) => {
    const at = parent ? `${parent}/${object.name}` : object.name;
    const fields = Object.fromEntries((object.components || []).map((c) => [c.type, c.fields || {}]));
    const image = fields.Image;
    if (image && image.color && !image.sprite && rgb(image.color).a >= 0.99) fill = image.color;
    const text = fields.Text;
    if (text && fill) {
      found.push({ path: at, colour: text.color || DEFAULT_TEXT, fill, px: (text.fontSize || DEFAULT_FONT) * PX_PER_UNIT, bold: !!text.bold });
    }
    let under = fill;
    for (const child of object.children || []) {
      walk(child, at, under);
      const childFields = Object.fromEntries((child.components || []).map((c) => [c.type, c.fields || {}]));
      if (isBackdrop(childFields)) under = childFields.Image.color;
    }
  };
  const data = JSON.parse(readFileSync(path.join(repoRoot, file), 'utf8'));
  for (const object of data.objects || [data.root || data]) walk(object, '', null);
  return found;
}

test('the contrast check tells what reads from what does not', () => {
  assert.ok(Math.abs(contrast('#ffffff', '#000000') - 21) < 1e-9);
  assert.ok(contrast('#ffffff', '#ffb830') < 3);
  assert.ok(contrast('#2b2d42', '#ffffff') > 4.5);
  // Half-transparent white on a deep blue is a grey that no longer reads.
  assert.ok(contrast('#ffffff', '#33377a') > 4.5);
  assert.ok(contrast([1, 1, 1, 0.5], '#33377a') < 4.5);
});

test('every label of the screens reads against its fill on a small phone', () => {
  const poor = [];
  for (const file of FILES) {
    const found = labels(file);
    assert.ok(found.length > 0 || !file.includes('Scenes'), `${file}: labels found`);
    for (const { path: at, colour, fill, px, bold } of found) {
      const large = px >= 24 || (bold && px >= 18.67);
      const needed = large ? 3 : 4.5;
      for (const shown of PRICES.test(at) ? [colour, RED] : [colour]) {
        const ratio = contrast(shown, fill);
        if (ratio < needed) poor.push(`${file} ${at}: ${shown} on ${fill} is ${ratio.toFixed(2)}:1, under ${needed}:1`);
      }
    }
  }
  assert.deepEqual(poor, []);
});
