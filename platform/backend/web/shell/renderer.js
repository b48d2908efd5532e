// Draws the engine's draw list on a Canvas 2D context at the device pixel ratio.
//
// The list arrives as records of FLOATS_PER_COMMAND floats plus a UTF-8 string table
// (layout in platform/backend/web/draw_list_encoder.hpp). The renderer keeps a copy of the
// last list, so it can draw it again without the engine when an image finishes loading or the
// canvas changes size. It draws only when something changed (markDirty / present / viewport).

import { PatchSet } from './patch_layer.js';

const FLOATS_PER_COMMAND = 24;
const KIND_RECT = 0;
const KIND_ELLIPSE = 1;
const KIND_IMAGE = 2;
const KIND_TEXT = 3;
const ALIGN_LEFT = 0;
const ALIGN_RIGHT = 2;
const FLAG_WRAP = 1;
const FLAG_SHRINK = 2;
const FLAG_BOLD = 4;
const FLAG_OVER_BARS = 8;
// Bits from here up: a text's size group (0: none).
const FLAG_GROUP = 4;
const LINE_HEIGHT = 1.25;

const TEXT_FONT = '"Noto Sans", "Noto Sans CJK SC", "Noto Sans CJK", sans-serif';
const EMOJI_FONT = '"Noto Color Emoji", sans-serif';

