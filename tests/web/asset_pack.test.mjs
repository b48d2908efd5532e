// The packs the page downloads for the C++ side (platform/backend/web/write_asset_pack.py),
// headless: no browser, the data compiler (tools/data_compiler, built with the web game) and
// the writer run on the game's own assets and the packs read back. A JSON file must come out
// compiled (platform/data/compiled_document.hpp) as the same data, an SVG picture as its root
// element with every attribute that gives its shape, the demonstration scene's files only in
// demo.pack.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, test } from 'node:test';
import { repoRoot, siteDir } from './support/harness.mjs';

const assets = path.join(repoRoot, 'assets');
const out = mkdtempSync(path.join(os.tmpdir(), 'asset-pack-'));
after(() => rmSync(out, { recursive: true, force: true }));
const dataCompiler = path.join(siteDir, '..', 'host', 'data_compiler');
execFileSync(dataCompiler, [assets, path.join(out, 'compiled')]);
execFileSync('python3', [path.join(repoRoot, 'platform/backend/web/write_asset_pack.py'), assets,
  path.join(out, 'compiled'), path.join(out, 'assets.pack'), path.join(out, 'demo.pack')]);

// A compiled document read back: "\0GD1" and the root value ('n', 'f', 't'; 'i' zigzag
// integer; 'd' zigzag mantissa and decimal places; 'D' double; '"' string, '[' list, '{'
// object, strings and keys ended by a zero byte, byte 1 escaping the next).
function decodeCompiled(bytes) {
  assert.equal(bytes.subarray(0, 4).toString('latin1'), '\0GD1');
  let at = 4;
  const next = () => {
    assert.ok(at < bytes.length, `data beyond byte ${at}`);
    return bytes[at++];
  };
  const varint = () => {
    let value = 0n;
    for (let shift = 0n; ; shift += 7n) {
      const byte = next();
      value |= BigInt(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return value;
    }
  };
  const zigzag = () => { const z = varint(); return Number((z >> 1n) ^ -(z & 1n)); };
  const text = () => {
    const out = [];
    for (let byte = next(); byte !== 0; byte = next()) out.push(byte === 1 ? next() : byte);
    return Buffer.from(out).toString('utf8');
  };
  const value = () => {
    const tag = String.fromCharCode(next());
    switch (tag) {
      case 'n': return null;
      case 'f': return false;
      case 't': return true;
      case 'i': return zigzag();
      case 'd': { const mantissa = zigzag(); return mantissa / 10 ** next(); }
      case 'D': at += 8; return bytes.readDoubleLE(at - 8);
      case '"': return text();
      case '[': {
        const list = [];
        while (bytes[at] !== 0x5d) list.push(value());
        at++;
        return list;
      }
      case '{': {
        const object = {};
        while (bytes[at] !== 0x7d) {
          const key = text();
          object[key] = value();
        }
        at++;
        return object;
      }
      default: assert.fail(`unknown tag ${tag} at byte ${at - 1}`);
    }
  };
  const root = value();
  assert.equal(at, bytes.length, 'nothing after the root value');
  return root;
}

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

test('each JSON file is packed compiled, as the same data, only shorter', () => {
  for (const file of texts.filter((name) => name.endsWith('.json'))) {
    const source = readFileSync(path.join(assets, file));
    const packed = (pack.get(file) || demo.get(file));
    assert.deepEqual(decodeCompiled(packed), JSON.parse(source.toString()), file);
    assert.ok(packed.length < source.length, file);
  }
});

test('a data file that is not JSON stops the data compiler with its name and place', () => {
  const broken = path.join(out, 'broken');
  mkdirSync(path.join(broken, 'Scenes'), { recursive: true });
  writeFileSync(path.join(broken, 'Scenes', 'Good.json'), '{"objects": []}');
  writeFileSync(path.join(broken, 'Scenes', 'Bad.json'), '{"objects": [}');
  assert.throws(() => execFileSync(dataCompiler, [broken, path.join(out, 'broken-out')], { stdio: 'pipe' }),
    (error) => error.status === 1 &&
      /Scenes\/Bad\.json: malformed JSON at line 1, column 14/.test(error.stderr.toString()));
  assert.deepEqual(decodeCompiled(readFileSync(path.join(out, 'broken-out', 'Scenes', 'Good.json'))), { objects: [] });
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
