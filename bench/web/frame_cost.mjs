// The browser benchmark: what a frame of level 1's play view costs in headless Chromium on the
// phone viewport, next to a reference page that only fills its full-size canvas with one colour
// each frame, measured in the same run; and what a first visit downloads. Figures only:
// nothing here is asserted.
//
//   node bench/web/frame_cost.mjs [--seconds S] [--runs N]
//
// Per page and per run: main-thread busy, script, main-thread CPU and renderer CPU in ms per
// frame, frames per second and the share of frames drawn, unthrottled and with the CPU
// throttled 4x (Emulation.setCPUThrottlingRate); the first frame; then bytes raw and gzip of
// every file the game downloads before its first sound.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { PHONE, launchBrowser, phonePage, startServer, until } from '../../tests/web/support/harness.mjs';
import { openPlayView, option } from './play_view.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

const seconds = option('seconds', 3);
const runs = option('runs', 3);

// The reference page: loaded and drawing.
async function openReference(page, url) {
  await page.goto(url);
  await until(page, () => window.game && window.game.ready, null, 30000);
}

async function metrics(cdp) {
  const { metrics: list } = await cdp.send('Performance.getMetrics');
  return Object.fromEntries(list.map((m) => [m.name, m.value]));
}

// Per-frame figures over `seconds` of the page as it is.
async function measure(page, cdp) {
  const counters = () => page.evaluate(() => ({ frames: game.frames, draws: game.draws, now: performance.now() }));
  const m0 = await metrics(cdp);
  const c0 = await counters();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const m1 = await metrics(cdp);
  const c1 = await counters();
  const frames = Math.max(1, c1.frames - c0.frames);
  const perFrame = (name) => (1000 * (m1[name] - m0[name])) / frames;
  return {
    busy: perFrame('TaskDuration'),
    script: perFrame('ScriptDuration'),
    cpu: perFrame('ThreadTime'),
    process: perFrame('ProcessTime'),
    fps: (1000 * (c1.frames - c0.frames)) / (c1.now - c0.now),
    drawn: (c1.draws - c0.draws) / frames,
  };
}

async function measurePage(browser, open, url, onResponse) {
  const { context, page, cdp } = await phonePage(browser);
  if (onResponse) page.on('response', onResponse);
  await open(page, url);
  const firstFrame = await page.evaluate(() => game.firstFrameMs);
  // Let the view settle (titles appearing, the loading bar fading) before measuring.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  await cdp.send('Performance.enable');
  const normal = await measure(page, cdp);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await new Promise((resolve) => setTimeout(resolve, 500));
  const throttled = await measure(page, cdp);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  await context.close();
  return { firstFrame, normal, throttled };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = (values, digits) => {
  const f = (v) => v.toFixed(digits);
  return values.length > 1
    ? `${f(median(values))} (${f(Math.min(...values))}-${f(Math.max(...values))})`
    : f(values[0]);
};

function printFigures(name, results) {
  console.log(`\n${name} (${results.length} run${results.length > 1 ? 's' : ''} of ${seconds} s; median (min-max))`);
  const rows = [
    ['busy ms/frame', 'busy', 2], ['script ms/frame', 'script', 2], ['main CPU ms/frame', 'cpu', 2],
    ['renderer CPU ms/frame', 'process', 2], ['fps', 'fps', 1], ['frames drawn', 'drawn', 2],
  ];
  for (const [label, key, digits] of rows) {
    const normal = spread(results.map((r) => r.normal[key]), digits);
    const throttled = spread(results.map((r) => r.throttled[key]), digits);
    console.log(`  ${label.padEnd(22)} ${normal.padEnd(24)} 4x throttle: ${throttled}`);
  }
  console.log(`  ${'first frame ms'.padEnd(22)} ${spread(results.map((r) => r.firstFrame), 0)}`);
}

const site = await startServer();
const reference = await startServer(path.join(here, 'reference'));
const browser = await launchBrowser();
try {
  console.log(`Phone viewport ${PHONE.viewport.width} x ${PHONE.viewport.height} at DPR ${PHONE.deviceScaleFactor}`);
  const figures = { reference: [], game: [] };
  // What a first visit downloads until its first sound, in order of arrival.
  const downloads = [];
  let heardSound = false;
  const collect = async (response) => {
    const url = new URL(response.url());
    if (url.origin !== new URL(site.url).origin || heardSound) return;
    if (url.pathname.endsWith('.mp3')) {
      heardSound = true;
      return;
    }
    downloads.push(response.body().then((body) => ({ file: url.pathname.slice(1) || 'index.html', body }), () => null));
  };
  // Interleaved, so that a change in the machine's load touches both pages alike.
  for (let run = 0; run < runs; run++) {
    figures.reference.push(await measurePage(browser, openReference, reference.url));
    figures.game.push(await measurePage(browser, openPlayView, site.url, run === 0 ? collect : null));
  }
  printFigures('reference page', figures.reference);
  printFigures('level 1 play view', figures.game);
  const ratio = median(figures.game.map((r) => r.normal.busy)) / median(figures.reference.map((r) => r.normal.busy));
  console.log(`\n  busy per frame, play view / reference page: ${ratio.toFixed(2)}`);

  console.log('\nfirst visit, before any sound: bytes raw, gzip -9');
  let codeGzip = 0;
  let allGzip = 0;
  let deferredGzip = 0;
  for (const entry of (await Promise.all(downloads)).filter(Boolean)) {
    const gzip = gzipSync(entry.body, { level: 9 }).length;
    // The rest of the game's code, fetched once the first screen is up: counted apart.
    const deferred = /^game-[0-9a-f]+\.wasm$/.test(entry.file);
    if (deferred) deferredGzip += gzip;
    else allGzip += gzip;
    if (!deferred && (/\.(wasm|js|html|css)$/.test(entry.file) || entry.file === 'index.html')) codeGzip += gzip;
    console.log(`  ${entry.file.padEnd(40)} ${String(entry.body.length).padStart(9)} ${String(gzip).padStart(9)}`);
  }
  console.log(`  ${'code (wasm, scripts, page, style)'.padEnd(40)} ${''.padStart(9)} ${String(codeGzip).padStart(9)}`);
  console.log(`  ${'everything'.padEnd(40)} ${''.padStart(9)} ${String(allGzip).padStart(9)}`);
  console.log(`  ${'then the rest of the code'.padEnd(40)} ${''.padStart(9)} ${String(deferredGzip).padStart(9)}`);
} finally {
  await browser.close();
  await site.stop();
  await reference.stop();
}
