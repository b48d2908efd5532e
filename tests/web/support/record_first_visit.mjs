// Plays a new player's first visit and next start (first_visit.mjs) in each language on a
// build made to record which functions run, and writes each start's record to OUT_DIR/<locale>-<start>.profile.
// Usage: node support/record_first_visit.mjs SITE_DIR OUT_DIR (tools/web/record_first_visit.sh).
import { writeFileSync } from 'node:fs';
import path from 'node:path';
import { frames, launchBrowser, phonePage, startServer } from './harness.mjs';
import { playFirstVisit, playNextStart } from './first_visit.mjs';

const [siteDir, outDir] = process.argv.slice(2);
const server = await startServer(siteDir);
const browser = await launchBrowser();
try {
  for (const locale of ['zh-CN', 'en-US']) {
    const { context, page, problems } = await phonePage(browser, { locale });
    // The whole program runs: it has no deferred part to fetch.
    await playFirstVisit(page, server.url, { query: 'deferred=on-demand' });
    // The riddle's own animations as they start.
    await frames(page, 60);
    // Each start of the page records afresh.
    const records = [await page.evaluate(() => game.splitProfile())];
    await playNextStart(page);
    await frames(page, 60);
    records.push(await page.evaluate(() => game.splitProfile()));
    if (!records.every(Boolean)) throw new Error(`${siteDir} is not a build that records which functions run`);
    if (problems.length) throw new Error(`the first visit had problems: ${problems.join('; ')}`);
    records.forEach((record, i) => writeFileSync(path.join(outDir, `${locale}-${i + 1}.profile`), Buffer.from(record, 'base64')));
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
