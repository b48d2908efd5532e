// Mouse, pen and touch as one stream of pointers, forwarded to the game in screen pixels
// (x from the left, y from the bottom of the canvas, device pixels). Each finger gets the
// lowest id not held by another finger, so ids stay small and distinct while fingers are down.

export const PHASE_DOWN = 0;
export const PHASE_MOVE = 1;
export const PHASE_UP = 2;
export const PHASE_CANCEL = 3;

// A desktop has no second finger, so the mouse wheel pinches: two stand-in fingers go down
// either side of the pointer, move apart as the wheel turns up and together as it turns down,
// and lift once the wheel has rested. A trackpad's pinch arrives as the same wheel events.
export const WHEEL_PINCH_SPREAD = 60;   // CSS pixels between the stand-in fingers at the start
export const WHEEL_PINCH_STEP = 1.1;    // spread factor per notch (100 pixels of wheel)
export const WHEEL_PINCH_REST_MS = 250; // the pinch ends this long after the last wheel event
const WHEEL_PINCH_LIMITS = [0.1, 10];   // the spread stays within these factors of the start
// Nor can one mouse hold three fingers down, so a click with Shift (or Ctrl) held pins a
// finger: it goes down where the click was and stays down when the button comes up, marked on
// the page, until a click on it lifts it (or the game lifts them all, when what they held is
// gone). Pin two and press with the mouse for three at once.
export const PIN_RADIUS = 30;           // CSS pixels around a pin in which a click lifts it
const WHEEL_LINE_PIXELS = 33;           // wheel deltas given in lines or pages, as pixels
const WHEEL_PAGE_PIXELS = 800;

export class PointerInput {
  // send(id, phase, x, y); onGesture() after a press or release, when the browser counts
  // it as the player's gesture (for unlocking audio and motion).
  constructor(canvas, { send, onGesture }) {
    this.canvas = canvas;
    this.send = send;
    this.fingers = new Map();  // browser pointerId -> our id
    canvas.addEventListener('pointerdown', (e) => this.down(e));
    canvas.addEventListener('pointermove', (e) => this.move(e));
    canvas.addEventListener('pointerup', (e) => {
      this.end(e, PHASE_UP);
      onGesture();
    });
    canvas.addEventListener('pointercancel', (e) => this.end(e, PHASE_CANCEL));
    canvas.addEventListener('lostpointercapture', (e) => this.end(e, PHASE_CANCEL));
    canvas.addEventListener('pointerdown', onGesture);
    // Touch events would scroll, zoom or fire emulated mouse events; pointer events already
    // carry every finger.
    for (const type of ['touchstart', 'touchmove', 'touchend', 'touchcancel']) {
      canvas.addEventListener(type, (e) => e.preventDefault(), { passive: false });
    }
    // iOS grants audio and the motion permission only from a touchend.
    canvas.addEventListener('touchend', onGesture);
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // Not passive: the page must not scroll or zoom under a wheel pinch.
    canvas.addEventListener('wheel', (e) => this.wheel(e), { passive: false });
    this.pinch = null;  // the wheel pinch under way: {ids, centre, factor, timer}
    this.pins = [];     // pinned fingers: {key, id, clientX, clientY, marker}
    this.pinSerial = 0;
    document.addEventListener('gesturestart', (e) => e.preventDefault());
  }

  position(e) {
    const rect = this.canvas.getBoundingClientRect();
    const sx = this.canvas.width / rect.width;
    const sy = this.canvas.height / rect.height;
    return [(e.clientX - rect.left) * sx, (rect.bottom - e.clientY) * sy];
  }

  // The lowest id no finger holds, now taken by `key` (a pointerId or a stand-in's name).
  claimId(key) {
    let id = 0;
    const used = new Set(this.fingers.values());
    while (used.has(id)) id++;
    this.fingers.set(key, id);
    return id;
  }

  down(e) {
    e.preventDefault();
    if (this.fingers.has(e.pointerId)) return;
    // The mouse's clicks that pin or lift a pin are not fingers of their own: their moves and
    // release find no finger and are dropped.
    if (e.pointerType === 'mouse') {
      const pin = this.pinAt(e.clientX, e.clientY);
      if (pin) return this.unpin(pin, PHASE_UP);
      if (e.shiftKey || e.ctrlKey) return this.pin(e);
    }
    const id = this.claimId(e.pointerId);
    try {
      this.canvas.setPointerCapture(e.pointerId);
    } catch {
      // A pointer that is already gone cannot be captured; its up event still arrives.
    }
    const [x, y] = this.position(e);
    this.send(id, PHASE_DOWN, x, y);
  }

