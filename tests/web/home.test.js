import assert from 'node:assert/strict';
import {test} from 'node:test';
import {setTimeout as sleep} from 'node:timers/promises';

import {awaitPicture, Phone, until} from './phone.js';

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
    await awaitPicture(phone);
    assert.equal(await turn.isVisible(), width > height, `${width}x${height}`);
    await phone.shot(`screen-${width}x${height}`);
  }

  await page.setViewportSize({width: 360, height: 640});
  await phone.tapUntil('start2', 'screen KXWelcome');
  await awaitSound('running');
  const since = phone.trace.length;
  await page.setViewportSize({width: 640, height: 360});
  await turn.waitFor();
  await awaitSound('suspended');
  // Back while the page asks to be turned leaves the paused game as it is.
  await phone.back();
  await sleep(1000);
  await page.setViewportSize({width: 360, height: 640});
  await turn.waitFor({state: 'hidden'});
  await awaitSound('running');
  assert.deepEqual(phone.trace.slice(since).filter((line) => line.startsWith('screen ')), []);
  await phone.back();
  await phone.awaitTrace('screen ExitPopup_Welcome');
  assert.deepEqual(phone.errors, []);
});

test('a computer\'s window may be wider than tall', async (t) => {
  const {page} = await Phone.open(t, {width: 1000, height: 400, touch: false});
  await page.waitForFunction(() => window.vinka);
  assert.ok(!await page.locator('#turn').isVisible());
});
