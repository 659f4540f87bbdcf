"""Remakes the files whose sources have changed."""

import sys
import zlib
from concurrent.futures import ProcessPoolExecutor, as_completed

import numpy as np

from . import effects, master, music, score, speech
from .dsp import samples
from .table import SourceError

JOBS = 3
BREATH = 0.3  # seconds between the repeats of a looping line


def record(sound):
    row, kind = sound.row, sound.kind
    rng = np.random.default_rng(zlib.crc32(sound.key.encode()))
    if kind == 'say':
        take = np.pad(speech.render(row, rng), (0, samples(BREATH) if row.get('loop') else 0))
    elif kind == 'score':
        take = music.render(score.read(sound.score()), row, rng)
    else:
        take = effects.render(row, sound.library, rng)
    take = master.levelled(take, master.LOUDNESS[kind] + row.get('loud', 0))
    master.write(sound.file, take, *master.ENCODING[kind])


def make(tables, force):
    """Goes on past a faulty row, so that one run shows them all. True if there was none."""
    failures, jobs = [], {}
    with ProcessPoolExecutor(JOBS) as pool:
        for table in tables:
            for file in table.leftovers():
                file.unlink()
            for sound in table.sounds:
                try:
                    if not table.is_current(sound) or (force and sound.kind != 'use'):
                        sound.fingerprint()
                        jobs[pool.submit(record, sound)] = table, sound
                except SourceError as error:
                    failures.append(f'{sound}: {error}')
            table.save()
        for job in as_completed(jobs):
            table, sound = jobs[job]
            if job.exception():
                failures.append(f'{sound}: {job.exception()}')
                continue
            table.note_made(sound)
            table.save()
            print(f'made {sound}', flush=True)
    for failure in failures:
        print(f'error: {failure}', file=sys.stderr)
    return not failures
