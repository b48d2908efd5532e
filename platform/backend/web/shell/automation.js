// window.game: a small, read-only window into the running game for browser tests.
//
//   game.ready          true once the first frame has been drawn
//   game.firstFrameMs   milliseconds from the start of navigation to that frame
//   game.frames         frames run so far (none while the tab is hidden)
//   game.draws          frames drawn so far (only those whose picture changed)
//   game.scene()        the name of the active scene
//   game.find(query)    every object whose name is `query` or whose path ends with it, in
//                       hierarchy order, each as {path, name, active, rect: {x, y, w, h},
//                       text}: active when it is shown (it and all its parents active, and no
//                       view above it hidden), rect in CSS pixels of the page or
//                       null for an object that has none, text the shown text or null
//   game.textLayouts(text)
//                       every text of the last draw list reading `text`, as the renderer
//                       lays it out: {size, lines, width, boxWidth, boxHeight} in CSS pixels
//   game.log()          the log lines so far, each {level: 'info'|'warning'|'error', text}
//   game.prefs()        the preference store as an object (integers as numbers)
//   game.audio()        the sound: {state of the AudioContext, unlocked, oneShots started,
//                       players: {id: {clip, state, loop, volume}}}
//   game.renderCheck(tolerance, screen)
//                       the canvas (with its patch layers), or `screen` (a picture of the page
//                       at the canvas's size, e.g. an ImageBitmap of a screenshot), next to
//                       the last draw list drawn whole and afresh, without cached pictures:
//                       {pixels, differing, largest, where, moving, sprites, patches},
//                       differing counting the pixels where a colour channel differs by more
//                       than `tolerance` (0-255)
//                       and `where` their box in device pixels; `moving` the pixels of moving
//                       pictures (drawn roughly, not compared); `sprites` cached pictures;
//                       `patches` the boxes of the patch layers shown
//   game.splitProfile() in a build made to record which functions ran
//                       (tools/web/record_first_visit.sh): that record as base64; null in
//                       any other build
//
// Tests find things with it and then touch, click and tilt where a player would; nothing here
// plays the game or changes it.
import { offscreenCanvas } from './renderer.js';

// Where a text sits in the draw list's records (platform/backend/web/draw_list_encoder.hpp).
const TEXT_RECORD = { floats: 24, kind: 3 };

export function installAutomation({ module, readString, withString, canvas, log, audio, renderer }) {
  const state = { ready: false, firstFrameMs: null, frames: 0 };
  const call = (name, ...args) => readString(module[name](...args));
  const game = {
    get ready() {
      return state.ready;
    },
    get firstFrameMs() {
      return state.firstFrameMs;
    },
    get frames() {
      return state.frames;
    },
    get draws() {
      return renderer.drawCount;
    },
    scene: () => call('_web_scene'),
    find(query) {
      const found = JSON.parse(withString(String(query), (ptr) => call('_web_find', ptr)));
      const box = canvas.getBoundingClientRect();
      const sx = box.width / canvas.width;
      const sy = box.height / canvas.height;
      for (const item of found) {
        const r = item.rect;
        if (!r) continue;
        item.rect = { x: box.left + r.x * sx, y: box.top + r.y * sy, w: r.w * sx, h: r.h * sy };
      }
      return found;
    },
    // Every text of the last draw list whose words are `text`, laid out as the renderer lays
    // it out (after any shrinking, and the size shared with its group): {size, lines, width,
    // boxWidth, boxHeight}, lengths in CSS pixels.
    textLayouts(text) {
      const r = renderer.records;
      const k = canvas.getBoundingClientRect().width / canvas.width;
      const found = [];
      for (let i = 0, n = 0; i < r.length; i += TEXT_RECORD.floats, n++) {
        if (r[i] !== TEXT_RECORD.kind || renderer.sources[n] !== text || !renderer.view) continue;
        const m = renderer.matrix(r, i, canvas.height);
        const scale = Math.sqrt(Math.abs(m[0] * m[3] - m[1] * m[2]));
        const width = Math.abs(r[i + 7]) * scale;
        const height = Math.abs(r[i + 8]) * scale;
        const layout = renderer.layoutText(renderer.context, text, r[i + 19] * scale, width, height, r[i + 21]);
        found.push({
          size: layout.size * k, lines: [...layout.lines], width: layout.width * k,
          boxWidth: width * k, boxHeight: height * k,
        });
      }
      return found;
    },
    log: () => log.map((line) => ({ ...line })),
    prefs: () => JSON.parse(call('_web_prefs')),
    audio: () => audio.describe(),
    renderCheck(tolerance, screen) {
      const plain = offscreenCanvas(canvas.width, canvas.height);
      renderer.drawPlain(plain);
      const pixels = (c) => c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      let shownPicture = renderer.snapshot();
      if (screen) {
        if (screen.width !== canvas.width || screen.height !== canvas.height) {
          return { size: [screen.width, screen.height], canvas: [canvas.width, canvas.height] };
        }
        shownPicture = offscreenCanvas(canvas.width, canvas.height);
        shownPicture.getContext('2d').drawImage(screen, 0, 0);
      }
      const a = pixels(shownPicture);
      const b = pixels(plain);
      // Pictures that move are drawn roughly until they stop: not compared.
      const moving = renderer.approximate;
      let differing = 0;
      let largest = 0;
      let skipped = 0;
      const where = [Infinity, Infinity, -Infinity, -Infinity];
      for (let k = 0; k < a.length; k += 4) {
        const x = (k / 4) % canvas.width;
        const y = Math.floor(k / 4 / canvas.width);
        if (moving.some((box) => x >= box[0] && x < box[2] && y >= box[1] && y < box[3])) {
          skipped++;
          continue;
        }
        const d = Math.max(Math.abs(a[k] - b[k]), Math.abs(a[k + 1] - b[k + 1]), Math.abs(a[k + 2] - b[k + 2]));
        if (d > tolerance) {
          differing++;
          where.splice(0, 4, Math.min(where[0], x), Math.min(where[1], y), Math.max(where[2], x), Math.max(where[3], y));
        }
        if (d > largest) largest = d;
      }
      // `where`: the device-pixel box of the differing pixels.
      return {
        pixels: a.length / 4, differing, largest, moving: skipped, where: differing ? where : null,
        sprites: renderer.sprites.size,
        patches: renderer.patches ? renderer.patches.patches.filter((p) => p.box).map((p) => p.box) : [],
      };
    },
    splitProfile() {
      const write = module.asm && module.asm.__write_profile;
      if (!write) return null;
      // It returns the record's size, and writes the record when given that much room.
      const size = write(0, 0);
      const ptr = module._malloc(size);
      try {
        write(ptr, size);
        let text = '';
        for (const byte of module.HEAPU8.subarray(ptr, ptr + size)) text += String.fromCharCode(byte);
        return btoa(text);
      } finally {
        module._free(ptr);
      }
    },
  };
  Object.defineProperty(window, 'game', { value: Object.freeze(game), configurable: false });
  return {
    frameRan() {
      state.frames++;
    },
    // Called after every drawn frame; true for the first.
    firstFrame() {
      if (state.ready) return false;
      state.ready = true;
      state.firstFrameMs = performance.now();
      return true;
    },
  };
}
