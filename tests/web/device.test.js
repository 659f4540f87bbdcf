import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';
import {gzipSync} from 'node:zlib';

import {awaitPicture, noteFirstDraw, Phone, SITE, test, until} from './phone.js';

const SPLASH = 'screen SplashScreen';

const sum = (numbers) => numbers.reduce((a, b) => a + b, 0);
test('the whole game is under 25 MB', () => {
  const sizeOf = (path) => sum(readdirSync(path, {withFileTypes: true}).map((entry) => {
    const inner = join(path, entry.name);
    if (entry.name.endsWith('.gz')) return 0; // the compressed copies of the others
    return entry.isDirectory() ? sizeOf(inner) : gzipSync(readFileSync(inner)).length;
  }));
  assert.ok(sizeOf(SITE) <= 25e6, `${sizeOf(SITE)} bytes`);
});

test('starts lean, fits any screen sharply, and outlives its WebGL context', async (t) => {
  const phone = await Phone.open(t, {ratio: 2, before: noteFirstDraw});
  await phone.awaitTrace(SPLASH);
  await awaitPicture(phone);
  const early = await phone.page.evaluate(() => performance.getEntries()
    .filter((entry) => /navigation|resource/.test(entry.entryType) &&
                       entry.startTime < window.firstDraw)
    .map((entry) => new URL(entry.name).pathname.replace('/any/path/', '') || 'index.html'));
  const fetched = sum(phone.served.filter((file) => early.includes(file.name))
    .map((file) => file.gzipped));
  assert.ok(fetched <= 1.5e6, `${fetched} bytes before the splash`);

  await phone.page.evaluate(async () => {
    const canvas = document.getElementById('stage');
    const control = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
    control.loseContext();
    await new Promise((resolve) => setTimeout(resolve, 500));
    control.restoreContext();
  });
  await awaitPicture(phone);
  await until('the start button', () => phone.find('start2'));

  // The screen's pixels, up to the art's two a stage unit.
  const screens = {
    phone: [{width: 360, height: 720}, {x: 0, y: 0, width: 360, height: 720}, [720, 1440]],
    tablet: [{width: 768, height: 1024}, {x: 0, y: 0, width: 768, height: 1024}, [960, 1600]],
  };
  const canvas = phone.page.locator('#stage');
  for (const [name, [viewport, box, pixels]] of Object.entries(screens)) {
    await phone.page.setViewportSize(viewport);
    await until(`the pixels of a ${name} screen`, () => canvas.evaluate(
      (c, [width, height]) => c.width === width && c.height === height, pixels));
    assert.deepEqual(await canvas.boundingBox(), box);
    await phone.shot(name);
  }
  assert.deepEqual(phone.errors, []);
});

