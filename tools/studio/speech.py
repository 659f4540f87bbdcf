"""Spoken lines: Festival's words, in a character's voice and mood, in the time allowed."""

import functools
import math
import subprocess
import tempfile
from typing import NamedTuple

import numpy as np
from scipy import ndimage
from scipy.io import wavfile

from . import vocoder
from .dsp import contour, decibels, faded, interval
from .table import SourceError, choose

FRAMES_A_SECOND = 20
FASTEST = 1.3
LONGEST_PAUSE = 0.2


class Voice(NamedTuple):
    pitch: float  # Hertz
    formants: float
    rough: float = 0


class Mood(NamedTuple):
    tune: tuple  # semitones added along the line
    swing: float  # how much of Festival's own intonation is kept
    speed: float
    ending: float = 0  # semitones added over the last syllable
    quaver: float = 0


VOICES = {
    'vinka': Voice(250, 1),
    'mother': Voice(178, 0.95),
    'woman': Voice(205, 0.97),
    'boy': Voice(222, 0.98, 0.12),
    'doll': Voice(330, 1.04),
    'creature': Voice(290, 1.02, 0.2),
    'man': Voice(120, 0.89),
    'uncle': Voice(104, 0.87, 0.05),
    'customer': Voice(138, 0.91),
    'thief': Voice(128, 0.93, 0.3),
}

MOODS = {
    'happy': Mood((0.5, 1, 0, -0.5), 1.5, 0.93),
    'excited': Mood((1, 3, 2.5, 2, -0.5), 1.7, 0.93),
    'asking': Mood((1, 1, 0, 0), 1.3, 0.93, ending=7),
    'calm': Mood((0,), 1.15, 0.9),
    'sad': Mood((1.5, 0, -1, -2.5), 0.9, 0.8, quaver=0.45),
    'angry': Mood((1, 0.5, -0.5, -2.5), 1.8, 1),
    'scared': Mood((4, 5, 4, 3), 1.1, 1.05, quaver=0.6),
    'teasing': Mood((3, 0, 4, 3, -1), 1.2, 0.85),
}

SCRIPT = '''(voice_cmu_us_slt_arctic_hts)
(lex.add.entry '("vinka" n (((v ih ng) 1) ((k ah) 0))))
(lex.add.entry '("zido" n (((z iy) 1) ((d ow) 0))))
(lex.add.entry '("rorir" n (((r ao) 1) ((r ih r) 0))))
(set! hts_engine_params (cons '("-r" {speed:.3f}) hts_engine_params))
(utt.save.wave (SynthText "{words}") "{path}" 'riff)
'''


@functools.lru_cache(maxsize=64)
def recite(words, speed):
    """Festival's reading, with no silence round it and short pauses."""
    with tempfile.NamedTemporaryFile(suffix='.wav') as wave:
        script = SCRIPT.format(words=words.replace('"', ''), speed=speed, path=wave.name)
        subprocess.run(['festival', '--pipe'], input=script, text=True, check=True)
        utterance = vocoder.analyse(wavfile.read(wave.name)[1] / 32768)
    level = decibels(np.linalg.norm(utterance.spectrum[:, 6:], axis=1))
    audible = level > level.max() - 34
    near = ndimage.maximum_filter1d(audible, vocoder.rows_in(LONGEST_PAUSE))
    first, last = np.flatnonzero(audible)[[0, -1]]
    return utterance[[row for row in range(max(0, first - 3), min(len(near), last + 5)) if near[row]]]


def fit(read, speed, frames):
    """The first reading, from `speed` up, that ends in time. `read` takes the speed."""
    while True:
        reading = read(speed)
        needed = reading.seconds * FRAMES_A_SECOND
        if frames is None or needed <= frames:
            return reading
        if speed >= FASTEST:
            raise SourceError(f'the line needs {math.ceil(needed)} frames even when hurried, '
                              f'and has {frames}: use fewer or shorter words')
        speed = min(FASTEST, speed * 1.02 * needed / frames)


def intonation(utterance, mood):
    """Semitones from the voice's own pitch."""
    count = len(utterance)
    heard = np.flatnonzero(utterance.voiced)
    own = 12 * np.log2(utterance.pitch / np.median(utterance.pitch[heard]))
    last_syllable = np.clip(1 - (heard[-1] - np.arange(count)) / vocoder.rows_in(0.28), 0, 1)
    quaver = np.sin(2 * np.pi * np.linspace(0, 6.5 * utterance.seconds, count))
    return (6 * np.tanh(own * mood.swing / 6) + contour(mood.tune, count)
            + mood.ending * last_syllable + mood.quaver * quaver)


def render(row, rng):
    words = row['say']
    if not isinstance(words, str) or not words.isascii():
        raise SourceError('put the words in quotes, in plain ASCII')
    voice = choose(VOICES, row.get('voice', row.get('speaker', 'vinka')), 'voice')
    by_punctuation = {'!': 'excited', '?': 'asking'}.get(words[-1], 'happy')
    mood = choose(MOODS, row.get('mood', by_punctuation), 'mood')
    # A word or two alone is drawn out, as an exclamation is.
    speed = mood.speed * (0.88 if len(words.split()) <= 2 else 1)
    read = fit(functools.partial(recite, words), speed, row.get('frames'))
    spoken = vocoder.Utterance(voice.pitch * interval(intonation(read, mood)), read.voiced,
                               vocoder.with_formants(read.spectrum, voice.formants))
    return faded(vocoder.synthesise(spoken, rng, rough=voice.rough), 0.005, 0.02)
