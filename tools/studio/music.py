"""Arranges a score for a small band, as a loop."""

import re
from typing import NamedTuple

import numpy as np

from . import band, master
from .band import Note
from .dsp import filtered, folded, gain, in_room, mix, samples
from .table import SourceError, choose


class Style(NamedTuple):
    """Patterns have a character for each eighth: `.` rests, `-` holds, `x` strikes the chord or the
    drum, `o` does so softly, `R` and `F` are the root and the fifth, 1 to 4 the chord's notes."""
    lead: str
    second: str  # joins the melody in every other eight bars
    bass: tuple
    harmony: tuple
    drums: dict
    swing: float = 0  # of an eighth, by which the off-beats come late


STYLES = {
    'bouncy': Style('marimba', 'flute', ('bass', 'R-..F-.R'), ('guitar', '..xo.ox.'),
                    dict(kick='x...x...', clap='..o...o.', shaker='xoxoxoxo')),
    'march': Style('clarinet', 'glockenspiel', ('tuba', 'R...F...'), ('horn', '..x...x.'),
                   dict(kick='x...x...', snare='..o...oo')),
    'sneaky': Style('clarinet', 'xylophone', ('bassoon', 'R...F...'), ('pizzicato', '..x...x.'),
                    dict(hat='x.oox.oo', low_block='......o.'), 0.3),
    'chase': Style('xylophone', 'muted_trumpet', ('bass', 'R.F.R.F.'), ('piano', '.x.x.x.x'),
                   dict(kick='x...x...', stick='..x...x.', hat='xoxoxoxo')),
    'country': Style('harmonica', 'fiddle', ('bass', 'R-..F-..'), ('banjo', '13241324'),
                     dict(block='..x...x.', low_block='x...x...', shaker='.o.o.o.o'), 0.12),
    'swing': Style('vibraphone', 'clarinet', ('bass', 'R-2-F-2-'), ('jazz_guitar', 'x-.o..x.'),
                   dict(ride='x.xox.xo', hat='..o...o.'), 0.33),
    'island': Style('steel_drum', 'flute', ('bass', 'R--F--R-'), ('guitar', '.xo.xo.x'),
                    dict(maracas='xoxoxoxo', conga='...x..xo', claves='o..o..o.')),
    'pop': Style('piano', 'glockenspiel', ('electric_bass', 'R--RF-R-'),
                 ('electric_piano', 'x--x--o-'),
                 dict(kick='x..ox...', stick='..x...x.', tambourine='.o.o.o.o')),
    'gentle': Style('flute', 'celesta', ('bass', 'R---F---'), ('harp', '12343232'),
                    dict(shaker='..o...o.')),
    'waltz': Style('accordion', 'glockenspiel', ('bass', 'R--...F--...'), ('guitar', '..x-o-'),
                   dict(triangle='o...........', shaker='..x.o.')),
    'lullaby': Style('music_box', 'flute', ('cello', 'R-----'), ('harp', '123432'), {}),
    'skipping': Style('recorder', 'glockenspiel', ('bass', 'R-.F-.'), ('pizzicato', '..x..x'),
                      dict(kick='x..o..', tambourine='...x.o')),
}
USUAL_STYLE = {'4/4': 'bouncy', '2/4': 'march', '3/4': 'waltz', '6/8': 'skipping'}
LOWEST_BASS = 40
LOWEST_HARMONY = 53
ROOM = 1.3


def strokes(pattern, eighths):
    """(start, length, character) for a pattern repeated through the tune."""
    for stroke in re.finditer(r'[^.-]-*', (pattern * eighths)[:eighths]):
        yield stroke.start(), len(stroke[0]), stroke[0][0]


def keys_for(character, chord, lowest):
    def above(tone):
        return lowest + (tone - lowest) % 12

    if character == 'R':
        return [above(chord.root)]
    if character == 'F':
        return [above(min(chord.tones, key=lambda tone: abs((tone - chord.root) % 12 - 7)))]
    # Every chord is folded into the same octave, so the voices move by small steps.
    keys = sorted(map(above, chord.tones))
    return [(keys + [keys[0] + 12] * 3)[int(character) - 1]] if character.isdigit() else keys


def accompaniment(pattern, chords, lowest):
    notes, previous = [], None
    for start, length, character in strokes(pattern, len(chords)):
        chord = chords[start]
        if character == 'F' and chord != previous:
            character = 'R'
        previous = chord
        held = next((n for n in range(length) if chords[start + n] != chord), length)
        notes += [Note(start, held * 0.92, key, 66 if character == 'o' else 84)
                  for key in keys_for(character, chord, lowest)]
    return notes


def arrange(score, style, lead):
    """(instrument, notes timed in eighths, decibels) for each player."""
    eighths = len(score.chords)
    bar = 6 if score.meter in ('3/4', '6/8') else 8
    if len(style.harmony[1]) != bar:
        raise SourceError(f'that style does not go with M:{score.meter}')
    melody = [note._replace(length=note.length * 0.92) for note in score.melody]
    section = min(8 * bar, eighths // 2)
    drums = [Note(start, 0.9, band.DRUMS[drum], 88 if character == 'x' else 62)
             for drum, pattern in style.drums.items()
             for start, _, character in strokes(pattern, eighths)]
    players = [
        (lead, melody, 0),
        (style.second, [note for note in melody if round(note.start) // section % 2], -6),
        (style.bass[0], accompaniment(style.bass[1], score.chords, LOWEST_BASS), -5),
        (style.harmony[0], accompaniment(style.harmony[1], score.chords, LOWEST_HARMONY), -6),
        ('drums', drums, -13),
    ]
    return [player for player in players if player[1]]


def render(score, row, rng):
    style = choose(STYLES, row.get('style', USUAL_STYLE[score.meter]), 'style')

    def seconds(time):
        return (time // 2 * 2 + np.interp(time % 2, [0, 1, 2], [0, 1 + style.swing, 2])) * score.eighth

    def performed(note):
        start = seconds(note.start)
        return Note(start, seconds(note.start + note.length) - start, note.key,
                    int(np.clip(note.velocity + rng.integers(-5, 6), 1, 127)))

    parts = []
    for instrument, notes, level in arrange(score, style, row.get('lead', style.lead)):
        part = band.play(instrument, [performed(note) for note in notes])
        parts.append((0, part * gain(level - master.loudness(part))))
    sound = in_room(filtered(mix(parts), 'highpass', 60), ROOM)
    return folded(sound, samples(len(score.chords) * score.eighth))
