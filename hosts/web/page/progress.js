// The page's bar over the game while the files that it waits for come: a slow network is then told
// from a failed one. It counts the bytes as they are decoded against the sizes that the build wrote,
// since a compressing server gives the compressed length, if any.
const bar = document.getElementById('progress');
const waiting = new Set(); // names that the bar is for
const come = new Map(); // name: bytes come so far, Infinity once all are in
let sizes = {}; // name: {bytes, gzip}

fetch('sizes.json', {cache: 'no-cache'})
  .then((reply) => (reply.ok ? reply.json() : {}))
  .then((found) => {
    sizes = found;
    draw();
  })
  .catch(() => {});

// A file that the server answers with an error: the site lacks it, and waiting will not bring it.
export class Missing extends Error {}

// Each file weighs what it costs to send, so that the bar grows as steadily as the network goes.
function draw() {
  let whole = 0;
  let done = 0;
  for (const name of waiting) {
    const size = sizes[name];
    if (!size) continue;
    whole += size.gzip;
    done += Math.min((come.get(name) ?? 0) / size.bytes, 1) * size.gzip;
  }
  bar.style.setProperty('--done', whole ? done / whole : 0);
  if (waiting.size && [...waiting].every((name) => come.get(name) === Infinity)) stopWaiting();
}

// The bar goes, whether or not the files came: what failed is the page's or the game's to tell.
export function stopWaiting() {
  for (const name of waiting) if (come.get(name) === Infinity) come.delete(name);
  waiting.clear();
  bar.hidden = true;
}

// The bar shows these files until they are in, with what has come of them already; files that are
// yet to be asked for count from now on, so that the bar never shrinks.
export function expect(...names) {
  if (bar.hidden) {
    bar.style.setProperty('--done', 0);
    bar.classList.add('later'); // a load that is quick shows no bar
    bar.hidden = false;
  }
  for (const name of names) waiting.add(name);
  draw();
}

// The bytes of a file, fetched afresh and counted, onto the bar if it waits for them; `replied` is
// called as they begin to come. Throws `Missing` for an answer that is not the file, and the
// network's error if the download breaks off.
export async function fetchCounted(name, replied = () => {}) {
  come.set(name, 0);
  try {
    const reply = await fetch(name, {cache: 'no-cache'});
    if (!reply.ok) throw new Missing(`${name}: ${reply.status}`);
    replied();
    const reader = reply.body.getReader();
    const parts = [];
    let length = 0;
    for (let part; !(part = await reader.read()).done;) {
      parts.push(part.value);
      length += part.value.length;
      come.set(name, length);
      if (waiting.has(name)) draw();
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    come.set(name, Infinity);
    if (waiting.has(name)) draw();
    else come.delete(name);
    return bytes;
  } catch (error) {
    come.set(name, 0);
    throw error;
  }
}
