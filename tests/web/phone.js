// Serves the built site and holds it in Chromium, or Firefox, as a child would hold a phone.
import {AsyncLocalStorage} from 'node:async_hooks';
import {execSync, spawn} from 'node:child_process';
import {createHash} from 'node:crypto';
import {readFile} from 'node:fs/promises';
import {createServer} from 'node:http';
import {connect, createServer as createLink} from 'node:net';
import os from 'node:os';
import {basename, extname, join} from 'node:path';
import {after, test as nodeTest} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';

import {chromium} from 'playwright-core';
import puppeteer from 'puppeteer-core';

const BUILD = fileURLToPath(new URL('../../build', import.meta.url));
export const SITE = process.env.VINKA_SITE ?? join(BUILD, 'web');
const SHOTS = process.env.VINKA_SHOTS ?? join(BUILD, 'checked/shots');
const FOLDER = '/any/path/';
const PATIENCE = Number(process.env.VINKA_PATIENCE ?? 120_000);
const LIMIT = Number(process.env.VINKA_LIMIT ?? 600_000);
// The suite is ended at this time from its start without a word, so a test that hangs fails ahead.
const END = performance.timeOrigin + Number(process.env.VINKA_SUITE_LIMIT ?? Infinity);
const TYPES = {
  '.html': 'text/html',
  '.css': 'text/css',
  '.js': 'text/javascript',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// What each running test last waited for, and where. Each has its own, as the body of a test that
// hung goes on waiting while the next one runs.
const steps = new AsyncLocalStorage();
let hangs = 0;

// The body of a test that hung may wait on forever, which would keep the suite from ending.
after(() => {
  if (!hangs) return;
  setTimeout(() => {
    console.error(`# ended, as ${hangs} test(s) that hung still wait`);
    process.exit(1);
  }, 1000).unref();
});

// A test that fails after `limit` milliseconds, or sooner if the suite would be ended first, with
// the step that it was at, so that a hang under load ends while the rest can still run, and says
// where.
export function test(name, body, {limit = LIMIT} = {}) {
  return nodeTest(name, async (t) => {
    const at = {step: 'at its start'};
    const time = Math.max(0, Math.min(limit, END - Date.now()));
    let timer;
    const hung = new Promise((resolve, reject) => timer = setTimeout(() => {
      ++hangs;
      reject(new Error(`hung for ${Math.round(time / 1000)} s${time < limit
        ? ', till the suite\'s time was nearly up' : ''}, ${at.step}`));
    }, time));
    try {
      return await Promise.race([steps.run(at, () => body(t)), hung]);
    } finally {
      clearTimeout(timer);
    }
  });
}

// A check that does not answer counts as a no, so that the wait still ends at its time.
export async function until(what, check, patience = PATIENCE) {
  const caller = new Error().stack.split('\n').find((line) => /\.test\.js:/.test(line));
  const line = caller && ` (${basename(caller).replace(/:\d+\)?$/, '')})`;
  const at = steps.getStore() ?? {};
  const waiting = at.step = `waiting for ${what}${line || ''}`;
  const late = sleep(patience, false, {ref: false});
  for (const deadline = Date.now() + patience; Date.now() < deadline; await sleep(100)) {
    const result = await Promise.race([check(), late]);
    if (result) {
      at.step = `after ${waiting}`;
      return result;
    }
  }
  throw new Error(`waited in vain for ${what}`);
}

// A frame with more than the few colours of a blank or loading stage.
export function awaitPicture(phone) {
  return until('a picture', async () => new Set(await phone.pixels()).size > 50);
}

// Notes in the page when the program first draws, in the page's own clock: its first picture.
export function noteFirstDraw() {
  for (const context of [WebGLRenderingContext, WebGL2RenderingContext]) {
    for (const name of ['drawArrays', 'drawElements']) {
      const draw = context.prototype[name];
      context.prototype[name] = function (...args) {
        window.firstDraw ??= performance.now();
        return draw.apply(this, args);
      };
    }
  }
}

// Firefox draws with WebGL only on a display: one of its own, for as long as the suite runs. It is
// told to go when the suite does, however the suite ends, where setpriv can ask that of Linux.
let display = null;
let displayServer = null;
const besideSuite = (() => {
  try {
    execSync('command -v setpriv', {stdio: 'ignore'});
    return ['setpriv', '--pdeathsig', 'KILL'];
  } catch {
    return [];
  }
})();
function aDisplay() {
  if (process.env.DISPLAY) return process.env.DISPLAY;
  display ??= new Promise((resolve, reject) => {
    const [command, ...args] = [...besideSuite, 'Xvfb', '-displayfd', '3', '-screen', '0',
                                '1280x1024x24', '-nolisten', 'tcp'];
    const server = displayServer =
      spawn(command, args, {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
    server.on('error', reject);
    server.stdio[3].once('data', (number) => resolve(`:${String(number).trim()}`));
    server.unref();
  });
  return display;
}
process.on('exit', () => displayServer?.kill());
// A suite that is stopped stops, once the browsers' own handlers have let them go.
for (const signal of ['SIGTERM', 'SIGINT']) {
  process.once(signal, () => setImmediate(() => process.exit(128 + os.constants.signals[signal])));
}

// A slow network between the server and the browser, as `conditions` say: each way's bytes take
// half the round trip, `latency`, and those to the browser share `downloadThroughput` bytes a
// second, in the order that they were sent. What ends or breaks the server's side does the same to
// the browser's once its bytes are through.
function slowLink(port, {latency, downloadThroughput}) {
  let free = 0; // when the link to the browser has sent all that it was given
  return createLink((browserSide) => {
    const serverSide = connect(port, '127.0.0.1');
    const later = (then, bytes = 0) => {
      const now = Date.now();
      free = Math.max(free, now) + bytes / downloadThroughput * 1000;
      setTimeout(then, free - now + latency / 2);
    };
    browserSide.on('data', (data) => setTimeout(() => serverSide.write(data), latency / 2));
    serverSide.on('data', (data) => later(() => browserSide.write(data), data.length));
    let ended = false;
    serverSide.on('end', () => {
      ended = true;
      later(() => browserSide.end());
    });
    serverSide.on('error', () => later(() => browserSide.resetAndDestroy()));
    serverSide.on('close', () => ended || later(() => browserSide.destroy()));
    browserSide.on('error', () => serverSide.destroy());
    browserSide.on('close', () => serverSide.destroy());
  });
}

// The browsers that the tests drive: Chromium, and Debian's Firefox, by the WebDriver BiDi that
// it speaks.
async function launch(browser, {width, height, ratio, touch}) {
  if (browser === 'firefox') {
    const firefox = await puppeteer.launch({
      browser: 'firefox',
      executablePath: process.env.FIREFOX ?? execSync('command -v firefox-esr || command -v firefox')
        .toString().trim(),
      headless: false,
      env: {...process.env, DISPLAY: await aDisplay()},
      defaultViewport: {width, height, deviceScaleFactor: ratio},
    });
    const page = await firefox.newPage();
    return {browser: firefox, page, addInitScript: (script) => page.evaluateOnNewDocument(script)};
  }
  const browser_ = await chromium.launch({
    executablePath: process.env.CHROMIUM ?? execSync('command -v chromium').toString().trim(),
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
  const page = await browser_.newPage(
    {viewport: {width, height}, deviceScaleFactor: ratio, isMobile: touch, hasTouch: touch});
  return {browser: browser_, page, addInitScript: (script) => page.addInitScript(script)};
}

// The screens that the tests hold: a phone's and a tablet's, upright.
export const PHONE = {width: 412, height: 915, ratio: 2.625};
export const TABLET = {width: 768, height: 1024, ratio: 2};

export class Phone {
  trace = [];
  errors = []; // of the console, and requests to other origins
  served = []; // {name, gzipped}
  received = []; // {name, bytes} as the browser was sent them, of any server
  cutShort = new Set(); // files whose download breaks off
  endedShort = new Set(); // files sent short, as if whole: of a length that the short body has
  missing = new Set(); // files that are not found
  failing = new Map(); // files answered with a status instead, by name: [status, headers]
  replaced = new Map(); // files served with other bytes
  // Files whose next answer alone is spoiled, under the file's own validators: compressed and cut
  // at the same place each time, where 'ended' ends it cleanly, as a proxy or a server that was
  // killed mid-file does, 'length' gives the length of what is sent, and 'reset' resets the
  // connection; or other bytes, sent whole, as a proxy that damaged them would.
  spoiledOnce = new Map();
  // As every static server does: each file under its tag and time, and 304 to a request that holds
  // them, unless the file is spoiled.
  validators = false;
  #since = new Date().toUTCString();
  held = new Map(); // files served once `release` is called, by name
  compress = false; // as a compressing server does: gzip, and no length of what is decoded
  #seen = 0;
  #touches = null;
  #cuts = 0;
  #mouse = false;

  // `before`, a function or a list of them, runs in the page ahead of its own scripts. `network` are the conditions that the
  // browser's network keeps to, and `slow` those that the server's link keeps to, in any browser;
  // `hold` names files that wait for `release`, and the page is returned as soon as it is asked
  // for; `cutShort` names files whose download breaks off from the first. `address` is a site that
  // another server serves, where none of the faults below can be made. Without `touch` it is a
  // computer's window. In `browser` 'firefox' a mouse plays, and the network is the server's to
  // spoil.
  static async open(test, {width = 360, height = 720, ratio = 1, touch = true, before, network,
                           slow, compress, hold = [], cutShort = [], address,
                           browser = 'chromium'} = {}) {
    const phone = new Phone();
    touch &&= browser === 'chromium';
    phone.#mouse = !touch;
    phone.compress = Boolean(compress);
    phone.cutShort = new Set(cutShort);
    for (const name of hold) phone.hold(name);
    const server = createServer((request, reply) => phone.#serve(request, reply));
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    const link = slow && slowLink(server.address().port, slow);
    if (link) await new Promise((resolve) => link.listen(0, '127.0.0.1', resolve));
    const port = (link || server).address().port;
    const origin = address ? new URL(address).origin : `http://127.0.0.1:${port}`;
    const {browser: driven, page, addInitScript} =
      await launch(browser, {width, height, ratio, touch});
    test.after(async () => {
      await driven.close();
      link?.close();
      server.close();
    });

    phone.page = page;
    page.setDefaultTimeout(PATIENCE);
    page.on('pageerror', (error) => phone.errors.push(String(error)));
    page.on('console', (message) => {
      if (message.type() === 'error' || /WebGL: |GL_INVALID/.test(message.text())) {
        phone.errors.push(message.text());
      }
    });
    page.on('request', (request) => {
      if (!request.url().startsWith(origin)) phone.errors.push(`request to ${request.url()}`);
    });
    if (browser === 'chromium') {
      page.on('requestfinished', (request) => request.sizes().then(({responseBodySize}) => {
        const name = new URL(request.url()).pathname.split('/').pop() || 'index.html';
        phone.received.push({name, bytes: responseBodySize});
      }, () => {}));
      phone.#touches = await page.context().newCDPSession(page);
    }
    await page.exposeFunction('noteTrace', (line) => phone.trace.push(line));
    await addInitScript(() => addEventListener('vinka-trace', (e) => noteTrace(e.detail)));
    for (const script of [before ?? []].flat()) await addInitScript(script);
    if (network) await phone.network(network);
    const waitUntil = browser === 'firefox' ? 'load' : hold.length ? 'commit' : 'load';
    await page.goto(address ?? origin + FOLDER, {waitUntil});
    return phone;
  }

  // The conditions that the browser's network keeps to from now on; `{offline: true}` drops it.
  async network(conditions) {
    await this.#touches.send('Network.enable');
    await this.#touches.send('Network.emulateNetworkConditions',
      {offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1, ...conditions});
  }

  // Requests of that file that come from now on wait for `release`.
  hold(name) {
    let release;
    const held = new Promise((resolve) => release = resolve);
    this.held.set(name, Object.assign(held, {release}));
  }

  release(name) {
    this.held.get(name).release();
  }

  async #serve(request, reply) {
    const name = request.url.replace(FOLDER, '') || 'index.html';
    const body = this.missing.has(name) ? null
      : this.replaced.get(name) ?? await readFile(join(SITE, name)).catch(() => null);
    if (!body) return reply.writeHead(404).end();
    await this.held.get(name);
    if (this.failing.has(name)) return reply.writeHead(...this.failing.get(name)).end();
    const once = this.spoiledOnce.get(name);
    this.spoiledOnce.delete(name);
    const tag = this.validators && `"${createHash('sha1').update(body).digest('base64url')}"`;
    const validators = tag ? {'ETag': tag, 'Last-Modified': this.#since} : {};
    if (tag && request.headers['if-none-match'] === tag && !once && !this.cutShort.has(name) &&
        !this.endedShort.has(name)) {
      return reply.writeHead(304, validators).end();
    }
    this.served.push({name, gzipped: gzipSync(body).length});
    const type = TYPES[extname(name)] ?? 'application/octet-stream';
    if (Buffer.isBuffer(once)) {
      return reply.writeHead(200, {'Content-Type': type, 'Content-Length': once.length,
                                   ...validators}).end(once);
    }
    if (once) {
      const squeezed = gzipSync(body);
      const cut = squeezed.subarray(0, squeezed.length * 0.4);
      const head = {'Content-Type': type, 'Content-Encoding': 'gzip', ...validators};
      if (once === 'ended') return reply.writeHead(200, head).end(cut); // chunked, to the last
      reply.writeHead(200, {...head,
                            'Content-Length': once === 'length' ? cut.length : squeezed.length});
      if (once === 'length') return reply.end(cut);
      return reply.write(cut, () => request.socket.resetAndDestroy());
    }
    // A dropped connection cuts a file at another place each time.
    const part = (bytes) => bytes.subarray(0, bytes.length * (3 + this.#cuts++ % 5) / 10);
    if (this.compress && /gzip/.test(request.headers['accept-encoding'])) {
      const squeezed = gzipSync(body);
      if (!this.cutShort.has(name)) {
        reply.writeHead(200, {'Content-Type': type, 'Content-Encoding': 'gzip', ...validators});
        return reply.end(squeezed);
      }
      // As a server that sends a compressed copy does, with its length.
      reply.writeHead(200, {'Content-Type': type, 'Content-Encoding': 'gzip',
                            'Content-Length': squeezed.length});
      return reply.write(part(squeezed), () => reply.destroy());
    }
    const sent = this.endedShort.has(name) ? part(body) : body;
    reply.writeHead(200, {'Content-Type': type, 'Content-Length': sent.length, ...validators});
    if (!this.cutShort.has(name)) return reply.end(sent);
    reply.write(part(body), () => reply.destroy());
  }

  // Whether that line is in the trace, after the last one that was found.
  traced(line) {
    const index = this.trace.indexOf(line, this.#seen);
    if (index >= 0) this.#seen = index + 1;
    return index >= 0;
  }

  awaitTrace(line) {
    return until(line, () => this.traced(line));
  }

  // A point of the stage well inside what bears that name, if a touch can reach it.
  find(name) {
    return this.page.evaluate((name) => {
      const points = [];
      for (let y = 10; y < 800; y += 20) {
        for (let x = 10; x < 480; x += 20) {
          if (window.vinka?.run.namesAt(x, y).includes(name)) points.push({x, y});
        }
      }
      const mean = (axis) => points.reduce((sum, point) => sum + point[axis], 0) / points.length;
      const [x, y] = [mean('x'), mean('y')];
      const distance = (point) => Math.hypot(point.x - x, point.y - y);
      return points.sort((a, b) => distance(a) - distance(b))[0];
    }, name);
  }

  // Without touch, a finger is the mouse's button.
  async #touch(type, point) {
    const box = await this.page.evaluate(() => {
      const {x, y, width, height} = document.getElementById('stage').getBoundingClientRect();
      return {x, y, width, height};
    });
    const touchPoints =
      point ? [{x: box.x + point.x / 480 * box.width, y: box.y + point.y / 800 * box.height}] : [];
    if (this.#mouse) {
      if (point) await this.page.mouse.move(touchPoints[0].x, touchPoints[0].y);
      if (type !== 'touchMove') await this.page.mouse[type === 'touchStart' ? 'down' : 'up']();
      return;
    }
    await this.#touches.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  // A finger put down on a point of the stage, or a name, and left there.
  async press(place) {
    const point = typeof place === 'string' ? await this.find(place) : place;
    await this.#touch('touchStart', point);
  }

  lift() {
    return this.#touch('touchEnd');
  }

  async drag(from, to, moves = 6) {
    await this.#touch('touchStart', from);
    for (let i = 1; i <= moves; ++i) {
      const along = (axis) => from[axis] + (to[axis] - from[axis]) * i / moves;
      await this.#touch('touchMove', {x: along('x'), y: along('y')});
    }
    await this.#touch('touchEnd');
  }

  // Taps a point of the stage, or a name if it can be touched just now.
  async tap(place) {
    const point = typeof place === 'string' ? await this.find(place) : place;
    if (point) await this.drag(point, point, 0);
  }

  // Controls show before they answer, so this taps them in turn until the goal is reached: a line
  // of the trace, or a function.
  tapUntil(places, goal) {
    return until(`${places} to lead to ${goal}`, async () => {
      if (typeof goal === 'string' ? this.traced(goal) : await goal()) return true;
      for (const place of [places].flat()) await this.tap(place);
      await sleep(300);
    });
  }

  back() {
    return this.page.evaluate(() => history.back());
  }

  // On to the map from the start screen, and past its tutorial, under which no place answers
  // before the map is dragged.
  async toTheMap() {
    await this.tapUntil('start2', 'screen KXWelcome');
    await this.tapUntil(['btnSkip', 'btnPlay'], 'screen KXSelectionScreen');
    await until('the tutorial', () => this.stored('gamedata117'));
    await this.drag({x: 240, y: 200}, {x: 240, y: 680});
  }

  shot(name) {
    return this.page.screenshot({path: join(SHOTS, `web-${name}.png`)});
  }

  // The RGBA bytes of part of the stage in the next frame that is drawn, at a tenth of its size.
  pixels({x, y, width, height} = {x: 0, y: 0, width: 480, height: 800}) {
    return until('a frame', () => this.page.evaluate((area) => new Promise((resolve) => {
      requestAnimationFrame(() => {
        const copy = new OffscreenCanvas(48, 80).getContext('2d');
        copy.drawImage(document.getElementById('stage'), 0, 0, 48, 80);
        const bytes = [...copy.getImageData(...area.map((units) => units / 10)).data];
        resolve(bytes.some((byte, i) => i % 4 < 3 && byte > 0) && bytes);
      });
    }), [x, y, width, height]));
  }

  // One of the user's files, or null.
  async stored(name) {
    const text = await this.page.evaluate((key) => localStorage.getItem(key), `vinka/${name}`);
    return text && Buffer.from(text, 'base64');
  }
}
