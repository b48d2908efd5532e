// Mouse, pen and touch as one stream of pointers, forwarded to the game in screen pixels
// (x from the left, y from the bottom of the canvas, device pixels). Each finger gets the
// lowest id not held by another finger, so ids stay small and distinct while fingers are down.

export const PHASE_DOWN = 0;
export const PHASE_MOVE = 1;
export const PHASE_UP = 2;
export const PHASE_CANCEL = 3;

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
    document.addEventListener('gesturestart', (e) => e.preventDefault());
  }

  position(e) {
    const rect = this.canvas.getBoundingClientRect();
    const sx = this.canvas.width / rect.width;
    const sy = this.canvas.height / rect.height;
    return [(e.clientX - rect.left) * sx, (rect.bottom - e.clientY) * sy];
  }

  down(e) {
    e.preventDefault();
    if (this.fingers.has(e.pointerId)) return;
    let id = 0;
    const used = new Set(this.fingers.values());
    while (used.has(id)) id++;
    this.fingers.set(e.pointerId, id);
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

  // Fingers still down when the page is hidden never see their up event.
  cancelAll() {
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
