import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {parse} from 'acorn';

import {awaitPicture, noteFirstDraw, PHONE, Phone, SITE, TABLET, test, until} from './phone.js';

const SLOW_3G = {latency: 2000, downloadThroughput: 50_000, uploadThroughput: 50_000};
const FAST_3G = {latency: 562, downloadThroughput: 180_000, uploadThroughput: 84_375};
const OFFLINE = 'Vinka could not be loaded. Check the connection and try again.';
const INCOMPLETE = 'Part of Vinka is missing from this site. Try again later.';

test('the page\'s scripts are sent without their lines of comment, and read as they did', () => {
  const page = new URL('../../hosts/web/page/', import.meta.url);
  const scripts = readdirSync(page).filter((name) => name.endsWith('.js'));
  assert.ok(scripts.length >= 4);
  for (const name of scripts) {
    const source = readFileSync(new URL(name, page), 'utf8');
    const sent = readFileSync(join(SITE, name), 'utf8');
    assert.ok(sent.length < source.length && !/^\s*\/\//m.test(sent), name);
    const read = (text) => JSON.stringify(parse(text, {ecmaVersion: 'latest', sourceType: 'module'}),
      (key, value) => (['start', 'end', 'raw'].includes(key) ? undefined : value));
    assert.ok(read(sent) === read(source), name);
  }
});

// How much of the bar is filled as it is seen, or null while it is not there.
const filled = (phone) => phone.page.evaluate(() => {
  const bar = document.getElementById('progress');
  const box = bar.getBoundingClientRect();
  return box.width ? bar.firstElementChild.getBoundingClientRect().width / box.width : null;
}).catch(() => null);

// What the bar shows until `done`, with a screenshot once it is half full.
async function watch(phone, shot, done) {
  const seen = [];
  for (let shot_ = shot; !await done(); await sleep(250)) {
    const share = await filled(phone);
    if (share === null) continue;
    seen.push(share);
    if (shot_ && share >= 0.5) await phone.shot(shot_), shot_ = null;
  }
  return seen;
}

function assertGrows(seen, what, least = 0.8) {
  assert.ok(seen.length >= 5, `${what}: the bar was seen ${seen.length} times`);
  seen.forEach((share, i) => assert.ok(i === 0 || share >= seen[i - 1], `${what}: ${seen}`));
  assert.ok(seen.at(-1) >= least, `${what} ends at ${seen.at(-1)}`);
}

// Notes when the bar is first drawn, as the page is drawn, in the page's own clock.
function noteBar() {
  const look = () => {
    const box = document.getElementById('progress')?.getBoundingClientRect();
    if (box?.width && box.height) window.barDrawn = performance.now();
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

test('on a slow network a bar grows with the bytes from the first paint, and again for a module',
     async (t) => {
  // The menu's pack waits for start, so that its bar is seen however long the splash takes.
  const phone = await Phone.open(t, {...PHONE, network: SLOW_3G, compress: true,
                                     hold: ['main.js', 'packs/menu.pack'],
                                     before: noteBar});
  // The page's markup and style alone, with nothing else fetched: any other file is at least a
  // round trip after the page.
  await until('the bar', async () => await filled(phone) !== null);
  await phone.shot('loading-unscripted');
  assert.equal(await phone.page.evaluate(() => typeof window.loadVinka), 'undefined');
  const late = await phone.page.evaluate(
    () => window.barDrawn - performance.getEntriesByType('navigation')[0].responseEnd);
  assert.ok(late < SLOW_3G.latency, `the bar came ${late} ms after the page`);
  phone.release('main.js');

  const program = await watch(phone, 'loading-program', () => phone.traced('screen SplashScreen'));
  assertGrows(program, 'the program and the shell');
  assert.equal(await filled(phone), null);

  await until('the start button', () => phone.find('start2'));
  // It grows in for a few frames before it answers.
  await phone.tapUntil('start2', async () => !await phone.find('start2'));
  phone.release('packs/menu.pack');
  const module = await watch(phone, 'loading-module', () => phone.traced('screen KXWelcome'));
  assertGrows(module, 'the menu');
  assert.equal(await filled(phone), null);
  assert.deepEqual(phone.errors, []);
});

test('without the sizes that the build wrote, the bar grows by what the server says', async (t) => {
  const lacks = (phone) => phone.missing.add('sizes.json');
  const answers = (text) => (phone) => phone.replaced.set('sizes.json', Buffer.from(text));
  const rows = {
    'a server that gives each length': [false, 0.8, lacks],
    // One that compresses as it sends, and gives none, leaves only the files that are in.
    'a server that compresses, and gives no length': [true, 0.6, lacks],
    'a server that sends its page for any address': [false, 0.8, answers('<!doctype html>\n')],
    'sizes that are no table': [false, 0.8, answers('null\n')],
  };
  for (const [kind, [compress, least, spoil]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, {...PHONE, compress, hold: ['main.js'],
        network: {latency: 100, downloadThroughput: 250_000, uploadThroughput: 250_000}});
      spoil(phone);
      phone.release('main.js');
      const seen = await watch(phone, null, () => phone.traced('screen SplashScreen'));
      assertGrows(seen, kind, least);
    });
  }
});

const card = (phone) => phone.page.locator('#trouble').isVisible();
// Whether the card and the bar are seen, at one moment.
const shown = (phone) => phone.page.evaluate(() => Object.fromEntries(['trouble', 'progress'].map(
  (id) => [id === 'trouble' ? 'card' : 'bar', document.getElementById(id).getClientRects().length > 0])));
const told = (phone) => phone.page.locator('#trouble p').textContent();

// Until the module's loading screen is up, which stays while its pack is awaited.
const tapToLoad = (phone, place) => phone.tapUntil(place, async () => Boolean(await phone.find('mc')));

async function offlineAtTheChef(phone) {
  await phone.toTheMap();
  await phone.network({offline: true});
  await tapToLoad(phone, 'chef');
}

// Back on that network, which the browser tells the page: it tries at once, not after the pause,
// which has grown to several seconds by now.
async function backOnline(phone, asked, network) {
  const tries = asked.length;
  await phone.network(network);
  await until('a try once online', () => asked.length > tries, 3000);
}

test('a pack that the network drops is tried again until it comes, and opens with nothing tapped',
     async (t) => {
  const rows = {
    'a profession, on a phone': [{...PHONE, network: FAST_3G}, 'module ChefDressup',
                                 offlineAtTheChef, (...on) => backOnline(...on, FAST_3G)],
    'a profession, on a tablet': [{...TABLET, network: FAST_3G}, 'module ChefDressup',
                                  offlineAtTheChef, (...on) => backOnline(...on, FAST_3G)],
    // The menu's pack is fetched during the splash, and fails quietly until start is tapped.
    'the menu, whose download breaks off': [
      {...PHONE, cutShort: ['packs/menu.pack']}, 'screen KXWelcome',
      (phone) => tapToLoad(phone, 'start2'), (phone) => phone.cutShort.clear()],
  };
  for (const [kind, [options, opened, drop, mend]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, options);
      const pack = new RegExp(`packs/${opened.endsWith('KXWelcome') ? 'menu' : 'chef'}.pack`);
      const asked = [];
      phone.page.on('request', (request) => pack.test(request.url()) && asked.push(Date.now()));
      await phone.awaitTrace('screen SplashScreen');
      await drop(phone);
      // The bar stays for all the 5 s, under the card that says why after a few.
      for (const end = Date.now() + 5000; Date.now() < end; await sleep(250)) {
        assert.ok((await shown(phone)).bar, 'no bar');
      }
      await until('the card', () => card(phone), 1000);
      assert.deepEqual(await shown(phone), {card: true, bar: true});
      assert.equal(await told(phone), OFFLINE);
      await phone.shot(`dropped-${kind.replaceAll(/\W+/g, '-')}`);
      // The pauses grow from the last that was shorter than the one before: once the game waits
      // for the pack, they start afresh.
      const pauses = asked.slice(1).map((time, i) => time - asked[i]);
      const since = pauses.findLastIndex((pause, i) => i && pause < pauses[i - 1] - 250);
      const growing = pauses.slice(Math.max(since, 0));
      assert.ok(growing.length >= 2 && growing.at(-1) > 1.5 * growing[0], `pauses ${pauses}`);

      // A hidden page asks for nothing, and asks again as soon as it is seen.
      const hide = (hidden) => phone.page.evaluate((value) => {
        Object.defineProperty(document, 'hidden', {value, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
      }, hidden);
      await hide(true);
      await sleep(500);
      const hidden = asked.length;
      await sleep(9000);
      assert.equal(asked.length, hidden, 'tried while hidden');
      await hide(false);
      await until('a try once seen', () => asked.length > hidden, 3000);

      await mend(phone, asked);
      await phone.awaitTrace(opened);
      await until('the card to go', async () => !await card(phone), 1000);
      await awaitPicture(phone);
      await until('the bar to go', async () => await filled(phone) === null, 1000);
    });
  }
});

test('a try again that is tapped in vain brings the card back, and one in time opens the pack',
     async (t) => {
  const pack = '**/packs/chef.pack';
  const rows = {
    // Back online, it tries again by itself.
    'offline': [offlineAtTheChef, (phone) => phone.network({})],
    // Asked for, and never answered: no error comes, and no bytes.
    'a download that stalls': [async (phone) => {
      await phone.page.route(pack, () => {});
      await phone.toTheMap();
      await tapToLoad(phone, 'chef');
    }, async (phone) => {
      // Tries from now on are answered; the one that stalls still waits, until the tap.
      await phone.page.route(pack, (route) => route.continue());
      await phone.page.tap('#retry');
    }],
  };
  for (const [kind, [drop, mend]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, PHONE);
      const asked = [];
      phone.page.on('request', (request) => /chef\.pack/.test(request.url()) && asked.push(request));
      await phone.awaitTrace('screen SplashScreen');
      await drop(phone);
      for (const when of ['at first', 'after a tap in vain']) {
        await until(`the card ${when}`, () => card(phone), 5000);
        assert.deepEqual(await shown(phone), {card: true, bar: true});
        assert.equal(await told(phone), OFFLINE);
        if (when === 'at first') {
          await phone.shot(`card-${kind.replaceAll(/\W+/g, '-')}`);
          const tries = asked.length;
          await phone.page.tap('#retry');
          await until('a try at the tap', () => asked.length > tries, 3000);
        }
      }
      await mend(phone);
      await phone.awaitTrace('module ChefDressup');
      assert.ok(!await card(phone));
      await awaitPicture(phone);
    });
  }
});

