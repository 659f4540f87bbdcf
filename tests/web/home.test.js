import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {awaitPicture, Phone, PHONE, SITE, TABLET, test, until} from './phone.js';

test('added to the home screen, it opens full screen and upright', async (t) => {
  const {page} = await Phone.open(t);
  const browser = await page.context().newCDPSession(page);
  const {errors, manifest} = await until('the manifest', async () => {
    const read = await browser.send('Page.getAppManifest');
    return read.manifest && read;
  });
  assert.deepEqual(errors, []);
  assert.deepEqual(
    [manifest.name, manifest.display, manifest.orientation, manifest.themeColor],
    ['Vinka', 'kFullscreen', 'PORTRAIT', 'rgba(74,37,69,1)']);
  // A private window, as the tests' is, is the only thing that keeps it off the home screen.
  const {installabilityErrors} = await browser.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors.map((error) => error.errorId), ['in-incognito']);
});

// The width and height that a PNG's header gives, or null for any other file.
function pngSize(name) {
  const bytes = readFileSync(join(SITE, name));
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (!bytes.subarray(0, 8).equals(signature)) return null;
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('home screens are given pictures of the icon at the sizes that they ask for', () => {
  const {icons} = JSON.parse(readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8'));
  const pictures = icons.filter((icon) => icon.type === 'image/png');
  for (const icon of pictures) assert.equal(pngSize(icon.src), icon.sizes, icon.src);
  const has = (size, purpose) =>
    pictures.some((icon) => icon.sizes === size && icon.purpose.split(' ').includes(purpose));
  assert.ok(has('192x192', 'any') && has('512x512', 'any') && has('512x512', 'maskable'));

  const page = readFileSync(join(SITE, 'index.html'), 'utf8');
  const touch = page.match(/<link rel="apple-touch-icon" href="([^"]+)">/);
  assert.ok(touch, 'no apple-touch-icon');
  assert.equal(pngSize(touch[1]), '180x180');
  assert.match(page, /<meta name="apple-mobile-web-app-capable" content="yes">/);
});

test('held sideways, it shows to turn upright and waits where it was', async (t) => {
  const phone = await Phone.open(t, {before: () => {
    window.AudioContext = class extends AudioContext {
      createBufferSource() {
        window.sounding = this;
        return super.createBufferSource();
      }
    };
  }});
  const {page} = phone;
  const turn = page.locator('#turn');
  const awaitSound = (state) => page.waitForFunction((s) => window.sounding?.state === s, state);

  const screens = [[360, 640], [412, 915], [768, 1024], [1024, 1366], [640, 360]];
  for (const [width, height] of screens) {
    await page.setViewportSize({width, height});
    if (width < height) await awaitPicture(phone); // sideways, nothing is drawn
    // The page hears of the turn as the browser tells it, a moment later.
    await until(`the turn picture at ${width}x${height}`,
                async () => await turn.isVisible() === width > height);
    await phone.shot(`screen-${width}x${height}`);
  }

  await page.setViewportSize({width: 360, height: 640});
  await phone.tapUntil('start2', 'screen KXWelcome');
  await awaitSound('running');
  const since = phone.trace.length;
  await page.setViewportSize({width: 640, height: 360});
  await turn.waitFor();
  await awaitSound('suspended');
  // Back, or a touch on the picture, while the page asks to be turned leaves the paused game as
  // it is, and silent.
  await phone.back();
  await phone.tap({x: 240, y: 400});
  await sleep(1000);
  assert.equal(await page.evaluate(() => window.sounding.state), 'suspended');
  await page.setViewportSize({width: 360, height: 640});
  await turn.waitFor({state: 'hidden'});
  await awaitSound('running');
  assert.deepEqual(phone.trace.slice(since).filter((line) => line.startsWith('screen ')), []);
  await phone.back();
  await phone.awaitTrace('screen ExitPopup_Welcome');
  assert.deepEqual(phone.errors, []);
});

test('held sideways, the turn picture is over any question or card, which nothing answers',
     async (t) => {
  // What opens it upright, and the button that would answer it.
  const rows = {
    'the exit question': ['#question', '#yes', async (phone) => {
      await phone.awaitTrace('screen SplashScreen');
      await phone.back();
    }],
    'the card of a pack that the site lacks': ['#trouble', '#retry', async (phone) => {
      phone.missing.add('packs/menu.pack');
      await phone.tapUntil('start2', () => phone.page.locator('#trouble').isVisible());
    }],
  };
  for (const [kind, [cover, button, open]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, PHONE);
      const {page} = phone;
      await open(phone);
      await page.locator(cover).waitFor();
      await page.setViewportSize({width: 915, height: 412});
      await page.locator('#turn').waitFor();
      const [at, on] = await page.evaluate((button) => {
        const {left, top, width, height} = document.querySelector(button).getBoundingClientRect();
        const at = {x: left + width / 2, y: top + height / 2};
        return [at, [{x: innerWidth / 2, y: innerHeight / 2}, at]
          .map(({x, y}) => document.elementFromPoint(x, y)?.closest('.cover')?.id)];
      }, button);
      assert.deepEqual(on, ['turn', 'turn'], 'under the centre, and under its button');
      await phone.shot(`sideways-over-${kind.replaceAll(/\W+/g, '-')}`);
      await page.touchscreen.tap(at.x, at.y);
      await page.setViewportSize({width: 412, height: 915});
      await page.locator('#turn').waitFor({state: 'hidden'});
      await sleep(500);
      assert.ok(await page.locator(cover).isVisible(), 'it was answered under the picture');
    });
  }
});

