// Chunks are scheduled end to end, so the browser plays on while the page is busy.
const CHUNK = 0.03; // seconds
const START_DELAY = 0.02;

export class Speaker {
  #rate;
  #context = null;
  #active = true;
  #queuedUntil = 0; // in samples, on the context's clock
  #lastFed = performance.now();

  constructor(sampleRate) {
    this.#rate = sampleRate;
  }

  // Browsers allow this only in answer to a touch or a key. One that gives no sound at all is
  // played in silence. A touch on a paused game, on the turn picture, makes it ready but silent.
  wake() {
    try {
      this.#context ??= new AudioContext({sampleRate: this.#rate});
    } catch {
      return;
    }
    if (!this.#active) this.#context.suspend().catch(() => {});
    else if (this.#context.state !== 'running') this.#context.resume().catch(() => {});
  }

  // The game stands still meanwhile, and its sound goes on from where it stopped.
  setActive(active) {
    this.#active = active;
    if (active) this.#lastFed = performance.now();
    this.#context?.[active ? 'resume' : 'suspend']().catch(() => {});
  }

  close() {
    this.#context?.close();
  }

  // Keeps `lead` seconds queued; `mix(count)` gives the next samples.
  feed(lead, mix) {
    const elapsed = Math.min((performance.now() - this.#lastFed) / 1000, 0.25);
    this.#lastFed = performance.now();
    if (this.#context?.state !== 'running') {
      mix(this.#samplesIn(elapsed)); // unheard, so that sound joins in at the right place
      return;
    }
    const now = this.#samplesIn(this.#context.currentTime);
    if (this.#queuedUntil < now) this.#queuedUntil = now + this.#samplesIn(START_DELAY);
    const missing = now + this.#samplesIn(lead) - this.#queuedUntil;
    if (missing > 0) this.#queue(mix(Math.max(missing, this.#samplesIn(CHUNK))));
  }

  #queue(samples) {
    const source = this.#context.createBufferSource();
    const buffer = this.#context.createBuffer(1, samples.length, this.#rate);
    buffer.getChannelData(0).set(samples);
    source.buffer = buffer;
    source.connect(this.#context.destination);
    source.start(this.#queuedUntil / this.#rate);
    this.#queuedUntil += samples.length;
  }

  #samplesIn(seconds) {
    return Math.round(seconds * this.#rate);
  }
}
