"""General MIDI instruments, played by FluidSynth."""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import mido
import numpy as np

from .dsp import RATE
from .table import choose

SOUND_BANK = '/usr/share/sounds/sf3/MuseScore_General_Lite.sf3'
DRUM_CHANNEL = 9
TICKS_A_SECOND = 2000
RINGING = 2.5

PROGRAMS = dict(
    piano=0, electric_piano=4, harpsichord=6, celesta=8, glockenspiel=9, music_box=10,
    vibraphone=11, marimba=12, xylophone=13, bells=14, organ=16, accordion=21, harmonica=22,
    guitar=24, steel_guitar=25, jazz_guitar=26, bass=32, electric_bass=33, violin=40, cello=42,
    pizzicato=45, harp=46, timpani=47, strings=48, choir=52, trumpet=56, trombone=57, tuba=58,
    muted_trumpet=59, horn=60, brass=61, saxophone=65, oboe=68, bassoon=70, clarinet=71,
    piccolo=72, flute=73, recorder=74, pan_flute=75, whistle=78, ocarina=79, square=80, pad=89,
    banjo=105, kalimba=108, fiddle=110, tinkle=112, steel_drum=114, woodblock=115, seashore=122,
    birds=123, telephone=124, applause=126, drums=0)

DRUMS = dict(
    kick=36, stick=37, snare=38, clap=39, hat=42, tom=45, crash=49, ride=51, tambourine=54,
    splash=55, cowbell=56, vibraslap=58, bongo=60, low_bongo=61, conga=63, cabasa=69, maracas=70,
    guiro=74, claves=75, block=76, low_block=77, triangle=81, shaker=82, sleigh=83, chimes=84,
    castanets=85)


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int = 96


def play(instrument, notes):
    """The dry sound of one instrument. The notes' times are in seconds."""
    channel = DRUM_CHANNEL if instrument == 'drums' else 0
    program = choose(PROGRAMS, instrument, 'instrument')
    events = sorted([(note.start, note.velocity, note.key) for note in notes]
                    + [(note.start + note.length, 0, note.key) for note in notes])
    track = mido.MidiTrack([mido.Message('program_change', channel=channel, program=program)])
    now = 0
    for time, velocity, key in events:
        tick = round(time * TICKS_A_SECOND)
        track.append(mido.Message('note_on', channel=channel, note=key, velocity=velocity,
                                  time=tick - now))
        now = tick
    track.append(mido.Message('control_change', control=123, time=round(RINGING * TICKS_A_SECOND)))
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, 'part.mid'), Path(folder, 'part.raw')
        mido.MidiFile(ticks_per_beat=TICKS_A_SECOND // 2, tracks=[track]).save(midi)
        subprocess.run(['fluidsynth', '-niq', '-R0', '-C0', f'-r{RATE}', '-Traw', '-Ofloat',
                        '-o', 'synth.dynamic-sample-loading=1', '-o', 'synth.lock-memory=0',
                        '-F', raw, SOUND_BANK, midi], check=True, capture_output=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
