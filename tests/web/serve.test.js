import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {chmodSync, mkdirSync, mkdtempSync, readFileSync, rmSync, utimesSync, writeFileSync}
  from 'node:fs';
import {tmpdir} from 'node:os';
import {createServer, get} from 'node:http';
import {connect} from 'node:net';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {gunzipSync, gzipSync} from 'node:zlib';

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

// The port of a `tools/serve` of that folder, and what it has written to its log so far. Root may
// read any file, so a server that must not is run as nobody there.
async function serve(t, folder = SITE, {unprivileged = false} = {}) {
  const free = createServer();
  await new Promise((resolve) => free.listen(0, '127.0.0.1', resolve));
  const {port} = free.address();
  await new Promise((resolve) => free.close(resolve));
  const nobody = unprivileged && process.getuid() === 0
    ? ['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups'] : [];
  const [command, ...args] = [...nobody, SERVE, folder, String(port)];
  const server = spawn(command, args, {stdio: ['ignore', 'ignore', 'pipe']});
  let log = '';
  server.stderr.on('data', (part) => log += part);
  t.after(() => server.kill());
  await until('the server', () => ask(port, '').then(() => true, () => false));
  return {port, log: () => log};
}

// Sends the requests one after another on one connection, and gives the answers, each read as far
// as its Content-Length says. An answer that does not come in a few seconds, or after the
// connection has closed, is null.
async function converse(port, requests) {
  const socket = connect(port, '127.0.0.1');
  socket.on('error', () => {});
  let [data, closed, wake] = [Buffer.alloc(0), false, () => {}];
  socket.on('data', (part) => (data = Buffer.concat([data, part]), wake()));
  socket.on('close', () => (closed = true, wake()));
  const arrived = async (enough, deadline) => {
    while (!enough() && !closed && Date.now() < deadline) {
      await Promise.race([new Promise((resolve) => wake = resolve),
        sleep(deadline - Date.now(), null, {ref: false})]);
    }
    return enough();
  };
  const answers = [];
  for (const {method = 'GET', path, headers = {}} of requests) {
    const lines = [`${method} ${path} HTTP/1.1`, 'Host: 127.0.0.1',
      ...Object.entries(headers).map(([name, value]) => `${name}: ${value}`)];
    if (!closed) socket.write(`${lines.join('\r\n')}\r\n\r\n`);
    const deadline = Date.now() + 10_000;
    if (!await arrived(() => data.includes('\r\n\r\n'), deadline)) {
      answers.push(null);
      continue;
    }
    const end = data.indexOf('\r\n\r\n');
    const [first, ...fields] = data.subarray(0, end).toString('latin1').split('\r\n');
    const [version, status] = first.split(' ');
    const head = Object.fromEntries(fields.map((field) => {
      const colon = field.indexOf(':');
      return [field.slice(0, colon).toLowerCase(), field.slice(colon + 1).trim()];
    }));
    const length = method === 'HEAD' || status === '304' ? 0 : Number(head['content-length']);
    const whole = end + 4 + (Number.isNaN(length) ? Infinity : length);
    await arrived(() => data.length >= whole, deadline);
    answers.push({method, version, status: Number(status), headers: head,
      body: data.subarray(end + 4, whole)});
    data = data.subarray(whole);
  }
  socket.destroy();
  return answers;
}

