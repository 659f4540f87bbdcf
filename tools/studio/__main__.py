import argparse
import sys
from pathlib import Path

import yaml

from .make import make
from .report import report
from .table import SourceError, read_tables


def main():
    parser = argparse.ArgumentParser(prog='studio')
    parser.add_argument('command', choices=['make', 'report'])
    parser.add_argument('module', nargs='?', help='one folder of the assets; all if left out')
    parser.add_argument('--assets', type=Path, default=Path(__file__).parents[2] / 'assets')
    parser.add_argument('--force', action='store_true', help='remake what has not changed too')
    options = parser.parse_args()
    try:
        tables = read_tables(options.assets, options.module)
    except (SourceError, yaml.YAMLError) as error:
        sys.exit(f'error: {error}')
    if options.command == 'report':
        report(tables)
    elif not make(tables, options.force):
        sys.exit(1)


if __name__ == '__main__':
    main()
