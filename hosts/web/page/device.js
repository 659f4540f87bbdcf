// What one run of the game asks of the browser. WebHost calls these.
import {doubt, expect, fetchCounted, HANG, Later, Missing, PAUSES,
  stopWaiting} from './progress.js';

const STORAGE_PREFIX = 'vinka/';
// Milliseconds without bytes that a download is waited for before it is told.
export const PATIENCE = 3000;
export const OFFLINE = 'Vinka could not be loaded. Check the connection and try again.';
export const INCOMPLETE = 'Part of Vinka is missing from this site. Try again later.';

const element = (id) => document.getElementById(id);

export class Device {
  exited = false;
  failure = null;
  #settle;
  #wantsWakeLock = false;
  #wakeLock = null;
  #downloads = new Map(); // name: Download
  #ahead = []; // names that the game will soon fetch, in turn
  #next = null; // while the first of them downloads

  // `settle(request, result)` answers a numbered request; `tell(reason, retry)` shows the page's
  // card, and returns what takes it back.
  constructor(settle, tell) {
    this.#settle = settle;
    this.tell = tell;
  }

  // Calls a method for the program, which cannot catch what JavaScript throws.
  answer(method, ...args) {
    try {
      return {value: this[method](...args)};
    } catch (error) {
      return {failed: true, error: String(error)};
    }
  }

  async fetch(request, name) {
    if (this.exited) return;
    this.#ahead = this.#ahead.filter((ahead) => ahead !== name);
    const download = this.#download(name);
    download.want();
    const bytes = await download.bytes;
    this.forget(download);
    if (!this.exited) this.#settle(request, bytes);
  }

  // A pack that came whole but does not open, as a copy that the browser kept of a download that a
  // proxy cut, is fetched once more past the browser's cache.
  refetch(request, name) {
    doubt(`packs/${name}`);
    this.#downloads.delete(name);
    this.fetch(request, name);
  }

  prefetch(name) {
    this.#ahead.push(name);
  }

