// Device motion as accelerometer samples in g, with the game's sign convention: a phone held
// upright reads about (0, -1, 0), lying face up about (0, 0, -1). The browser reports
// accelerationIncludingGravity in m/s² as the push that holds the phone up (upright: y about
// +9.8), so the game's sample is that vector reversed and divided by standard gravity.
export const BROWSER_TO_GAME = -1 / 9.80665;

const UPRIGHT = { x: 0, y: -1, z: 0 };

// Without a motion sensor (a desktop), held keys stand in for tilting the phone. A phone
// turned in the hand stays tipped back, its screen toward the face, so the turned readings
// lean 45 degrees out of the upright plane (the turn-over riddles ask for that lean, as a
// real phone gives it).
const TIPPED = Math.SQRT1_2;
const TILT_KEYS = {
  ArrowDown: { x: 0, y: TIPPED, z: -TIPPED },   // upside down
  ArrowLeft: { x: -TIPPED, y: 0, z: -TIPPED },  // onto its left edge
  ArrowRight: { x: TIPPED, y: 0, z: -TIPPED },  // onto its right edge
};
const SHAKE_KEY = 'KeyS';
const SHAKE_G = 2.5;  // side to side, well past any shake threshold
// The pace of a brisk hand: six swings a second, each one a shake. Not the frame rate: a
// key must not outdo the hand it stands in for (the shake-against-the-clock riddles count
// shakes per frame, so a swing every frame would pass them without their trick).
const SHAKE_SWINGS_PER_SECOND = 6;

export class Motion {
  constructor(target) {
    this.reading = null;    // the latest sensor reading, in g
    this.hasSensor = false;
    this.held = new Set();
    addEventListener('devicemotion', (e) => this.onMotion(e));
    target.addEventListener('keydown', (e) => {
      if (e.code in TILT_KEYS || e.code === SHAKE_KEY) this.held.add(e.code);
    });
    target.addEventListener('keyup', (e) => this.held.delete(e.code));
    target.addEventListener('blur', () => this.held.clear());
  }

  onMotion(e) {
    const a = e.accelerationIncludingGravity;
    // Chromium without a sensor fires one event with empty fields: not a sensor.
    if (!a || a.x === null || a.y === null || a.z === null) return;
    this.hasSensor = true;
    this.reading = { x: a.x * BROWSER_TO_GAME, y: a.y * BROWSER_TO_GAME, z: a.z * BROWSER_TO_GAME };
  }

  // The sample for the frame at `now` (ms).
  sample(now) {
    if (this.hasSensor) return this.reading;
    let tilt = UPRIGHT;
    for (const code of this.held) if (TILT_KEYS[code]) tilt = TILT_KEYS[code];
    if (this.held.has(SHAKE_KEY)) {
      const side = Math.floor(now * SHAKE_SWINGS_PER_SECOND / 1000) % 2 === 0 ? 1 : -1;
      return { x: tilt.x + side * SHAKE_G, y: tilt.y, z: tilt.z };
    }
    return tilt;
  }

  // iOS asks the player before giving motion to a page; the question must come from a tap.
  requestPermission() {
    const ask = globalThis.DeviceMotionEvent && DeviceMotionEvent.requestPermission;
    if (typeof ask !== 'function' || this.asked) return;
    this.asked = true;
    DeviceMotionEvent.requestPermission().catch(() => {});
  }
}