test('a try that hangs is tried again by itself, when the network is back or after a while',
     async (t) => {
  const rows = {
    // The browser says that it is online again, and the try that hangs gives way to a new one.
    'the network comes back': async (phone, tries) => {
      await phone.network({offline: true});
      await phone.network({});
      await until('a try once online', () => tries() > 1, 3000);
    },
    // Nothing is said: a try that no bytes come of for long is given up.
    'nothing is said': (phone, tries) => until('a try after a while', () => tries() > 1, 15_000),
  };
  for (const [kind, mend] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, PHONE);
      let tries = 0;
      // The first try is never answered, as on a dead connection; the next ones are.
      await phone.page.route('**/packs/chef.pack', (route) => ++tries > 1 && route.continue());
      await phone.awaitTrace('screen SplashScreen');
      await phone.toTheMap();
      await tapToLoad(phone, 'chef');
      await until('the card', () => card(phone), 5000);
      assert.equal(await told(phone), OFFLINE);
      await mend(phone, () => tries);
      await phone.awaitTrace('module ChefDressup');
      await until('the card to go', async () => !await card(phone));
    });
  }
});

test('a pack that the site lacks is told as a broken site, and tried again', async (t) => {
  const rows = {
    'the menu': ['packs/menu.pack', 'screen KXWelcome', (phone) => phone.tapUntil('start2',
      () => card(phone))],
    'a profession': ['packs/chef.pack', 'module ChefDressup', async (phone) => {
      await phone.toTheMap();
      await phone.tapUntil('chef', () => card(phone));
    }],
  };
  for (const [kind, [name, opened, ask]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, PHONE);
      phone.missing.add(name);
      await ask(phone);
      await until('the card', () => card(phone), 5000);
      assert.equal(await told(phone), INCOMPLETE);
      assert.ok(await phone.page.locator('#retry').isVisible());
      await phone.shot(`lacking-${kind.replaceAll(' ', '-')}`);
      assert.ok(!phone.traced(opened));
      phone.missing.clear();
      await phone.page.tap('#retry');
      await phone.awaitTrace(opened);
      assert.ok(!await card(phone));
      await awaitPicture(phone);
    });
  }
});

