import {Device, INCOMPLETE, OFFLINE, PATIENCE} from './device.js';
import {doubt, expect, fetchCounted, HANG, Missing, PAUSES, stopWaiting} from './progress.js';
import {Speaker} from './speaker.js';

const STAGE = {width: 480, height: 800};
const ART_DENSITY = 2; // pixels a stage unit that the pictures are drawn at
const CURSORS = ['default', 'pointer', 'none'];
const IN_GAME = 'vinka'; // marks the history entry that the browser's back button leaves
const CONTEXT_PATIENCE = 5000; // milliseconds a lost context may take to come back
const BROKEN = 'Vinka ran into an error.';

let canvas = document.getElementById('stage');
const again = document.getElementById('again');
const why = document.getElementById('why');
// The stage is upright. A window that a mouse plays in may have any shape.
const sideways = matchMedia('(orientation: landscape) and (pointer: coarse)');
let replay = null; // what the replay button does
let pressedAgain = false;
let tries = 0; // of the program, since it last came

// One run of the game, from launch to exit.
class Game {
  #listening = new AbortController();
  #device = new Device((request, result) => this.run.settle(request, result),
                       (reason, retry) => giveUp(reason, retry, true));
  #speaker;
  #program;
  #newestFinger = null;
  #active = true;
  #failure = null; // why the program itself cannot go on
  #contextGone = null;

  // What the program throws as it starts, as its run is made or first called, is thrown on, with
  // nothing of this run left behind.
  constructor(program) {
    this.#program = program;
    this.#speaker = new Speaker(program.sampleRate);
    try {
      this.run = new program.Run(this.#device, crypto.getRandomValues(new Uint32Array(1))[0]);
      this.#listenToPointers();
      this.#listenToBack();
      this.#listenToContext();
      this.#listenForTraps();
      this.#listen(document, 'visibilitychange', () => this.#setActive());
      this.#listen(sideways, 'change', () => this.#setActive());
      this.#setActive();
      if (navigator.userActivation?.hasBeenActive) this.#speaker.wake();
    } catch (error) {
      this.#letGo();
      throw error;
    }
    requestAnimationFrame((time) => this.#frame(time));
  }

  #listen(target, type, handler) {
    target.addEventListener(type, handler, {signal: this.#listening.signal});
  }

  #listenToPointers() {
    const pass = (action, event) => {
      const box = canvas.getBoundingClientRect();
      this.run[action](event.pointerId, (event.clientX - box.left) / box.width * STAGE.width,
                       (event.clientY - box.top) / box.height * STAGE.height);
    };
    this.#listen(canvas, 'pointerdown', (event) => {
      if (event.button !== 0) return;
      canvas.setPointerCapture(event.pointerId);
      this.#newestFinger = event.pointerId;
      pass('press', event);
    });
    this.#listen(canvas, 'pointermove', (event) => pass('move', event));
    this.#listen(canvas, 'pointerup', (event) => pass('release', event));
    this.#listen(canvas, 'pointercancel', (event) => {
      if (event.pointerId === this.#newestFinger) this.run.cancel();
      pass('release', event);
    });
    for (const type of ['pointerup', 'touchend', 'mousedown']) {
      this.#listen(window, type, () => this.#speaker.wake());
    }
    // Some browsers grant the lock only in answer to a touch.
    this.#listen(window, 'pointerup', () => this.#device.renewWakeLock());
  }

  #listenToBack() {
    if (history.state !== IN_GAME) history.pushState(IN_GAME, '');
    this.#listen(window, 'popstate', (event) => {
      if (event.state === IN_GAME) return;
      history.forward(); // browsers learn to skip entries that are pushed without a touch
      this.#back();
    });
    this.#listen(window, 'keydown', (event) => {
      if (event.key === 'Escape' && !event.repeat) this.#back();
    });
  }

  // A context that is not given back leaves nothing to draw with; a hidden page waits for its own.
  #listenToContext() {
    const giveUpOnIt = () => {
      if (document.hidden) this.#contextGone = setTimeout(giveUpOnIt, CONTEXT_PATIENCE);
      else this.#failure = 'The browser stopped drawing Vinka.';
    };
    this.#listen(canvas, 'webglcontextlost', () => {
      this.run.loseContext();
      this.#contextGone = setTimeout(giveUpOnIt, CONTEXT_PATIENCE);
    });
    this.#listen(canvas, 'webglcontextrestored', () => clearTimeout(this.#contextGone));
  }

  // Whatever is thrown, from wherever the program was called, a trap or an exception that it did
  // not catch or an error of its glue, leaves it in no state to go on from; the page's own code
  // throws nothing that it does not catch.
  #listenForTraps() {
    const note = () => { this.#failure = BROKEN; };
    this.#listen(window, 'error', note);
    this.#listen(window, 'unhandledrejection', note);
  }

  // While the page asks to be turned upright, the game is paused out of sight: back is not for it,
  // and a question that it asked would wait unseen.
  #back() {
    if (sideways.matches) return;
    if (!this.#device.dismissQuestion()) this.run.backKey();
  }

  // Away from view, or held sideways, the game is deactivated: it stands still, undrawn, and goes
  // on from the same frame.
  #setActive() {
    const active = !document.hidden && !sideways.matches;
    if (active) this.#device.renewWakeLock();
    if (active === this.#active) return;
    this.#active = active;
    this.run.setActive(active);
    this.#speaker.setActive(active);
  }

  #frame(milliseconds) {
    if (this.#device.exited || this.#failure) return this.#end();
    // Asked first, so that nothing thrown below can stop the page from drawing.
    requestAnimationFrame((time) => this.#frame(time));
    if (this.run.advance(milliseconds / 1000)) {
      this.#speaker.feed(this.run.soundLead(), (count) => this.run.mix(count));
      canvas.style.cursor = CURSORS[this.run.cursor()];
      fitCanvas();
      this.run.present(canvas.width, canvas.height);
      this.#device.presented();
    }
  }

  #end() {
    this.#letGo();
    if (this.#failure) {
      // The broken program is not called again, nor kept, so that the browser may free it.
      forget();
      return offerAgain(this.#failure, startAfresh);
    }
    this.run.delete();
    const program = this.#program;
    offerAgain(this.#device.failure, () => launch(program));
  }

  #letGo() {
    this.#listening.abort();
    clearTimeout(this.#contextGone);
    this.#speaker.close();
    this.#device.exit();
  }
}

// Finer than the art adds no detail, only work: the browser scales what is drawn up to the screen.
function fitCanvas() {
  const box = canvas.getBoundingClientRect();
  for (const side of ['width', 'height']) {
    const pixels = Math.min(Math.round(box[side] * devicePixelRatio), ART_DENSITY * STAGE[side]);
    if (canvas[side] !== pixels) canvas[side] = pixels;
  }
}

// Shows why the page cannot go on, and a button for `retry` if trying again may help; over the bar
// if the game `waits` for what it downloads. Returns what hides it again, and lets go of `retry`,
// unless it has been shown for something else since.
function giveUp(reason, retry, waits = false) {
  const trouble = document.getElementById('trouble');
  const button = document.getElementById('retry');
  trouble.querySelector('p').textContent = reason;
  trouble.classList.toggle('waiting', waits);
  button.hidden = !retry;
  const onclick = button.onclick = () => {
    trouble.hidden = true;
    retry();
  };
  trouble.hidden = false;
  return () => {
    if (button.onclick !== onclick) return;
    trouble.hidden = true;
    button.onclick = null;
  };
}

// The replay button comes up under the finger that pressed Yes, and the click that the browser
// makes of that touch must not start the game again: only a press that begins after the exit may.
function offerAgain(reason, play) {
  why.textContent = reason ?? '';
  why.hidden = !reason;
  replay = play;
  pressedAgain = false;
  again.hidden = false;
}

function launch(program) {
  again.hidden = true;
  why.hidden = true;
  try {
    window.vinka = new Game(program);
  } catch {
    forget();
    offerAgain(BROKEN, startAfresh);
  }
}

// Lets go of a program that cannot go on, and of its canvas, whose context it holds: the next
// program draws on a new one.
function forget() {
  window.vinka = null;
  const fresh = canvas.cloneNode(false);
  canvas.replaceWith(fresh);
  canvas = fresh;
  keepContext();
}

// Fetched afresh, as the packs are: a program kept from an older deploy refuses this one's packs.
// The bar that the page shows from the start waits for the shell's pack too. Each file is tried
// again by itself, after growing pauses and never sooner than the server asks, and one that came is
// kept; a try that has hung fails as one that the network dropped. Once a try has failed and no
// bytes have come for a while, the card says to check the connection, the bar going, until they
// come again. Throws `Missing` for a file that the site lacks.
async function loadProgram() {
  const names = ['vinka.js', 'vinka.wasm'];
  expect(...names, 'packs/shell.pack');
  const come = new Set();
  const lacking = new AbortController(); // once a file is missing, the other is not waited for
  const waking = new Set(); // what ends each pause, and each try that may have stalled
  const wake = () => [...waking].forEach((end) => end());
  let lastBytes = Date.now();
  let telling = null;
  let takeBack = null; // hides the card
  let barGone = false;
  const flowing = () => {
    lastBytes = Date.now();
    clearTimeout(telling);
    telling = null;
    takeBack?.();
    takeBack = null;
    if (barGone) expect(...names.filter((name) => !come.has(name)), 'packs/shell.pack');
    barGone = false;
  };
  const troubled = () => {
    if (takeBack || telling !== null) return;
    telling = setTimeout(() => {
      telling = null;
      stopWaiting();
      barGone = true;
      takeBack = giveUp(OFFLINE, () => {
        takeBack = null;
        wake();
      });
    }, lastBytes + PATIENCE - Date.now());
  };
  const pause = (milliseconds) => new Promise((resolve) => {
    const end = () => {
      clearTimeout(timer);
      waking.delete(end);
      resolve();
    };
    const timer = setTimeout(end, milliseconds);
    waking.add(end);
  });
  // Once all of it is in, only the sizes may be waited for: that is no stall.
  const tryOnce = (name) => {
    const attempt = new AbortController();
    let hanging;
    const wait = (read = false) => {
      clearTimeout(hanging);
      if (!read) hanging = setTimeout(() => attempt.abort(), HANG);
    };
    const stop = () => attempt.abort();
    waking.add(stop);
    lacking.signal.addEventListener('abort', stop);
    wait();
    return fetchCounted(name, (read) => {
      wait(read);
      flowing();
    }, attempt.signal).finally(() => {
      clearTimeout(hanging);
      waking.delete(stop);
      lacking.signal.removeEventListener('abort', stop);
    });
  };
  const fetchFile = async (name) => {
    for (let tries = 0; ; tries++) {
      lacking.signal.throwIfAborted();
      const bytes = await tryOnce(name).catch((error) => {
        if (error instanceof Missing || lacking.signal.aborted) throw error;
        return error;
      });
      if (!(bytes instanceof Error)) {
        come.add(name);
        return bytes;
      }
      troubled();
      await pause(Math.max(bytes.wait ?? 0, PAUSES[Math.min(tries, PAUSES.length - 1)]));
    }
  };
  const [source, wasmBinary] = await Promise.all(names.map(fetchFile)).catch((error) => {
    lacking.abort(error);
    wake();
    throw error;
  }).finally(() => {
    clearTimeout(telling);
    takeBack?.();
  });
  const script = document.createElement('script');
  script.textContent = new TextDecoder().decode(source); // runs as it is added
  document.head.append(script);
  return window.loadVinka({wasmBinary: wasmBinary.buffer});
}

// A module with one `try`: browsers without WebAssembly's exceptions refuse it.
const TRIES = new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 10, 7, 1,
                              5, 0, 6, 64, 11, 11]);

