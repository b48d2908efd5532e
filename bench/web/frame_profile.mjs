// Where a frame of level 1's play view spends its script time: a sampling CPU profile of the
// page's main thread in headless Chromium on the phone viewport, listed by function (the
// page's scripts and game.wasm alike; a build with function names keeps the wasm's readable)
// and by file, in ms per frame. Figures only.
//
//   node bench/web/frame_profile.mjs [--seconds S] [--settle S] [--top N] [--throttle R]
//
// --settle: seconds from the play view's showing to the start of the profile.
import { PHONE, launchBrowser, phonePage, startServer } from '../../tests/web/support/harness.mjs';
import { openPlayView, option } from './play_view.mjs';

const seconds = option('seconds', 5);
const top = option('top', 40);
const throttle = option('throttle', 1);
const settle = option('settle', 1);

// Self time in ms of every node of `profile`, from its samples and their time deltas.
function selfTimes(profile) {
  const self = new Map();
  const { samples, timeDeltas } = profile;
  for (let k = 0; k < samples.length; k++) {
    // A sample's time is the gap to the next one.
    const ms = (k + 1 < timeDeltas.length ? timeDeltas[k + 1] : 0) / 1000;
    self.set(samples[k], (self.get(samples[k]) || 0) + ms);
  }
  return self;
}

function fileOf(url) {
  if (!url) return '';
  const name = url.split('/').pop();
  return name.replace(/-[0-9a-f]{6,}(?=\.)/, '');
}

const site = await startServer();
const browser = await launchBrowser();
try {
  const { context, page, cdp } = await phonePage(browser);
  await openPlayView(page, site.url);
  await new Promise((resolve) => setTimeout(resolve, settle * 1000));
  if (throttle !== 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await cdp.send('Profiler.enable');
  await cdp.send('Profiler.setSamplingInterval', { interval: 100 });
  const frames0 = await page.evaluate(() => game.frames);
  await cdp.send('Profiler.start');
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const { profile } = await cdp.send('Profiler.stop');
  const frames = (await page.evaluate(() => game.frames)) - frames0;
  await context.close();

  const self = selfTimes(profile);
  // Time under each function, itself included, counted once where it calls itself.
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const inclusive = new Map();
  const nameOf = (node) => {
    const { functionName, url, lineNumber } = node.callFrame;
    const file = fileOf(url) || functionName;
    return `${functionName || '(anonymous)'} ${file}${url && !url.includes('wasm') ? `:${lineNumber + 1}` : ''}`;
  };
  const walk = (node, open) => {
    const name = nameOf(node);
    const first = !open.has(name);
    if (first) open.add(name);
    let ms = self.get(node.id) || 0;
    for (const child of node.children || []) ms += walk(nodes.get(child), open);
    if (first) {
      inclusive.set(name, (inclusive.get(name) || 0) + ms);
      open.delete(name);
    }
    return ms;
  };
  walk(profile.nodes[0], new Set());
  const byFunction = new Map();
  const byFile = new Map();
  for (const node of profile.nodes) {
    const ms = self.get(node.id) || 0;
    if (!ms) continue;
    const file = fileOf(node.callFrame.url) || node.callFrame.functionName;
    if (file === '(idle)') continue;
    const name = nameOf(node);
    byFunction.set(name, (byFunction.get(name) || 0) + ms);
    byFile.set(file, (byFile.get(file) || 0) + ms);
  }
  const perFrame = (ms) => (ms / frames).toFixed(4).padStart(8);
  const total = [...byFile.values()].reduce((a, b) => a + b, 0);
  console.log(`Phone viewport ${PHONE.viewport.width} x ${PHONE.viewport.height} at DPR ${PHONE.deviceScaleFactor}, ` +
    `CPU throttle ${throttle}x, ${frames} frames in ${seconds} s`);
  console.log(`\nsampled, not idle: ${perFrame(total)} ms per frame\n\nby file (ms per frame)`);
  for (const [file, ms] of [...byFile].sort((a, b) => b[1] - a[1])) console.log(`  ${perFrame(ms)}  ${file}`);
  console.log(`\nby function, self time (ms per frame), top ${top}`);
  for (const [name, ms] of [...byFunction].sort((a, b) => b[1] - a[1]).slice(0, top)) {
    console.log(`  ${perFrame(ms)}  ${name}`);
  }
  console.log(`\nby function, with what it calls (ms per frame), top ${top}`);
  const skip = /^\((root|idle|program)\) /;
  for (const [name, ms] of [...inclusive].filter(([name]) => !skip.test(name)).sort((a, b) => b[1] - a[1]).slice(0, top)) {
    console.log(`  ${perFrame(ms)}  ${name}`);
  }
  if (process.env.LINES) {
    const re = new RegExp(process.env.LINES);
    const ticks = new Map();
    for (const node of profile.nodes) {
      if (!re.test(nameOf(node))) continue;
      for (const t of node.positionTicks || []) {
        const k = `${node.callFrame.functionName}:${t.line}`;
        ticks.set(k, (ticks.get(k) || 0) + t.ticks);
      }
    }
    console.log([...ticks].sort((a, b) => b[1] - a[1]).slice(0, 40));
  }
} finally {
  await browser.close();
  await site.stop();
}
