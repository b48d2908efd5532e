// Sound with WebAudio. A clip is named by its path under assets/ without the extension
// ("Sounds/click"), fetched and decoded once and shared; its length goes to onClipLength once
// known. Players are the engine's voices, numbered by it; each plays one clip at a time.
// One-shots each get a source of their own, so they overlap.
//
// Browsers keep audio locked until the player's first gesture (unlock() from a tap). Before
// that, one-shots and plain sounds are dropped (they would all burst out at the unlock);
// looping music is started and is heard from the unlock on.
export class Audio {
  constructor({ clipUrl, warn }) {
    this.clipUrl = clipUrl;
    this.warn = warn;
    this.onClipLength = () => {};
    this.ctx = null;
    this.clips = new Map();    // name -> Promise<AudioBuffer|null>
    this.players = new Map();  // id -> player state
    this.unlocked = false;
    this.hidden = false;
    this.oneShots = 0;  // one-shots started so far
  }

  context() {
    if (!this.ctx) {
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!Context) return null;
      this.ctx = new Context();
      this.master = this.ctx.createGain();
      this.master.connect(this.ctx.destination);
    }
    return this.ctx;
  }

  running() {
    return this.ctx !== null && this.ctx.state === 'running';
  }

  // From a gesture of the player: lets sound out.
  unlock() {
    if (this.unlocked || this.hidden) return;
    const ctx = this.context();
    if (!ctx) return;
    const resumed = ctx.state === 'running' ? Promise.resolve() : ctx.resume();
    resumed.then(() => {
      this.unlocked = ctx.state === 'running';
    }, () => {});
  }

  // The page is hidden: everything holds its place until it is shown again.
  setHidden(hidden) {
    this.hidden = hidden;
    if (!this.ctx) return;
    if (hidden) this.ctx.suspend().catch(() => {});
    else if (this.unlocked) this.ctx.resume().catch(() => {});
  }

  preload(name) {
    let clip = this.clips.get(name);
    if (!clip) {
      const ctx = this.context();
      clip = !ctx ? Promise.resolve(null) : fetch(this.clipUrl(name))
        .then((response) => {
          if (!response.ok) throw new Error(`HTTP ${response.status}`);
          return response.arrayBuffer();
        })
        .then((bytes) => new Promise((resolve, reject) => ctx.decodeAudioData(bytes, resolve, reject)))
        .then((buffer) => {
          this.onClipLength(name, buffer.duration);
          return buffer;
        })
        .catch((error) => {
          this.warn(`Sound "${name}" could not be loaded (${error && error.message ? error.message : error})`);
          return null;
        });
      this.clips.set(name, clip);
    }
    return clip;
  }

  player(id) {
    let player = this.players.get(id);
    if (!player) {
      const ctx = this.context();
      if (!ctx) return null;
      const gain = ctx.createGain();
      gain.connect(this.master);
      player = { gain, source: null, clip: '', buffer: null, loop: false, loopStart: 0, loopEnd: 0,
                 offset: 0, startedAt: 0, state: 'stopped', request: 0 };
      this.players.set(id, player);
    }
    return player;
  }

  play(id, name, loop, volume, loopStart, loopEnd) {
    const player = this.player(id);
    if (!player) return;
    this.halt(player);
    if (!loop && !this.running()) return;
    Object.assign(player, { clip: name, loop, loopStart, loopEnd, offset: 0, state: 'loading' });
    player.gain.gain.value = volume;
    const request = ++player.request;
    this.preload(name).then((buffer) => {
      // A later play or stop on this player wins over this one.
      if (!buffer || request !== player.request || player.state !== 'loading') return;
      player.buffer = buffer;
      this.start(player);
    });
  }

  start(player) {
    const ctx = this.ctx;
    const source = ctx.createBufferSource();
    source.buffer = player.buffer;
    source.loop = player.loop;
    if (player.loop && player.loopEnd > player.loopStart) {
      source.loopStart = player.loopStart;
      source.loopEnd = Math.min(player.loopEnd, player.buffer.duration);
    }
    source.connect(player.gain);
    source.onended = () => {
      if (player.source === source) {
        player.source = null;
        player.state = 'stopped';
      }
    };
    source.start(0, player.offset);
    player.source = source;
    player.startedAt = ctx.currentTime;
    player.state = 'playing';
  }

  // Where in the clip the player is now, in seconds.
  position(player) {
    let t = player.offset + (this.ctx.currentTime - player.startedAt);
    const duration = player.buffer.duration;
    if (!player.loop) return Math.min(t, duration);
    const hasSection = player.loopEnd > player.loopStart;
    const start = hasSection ? player.loopStart : 0;
    const end = hasSection ? Math.min(player.loopEnd, duration) : duration;
    if (t >= end && end > start) t = start + ((t - start) % (end - start));
    return t;
  }

  halt(player) {
    player.request++;
    if (player.source) {
      const source = player.source;
      player.source = null;
      source.onended = null;
      try {
        source.stop();
      } catch {
        // Already stopped.
      }
    }
  }

  pause(id) {
    const player = this.players.get(id);
    if (!player || player.state !== 'playing') return;
    player.offset = this.position(player);
    this.halt(player);
    player.state = 'paused';
  }

  resume(id) {
    const player = this.players.get(id);
    if (!player || player.state !== 'paused') return;
    this.start(player);
  }

  stop(id) {
    const player = this.players.get(id);
    if (!player) return;
    this.halt(player);
    player.state = 'stopped';
  }

  setVolume(id, volume) {
    const player = this.player(id);
    if (player) player.gain.gain.value = volume;
  }

  oneShot(name, volume) {
    if (!this.running()) return;
    const ctx = this.ctx;
    this.preload(name).then((buffer) => {
      if (!buffer || !this.running()) return;
      const gain = ctx.createGain();
      gain.gain.value = volume;
      gain.connect(this.master);
      const source = ctx.createBufferSource();
      source.buffer = buffer;
      source.connect(gain);
      source.onended = () => gain.disconnect();
      source.start();
      this.oneShots++;
    });
  }

  // What each player is doing, for the automation interface.
  describe() {
    const players = {};
    for (const [id, p] of this.players) players[id] = { clip: p.clip, state: p.state, loop: p.loop, volume: p.gain.gain.value };
    return { state: this.ctx ? this.ctx.state : 'none', unlocked: this.unlocked, oneShots: this.oneShots, players };
  }
}
