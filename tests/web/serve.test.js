import assert from 'node:assert/strict';
import {execFileSync, spawn} from 'node:child_process';
import {appendFileSync, chmodSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync,
  truncateSync, utimesSync, writeFileSync} from 'node:fs';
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
// read any file, so a server that must not is run there without the powers that let it, though as
// root still, who owns the clone and the fixture whatever their modes.
async function serve(t, folder = SITE, {unprivileged = false} = {}) {
  const free = createServer();
  await new Promise((resolve) => free.listen(0, '127.0.0.1', resolve));
  const {port} = free.address();
  await new Promise((resolve) => free.close(resolve));
  const bound = unprivileged && process.getuid() === 0
    ? ['setpriv', '--inh-caps=-all', '--bounding-set=-dac_override,-dac_read_search'] : [];
  const [command, ...args] = [...bound, SERVE, folder, String(port)];
  const server = spawn(command, args, {stdio: ['ignore', 'ignore', 'pipe']});
  let [log, ended] = ['', null];
  server.stderr.on('data', (part) => log += part);
  server.on('error', (error) => ended ??= String(error));
  server.on('close', (code, signal) => ended ??= `status ${code ?? signal}`);
  t.after(() => server.kill());
  try {
    await until('the server', () => {
      if (ended) throw new Error(`the server ended with ${ended}`);
      return ask(port, '').then(() => true, () => false);
    });
  } catch (error) {
    error.message += `; it wrote:\n${log}`;
    throw error;
  }
  return {port, log: () => log};
}

