// Every riddle's two hints, as a player on a small phone reads them in the hint panel: both
// texts at one size (a longer hint does not leave the other in bigger letters), no smaller
// than a phone reads comfortably, and inside their boxes. Both languages, every level of the
// register, bought and watched for with real taps; the panel of the level with the smallest
// hints goes to test-artifacts/.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';
import {
  assertNoErrors, frames, gone, PHONE_SIZES, phoneOfSize, phonePage, playThroughSplash, registeredLevels, repoRoot,
  press, screenshot, settled, sharedBrowser, shown, tap, until, watchRewardVideo,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

// The smallest hint text a 360 x 640 phone shows, in CSS px.
const READABLE_PX = 14;
const LINE_HEIGHT = 1.25;

const texts = (file) => JSON.parse(readFileSync(path.join(repoRoot, 'assets/Localization', file), 'utf8'));
const riddles = registeredLevels().slice(0, -1).map(({ levelNumber }) => levelNumber);

const PANEL = 'TipsContainer/Panel';

// The two hint labels of the panel once both read `hints` and the panel stands still.
async function layoutsOf(page, hints) {
  await until(page, (expected) => expected.every((text, i) =>
    game.find(`Panel/TipText${i + 1}`).some((o) => o.active && o.text === text)), hints);
  await settled(page, `${PANEL}/TipText2`);
  return until(page, (expected) => {
    const found = expected.map((text) => game.textLayouts(text));
    return found.every((f) => f.length === 1) && found.map((f) => f[0]);
  }, hints);
}

// The hint panel opened by the hint button. After a skip the bars go and come back with the
// next level: a tap in that moment may meet the bar on its way out, so it is tried again.
async function openPanel(page) {
  for (let tries = 0; ; tries++) {
    await tap(page, 'BottomBar/HintSlot/TooltipButton');
    try {
      return await shown(page, `${PANEL}/TipButton1`, 3000);
    } catch (error) {
      if (tries === 2) throw error;
    }
  }
}

// On to the next riddle: skipped for coins, or solved where the skip button is the riddle's
// own (its title says so).
async function moveOn(page, cdp, n, table) {
  if (/skip|跳过/i.test(table[`Title_${n}`])) {
    await solveRiddle[n]({ page, cdp });
    await press(page, 'SuccessView/Card/NextButton');
    await shown(page, `LevelArea/Level/Level${n + 1}`);
    // The hints of a level are locked afresh half a second after it opens: bought before
    // then, hint 1 would be locked again (after a skip the bars take that long to return).
    await frames(page, 45);
  } else {
    await press(page, 'BottomBar/SkipButton');
  }
}

async function readEveryHint(locale, table) {
  const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device: phoneOfSize(PHONE_SIZES[0]) });
  await playThroughSplash(page, shared.url, { prefs: { Coins: 9999 } });
  await tap(page, 'HomeView/PlayButton');
  const failures = [];
  let smallest = null;
  for (const n of riddles) {
    await shown(page, `LevelArea/Level/Level${n}`);
    const hints = [table[`Hint1_${n}`], table[`Hint2_${n}`]];
    await openPanel(page);
    await press(page, `${PANEL}/TipButton1`);
    await press(page, `${PANEL}/TipButton2`);
    await watchRewardVideo(page, () => game.find('Panel/TipText2').some((o) => o.active));
    const [one, two] = await layoutsOf(page, hints);
    const where = `${locale} level ${n}`;
    console.log(`# ${where}: ${one.size.toFixed(1)} / ${two.size.toFixed(1)} px`);
    if (Math.abs(one.size - two.size) > 0.01 * one.size) failures.push(`${where}: hint sizes ${one.size} and ${two.size}`);
    for (const [i, layout] of [one, two].entries()) {
      if (layout.size < READABLE_PX) failures.push(`${where}: hint ${i + 1} at ${layout.size.toFixed(1)} px`);
      if (layout.width > layout.boxWidth + 0.5 || layout.lines.length * layout.size * LINE_HEIGHT > layout.boxHeight + 0.5) {
        failures.push(`${where}: hint ${i + 1} overflows its box: ${JSON.stringify(layout)}`);
      }
    }
    if (!smallest || one.size < smallest.size) {
      smallest = { size: one.size, level: n };
      await screenshot(page, `hint-panel-smallest-${locale}.png`);
    }
    await press(page, `${PANEL}/CloseButton`);
    await gone(page, PANEL);
    if (n !== riddles.at(-1)) await moveOn(page, cdp, n, table);
  }
  console.log(`# ${locale}: smallest hints at ${smallest.size.toFixed(1)} px on level ${smallest.level}`);
  await assertNoErrors(page, problems);
  await context.close();
  return failures;
}

test('both hints of every riddle read at one size, large enough, inside their boxes (360 x 640)', async () => {
  const failures = (await Promise.all([
    readEveryHint('zh-CN', texts('Play_Chinese.json')),
    readEveryHint('en-US', texts('Play_English.json')),
  ])).flat();
  assert.deepEqual(failures, []);
});