  move(e) {
    const id = this.fingers.get(e.pointerId);
    if (id === undefined) return;
    e.preventDefault();
    const [x, y] = this.position(e);
    this.send(id, PHASE_MOVE, x, y);
  }

  end(e, phase) {
    const id = this.fingers.get(e.pointerId);
    if (id === undefined) return;
    this.fingers.delete(e.pointerId);
    const [x, y] = this.position(e);
    this.send(id, phase, x, y);
  }

  wheel(e) {
    e.preventDefault();
    const pixels = e.deltaY * (e.deltaMode === 1 ? WHEEL_LINE_PIXELS : e.deltaMode === 2 ? WHEEL_PAGE_PIXELS : 1);
    if (!pixels) return;
    if (!this.pinch) {
      this.pinch = { centre: this.position(e), factor: 1, timer: 0 };
      this.pinch.ids = ['wheel-a', 'wheel-b'].map((key) => this.claimId(key));
      this.placePinch(PHASE_DOWN);
    }
    const [low, high] = WHEEL_PINCH_LIMITS;
    this.pinch.factor = Math.min(high, Math.max(low, this.pinch.factor * WHEEL_PINCH_STEP ** (-pixels / 100)));
    this.placePinch(PHASE_MOVE);
    clearTimeout(this.pinch.timer);
    this.pinch.timer = setTimeout(() => this.endPinch(PHASE_UP), WHEEL_PINCH_REST_MS);
  }

  // Both stand-in fingers, level with the centre, the current spread apart.
  placePinch(phase) {
    const { centre, factor, ids } = this.pinch;
    const half = (WHEEL_PINCH_SPREAD * factor / 2) * (this.canvas.width / this.canvas.getBoundingClientRect().width);
    this.send(ids[0], phase, centre[0] - half, centre[1]);
    this.send(ids[1], phase, centre[0] + half, centre[1]);
  }

  endPinch(phase) {
    if (!this.pinch) return;
    clearTimeout(this.pinch.timer);
    this.placePinch(phase);
    this.fingers.delete('wheel-a');
    this.fingers.delete('wheel-b');
    this.pinch = null;
  }

  pinAt(clientX, clientY) {
    return this.pins.find((p) => Math.hypot(p.clientX - clientX, p.clientY - clientY) <= PIN_RADIUS);
  }

  pin(e) {
    const key = `pin-${++this.pinSerial}`;
    const id = this.claimId(key);
    const marker = document.createElement('div');
    marker.className = 'pinned-finger';
    marker.style.left = `${e.clientX}px`;
    marker.style.top = `${e.clientY}px`;
    document.body.append(marker);
    this.pins.push({ key, id, clientX: e.clientX, clientY: e.clientY, marker });
    const [x, y] = this.position(e);
    this.send(id, PHASE_DOWN, x, y);
  }

  unpin(pin, phase) {
    this.pins = this.pins.filter((p) => p !== pin);
    pin.marker.remove();
    this.fingers.delete(pin.key);
    const [x, y] = this.position(pin);
    this.send(pin.id, phase, x, y);
  }

  // Every pin lifted, as if clicked off (the game asks for it when what they held is gone).
  liftPins() {
    for (const pin of [...this.pins]) this.unpin(pin, PHASE_UP);
  }

  // Fingers still down when the page is hidden never see their up event.
  cancelAll() {
    for (const pin of [...this.pins]) this.unpin(pin, PHASE_CANCEL);
    this.endPinch(PHASE_CANCEL);
    for (const [pointerId, id] of this.fingers) {
      this.fingers.delete(pointerId);
      this.send(id, PHASE_CANCEL, 0, 0);
    }
  }
}

// Hardware keys, by KeyboardEvent.code ("KeyT", "Escape"). Repeats of a held key are not
// sent again.
export function forwardKeys(target, send) {
  target.addEventListener('keydown', (e) => {
    if (!e.repeat) send(e.code, true);
  });
  target.addEventListener('keyup', (e) => send(e.code, false));
}
