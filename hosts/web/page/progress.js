// The page's bar over the game while the files that it waits for come: a slow network is then told
// from a failed one. It counts the bytes as they are decoded against the sizes that the build wrote,
// since a compressing server gives the compressed length, if any.
const bar = document.getElementById('progress');
const waiting = new Map(); // name: bytes come so far, Infinity once all are in
let sizes = {}; // name: {bytes, gzip}

fetch('sizes.json', {cache: 'no-cache'})
  .then((reply) => (reply.ok ? reply.json() : {}))
  .then((found) => {
    sizes = found;
    draw();
  })
  .catch(() => {});

// Each file weighs what it costs to send, so that the bar grows as steadily as the network goes.
function draw() {
  let whole = 0;
  let come = 0;
  for (const [name, bytes] of waiting) {
    const size = sizes[name];
    if (!size) continue;
    whole += size.gzip;
    come += Math.min(bytes / size.bytes, 1) * size.gzip;
  }
  bar.style.setProperty('--done', whole ? come / whole : 0);
}

function end() {
  waiting.clear();
  bar.hidden = true;
}

// Files that are yet to be asked for count from now on, so that the bar never shrinks.
export function expect(...names) {
  if (bar.hidden) {
    bar.style.setProperty('--done', 0);
    bar.classList.add('later'); // a load that is quick shows no bar
    bar.hidden = false;
  }
  for (const name of names) if (!waiting.has(name)) waiting.set(name, 0);
  draw();
}

// The bytes of a file, fetched afresh and counted onto the bar.
export async function fetchCounted(name) {
  expect(name);
  try {
    const reply = await fetch(name, {cache: 'no-cache'});
    if (!reply.ok) throw new Error(`${name}: ${reply.status}`);
    const reader = reply.body.getReader();
    const parts = [];
    let length = 0;
    for (let part; !(part = await reader.read()).done;) {
      parts.push(part.value);
      length += part.value.length;
      if (waiting.has(name)) waiting.set(name, length);
      draw();
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    if (waiting.has(name)) waiting.set(name, Infinity);
    if ([...waiting.values()].every((come) => come === Infinity)) end();
    return bytes;
  } catch (error) {
    end(); // what failed is the page's or the game's to tell
    throw error;
  }
}
