"""Measures the finished files: length, level, and how many words a recogniser hears."""

import difflib
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal

from . import master
from .dsp import RATE, samples
from .speech import FRAMES_A_SECOND

MODEL = '/usr/share/pocketsphinx/model/en-us'


def recognise(lines):
    """What pocketsphinx makes of each line."""
    if not lines:
        return []
    with tempfile.TemporaryDirectory() as folder:
        for n, sound in enumerate(lines):
            take = signal.resample_poly(np.pad(master.read(sound.file), samples(0.3)), 16000, RATE)
            # The recogniser has never met perfect silence.
            take += np.random.default_rng(1).normal(0, 3e-4, len(take))
            (take * 32767).astype('<i2').tofile(Path(folder, f'{n}.raw'))
        Path(folder, 'list').write_text(''.join(f'{n}\n' for n in range(len(lines))))
        subprocess.run(['pocketsphinx_batch', '-adcin', 'yes', '-cepdir', '.', '-cepext', '.raw',
                        '-ctl', 'list', '-hyp', 'heard', '-hmm', f'{MODEL}/en-us',
                        '-lm', f'{MODEL}/en-us.lm.bin', '-dict', f'{MODEL}/cmudict-en-us.dict',
                        '-remove_silence', 'no'], cwd=folder, check=True, capture_output=True)
        return [line.rpartition('(')[0].strip()
                for line in Path(folder, 'heard').read_text().splitlines()]


def word_score(said, heard):
    said, heard = (re.findall(r"[a-z']+", text.lower()) for text in (said, heard))
    matches = difflib.SequenceMatcher(None, said, heard).get_matching_blocks()
    return sum(match.size for match in matches), len(said)


def report(tables):
    sounds = [sound for table in tables for sound in table.sounds if sound.file.exists()]
    lines = [sound for sound in sounds if sound.kind == 'say']
    heard = dict(zip(map(str, lines), recognise(lines)))
    right = words = 0
    print(f"{'':48} frames   LUFS   peak    kB  words")
    for sound in sounds:
        take = master.read(sound.file)
        text = (f'{str(sound):48} {len(take) / RATE * FRAMES_A_SECOND:6.0f} '
                f'{master.loudness(take):6.1f} {master.true_peak(take):6.1f} '
                f'{sound.file.stat().st_size / 1000:5.0f}')
        if sound.kind == 'say':
            got, count = word_score(sound.row['say'], heard[str(sound)])
            right, words = right + got, words + count
            text += f'  {got}/{count}'
            if got < count:
                text += f' "{sound.row["say"]}" heard as "{heard[str(sound)]}"'
        print(text)
    print(f'{len(sounds)} files, {sum(sound.file.stat().st_size for sound in sounds) / 1e6:.2f} MB')
    if words:
        print(f'{right} of {words} words recognised: {right / words:.0%}')
