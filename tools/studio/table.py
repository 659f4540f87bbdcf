"""Sound tables, and which of their files are out of date."""

import hashlib
import json
from dataclasses import dataclass
from pathlib import Path

import yaml

LIBRARY = 'common'
BAKER_KEYS = {'factor', 'loop', 'level', 'speaker'}
STUDIO_KEYS = {
    'use': set(),
    'say': {'frames', 'mood', 'voice'},
    'score': {'style', 'lead'},
    'layers': {'length', 'room', 'loud'},
}


class SourceError(Exception):
    """A fault in a table or a score, worded for its author."""


def choose(options, name, what):
    if name not in options:
        raise SourceError(f"unknown {what} '{name}'; there are: {', '.join(options)}")
    return options[name]


def check_keys(given, allowed):
    for key in given:
        choose(dict.fromkeys(sorted(allowed)), key, 'key')


def only_one(kinds, given):
    found = [kind for kind in kinds if kind in given] if isinstance(given, dict) else []
    if len(found) != 1:
        raise SourceError(f"needs exactly one of: {', '.join(kinds)}")
    return found[0]


@dataclass
class Sound:
    folder: Path
    key: str
    row: dict
    library: dict

    def __str__(self):
        return f'{self.folder.name}/{self.key}'

    @property
    def kind(self):
        return only_one(STUDIO_KEYS, self.row)

    @property
    def file(self):
        return self.folder / 'sound' / f'{self.key}.ogg'

    def score(self):
        path = self.folder / 'scores' / f"{self.row['score']}.abc"
        if not path.exists():
            raise SourceError(f'there is no scores/{path.name}')
        return path.read_text()

    def check(self):
        check_keys(self.row, {self.kind} | STUDIO_KEYS[self.kind] | BAKER_KEYS)
        if self.kind == 'use':
            choose(self.library, self.row['use'], 'library sound')

    def fingerprint(self):
        """Changes with everything in the sources that can be heard in the file."""
        score = self.score() if self.kind == 'score' else None
        text = json.dumps([self._audible(self.row), score], sort_keys=True)
        return hashlib.sha256(text.encode()).hexdigest()[:12]

    def _audible(self, row):
        borrowed = [choose(self.library, layer['from'], 'library sound')
                    for layer in row.get('layers', []) if 'from' in layer]
        own = {key: value for key, value in row.items() if key not in ('factor', 'level')}
        return [own] + [self._audible(other) for other in borrowed]


class Table:
    """One folder's sounds.yaml, and the record of what its files were made from."""

    def __init__(self, folder, library):
        self.folder = folder
        self.sounds = [Sound(folder, key, row, library) for key, row in read_rows(folder).items()]
        self._record = folder / 'sound' / 'hashes.txt'
        lines = self._record.read_text().splitlines() if self._record.exists() else []
        self._made = dict(line.split() for line in lines)

    def is_current(self, sound):
        sound.check()
        if sound.kind == 'use':
            return True
        return sound.file.exists() and self._made.get(sound.key) == sound.fingerprint()

    def note_made(self, sound):
        self._made[sound.key] = sound.fingerprint()

    def leftovers(self):
        wanted = {sound.file for sound in self.sounds if 'use' not in sound.row}
        return sorted(set(self.folder.glob('sound/*.ogg')) - wanted)

    def save(self):
        lines = [f'{key} {value}\n' for key, value in sorted(self._made.items())
                 if (self.folder / 'sound' / f'{key}.ogg').exists()]
        if lines:
            self._record.write_text(''.join(lines))
        else:
            self._record.unlink(missing_ok=True)


def read_rows(folder):
    with open(folder / 'sounds.yaml') as file:
        return yaml.safe_load(file) or {}


def read_tables(assets, module=None):
    library = read_rows(assets / LIBRARY)
    folders = {path.parent.name: path.parent for path in sorted(assets.glob('*/sounds.yaml'))}
    chosen = [choose(folders, module, 'module')] if module else folders.values()
    return [Table(folder, library) for folder in chosen]


def faults(tables):
    """What `make sounds` has yet to mend, a line each."""
    for table in tables:
        for file in table.leftovers():
            yield f'{table.folder.name}/{file.name}: has no row'
        for sound in table.sounds:
            try:
                if not table.is_current(sound):
                    yield f'{sound}: out of date'
            except SourceError as error:
                yield f'{sound}: {error}'
