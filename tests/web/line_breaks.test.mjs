// Line breaking of the renderer (platform/backend/web/shell/renderer.js), headless: no browser,
// only its layout functions on a table of the game's titles. Chinese is written without
// spaces, so a line may break between any two words but never inside one; the words come from
// the runtime's word segmentation (Intl.Segmenter), and without one lines break between any
// two characters. Each character measures 1 here, so a width is a count of characters.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { breakPieces, layoutLines } from '../../platform/backend/web/shell/renderer.js';
import { repoRoot } from './support/harness.mjs';

const measure = (text) => [...text].length;
const words = new Intl.Segmenter('zh', { granularity: 'word' });

// Titles at widths where breaking between characters would cut a word in two.
const TITLES = [
  { text: '适合哪个年龄段的孩子', width: 5, lines: ['适合哪个', '年龄段的', '孩子'] },
  { text: '让大灰狼别那么吓人', width: 6, lines: ['让大灰狼别', '那么吓人'] },
  { text: '数一数，火烈鸟有几条腿？', width: 5, lines: ['数一数，', '火烈鸟有几', '条腿？'] },
  { text: '无论如何，千万别按红色按钮！', width: 6, lines: ['无论如何，', '千万别按红色', '按钮！'] },
  { text: '更多谜题正在路上', width: 5, lines: ['更多谜题', '正在路上'] },
  // A newline of the text stays a break; a closing mark never starts a line.
  { text: '5根蜡烛吹灭了2根，\n蛋糕上还有几根蜡烛？', width: 6, lines: ['5根蜡烛吹灭', '了2根，', '蛋糕上还有几', '根蜡烛？'] },
  // An opening bracket goes down with the word after it; Latin words and spaces as ever.
  { text: '稍微往后仰一点。（电脑上按住 ← 键）', width: 9, lines: ['稍微往后仰一点。', '（电脑上按住 ←', '键）'] },
  { text: 'Drag the title into the box', width: 12, lines: ['Drag the', 'title into', 'the box'] },
  // The double dash "——" is one mark: never half at a line's end and half at the next's start.
  { text: '藏在羽毛里——火烈鸟当然有2条腿！', width: 6, lines: ['藏在羽毛里', '——火烈鸟', '当然有2条', '腿！'] },
];

test('titles break between words, never inside one', () => {
  for (const { text, width, lines } of TITLES) {
    assert.deepEqual(layoutLines(text, true, width, measure), lines, `${text} at ${width}`);
  }
});

// Without a segmenter a line may break between any two characters, but the punctuation rules
// still hold.
const WITHOUT_SEGMENTER = [
  { text: '适合哪个年龄段的孩子', width: 5, lines: ['适合哪个年', '龄段的孩子'] },
  { text: '数一数，火烈鸟有几条腿？', width: 5, lines: ['数一数，火', '烈鸟有几条', '腿？'] },
  { text: '（电脑上按住键）', width: 2, lines: ['（电', '脑上', '按住', '键）'] },
  { text: '羽毛里——火烈鸟', width: 4, lines: ['羽毛里', '——火烈', '鸟'] },
];

test('without a word segmentation, lines break between characters, punctuation kept with its word', () => {
  for (const { text, width, lines } of WITHOUT_SEGMENTER) {
    assert.deepEqual(layoutLines(text, true, width, measure, null), lines, `${text} at ${width}`);
  }
});

// Every Chinese text of the game, at widths of a narrow label to a wide one: each line ends
// where a word ends.
test('no Chinese text of the game breaks inside a word at any width', () => {
  const tables = ['Chinese.json', 'Play_Chinese.json'].map((file) =>
    JSON.parse(readFileSync(path.join(repoRoot, 'assets/Localization', file), 'utf8')));
  const texts = tables.flatMap((table) => Object.values(table)).filter((t) => /[\u4e00-\u9fff]/u.test(t));
  assert.ok(texts.length > 20);
  for (const text of texts) {
    const longestWord = Math.max(...breakPieces(text).map(measure));
    for (let width = Math.max(longestWord, 6); width <= 16; width += 5) {
      const lines = layoutLines(text, true, width, measure);
      assert.equal(lines.join('').replace(/\s/gu, ''), text.replace(/\s/gu, ''), 'nothing lost');
      let at = 0;
      const flat = text.replace(/\n/gu, '');
      const ends = new Set([...words.segment(flat)].map((s) => s.index + s.segment.length));
      for (const line of lines.slice(0, -1)) {
        at = flat.indexOf(line, at) + line.length;
        assert.ok(ends.has(at) || /\s/u.test(flat[at] ?? ''), `"${text}" at ${width} breaks inside a word after "${line}"`);
      }
    }
  }
});

// Titles, summaries and bubbles of levels 11 to 20 at the widths, in Chinese characters, that
// their labels hold on phones from 360 to 430 CSS px wide: no line is left with only one or
// two characters of the text.
const HELD = { Title: [10, 13], TipBack: [9, 12], Summary: [14, 17] };

test('no line of a Chinese title, summary or bubble is left with one or two characters', () => {
  const table = JSON.parse(readFileSync(path.join(repoRoot, 'assets/Localization/Play_Chinese.json'), 'utf8'));
  const keys = Object.keys(table).filter((key) => /^(Title|Summary|TipBack)_(1[1-9]|20)$/u.test(key) && table[key]);
  assert.ok(keys.length > 15);
  const letters = (line) => (line.match(/[\p{L}\p{N}]/gu) ?? []).length;
  for (const key of keys) {
    const [narrow, wide] = HELD[key.split('_')[0]];
    for (let width = narrow; width <= wide; width += 1) {
      for (const line of layoutLines(table[key], true, width, measure)) {
        assert.ok(letters(line) > 2, `${key} "${table[key]}" at ${width} leaves "${line}" alone`);
      }
    }
  }
});
