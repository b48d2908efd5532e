// Sound through WebAudio: locked until the player's first touch, then clicks and music from
// assets/Sounds, music that pauses and resumes, and silence while the tab is hidden.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { openGame, phonePage, setHidden, sharedBrowser, tap, until } from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// Reads the page without counting as the player's gesture (page.evaluate would).
async function quietly(cdp, expression) {
  const { result } = await cdp.send('Runtime.evaluate', { expression, returnByValue: true, userGesture: false });
  return result.value;
}


test('audio is locked until the first touch, then clicks and music play', async () => {
  const { context, page, cdp, problems } = await phonePage(shared.browser);
  await openGame(page, shared.url, { scene: 'WebTest' });
  const locked = await quietly(cdp, 'game.audio()');
  assert.equal(locked.unlocked, false);
  assert.notEqual(locked.state, 'running');

  await tap(page, 'TapButton');
  const unlocked = await until(page, () => {
    const audio = game.audio();
    return audio.unlocked && audio.oneShots > 0 && audio;
  });
  assert.equal(unlocked.state, 'running');

  await tap(page, 'MusicButton');
  const playing = await until(page, () => game.audio().players[1]?.state === 'playing' && game.audio().players[1]);
  const { volume, ...player } = playing;
  assert.deepEqual(player, { clip: 'Sounds/bgm1', state: 'playing', loop: true });
  assert.ok(volume > 0 && volume <= 1, `music volume ${volume}`);
  await tap(page, 'MusicButton');
  await until(page, () => game.audio().players[1].state === 'paused');
  await tap(page, 'MusicButton');
  await until(page, () => game.audio().players[1].state === 'playing');

  // The browser reports the tab hidden, then shown again.
  await setHidden(page, true);
  await until(page, () => game.audio().state === 'suspended');
  await setHidden(page, false);
  await until(page, () => game.audio().state === 'running' && game.audio().players[1].state === 'playing');
  assert.deepEqual(problems, []);
  await context.close();
});
