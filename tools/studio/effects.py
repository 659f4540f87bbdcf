"""Effects: layers, each one source that is shaped, repeated and placed in time."""

import functools

import numpy as np
from scipy import ndimage

from . import sources
from .dsp import (RATE, contour, faded, filtered, folded, gain, in_room, interval, mix, samples,
                  sped, trimmed)
from .table import SourceError, check_keys, choose, only_one

WAVERING = {'vibrato', 'wander'}
THROAT = WAVERING | {'formants', 'breath', 'rough'}
# A source's own keys, and its envelope unless the layer gives one.
SOURCES = {
    'tone': (WAVERING | {'partials'}, 'soft'),
    'noise': (WAVERING | {'q'}, 'soft'),
    'ring': (set(), 'flat'),
    'call': (THROAT | {'mouth'}, 'soft'),
    'say': (THROAT | {'voice', 'pitch'}, 'flat'),
    'notes': ({'play', 'step', 'hold'}, 'flat'),
    'from': (set(), 'flat'),
}
SHAPING = {'at', 'len', 'db', 'env', 'tremolo', 'above', 'below',
           'times', 'every', 'shift', 'fade', 'scatter', 'vary'}
ENVELOPES = {
    'flat': [1],
    'soft': [0, 0.9, 1, 1, 1, 0.95, 0.9, 0.75, 0.45, 0],
    'hit': np.geomspace(1, 0.01, 16),
    'puff': [0, 1, 0.85, 0.6, 0.4, 0.25, 0.13, 0.05, 0],
    'swell': np.sin(np.linspace(0, np.pi, 17)) ** 2,
    'rise': [0, 0.1, 0.25, 0.45, 0.7, 1, 0.9, 0],
}


def render(row, library, rng):
    sound = _layers(row, library, rng)
    if row.get('loop'):
        return folded(sound, samples(row['length']) if 'length' in row else len(sound))
    if 'length' in row:
        sound = faded(sound[:samples(row['length'])], 0, row['length'] / 5)
    return faded(trimmed(sound, -45), 0, 0.005)


def _layers(row, library, rng):
    sound = mix([(samples(layer.get('at', 0)), _layer(layer, library, rng))
                 for layer in row['layers']])
    sound = filtered(np.pad(sound, (0, samples(0.02))), 'highpass', 50)
    return in_room(sound, row['room']) if 'room' in row else sound


def _layer(layer, library, rng):
    kind = only_one(SOURCES, layer)
    keys, envelope = SOURCES[kind]
    check_keys(layer, {kind} | keys | SHAPING)
    source = functools.partial(_borrowed, library) if kind == 'from' else getattr(sources, kind)
    times = layer.get('times', 1)
    gaps = contour(layer.get('every', layer.get('len', sources.USUAL_LENGTH)), times)
    starts = np.cumsum(gaps) - gaps + gaps * layer.get('scatter', 0) * rng.random(times)
    chance = layer.get('vary', 0)
    shifts = contour(layer.get('shift', 0), times) + rng.uniform(-chance, chance, times)
    levels = contour(layer.get('fade', 0), times) - rng.uniform(0, min(9, 1.5 * chance), times)
    takes = [_shaped(source(layer, interval(shift), rng), layer, envelope) * gain(level)
             for shift, level in zip(shifts, levels)]
    return mix(list(zip(map(samples, starts), takes))) * gain(layer.get('db', 0))


def _borrowed(library, layer, ratio, rng):
    row = library[layer['from']]
    if 'layers' not in row:
        raise SourceError(f"'{layer['from']}' is not an effect")
    sound = sped(_layers(row, library, rng), ratio)
    return faded(sound[:samples(layer['len'])], 0, layer['len'] / 5) if 'len' in layer else sound


def _shaped(sound, layer, envelope):
    """Every source comes out equally strong, so that `db` alone sets the balance."""
    envelope = layer.get('env', envelope)
    points = choose(ENVELOPES, envelope, 'env') if isinstance(envelope, str) else envelope
    sound = sound * contour(points, len(sound))
    if 'tremolo' in layer:
        rate, depth = layer['tremolo']
        phase = 2 * np.pi * np.cumsum(contour(rate, len(sound))) / RATE
        sound = sound * (1 - depth * (1 + np.cos(phase)) / 2) ** 2
    for key, kind in (('above', 'highpass'), ('below', 'lowpass')):
        if key in layer:
            sound = filtered(sound, kind, layer[key])
    sound = faded(sound, 0.0005, 0.004)
    return sound / np.sqrt(ndimage.uniform_filter1d(sound ** 2, samples(0.03), mode='constant').max())
