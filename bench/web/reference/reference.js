// The least a full-screen canvas game can do: its canvas at one pixel per device pixel, filled
// with one colour every frame. Counts frames the way the game's window.game does.
const canvas = document.getElementById('game');
const context = canvas.getContext('2d', { alpha: false });
const state = { ready: false, firstFrameMs: null, frames: 0 };
window.game = {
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
    return state.frames;
  },
};

const frame = (now) => {
  requestAnimationFrame(frame);
  const ratio = window.devicePixelRatio || 1;
  const width = Math.round(canvas.clientWidth * ratio);
  const height = Math.round(canvas.clientHeight * ratio);
  if (canvas.width !== width || canvas.height !== height) {
    canvas.width = width;
    canvas.height = height;
  }
  // The colour moves a little every frame, so every frame really differs.
  context.fillStyle = `hsl(${(now / 20) % 360}, 40%, 30%)`;
  context.fillRect(0, 0, width, height);
  state.frames++;
  if (!state.ready) {
    state.ready = true;
    state.firstFrameMs = performance.now();
  }
};
requestAnimationFrame(frame);
