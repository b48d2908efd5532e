// What the browser benchmarks measure: level 1's play view, whose thought bubble and sparkle
// pulse without end, so every frame is drawn.
import { openGame, shown, tap } from '../../tests/web/support/harness.mjs';

// Level 1's play view, reached as a player reaches it: home, then the play button.
export async function openPlayView(page, url) {
  await openGame(page, url, { scene: '1_Play', prefs: { LevelIndex: 1, LevelUnlock1: 1 } });
  await tap(page, 'HomeView/PlayButton');
  await shown(page, 'Level1/Box');
}

// The option `--name value` of the command line as a number, or `fallback`.
export function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 ? Number(process.argv[at + 1]) : fallback;
}
