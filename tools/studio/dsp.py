"""Small operations on mono samples."""

import numpy as np
from scipy import signal

RATE = 32000


def samples(seconds):
    return max(1, round(seconds * RATE))


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(amplitude + 1e-9)


def interval(semitones):
    return 2 ** (semitones / 12)


def contour(points, count):
    """A number, or evenly spaced points joined by straight lines."""
    points = np.atleast_1d(np.asarray(points, float))
    return np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points)


def glide(hertz, count):
    return np.exp(contour(np.log(hertz), count))


def filtered(sound, kind, hertz, order=2):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output='sos'), sound)


def sped(sound, ratio):
    """As a tape played faster: higher and shorter."""
    return sound if ratio == 1 else signal.resample(sound, max(1, round(len(sound) / ratio)))


def faded(sound, rise, fall):
    at = np.arange(len(sound))
    return sound * np.minimum(1, np.minimum(at / samples(rise), at[::-1] / samples(fall)))


def mix(placed):
    """Sums (first sample, sound) pairs."""
    total = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        total[start:start + len(sound)] += sound
    return total


def trimmed(sound, floor=-50):
    """Without the silence at its end."""
    audible = np.flatnonzero(np.abs(sound) >= np.abs(sound).max() * gain(floor))
    return sound[:audible[-1] + 1]


def folded(sound, length):
    """A loop: whatever rings on past the end is heard over the start."""
    return np.pad(sound, (0, -len(sound) % length)).reshape(-1, length).sum(axis=0)


def in_room(sound, seconds):
    """Adds a reverberation that dies away in the given time."""
    time = np.arange(samples(seconds)) / RATE
    noise = filtered(np.random.default_rng(1).standard_normal(len(time)), 'lowpass', 5000)
    echo = noise * gain(-60 * time / seconds) * (time > 0.012)
    echo *= 0.3 / np.linalg.norm(echo)
    echo[0] = 1
    return signal.fftconvolve(sound, echo)
