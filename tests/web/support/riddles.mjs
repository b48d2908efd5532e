// The right answer of each riddle as a player gives it on a phone, with real touches and
// device motion: what the level's own browser test does after its wrong try, and what the
// run through all the riddles does level after level. Each step waits for what it touches.
import assert from 'node:assert/strict';
import {
  center, doubleTap, drag, findOne, frameRan, frames, hold, moveFingers, press, setHidden, setStepper, settled, shake, shown, touch,
  until,
} from './harness.mjs';

// Points `radius` CSS pixels from `middle`, from straight above, turned by `degrees` (clockwise
// on screen for positive degrees), in `steps` steps.
export const arc = (middle, radius, degrees, steps) => Array.from({ length: steps + 1 }, (_, i) => {
  const a = ((-90 + (degrees * i) / steps) * Math.PI) / 180;
  return { x: middle.x + radius * Math.cos(a), y: middle.y + radius * Math.sin(a) };
});

// Level 8's apple, once it has come to rest below `above` (a y in CSS pixels).
export const appleBelow = (page, above) => until(page, (y) => {
  const [apple] = game.find('Level8/Apple');
  return apple.rect.y > y && apple;
}, above);

// Level 10's sleeper, once the pose that shows is `name`.
export const LEVEL10_POSES = 'Level10/Sleeper/Poses';
export const posed = (page, name) =>
  until(page, ([q, n]) => game.find(`${q}/${n}`)[0]?.active, [LEVEL10_POSES, name]);

// Where a player grabs level 15's plane: the bit of its nose that shows at the right edge of
// the game (the airport spans the game's whole width, on a phone and in a wide window alike).
export async function noseOnScreen(page) {
  const airport = (await shown(page, 'Level15/Airport')).rect;
  const right = airport.x + airport.w;
  const picture = (await shown(page, 'Level15/Airplane/Picture')).rect;
  assert.ok(picture.x < right && picture.x > right - 80, `the nose peeks in: ${JSON.stringify(picture)}`);
  // The drawing's nose starts 20 of its 460 units in: a finger needs 44 px of it on screen.
  const nose = right - (picture.x + (picture.w * 20) / 460);
  assert.ok(nose >= 44, `enough nose to take hold of: ${nose} px`);
  return { x: (picture.x + right) / 2, y: center(picture).y };
}
export const LEVEL15_COIN_BUTTON = 'CoinChip/AdSlot/AdButton';

// A countdown of the shake riddles (22, 23) is ten seconds of the game's time, as are level
// 24's spells of quiet: room for them on a busy machine, whose frames may be too long for the
// game to count whole.
export const COUNTDOWN_MS = 40000;

// A shake riddle's countdown started and the phone shaken side to side `times` times (each
// swing a shake, 2 x times + 1), then the end of the countdown awaited: its correct mark.
async function shakeAgainstTheClock(page, level, times) {
  await startCountdown(page, level);
  await shake(page, { times });
  await shown(page, `Level${level}/CorrectMark`, COUNTDOWN_MS);
}

// A shake riddle's start button pressed, and the frames that take the tap in: the shakes after
// it all count.
export async function startCountdown(page, level) {
  await press(page, `Level${level}/StartButton`);
  await frames(page, 2);
}

export const LEVEL29_SKIP_BUTTON = 'BottomBar/SkipButton';
// Level 29's children off the ground: the skipping has begun.
export async function childrenSkipping(page) {
  const rest = (await shown(page, 'Level29/Skippers/Girl')).rect.y;
  await until(page, (y) => game.find('Level29/Skippers/Girl')[0].rect.y < y - 5, rest, undefined,
    { what: 'the girl off the ground', state: () => game.find('Level29/Skippers/Girl')[0].rect });
}

// A stepper riddle answered: the stepper set, then the answer button.
const answerWith = (stepper, answer, value) => async ({ page }) => {
  await setStepper(page, stepper, value);
  await press(page, answer);
};

// The riddle title of level 1 (and 11) that shows: the Chinese or the English one.
async function shownTitle(page, level) {
  return until(page, (l) => game.find(`${l}/TitleCN`).concat(game.find(`${l}/TitleEN`))
    .find((o) => o.active && o.rect), `Level${level}`);
}