test('sounds from the first touch; back asks; exit is silent until a tap', async (t) => {
  const phone = await Phone.open(t, {before: () => {
    Object.defineProperty(window, 'localStorage', {get() { throw new Error('refused'); }});
    window.AudioContext = class extends AudioContext {
      createBufferSource() {
        window.sounding = this;
        return super.createBufferSource();
      }
    };
  }});
  const {page} = phone;
  const awaitSound = (state) => page.waitForFunction((s) => window.sounding?.state === s, state);
  const hide = (hidden) => page.evaluate((value) => {
    Object.defineProperty(document, 'hidden', {value, configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

  await phone.awaitTrace(SPLASH);
  await page.tap('#stage', {position: {x: 5, y: 700}});
  await awaitSound('running');
  await hide(true);
  await awaitSound('suspended');
  await hide(false);
  await awaitSound('running');

  await phone.back();
  await page.getByText('Do you really want to exit?').waitFor();
  await phone.shot('question');
  await page.getByText('NO!').tap();
  await phone.back();
  await page.getByText('YES!').tap();
  await awaitSound('closed');
  await phone.shot('ended');

  await page.tap('#again');
  await phone.awaitTrace(SPLASH);
  await awaitSound('running');
  await awaitPicture(phone);
  assert.deepEqual(phone.errors, []);
});

// Whether the mean of those RGBA bytes is redder than it is green.
function redder(bytes) {
  const mean = (channel) => sum(bytes.filter((_, i) => i % 4 === channel)) / bytes.length;
  return mean(0) > mean(1);
}

test('yes in the menu ends the game, and only a later press starts it again', async (t) => {
  for (const touch of [true, false]) {
    await t.test(touch ? 'by touch' : 'by mouse', async (t) => {
      const phone = await Phone.open(t, {touch});
      const {page} = phone;
      // The page's own question, on the splash, colours its answers as the game's does.
      await phone.awaitTrace(SPLASH);
      await phone.back();
      await page.locator('#question').waitFor();
      const asked = await page.evaluate(() => ['yes', 'no'].map((id) => {
        const colour = getComputedStyle(document.getElementById(id)).backgroundColor;
        const [red, green] = colour.match(/\d+/g).map(Number);
        return red > green;
      }));
      await page.getByText('NO!')[touch ? 'tap' : 'click']();
      await phone.tapUntil('start2', 'screen KXWelcome');
      await phone.back();
      await phone.awaitTrace('screen ExitPopup_Welcome');
      await until('the question to land', () => phone.find('btnYes'));
      await sleep(1500);
      const answers = [];
      for (const name of ['btnYes', 'btnNo']) {
        const {x, y} = await phone.find(name);
        answers.push(redder(await phone.pixels({x: x - 20, y: y - 20, width: 40, height: 40})));
      }
      assert.deepEqual(asked, answers, 'yes and no are red or green as in the game');
      assert.deepEqual(answers, [true, false]);
      // The answer acts on the press, so the game ends under the finger.
      await phone.press('btnYes');
      await phone.page.locator('#again').waitFor();
      await phone.lift();
      await sleep(1000);
      assert.ok(await phone.page.locator('#again').isVisible(), 'the game started again');
      assert.ok(!phone.traced(SPLASH));
      await phone.tap({x: 240, y: 400});
      await phone.awaitTrace(SPLASH);
      await awaitPicture(phone);
      assert.deepEqual(phone.errors, []);
    });
  }
});

test('a mouse plays too, and the screen is kept awake', async (t) => {
  const phone = await Phone.open(t, {width: 1000, height: 400, touch: false, before: () => {
    window.locks = [];
    navigator.wakeLock.request = async () => locks[locks.push({released: false}) - 1];
  }});
  const {page} = phone;
  await until('the menu', async () => {
    const start = await phone.find('start2');
    if (start) await page.mouse.click(380 + start.x / 2, start.y / 2);
    return phone.traced('screen KXWelcome');
  });

  await page.waitForFunction(() => locks.length === 1);
  await page.evaluate(() => {
    locks[0].released = true; // as it is while the page is hidden
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await page.waitForFunction(() => locks.some((lock) => !lock.released));
  assert.deepEqual(phone.errors, []);
});

test('a link opens in a new tab that cannot reach the game', async (t) => {
  const {page} = await Phone.open(t);
  const [tab] = await Promise.all([page.waitForEvent('popup'), page.evaluate(async () => {
    const {Device} = await import('./device.js');
    new Device().openLink('icon.svg');
  })]);
  await tab.waitForURL('**/icon.svg');
  assert.equal(await tab.evaluate(() => window.opener), null);
});

// A module's pack, with its body changed (or replaced by what `edit` returns) and summed again as
// the baker sums it.
function spoiledPack(module, edit) {
  const bytes = readFileSync(join(SITE, `packs/${module}.pack`));
  const [head, read] = [bytes.subarray(0, 8), bytes.subarray(8)];
  const body = edit(read) ?? read;
  let sum = 2166136261;
  for (const byte of body) sum = Math.imul(sum ^ byte, 16777619) >>> 0;
  head.writeUInt32LE(sum, 4);
  return Buffer.concat([head, body]);
}
const menuPack = (edit) => spoiledPack('menu', edit);

const stringEnd = (body, at) => at + 4 + body.readUInt32LE(at); // past its length and its letters

// The build of the pack, another: the first letter of its digest, after the module's name.
const anotherBuild = (body) => { body[stringEnd(body, 0) + 4] ^= 1; };

// Every one of those names in the body, made another of the same length.
const renamed = (name) => (body) => {
  const bytes = Buffer.from(name);
  for (let at = body.indexOf(bytes); at >= 0; at = body.indexOf(bytes, at + 1)) body[at] = 0x59;
};

test('a pack of another build and one that lacks a clip fail to load', async (t) => {
  const rows = {
    'another build': () => menuPack(anotherBuild),
    'a clip missing': () => menuPack(renamed('KXWelcome')),
  };
  for (const [kind, spoiled] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t);
      phone.replaced.set('packs/menu.pack', spoiled());
      await phone.tapUntil('start2', () => phone.errors.includes('Cannot load the specified file.'));
      await phone.back();
      await phone.page.getByText('Do you really want to exit?').waitFor();
    });
  }
});

// Where each picture's size is and where its tiles are; and where the count of clips is.
function picturesOf(body) {
  let at = stringEnd(body, stringEnd(body, 0)); // past the module's name and the build
  const count = body.readUInt32LE(at);
  at += 4;
  const pictures = [];
  for (let i = 0; i < count; ++i) {
    const size = stringEnd(body, at) + 16; // past its name and its bounds
    const tiles = [];
    at = size + 8 + 4; // past its size and the count of its tiles
    for (let left = body.readUInt32LE(size + 8); left > 0; --left) {
      tiles.push(at);
      at = stringEnd(body, at + 8); // past x, y and the PNG
    }
    at = stringEnd(body, at); // past the hit mask
    pictures.push({size, tiles});
  }
  return {pictures, clips: at};
}

// The size given for the pack's first picture.
const firstPictureSized = (width, height) => (body) => {
  const at = picturesOf(body).pictures[0].size;
  body.writeInt32LE(width, at);
  body.writeInt32LE(height, at + 4);
};

// The first tile of the first picture that has tiles, moved down to the picture's last row.
const tileOutside = (body) => {
  const {size, tiles} = picturesOf(body).pictures.find((picture) => picture.tiles.length);
  body.writeInt32LE(body.readInt32LE(size + 4) - 1, tiles[0] + 4);
};

// One more layer at the top of the first clip, with layers `depth` deep inside it. The reader once
// called itself for each level, and the page's stack is far smaller than the desktop's.
const nestedLayers = (depth) => (body) => {
  const words = (...values) => Buffer.from(new Uint32Array(values).buffer);
  const floats = (...values) => Buffer.from(new Float32Array(values).buffer);
  // A layer is its name, joint, frames, pose, tracks, sways and showings; its layers; then its
  // talk, box, crop, hue and five flags.
  const opening = Buffer.concat([words(0, 0, 1, 1), floats(0, 0, 0, 1, 1, 1), words(0, 0, 0)]);
  const closing = Buffer.concat([words(0, 0), Buffer.alloc(16 + 16 + 4 + 5)]);
  let at = stringEnd(body, picturesOf(body).clips + 4) + 4; // past the first clip's name, frames
  const labels = body.readUInt32LE(at);
  at += 4;
  for (let label = 0; label < labels; ++label) at = stringEnd(body, at) + 4; // its name, frame
  at += 4 + 4 * body.readUInt32LE(at); // past its stops
  body.writeUInt32LE(body.readUInt32LE(at) + 1, at);
  const levels = Array.from({length: depth}, (_, level) => [opening, words(level + 1 < depth)]);
  return Buffer.concat([body.subarray(0, at + 4), ...levels.flat(),
    ...Array(depth).fill(closing), body.subarray(at + 4)]);
};

test('a damaged pack of a profession is a failed load, and back leads to the menu', async (t) => {
  const rows = {
    'another build': anotherBuild,
    'another module\'s': (body) => { body[4 + 3] ^= 1; },
    'a picture 0 wide': firstPictureSized(0, 1600),
    'a picture 100000 by 100000': firstPictureSized(100000, 100000),
    'a tile outside its picture': tileOutside,
    '100,000 nested layers': nestedLayers(100000),
    'no level-up clip': renamed('LevelUp_Chef'),
  };
  for (const [kind, edit] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t);
      phone.replaced.set('packs/chef.pack', spoiledPack('chef', edit));
      await phone.toTheMap();
      await phone.tapUntil('chef', () => phone.errors.includes('Cannot load the specified file.'));
      assert.ok(phone.served.some((file) => file.name === 'packs/chef.pack'));
      assert.ok(await phone.find('mc'), 'the loading screen is gone');
      const before = await phone.pixels();
      await sleep(500);
      assert.notDeepEqual(await phone.pixels(), before, 'the loading screen stands still');
      assert.ok(!phone.trace.some((line) => /^screen .*Chef/.test(line)), 'the chef came');
      await phone.shot('damaged-pack');
      await phone.back();
      await phone.awaitTrace('screen KXWelcome');
    });
  }
});

