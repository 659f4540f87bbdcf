import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {parse} from 'acorn';

import {awaitPicture, Phone, SITE, test, until} from './phone.js';

const SPLASH = 'screen SplashScreen';
const UNLOADED = 'Vinka could not be loaded. Check the connection and try again.';
const TOO_OLD = 'Vinka needs a newer browser';

// The first program that is loaded throws as its run is made, as one that traps as it starts does.
function trapAtStart() {
  let load;
  let trapped = false;
  Object.defineProperty(window, 'loadVinka', {
    configurable: true,
    set: (value) => { load = value; },
    get: () => load && (async (options) => {
      const program = await load(options);
      if (!trapped) {
        trapped = true;
        program.Run = function () { throw new WebAssembly.RuntimeError('unreachable'); };
      }
      return program;
    }),
  });
}

test('a program that stops short ends the game, and play again starts a fresh one', async (t) => {
  const BROKEN = 'Vinka ran into an error.';
  const farOff = 0x7ffffff0; // far past the end of the program's memory
  const rows = {
    'a trap': [BROKEN, (ptr) => { window.vinka.run.$$.ptr = ptr; }, farOff],
    'a trap in a promise': [BROKEN, (ptr) => {
      Promise.resolve().then(() => {
        window.vinka.run.$$.ptr = ptr;
        window.vinka.run.advance(0);
      });
    }, farOff],
    'an exception that the program does not catch': [BROKEN, () => {
      window.vinka.run.advance = () => {
        throw new WebAssembly.Exception(new WebAssembly.Tag({parameters: []}), []);
      };
    }],
    'an error of the glue': [BROKEN, () => {
      window.vinka.run.present = () => { throw new TypeError('no such pointer'); };
    }],
    'a trap as it starts': [BROKEN],
    'a WebGL context that is never given back': ['The browser stopped drawing Vinka.', () => {
      document.getElementById('stage').getContext('webgl').getExtension('WEBGL_lose_context')
        .loseContext();
    }],
  };
  for (const [kind, [message, spoil, argument]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, {before: spoil ? undefined : trapAtStart});
      const {page} = phone;
      if (spoil) {
        await phone.tapUntil('start2', 'screen KXWelcome');
        await page.evaluate(() => {
          window.broken = [new WeakRef(window.vinka), new WeakRef(document.getElementById('stage'))];
        });
        await page.evaluate(spoil, argument);
      }
      await page.getByText(message).waitFor();
      const errors = phone.errors.length;
      await sleep(1000);
      assert.equal(phone.errors.length, errors, 'the broken program is still called');
      await phone.shot(`stopped-${kind.replaceAll(' ', '-')}`);

      await phone.tap({x: 240, y: 400});
      await phone.awaitTrace(SPLASH);
      await awaitPicture(phone);
      await phone.tapUntil('start2', 'screen KXWelcome');
      if (!spoil) return;
      // Nothing keeps the broken program or its canvas.
      const browser = await page.context().newCDPSession(page);
      await browser.send('HeapProfiler.collectGarbage');
      assert.deepEqual(await page.evaluate(() => window.broken.map((kept) => Boolean(kept.deref()))),
                       [false, false]);
    });
  }
});

test('a program that cannot be fetched is told, and tried again', async (t) => {
  const rows = {
    'no program': (phone) => phone.missing.add('vinka.wasm'),
    'half its script': (phone) => phone.cutShort.add('vinka.js'),
  };
  for (const [kind, spoil] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t);
      spoil(phone);
      await phone.page.reload();
      await phone.page.getByText(UNLOADED).waitFor();
      await phone.shot('unfetched');
      phone.missing.clear();
      phone.cutShort.clear();
      await phone.page.tap('#retry');
      await phone.awaitTrace(SPLASH);
      await awaitPicture(phone);
    });
  }
});

// The page as a browser reads it that drops any rule whose selector it does not know, as one
// without `:has` does.
function withoutHas() {
  const page = readFileSync(join(SITE, 'index.html'), 'utf8');
  return Buffer.from(page.replace(/[^{}]*:has\([^{}]*\{[^{}]*\}/g, ''));
}

test('a page file that fails is told, in plain words, and the bar is not seen through it',
     async (t) => {
  const main = readFileSync(join(SITE, 'main.js'));
  const rows = {
    'no device.js': [UNLOADED, (phone) => phone.missing.add('device.js')],
    'no speaker.js': [UNLOADED, (phone) => phone.missing.add('speaker.js')],
    'no main.js': [UNLOADED, (phone) => phone.missing.add('main.js')],
    // What a browser makes of syntax newer than it knows.
    'a script it cannot read': [TOO_OLD, (phone) => phone.replaced.set(
      'main.js', Buffer.concat([Buffer.from('a ?!. b;\n'), main]))],
  };
  for (const [kind, [message, spoil]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t);
      spoil(phone);
      phone.replaced.set('index.html', withoutHas());
      await phone.page.reload();
      await phone.page.getByText(message).waitFor();
      assert.ok(!await phone.page.locator('#stage').isVisible());
      assert.ok(!await phone.page.locator('#progress').isVisible());
      await phone.shot(`page-file-${kind.replaceAll(' ', '-')}`);
      if (message === TOO_OLD) return assert.ok(!await phone.page.locator('#retry').isVisible());
      phone.missing.clear();
      await phone.page.tap('#retry');
      await phone.awaitTrace(SPLASH);
      await awaitPicture(phone);
    });
  }
});

test('the page\'s first script is one that an old browser can read', () => {
  const page = readFileSync(join(SITE, 'index.html'), 'utf8');
  const classic = [...page.matchAll(/<script>([^]*?)<\/script>/g)];
  assert.equal(classic.length, 1);
  assert.ok(classic[0].index < page.indexOf('type="module"'));
  parse(classic[0][1], {ecmaVersion: 5});
});
