import assert from 'node:assert/strict';
import {readdirSync, readFileSync} from 'node:fs';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

import {parse} from 'acorn';

import {awaitPicture, PHONE, Phone, SITE, TABLET, test, until} from './phone.js';

const SPLASH = 'screen SplashScreen';
const UNLOADED = 'Vinka could not be loaded. Check the connection and try again.';
const INCOMPLETE = 'Part of Vinka is missing from this site. Try again later.';
const TOO_OLD = 'Vinka needs a newer browser';
const BROKEN = 'Vinka ran into an error.';
const FAR_OFF = 0x7ffffff0; // far past the end of the program's memory
const SIDEWAYS = {width: 915, height: 412, ratio: 2.625};

// Holds each program that is loaded weakly, in `programs`. With `trap`, the first one throws as
// its run is made ('Run'), as one that traps as it starts does, or else the first time that the
// run's method of that name is called.
function watchPrograms(trap) {
  let load;
  window.programs = [];
  const throwing = () => { throw new WebAssembly.RuntimeError('unreachable'); };
  Object.defineProperty(window, 'loadVinka', {
    configurable: true,
    set: (value) => { load = value; },
    get: () => load && (async (options) => {
      const program = await load(options);
      window.programs.push(new WeakRef(program));
      if (!trap || window.programs.length > 1) return program;
      const {Run} = program;
      program.Run = function (...args) {
        if (trap === 'Run') throwing();
        const run = new Run(...args);
        window.broken = [new WeakRef(run), new WeakRef(document.getElementById('stage'))];
        run[trap] = throwing;
        return run;
      };
      return program;
    }),
  });
}

const watching = (trap, then = '') => `(${watchPrograms})(${JSON.stringify(trap)}); ${then}`;
const hide = (hidden) => {
  Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
};

