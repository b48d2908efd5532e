// Small canvases laid over the page's canvas, pixel for pixel, where the picture keeps
// changing (a pulsing sprite, a ticking counter). Drawing there leaves the big canvas alone,
// and a big canvas that is drawn on at all costs the browser a copy of all its pixels each
// frame, however little of it changed. A patch shows the truth inside its box; the big
// canvas shows it everywhere else. Folding copies a patch back and takes it away.

// A patch is widened by this many device pixels around what changed, so that a picture
// pulsing a little more next frame still fits.
const MARGIN = 24;
// A patch covers at most this share of the canvas; at most PATCHES are shown, never over
// one another. Beyond that the big canvas is drawn.
const MOST = 0.2;
const PATCHES = 3;

const contains = (a, b) => a[0] <= b[0] && a[1] <= b[1] && a[2] >= b[2] && a[3] >= b[3];
const overlaps = (a, b) => a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3];
const sameBox = (a, b) => a === b || (a && b && a[0] === b[0] && a[1] === b[1] && a[2] === b[2] && a[3] === b[3]);
const area = (a) => (a[2] - a[0]) * (a[3] - a[1]);
const union = (a, b) => [Math.min(a[0], b[0]), Math.min(a[1], b[1]), Math.max(a[2], b[2]), Math.max(a[3], b[3])];

// The fewest device pixels whose CSS length the browser's layout holds exactly (it counts
// in 1/64 CSS px): 11 at a pixel ratio of 2.75 (4 CSS px), 3 at 3, 1 at 1 or 2; 0 when none
// up to 64. A patch whose edges are off that grid is shown stretched by a pixel.
export function gridStep(ratio) {
  for (let n = 1; n <= 64; n++) {
    const units = (n / ratio) * 64;
    if (Math.abs(units - Math.round(units)) < 1e-6) return n;
  }
  return 0;
}

export class PatchSet {
  // `canvas`: the page's canvas, in the document.
  constructor(canvas) {
    this.canvas = canvas;
    this.patches = [];
    // The pixel ratio last seen and its grid step (gridStep).
    this.ratio = 0;
    this.step = 0;
  }

  // Where to paint `damage` (boxes in device pixels of the page's canvas): a list of
  // {patch, rects}, each patch painted in its rects (the whole of a patch newly placed, whose
  // old picture is folded first onto `context`, the page's), or null when the patches cannot
  // take it all (nothing changed then).
  plan(damage, context) {
    const { width, height } = this.canvas;
    // Found again only when the pixel ratio changes (a zoom, another screen), not every frame.
    const ratio = window.devicePixelRatio || 1;
    if (ratio !== this.ratio) {
      this.ratio = ratio;
      this.step = gridStep(ratio);
    }
    const step = this.step;
    if (!step) return null;
    const down = (v) => Math.floor(v / step) * step;
    const up = (v) => Math.ceil(v / step) * step;
    // Widened, and rounded out to the grid (past the canvas's far edges by less than a step,
    // off the screen).
    const widen = (b) => [down(Math.max(0, b[0] - MARGIN)), down(Math.max(0, b[1] - MARGIN)),
      up(Math.min(width, b[2] + MARGIN)), up(Math.min(height, b[3] + MARGIN))];
    const fits = (b) => area(b) <= MOST * width * height;
    // Each patch's box after this frame (by index in this.patches), and the rects it paints.
    const next = this.patches.map((p) => p.box);
    const rects = this.patches.map(() => null);
    const free = (box, self) => next.every((other, k) => k === self || !other || !overlaps(other, box));
    for (const d of damage) {
      const b = [Math.max(0, d[0]), Math.max(0, d[1]), Math.min(width, d[2]), Math.min(height, d[3])];
      if (b[2] <= b[0] || b[3] <= b[1]) continue;
      let target = next.findIndex((box) => box && contains(box, b));
      if (target < 0) {
        // A patch grown over it when that adds little more than a new patch would, else a new
        // one: two small things far apart get two small patches. Only the new part is widened:
        // a patch widened whole each time it grows soon meets its neighbour.
        const alone = widen(b);
        for (let k = 0; k < next.length && target < 0; k++) {
          const grown = next[k] && union(next[k], alone);
          if (grown && fits(grown) && free(grown, k) && area(grown) <= 1.5 * (area(next[k]) + area(alone))) {
            next[k] = grown;
            target = k;
          }
        }
        if (target < 0) {
          if (!fits(alone)) return null;
          // A patch to be made is made only once the whole plan stands.
          let k = next.indexOf(null);
          if (k < 0 && next.length < PATCHES) {
            next.push(null);
            rects.push(null);
            k = next.length - 1;
          }
          if (k < 0 || !free(alone, k)) return null;
          next[k] = alone;
          target = k;
        }
      }
      (rects[target] = rects[target] || []).push(b);
    }
    while (this.patches.length < next.length) this.patches.push(new PatchLayer(this.canvas));
    const work = [];
    this.patches.forEach((patch, k) => {
      if (!rects[k]) return;
      // A box grown to the same edges is no move: the patch keeps its element and picture.
      if (sameBox(next[k], patch.box)) {
        work.push({ patch, rects: rects[k] });
      } else {
        patch.fold(context);
        patch.show(next[k]);
        work.push({ patch, rects: [next[k]] });
      }
    });
    return work;
  }

