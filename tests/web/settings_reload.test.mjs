// The settings as a player uses them on a phone: music, sound effects and vibration switched
// off with real taps, the music stopping, and the switches found as they were left after a
// reload.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  center, openGame, phonePage, screenshot, sharedBrowser, shown, tap, until,
} from './support/harness.mjs';

const shared = sharedBrowser({ before, after });

// The background music's player, once it has one.
const music = (page) => until(page, () => Object.values(game.audio().players)
  .find((p) => p.loop && /bgm/.test(p.clip || '')));

const SWITCHES = ['MusicRow/Toggle', 'SoundRow/Toggle', 'VibrationRow/Toggle'];

test('settings switched off stay off after a reload and silence the music', async () => {
  const { context, page } = await phonePage(shared.browser, { locale: 'zh-CN' });
  await openGame(page, shared.url, { scene: '1_Play' });
  await tap(page, 'TopBar/SettingsButton');  // the first tap also unlocks sound
  assert.equal((await music(page)).state, 'playing');

  for (const query of SWITCHES) await tap(page, query);
  const stored = await until(page, () => {
    const p = game.prefs();
    return p.VolumeMusic === 0 && p.VolumeEffect === 0 && p.Vibration === 0 && p;
  });
  assert.deepEqual([stored.VolumeMusic, stored.VolumeEffect, stored.Vibration], [0, 0, 0]);
  await until(page, () => Object.values(game.audio().players)
    .every((p) => !(p.loop && /bgm/.test(p.clip || '')) || p.state !== 'playing'));
  await screenshot(page, 'settings-off.png');

  await page.reload();
  await openGame(page, shared.url, { scene: '1_Play' });
  await tap(page, 'TopBar/SettingsButton');
  await shown(page, SWITCHES[0]);
  // Showing what is stored writes nothing...
  assert.deepEqual(await page.evaluate(() => {
    const p = game.prefs();
    return [p.VolumeMusic, p.VolumeEffect, p.Vibration];
  }), [0, 0, 0]);
  // ...and the switches stand at off: one tap turns music back on.
  await tap(page, SWITCHES[0]);
  await until(page, () => game.prefs().VolumeMusic === 1);
  assert.equal(await page.evaluate(() => game.prefs().VolumeEffect), 0);
  await context.close();
});