test('make serve sends a file compressed where the browser takes it, and as it is otherwise',
  async (t) => {
    const {port} = await serve(t);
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
    const {port} = await serve(t);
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

// A site of a pack with its gzip sibling, a pack whose sibling is of another time, one that cannot
// be read, a pipe and a folder without a page, served by nobody.
async function fixture(t) {
  const site = mkdtempSync(join(tmpdir(), 'serve-'));
  t.after(() => rmSync(site, {recursive: true, force: true}));
  chmodSync(site, 0o755);
  const time = Math.floor(Date.now() / 1000) - 3600;
  const put = (name, bytes, at = time) => (writeFileSync(join(site, name), bytes),
    utimesSync(join(site, name), at, at));
  const pack = (text) => Buffer.from(text.repeat(100));
  put('a.pack', pack('first '));
  put('a.pack.gz', gzipSync(pack('first ')));
  put('b.pack', pack('second '));
  put('b.pack.gz', gzipSync(pack('first ')), time - 60);
  put('locked.pack', pack('secret '));
  chmodSync(join(site, 'locked.pack'), 0);
  execFileSync('mkfifo', [join(site, 'pipe')]);
  mkdirSync(join(site, 'sub'));
  put('sub/c.pack', pack('third '));
  const {port, log} = await serve(t, site, {unprivileged: true});
  return {site, port, log, time, put, pack};
}

// Each answer whole, on a connection that goes on to answer the next request.
function assertFramed(answers, kind) {
  assert.equal(answers.length, 2, kind);
  for (const answer of answers) {
    assert.ok(answer, `${kind}: an answer`);
    assert.equal(answer.version, 'HTTP/1.1', kind);
    assert.match(answer.headers['content-length'] ?? '', /^\d+$/, kind);
    if (answer.status !== 304 && answer.method !== 'HEAD') {
      assert.equal(answer.body.length, Number(answer.headers['content-length']), kind);
    }
  }
  assert.equal(answers[1].status, 200, `${kind}: the next request`);
}

test('make serve answers 304 only for the form of the file that the browser holds', async (t) => {
  const {port, put, pack, time} = await fixture(t);
  const [[plain], [squeezed]] = await Promise.all([converse(port, [{path: '/a.pack'}]),
    converse(port, [{path: '/a.pack', headers: {'Accept-Encoding': 'gzip'}}])]);
  assert.equal(squeezed.headers['content-encoding'], 'gzip');
  const held = {'If-Modified-Since': plain.headers['last-modified']};
  const later = new Date((time + 60) * 1000).toUTCString();
  // The headers of the revalidation, what becomes of the file before it, and the status.
  const rows = {
    'a file replaced by one with an older time':
      [held, () => put('a.pack', pack('new '), time - 60), 200],
    'a time later than the file\'s': [{'If-Modified-Since': later}, null, 200],
    'the tag of the file held, among others': [{'If-None-Match': `"other", ${plain.headers.etag}`},
      null, 304],
    'the weak form of that tag': [{'If-None-Match': `W/${plain.headers.etag}`}, null, 304],
    'a tag of another file, which wins over the time': [{...held, 'If-None-Match': '"other"'},
      null, 200],
    'the plain form\'s tag, when the compressed form is taken':
      [{...held, 'If-None-Match': plain.headers.etag, 'Accept-Encoding': 'gzip'}, null, 200],
  };
  for (const [kind, [headers, change, status]] of Object.entries(rows)) {
    await t.test(kind, async () => {
      put('a.pack', pack('first '));
      change?.();
      const answers = await converse(port, [{path: '/a.pack', headers}, {path: '/a.pack'}]);
      assert.equal(answers[0]?.status, status, kind);
      assertFramed(answers, kind);
      if (status === 304) {
        assert.equal(answers[0].headers['content-length'], String(plain.body.length), kind);
      }
    });
  }
});

test('make serve answers every request with a status, and keeps the connection', async (t) => {
  const {port, log} = await fixture(t);
  const rows = {
    'a NUL byte in the path': ['/a%00.pack', 400],
    'a file that cannot be read': ['/locked.pack', 403],
    'a pipe, which is no file': ['/pipe', 404],
    'a folder without a page': ['/sub/', 404],
    'the same without its slash': ['/sub', 404],
    'a file that is not there': ['/gone.pack', 404],
  };
  for (const [kind, [path, status]] of Object.entries(rows)) {
    await t.test(kind, async () => {
      for (const method of ['GET', 'HEAD']) {
        const answers = await converse(port, [{method, path}, {path: '/a.pack'}]);
        assert.equal(answers[0]?.status, status, `${kind}, ${method}`);
        assertFramed(answers, `${kind}, ${method}`);
      }
    });
  }
  assert.equal(log().match(/^\w+(Error|Exception)\b.*/m)?.[0], undefined, 'a traceback');
});

test('make serve sends gzip only where the browser takes it, and only the sibling of the file',
  async (t) => {
    const {port} = await fixture(t);
    // The file, the Accept-Encoding, and whether it is sent compressed.
    const rows = {
      'gzip refused': ['a.pack', 'gzip;q=0, deflate', false],
      'gzip refused, anything else taken': ['a.pack', '*, gzip; q=0', false],
      'anything taken': ['a.pack', '*', true],
      'gzip in capitals': ['a.pack', 'GZIP', true],
      'a sibling of another time than its file': ['b.pack', 'gzip', false],
    };
    for (const [kind, [name, accepted, squeezed]] of Object.entries(rows)) {
      await t.test(kind, async () => {
        const [answer] = await converse(port,
          [{path: `/${name}`, headers: {'Accept-Encoding': accepted}}]);
        assert.equal(answer.headers['content-encoding'], squeezed ? 'gzip' : undefined, kind);
        const body = squeezed ? gunzipSync(answer.body) : answer.body;
        assert.equal(body.toString(), (name === 'a.pack' ? 'first ' : 'second ').repeat(100), kind);
      });
    }
  });
