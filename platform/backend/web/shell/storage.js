// localStorage for the preference store. Every access may throw (storage disabled, a
// sandboxed frame, the quota full): the first failure logs one warning, and from then on
// nothing more is read or written, while the game keeps its values in memory.
const PREFIX = 'riddle-game:';

export class Storage {
  constructor(warn, info = () => {}) {
    this.warn = warn;
    this.info = info;
    this.failed = false;
    this.keepAsked = false;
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

  // Asks the browser once to keep the game's storage when it clears space; logs the answer
  // once. Browsers answer without asking the player (by how much the site is used) or ask.
  keep() {
    if (this.keepAsked) return;
    this.keepAsked = true;
    const ask = globalThis.navigator && navigator.storage && navigator.storage.persist;
    if (typeof ask !== 'function') {
      this.info('Persistent storage is not offered by this browser; progress stays in localStorage');
      return;
    }
    navigator.storage.persist().then(
      (granted) => this.info(granted
        ? 'Persistent storage granted: the browser keeps the progress when it clears space'
        : 'Persistent storage not granted: the browser may clear the progress when short of space'),
      (error) => this.info(`Persistent storage could not be asked for (${error && error.name ? error.name : error})`));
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