// Notes in the page's own clock when each line is first traced: a screen's is its first picture's
// frame.
function noteTraces() {
  window.tracedAt = {};
  addEventListener('vinka-trace', ({detail}) => window.tracedAt[detail] ??= performance.now());
}

// The start screens in `browser` on fast 3G, made by the server's link: the menu's pack is fetched
// after their first picture and the map's after it, so that start and Play lead on at once.
async function aheadOfTheChild(t, browser) {
  const phone = await Phone.open(t, {...PHONE, slow: FAST_3G, compress: true, browser,
                                     before: [noteTraces, noteFirstDraw]});
  await until('the start button', () => phone.find('start2'));
  await phone.tapUntil('start2', async () => !await phone.find('start2'));
  await phone.awaitTrace('screen KXWelcome');
  assert.equal(await filled(phone), null);
  await phone.shot(`${browser}-menu-fetched-ahead`);
  // Play tapped as soon as the menu shows leads on at once: no loading screen is drawn with a bar.
  await phone.tapUntil(['btnSkip', 'btnPlay'], async () =>
    phone.traced('screen KXSelectionScreen') || (await filled(phone) !== null && 'a bar'));
  assert.ok(phone.trace.includes('screen KXSelectionScreen'), 'the map waited for its pack');
  await phone.shot(`${browser}-map-fetched-ahead`);

  const {at, drawn, packs} = await phone.page.evaluate(() => ({at: window.tracedAt,
    drawn: window.firstDraw,
    packs: Object.fromEntries(performance.getEntriesByType('resource')
      .filter((entry) => entry.name.includes('/packs/'))
      .map(({name, startTime, responseEnd}) => [name.split('/').pop(), {startTime, responseEnd}])),
  }));
  const {'shell.pack': shell, 'menu.pack': menu, 'selection.pack': map} = packs;
  // Nothing more than the shell's pack before the first picture, which then waits for nothing;
  // the map's after the menu's, which it would make later, and both in while the start screens
  // show.
  assert.ok(shell.startTime < drawn && drawn < menu.startTime, JSON.stringify({drawn, packs}));
  assert.ok(menu.responseEnd <= map.startTime, 'the map\'s pack came beside the menu\'s');
  assert.ok(map.responseEnd < at['screen KXWelcome'], 'the map\'s pack came after the menu showed');
  assert.deepEqual(phone.served.map((file) => file.name).filter((name) => name.endsWith('.pack')),
                   ['packs/shell.pack', 'packs/menu.pack', 'packs/selection.pack']);
  assert.deepEqual(phone.errors, []);
}

test('the menu is fetched while the start screens show, after their first picture, and the map ' +
     'after it, so that start and Play lead on at once', async (t) => {
  for (const browser of ['chromium', 'firefox']) {
    await t.test(browser, (t) => aheadOfTheChild(t, browser));
  }
});
