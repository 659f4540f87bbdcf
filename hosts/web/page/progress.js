// The page's bar over the game while the files that it waits for come: a slow network is then told
// from a failed one. It counts the bytes as they are decoded against the sizes that the build wrote,
// since a compressing server gives the compressed length, if any. Without those it counts against
// the length that the server gives, and takes a file that it compresses to be twice that; a file of
// no length counts once it is in.
const bar = document.getElementById('progress');
const waiting = new Map(); // name: {come, bytes, weight}; come is Infinity once all are in
let sizes = {}; // name: {bytes, gzip}
let shown = 0;

fetch('sizes.json', {cache: 'no-cache'})
  .then((reply) => (reply.ok ? reply.json() : {}))
  .then((found) => {
    sizes = found;
    draw();
  })
  .catch(() => {});

// Each file weighs what it costs to send, so that the bar grows as steadily as the network goes;
// one of no length weighs as the others do. The bar never shrinks as the sizes become known.
function draw() {
  const files = [...waiting].map(([name, file]) => {
    const size = sizes[name] ? {bytes: sizes[name].bytes, weight: sizes[name].gzip} : file;
    return {come: file.come, bytes: size.bytes || Infinity, weight: size.weight};
  });
  const weighed = files.filter((file) => file.weight);
  const usual = weighed.reduce((sum, file) => sum + file.weight, 0) / weighed.length || 1;
  let whole = 0;
  let come = 0;
  for (const file of files) {
    const weight = file.weight || usual;
    whole += weight;
    come += (file.come === Infinity ? 1 : Math.min(file.come / file.bytes, 1)) * weight;
  }
  shown = Math.max(shown, whole ? come / whole : 0);
  bar.style.setProperty('--done', shown);
}

function end() {
  waiting.clear();
  bar.hidden = true;
}

// Files that are yet to be asked for count from now on.
export function expect(...names) {
  if (bar.hidden) {
    shown = 0;
    bar.style.setProperty('--done', 0);
    bar.classList.add('later'); // a load that is quick shows no bar
    bar.hidden = false;
  }
  for (const name of names) if (!waiting.has(name)) waiting.set(name, {come: 0});
  draw();
}

// What a reply says of its size: what is sent, and how many bytes that decodes to.
function sizeOf(reply) {
  const length = Number(reply.headers.get('Content-Length')) || 0;
  return {weight: length, bytes: reply.headers.has('Content-Encoding') ? 2 * length : length};
}

// The bytes of a file, fetched afresh and counted onto the bar.
export async function fetchCounted(name) {
  expect(name);
  try {
    const reply = await fetch(name, {cache: 'no-cache'});
    if (!reply.ok) throw new Error(`${name}: ${reply.status}`);
    const file = waiting.get(name);
    Object.assign(file ?? {}, sizeOf(reply));
    const reader = reply.body.getReader();
    const parts = [];
    let length = 0;
    for (let part; !(part = await reader.read()).done;) {
      parts.push(part.value);
      length += part.value.length;
      if (file) file.come = length;
      draw();
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    if (file) file.come = Infinity;
    draw();
    if ([...waiting.values()].every((each) => each.come === Infinity)) end();
    return bytes;
  } catch (error) {
    end(); // what failed is the page's or the game's to tell
    throw error;
  }
}