// Scripts written without spaces between words: CJK ideographs, kana, hangul and full-width
// forms. A line may break inside a run of them, but only between words.
const CJK = /[\u2e80-\u2fff\u3040-\u30ff\u3100-\u31ff\u3400-\u4dbf\u4e00-\u9fff\uac00-\ud7af\uf900-\ufaff\uff00-\uffef]/u;
// Punctuation that must not start a line; it stays with the piece before it.
const NO_LINE_START = /^[\u3001\u3002\uff0c\uff0e\uff1a\uff1b\uff01\uff1f\u300d\u300f\u3011\u300b\u3009\uff09\u2026\u00b7,.;:!?)\]]/u;
// Punctuation that must not end a line; it goes with the piece after it.
const NO_LINE_END = /^[\u300c\u300e\u3010\u300a\u3008\uff08\u201c\u2018(\[]$/u;

const decoder = new TextDecoder();

function css(r, g, b, a) {
  return `rgba(${Math.round(r * 255)},${Math.round(g * 255)},${Math.round(b * 255)},${a})`;
}

// p * q for transforms stored as [a, b, c, d, e, f] (x' = a x + c y + e, y' = b x + d y + f).
function multiply(p, q) {
  return [
    p[0] * q[0] + p[2] * q[1], p[1] * q[0] + p[3] * q[1],
    p[0] * q[2] + p[2] * q[3], p[1] * q[2] + p[3] * q[3],
    p[0] * q[4] + p[2] * q[5] + p[4], p[1] * q[4] + p[3] * q[5] + p[5],
  ];
}

// A rounded rectangle path; older phone browsers lack CanvasRenderingContext2D.roundRect.
function roundedRect(ctx, x, y, w, h, r) {
  if (ctx.roundRect) {
    ctx.roundRect(x, y, w, h, r);
    return;
  }
  ctx.moveTo(x + r, y);
  ctx.arcTo(x + w, y, x + w, y + h, r);
  ctx.arcTo(x + w, y + h, x, y + h, r);
  ctx.arcTo(x, y + h, x, y, r);
  ctx.arcTo(x, y, x + w, y, r);
  ctx.closePath();
}

// The browser's word segmentation where it has one (its dictionary knows Chinese and
// Japanese words); null elsewhere, and then a run without spaces breaks between any two of
// its characters, as browsers do without a dictionary.
const WORDS = typeof Intl !== 'undefined' && typeof Intl.Segmenter === 'function'
  ? new Intl.Segmenter('zh', { granularity: 'word' }) : null;

// The words of a run without spaces, by `segmenter` (null: one piece per character).
function wordsOf(run, segmenter) {
  if (!CJK.test(run)) return [run];
  if (!segmenter) return [...run];
  return [...segmenter.segment(run)].map((s) => s.segment);
}

// Splits text into the pieces a line may break between: words (those of scripts without
// spaces found by `segmenter`, default the browser's), runs of spaces, and newlines.
// Punctuation that may not start a line joins the piece before it; opening brackets and
// quotes join the piece after them; the halves of a double dash stay together.
export function breakPieces(text, segmenter = WORDS) {
  const pieces = [];
  let pendingOpen = '';
  const push = (piece) => {
    const last = pieces.length ? pieces[pieces.length - 1] : null;
    // A dash of two (the Chinese "——") is one mark: its halves never part.
    const dashGoesOn = /^\u2014/u.test(piece) && last !== null && /\u2014$/u.test(last);
    if (dashGoesOn || (NO_LINE_START.test(piece) && last !== null && last !== '\n' && !/^ +$/u.test(last))) {
      pieces[pieces.length - 1] += piece;
    } else if (NO_LINE_END.test(piece)) {
      pendingOpen += piece;
    } else {
      pieces.push(pendingOpen + piece);
      pendingOpen = '';
    }
  };
  for (const part of text.split(/(\n|[^\S\n]+)/u)) {
    if (!part) continue;
    if (part === '\n' || /^\s+$/u.test(part)) {
      if (pendingOpen) pieces.push(pendingOpen);
      pendingOpen = '';
      pieces.push(part === '\n' ? '\n' : ' '.repeat([...part].length));
    } else {
      for (const word of wordsOf(part, segmenter)) push(word);
    }
  }
  if (pendingOpen) pieces.push(pendingOpen);
  return pieces;
}

// Lines of `text` no wider than maxWidth (when wrapping), measured with `measure`; words
// found by `segmenter` (default the browser's, see breakPieces).
export function layoutLines(text, wrap, maxWidth, measure, segmenter = WORDS) {
  if (!wrap) return text.split('\n');
  const lines = [];
  let line = '';
  for (const piece of breakPieces(text, segmenter)) {
    if (piece === '\n') {
      lines.push(line.trimEnd());
      line = '';
      continue;
    }
    if (/^ +$/u.test(piece)) {
      if (line) line += piece;
      continue;
    }
    if (!line || measure(line + piece) <= maxWidth) {
      line += piece;
    } else {
      lines.push(line.trimEnd());
      line = piece;
    }
    // A word wider than the whole box breaks between characters.
    while (measure(line) > maxWidth && [...line].length > 1) {
      const chars = [...line];
      let fit = chars.length - 1;
      while (fit > 1 && measure(chars.slice(0, fit).join('')) > maxWidth) fit--;
      lines.push(chars.slice(0, fit).join(''));
      line = chars.slice(fit).join('');
    }
  }
  lines.push(line.trimEnd());
  return lines;
}

// Pixels of cached pictures kept at most (4 bytes each), and pixels around a command's box that
// its anti-aliasing, strokes and glyph ink may touch.
const SPRITE_BUDGET = 16 * 1024 * 1024;
const MARGIN = 3;
// A redraw covering more of the canvas than this is done whole.
const FULL_SHARE = 0.6;

// The size step at or above `scale` device pixels per unit (powers of the square root of two)
// at which a moving picture or text is rasterized once and then drawn scaled.
const sizeStep = (scale) => Math.pow(Math.SQRT2, Math.ceil(2 * Math.log2(scale)));

// The floats of a record that say what is drawn: all but where its source lies in the string
// table (a text before it that grows, a typewriter's, moves that and changes nothing here).
const DRAWN_FLOATS = 22;

function sameRecord(a, i, b, j) {
  for (let k = 0; k < DRAWN_FLOATS; k++) {
    if (a[i + k] !== b[j + k]) return false;
  }
  return true;
}

// Whether two records differ at most in their colours (fill or tint, stroke).
function sameShape(a, i, b, j) {
  for (let k = 0; k < DRAWN_FLOATS; k++) {
    if (a[i + k] !== b[j + k] && !(k >= 9 && k <= 12) && !(k >= 14 && k <= 17)) return false;
  }
  return true;
}

// How a command changed since the last draw: not at all (or its words, for a text: drawn
// exactly), only in colour or alpha (a fade: its key stays, see drawCommand), or in shape or
// place (a move: drawn roughly until it stops).
const STILL = 0;
const RECOLOURED = 1;
const MOVED = 2;

function sameBytes(a, b) {
  if (a.length !== b.length) return false;
  for (let k = 0; k < a.length; k++) {
    if (a[k] !== b[k]) return false;
  }
  return true;
}

// The device-pixel box [x0, y0, x1, y1] covering the points (±hx, ±hy) through `m`, widened by
// `margin` and rounded out to whole pixels.
function boxThrough(m, hx, hy, margin) {
  const ex = Math.abs(m[0] * hx) + Math.abs(m[2] * hy) + margin;
  const ey = Math.abs(m[1] * hx) + Math.abs(m[3] * hy) + margin;
  return [Math.floor(m[4] - ex), Math.floor(m[5] - ey), Math.ceil(m[4] + ex), Math.ceil(m[5] + ey)];
}

const overlaps = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
// Whether `box` meets any of `rects`.
function meetsAny(rects, box) {
  for (let k = 0; k < rects.length; k++) {
    if (overlaps(rects[k], box)) return true;
  }
  return false;
}
const union = (a, b) => [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];
const area = (a) => Math.max(0, a[2] - a[0]) * Math.max(0, a[3] - a[1]);

// Rectangles that changed, merged where they touch, at most a few (beyond that, one).
function addDamage(rects, box) {
  let merged = box;
  for (let k = rects.length - 1; k >= 0; k--) {
    if (overlaps(rects[k], merged)) {
      merged = union(rects[k], merged);
      rects.splice(k, 1);
      k = rects.length;
    }
  }
  rects.push(merged);
  if (rects.length > 8) rects.splice(0, rects.length, rects.reduce(union));
}

// A canvas off the page that draws text as the page's canvas does: fonts are chosen by the
// language, and a canvas outside the document has none of its own.
export function offscreenCanvas(width, height) {
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  canvas.lang = document.documentElement.lang;
  const context = canvas.getContext('2d');
  if ('lang' in context) context.lang = document.documentElement.lang;
  return canvas;
}

export class Renderer {
  // assetUrl(path) -> the URL of a file under assets/; onWarning(text) for a missing image.
  // With `cached` false every frame is drawn whole and every picture and text afresh (the
  // plain path the cached one is checked against).
  constructor(canvas, { assetUrl, onWarning, cached = true }) {
    this.canvas = canvas;
    // Desynchronized: a drawn frame goes to the screen without waiting for the page's next
    // commit, which otherwise copies the whole backing store every frame, however little of
    // it was drawn. Each draw happens within one task, so no half-drawn frame is shown.
    this.context = canvas.getContext('2d', { alpha: false, desynchronized: true });
    this.assetUrl = assetUrl;
    this.onWarning = onWarning;
    this.cached = cached;
    this.records = new Float32Array(0);
    this.spare = null;
    this.strings = new Uint8Array(0);
    this.sources = [];
    this.clear = 'rgb(0,0,0)';
    this.clearOpaque = true;
    this.view = null;  // {scale, x, y, width, height} in device pixels, y from the bottom
    this.images = new Map();
    // The paths of images that have loaded.
    this.ready = new Set();
    this.layouts = new Map();
    this.glyphs = new Map();
    this.tints = new Map();
    // Pictures, glyphs and texts rasterized at their place on the pixel grid, by what they
    // show. Only what two draws in a row show the same way is kept (not what moves): `seen`
    // holds what the last draw drew afresh, `seeing` what this one does.
    this.sprites = new Map();
    this.spritePixels = 0;
    this.seen = new Set();
    this.seeing = new Set();
    // A picture that moves is drawn scaled from a master bitmap (one per picture, tint and
    // size step); its box is drawn exactly once it stays put (`approximate`: those boxes).
    this.masters = new Map();
    this.approximate = [];
    // The command index of each box in `approximate`.
    this.approximateAt = [];
    // Per command of the list being drawn: how it changed since the last draw (STILL...).
    this.moved = new Uint8Array(0);
    // What the canvas shows: the list last drawn and each command's device-pixel box; null
    // when the whole canvas must be drawn again.
    this.shown = null;
    this.dirty = false;
    this.drawCount = 0;
    // The page's canvas gets patch layers for what keeps changing (not a canvas off the page,
    // nor the plain path).
    this.patches = cached && canvas.isConnected ? new PatchSet(canvas) : null;
    this.idleFrames = 0;
  }

  // The engine's new draw list (views into wasm memory, copied here).
  present(records, strings, r, g, b, a) {
    const last = this.records;
    const lastSources = this.sources;
    const sameTable = sameBytes(strings, this.strings);
    // Two copies take turns: the one before last is free once a later list has been drawn.
    let copy = this.spare;
    if (!copy || copy.length !== records.length || (this.shown && copy === this.shown.records)) {
      copy = new Float32Array(records.length);
    }
    copy.set(records);
    this.spare = last;
    this.records = copy;
    if (!sameTable) this.strings = strings.slice();
    this.sources = [];
    for (let i = 0, n = 0; i < this.records.length; i += FLOATS_PER_COMMAND, n++) {
      const offset = this.records[i + 22];
      const length = this.records[i + 23];
      if (sameTable && i < last.length && last[i + 22] === offset && last[i + 23] === length) {
        this.sources.push(lastSources[n]);
      } else {
        this.sources.push(decoder.decode(this.strings.subarray(offset, offset + length)));
      }
    }
    this.shareGroupSizes();
    const clear = css(r, g, b, a);
    if (clear !== this.clear) this.shown = null;
    this.clear = clear;
    this.clearOpaque = a >= 1;
    this.dirty = true;
  }

  // Texts of one size group (the flags above FLAG_GROUP) are drawn at the smallest size any
  // of them shrinks to: their records' font size is lowered to it in this copy of the list,
  // so every cache below sees the size drawn.
  shareGroupSizes() {
    const r = this.records;
    let smallest = null;
    const fitted = (i, n) => {
      const unit = Math.sqrt(Math.abs(r[i + 1] * r[i + 4] - r[i + 2] * r[i + 3]));
      const scale = (this.view ? this.view.scale : 1) * unit;
      if (!(scale > 0)) return Infinity;
      const size = r[i + 19] * scale;
      const layout = this.layoutText(this.context, this.sources[n], size, Math.abs(r[i + 7]) * scale,
        Math.abs(r[i + 8]) * scale, r[i + 21]);
      // A shade below the size found, so that the lowered size fits again as it is.
      return layout.size < size ? (layout.size / scale) * 0.999 : r[i + 19];
    };
    for (let i = 0, n = 0; i < r.length; i += FLOATS_PER_COMMAND, n++) {
      const group = r[i + 21] >> FLAG_GROUP;
      if (group === 0 || r[i] !== KIND_TEXT || !this.sources[n]) continue;
      smallest ??= new Map();
      smallest.set(group, Math.min(smallest.get(group) ?? Infinity, fitted(i, n)));
    }
    if (!smallest) return;
    for (let i = 0; i < r.length; i += FLOATS_PER_COMMAND) {
      const group = r[i + 21] >> FLAG_GROUP;
      if (group !== 0 && r[i] === KIND_TEXT) r[i + 19] = Math.min(r[i + 19], smallest.get(group) ?? Infinity);
    }
  }

  setViewport(scale, x, y, width, height) {
    this.view = { scale, x, y, width, height };
    this.shown = null;
    this.dirty = true;
  }

  // Sets the canvas's backing store to `width` x `height` device pixels.
  resize(width, height) {
    if (this.canvas.width === width && this.canvas.height === height) return;
    this.canvas.width = width;
    this.canvas.height = height;
    this.shown = null;
    this.dirty = true;
  }

  // Everything is drawn again on the next frame.
  markDirty() {
    this.shown = null;
    this.dirty = true;
  }

  // Draws when something changed since the last draw; returns whether it drew.
  drawIfDirty() {
    if (!this.dirty || !this.view) {
      // Once nothing has changed for a frame, the patches go back into the page's canvas, so
      // that the canvas alone shows the picture again.
      if (this.patches && this.patches.shown && ++this.idleFrames > 1) this.patches.foldAll(this.context);
      return false;
    }
    this.dirty = false;
    return this.draw();
  }

  // Draws the last list on the canvas: whole, or only where it differs from what the canvas
  // shows. Returns whether a pixel was painted.
  draw() {
    const { width, height } = this.canvas;
    const r = this.records;
    const count = r.length / FLOATS_PER_COMMAND;
    const matrices = new Array(count);
    const boxes = new Array(count);
    const shown = this.cached ? this.shown : null;
    if (this.moved.length < count) this.moved = new Uint8Array(count * 2);
    const moved = this.moved;
    // An unchanged command keeps its matrix and box (the same objects) from the last draw. A
    // command that changed while the canvas keeps its picture moves, and is drawn roughly: a
    // picture, or a text that still reads the same (a text that changes its words is drawn
    // exactly).
    for (let i = 0, n = 0; n < count; i += FLOATS_PER_COMMAND, n++) {
      const sameSource = shown && n < shown.boxes.length && this.sources[n] === shown.sources[n];
      const same = sameSource && sameRecord(r, i, shown.records, i);
      moved[n] = !shown || same || !(sameSource || r[i] !== KIND_TEXT) ? STILL
        : n < shown.boxes.length && sameShape(r, i, shown.records, i) ? RECOLOURED : MOVED;
      // A box measured roughly while its command moved is measured exactly once it stops.
      const kept = same && !(shown.boxes[n] && shown.boxes[n].rough);
      matrices[n] = kept ? shown.matrices[n] : this.matrix(r, i, height);
      boxes[n] = kept ? shown.boxes[n] : this.boxOf(this.context, r, i, matrices[n], this.sources[n], moved[n] === MOVED);
    }
    const view = this.view;
    const viewBox = [Math.floor(view.x), Math.floor(height - view.y - view.height),
      Math.ceil(view.x + view.width), Math.ceil(height - view.y)];
    const overBars = (n) => (r[n * FLOATS_PER_COMMAND + 21] & FLAG_OVER_BARS) !== 0 ||
      (shown && n * FLOATS_PER_COMMAND < shown.records.length &&
        (shown.records[n * FLOATS_PER_COMMAND + 21] & FLAG_OVER_BARS) !== 0);
    let damage = null;
    const settling = this.approximate;
    // The commands that differ from what the canvas shows: changed, or drawn roughly last time.
    const changed = this.approximateAt;
    this.approximate = [];
    this.approximateAt = [];
    if (shown) {
      damage = [];
      for (const box of settling) addDamage(damage, box);
      const shownCount = shown.boxes.length;
      const damaged = (box, n) => {
        if (box && (overlaps(box, viewBox) || overBars(n))) addDamage(damage, box);
      };
      for (let n = 0; n < Math.max(count, shownCount); n++) {
        if (n < count && n < shownCount && boxes[n] === shown.boxes[n]) continue;
        changed.push(n);
        if (n < shownCount) damaged(shown.boxes[n], n);
        if (n < count) damaged(boxes[n], n);
      }
      const covered = damage.reduce((sum, box) => sum + area(box), 0);
      if (covered > FULL_SHARE * area(viewBox)) damage = null;
    }
    this.shown = { records: r, sources: this.sources, matrices, boxes };
    if (damage && !damage.length) return false;
    [this.seen, this.seeing] = [this.seeing, this.seen];
    this.seeing.clear();
    this.idleFrames = 0;
    // Where to paint: patches when all that changed fits in them (a patch newly placed is
    // painted whole), else the page's canvas, onto which the patches are folded first.
    const plan = this.patches && damage ? this.patches.plan(damage, this.context) : null;
    if (plan) {
      for (const { patch, rects } of plan) {
        const under = this.backdropFor(patch, changed, matrices, boxes, shown);
        this.paint(patch.context, -patch.box[0], -patch.box[1], rects, matrices, boxes, under);
      }
    } else {
      if (this.patches && damage) this.patches.foldAll(this.context);
      else if (this.patches) this.patches.hideAll();
      this.paint(this.context, 0, 0, damage, matrices, boxes);
    }
    // What was drawn roughly is drawn again exactly next frame, even if nothing else changes.
    if (this.approximate.length) this.dirty = true;
    this.drawCount++;
    return true;
  }

  // What lies under the changing part of `patch`: a canvas of the patch's size holding the
  // commands before the first of the `changed` ones whose box (now or as last drawn) meets the
  // patch, so that a patch where only something on top changes copies them instead of
  // painting them again. Made once the same commands have stayed unchanged two draws in a
  // row; dropped when one of them changes, and when the patch moves or goes
  // (PatchLayer.hide). Only over an opaque clear colour is a copy what painting gives.
  // Returns {canvas, upto, box} or null.
  backdropFor(patch, changed, matrices, boxes, shown) {
    const box = patch.box;
    let first = boxes.length;
    for (const n of changed) {
      const now = boxes[n];
      const before = shown.boxes[n];
      if (n < first && ((now && overlaps(now, box)) || (before && overlaps(before, box)))) first = n;
    }
    let under = patch.backdrop;
    if (under && (under.box !== box || first < under.upto)) under = null;
    if (!under && first > 0 && first === patch.firstChanged && this.clearOpaque) {
      const canvas = offscreenCanvas(box[2] - box[0], box[3] - box[1]);
      this.paint(canvas.getContext('2d'), -box[0], -box[1], [box], matrices, boxes, null, first);
      under = { canvas, upto: first, box };
    }
    patch.backdrop = under;
    patch.firstChanged = first;
    return under;
  }

  // Paints the list's commands that meet `damage` (all of them when null) on `ctx`, whose
  // pixel (0, 0) is the canvas's pixel (-ox, -oy). With `under` (see backdropFor) the damage
  // is filled from its canvas and only the commands from `under.upto` on are painted; with
  // `upto`, only those before it.
  paint(ctx, ox, oy, damage, matrices, boxes, under = null, upto = Infinity) {
    const r = this.records;
    const count = Math.min(r.length / FLOATS_PER_COMMAND, upto);
    const { width, height } = this.canvas;
    const view = this.view;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.save();
    ctx.beginPath();
    if (damage) {
      for (const box of damage) ctx.rect(box[0] + ox, box[1] + oy, box[2] - box[0], box[3] - box[1]);
      ctx.clip();
    } else {
      ctx.rect(0, 0, width, height);
    }
    if (under) {
      ctx.drawImage(under.canvas, under.box[0] + ox, under.box[1] + oy);
    } else {
      ctx.fillStyle = this.clear;
      ctx.fill();
    }
    // Nothing outside the reference area: objects waiting off screen stay hidden in a
    // landscape window or on a tall phone. Commands marked over-bars (ads, modal dimming)
    // are drawn over the whole screen.
    // Where all that is painted lies within the reference area, that clip changes nothing.
    const top = height - view.y - view.height;
    const inside = damage && damage.every((d) => d[0] >= view.x && d[2] <= view.x + view.width &&
      d[1] >= top && d[3] <= top + view.height);
    let clipped = false;
    const clip = (wanted) => {
      if (inside || wanted === clipped) return;
      clipped = wanted;
      if (!wanted) {
        ctx.restore();
        return;
      }
      ctx.save();
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.beginPath();
      ctx.rect(view.x + ox, top + oy, view.width, view.height);
      ctx.clip();
    };
    for (let n = under ? under.upto : 0, i = n * FLOATS_PER_COMMAND; n < count; i += FLOATS_PER_COMMAND, n++) {
      const box = boxes[n];
      if (!box || (damage && !meetsAny(damage, box))) continue;
      clip((r[i + 21] & FLAG_OVER_BARS) === 0);
      this.drawCommand(ctx, r, i, matrices[n], this.sources[n], box, this.moved[n], ox, oy);
    }
    clip(false);
    ctx.restore();
  }

  // A copy of what the screen shows: the page's canvas with the patch on it.
  snapshot() {
    const copy = offscreenCanvas(this.canvas.width, this.canvas.height);
    const ctx = copy.getContext('2d');
    ctx.drawImage(this.canvas, 0, 0);
    for (const patch of this.patches ? this.patches.patches : []) {
      if (patch.box) ctx.drawImage(patch.element, patch.box[0], patch.box[1]);
    }
    return copy;
  }

  // The list drawn whole, every picture and text afresh, on `target` (a canvas of the same
  // size): what the canvas must show.
  drawPlain(target) {
    const plain = new Renderer(target, { assetUrl: this.assetUrl, onWarning: this.onWarning, cached: false });
    plain.images = this.images;
    plain.glyphs = this.glyphs;
    plain.records = this.records;
    plain.sources = this.sources;
    plain.clear = this.clear;
    plain.view = this.view;
    plain.draw();
  }

  // Reference units (y up, origin lower left) to canvas pixels (y down), for the command's
  // box drawn in its own space with y down, centred on the origin.
  matrix(r, i, height) {
    const view = this.view;
    const toCanvas = [view.scale, 0, 0, -view.scale, view.x, height - view.y];
    return multiply(multiply(toCanvas, [r[i + 1], r[i + 2], r[i + 3], r[i + 4], r[i + 5], r[i + 6]]),
      [1, 0, 0, -1, 0, 0]);
  }

  // The device pixels command `i` may paint, or null when it paints none. A text that moves
  // (`rough`) is measured as its master is laid out (see drawScaled), not at its own size.
  boxOf(ctx, r, i, m, source, rough = false) {
    const kind = r[i];
    const hw = Math.abs(r[i + 7]) / 2;
    const hh = Math.abs(r[i + 8]) / 2;
    if (kind === KIND_RECT || kind === KIND_ELLIPSE) {
      const stroke = r[i + 18] > 0 && r[i + 17] > 0;
      if (!(r[i + 12] > 0) && !stroke) return null;
      const scale = Math.sqrt(Math.abs(m[0] * m[3] - m[1] * m[2]));
      return boxThrough(m, hw, hh, MARGIN + (stroke ? r[i + 18] * scale : 0));
    }
    if (kind === KIND_IMAGE) {
      if (!(r[i + 12] > 0) || !source) return null;
      return boxThrough(m, hw, hh, MARGIN);
    }
    if (kind === KIND_TEXT) {
      if (!source || !(r[i + 12] > 0)) return null;
      const scale = Math.sqrt(Math.abs(m[0] * m[3] - m[1] * m[2]));
      if (!(scale > 0)) return null;
      const at = rough ? sizeStep(scale) : scale;
      const [tx, ty] = this.textExtent(ctx, r, i, source, at);
      const box = boxThrough(m, tx, ty, MARGIN);
      box.rough = rough;
      return box;
    }
    return null;
  }

  // Half the width and height, in reference units, that text command `i` may paint when laid
  // out at `scale` device pixels per unit: lines may run past an unwrapped box, and glyphs
  // past their line.
  textExtent(ctx, r, i, source, scale) {
    const hw = Math.abs(r[i + 7]) / 2;
    const hh = Math.abs(r[i + 8]) / 2;
    const layout = this.layoutText(ctx, source, r[i + 19] * scale, hw * 2 * scale, hh * 2 * scale, r[i + 21]);
    const tx = Math.max(hw, layout.width / scale);
    const ty = Math.max(hh, (layout.lines.length * layout.size * LINE_HEIGHT) / 2 / scale) + layout.size / scale;
    return [tx, ty];
  }

  // Draws command `i` (its canvas-pixel matrix `m` and box, how it `moved`) on `ctx`, offset by
  // (ox, oy).
  drawCommand(ctx, r, i, m, source, box, moved, ox, oy) {
    const kind = r[i];
    const at = ox || oy ? [m[0], m[1], m[2], m[3], m[4] + ox, m[5] + oy] : m;
    if (kind === KIND_RECT || kind === KIND_ELLIPSE) {
      this.drawShape(ctx, r, i, at, kind);
      return;
    }
    const draw = kind === KIND_IMAGE ? this.drawImage : this.drawText;
    if (!this.cached || kind === KIND_IMAGE && !source.startsWith('emoji:') && !this.loaded(source)) {
      draw.call(this, ctx, r, i, at, source, r[i + 12]);
      return;
    }
    // A move is drawn roughly; no sprite of this pose is kept nor looked for (it is gone next
    // frame, or it stops and is drawn exactly).
    if (moved === MOVED) {
      this.drawScaled(ctx, r, i, at, source, box, draw);
      return;
    }
    // A sprite holds the command painted at full alpha at its place on the pixel grid (the
    // position's fraction of a pixel is part of the key), so that copying it back is exact.
    // The box of an unchanged command is the same object from draw to draw: it keeps its key.
    if (!box.key) {
      const fx = m[4] - Math.floor(m[4]);
      const fy = m[5] - Math.floor(m[5]);
      box.key = `${kind}|${source}|${r[i + 1].toFixed(4)},${r[i + 2].toFixed(4)},${r[i + 3].toFixed(4)},` +
        `${r[i + 4].toFixed(4)}|${m[0].toFixed(3)},${m[1].toFixed(3)},${m[2].toFixed(3)},${m[3].toFixed(3)}|` +
        `${fx.toFixed(3)},${fy.toFixed(3)}|${r[i + 7]},${r[i + 8]},${r[i + 9]},${r[i + 10]},${r[i + 11]}|` +
        `${r[i + 19]},${r[i + 20]},${r[i + 21]}|${box[2] - box[0]}x${box[3] - box[1]}`;
    }
    const key = box.key;
    let sprite = this.sprites.get(key);
    if (sprite) {
      this.sprites.delete(key);
      this.sprites.set(key, sprite);
    } else if (this.seen.has(key)) {
      sprite = this.makeSprite(r, i, m, source, box, draw);
      this.sprites.set(key, sprite);
      this.spritePixels += sprite.width * sprite.height;
      while (this.spritePixels > SPRITE_BUDGET && this.sprites.size > 1) {
        const [oldest, old] = this.sprites.entries().next().value;
        this.sprites.delete(oldest);
        this.spritePixels -= old.width * old.height;
      }
    } else if (moved === RECOLOURED && kind === KIND_IMAGE) {
      // A picture that only fades keeps its key: from the next draw on it is copied exactly.
      this.seeing.add(key);
      this.drawScaled(ctx, r, i, at, source, box, draw);
      return;
    } else {
      this.seeing.add(key);
      draw.call(this, ctx, r, i, at, source, r[i + 12]);
      return;
    }
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = r[i + 12];
    ctx.drawImage(sprite, box[0] + ox, box[1] + oy);
    ctx.globalAlpha = 1;
  }

  // The picture or text of command `i` scaled from its master: painted once (by `draw`) at the
  // next size step of device pixels per unit, for its box's proportions; a text is laid out
  // once per step too.
  drawScaled(ctx, r, i, m, source, box, draw) {
    const scale = Math.sqrt(Math.abs(m[0] * m[3] - m[1] * m[2]));
    if (!(scale > 0)) return;
    const step = sizeStep(scale);
    const w = Math.abs(r[i + 7]);
    const h = Math.abs(r[i + 8]);
    const text = r[i] === KIND_TEXT;
    const key = `${r[i]}|${source}|${step}|${w.toFixed(2)}x${h.toFixed(2)}|${r[i + 9]},${r[i + 10]},${r[i + 11]}` +
      (text ? `|${r[i + 19]},${r[i + 20]},${r[i + 21]}` : '');
    let master = this.masters.get(key);
    if (!master) {
      const [ex, ey] = text ? this.textExtent(this.context, r, i, source, step) : [w / 2, h / 2];
      master = offscreenCanvas(Math.max(1, Math.ceil(2 * ex * step) + 2 * MARGIN), Math.max(1, Math.ceil(2 * ey * step) + 2 * MARGIN));
      draw.call(this, master.getContext('2d'), r, i, [step, 0, 0, step, master.width / 2, master.height / 2], source, 1);
      if (this.masters.size >= 64) this.masters.delete(this.masters.keys().next().value);
      this.masters.set(key, master);
    }
    const k = 1 / step;
    ctx.setTransform(m[0] * k, m[1] * k, m[2] * k, m[3] * k, m[4], m[5]);
    ctx.globalAlpha = r[i + 12];
    ctx.drawImage(master, -master.width / 2, -master.height / 2);
    ctx.globalAlpha = 1;
    this.approximate.push(box);
    this.approximateAt.push(i / FLOATS_PER_COMMAND);
  }

  makeSprite(r, i, m, source, box, draw) {
    const sprite = offscreenCanvas(Math.max(1, box[2] - box[0]), Math.max(1, box[3] - box[1]));
    const target = sprite.getContext('2d');
    draw.call(this, target, r, i, [m[0], m[1], m[2], m[3], m[4] - box[0], m[5] - box[1]], source, 1);
    return sprite;
  }

  loaded(path) {
    if (this.ready.has(path)) return true;
    const image = this.image(path);
    return image.complete && image.naturalWidth > 0;
  }

  drawShape(ctx, r, i, m, kind) {
    const w = r[i + 7];
    const h = r[i + 8];
    ctx.setTransform(m[0], m[1], m[2], m[3], m[4], m[5]);
    ctx.beginPath();
    if (kind === KIND_ELLIPSE) {
      ctx.ellipse(0, 0, Math.abs(w) / 2, Math.abs(h) / 2, 0, 0, Math.PI * 2);
    } else {
      const radius = Math.max(0, Math.min(r[i + 13], Math.abs(w) / 2, Math.abs(h) / 2));
      if (radius > 0) roundedRect(ctx, -w / 2, -h / 2, w, h, radius);
      else ctx.rect(-w / 2, -h / 2, w, h);
    }
    if (r[i + 12] > 0) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = css(r[i + 9], r[i + 10], r[i + 11], r[i + 12]);
      ctx.fill();
    }
    if (r[i + 18] > 0 && r[i + 17] > 0) {
      ctx.strokeStyle = css(r[i + 14], r[i + 15], r[i + 16], r[i + 17]);
      ctx.lineWidth = r[i + 18];
      ctx.stroke();
    }
  }

  // Images and glyphs take the command's colour as a tint: white leaves them as they are,
  // anything else multiplies them (a pressed button's grey), and alpha fades them.
  drawImage(ctx, r, i, m, source, alpha) {
    if (alpha <= 0 || !source) return;
    const scale = Math.sqrt(Math.abs(m[0] * m[3] - m[1] * m[2]));
    if (!(scale > 0)) return;
    // The box in device pixels; drawn with the rotation and position of `m` only.
    const w = Math.abs(r[i + 7]) * scale;
    const h = Math.abs(r[i + 8]) * scale;
    if (w < 0.5 || h < 0.5) return;
    let paint;
    if (source.startsWith('emoji:')) {
      const glyph = source.slice(6);
      paint = (target, width, height) => this.paintGlyph(target, glyph, width, height);
    } else {
      const image = this.image(source);
      if (!image.complete || !image.naturalWidth) return;
      paint = (target, width, height) => target.drawImage(image, -width / 2, -height / 2, width, height);
    }
    ctx.setTransform(m[0] / scale, m[1] / scale, m[2] / scale, m[3] / scale, m[4], m[5]);
    ctx.globalAlpha = alpha;
    const [tr, tg, tb] = [r[i + 9], r[i + 10], r[i + 11]];
    if (tr > 0.996 && tg > 0.996 && tb > 0.996) {
      paint(ctx, w, h);
    } else {
      const tinted = this.tinted(source, w, h, tr, tg, tb, paint);
      ctx.drawImage(tinted, -w / 2, -h / 2, w, h);
    }
    ctx.globalAlpha = 1;
  }

  // The picture painted into an offscreen canvas of the box's size, multiplied by the tint
  // and cut to the picture's own shape; the last few are kept, since tints change rarely.
  tinted(source, width, height, r, g, b, paint) {
    const w = Math.ceil(width);
    const h = Math.ceil(height);
    const key = `${w}x${h}|${r.toFixed(3)},${g.toFixed(3)},${b.toFixed(3)}|${source}`;
    let canvas = this.tints.get(key);
    if (!canvas) {
      canvas = offscreenCanvas(w, h);
      const t = canvas.getContext('2d');
      t.translate(w / 2, h / 2);
      paint(t, w, h);
      t.globalCompositeOperation = 'multiply';
      t.fillStyle = css(r, g, b, 1);
      t.fillRect(-w / 2, -h / 2, w, h);
      t.globalCompositeOperation = 'destination-in';
      paint(t, w, h);
      if (this.tints.size >= 64) this.tints.delete(this.tints.keys().next().value);
      this.tints.set(key, canvas);
    }
    return canvas;
  }

  // An image file under assets/, loading on first use; the frame is drawn again once it
  // arrives.
  image(path) {
    let image = this.images.get(path);
    if (!image) {
      image = new Image();
      image.decoding = 'async';
      image.onload = () => {
        this.ready.add(path);
        this.tints.clear();
        this.sprites.clear();
        this.masters.clear();
        this.spritePixels = 0;
        this.markDirty();
      };
      image.onerror = () => this.onWarning(`Image "${path}" could not be loaded`);
      image.src = this.assetUrl(path);
      this.images.set(path, image);
    }
    return image;
  }

  // A glyph in the emoji font, its ink filling a box of width x height device pixels centred
  // on the origin of `target`; laid out in device pixels, so it is as crisp as the screen.
  paintGlyph(target, glyph, width, height) {
    const box = this.glyphBox(target, glyph);
    const size = 100 * Math.min(width / box.width, height / box.height);
    if (!(size > 0.5)) return;
    target.fillStyle = '#fff';
    target.font = `${size}px ${EMOJI_FONT}`;
    target.textAlign = 'left';
    target.textBaseline = 'alphabetic';
    const k = size / 100;
    let x = -box.centerX * k;
    let y = -box.centerY * k;
    // The browser puts an upright glyph's pen on a whole pixel, rounding in single precision:
    // a pen near a half pixel lands on either side, depending on where the target's origin
    // is (a cached copy of a picture against the canvas itself). Rounded here, the same pen
    // lands on the same pixel wherever it is drawn.
    const t = target.getTransform();
    if (t.b === 0 && t.c === 0 && t.a !== 0 && t.d !== 0) {
      const px = t.a * x + t.e;
      const py = t.d * y + t.f;
      x += (Math.round(px) - px) / t.a;
      y += (Math.round(py) - py) / t.d;
    }
    target.fillText(glyph, x, y);
  }

  // The ink box of a glyph at 100 px: its size and the offset of its centre from the pen
  // (left-aligned, on the baseline), so that any glyph is drawn filling its box.
  glyphBox(ctx, glyph) {
    let box = this.glyphs.get(glyph);
    if (!box) {
      ctx.font = `100px ${EMOJI_FONT}`;
      ctx.textAlign = 'left';
      ctx.textBaseline = 'alphabetic';
      const metrics = ctx.measureText(glyph);
      const width = metrics.actualBoundingBoxLeft + metrics.actualBoundingBoxRight;
      const height = metrics.actualBoundingBoxAscent + metrics.actualBoundingBoxDescent;
      box = {
        width: width > 0 ? width : 100,
        height: height > 0 ? height : 100,
        centerX: (metrics.actualBoundingBoxRight - metrics.actualBoundingBoxLeft) / 2,
        centerY: (metrics.actualBoundingBoxDescent - metrics.actualBoundingBoxAscent) / 2,
      };
      this.glyphs.set(glyph, box);
    }
    return box;
  }

  drawText(ctx, r, i, m, text, alpha) {
    if (!text || alpha <= 0) return;
    const scale = Math.sqrt(Math.abs(m[0] * m[3] - m[1] * m[2]));
    if (!(scale > 0)) return;
    const w = Math.abs(r[i + 7]) * scale;
    const h = Math.abs(r[i + 8]) * scale;
    const flags = r[i + 21];
    const bold = (flags & FLAG_BOLD) !== 0;
    const layout = this.layoutText(ctx, text, r[i + 19] * scale, w, h, flags);
    ctx.setTransform(m[0] / scale, m[1] / scale, m[2] / scale, m[3] / scale, m[4], m[5]);
    ctx.fillStyle = css(r[i + 9], r[i + 10], r[i + 11], alpha);
    ctx.font = `${bold ? 'bold ' : ''}${layout.size}px ${TEXT_FONT}`;
    ctx.textBaseline = 'middle';
    const align = r[i + 20];
    ctx.textAlign = align === ALIGN_LEFT ? 'left' : align === ALIGN_RIGHT ? 'right' : 'center';
    const x = align === ALIGN_LEFT ? -w / 2 : align === ALIGN_RIGHT ? w / 2 : 0;
    const lineHeight = layout.size * LINE_HEIGHT;
    let y = -((layout.lines.length - 1) * lineHeight) / 2;
    for (const line of layout.lines) {
      ctx.fillText(line, x, y);
      y += lineHeight;
    }
  }

  // Lines and font size (device pixels) for a text box, shrunk until it fits when asked.
  // Cached: text changes far less often than it is drawn.
  layoutText(ctx, text, size, width, height, flags) {
    const key = `${size.toFixed(2)}|${width.toFixed(1)}|${height.toFixed(1)}|${flags}|${text}`;
    let layout = this.layouts.get(key);
    if (layout) return layout;
    const wrap = (flags & FLAG_WRAP) !== 0;
    const weight = (flags & FLAG_BOLD) !== 0 ? 'bold ' : '';
    const linesAt = (s) => {
      ctx.font = `${weight}${s}px ${TEXT_FONT}`;
      return layoutLines(text, wrap, width, (t) => ctx.measureText(t).width);
    };
    const fits = (lines, s) =>
      lines.length * s * LINE_HEIGHT <= height + 0.5 &&
      lines.every((line) => ctx.measureText(line).width <= width + 0.5);
    let lines = linesAt(size);
    if ((flags & FLAG_SHRINK) !== 0 && !fits(lines, size)) {
      // The largest size that fits, by bisection between a floor and the asked size.
      let low = Math.max(1, size / 16);
      let high = size;
      for (let step = 0; step < 10; step++) {
        const mid = (low + high) / 2;
        if (fits(linesAt(mid), mid)) low = mid;
        else high = mid;
      }
      size = low;
      lines = linesAt(size);
    }
    ctx.font = `${weight}${size}px ${TEXT_FONT}`;
    const widest = lines.reduce((most, line) => Math.max(most, ctx.measureText(line).width), 0);
    layout = { size, lines, width: widest };
    if (this.layouts.size > 512) this.layouts.clear();
    this.layouts.set(key, layout);
    return layout;
  }
}