test('an error in a step ends that module as a failed load, and the page draws on', async (t) => {
  const phone = await Phone.open(t, {before: () => {
    // The first sound on the map throws out of the page's device, in the middle of a step.
    window.CustomEvent = class extends CustomEvent {
      constructor(type, init) {
        if (init?.detail === 'screen KXSelectionScreen') window.armed = true;
        if (window.armed && init?.detail.startsWith('sound ')) {
          window.armed = false;
          throw new Error('broken');
        }
        super(type, init);
      }
    };
  }});
  await phone.tapUntil('start2', 'screen KXWelcome');
  await phone.tapUntil('btnPlay', 'screen KXSelectionScreen');
  await until('the failure', () => phone.errors.includes('Cannot load the specified file.'));
  const before = await phone.pixels();
  await sleep(500);
  assert.notDeepEqual(await phone.pixels(), before, 'the loading screen stands still');
  await phone.shot('failed-step');
  await phone.back();
  await phone.awaitTrace('screen KXWelcome');
  await phone.tapUntil('btnPlay', 'screen KXSelectionScreen');
});

test('a shell pack that does not come is tried again; one that cannot be used is told beside replay',
     async (t) => {
  const UNUSABLE = 'Cannot load the specified file.';
  const rows = {
    'no shell pack': ['Part of Vinka is missing from this site. Try again later.',
                      (phone) => phone.missing.add('packs/shell.pack')],
    'half the shell pack': ['Vinka could not be loaded. Check the connection and try again.',
                            (phone) => phone.cutShort.add('packs/shell.pack')],
    'a shell pack of another build': [UNUSABLE, (phone) =>
      phone.replaced.set('packs/shell.pack', spoiledPack('shell', anotherBuild))],
  };
  for (const [kind, [message, spoil]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, {width: 768, height: 1024, ratio: 2});
      spoil(phone);
      await phone.page.reload();
      await phone.page.getByText(message).waitFor();
      await phone.shot(`cannot-start-${kind.replaceAll(' ', '-')}`);
      const unfetched = message !== UNUSABLE;
      assert.equal(await phone.page.locator('#again').isVisible(), !unfetched);
      if (!unfetched) return;
      assert.ok(!await phone.page.getByText(UNUSABLE).isVisible());
      phone.missing.clear();
      phone.cutShort.clear();
      // A download that broke off is tried again by itself too, and may come before the tap.
      const tapped = phone.page.tap('#retry').catch(() => {});
      await phone.awaitTrace(SPLASH);
      await Promise.race([tapped, phone.page.locator('#retry').waitFor({state: 'hidden'})]);
      await awaitPicture(phone);
      assert.ok(await phone.page.locator('#trouble').isHidden());
    });
  }
});

test('a browser without WebAssembly\'s exceptions is told that it is too old', async (t) => {
  const phone = await Phone.open(t, {before: () => {
    WebAssembly.validate = () => false;
  }});
  await phone.page.getByText('Vinka needs a newer browser').waitFor();
  await phone.shot('too-old');
  assert.ok(!phone.served.some((file) => file.name === 'vinka.wasm'));
});

test('without WebGL the page says so', async (t) => {
  const phone = await Phone.open(t, {before: () => {
    HTMLCanvasElement.prototype.getContext = () => null;
  }});
  await phone.page.getByText('needs WebGL').waitFor();
});