  // Every patch folded onto `context` (the page's canvas is about to be drawn on).
  foldAll(context) {
    for (const patch of this.patches) patch.fold(context);
  }

  // Every patch hidden (the page's canvas is drawn whole).
  hideAll() {
    for (const patch of this.patches) patch.hide();
  }

  // Whether a patch is shown.
  get shown() {
    return this.patches.some((p) => p.box);
  }
}

export class PatchLayer {
  // `canvas`: the page's canvas, in the document; the patch's elements go right after it.
  constructor(canvas) {
    this.canvas = canvas;
    // Two elements take turns. A desynchronized canvas shows what is drawn on it at once,
    // while a change of its place or size waits for the page's next commit: a patch moved and
    // drawn in the same frame would show its new picture in its old box for a frame. Moved,
    // it is drawn on the other element, still hidden, which appears where it belongs.
    this.elements = [this.makeElement(), this.makeElement()];
    this.element = this.elements[0];
    this.context = this.element.getContext('2d', { desynchronized: true });
    // [x0, y0, x1, y1] in the big canvas's device pixels, or null while no patch is shown.
    this.box = null;
    // What lies under the part that keeps changing, kept by the renderer while the patch stays
    // put (Renderer.backdropFor).
    this.backdrop = null;
  }

  makeElement() {
    const element = document.createElement('canvas');
    element.className = 'patch';
    element.setAttribute('aria-hidden', 'true');
    element.hidden = true;
    // Touches go through to the game's canvas beneath.
    element.style.pointerEvents = 'none';
    element.style.position = 'fixed';
    element.style.imageRendering = 'pixelated';
    this.canvas.after(element);
    return element;
  }

  // Shows the patch at `box` (pixels still to be drawn by the caller), on the element that
  // was not shown last.
  show(box) {
    this.element = this.element === this.elements[0] ? this.elements[1] : this.elements[0];
    this.context = this.element.getContext('2d', { desynchronized: true });
    const w = box[2] - box[0];
    const h = box[3] - box[1];
    if (this.element.width !== w || this.element.height !== h) {
      this.element.width = w;
      this.element.height = h;
    }
    // CSS pixels that land on the big canvas's device pixels exactly (the box is on the grid,
    // the canvas at the page's corner). The canvas's CSS box may be a fraction of a device
    // pixel smaller than its pixels (393 CSS px at 2.75 is 1080.75); it is shown one to one
    // all the same, so the patch is placed by the device's own ratio.
    const page = this.canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const style = this.element.style;
    style.left = `${page.left + box[0] / ratio}px`;
    style.top = `${page.top + box[1] / ratio}px`;
    style.width = `${w / ratio}px`;
    style.height = `${h / ratio}px`;
    this.element.hidden = false;
    this.box = box;
  }

  // Copies what the patch shows onto `context` (the big canvas's) and hides it.
  fold(context) {
    if (!this.box) return;
    context.setTransform(1, 0, 0, 1, 0, 0);
    context.globalAlpha = 1;
    context.drawImage(this.element, this.box[0], this.box[1]);
    this.hide();
  }

  // Hides the patch without copying it (the big canvas is drawn whole).
  hide() {
    this.element.hidden = true;
    this.box = null;
    this.backdrop = null;
  }
}