async function start() {
  if (typeof WebAssembly !== 'object' || !WebAssembly.validate(TRIES)) {
    return giveUp('Vinka needs a newer browser: Chrome 95, Firefox 100, Safari 15.2 or later.');
  }
  const program = await loadProgram().catch((error) => error);
  if (program instanceof Error) {
    stopWaiting();
    if (program instanceof Missing) return giveUp(INCOMPLETE, start);
    // Its files came, but it did not start: they may be copies that the browser kept of downloads
    // that were cut. It is tried again by itself, past the browser's cache; at once at the card's
    // button.
    doubt('vinka.js');
    doubt('vinka.wasm');
    let timer;
    const retry = () => {
      clearTimeout(timer);
      hide();
      start();
    };
    const hide = giveUp(OFFLINE, retry);
    const pause = PAUSES[Math.min(tries++, PAUSES.length - 1)];
    timer = setTimeout(retry, Math.max(program.wait ?? 0, pause));
    return;
  }
  tries = 0;
  if (!document.getElementById('trouble').hidden) return; // a page file that failed is told
  try {
    if (!program.openCanvas('#stage')) {
      stopWaiting();
      return giveUp('Vinka needs WebGL, which this browser does not offer.');
    }
  } catch {
    stopWaiting();
    forget();
    return offerAgain(BROKEN, startAfresh);
  }
  launch(program);
}

// A new program, on the new canvas that the broken one left.
function startAfresh() {
  again.hidden = true;
  start();
}

// Without this a lost context is never given back.
function keepContext() {
  canvas.addEventListener('webglcontextlost', (event) => event.preventDefault());
}

for (const type of ['contextmenu', 'gesturestart', 'dblclick']) {
  window.addEventListener(type, (event) => event.preventDefault());
}
again.addEventListener('pointerdown', () => { pressedAgain = true; });
again.addEventListener('click', (event) => {
  if (pressedAgain || event.detail === 0) replay(); // a key's click has no press before it
});
const turn = document.getElementById('turn');
const showTurn = () => { turn.hidden = !sideways.matches; };
sideways.addEventListener('change', showTurn);
showTurn();
keepContext();
// Once the game has ended, back leaves the page.
window.addEventListener('popstate', (event) => {
  if (!again.hidden && event.state !== IN_GAME) history.back();
});
start();
window.vinkaStarted = true; // the page's first script takes its absence for a site that did not load
