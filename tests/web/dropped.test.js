// Downloads that a server or a dropped connection spoils, in each browser that the page is for:
// browsers differ just where a download fails.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {awaitPicture, PHONE, Phone, SITE, test, until} from './phone.js';

const OFFLINE = 'Vinka could not be loaded. Check the connection and try again.';
const INCOMPLETE = 'Part of Vinka is missing from this site. Try again later.';

// Whether the card and the bar are seen, and what the card says, at one moment.
const shown = (phone) => phone.page.evaluate(() => {
  const seen = (id) => document.getElementById(id).getClientRects().length > 0;
  return {card: seen('trouble'), bar: seen('progress'),
          told: seen('trouble') ? document.querySelector('#trouble p').textContent : null};
});

// The tries of each file from now on, by the times that the browser asked for it; a pack by its
// name alone.
function countTries(phone) {
  const asked = new Map();
  phone.page.on('request', (request) => {
    const name = new URL(request.url()).pathname.split('/').pop().replace(/\.pack$/, '');
    asked.set(name, [...asked.get(name) ?? [], Date.now()]);
  });
  return (name) => asked.get(name) ?? [];
}

// Runs in the page ahead of its scripts: `carded` tells whether the card has been seen since.
function noteCard() {
  addEventListener('DOMContentLoaded', () => new MutationObserver((changes) => {
    if (changes.some((change) => change.oldValue !== null)) window.carded = true;
  }).observe(document.getElementById('trouble'),
             {attributeFilter: ['hidden'], attributeOldValue: true}));
}

// The map's places that the map shows once it is come back to, their packs and their modules.
const PLACES = {chef: ['chef', 'ChefDressup'], doctor: ['doctor', 'DoctorDressup'],
                farmer: ['farmer', 'FarmerDressup'], police: ['police_story', 'PoliceStory']};

test('a pack that comes short, or that a busy server holds back, is waited out as a dropped ' +
     'network, and opens by itself', async (t) => {
  // Each spoils the download of that place's pack until it is mended; the same game goes on from
  // one row to the next, back on the map.
  const rows = {
    // Chromium takes this for a dropped connection; Firefox hands the bytes that came over as whole.
    'cut off, sent compressed': ['chef', (phone, pack) => {
      phone.compress = true;
      phone.cutShort.add(pack);
    }],
    // As a proxy that cuts a download and ends the answer cleanly.
    'ended short, of a length that says so': ['doctor', (phone, pack) => phone.endedShort.add(pack)],
    'cut off': ['farmer', (phone, pack) => phone.cutShort.add(pack)],
    'a busy server': ['police', (phone, pack) => phone.failing.set(pack, [503])],
  };
  for (const browser of ['chromium', 'firefox']) {
    await t.test(browser, async (t) => {
      const phone = await Phone.open(t, {...PHONE, browser});
      phone.validators = true;
      const tries = countTries(phone);
      await phone.toTheMap();
      for (const [kind, [place, spoil]] of Object.entries(rows)) {
        await t.test(kind, async () => {
          const [pack, module] = PLACES[place];
          spoil(phone, `packs/${pack}.pack`);
          await phone.tapUntil(place, async () => Boolean(await phone.find('mc')));
          await until('the card', async () => (await shown(phone)).card, 6000);
          assert.deepEqual(await shown(phone), {card: true, bar: true, told: OFFLINE});
          await until('a third try', () => tries(pack).length >= 3, 6000);
          await phone.shot(`${browser}-${kind.replaceAll(/\W+/g, '-')}`);
          assert.ok(!phone.traced(`module ${module}`), 'the spoiled pack opened');
          phone.compress = false;
          phone.cutShort.clear();
          phone.endedShort.clear();
          phone.failing.clear();
          await phone.awaitTrace(`module ${module}`);
          await until('the card to go', async () => !(await shown(phone)).card, 2000);
          await awaitPicture(phone);
          await phone.back();
          await phone.awaitTrace('screen KXSelectionScreen');
        });
      }
      // On into a profession, further than its first screen: the map is back at its foot. Its pack
      // comes whole to the browser, but damaged, as a proxy may keep it, and is fetched once more.
      const damaged = Buffer.from(readFileSync(join(SITE, 'packs/artist.pack')));
      damaged[damaged.length >> 1] ^= 0xff;
      phone.spoiledOnce.set('packs/artist.pack', damaged);
      await until('the artist\'s place', async () => await phone.find('artist') ||
        void await phone.drag({x: 240, y: 200}, {x: 240, y: 680}));
      await phone.tapUntil('artist', 'screen Intro1_Artist');
      assert.equal(tries('artist').length, 2);
      await phone.tapUntil(['videoGame', 'book', {x: 240, y: 400}], 'sound SOUND_IAMBORED');
      await phone.tapUntil('hitIcon', 'screen Intro2_Artist');
      await phone.shot(`${browser}-artist`);
      assert.deepEqual(phone.errors.filter((error) => !/Failed to load resource|ERR_/.test(error)),
                       []);
    });
  }
});