// Right answers by level number; each takes {page, cdp} of a phone page showing that level.
export const solveRiddle = {
  // The title itself dragged into the box.
  1: async ({ page, cdp }) => {
    const title = await shownTitle(page, 1);
    const box = await shown(page, 'Level1/Box');
    const from = center(title.rect);
    const to = center(box.rect);
    await touch(cdp, 'touchStart', [{ id: 1, ...from }]);
    await moveFingers(cdp, [1], [from], [to], 16);
    await touch(cdp, 'touchEnd', [{ id: 1, ...to }]);
  },
  // Two fingers pinch the wolf small.
  2: async ({ page, cdp }) => {
    const wolf = await shown(page, 'Level2/Wolf');
    const middle = center(wolf.rect);
    const from = [{ x: middle.x - 70, y: middle.y }, { x: middle.x + 70, y: middle.y }];
    const to = [{ x: middle.x - 12, y: middle.y }, { x: middle.x + 12, y: middle.y }];
    await touch(cdp, 'touchStart', [{ id: 1, ...from[0] }, { id: 2, ...from[1] }]);
    await moveFingers(cdp, [1, 2], from, to, 12);
    await touch(cdp, 'touchEnd', []);
  },
  3: answerWith('Level3/StepperSlot/Stepper', 'Level3/AnswerSlot/AnswerButton', 2),
  // The hen slid aside, then the five chicks counted.
  4: async ({ page, cdp }) => {
    const from = center((await shown(page, 'Level4/Hen')).rect);
    await drag(cdp, from, { x: from.x - 150, y: from.y - 110 });
    await answerWith('Level4/Answer/Stepper', 'Level4/Answer/AnswerButton', 5)({ page });
  },
  // The fallen question put back at the top.
  5: async ({ page, cdp }) => {
    const fallen = await shown(page, 'Level5/FallenQuestion');
    await drag(cdp, center(fallen.rect), center((await findOne(page, 'Level5/TitleSlot')).rect));
  },
  6: ({ page }) => press(page, 'Level6/Answers/Same'),
  // The plug pulled out of the wall.
  7: async ({ page, cdp }) => {
    const plug = center((await shown(page, 'Level7/Plug')).rect);
    await drag(cdp, plug, { x: plug.x - 40, y: plug.y + 60 });
  },
  // A shake brings the apple down; it goes into the basket.
  8: async ({ page, cdp }) => {
    const apple = await shown(page, 'Level8/Apple');
    const basket = await shown(page, 'Level8/Basket');
    await shake(page);
    await appleBelow(page, apple.rect.y + 150);
    await frames(page, 60);  // it bounces; the finger waits for it to lie still
    const rest = await settled(page, 'Level8/Apple');
    await drag(cdp, center(rest), center(basket.rect));
  },
  // Half a turn with one finger round the hourglass's middle.
  9: async ({ page, cdp }) => {
    const points = arc(center((await shown(page, 'Level9/Hourglass')).rect), 70, 180, 24);
    await touch(cdp, 'touchStart', [{ id: 1, ...points[0] }]);
    // The game takes in the finger's start and its end each in a frame of its own, as for a
    // drag (moveFingers).
    await frameRan({ cdp });
    for (const point of points.slice(1)) await touch(cdp, 'touchMove', [{ id: 1, ...point }]);
    await frameRan({ cdp });
    await touch(cdp, 'touchEnd', [{ id: 1, ...points.at(-1) }]);
  },
  // Five pokes wake him, a pose at a time.
  10: async ({ page }) => {
    for (const pose of ['Snoring', 'TurnedOver', 'Mumbling', 'Stirring', 'Awake']) {
      await press(page, 'Level10/Sleeper');
      await posed(page, pose);
    }
  },
  // The word "moon" of the title.
  11: async ({ page }) => {
    const title = await shownTitle(page, 11);
    await press(page, `${title.path}/Moon`);
  },
  12: answerWith('Level12/StepperSlot/Stepper', 'Level12/AnswerSlot/AnswerButton', 16),
  // The phone turned over as a hand pours a drink, tipped back.
  13: async ({ page }) => {
    await shown(page, 'Level13/Bottle');
    for (const y of [-0.8, -0.4, 0, 0.4, 0.75]) await hold(page, { x: 0, y, z: -0.6 });
  },
  // The phone tipped onto its left edge, screen toward the face.
  14: async ({ page }) => {
    await shown(page, 'Level14/Ball');
    for (const x of [-0.3, -0.55, -0.75]) await hold(page, { x, y: -0.3, z: -0.6 });
  },
  // The plane dragged in by its nose, then the coin button pays.
  15: async ({ page, cdp }) => {
    const nose = await noseOnScreen(page);
    await drag(cdp, nose, { x: nose.x - 220, y: nose.y });
    await frames(page, 5);
    await press(page, LEVEL15_COIN_BUTTON);
  },
  16: ({ page }) => press(page, 'Level16/RedButton'),
  17: answerWith('Level17/StepperSlot/Stepper', 'Level17/AnswerSlot/AnswerButton', 5),
  // A double tap opens the car's door; the elephant goes in.
  18: async ({ page, cdp }) => {
    const elephant = center(await settled(page, 'Level18/Elephant'));
    const car = center(await settled(page, 'Level18/Car'));
    await doubleTap(page, cdp, car);
    await until(page, () => game.log().some((l) => l.text === '已经点击： 2'));
    await drag(cdp, elephant, car);
  },
  // The sun dragged down behind the hills: night, and the flower opens.
  19: async ({ page, cdp }) => {
    const sun = center(await settled(page, 'Level19/Sky/Sun'));
    const hills = (await shown(page, 'Level19/Hills')).rect;
    await drag(cdp, sun, { x: hills.x + hills.w / 2, y: hills.y + hills.h * 0.6 });
  },
  // The sleeping cat slid along the porch; the key under it taken to the door.
  20: async ({ page, cdp }) => {
    const cat = center(await settled(page, 'Level20/Cat'));
    await drag(cdp, cat, { x: cat.x - 190, y: cat.y + 15 });
    const key = center((await shown(page, 'Level20/Key')).rect);
    await drag(cdp, key, center((await shown(page, 'Level20/Door')).rect));
  },
  // Two lily pads slid aside show two long fish: three with the one in sight.
  21: async ({ page, cdp }) => {
    for (const [pad, dx] of [['Level21/Pad1', -90], ['Level21/Pad2', 90]]) {
      const from = center(await settled(page, pad));
      await drag(cdp, from, { x: from.x + dx, y: from.y - 60 });
    }
    await answerWith('Level21/StepperSlot/Stepper', 'Level21/AnswerSlot/AnswerButton', 3)({ page });
  },
  // The phone in the picture tapped: two phones, and 43 shakes count 86.
  22: async ({ page }) => {
    await press(page, 'Level22/Phone');
    await shown(page, 'Level22/ExtraPhone');
    await shakeAgainstTheClock(page, 22, 21);
  },
  // The number in the title tapped down to 20, then 25 shakes.
  23: async ({ page }) => {
    await press(page, 'Level23/Title/Number');
    await until(page, () => game.find('Title/Number/Digits')[0].text === '20');
    await shakeAgainstTheClock(page, 23, 12);
  },
  // Hands off the screen: after 8 s of quiet the butterfly comes and, 4 s later, lands on the
  // flower by itself. The wait counts from the end of a first touch (a player who only looks
  // has not found the trick), so a level not touched yet gets one tap first. Twelve seconds
  // of the game's time may take the page much longer on a busy machine, as for a countdown.
  24: async ({ page }) => {
    await shown(page, 'Level24/Butterfly');
    if (!(await page.evaluate(() => game.find('Level24/WrongMark').length))) await press(page, 'Level24/Butterfly');
    await shown(page, 'Level24/CorrectMark', COUNTDOWN_MS);
  },
  // The cloud held until it blows; the wind sails the boat out.
  25: async ({ page, cdp }) => {
    const cloud = center((await shown(page, 'Level25/Cloud')).rect);
    await touch(cdp, 'touchStart', [{ id: 1, ...cloud }]);
    await shown(page, 'Level25/Wind');
    await touch(cdp, 'touchEnd', [{ id: 1, ...cloud }]);
  },
  // The ice into the hot cocoa first; the thawed coin into the gumball machine.
  26: async ({ page, cdp }) => {
    await drag(cdp, center(await settled(page, 'Level26/Ice')), center(await settled(page, 'Level26/Mug')));
    await shown(page, 'Level26/Ice/Poses/Coin');
    await drag(cdp, center(await settled(page, 'Level26/Ice')), center(await settled(page, 'Level26/MachineSlot/Machine')));
  },
  // Three fingers at once, one on each kitten, until they are asleep.
  27: async ({ page, cdp }) => {
    const points = [];
    for (let i = 1; i <= 3; i++) points.push(center(await settled(page, `Level27/Basket/Kitten${i}/Waker`)));
    await touch(cdp, 'touchStart', points.map((p, i) => ({ id: 10 + i, ...p })));
    await until(page, () => [1, 2, 3].every((i) => game.find(`Level27/Basket/Kitten${i}/Picture/Poses/Asleep`)[0]?.active));
    await touch(cdp, 'touchEnd', []);
  },
  // Two fingers on the folded umbrella, spread apart: it opens over the children.
  28: async ({ page, cdp }) => {
    const middle = center(await settled(page, 'Level28/Umbrella'));
    const from = [{ x: middle.x, y: middle.y - 25 }, { x: middle.x, y: middle.y + 25 }];
    const to = [{ x: middle.x - 60, y: middle.y - 110 }, { x: middle.x + 60, y: middle.y + 110 }];
    await touch(cdp, 'touchStart', [{ id: 1, ...from[0] }, { id: 2, ...from[1] }]);
    await moveFingers(cdp, [1, 2], from, to, 12);
    await touch(cdp, 'touchEnd', []);
  },
  // The skip button held down until the children skip rope.
  29: async ({ page, cdp }) => {
    const button = center(await settled(page, LEVEL29_SKIP_BUTTON));
    await touch(cdp, 'touchStart', [{ id: 1, ...button }]);
    await childrenSkipping(page);
    await touch(cdp, 'touchEnd', [{ id: 1, ...button }]);
  },
  // The lamp off first (if it is still on); then the light the baby squints at is the phone's
  // own screen: off for a moment, then on.
  30: async ({ page }) => {
    await shown(page, 'Level30/Crib');
    if (await page.evaluate(() => game.find('Level30/LampGlow')[0].active)) {
      await press(page, 'Level30/Lamp');
      await until(page, () => !game.find('Level30/LampGlow')[0].active);
    }
    await setHidden(page, true);
    await page.waitForTimeout(200);
    await setHidden(page, false);
  },
};
