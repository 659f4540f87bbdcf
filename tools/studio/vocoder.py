"""Takes a voice apart into pitch and spectrum, and puts one together from them.

Festival gives us one calm woman. Apart, her pitch, tune and size can each be changed alone.
"""

from dataclasses import dataclass

import numpy as np
from scipy import fft, ndimage, signal

from .dsp import RATE, contour, filtered, mix

HOP = 160
SIZE = 1024
HERTZ = fft.rfftfreq(SIZE, 1 / RATE)


@dataclass
class Utterance:
    """A row for every HOP samples."""
    pitch: np.ndarray  # Hertz, carried on through what is not voiced
    voiced: np.ndarray
    spectrum: np.ndarray  # amplitude at each of HERTZ

    def __len__(self):
        return len(self.pitch)

    def __getitem__(self, rows):
        return Utterance(self.pitch[rows], self.voiced[rows], self.spectrum[rows])

    @property
    def seconds(self):
        return len(self) * HOP / RATE


def rows_in(seconds):
    return max(2, round(seconds * RATE / HOP))


def analyse(sound):
    pitch, voiced = _track_pitch(sound)
    return Utterance(pitch, voiced, _envelope(sound, np.where(voiced, pitch, 300)))


def _windows(sound):
    return np.lib.stride_tricks.sliding_window_view(np.pad(sound, SIZE // 2), SIZE)[::HOP]


def _track_pitch(sound):
    window = signal.get_window('hann', SIZE)
    low = _windows(filtered(sound, 'bandpass', [90, 1000])) * window

    def correlation(rows):
        lags = fft.irfft(np.abs(fft.rfft(rows, 2 * SIZE)) ** 2)[..., :SIZE]
        return lags / (lags[..., :1] + 1e-12)

    lags = np.arange(RATE // 290, RATE // 125)  # the range of Festival's speaker
    likeness = correlation(low)[:, lags] / correlation(window)[lags]
    best = (likeness - 0.0004 * lags).argmax(axis=1)
    energy = (low ** 2).sum(axis=1)
    share = energy / (((_windows(sound) * window) ** 2).sum(axis=1) + 1e-12)
    voiced = (likeness.max(axis=1) > 0.6) & (energy > energy.max() * 3e-4) & (share > 0.15)
    voiced = ndimage.median_filter(voiced, 5)
    sure = np.flatnonzero(voiced & (likeness.max(axis=1) > 0.8))
    if len(sure) == 0:
        return np.full(len(voiced), 175.0), voiced
    pitch = np.interp(np.arange(len(voiced)), sure, ndimage.median_filter(RATE / lags[best[sure]], 7))
    return ndimage.gaussian_filter1d(pitch, 2), voiced


def _envelope(sound, pitch):
    """The spectrum over three periods, smoothed until no harmonic shows."""
    turn = (np.arange(SIZE) - SIZE // 2) * pitch[:, None] / (1.5 * RATE)
    window = np.where(np.abs(turn) < 1, 1 + np.cos(np.pi * turn), 0)
    window /= np.linalg.norm(window, axis=1, keepdims=True)
    lags = fft.irfft(np.abs(fft.rfft(_windows(sound) * window)) ** 2)
    periods = np.abs(fft.fftfreq(SIZE)) * SIZE / RATE * pitch[:, None]
    power = np.maximum(fft.rfft(lags * np.sinc(periods * 2 / 3)).real, 1e-12)
    # Under the first harmonic there is nothing to measure, and a lower voice needs something there.
    first = power[np.arange(len(pitch)), np.rint(pitch / HERTZ[1]).astype(int)]
    power = np.where(HERTZ < pitch[:, None], first[:, None], power)
    lifter = np.sinc(periods) * (1.3 - 0.3 * np.cos(2 * np.pi * periods))
    return np.exp(fft.rfft(fft.irfft(np.log(power)) * lifter).real / 2)


def with_formants(spectrum, ratio):
    """A smaller throat for a ratio over 1."""
    return np.array([np.interp(HERTZ / ratio, HERTZ, row) for row in spectrum])


def synthesise(utterance, rng, breath=0, rough=0):
    """`breath` and `rough` are contours from 0 to 1."""
    air = np.maximum(contour(breath, len(utterance))[:, None],
                     np.interp(HERTZ, [0, 3500, 8000], [0.01, 0.06, 0.6]))
    air = np.where(utterance.voiced[:, None], air, 1)
    buzz = _pulses(utterance.pitch, utterance.spectrum * np.sqrt(1 - air ** 2), rough, rng)
    sound = mix([(0, buzz), (0, shaped_noise(utterance.spectrum * air, rng))])
    return filtered(sound[:len(utterance) * HOP], 'highpass', 70)


def shaped_noise(spectrum, rng):
    count = len(spectrum) * HOP
    framing = dict(nperseg=2 * HOP, noverlap=HOP, nfft=SIZE)
    white = signal.stft(rng.standard_normal(count + 2 * HOP), **framing)[2]
    return signal.istft(white * np.pad(spectrum, ((0, 3), (0, 0)), 'edge').T, **framing)[1][:count]


def _pulses(pitch, spectrum, rough, rng):
    count = len(pitch) * HOP
    cycles = np.cumsum(contour(pitch, count)) / RATE
    times = np.interp(np.arange(int(cycles[-1]) + 1), cycles, np.arange(count))
    rows = np.minimum(np.rint(times / HOP).astype(int), len(pitch) - 1)
    period = RATE / pitch[rows]
    # A rough voice beats unevenly, every other pulse weaker.
    rough = contour(rough, len(times))
    times = np.maximum(0, times + rough * period * rng.normal(0, 0.07, len(times)))
    strength = np.sqrt(period) * (1 - rough * rng.uniform(0.3, 1, len(times))
                                  * (np.arange(len(times)) % 2))
    delay = np.exp(-2j * np.pi * HERTZ / RATE * (times % 1)[:, None])
    responses = fft.irfft(_minimum_phase(spectrum)[rows] * delay) * strength[:, None]
    return mix(list(zip(times.astype(int), responses)))


def _minimum_phase(spectrum):
    cepstrum = fft.irfft(np.log(spectrum + 1e-8))
    cepstrum[:, 1:SIZE // 2] *= 2
    cepstrum[:, SIZE // 2 + 1:] = 0
    return np.exp(fft.rfft(cepstrum))
