import assert from 'node:assert/strict';
import {setTimeout as sleep} from 'node:timers/promises';

import {Phone, test, until} from './phone.js';

const SLOW_3G = {latency: 2000, downloadThroughput: 50_000, uploadThroughput: 50_000};
const PHONE = {width: 412, height: 915, ratio: 2.625};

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
  const phone = await Phone.open(t, {...PHONE, network: SLOW_3G, compress: true, hold: ['main.js'],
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
  await phone.tap('start2');
  const module = await watch(phone, 'loading-module', () => phone.traced('screen KXWelcome'));
  assertGrows(module, 'the menu');
  assert.equal(await filled(phone), null);
  assert.deepEqual(phone.errors, []);
});

test('without the sizes that the build wrote, the bar grows by what the server says', async (t) => {
  const rows = {
    'a server that gives each length': [false, 0.8],
    // One that compresses as it sends, and gives none, leaves only the files that are in.
    'a server that compresses, and gives no length': [true, 0.6],
  };
  for (const [kind, [compress, least]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, {...PHONE, compress, hold: ['main.js'],
        network: {latency: 100, downloadThroughput: 250_000, uploadThroughput: 250_000}});
      phone.missing.add('sizes.json');
      phone.release('main.js');
      const seen = await watch(phone, null, () => phone.traced('screen SplashScreen'));
      assertGrows(seen, kind, least);
    });
  }
});

test('the bar goes when a download breaks off', async (t) => {
  for (const [name, tap] of [['vinka.wasm'], ['packs/shell.pack'], ['packs/menu.pack', 'start2']]) {
    await t.test(name, async (t) => {
      const phone = await Phone.open(t);
      phone.cutShort.add(name);
      if (!tap) await phone.page.reload();
      const cut = () => phone.served.some((file) => file.name === name);
      if (tap) await phone.tapUntil(tap, cut);
      await until('the download to break off', cut);
      await until('the bar to go', async () => await filled(phone) === null, 10_000);
    });
  }
});