// Sends the requests one after another on one connection, and gives the answers, each read as far
// as its Content-Length says, and whether the connection had closed by then. An answer that does
// not come in a few seconds, or after the connection has closed, is null. A request's `raw` is sent
// as it is in its place (empty for the next answer to what was sent before), and its `midway` runs
// once its head is in, while the rest waits unread.
async function converse(port, requests) {
  const socket = connect(port, '127.0.0.1');
  socket.on('error', () => {});
  let [parts, size, closed, wake] = [[], 0, false, () => {}];
  const data = () => (parts = [Buffer.concat(parts)])[0];
  socket.on('data', (part) => (parts.push(part), size += part.length, wake()));
  socket.on('close', () => (closed = true, wake()));
  const arrived = async (enough, deadline) => {
    while (!enough() && !closed && Date.now() < deadline) {
      await Promise.race([new Promise((resolve) => wake = resolve),
        sleep(deadline - Date.now(), null, {ref: false})]);
    }
    return enough();
  };
  const answers = [];
  for (const {method = 'GET', path, headers = {}, raw, midway} of requests) {
    const lines = [`${method} ${path} HTTP/1.1`, 'Host: 127.0.0.1',
      ...Object.entries(headers).map(([name, value]) => `${name}: ${value}`)];
    if (!closed) socket.write(raw ?? `${lines.join('\r\n')}\r\n\r\n`);
    const deadline = Date.now() + 10_000;
    if (!await arrived(() => data().includes('\r\n\r\n'), deadline)) {
      answers.push(null);
      continue;
    }
    if (midway) {
      socket.pause();
      await midway();
      socket.resume();
    }
    const end = data().indexOf('\r\n\r\n');
    const [first, ...fields] = data().subarray(0, end).toString('latin1').split('\r\n');
    const [version, status] = first.split(' ');
    const head = Object.fromEntries(fields.map((field) => {
      const colon = field.indexOf(':');
      return [field.slice(0, colon).toLowerCase(), field.slice(colon + 1).trim()];
    }));
    const length = method === 'HEAD' || status === '304' ? 0 : Number(head['content-length']);
    const whole = end + 4 + (Number.isNaN(length) ? Infinity : length);
    await arrived(() => size >= whole, deadline);
    answers.push({method, version, status: Number(status), headers: head,
      body: data().subarray(end + 4, whole), closed});
    parts = [data().subarray(whole)];
    size = parts[0].length;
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

test('what has left the page or the packs leaves the site, and its sizes', () => {
  const root = mkdtempSync(join(tmpdir(), 'compress-'));
  try {
    const [site, packs, page] = ['site', 'packs', 'page'].map((name) => join(root, name));
    for (const folder of [site, packs, page]) mkdirSync(folder);
    const put = (folder, name) => writeFileSync(join(folder, name), name.repeat(100));
    ['main.js', 'turn.svg'].forEach((name) => put(page, name));
    ['a.pack', 'b.pack'].forEach((name) => put(packs, name));
    put(site, 'vinka.wasm');
    execFileSync(COMPRESS, [site, packs, page]);
    rmSync(join(page, 'turn.svg'));
    rmSync(join(packs, 'b.pack'));
    execFileSync(COMPRESS, [site, packs, page]);
    const names = (folder) => readdirSync(folder).filter((name) => !name.startsWith('sizes.json'));
    assert.deepEqual(names(site).sort(),
                     ['main.js', 'main.js.gz', 'packs', 'vinka.wasm', 'vinka.wasm.gz']);
    assert.deepEqual(names(join(site, 'packs')).sort(), ['a.pack', 'a.pack.gz']);
    assert.deepEqual(Object.keys(JSON.parse(readFileSync(join(site, 'sizes.json')))).sort(),
                     ['main.js', 'packs/a.pack', 'vinka.wasm']);
  } finally {
    rmSync(root, {recursive: true, force: true});
  }
});

// A site of a pack with its gzip sibling, a pack whose sibling is of another time, one that cannot
// be read, a pipe, a folder without a page and one with a page.
async function fixture(t) {
  const site = mkdtempSync(join(tmpdir(), 'serve-'));
  t.after(() => rmSync(site, {recursive: true, force: true}));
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
  mkdirSync(join(site, 'page'));
  put('page/index.html', '<!doctype html>');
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
    'a file replaced by one of its size with an older time, asked by its tag':
      [{'If-None-Match': plain.headers.etag}, () => put('a.pack', pack('tsrif '), time - 60), 200],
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
  const {port, log, pack} = await fixture(t);
  const [{headers: {etag}}] = await converse(port, [{path: '/a.pack'}]);
  const length = String(pack('first ').length);
  // The path, the headers of the request, the status, and headers of the answer. HEAD answers as
  // GET does, without the body.
  const rows = {
    'a file': ['/a.pack', {}, 200, {'content-length': length, etag}],
    'a file that the browser holds': ['/a.pack', {'If-None-Match': etag}, 304,
      {'content-length': length, etag}],
    'a folder with a page, without its slash': ['/page', {}, 301,
      {'content-length': '0', location: '/page/'}],
    'a NUL byte in the path': ['/a%00.pack', {}, 400],
    'a file that cannot be read': ['/locked.pack', {}, 403],
    'a pipe, which is no file': ['/pipe', {}, 404],
    'a folder without a page': ['/sub/', {}, 404],
    'the same without its slash': ['/sub', {}, 404],
    'a file that is not there': ['/gone.pack', {}, 404],
  };
  for (const [kind, [path, headers, status, fields = {}]] of Object.entries(rows)) {
    await t.test(kind, async () => {
      for (const method of ['GET', 'HEAD']) {
        const answers = await converse(port, [{method, path, headers}, {path: '/a.pack'}]);
        assert.equal(answers[0]?.status, status, `${kind}, ${method}`);
        assertFramed(answers, `${kind}, ${method}`);
        for (const [name, value] of Object.entries(fields)) {
          assert.equal(answers[0].headers[name], value, `${kind}, ${method}: ${name}`);
        }
      }
    });
  }
  assert.equal(log().match(/^\w+(Error|Exception)\b.*/m)?.[0], undefined, 'a traceback');
});

test('make serve reads a request as HTTP/1.1 has it, and answers what it will not serve',
  async (t) => {
    const {port, log, pack} = await fixture(t);
    const get = (target, fields = ['Host: 127.0.0.1']) =>
      [`GET ${target} HTTP/1.1`, ...fields, '', ''].join('\r\n');
    const address = `http://127.0.0.1:${port}`;
    // A TLS hello, here one without a line end, as a hello may be.
    const hello = Buffer.concat([Buffer.from('1603010200010001fc0303', 'hex'),
      Buffer.alloc(32, 0x5a), Buffer.from('000213010100', 'hex')]);
    const fields = (count, size) => Array.from({length: count},
      (_, index) => `X-Field-${index}: ${'a'.repeat(size)}`);
    // What is sent, the status of the answer, and whether the connection answers a next request.
    const rows = {
      'a request line in absolute form': [get(`${address}/a.pack`), 200, true],
      'the same in capitals, with a query': [get(`HTTP://127.0.0.1:${port}/a.pack?v=2`), 200, true],
      'a blank line before the request line': [`\r\n${get('/a.pack')}`, 200, true],
      'a path without its slash': [get('a.pack'), 400, false],
      'an address of another scheme': [get('ftp://127.0.0.1/a.pack'), 400, false],
      'HTTP/2': ['GET /a.pack HTTP/2.0\r\nHost: 127.0.0.1\r\n\r\n', 505, false],
      'HTTP/2\'s opening': ['PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n', 505, false],
      'a TLS hello': [hello, 400, false],
      'a request line without a version, as of HTTP/0.9': ['GET /a.pack\r\n', 400, false],
      'HTTP/1.1 without a Host': [get('/a.pack', []), 400, false],
      'a Host twice': [get('/a.pack', ['Host: 127.0.0.1', 'Host: other']), 400, false],
      'an empty Host': [get('/a.pack', ['Host: ']), 400, false],
      'blank lines without end before the request line':
        ['\r\n'.repeat(10_000) + get('/a.pack'), 400, false],
      'HTTP/1.0 without a Host, which it may leave out':
        ['GET /a.pack HTTP/1.0\r\n\r\n', 200, false],
      'header fields far past any browser\'s': [get('/a.pack', ['Host: 127.0.0.1',
        ...fields(20, 60_000)]), 431, false],
      'header fields as long as a browser\'s with many cookies': [get('/a.pack',
        ['Host: 127.0.0.1', `Cookie: ${'a'.repeat(16_000)}`, ...fields(20, 100)]), 200, true],
    };
    for (const [kind, [sent, status, kept]] of Object.entries(rows)) {
      await t.test(kind, async () => {
        const answers = await converse(port, [{raw: sent}, {path: '/a.pack'}]);
        assert.equal(answers[0]?.status, status, kind);
        if (status === 200) assert.ok(answers[0].body.equals(pack('first ')), kind);
        if (kept) {
          assertFramed(answers, kind);
        } else {
          assert.equal(answers[0].body.length, Number(answers[0].headers['content-length']), kind);
          assert.equal(answers[1], null, `${kind}: the connection ends`);
        }
      });
    }
    assert.equal(log().match(/^\w+(Error|Exception)\b.*/m)?.[0], undefined, 'a traceback');
  });

test('make serve answers requests sent together, and names nothing outside its folder',
  async (t) => {
    const {port, log, pack} = await fixture(t);
    const address = `http://127.0.0.1:${port}`;
    await t.test('requests sent together, with blank lines between', async () => {
      const sent = ['GET /a.pack HTTP/1.1', 'Host: 127.0.0.1', '', '',
        `HEAD ${address}/a.pack HTTP/1.1`, 'Host: 127.0.0.1', '', '',
        'GET /b.pack HTTP/1.1', 'Host: 127.0.0.1', '', ''].join('\r\n');
      const answers = await converse(port, [{raw: sent}, {raw: '', method: 'HEAD'}, {raw: ''}]);
      assert.deepEqual(answers.map((answer) => answer?.status), [200, 200, 200]);
      assert.deepEqual(answers.map((answer) => answer.body.toString()),
        [pack('first '), '', pack('second ')].map(String));
      assert.deepEqual(answers.map((answer) => answer.closed), [false, false, false]);
    });
    const passwd = '../'.repeat(8) + 'etc/passwd';
    // The request target, the status, and headers of the answer.
    const rows = {
      'an address that climbs out': [`${address}/${passwd}`, 404],
      'the same, its dots encoded': [`${address}/${passwd.replaceAll('..', '%2e%2e')}`, 404],
      'the same, its slashes encoded': [`${address}/${passwd.replaceAll('/', '%2f')}`, 404],
      'an address of a path from the root': [`${address}//etc/passwd`, 404],
      'an address without a host': ['http:///etc/passwd', 400],
      'a folder by an address with its slashes doubled': [`${address}//page`, 301,
        {location: '/page/'}],
    };
    for (const [kind, [target, status, fields = {}]] of Object.entries(rows)) {
      await t.test(kind, async () => {
        const [answer] = await converse(port, [{raw: `GET ${target} HTTP/1.1\r\nHost: x\r\n\r\n`}]);
        assert.equal(answer?.status, status, kind);
        for (const [name, value] of Object.entries(fields)) {
          assert.equal(answer.headers[name], value, `${kind}: ${name}`);
        }
      });
    }
    assert.equal(log().match(/^\w+(Error|Exception)\b.*/m)?.[0], undefined, 'a traceback');
  });

test('make serve sends a file that changes as it is sent for just the length that it gave',
  async (t) => {
    const {site, port, log} = await fixture(t);
    // Far more than the connection holds unread, so that the change comes before the server has
    // read that far.
    const [size, name] = [64 << 20, join(site, 'big.pack')];
    const file = Buffer.alloc(size, 'big ');
    // What becomes of the file once the head is sent, and the length of the body then.
    const rows = {
      'a file cut short': [() => truncateSync(name, size / 2), size / 2],
      'a file that grows': [() => appendFileSync(name, 'more '.repeat(size / 10)), size],
    };
    for (const [kind, [change, length]] of Object.entries(rows)) {
      await t.test(kind, async () => {
        writeFileSync(name, file);
        const answers = await converse(port, [{path: '/big.pack', midway: change},
          {path: '/a.pack'}]);
        assert.equal(answers[0]?.headers['content-length'], String(size), kind);
        assert.equal(answers[0].body.length, length, kind);
        assert.ok(answers[0].body.equals(file.subarray(0, length)), kind);
        if (length < size) {
          assert.ok(answers[0].closed, `${kind}: the connection ends`);
          assert.equal(answers[1], null, kind);
        } else {
          assertFramed(answers, kind);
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
