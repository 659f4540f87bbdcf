// What one run of the game asks of the browser. WebHost calls these.
import {fetchCounted} from './progress.js';

const STORAGE_PREFIX = 'vinka/';
const SHELL = 'shell.pack';

const element = (id) => document.getElementById(id);

export class Device {
  exited = false;
  failure = null;
  unfetched = false; // the shell's pack did not come
  #settle;
  #wantsWakeLock = false;
  #wakeLock = null;

  // `settle(request, result)` answers a numbered request.
  constructor(settle) {
    this.#settle = settle;
  }

  // Calls a method for the program, which cannot catch what JavaScript throws.
  answer(method, ...args) {
    try {
      return {value: this[method](...args)};
    } catch (error) {
      return {failed: true, error: String(error)};
    }
  }

  // Without the shell's pack there is no game to tell of it: the page tells that it did not come.
  async fetch(request, name) {
    const bytes = await fetchCounted(`packs/${name}`).catch(() => null);
    if (this.exited) return;
    if (!bytes && name === SHELL) {
      this.unfetched = true;
      return this.exit();
    }
    this.#settle(request, bytes);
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

  // Whatever the run had of the page is let go, and a question that it asked goes with it.
  exit() {
    this.exited = true;
    this.#wantsWakeLock = false;
    this.#wakeLock?.release();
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