// Counts the frames that the page draws, with the game's frame at each.
function countDrawing() {
  window.drawn = [];
  let counted = null;
  const count = () => {
    const run = window.vinka?.run;
    if (run && run !== counted) {
      const present = run.present.bind(run);
      run.present = (...size) => {
        window.drawn.push(run.frames());
        present(...size);
      };
      counted = run;
    }
    requestAnimationFrame(count);
  };
  requestAnimationFrame(count);
}

test('held sideways, the game neither steps nor draws, and goes on from the same frame',
     async (t) => {
  const rows = {
    'a phone at the menu': [PHONE, true],
    'a tablet at the menu': [TABLET, true],
    'a phone that starts sideways': [PHONE, false],
  };
  for (const [kind, [screen, upright]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const [tall, wide] = [{width: screen.width, height: screen.height},
                            {width: screen.height, height: screen.width}];
      const phone = await Phone.open(t, {...screen, ...(upright ? tall : wide),
                                         before: countDrawing});
      const {page} = phone;
      const turn = page.locator('#turn');
      if (upright) {
        await phone.tapUntil('start2', 'screen KXWelcome');
        await page.setViewportSize(wide);
      }
      await turn.waitFor();
      await page.waitForFunction(() => window.vinka);
      const frameNow = () => page.evaluate(() => window.vinka.run.frames());
      const [frame, drawn] = [await frameNow(), await page.evaluate(() => window.drawn.length)];
      const traced = phone.trace.length;
      await sleep(3000);
      await phone.shot(`sideways-${kind.replaceAll(' ', '-')}`);
      assert.equal(await frameNow(), frame, 'the game went on unseen');
      assert.equal(await page.evaluate(() => window.drawn.length), drawn, 'the canvas was drawn');
      assert.deepEqual(phone.trace.slice(traced), []);

      await page.setViewportSize(tall);
      await turn.waitFor({state: 'hidden'});
      const [next] = await until('a frame drawn', () => page.evaluate(
        (count) => window.drawn.length > count && [window.drawn[count]], drawn));
      // A slow first frame upright may take the game on by one more: a game that made up for the
      // time sideways would be five on, as far as it catches up.
      assert.ok(next - frame <= 2, `it went on from frame ${next}, not ${frame}`);
      if (!upright) await phone.awaitTrace('screen SplashScreen');
      await until('the game to go on', async () => await frameNow() > frame + 30);
      assert.deepEqual(phone.errors, []);
    });
  }
});

test('a computer\'s window may be wider than tall', async (t) => {
  const {page} = await Phone.open(t, {width: 1000, height: 400, touch: false});
  await page.waitForFunction(() => window.vinka);
  assert.ok(!await page.locator('#turn').isVisible());
  const canvas = page.locator('#stage');
  await until('the pixels of a window wider than tall', () => canvas.evaluate(
    (c) => c.width === 240 && c.height === 400));
  assert.deepEqual(await canvas.boundingBox(), {x: 380, y: 0, width: 240, height: 400});
});