// Runs in the page: fetches each pack through a device of its own, as the game would once it waits
// for it, and notes what the card is told and what the game is given.
async function fetchEach(names) {
  const {Device} = await import('./device.js');
  window.rows = {};
  for (const name of names) {
    const row = window.rows[name] = {told: [], length: null};
    const device = new Device((request, bytes) => { row.length = bytes?.length ?? -1; },
                              (reason, retry) => {
                                row.told.push(reason);
                                row.retry = retry;
                                return () => {};
                              });
    device.fetch(1, `${name}.pack`);
  }
}

test('a server\'s passing error is tried again by itself, no sooner than it asks, and one that ' +
     'lacks the pack is told at once', async (t) => {
  const phone = await Phone.open(t, PHONE);
  const tries = countTries(phone);
  // Its answer, its least first pause in milliseconds (null: it is not tried again by itself),
  // and what the card says.
  const rows = {
    '500': [[500], 400, OFFLINE],
    '502': [[502], 400, OFFLINE],
    '503, to come back in 3 s': [[503, {'Retry-After': '3'}], 2900, OFFLINE],
    '504': [[504], 400, OFFLINE],
    '429, to come back at a time': [
      [429, {'Retry-After': new Date(Date.now() + 5000).toUTCString()}], 3000, OFFLINE],
    // Neither seconds nor an HTTP date: the pause is the page's own.
    '503, to come back at "foo 2030"': [[503, {'Retry-After': 'foo 2030'}], 400, OFFLINE],
    '404': [[404], null, INCOMPLETE],
    '410': [[410], null, INCOMPLETE],
  };
  const packs = ['police', 'farmer', 'chef', 'doctor', 'artist', 'police_story', 'architect',
                 'gallery'];
  const named = Object.keys(rows).map((kind, i) => [kind, packs[i]]);
  for (const [kind, pack] of named) phone.failing.set(`packs/${pack}.pack`, rows[kind][0]);
  await phone.page.evaluate(fetchEach, packs);
  await sleep(7000);
  const seen = await phone.page.evaluate(() => window.rows);
  for (const [kind, pack] of named) {
    const [, least, told] = rows[kind];
    const times = tries(pack);
    assert.deepEqual([...new Set(seen[pack].told)], [told], kind);
    if (least === null) {
      assert.equal(times.length, 1, `${kind}: tried again by itself`);
    } else {
      assert.ok(times.length >= 2, `${kind}: tried ${times.length} times`);
      assert.ok(times[1] - times[0] >= least, `${kind}: tried again after ${times[1] - times[0]} ms`);
    }
    assert.equal(seen[pack].length, null, `${kind}: the game was given something`);
  }
  // Once the site has them again: those that lack them at the card's button.
  phone.failing.clear();
  await phone.page.evaluate((missing) => Object.values(window.rows)
    .forEach((row) => row.told.includes(missing) && row.retry()), INCOMPLETE);
  for (const [kind, pack] of named) {
    const whole = readFileSync(join(SITE, `packs/${pack}.pack`)).length;
    await until(`${kind} to come`, () => phone.page.evaluate((name) =>
      window.rows[name].length, pack).then((length) => length === whole), 15_000);
  }
});

