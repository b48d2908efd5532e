// Every control of the game's own screens and popups is big enough for a thumb (44 CSS px a
// side, away from the page's left and right edges) on the smallest phone we play on, where the
// whole game is drawn smallest, and on a common phone and a desktop window too. A table of screens:
// how a player gets there from the one before, and the controls it shows. Each screen of the
// small phone goes to test-artifacts/ in both languages.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import {
  DESKTOP, PHONE_SIZES, awkwardControls, frames, gone, openGame, phoneOfSize, phonePage, press, screenshot, settled,
  sharedBrowser, shown, until,
} from './support/harness.mjs';
import { solveRiddle } from './support/riddles.mjs';

const shared = sharedBrowser({ before, after });

const TOP_BAR = ['TopBar/SettingsButton', 'TopBar/CoinChip/AdSlot/AdButton'];
const DAYS = [1, 2, 3, 4, 5, 6, 7].map((d) => `SignInView/Days/Day${d}`);
const SETTINGS = ['CloseButton', 'MusicRow/Toggle', 'SoundRow/Toggle', 'VibrationRow/Toggle', 'PrivacyButton']
  .map((part) => `SettingsView/Panel/${part}`);
const HINTS = ['CloseButton', 'TipButton1', 'TipButton2'].map((part) => `TipsContainer/Panel/${part}`);
const LEVEL_BUTTONS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 10].map((n) => `LevelSelectView/Pages/Page (1)/Level (${n})`);

// Back from a screen: its button pressed, and the screen gone.
const closedBy = (button, screen) => async (page) => {
  await press(page, button);
  await gone(page, screen);
};

// In the order a player walks them; each `open` starts where the screen before it left off.
const SCREENS = [
  {
    name: 'home',
    open: async () => {},
    controls: ['HomeView/PlayButton', 'HomeView/LevelSelectButton', 'HomeView/SignInButton', ...TOP_BAR],
  },
  {
    name: 'settings',
    open: async (page) => press(page, 'TopBar/SettingsButton'),
    controls: SETTINGS,
    close: closedBy('SettingsView/Panel/CloseButton', 'SettingsView/Panel'),
  },
  {
    name: 'sign-in',
    open: async (page) => press(page, 'HomeView/SignInButton'),
    controls: [...DAYS, 'SignInView/BackButton'],
    close: closedBy('SignInView/BackButton', 'SignInView/BackButton'),
  },
  {
    name: 'level-select',
    open: async (page) => press(page, 'HomeView/LevelSelectButton'),
    controls: [...LEVEL_BUTTONS, 'LevelSelectView/LeftButton', 'LevelSelectView/RightButton', 'LevelSelectView/BackButton'],
    close: closedBy('LevelSelectView/BackButton', 'LevelSelectView/BackButton'),
  },
  {
    name: 'play',
    open: async (page) => press(page, 'HomeView/PlayButton'),
    ready: 'Level1/Box',
    controls: [...TOP_BAR, 'BottomBar/HomeButton', 'BottomBar/HintSlot/TooltipButton', 'BottomBar/SkipButton'],
  },
  {
    name: 'hints',
    open: async (page) => press(page, 'BottomBar/HintSlot/TooltipButton'),
    controls: HINTS,
    close: closedBy('TipsContainer/Panel/CloseButton', 'TipsContainer/Panel'),
  },
  {
    name: 'success',
    open: async (page, cdp) => solveRiddle[1]({ page, cdp }),
    controls: ['SuccessView/Card/NextButton'],
  },
  {
    // Four wrong tries on the next riddle bring up the warning before the video.
    name: 'error-popup',
    open: async (page) => {
      await press(page, 'SuccessView/Card/NextButton');
      await settled(page, 'Level2/Bow');
      for (let wrong = 1; wrong <= 4; wrong++) {
        await press(page, 'Level2/Bow');
        await until(page, (n) => game.find('Level2/WrongMark').length >= n, wrong);
      }
    },
    controls: ['ErrorPopup/CloseButton'],
  },
];

// The sizes every screen is checked at: the small phone in both languages (its pictures are
// kept), then a common phone and a desktop window.
const DEVICES = [
  { name: 'small phone', device: phoneOfSize(PHONE_SIZES[0]), locale: 'zh-CN', pictures: 'zh' },
  { name: 'small phone', device: phoneOfSize(PHONE_SIZES[0]), locale: 'en', pictures: 'en' },
  { name: 'common phone', device: phoneOfSize(PHONE_SIZES[1]), locale: 'en' },
  { name: 'desktop', device: DESKTOP, locale: 'zh-CN' },
];

for (const { name, device, locale, pictures } of DEVICES) {
  test(`every control is thumb-sized on a ${name} (${locale})`, async () => {
    const { context, page, cdp, problems } = await phonePage(shared.browser, { locale, device });
    await openGame(page, shared.url, { scene: '1_Play' });
    await shown(page, 'HomeView/PlayButton');
    const awkward = [];
    for (const screen of SCREENS) {
      await screen.open(page, cdp);
      await shown(page, screen.ready || screen.controls[0]);
      // The screen's own entrance (a view sliding or growing in) over.
      await frames(page, 40);
      const corners = screen.controls.filter((q) => q.startsWith('TopBar/'));
      awkward.push(...(await awkwardControls(page, screen.controls.filter((q) => !corners.includes(q)))));
      awkward.push(...(await awkwardControls(page, corners, { edges: false })));
      if (pictures) await screenshot(page, `touch-targets-${screen.name}-${pictures}.png`);
      if (screen.close) await screen.close(page);
    }
    assert.deepEqual(awkward, []);
    assert.deepEqual(problems, []);
    await context.close();
  });
}
