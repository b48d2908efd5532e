// The play command's static server (tools/web/serve.py): prints its address, serves wasm with
// the type browsers compile it under, sends the page's security policy as a header, and
// serves HTTPS with a certificate it makes itself.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { get as httpsGet } from 'node:https';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { test } from 'node:test';
import { launchBrowser, openGame, phonePage, repoRoot, siteDir } from './support/harness.mjs';

async function serve(args, directory = siteDir) {
  const child = spawn('python3', [path.join(repoRoot, 'tools/web/serve.py'), '--directory', directory,
    '--quiet', ...args], { stdio: ['ignore', 'pipe', 'inherit'] });
  const lines = createInterface({ input: child.stdout });
  const address = await new Promise((resolve, reject) => {
    child.once('exit', (code) => reject(new Error(`serve.py exited with ${code}`)));
    lines.once('line', resolve);
  });
  lines.on('line', () => {});
  return {
    address,
    stop: () => new Promise((resolve) => {
      child.once('exit', resolve);
      child.kill('SIGTERM');
    }),
  };
}

test('serves the game over HTTP at the address it prints, wasm as application/wasm', async () => {
  const server = await serve(['--host', '127.0.0.1', '--port', '0']);
  try {
    assert.match(server.address, /^http:\/\/127\.0\.0\.1:\d+\/$/);
    const wasm = await fetch(new URL('game.wasm', server.address));
    assert.equal(wasm.status, 200);
    assert.equal(wasm.headers.get('content-type'), 'application/wasm');
    assert.ok(await WebAssembly.validate(new Uint8Array(await wasm.arrayBuffer())));
    const page = await fetch(server.address);
    assert.match(await page.text(), /<canvas id="game"/);
  } finally {
    await server.stop();
  }
});

test('serves HTTPS with a certificate made on the spot', async () => {
  const server = await serve(['--host', '127.0.0.1', '--port', '0', '--https']);
  try {
    assert.match(server.address, /^https:\/\/127\.0\.0\.1:\d+\/$/);
    const response = await new Promise((resolve, reject) => {
      httpsGet(new URL('game.wasm', server.address), { rejectUnauthorized: false }, (res) => {
        res.resume();
        resolve({ status: res.statusCode, type: res.headers['content-type'], cert: res.socket.getPeerCertificate() });
      }).on('error', reject);
    });
    assert.equal(response.status, 200);
    assert.equal(response.type, 'application/wasm');
    assert.match(response.cert.subjectaltname, /IP Address:127\.0\.0\.1/);
  } finally {
    await server.stop();
  }
});

test('every file carries the page\'s own security policy and nosniff, and the game runs under them', async () => {
  const server = await serve(['--host', '127.0.0.1', '--port', '0']);
  const browser = await launchBrowser();
  try {
    const html = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
    const declared = html.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
    assert.match(declared, /default-src 'none'/);
    for (const file of ['', 'main.js', 'game.wasm', 'style.css']) {
      const response = await fetch(new URL(file, server.address));
      assert.equal(response.status, 200, file);
      assert.equal(response.headers.get('content-security-policy'), declared, file);
      assert.equal(response.headers.get('x-content-type-options'), 'nosniff', file);
      await response.arrayBuffer();
    }

    // The whole start-up, every script and the wasm, passes both; the harness reports any
    // policy violation as a console error.
    const { context, page, problems } = await phonePage(browser);
    const served = [];
    page.on('response', (response) => served.push(response.headers()['content-security-policy']));
    await openGame(page, server.address, { scene: '1_Play' });
    assert.ok(served.length >= 4 && served.every((policy) => policy === declared), `${served.length} files`);
    assert.deepEqual(problems, []);
    await context.close();
  } finally {
    await browser.close();
    await server.stop();
  }
});

test('a folder whose page declares no policy is served without one, still with nosniff', async () => {
  const reference = path.join(repoRoot, 'bench/web/reference');
  assert.doesNotMatch(readFileSync(path.join(reference, 'index.html'), 'utf8'), /Content-Security-Policy/);
  const server = await serve(['--host', '127.0.0.1', '--port', '0'], reference);
  try {
    const response = await fetch(server.address);
    assert.equal(response.status, 200);
    assert.equal(response.headers.get('content-security-policy'), null);
    assert.equal(response.headers.get('x-content-type-options'), 'nosniff');
    await response.arrayBuffer();
  } finally {
    await server.stop();
  }
});
