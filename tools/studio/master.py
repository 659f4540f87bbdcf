"""Levels, and the Ogg files. The game plays each file at the level it is given here."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from .dsp import RATE, decibels, filtered, gain, samples

LOUDNESS = {'say': -17, 'layers': -20, 'score': -27.5}
# Vorbis quality, and the kilohertz kept. Together they set the size of the download.
ENCODING = {'say': (-1, 11), 'layers': (0, 12), 'score': (-1, 10)}
PEAK_LIMIT = -2
CEILING = -3.5  # The codec overshoots a little.
LIMITING = 3  # decibels, at each of two passes


def loudness(sound):
    """Gated and treble-weighted, close to LUFS, in blocks short enough for one word."""
    weighted = filtered(sound + 0.58 * filtered(sound, 'highpass', 1500, 1), 'highpass', 60)
    block = samples(0.2)
    power = ndimage.uniform_filter1d(np.pad(weighted, block) ** 2, block)[::block // 8]
    power = power[power > power.max() / 1000]
    return decibels(np.sqrt(power[power > power.mean() / 5].mean())) - 0.7


def true_peak(sound):
    return decibels(np.abs(signal.resample_poly(sound, 4, 1)).max())


def levelled(sound, target):
    """At the target loudness, or under it where that would flatten a sharp attack."""
    for _ in range(2):
        wanted = target - loudness(sound)
        sound = limited(sound * gain(min(wanted, CEILING + LIMITING - true_peak(sound))))
    return sound


def limited(sound):
    span = samples(0.012) | 1
    room = gain(CEILING) / np.maximum(np.abs(sound), gain(CEILING))
    room = ndimage.minimum_filter1d(room, span, mode='wrap')
    return sound * ndimage.uniform_filter1d(room, span, mode='wrap')


def write(path, sound, quality, kilohertz):
    path.parent.mkdir(exist_ok=True)
    while True:
        subprocess.run(['oggenc', '-Q', '-r', '-C1', f'-R{RATE}', f'-q{quality}', '--serial=1',
                        '--advanced-encode-option', f'lowpass_frequency={kilohertz}', '-o', path, '-'],
                       capture_output=True, input=(sound * 32767).astype('<i2').tobytes(), check=True)
        excess = true_peak(read(path)) - PEAK_LIMIT
        if excess < 0:
            return
        sound = sound * gain(-excess - 0.2)


def read(path):
    raw = subprocess.run(['oggdec', '-Q', '-R', '-o', '-', path], capture_output=True, check=True)
    return np.frombuffer(raw.stdout, '<i2') / 32768
