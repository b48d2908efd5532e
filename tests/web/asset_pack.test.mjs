// The packs the page downloads for the C++ side (platform/backend/web/write_asset_pack.py),
// headless: no browser, the writer run on the game's own assets and its packs read back.
// JSON must come out as the same data, an SVG picture as its root element with every
// attribute that gives its shape, the demonstration scene's files only in demo.pack.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { repoRoot } from './support/harness.mjs';

const assets = path.join(repoRoot, 'assets');
const out = mkdtempSync(path.join(os.tmpdir(), 'asset-pack-'));
after(() => rmSync(out, { recursive: true, force: true }));
execFileSync('python3', [path.join(repoRoot, 'platform/backend/web/write_asset_pack.py'), assets,
  path.join(out, 'assets.pack'), path.join(out, 'demo.pack')]);

// path -> content (a Buffer) of each entry of `bytes`, read as asset_pack.cpp reads them.
function entries(bytes) {
  const found = new Map();
  let at = 0;
  const line = () => {
    const end = bytes.indexOf(0x0a, at);
    assert.ok(end >= 0, `a line at byte ${at}`);
    const text = bytes.subarray(at, end).toString();
    at = end + 1;
    return text;
  };
  while (at < bytes.length) {
    const name = line();
    const size = Number(line());
    assert.ok(Number.isInteger(size) && at + size < bytes.length, `${name}: size ${size}`);
    found.set(name, bytes.subarray(at, at + size));
    assert.equal(bytes[at + size], 0x0a, `${name}: a newline after its bytes`);
    at += size + 1;
  }
  return found;
}

function assetFiles(folder = assets) {
  return readdirSync(folder).flatMap((name) => {
    const full = path.join(folder, name);
    return statSync(full).isDirectory() ? assetFiles(full) : [path.relative(assets, full).split(path.sep).join('/')];
  });
}

const packBytes = readFileSync(path.join(out, 'assets.pack'));
const header = 'GAMEPACK 1\n';
assert.equal(packBytes.subarray(0, header.length).toString(), header);
const pack = entries(packBytes.subarray(header.length));
const demo = entries(readFileSync(path.join(out, 'demo.pack')));
const texts = assetFiles().filter((file) => /\.(json|txt|csv|svg)$/.test(file));
const demoOnly = (file) => file === 'Scenes/Demo.json' || file.startsWith('Prefabs/Demo/');

test('every text asset is in exactly one pack, the demonstration scene\'s in demo.pack', () => {
  assert.ok(texts.some(demoOnly) && texts.some((file) => !demoOnly(file)));
  for (const file of texts) {
    assert.equal(pack.has(file), !demoOnly(file), `${file} in assets.pack`);
    assert.equal(demo.has(file), demoOnly(file), `${file} in demo.pack`);
  }
  // The demonstration scene's templates are its own: no game scene or template names them.
  for (const [file, content] of pack) {
    if (file.endsWith('.json')) assert.ok(!content.toString().includes('Prefabs/Demo/'), file);
  }
});

test('each JSON file is packed as the same data, only shorter', () => {
  for (const file of texts.filter((name) => name.endsWith('.json'))) {
    const source = readFileSync(path.join(assets, file));
    const packed = (pack.get(file) || demo.get(file));
    assert.deepEqual(JSON.parse(packed.toString()), JSON.parse(source.toString()), file);
    assert.ok(packed.length <= source.length, file);
  }
});

test('each SVG picture is packed as its root element, with every attribute of its shape', () => {
  const attributes = (tag) => new Map([...tag.matchAll(/([\w:-]+)="([^"]*)"/g)].map((m) => [m[1], m[2]]));
  const svgs = texts.filter((file) => file.endsWith('.svg'));
  assert.ok(svgs.length > 0);
  for (const file of svgs) {
    const source = readFileSync(path.join(assets, file)).toString();
    const packed = pack.get(file).toString();
    const root = source.match(/<svg\b[^>]*>/)[0];
    assert.match(packed, /^<svg\b[^>]*\/>$/, file);
    assert.deepEqual(attributes(packed), attributes(root), file);
    assert.ok(attributes(root).has('viewBox') || (attributes(root).has('width') && attributes(root).has('height')),
      `${file} gives its shape`);
  }
});
