"""What a layer of an effect can be made of. Each source takes (layer, pitch ratio, rng)."""

import re

import numpy as np
from scipy import ndimage

from . import band, speech, vocoder
from .dsp import RATE, contour, faded, filtered, gain, glide, interval, samples, sped, trimmed
from .table import SourceError, choose
from .vocoder import HERTZ

USUAL_LENGTH = 0.2

# A man's first three formants, and how open the mouth is.
MOUTHS = {
    'a': (760, 1200, 2550, 1), 'ae': (680, 1700, 2450, 1), 'e': (520, 1850, 2500, 0.9),
    'i': (300, 2250, 3000, 0.7), 'o': (500, 850, 2500, 0.9), 'u': (320, 780, 2300, 0.6),
    'uh': (600, 1250, 2450, 0.9), 'r': (450, 1250, 1650, 0.7), 'm': (240, 1000, 2200, 0.15),
}
SEMITONES = dict(C=0, D=2, E=4, F=5, G=7, A=9, B=11)


def pitch_line(layer, hertz, count, seconds, rng):
    rate, depth = layer.get('vibrato', (0, 0))
    wander = contour(rng.normal(0, layer.get('wander', 0), int(seconds * 40) + 2), count)
    line = ndimage.gaussian_filter1d(glide(hertz, count), 0.006 * count / seconds, mode='nearest')
    return line * interval(depth * np.sin(2 * np.pi * np.linspace(0, rate * seconds, count)) + wander)


def tone(layer, ratio, rng):
    seconds = layer.get('len', USUAL_LENGTH)
    pitch = contour(pitch_line(layer, layer['tone'], samples(seconds / 16) + 1, seconds, rng),
                    samples(seconds)) * ratio
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return sum(strength * np.sin(n * phase) * (n * pitch < RATE / 2)
               for n, strength in enumerate(layer.get('partials', [1]), 1))


def noise(layer, ratio, rng):
    seconds = layer.get('len', USUAL_LENGTH)
    centre = pitch_line(layer, layer['noise'], vocoder.rows_in(seconds), seconds, rng) * ratio
    off = (HERTZ + 1) / centre[:, None]
    spectrum = (1 + (layer.get('q', 1) * (off - 1 / off)) ** 2) ** -0.8 / np.sqrt(centre[:, None])
    return vocoder.shaped_noise(spectrum, rng)


def ring(layer, ratio, rng):
    """Something struck: its modes, the higher ones fainter and shorter, and the tick of the blow."""
    seconds = layer.get('len', USUAL_LENGTH)
    time = np.arange(samples(seconds)) / RATE
    modes = np.atleast_1d(layer['ring']) * ratio
    sound = sum(0.75 ** n * np.sin(2 * np.pi * mode * time)
                * gain(-55 * time / seconds * (mode / modes[0]) ** 0.4)
                for n, mode in enumerate(modes) if mode < RATE / 2)
    blow = filtered(rng.standard_normal(len(time)), 'lowpass', min(12000, 2 * modes.max()))
    return sound + 0.7 * blow * np.exp(-time / min(0.005, seconds / 10))


def call(layer, ratio, rng):
    """A throat and a mouth, for animals and voices without words."""
    seconds = layer.get('len', USUAL_LENGTH)
    rows = vocoder.rows_in(seconds)
    shapes = np.array([choose(MOUTHS, name, 'mouth') for name in layer.get('mouth', 'a').split()])
    *formants, opening = (contour(column, rows)[:, None] for column in shapes.T)
    hertz = HERTZ / layer.get('formants', 1)
    spectrum = opening ** 0.4 / np.hypot(1, hertz / 220) / np.hypot(1, hertz / (4500 * opening ** 1.3))
    for formant in formants + [3500, 4500]:
        spectrum = spectrum / np.abs(1 - (hertz / formant) ** 2
                                     + 1j * hertz * (90 + 0.06 * formant) / formant ** 2)
    spectrum *= np.hypot(1, np.minimum(hertz, 6000) / 3000) ** 2
    pitch = pitch_line({'wander': 0.15, **layer}, layer['call'], rows, seconds, rng) * ratio
    return vocoder.synthesise(vocoder.Utterance(pitch, np.ones(rows, bool), spectrum), rng,
                              layer.get('breath', 0.1), layer.get('rough', 0))


def say(layer, ratio, rng):
    """A syllable from Festival, stretched to a length and sung to a contour."""
    voice = choose(speech.VOICES, layer.get('voice', 'vinka'), 'voice')
    read = speech.recite(layer['say'], 1)
    seconds = layer.get('len', read.seconds)
    read = read[np.linspace(0, len(read) - 1, vocoder.rows_in(seconds)).astype(int)]
    pitch = pitch_line({'wander': 0.15, **layer}, layer.get('pitch', voice.pitch), len(read), seconds, rng)
    spectrum = vocoder.with_formants(read.spectrum, layer.get('formants', voice.formants))
    return vocoder.synthesise(vocoder.Utterance(pitch * ratio, read.voiced, spectrum), rng,
                              layer.get('breath', 0.1), layer.get('rough', voice.rough))


def notes(layer, ratio, rng):
    instrument, step = layer.get('play', 'drums'), layer.get('step', 0.1)
    played = [band.Note(n * step, layer.get('hold', step * 0.95), _key(name, instrument))
              for n, chord in enumerate(layer['notes'].split()) if chord != '.'
              for name in chord.split('+')]
    sound = trimmed(band.play(instrument, played), -45)
    if 'len' in layer:
        sound = faded(sound[:samples(layer['len'])], 0, layer['len'] / 3)
    return sped(sound, ratio)


def _key(name, instrument):
    if instrument == 'drums':
        return choose(band.DRUMS, name, 'drum')
    note = re.fullmatch(r'([A-G])([#b]?)(\d)', name)
    if not note:
        raise SourceError(f"'{name}' is not a note such as C4, F#5 or Bb3")
    return 12 * (int(note[3]) + 1) + SEMITONES[note[1]] + {'#': 1, 'b': -1, '': 0}[note[2]]