  // What the game will soon fetch is downloaded once the picture that it has drawn meanwhile is
  // shown, so that the picture waits for nothing, and one after another, so that none makes the
  // one before it later.
  presented() {
    if (this.#next || !this.#ahead.length) return;
    this.#next = this.#download(this.#ahead.shift()).bytes.then(() => this.#next = null);
  }

  #download(name) {
    if (!this.#downloads.has(name)) this.#downloads.set(name, new Download(name, this));
    return this.#downloads.get(name);
  }

  forget(download) {
    if (this.#downloads.get(download.name) === download) this.#downloads.delete(download.name);
  }

  // Null if there are more than `limit` bytes, which are then not decoded.
  readFile(name, limit) {
    try {
      const text = localStorage.getItem(STORAGE_PREFIX + name);
      if (text === null || text.length > Math.ceil(limit / 3) * 4) return null;
      return Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    } catch {
      return null;
    }
  }

  writeFile(name, bytes) {
    let text = '';
    for (let at = 0; at < bytes.length; at += 8192) {
      text += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
    }
    try {
      localStorage.setItem(STORAGE_PREFIX + name, btoa(text));
      return true;
    } catch {
      return false;
    }
  }

  openLink(url) {
    const tab = window.open(url, '_blank');
    if (tab) tab.opener = null;
    return Boolean(tab);
  }

  ask(request, title, message, yes, no) {
    for (const [id, text] of Object.entries({title, message, yes, no})) {
      element(id).textContent = text;
    }
    for (const id of ['yes', 'no']) {
      element(id).onclick = () => {
        this.#closeQuestion();
        this.#settle(request, id === 'yes');
      };
    }
    element('question').hidden = false;
  }

  // Its buttons answer this run alone.
  #closeQuestion() {
    element('question').hidden = true;
    for (const id of ['yes', 'no']) element(id).onclick = null;
  }

  // True if there was a question to say no to.
  dismissQuestion() {
    const open = !element('question').hidden;
    if (open) element('no').click();
    return open;
  }

  keepAwake() {
    this.#wantsWakeLock = true;
    this.renewWakeLock();
  }

  // The browser lets go of the lock whenever the page is hidden.
  async renewWakeLock() {
    if (!this.#wantsWakeLock || this.#wakeLock?.released === false) return;
    this.#wakeLock = await navigator.wakeLock?.request('screen').catch(() => null);
    if (this.exited) this.#wakeLock?.release();
  }

  // Whatever the run had of the page is let go, its downloads end with the bar that waited for
  // them, and a question that it asked goes with it.
  exit() {
    this.exited = true;
    this.#wantsWakeLock = false;
    this.#wakeLock?.release();
    for (const download of this.#downloads.values()) download.wake();
    stopWaiting();
    this.#closeQuestion();
  }

  // The game cannot go on. The page shows why beside the replay button.
  fail(error) {
    this.failure = error;
    this.exit();
  }

  trace(kind, what) {
    window.dispatchEvent(new CustomEvent('vinka-trace', {detail: `${kind} ${what}`}));
  }

  report(error) {
    console.error(error);
  }
}

// A pack that the run asks for, or soon will. A network that drops it, or a server that is busy, is
// tried again, with growing pauses, for as long as the page is seen; never sooner than the server
// asks. Once the game waits for it, the bar shows it, and the card says why it does not come: at
// once if the site lacks it, once no bytes have come for a while if the network or the server
// fails or the download stalls.
class Download {
  #device;
  #wanted = false;
  #done = false;
  #failedSince = null; // until it comes
  #flowing = false;
  #tries = 0;
  #patience = null;
  #due = 0;
  #notBefore = 0; // what the server last asked to be given
  #wake = () => {};
  #soon = () => {};
  #takeBack = () => {};

  constructor(name, device) {
    this.name = name;
    this.#device = device;
    this.bytes = this.#fetch();
  }

  want() {
    if (this.#wanted) return;
    this.#wanted = true;
    if (this.#done) return;
    expect(`packs/${this.name}`);
    const failed = this.#failedSince !== null && !this.#flowing;
    this.#tellBy((failed ? this.#failedSince : Date.now()) + PATIENCE);
    if (!failed) return;
    this.#tries = 0; // the child waits now
    this.#soon();
  }

  // Ends a pause, or a try that may have stalled, and tries again at once.
  wake() {
    this.#wake();
  }

  // A try that no bytes come of for long has hung, as a dead connection does, and fails; one that
  // is open when the network is back starts afresh.
  async #fetch() {
    let bytes = null;
    while (!bytes && !this.#device.exited) {
      const attempt = new AbortController();
      const listening = new AbortController();
      let hung = false;
      let hanging;
      // Once all of it is in, only the sizes may be waited for: that is no stall.
      const flowing = (read = false) => {
        clearTimeout(hanging);
        if (read) return;
        hanging = setTimeout(() => {
          hung = true;
          attempt.abort();
        }, HANG);
      };
      this.#wake = () => attempt.abort();
      this.#soon = () => {}; // a try under way goes on when the game comes to wait for it
      window.addEventListener('online', () => document.hidden || attempt.abort(),
                              {signal: listening.signal});
      flowing();
      this.#tellBy(Date.now() + PATIENCE);
      try {
        bytes = await fetchCounted(`packs/${this.name}`, (read) => {
          flowing(read);
          this.#replied(read);
        }, attempt.signal);
        this.#done = true;
      } catch (error) {
        this.#flowing = false;
        if (this.#device.exited) break;
        if (attempt.signal.aborted && !hung) continue;
        if (!(error instanceof Missing)) {
          this.#failedSince ??= Date.now();
          this.#tellBy(this.#failedSince + PATIENCE);
          this.#notBefore = Date.now() + (error instanceof Later ? error.wait : 0);
          await this.#pause(PAUSES[Math.min(this.#tries++, PAUSES.length - 1)]);
        } else if (this.#wanted) {
          this.#calm();
          this.#tell(INCOMPLETE);
          await this.#pause(Infinity);
        } else {
          break; // the game's own request tells it
        }
      } finally {
        listening.abort();
        clearTimeout(hanging);
      }
    }
    this.#calm();
    this.#takeBack();
    if (!bytes) this.#device.forget(this); // the game's next request starts afresh
    return bytes;
  }

  // The card goes while the bytes come, and comes back if they stop for a while, or at once if
  // they break off again; once all are `read`, none are due.
  #replied(read) {
    this.#flowing = true;
    this.#calm();
    if (!read) this.#tellBy(Date.now() + PATIENCE);
    this.#takeBack();
    this.#takeBack = () => {};
  }

  // The card says why at `due` at the latest, if the game waits for the pack by then.
  #tellBy(due) {
    if (!this.#wanted || this.#done || (this.#patience !== null && this.#due <= due)) return;
    clearTimeout(this.#patience);
    this.#due = due;
    this.#patience = setTimeout(() => {
      this.#patience = null; // a try that fails after this one tells again
      this.#tell(OFFLINE);
    }, due - Date.now());
  }

  #calm() {
    clearTimeout(this.#patience);
    this.#patience = null;
  }

  #tell(reason) {
    this.#takeBack();
    this.#takeBack = this.#device.tell(reason, () => this.wake());
  }

  // Ends after `milliseconds` in view, or as soon as the network is back, the page is seen again
  // or the game waits, but not before the server's own wait is over; at once when the card's button
  // is tapped. A hidden page tries nothing.
  #pause(milliseconds) {
    return new Promise((resolve) => {
      const listening = new AbortController();
      let timer;
      const end = this.#wake = () => {
        listening.abort();
        clearTimeout(timer);
        resolve();
      };
      const endBy = (at) => {
        clearTimeout(timer);
        timer = setTimeout(end, Math.max(at, this.#notBefore) - Date.now());
      };
      const soon = this.#soon = () => document.hidden || endBy(Date.now());
      if (!document.hidden && milliseconds !== Infinity) endBy(Date.now() + milliseconds);
      window.addEventListener('online', soon, {signal: listening.signal});
      document.addEventListener('visibilitychange',
                                () => (document.hidden ? clearTimeout(timer) : soon()),
                                {signal: listening.signal});
    });
  }
}