test('an answer cut short that the browser keeps is not taken for the pack, nor after a reload',
     async (t) => {
  // Each spoils the first answer of a pack alone; every later one is whole, or 304 to a request
  // that holds the file's validators.
  const rows = {
    'compressed, and ended cleanly as a proxy ends it': ['chef', 'ended'],
    'compressed, of a length that is cut': ['doctor', 'length'],
    'compressed, and reset at a fixed place': ['farmer', 'reset'],
  };
  const whole = (pack) => readFileSync(join(SITE, `packs/${pack}.pack`)).length;
  const given = (phone, pack) => phone.page.evaluate((name) => window.rows[name].length, pack);
  for (const browser of ['chromium', 'firefox']) {
    await t.test(browser, async (t) => {
      const phone = await Phone.open(t, {...PHONE, browser});
      phone.validators = true;
      const tries = countTries(phone);
      const kept = 'police_story'; // the page is reloaded once the browser keeps its bad answer
      for (const [pack, form] of [...Object.values(rows), [kept, 'ended']]) {
        phone.spoiledOnce.set(`packs/${pack}.pack`, form);
      }
      await phone.page.evaluate(fetchEach, [...Object.values(rows).map(([pack]) => pack), kept]);
      await until('the bad answer', () => !phone.spoiledOnce.has(`packs/${kept}.pack`), 5000);
      phone.hold(`packs/${kept}.pack`);
      for (const [kind, [pack]] of Object.entries(rows)) {
        await until(`${kind} to come`, async () => await given(phone, pack) === whole(pack),
                    15_000);
        assert.ok(tries(pack).length <= 2, `${kind}: tried ${tries(pack).length} times`);
      }
      await until('a second try', () => tries(kept).length >= 2, 5000);
      await phone.page.reload();
      phone.release(`packs/${kept}.pack`);
      const before = tries(kept).length;
      await phone.page.evaluate(fetchEach, [kept]);
      await until('the pack after a reload', async () => await given(phone, kept) === whole(kept),
                  15_000);
      assert.ok(tries(kept).length - before <= 2, `tried ${tries(kept).length - before} times`);
    });
  }
});

test('a site whose sizes are not its files\' shows no card while they come, and fetches each at ' +
     'most twice', async (t) => {
  // As a site that is being uploaded, or whose sizes are of another build.
  const phone = await Phone.open(t, {...PHONE, before: noteCard});
  await until('the menu\'s pack', () => phone.served.some(({name}) => name === 'packs/menu.pack'));
  const sizes = JSON.parse(readFileSync(join(SITE, 'sizes.json')));
  for (const size of Object.values(sizes)) size.bytes = Math.round(size.bytes * 1.03);
  phone.replaced.set('sizes.json', Buffer.from(JSON.stringify(sizes)));
  // Counted from the new page on: the old one may yet ask for the map's pack as it goes.
  let tries;
  phone.page.once('framenavigated', () => { tries = countTries(phone); });
  await phone.page.reload();
  await phone.toTheMap();
  await phone.tapUntil('chef', 'module ChefDressup');
  const files = ['vinka.js', 'vinka.wasm', 'shell', 'menu', 'selection', 'chef'];
  assert.deepEqual(Object.fromEntries(files.map((name) => [name, tries(name).length])),
                   Object.fromEntries(files.map((name) => [name, 2])));
  assert.ok(!await phone.page.evaluate(() => window.carded), 'the card came');
  await awaitPicture(phone);
  await phone.shot('sizes-wrong');
});

test('sizes that a server holds back are waited for, as no stall, and tried again if it is busy ' +
     'or hangs; a pack that comes short of them then is too', async (t) => {
  const rows = {
    // Held past the 10 s after which a download that no bytes come of has hung, and then answered
    // busy twice, once at the page's start.
    'held, then busy': 11_000,
    // As a server that takes the request and dies: the game goes on without them.
    'never answered': Infinity,
  };
  for (const [kind, held] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, {...PHONE, before: noteCard});
      await phone.awaitTrace('screen SplashScreen');
      const tries = countTries(phone);
      phone.hold('sizes.json');
      if (held !== Infinity) {
        let asked = 0;
        phone.page.on('request', (request) => {
          if (request.url().endsWith('/sizes.json') && ++asked > 2) {
            phone.failing.delete('sizes.json');
          }
        });
        phone.failing.set('sizes.json', [503]);
      }
      await phone.page.reload();
      if (held === Infinity) {
        await phone.awaitTrace('screen SplashScreen');
        await until('the sizes to be asked for again', () => tries('sizes.json').length >= 2);
      } else {
        await sleep(held);
        phone.release('sizes.json');
        const released = Date.now();
        await phone.awaitTrace('screen SplashScreen');
        const late = Date.now() - released;
        assert.ok(late < 6000, `the splash came ${late} ms after the sizes`);
      }
      assert.deepEqual([tries('vinka.js').length, tries('vinka.wasm').length], [1, 1]);
      assert.ok(!await phone.page.evaluate(() => window.carded), 'the card came');
      await awaitPicture(phone);
      await phone.shot(`sizes-${kind.replaceAll(/\W+/g, '-')}`);
      if (held === Infinity) return;
      await phone.toTheMap();
      phone.endedShort.add('packs/chef.pack');
      await phone.tapUntil('chef', async () => Boolean(await phone.find('mc')));
      await until('a second try', () => tries('chef').length >= 2, 20_000);
      assert.ok(!phone.traced('module ChefDressup'), 'the short pack opened');
      phone.endedShort.clear();
      await phone.awaitTrace('module ChefDressup');
      await awaitPicture(phone);
      await phone.shot('sizes-held-back');
    });
  }
});
