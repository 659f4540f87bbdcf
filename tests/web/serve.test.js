import assert from 'node:assert/strict';
import {spawn} from 'node:child_process';
import {readFileSync} from 'node:fs';
import {createServer, get} from 'node:http';
import {join} from 'node:path';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';
import {gunzipSync} from 'node:zlib';

import {Phone, SITE, until} from './phone.js';

const SERVE = fileURLToPath(new URL('../../tools/serve', import.meta.url));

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
