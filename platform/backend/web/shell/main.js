// Boots the game: shows the loading bar while the wasm and the text assets download, starts
// the module, wires the page's events to it and runs the frame loop.
import { Audio } from './audio.js';
import { installAutomation } from './automation.js';
import { DeferredCode } from './deferred_code.js';
import { haptic } from './haptics.js';
import { Motion } from './motion.js';
import { registerServiceWorker, startNewerBuild } from './offline.js';
import { PointerInput, forwardKeys } from './pointer_input.js';
import { Renderer } from './renderer.js';
import { Storage } from './storage.js';

const LEVELS = ['info', 'warning', 'error'];
const canvas = document.getElementById('game');
const loading = document.getElementById('loading');
const log = [];

function addLog(level, text) {
  log.push({ level: LEVELS[level] || 'info', text });
  (level === 2 ? console.error : level === 1 ? console.warn : console.log)(text);
}
const warn = (text) => addLog(1, text);

function showProgress(fraction, text) {
  loading.setAttribute('aria-valuenow', String(Math.round(fraction * 100)));
  loading.querySelector('.loading-fill').style.transform = `scaleX(${fraction})`;
  if (text) loading.querySelector('.loading-text').textContent = text;
}

// Fetches `url`, calling `onBytes(received, total)` as its bytes arrive; the last call has
// received === total, also when the server announced no length.
async function download(url, onBytes) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
  const total = Number(response.headers.get('Content-Length')) || 0;
  if (!response.body || !total) {
    const whole = new Uint8Array(await response.arrayBuffer());
    onBytes(whole.length, whole.length);
    return whole;
  }
  const bytes = new Uint8Array(total);
  const reader = response.body.getReader();
  let received = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    if (received + value.length > total) throw new Error(`${url}: longer than announced`);
    bytes.set(value, received);
    received += value.length;
    onBytes(received, total);
  }
  if (received !== total) onBytes(total, total);
  return received === total ? bytes : bytes.slice(0, received);
}

// The size in bytes of each file the page downloads before the game starts, as the build
// wrote it into the page: `<meta name="download-bytes" content="game.wasm=123 ...">`.
function downloadSizes() {
  const meta = document.querySelector('meta[name="download-bytes"]');
  const sizes = new Map();
  for (const entry of (meta ? meta.content : '').split(/\s+/)) {
    const [name, bytes] = entry.split('=');
    if (name && Number(bytes) > 0) sizes.set(name, Number(bytes));
  }
  return sizes;
}

// Downloads `files` together, filling the bar up to `end` as their bytes arrive. Each file
// weighs on the bar by its size from the build, fixed before any response comes in, so the
// bar only moves forward whichever file reports first.
function downloadAll(files, end) {
  const sizes = downloadSizes();
  const weight = (file) => sizes.get(file) || 1;
  const totalWeight = files.reduce((sum, file) => sum + weight(file), 0);
  const done = new Map(files.map((file) => [file, 0]));
  return Promise.all(files.map((file) => download(file, (received, total) => {
    done.set(file, Math.min(1, received / total));
    let filled = 0;
    for (const [name, fraction] of done) filled += weight(name) * fraction;
    showProgress(end * (filled / totalWeight));
  })));
}

// The desktop's key help in the language the game picks for this browser (Chinese for any
// Chinese, English otherwise).
function localizeKeyHelp() {
  const chinese = /^zh\b/i.test(navigator.language || '');
  for (const part of document.querySelectorAll('#keys [lang]')) part.hidden = part.lang.startsWith('zh') !== chinese;
}