test('a program that stops short ends the game, and play again starts a fresh one', async (t) => {
  // `spoil` breaks the program at the menu; `before` as it starts, and `mend` lets the page go on.
  const rows = {
    'a trap': {spoil: (ptr) => { window.vinka.run.$$.ptr = ptr; }, argument: FAR_OFF},
    // The bar and the card of the pack go with the run that waited for it.
    'a trap while a pack is awaited': {argument: FAR_OFF,
      to: async (phone) => {
        phone.missing.add('packs/chef.pack');
        await phone.toTheMap();
        await phone.tapUntil('chef', () => phone.page.locator('#trouble').isVisible());
      },
      spoil: (ptr) => { window.vinka.run.$$.ptr = ptr; },
      mend: (page, phone) => phone.missing.clear()},
    'a trap in a promise': {screen: TABLET, argument: FAR_OFF, spoil: (ptr) => {
      Promise.resolve().then(() => {
        window.vinka.run.$$.ptr = ptr;
        window.vinka.run.advance(0);
      });
    }},
    'an exception that the program does not catch': {spoil: () => {
      window.vinka.run.advance = () => {
        throw new WebAssembly.Exception(new WebAssembly.Tag({parameters: []}), []);
      };
    }},
    'an error of the glue': {screen: TABLET, spoil: () => {
      window.vinka.run.present = () => { throw new TypeError('no such pointer'); };
    }},
    'a trap as it starts': {trap: 'Run'},
    // Thrown once the run listens to the page.
    'a trap as it starts hidden': {trap: 'setActive', then: `(${hide})(true)`,
                                   mend: (page) => page.evaluate(hide, false)},
    'a trap as it starts held sideways': {screen: SIDEWAYS, trap: 'setActive',
      mend: (page) => page.setViewportSize({width: PHONE.width, height: PHONE.height})},
    // The question that the page asked for it goes with it, and the new game's answers its own.
    ...Object.fromEntries(Object.entries({phone: PHONE, tablet: TABLET}).map(([name, screen]) => [
      `a trap while a question is asked, on a ${name}`, {screen, argument: FAR_OFF,
        to: async (phone) => {
          await phone.awaitTrace(SPLASH);
          await phone.back();
          await phone.page.locator('#question').waitFor();
          await phone.shot(`question-${name}`);
        },
        spoil: (ptr) => { window.vinka.run.$$.ptr = ptr; },
        after: async (phone) => {
          await phone.back();
          await phone.page.locator('#question').waitFor();
          await phone.page.getByText('NO!').tap();
          await phone.page.locator('#question').waitFor({state: 'hidden'});
        }}])),
    'a WebGL context that is never given back': {message: 'The browser stopped drawing Vinka.',
                                                 screen: TABLET, spoil: () => {
      document.getElementById('stage').getContext('webgl').getExtension('WEBGL_lose_context')
        .loseContext();
    }},
  };
  const toTheMenu = (phone) => phone.tapUntil('start2', 'screen KXWelcome');
  for (const [kind, {message = BROKEN, screen = PHONE, trap, then, to = toTheMenu, spoil, argument,
                     mend, after}] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, {...screen, before: watching(trap, then)});
      const {page} = phone;
      if (spoil) {
        await to(phone);
        await page.evaluate(() => {
          window.broken = [new WeakRef(window.vinka), new WeakRef(document.getElementById('stage'))];
        });
        await page.evaluate(spoil, argument);
      }
      const question = page.locator('#question');
      await page.getByText(message).waitFor();
      await phone.shot(`stopped-${kind.replaceAll(/\W+/g, '-')}`);
      assert.ok(!await question.isVisible(), 'the question outlived its run');
      const errors = phone.errors.length;
      await mend?.(page, phone);
      await sleep(1000);
      assert.equal(phone.errors.length, errors, 'the broken program is still called');

      await phone.tap({x: 240, y: 400});
      await phone.awaitTrace(SPLASH);
      await awaitPicture(phone);
      assert.ok(!await question.isVisible(), 'the question came back over the new game');
      await after?.(phone);
      await toTheMenu(phone);
      await until('the bar to go', () => page.evaluate(() => document.getElementById('progress')
        .hidden), 2000);
      await phone.back();
      await phone.awaitTrace('screen ExitPopup_Welcome');
      assert.equal(phone.errors.length, errors, 'the new game calls the broken one');
      // Nothing keeps the broken program, its run or its canvas.
      const browser = await page.context().newCDPSession(page);
      await browser.send('HeapProfiler.collectGarbage');
      const kept = await page.evaluate(() => [window.programs, window.broken ?? []].map(
        (held) => held.map((each) => Boolean(each.deref()))));
      assert.deepEqual(kept[0], [false, true], 'the broken program is kept');
      assert.ok(!kept[1].includes(true), 'its run or its canvas is kept');
    });
  }
});

test('a program that cannot be fetched is told, the bar going, and tried again at a tap',
     async (t) => {
  const rows = {
    'no program': [INCOMPLETE, (phone) => phone.missing.add('vinka.wasm')],
    'half its script': [UNLOADED, (phone) => phone.cutShort.add('vinka.js')],
    // Asked for, and never answered: no error comes, and no bytes.
    'a download that stalls': [UNLOADED, (phone) => phone.page.route('**/vinka.wasm', () => {})],
    // A server that takes its time, as over a far network, is waited for, and told of by no card.
    'a server slow to answer': [null, (phone) => phone.page.route('**/vinka.wasm',
      (route) => sleep(5000).then(() => route.continue()))],
  };
  for (const [kind, [message, spoil]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t);
      await phone.awaitTrace(SPLASH);
      await spoil(phone);
      await phone.page.reload();
      if (!message) {
        await phone.awaitTrace(SPLASH);
        assert.ok(!await phone.page.locator('#trouble').isVisible());
        return;
      }
      await phone.page.getByText(message).waitFor();
      assert.ok(await phone.page.evaluate(() => document.getElementById('progress').hidden));
      await phone.shot(`unfetched-${kind.replaceAll(' ', '-')}`);
      phone.missing.clear();
      phone.cutShort.clear();
      await phone.page.unroute('**/vinka.wasm');
      // Passing trouble may be tried again by itself before the tap.
      const started = phone.awaitTrace(SPLASH);
      await Promise.race([phone.page.tap('#retry'), started]);
      await started;
      await awaitPicture(phone);
    });
  }
});

