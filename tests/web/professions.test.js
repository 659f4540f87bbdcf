import assert from 'node:assert/strict';

import {Phone, test, until} from './phone.js';

const PLACES = ['police', 'farmer', 'chef', 'doctor', 'artist', 'architect'];
const LEVEL_UP = 'btnNextLevelup';
const LONG_GAME = 600_000; // milliseconds: unlucky touches on a slow machine
// The ways out, then what would undo progress as fast as it is made.
const SETBACKS = ['btnHome', 'btnSelection', 'btnMap', 'hitDressColection', 'btnReset', 'btnBack'];

// Runs in the page: touches things at random, the least tried first, with the game's clock wound
// on by hand. True as soon as the goal can be touched.
function romp({goal, avoid}) {
  const {run} = window.vinka;
  const tries = window.tries ??= {};
  let clock = 0;
  const wait = (seconds) => {
    for (const end = clock + seconds; clock < end;) run.advance(clock += 0.1);
  };
  const anywhere = () => [Math.random() * 480, Math.random() * 800];
  const survey = () => {
    const things = new Map();
    for (let i = 0; i < 400; ++i) {
      const point = anywhere();
      const names = run.namesAt(...point);
      if (!names.some((name) => avoid.includes(name))) things.set(String(names), {names, point});
    }
    return [...things.values()];
  };
  const anyOf = (list) => list[Math.floor(Math.random() * list.length)];

  for (let touch = 0; touch < 30; ++touch) {
    const things = survey();
    if (things.some(({names}) => names.includes(goal))) return true;
    for (const thing of things) thing.appeal = Math.random() / (1 + (tries[thing.names] ?? 0));
    const [{names, point}] = things.sort((a, b) => b.appeal - a.appeal);
    tries[names] = (tries[names] ?? 0) + 1;

    const end = anyOf([point, point, point, anyOf(things).point, anywhere()]);
    run.move(1, ...point);
    run.press(1, ...point);
    run.move(1, ...end);
    wait(0.1);
    run.release(1, ...end);
    wait(Math.random() < 0.03 ? 8 : 0.3); // some scenes go on only when left alone
  }
  return false;
}

test('every profession is fetched when it is chosen, and plays', async (t) => {
  const phone = await Phone.open(t, {width: 600, height: 800});
  const play = (goal, avoid) => phone.page.evaluate(romp, {goal, avoid});
  const fetched = (place) => phone.served.some((file) => file.name === `packs/${place}.pack`);
  await phone.tapUntil('start2', 'screen KXWelcome');
  await phone.tapUntil(['btnSkip', 'btnPlay'], 'screen KXSelectionScreen');

  for (const place of PLACES) {
    assert.ok(!fetched(place), `${place} was fetched early`);
    const others = [...PLACES.filter((other) => other !== place), ...SETBACKS];
    await until(`${place}'s wardrobe`, () => play('dress1', others), LONG_GAME);
    assert.ok(fetched(place));
    await phone.shot(`${place}-wardrobe`);
    await until(`${place}'s level-up`, () => play(LEVEL_UP, SETBACKS), LONG_GAME);
    await phone.shot(`${place}-done`);
    await phone.tapUntil(LEVEL_UP, 'screen KXSelectionScreen');
  }
  assert.deepEqual(phone.errors, []);
});
