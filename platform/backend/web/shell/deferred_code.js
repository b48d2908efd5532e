// The game's code comes in two files: game.wasm, what a new player's first visit runs, and the
// rest (its name in the page's `deferred-code` meta tag, a digest of both files). Every
// function of the rest is called through a placeholder of game.wasm until the rest is in: the
// first such call loads it at once (the Emscripten glue's `loadSplitModule`). The page fetches
// and compiles it in the background once the first screen is up (`prefetch`), so that no
// player ever waits for that; a call that comes before it is ready fetches and compiles it on
// the spot, which holds the page for that long and works all the same. A page served from the
// offline copy links it before the start: a synchronous request never reaches that copy.
export class DeferredCode {
  // `url` of the rest; `info(text)` hears when and how it was loaded.
  constructor(url, info) {
    this.url = url;
    this.info = info;
    this.instance = null;
    this.fetching = null;
  }

  get loaded() {
    return this.instance !== null;
  }

  // Fetches and compiles the rest (once), resolving to the compiled module, or to null when
  // that failed (the first call then tries again).
  compile() {
    if (!this.fetching) {
      this.fetching = (async () => {
        const response = await fetch(this.url);
        if (!response.ok) throw new Error(`${this.url}: HTTP ${response.status}`);
        return WebAssembly.compile(await response.arrayBuffer());
      })().catch((error) => {
        this.info(`The rest of the game's code comes when first needed: ${error && error.message ? error.message : error}`);
        return null;
      });
    }
    return this.fetching;
  }

  // Compiles the rest, then links it to `imports` (the glue's {primary: exports of
  // game.wasm}) unless a call has linked it meanwhile; resolves once that is done. `how` is
  // for the log.
  async prefetch(imports, how) {
    const module = await this.compile();
    if (!module) return;
    if (this.loaded) {
      this.info("The rest of the game's code was in already.");
      return;
    }
    try {
      this.link(module, imports, how);
    } catch (error) {
      this.info(`The rest of the game's code comes when first needed: ${error && error.message ? error.message : error}`);
    }
  }

  // For the glue: the first call of a deferred function before the rest is in. Synchronous,
  // as the call waits for it.
  loadNow(imports, index) {
    if (this.loaded) return;
    const module = new WebAssembly.Module(fetchNow(this.url));
    this.link(module, imports, `at once, for function ${index}`);
  }

  link(module, imports, how) {
    // Its element segment puts its functions in the shared table, over the placeholders.
    this.instance = new WebAssembly.Instance(module, imports);
    this.info(`The rest of the game's code is in (${how}).`);
  }
}

// The bytes of `url`, fetched synchronously: a synchronous request may not ask for an
// ArrayBuffer, so the bytes come as text of one character per byte.
function fetchNow(url) {
  const request = new XMLHttpRequest();
  request.open('GET', url, false);
  request.overrideMimeType('text/plain; charset=x-user-defined');
  request.send();
  if (request.status !== 200) throw new Error(`${url}: HTTP ${request.status}`);
  const text = request.responseText;
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i) & 0xff;
  return bytes;
}
