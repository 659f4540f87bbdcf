// The page's bar over the game while the files that it waits for come: a slow network is then told
// from a failed one. It counts the bytes as they are decoded against the sizes that the build wrote,
// since a compressing server gives the compressed length, if any. Without those it counts against
// the length that the server gives, and takes a file that it compresses to be twice that; a file of
// no length counts once it is in.
const bar = document.getElementById('progress');
const waiting = new Set(); // names that the bar is for
const files = new Map(); // name: {come, bytes, weight}; come is Infinity once all are in
let sizes = {}; // name: {bytes, gzip}
let shown = 0;

// A file that the server answers with an error: the site lacks it, and waiting will not bring it.
export class Missing extends Error {}

// A server's passing trouble: the file is there, later. `wait` is what the server asks to be given,
// in milliseconds.
export class Later extends Error {
  constructor(message, wait) {
    super(message);
    this.wait = wait;
  }
}
const LATER = new Set([429, 500, 502, 503, 504]);
// A server that asks for longer is mistaken, and a timer set so far ahead would end at once.
const LONGEST_WAIT = 300_000;

// Milliseconds between tries of a download that failed in passing, the last kept to.
export const PAUSES = [500, 1000, 2000, 4000, 8000];

// Milliseconds without bytes after which a download has hung: a server slower than this to answer
// is none that a phone can play from.
export const HANG = 10_000;

// The sizes come like any file: a busy server or a dropped connection is tried again, and so is a
// try that has hung, since without them a short pack cannot be told from a whole one. A site
// without them has none, and so has one that answers with something else, as a server that sends
// its page for any address does. Once a try has hung, the files that wait for them go on as on a
// site without them, and the sizes serve those that come after.
let hung;
const hangs = new Promise((end) => { hung = end; });
const sized = (async () => {
  for (let tries = 0; ; tries++) {
    let wait = 0;
    const attempt = new AbortController();
    let hanging;
    const flowing = () => {
      clearTimeout(hanging);
      hanging = setTimeout(() => {
        hung();
        attempt.abort();
      }, HANG);
    };
    try {
      flowing();
      const reply = await fetch('sizes.json', {cache: 'no-cache', signal: attempt.signal});
      flowing();
      if (LATER.has(reply.status)) wait = waitOf(reply);
      else if (!reply.ok) return;
      else {
        const text = await reply.text();
        try {
          const read = JSON.parse(text);
          if (read && typeof read === 'object') sizes = read;
        } catch {}
        return draw();
      }
    } catch {
    } finally {
      clearTimeout(hanging);
    }
    const pause = Math.max(wait, PAUSES[Math.min(tries, PAUSES.length - 1)]);
    await new Promise((end) => setTimeout(end, pause));
  }
})();

// A download that ended before the file's size, as a browser may hand over one that a dropped
// connection cut: it is tried again as a dropped one.
export class CutShort extends Error {}
// The same short length twice running, the second past the browser's cache, is the file as this
// site has it, whose size the build wrote before it changed: it is handed on, for what reads it to
// judge.
const SAME_SHORT = 2;
const short = new Map(); // name: {length, times}

// Files whose last download failed, came short or would not open. The browser may have kept what
// came of it, under the file's own validators, and would answer every later try with that copy:
// the next try is fetched past its cache.
const doubted = new Set();
export const doubt = (name) => doubted.add(name);

// Each file weighs what it costs to send, so that the bar grows as steadily as the network goes;
// one of no length weighs as the others do. The bar never shrinks, not even for a download that
// starts again.
function draw() {
  const counted = [...waiting].map((name) => {
    const file = files.get(name) ?? {come: 0};
    const size = sizes[name] ? {bytes: sizes[name].bytes, weight: sizes[name].gzip} : file;
    return {come: file.come, bytes: size.bytes || Infinity, weight: size.weight};
  });
  const weighed = counted.filter((file) => file.weight);
  const usual = weighed.reduce((sum, file) => sum + file.weight, 0) / weighed.length || 1;
  let whole = 0;
  let come = 0;
  for (const file of counted) {
    const weight = file.weight || usual;
    whole += weight;
    come += (file.come === Infinity ? 1 : Math.min(file.come / file.bytes, 1)) * weight;
  }
  shown = Math.max(shown, whole ? come / whole : 0);
  bar.style.setProperty('--done', shown);
  if (counted.length && counted.every((file) => file.come === Infinity)) stopWaiting();
}

