// localStorage for the preference store. Every access may throw (storage disabled, a
// sandboxed frame, the quota full): the first failure logs one warning, and from then on
// nothing more is read or written, while the game keeps its values in memory.
const PREFIX = 'riddle-game:';

export class Storage {
  constructor(warn) {
    this.warn = warn;
    this.failed = false;
  }

  fail(error) {
    if (this.failed) return;
    this.failed = true;
    this.warn(`localStorage is unavailable (${error && error.name ? error.name : error}); ` +
      'progress is kept for this session only');
  }

  // Every stored entry as [key, value], the game's namespace removed.
  entries() {
    try {
      const storage = localStorage;
      const result = [];
      for (let i = 0; i < storage.length; i++) {
        const key = storage.key(i);
        if (key !== null && key.startsWith(PREFIX)) result.push([key.slice(PREFIX.length), storage.getItem(key)]);
      }
      return result;
    } catch (error) {
      this.fail(error);
      return [];
    }
  }

  // value null removes the key; key null removes every entry of the game.
  write(key, value) {
    if (this.failed) return;
    try {
      const storage = localStorage;
      if (key === null) {
        for (const [name] of this.entries()) storage.removeItem(PREFIX + name);
      } else if (value === null) {
        storage.removeItem(PREFIX + key);
      } else {
        storage.setItem(PREFIX + key, value);
      }
    } catch (error) {
      this.fail(error);
    }
  }
}