test('a program that a busy server holds back, or that comes short, is tried again by itself',
     async (t) => {
  const rows = {
    'a busy server': (phone) => phone.failing.set('vinka.wasm', [503, {'Retry-After': '1'}]),
    'its script ending short': (phone) => phone.endedShort.add('vinka.js'),
  };
  const phone = await Phone.open(t);
  await phone.awaitTrace(SPLASH);
  for (const [kind, spoil] of Object.entries(rows)) {
    await t.test(kind, async () => {
      const asked = [];
      const note = (request) => /vinka\.(js|wasm)$/.test(request.url()) && asked.push(Date.now());
      phone.page.on('request', note);
      spoil(phone);
      await phone.page.reload();
      await phone.page.getByText(UNLOADED).waitFor();
      await until('a second try', () => asked.length >= 4, 6000);
      phone.failing.clear();
      phone.endedShort.clear();
      await phone.awaitTrace(SPLASH);
      await until('the card to go', async () => !await phone.page.locator('#trouble').isVisible(),
                  2000);
      phone.page.off('request', note);
    });
  }
  await awaitPicture(phone);
  await phone.shot('program-held-back');
});

// The share of an element's pixels, as the screen shows it, that are not of its commonest colour.
async function drawnShare(page, selector) {
  const shot = await page.locator(selector).screenshot({animations: 'disabled'});
  return page.evaluate(async (base64) => {
    const png = await (await fetch(`data:image/png;base64,${base64}`)).blob();
    const picture = await createImageBitmap(png);
    const context = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
    context.drawImage(picture, 0, 0);
    const {data} = context.getImageData(0, 0, picture.width, picture.height);
    const counts = new Map();
    for (let i = 0; i < data.length; i += 4) {
      const colour = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
      counts.set(colour, (counts.get(colour) ?? 0) + 1);
    }
    return 1 - Math.max(...counts.values()) / (data.length / 4);
  }, shot.toString('base64'));
}

test('the page\'s covers show their pictures with no file of their own', async (t) => {
  // What shows it, the share of that which the picture covers at the least, and how it is come to.
  const rows = {
    'held sideways': ['#turn', 0.02, (phone) => phone.page.setViewportSize(
      {width: PHONE.height, height: PHONE.width})],
    'after an exit': ['#again', 0.02, async (phone) => {
      await phone.awaitTrace(SPLASH);
      await phone.back();
      await phone.page.getByText('YES!').tap();
    }],
    // A button, the whole of which is its picture.
    'when the program did not come': ['#retry', 0.3, () => {}, 'vinka.wasm'],
  };
  for (const [kind, [cover, least, show, missing]] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, PHONE);
      for (const name of ['turn.svg', 'play.svg', 'retry.svg', missing]) phone.missing.add(name);
      await phone.page.reload();
      await show(phone);
      await phone.page.locator(cover).waitFor();
      await phone.shot(`cover-${kind.replaceAll(' ', '-')}`);
      const share = await drawnShare(phone.page, cover);
      assert.ok(share > least, `${share} of it is drawn`);
    });
  }
});

