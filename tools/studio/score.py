"""Reads a tune's melody and chords from ABC, by way of abc2midi."""

import re
import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import mido

from .band import DRUM_CHANNEL, Note
from .table import SourceError, choose

FEWEST_BARS = 16
LONGEST = 60  # seconds: the tunes are most of the download
EIGHTHS = {'4/4': 8, '2/4': 4, '3/4': 6, '6/8': 6}
MELODY, ROOTS, CHORDS = range(3)


class Chord(NamedTuple):
    root: int
    tones: frozenset  # pitch classes


class Score(NamedTuple):
    meter: str
    eighth: float  # seconds
    melody: list  # notes, timed in eighths
    chords: list  # one for every eighth


def read(text):
    fields = dict(re.findall(r'^([MQK]): *(\S+)', text, re.M))
    if len(fields) < 3:
        raise SourceError('a score needs M:, Q: and K: lines')
    bar = choose(EIGHTHS, fields['M'], 'meter')
    midi = _to_midi(text, bar)
    channels = _notes_by_channel(midi)
    downbeats = [round(note.start) for note in channels[DRUM_CHANNEL]]
    if not channels[ROOTS] or round(channels[ROOTS][0].start) != 0:
        raise SourceError('the first note needs a chord symbol, such as "C"')
    chords = [Chord(root.key % 12, frozenset(note.key % 12 for note in channels[CHORDS]
                                             if round(note.start) == round(root.start)))
              for root in channels[ROOTS]]
    if len(chords) % bar or downbeats != list(range(0, len(chords), bar)):
        raise SourceError('every bar must be full, the first and the last too')
    if len(downbeats) < FEWEST_BARS:
        raise SourceError(f'the tune has {len(downbeats)} bars and needs {FEWEST_BARS}')
    eighth = next(event.tempo for event in midi if event.type == 'set_tempo') / 2e6
    if eighth * len(chords) > LONGEST:
        raise SourceError(f'the tune lasts {eighth * len(chords):.0f} s; keep it to {LONGEST}')
    return Score(fields['M'], eighth, channels[MELODY], chords)


def _to_midi(text, bar):
    # abc2midi is asked to strike the chord on every eighth, and a drum on every bar line.
    marks = f"%%MIDI gchord {'b' * bar}\n%%MIDI drum d{'z' * (bar - 1)} 36\n%%MIDI drumon\n"
    text = re.sub(r'^K:.*\n', lambda line: line[0] + marks, text, 1, re.M)
    with tempfile.TemporaryDirectory() as folder:
        abc, midi = Path(folder, 'tune.abc'), Path(folder, 'tune.mid')
        abc.write_text(text)
        log = subprocess.run(['abc2midi', abc, '-o', midi], capture_output=True, text=True).stdout
        complaints = re.findall(r'^(?:Error|Warning).*? : (.*)', log, re.M)
        if complaints or not midi.exists():
            raise SourceError('; '.join(dict.fromkeys(complaints)) or 'a score starts with X:1')
        return mido.MidiFile(midi)


def _notes_by_channel(midi):
    channels = [[] for _ in range(16)]
    for track in midi.tracks:
        now, held = 0, {}
        for event in track:
            now += 2 * event.time / midi.ticks_per_beat
            if event.type == 'note_on' and event.velocity:
                held[event.channel, event.note] = now, event.velocity
            elif event.type in ('note_on', 'note_off') and (event.channel, event.note) in held:
                start, velocity = held.pop((event.channel, event.note))
                channels[event.channel].append(Note(start, now - start, event.note, velocity))
    return channels