async function boot() {
  localizeKeyHelp();
  if (await startNewerBuild(warn)) return;
  const params = new URLSearchParams(location.search);
  const deferred = new DeferredCode(document.querySelector('meta[name="deferred-code"]').content,
    (text) => addLog(0, text));
  // ?deferred=on-demand leaves the rest of the code until a function of it is first called
  // (the browser tests' slow network).
  const onDemand = params.get('deferred') === 'on-demand';
  // Served by the offline copy (offline.js), the rest comes from there along with the rest of
  // the start, since the network may be gone by the time it would be needed.
  const kept = !onDemand && 'serviceWorker' in navigator && Boolean(navigator.serviceWorker.controller);
  if (kept) deferred.compile();
  // The demonstration scene's entries come after the game's, only when that scene is asked for.
  const packs = params.get('scene') === 'Demo' ? ['assets.pack', 'demo.pack'] : ['assets.pack'];
  const [[wasmBinary, ...packParts], factory] = await Promise.all([
    downloadAll(['game.wasm', ...packs], 0.9),
    import('./game.js'),
  ]);
  const pack = new Uint8Array(packParts.reduce((sum, part) => sum + part.length, 0));
  packParts.reduce((at, part) => (pack.set(part, at), at + part.length), 0);
  showProgress(0.95, 'Starting…');

  const assetUrl = (path) => `assets/${path.split('/').map(encodeURIComponent).join('/')}`;
  const renderer = new Renderer(canvas, { assetUrl, onWarning: warn });
  const audio = new Audio({ clipUrl: (path) => assetUrl(`${path}.mp3`), warn });
  const storage = new Storage(warn, (text) => addLog(0, text));
  const shell = {
    present: (records, strings, r, g, b, a) => renderer.present(records, strings, r, g, b, a),
    viewport: (scale, x, y, width, height) => renderer.setViewport(scale, x, y, width, height),
    log: addLog,
    openUrl: (url) => {
      // noopener: the new tab gets no handle on this page.
      window.open(url, '_blank', 'noopener,noreferrer');
    },
    storageWrite: (key, value) => storage.write(key, value),
    storageKeep: () => storage.keep(),
    // Called from a frame, once the pointers below exist.
    liftPins: () => pointers.liftPins(),
    audio,
    haptic,
  };
  const module = await factory.default({
    wasmBinary,
    shell,
    loadSplitModule: (file, imports, index) => deferred.loadNow(imports, index),
    print: (text) => addLog(0, text),
    // The glue notes each call that loads the deferred code on the spot: no error.
    printErr: (text) => addLog(/^(placeholder function called|instantiated deferred module)/.test(text) ? 0 : 2, text),
  });

  const encoder = new TextEncoder();
  const decoder = new TextDecoder();
  // A NUL-terminated copy of `text` in wasm memory for the duration of fn(ptr).
  const withString = (text, fn) => {
    const bytes = encoder.encode(text);
    const ptr = module._malloc(bytes.length + 1);
    module.HEAPU8.set(bytes, ptr);
    module.HEAPU8[ptr + bytes.length] = 0;
    try {
      return fn(ptr);
    } finally {
      module._free(ptr);
    }
  };
  const readString = (ptr) => {
    const heap = module.HEAPU8;
    let end = ptr;
    while (heap[end]) end++;
    return decoder.decode(heap.subarray(ptr, end));
  };
  if (kept) await deferred.prefetch({ primary: module.asm }, 'from the offline copy, before the start');
  audio.onClipLength = (path, seconds) => withString(path, (p) => module._web_audio_clip_length(p, seconds));
  const automation = installAutomation({ module, readString, withString, canvas, log, audio, renderer });

  for (const [key, value] of storage.entries()) {
    withString(key, (k) => withString(value, (v) => module._web_prefs_put(k, v)));
  }

  // Screen size in device pixels, the safe area (x from the left, y from the bottom) and the
  // player's motion preference.
  const probe = document.getElementById('safe-area-probe');
  const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');
  let devicePixels = null;
  const resize = () => {
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    let width = Math.round(box.width * ratio);
    let height = Math.round(box.height * ratio);
    // The exact device pixels where the browser knows them (emulated pixel ratios report
    // CSS pixels there, so only a size that agrees with the ratio is taken).
    if (devicePixels && Math.abs(devicePixels[0] - box.width * ratio) <= 1 &&
        Math.abs(devicePixels[1] - box.height * ratio) <= 1) {
      [width, height] = devicePixels;
    }
    if (!width || !height) return;
    const style = getComputedStyle(probe);
    const sx = width / box.width;
    const sy = height / box.height;
    const left = parseFloat(style.paddingLeft) * sx;
    const right = parseFloat(style.paddingRight) * sx;
    const top = parseFloat(style.paddingTop) * sy;
    const bottom = parseFloat(style.paddingBottom) * sy;
    module._web_resize(width, height, ratio * 160, left, bottom, width - left - right, height - top - bottom,
      reducedMotion.matches ? 1 : 0);
    renderer.resize(width, height);
    renderer.drawIfDirty();
  };
  new ResizeObserver((entries) => {
    const size = entries[0].devicePixelContentBoxSize;
    devicePixels = size ? [size[0].inlineSize, size[0].blockSize] : null;
    resize();
  }).observe(canvas);
  addEventListener('orientationchange', resize);
  reducedMotion.addEventListener('change', resize);

  const motion = new Motion(window);
  const pointers = new PointerInput(canvas, {
    send: (id, phase, x, y) => module._web_pointer(id, phase, x, y),
    onGesture: () => {
      audio.unlock();
      motion.requestPermission();
    },
  });
  forwardKeys(window, (code, down) => withString(code, (ptr) => module._web_key(ptr, down ? 1 : 0)));
  addEventListener('keydown', () => audio.unlock());

  // The first scene starts on the real screen (its endless animations ask for the motion
  // preference as they start).
  resize();
  const packPtr = module._malloc(pack.length);
  module.HEAPU8.set(pack, packPtr);
  withString(params.get('scene') || '', (scene) => withString(navigator.language || '',
    (language) => withString(location.search,
      (query) => module._web_start(packPtr, pack.length, scene, language, query))));
  resize();

  let frameRequest = 0;
  let stopped = false;
  const frame = (now) => {
    frameRequest = requestAnimationFrame(frame);
    const a = motion.sample(now);
    try {
      module._web_frame(now, a.x, a.y, a.z);
    } catch (error) {
      // A module that failed once is in no state to run more frames.
      cancelAnimationFrame(frameRequest);
      stopped = true;
      addLog(2, `The game stopped: ${error && error.message ? error.message : error}`);
      return;
    }
    automation.frameRan();
    if (renderer.drawIfDirty() && automation.firstFrame()) {
      // After the first frame, so that keeping the files for offline play never competes
      // with the downloads the player waits for.
      registerServiceWorker((text) => addLog(0, text));
      // The rest of the code while the player looks at the first screen.
      if (!onDemand && !deferred.loaded) {
        const idle = window.requestIdleCallback || ((run) => setTimeout(run, 0));
        idle(() => deferred.prefetch({ primary: module.asm }, 'in the background'), { timeout: 1000 });
      }
      loading.classList.add('done');
      setTimeout(() => {
        loading.hidden = true;
      }, 400);
    }
  };
  // A hidden tab runs no frames and plays no sound; it picks up where it was when shown.
  const onVisibility = () => {
    const hidden = document.visibilityState === 'hidden';
    audio.setHidden(hidden);
    if (hidden) {
      cancelAnimationFrame(frameRequest);
      frameRequest = 0;
      pointers.cancelAll();
      module._web_visibility(0);
    } else if (!frameRequest && !stopped) {
      module._web_visibility(1);
      frameRequest = requestAnimationFrame(frame);
    }
  };
  document.addEventListener('visibilitychange', onVisibility);
  if (document.visibilityState !== 'hidden') frameRequest = requestAnimationFrame(frame);
}

boot().catch((error) => {
  addLog(2, `The game could not start: ${error && error.message ? error.message : error}`);
  loading.classList.add('failed');
  showProgress(1, 'Could not load the game. Reload to try again. 加载失败，请刷新重试。');
});
