import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {createServer, get} from 'node:http';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gunzipSync} from 'node:zlib';

import {Phone, SITE, test, until} from './phone.js';

const SERVE = fileURLToPath(new URL('../../tools/serve', import.meta.url));
const COMPRESS = fileURLToPath(new URL('../../hosts/web/compress', import.meta.url));

// The reply to a GET of a file of the site.
function ask(port, name, headers = {}) {
  return new Promise((resolve, reject) => {
    get({host: '127.0.0.1', port, path: `/${name}`, headers}, (reply) => {
      const parts = [];
      reply.on('data', (part) => parts.push(part));
      reply.on('end', () => resolve({statusCode: reply.statusCode, headers: reply.headers,
        body: Buffer.concat(parts)}));
    }).on('error', reject);
  });
}

async function serve(t) {
  const free = createServer();
  await new Promise((resolve) => free.listen(0, '127.0.0.1', resolve));
  const {port} = free.address();
  await new Promise((resolve) => free.close(resolve));
  const server = spawn(SERVE, [SITE, String(port)], {stdio: 'ignore'});
  t.after(() => server.kill());
  await until('the server', () => ask(port, '').then(() => true, () => false));
  return port;
}

test('make serve sends a file compressed where the browser takes it, and as it is otherwise',
  async (t) => {
    const port = await serve(t);
    for (const [name, type] of [['', 'text/html'], ['main.js', 'text/javascript'],
      ['vinka.wasm', 'application/wasm'], ['packs/menu.pack', 'application/octet-stream']]) {
      const file = readFileSync(join(SITE, name || 'index.html'));
      const squeezed = await ask(port, name, {'accept-encoding': 'gzip, deflate, br'});
      assert.equal(squeezed.statusCode, 200);
      assert.equal(squeezed.headers['content-encoding'], 'gzip', name);
      assert.equal(squeezed.headers['content-type'], type, name);
      assert.ok(gunzipSync(squeezed.body).equals(file), name);
      const plain = await ask(port, name);
      assert.equal(plain.headers['content-encoding'], undefined, name);
      assert.ok(plain.body.equals(file), name);
      assert.equal(squeezed.headers['last-modified'], plain.headers['last-modified'], name);
      const since = {'accept-encoding': 'gzip', 'if-modified-since': squeezed.headers['last-modified']};
      assert.equal((await ask(port, name, since)).statusCode, 304, name);
    }
  });

test('a phone reaches the menu through make serve for half the bytes, and after a reload for none',
  async (t) => {
    const port = await serve(t);
    const phone = await Phone.open(t, {address: `http://127.0.0.1:${port}/`});
    await phone.tapUntil('start2', 'screen KXWelcome');
    const big = {'vinka.wasm': 'vinka.wasm', 'shell.pack': 'packs/shell.pack',
      'menu.pack': 'packs/menu.pack'};
    const sent = () => phone.received.filter((file) => file.name in big)
      .reduce((sum, file) => sum + file.bytes, 0);
    const whole = Object.values(big)
      .reduce((sum, path) => sum + readFileSync(join(SITE, path)).length, 0);
    assert.ok(sent() < 0.6 * whole, `${sent()} of ${whole} bytes`);

    phone.received.length = 0;
    await phone.page.reload();
    await phone.tapUntil('start2', 'screen KXWelcome');
    assert.equal(sent(), 0);
    assert.deepEqual(phone.errors, []);
  });

test('the compressed form of a file is made again whenever the file is not the one it was made of',
  async (t) => {
    const now = Date.now() / 1000;
    // The times that the file has at the first build and at the second, if it is given one.
    const rows = {
      // Packs are copied with their own time, which may be older than the build before.
      'a pack made before the one that it replaces': ['packs/a.pack', [now, now - 3600]],
      'a pack made after the one that it replaces': ['packs/a.pack', [now - 3600, now]],
      'a page file that is written again': ['page.js', []],
    };
    for (const [kind, [name, times]] of Object.entries(rows)) {
      await t.test(kind, () => {
        const root = mkdtempSync(join(tmpdir(), 'compress-'));
        t.after(() => rmSync(root, {recursive: true, force: true}));
        const [site, packs] = [join(root, 'site'), join(root, 'packs')];
        mkdirSync(site);
        mkdirSync(packs);
        const source = name.startsWith('packs/') ? join(packs, 'a.pack') : join(site, name);
        const build = (text, time) => {
          writeFileSync(source, text.repeat(100));
          if (time) utimesSync(source, time, time);
          execFileSync(COMPRESS, [site, packs]);
        };
        build('first ', times[0]);
        build('second ', times[1]);
        const squeezed = readFileSync(join(site, `${name}.gz`));
        assert.equal(gunzipSync(squeezed).toString(), 'second '.repeat(100));
        const sizes = JSON.parse(readFileSync(join(site, 'sizes.json')));
        assert.equal(sizes[name].gzip, squeezed.length);
      });
    }
  });