// The bar goes, whether or not the files came: what failed is the page's or the game's to tell.
export function stopWaiting() {
  for (const name of waiting) if (files.get(name)?.come === Infinity) files.delete(name);
  waiting.clear();
  bar.hidden = true;
}

// The bar shows these files until they are in, with what has come of them already; files that are
// yet to be asked for count from now on.
export function expect(...names) {
  if (bar.hidden) {
    shown = 0;
    bar.style.setProperty('--done', 0);
    bar.classList.add('later'); // a load that is quick shows no bar
    bar.hidden = false;
  }
  for (const name of names) waiting.add(name);
  draw();
}

// Milliseconds that a reply's Retry-After asks for, in whole seconds or as an HTTP date; 0 without
// one, or for one that is neither.
function waitOf(reply) {
  const said = reply.headers.get('Retry-After')?.trim() ?? '';
  const date = /^[A-Z][a-z]{2}, \d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d GMT$/.test(said);
  const wait = /^\d+$/.test(said) ? Number(said) * 1000 : date ? Date.parse(said) - Date.now() : 0;
  return Math.min(Math.max(wait, 0), LONGEST_WAIT) || 0;
}

// Throws `CutShort` for fewer bytes than the build wrote of the file, unless that is all there is.
function checkWhole(name, length) {
  const whole = sizes[name]?.bytes;
  if (!whole || length >= whole) {
    short.delete(name);
    return;
  }
  const seen = short.get(name);
  const times = seen?.length === length ? seen.times + 1 : 1;
  short.set(name, {length, times});
  if (times < SAME_SHORT) throw new CutShort(`${name}: ${length} of ${whole} bytes`);
  short.delete(name); // the next download of it counts afresh
}

// What a reply says of its size: what is sent, and how many bytes that decodes to.
function sizeOf(reply) {
  const length = Number(reply.headers.get('Content-Length')) || 0;
  return {weight: length, bytes: reply.headers.has('Content-Encoding') ? 2 * length : length};
}

// The bytes of a file, fetched afresh and counted, onto the bar if it waits for them; `replied` is
// called as the reply comes and with each part of it, and with true once all of it is in, when
// only the sizes may be waited for: no bytes are due then. Throws `Later` for an answer that asks
// to come back, `Missing` for any other that is not the file, `CutShort` for a file that comes
// short, and the network's error if the download breaks off or `signal` ends it.
export async function fetchCounted(name, replied = () => {}, signal = undefined) {
  const file = {come: 0};
  files.set(name, file);
  try {
    const reply = await fetch(name, {cache: doubted.has(name) ? 'reload' : 'no-cache', signal});
    if (LATER.has(reply.status)) throw new Later(`${name}: ${reply.status}`, waitOf(reply));
    if (!reply.ok) throw new Missing(`${name}: ${reply.status}`);
    replied();
    Object.assign(file, sizeOf(reply));
    const reader = reply.body.getReader();
    const parts = [];
    for (let part; !(part = await reader.read()).done;) {
      parts.push(part.value);
      file.come += part.value.length;
      replied();
      if (waiting.has(name)) draw();
    }
    replied(true);
    // The sizes are waited for, as long as the download may be.
    await Promise.race([sized, hangs,
                        new Promise((end) => signal?.addEventListener('abort', end))]);
    signal?.throwIfAborted();
    checkWhole(name, file.come);
    const bytes = new Uint8Array(file.come);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    file.come = Infinity;
    doubted.delete(name);
    if (waiting.has(name)) draw();
    else files.delete(name);
    return bytes;
  } catch (error) {
    file.come = 0;
    doubted.add(name);
    throw error;
  }
}