// The page as a browser reads it that drops any rule whose selector it does not know, as one
// without `:has` does.
function withoutHas() {
  const page = readFileSync(join(SITE, 'index.html'), 'utf8');
  return Buffer.from(page.replace(/[^{}]*:has\([^{}]*\{[^{}]*\}/g, ''));
}

test('a page file that fails, or one of another deploy, is a failed load that is tried again',
     async (t) => {
  const file = (name) => readFileSync(join(SITE, name));
  const prefixed = (name, text) => Buffer.concat([Buffer.from(text), file(name)]);
  const rows = {
    'no device.js': (phone) => phone.missing.add('device.js'),
    'no speaker.js': (phone) => phone.missing.add('speaker.js'),
    'no main.js': (phone) => phone.missing.add('main.js'),
    'a script that no browser can read': (phone) => phone.replaced.set(
      'main.js', prefixed('main.js', 'a ?!. b;\n')),
    'a script that throws as it loads': (phone) => phone.replaced.set(
      'speaker.js', prefixed('speaker.js', 'throw new Error(\'another deploy\');\n')),
    'a module without what another imports': (phone) => phone.replaced.set(
      'device.js', Buffer.from(file('device.js').toString().replace('export class', 'class'))),
    'a page without what its script finds': (phone) => phone.replaced.set(
      'index.html', Buffer.from(withoutHas().toString().replace('id="again"', 'id="other"'))),
  };
  for (const [kind, spoil] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, PHONE);
      phone.replaced.set('index.html', withoutHas());
      spoil(phone);
      await phone.page.reload();
      await phone.page.getByText(UNLOADED).waitFor();
      assert.ok(!await phone.page.locator('#stage').isVisible());
      assert.ok(!await phone.page.locator('#progress').isVisible());
      await phone.shot(`page-file-${kind.replaceAll(' ', '-')}`);
      phone.missing.clear();
      phone.replaced.clear();
      await phone.page.tap('#retry');
      await phone.awaitTrace(SPLASH);
      await awaitPicture(phone);
    });
  }
});

test('a browser that cannot read the page\'s scripts is told that it is too old', async (t) => {
  const rows = {
    // Only the page's first script is refused: the modules still run here, as they would not in a
    // browser that old, and their program reads code too.
    'syntax newer than it reads': () => {
      const read = Function;
      window.Function = function () {
        window.Function = read;
        throw new SyntaxError('Unexpected token \'#\'');
      };
    },
    'no module scripts': () => { delete HTMLScriptElement.prototype.noModule; },
  };
  for (const [kind, before] of Object.entries(rows)) {
    await t.test(kind, async (t) => {
      const phone = await Phone.open(t, {...PHONE, before});
      await phone.page.getByText(TOO_OLD).waitFor();
      assert.ok(!await phone.page.locator('#retry').isVisible());
      assert.ok(!await phone.page.locator('#stage').isVisible());
      await phone.shot(`too-old-${kind.replaceAll(' ', '-')}`);
    });
  }
});

// The least edition of the language that reads the source.
function editionOf(source, sourceType) {
  const editions = [5, 6, 2016, 2017, 2018, 2019, 2020, 2021, 2022, 2023, 2024, 2025];
  return editions.find((ecmaVersion) => {
    try {
      parse(source, {ecmaVersion, sourceType, allowReturnOutsideFunction: true});
      return true;
    } catch {
      return false;
    }
  });
}

test('the page\'s first script tries the newest syntax of its modules', () => {
  const page = readFileSync(join(SITE, 'index.html'), 'utf8');
  const [, classic] = page.match(/<script>([^]*?)<\/script>/);
  let probe = null;
  (function walk(node) {
    if (node?.type === 'NewExpression' && node.callee.name === 'Function') {
      const text = (part) => part.type === 'Literal' ? part.value : text(part.left) + text(part.right);
      probe = text(node.arguments[0]);
    }
    if (node && typeof node === 'object') Object.values(node).forEach(walk);
  })(parse(classic, {ecmaVersion: 5}));
  assert.ok(probe, 'no syntax is tried');
  const modules = readdirSync(SITE).filter((name) => name.endsWith('.js') && name !== 'vinka.js');
  const newest = Math.max(...modules.map((name) => {
    const edition = editionOf(readFileSync(join(SITE, name), 'utf8'), 'module');
    assert.ok(edition, `${name} reads as no edition`);
    return edition;
  }));
  assert.equal(editionOf(probe, 'script'), newest);
});

test('the page\'s first script is one that an old browser can read', () => {
  const page = readFileSync(join(SITE, 'index.html'), 'utf8');
  const classic = [...page.matchAll(/<script>([^]*?)<\/script>/g)];
  assert.equal(classic.length, 1);
  assert.ok(classic[0].index < page.indexOf('type="module"'));
  parse(classic[0][1], {ecmaVersion: 5});
});
