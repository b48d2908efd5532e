// Haptic presets as navigator.vibrate patterns (milliseconds on, off, on, ...). Where the
// browser has no vibration (iOS, desktops) the presets do nothing.
const PATTERNS = {
  selection: [6],
  light: [10],
  medium: [20],
  heavy: [35],
  rigid: [14],
  soft: [28],
  success: [12, 60, 24],
  warning: [24, 80, 24],
  failure: [36, 50, 36, 50, 60],
};

// Returns whether the browser accepted the vibration.
export function haptic(preset) {
  const pattern = PATTERNS[String(preset).toLowerCase()];
  if (!pattern || typeof navigator.vibrate !== 'function') return false;
  try {
    return navigator.vibrate(pattern);
  } catch {
    return false;
  }
}
