import tempfile
import unittest
from pathlib import Path
from types import SimpleNamespace

import numpy as np

from tools.studio import effects, master, score, speech, table, vocoder
from tools.studio.dsp import RATE

ASSETS = Path(__file__).parents[2] / 'assets'


def effect(**row):
    return effects.render(row, {}, np.random.default_rng(1))


class CommittedSounds(unittest.TestCase):
    def test_match_their_sources(self):
        self.assertEqual(list(table.faults(table.read_tables(ASSETS))), [], 'run `make sounds`')

    def test_fit_the_download(self):
        self.assertLess(sum(file.stat().st_size for file in ASSETS.glob('*/sound/*.ogg')), 9e6)


class Studio(unittest.TestCase):
    def test_only_an_audible_change_puts_a_file_out_of_date(self):
        sources = {
            'common/sounds.yaml': 'pop: {layers: [{tone: 400}]}',
            'farm/sounds.yaml': 'A: {say: Hi, factor: 3}\nB: {score: b}\nC: {layers: [{from: pop}]}',
            'farm/scores/b.abc': 'CDE',
            **{f'farm/sound/{key}.ogg': '' for key in 'ABC'},
        }
        for old, new, expected in [
            ('factor: 3', 'factor: 1', []),
            ('Hi', 'Ho', ['farm/A: out of date']),
            ('CDE', 'CDF', ['farm/B: out of date']),
            ('400', '500', ['farm/C: out of date']),
            ('say: Hi', 'use: pop', ['farm/A.ogg: has no row']),
            ('score: b', 'score: c', ['farm/B: there is no scores/c.abc']),
        ]:
            with self.subTest(new), tempfile.TemporaryDirectory() as folder:
                assets = Path(folder)
                for name, text in sources.items():
                    (assets / name).parent.mkdir(parents=True, exist_ok=True)
                    (assets / name).write_text(text)
                [farm] = table.read_tables(assets, 'farm')
                for sound in farm.sounds:
                    farm.note_made(sound)
                farm.save()
                for name, text in sources.items():
                    (assets / name).write_text(text.replace(old, new))
                self.assertEqual(list(table.faults(table.read_tables(assets, 'farm'))), expected)

    def test_a_line_is_hurried_to_fit_but_only_so_far(self):
        def read(speed):
            return SimpleNamespace(seconds=2 / speed)

        self.assertEqual(speech.fit(read, 1, 40).seconds, 2)
        self.assertAlmostEqual(speech.fit(read, 1, 35).seconds, 1.725, delta=0.025)
        with self.assertRaisesRegex(table.SourceError, 'needs 31 frames .* has 20'):
            speech.fit(read, 1, 20)

    def test_a_score_needs_sixteen_full_bars_with_chords(self):
        def read(body):
            return score.read(f'X:1\nM:3/4\nL:1/4\nQ:1/4=120\nK:C\n{body}\n')

        bars = '"C"CEG | "Dm"D3 | ' * 4
        tune = read(f'|: {bars[:-2]} :|')
        self.assertEqual((len(tune.chords), len(tune.melody), tune.eighth), (96, 32, 0.25))
        self.assertEqual(tune.chords[6], score.Chord(2, {2, 5, 9}))
        for body, complaint in [(bars, 'has 8 bars'), (f'{bars} CE | {bars}', 'Bar'),
                                (f'"C"G | {bars * 2} C2 |', 'full|time units'), (f'{bars * 2} C2 |', 'full|time units'),
                                ('CEG | ' * 16, 'chord symbol')]:
            with self.subTest(body), self.assertRaisesRegex(table.SourceError, complaint):
                read(body)

    def test_a_loop_carries_its_tail_over_the_seam(self):
        loop = effect(loop=True, length=1, layers=[{'tone': 200, 'at': 0.751, 'len': 0.5}])
        self.assertEqual(len(loop), RATE)
        self.assertGreater(np.abs(loop[:200]).max(), 1)
        self.assertLess(np.abs(loop - np.roll(loop, 1)).max(), 0.07)

    def test_the_vocoder_finds_the_pitch_that_it_sang(self):
        heard = vocoder.analyse(effect(layers=[{'call': [150, 250], 'len': 1, 'wander': 0}]))
        self.assertTrue(heard.voiced[20:180].all())
        np.testing.assert_allclose(heard.pitch[20:180], np.geomspace(150, 250, 200)[20:180], rtol=0.03)

    def test_mastering_evens_loudness_and_holds_peaks(self):
        voice = effect(layers=[{'call': 220, 'len': 1}])
        for scale in (0.001, 5):
            self.assertAlmostEqual(master.loudness(master.levelled(voice * scale, -17)), -17, delta=0.2)
        tick = effect(layers=[{'ring': 900, 'len': 0.01}])
        self.assertLess(master.true_peak(master.levelled(tick, -10)), master.PEAK_LIMIT)
