import assert from 'node:assert/strict';
import {setTimeout as sleep} from 'node:timers/promises';

import {Phone, test, until} from './phone.js';

const VINKA = {x: 240, y: 400};
const HER_CLOTHES = {x: 210, y: 430, width: 60, height: 60};

async function launchToTheMap(phone) {
  await phone.tapUntil('start2', 'screen KXWelcome');
  await phone.tapUntil('btnPlay', 'screen KXSelectionScreen');
}

async function playUpToTheDressUp(phone) {
  await phone.tapUntil(['videoGame', 'book', VINKA], 'sound SOUND_IAMBORED');
  await phone.tapUntil('hitIcon', 'screen Intro2_Artist');
  await phone.tapUntil(['canvas', 'dressupIcon'], 'screen ArtistProfession');
  await phone.awaitTrace('sound SOUND_PANNELAPPEAR');
}

// Where it is once it has come to rest.
function settled(phone, name) {
  return until(`${name} to rest`, async () => {
    const before = await phone.find(name);
    await sleep(700);
    const now = await phone.find(name);
    return before && now && before.x === now.x && before.y === now.y && now;
  });
}

const difference = (a, b) => a.reduce((sum, byte, i) => sum + Math.abs(byte - b[i]), 0) / a.length;

test('a child plays by touch, and the browser remembers', async (t) => {
  const phone = await Phone.open(t);
  await launchToTheMap(phone);
  assert.deepEqual(phone.served.map((file) => file.name).filter((name) => name.endsWith('.pack')),
                   ['packs/shell.pack', 'packs/menu.pack', 'packs/selection.pack']);

  await until('the tutorial', () => phone.stored('gamedata117'));
  await phone.shot('tutorial');
  await phone.drag({x: 240, y: 200}, {x: 240, y: 680});
  await settled(phone, 'artist');
  await phone.tapUntil('artist', 'screen Intro1_Artist');
  await playUpToTheDressUp(phone);

  const first = await settled(phone, 'dress1');
  const plain = await phone.pixels(HER_CLOTHES);
  await phone.tapUntil('dress1', async () => difference(plain, await phone.pixels(HER_CLOTHES)) > 20);
  await phone.drag({x: 380, y: first.y}, {x: 100, y: first.y});
  await until('the strip to move on', async () => !await phone.find('dress1'));
  await phone.shot('dress-up');

  await phone.tapUntil('btnCamera', 'sound SOUND_CAMERA');
  const photo = await until('the photo', () => phone.stored('imggg.png'));
  assert.deepEqual([photo.readUInt32BE(16), photo.readUInt32BE(20)], [480, 800]);
  assert.ok(photo.length > 50_000, 'the photo is blank');

  // One taken while the context is lost keeps the last, even before the page hears of the loss.
  await phone.page.evaluate(() => {
    const canvas = document.getElementById('stage');
    window.lostContext = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
  });
  await until('a photo as the context is lost', async () => {
    const camera = await phone.find('btnCamera');
    const lost = camera && await phone.page.evaluate(({x, y}) => {
      if (!window.vinka.run.namesAt(x, y).includes('btnCamera')) return false;
      lostContext.loseContext();
      window.vinka.run.press(7, x, y);
      window.vinka.run.release(7, x, y);
      return true;
    }, camera);
    if (!lost) return false;
    await sleep(1000);
    if (phone.traced('sound SOUND_CAMERA')) return true;
    // The camera was not ready for it.
    await phone.page.evaluate(() => lostContext.restoreContext());
    await until('a picture', async () => new Set(await phone.pixels()).size > 50);
    return false;
  });
  await sleep(1000);
  assert.deepEqual(await phone.stored('imggg.png'), photo);
  await phone.page.evaluate(() => lostContext.restoreContext());
  await until('a picture', async () => new Set(await phone.pixels()).size > 50);

  await phone.back();
  await phone.awaitTrace('screen KXSelectionScreen');
  await phone.back();
  await phone.awaitTrace('screen KXWelcome');
  await phone.tapUntil('btnGallery', 'screen KXGallery');
  await settled(phone, 'btnClose');
  await phone.shot('gallery');
  // The artist's page shows the one photo, and no white one beside it.
  const photosShown = () => phone.page.evaluate(() => {
    const holders = new Set();
    let second = false;
    for (let y = 5; y < 800; y += 10) {
      for (let x = 5; x < 480; x += 10) {
        const names = window.vinka.run.namesAt(x, y);
        second ||= names.includes('pic2MC_artist');
        if (names.includes('photo')) holders.add(names[names.indexOf('photo') + 1]);
      }
    }
    return second && [...holders];
  });
  const photos = await until('the artist\'s page', async () => {
    const holders = await photosShown();
    if (!holders) await phone.drag({x: 300, y: 400}, {x: 200, y: 400}, 10);
    return holders;
  });
  assert.deepEqual(photos, ['pic1MC_artist']);
  await phone.shot('gallery-artist');

  await phone.page.reload();
  assert.deepEqual(await phone.stored('imggg.png'), photo);
  await launchToTheMap(phone);
  await phone.back();
  await phone.awaitTrace('screen KXWelcome');
  await phone.tapUntil('btnPlay', 'screen KXSelectionScreen');
  assert.deepEqual(phone.errors, []);
  // Under the tutorial, no place would answer before the map had been dragged.
  await phone.tapUntil('police', 'sound SOUND_SPARKLE_SELECTION');
});
