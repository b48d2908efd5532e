#!/usr/bin/env python3
"""Splits the linked game into the module the page loads first and the deferred rest.

Usage: split_wasm.py split [--names] LINKED_WASM FUNCTION_LIST SITE_DIR WORK_DIR
       split_wasm.py list LINKED_WASM PROFILE FUNCTION_LIST
       split_wasm.py glue LINK_GLUE GLUE

LINKED_WASM is the whole program with its function names (the link's game.wasm.orig).
FUNCTION_LIST names the functions a new player's first visit runs (written by
tools/web/record_first_visit.sh): they stay in SITE_DIR/game.wasm, every other function goes to
SITE_DIR/game-<digest>.wasm. A function of the first module calls one of the other through a
placeholder that loads the other module first, so a list that misses a function, or names one
that is gone, costs bytes and never breaks the game. Neither module keeps the names, unless
--names (to profile the game).

The deferred module is named by a digest of both modules, so that a page never pairs the first
module of one build with the rest of another; older ones are removed from SITE_DIR. Its name
goes to WORK_DIR/deferred_name.txt.

`glue` writes to GLUE the link's Emscripten glue LINK_GLUE with the placeholders' imports under
the short name the split gives them (PLACEHOLDERS).

`list` writes FUNCTION_LIST from PROFILE, a record of which functions of LINKED_WASM ran (made
by wasm-split --instrument, as the link's game.wasm is, and tools/web/record_first_visit.sh).
"""
import hashlib
import os
import re
import subprocess
import sys

# game.wasm imports one placeholder per deferred function in the table (some 1,500): under a
# one-letter module name rather than the tool's "placeholder" they cost 15 KB less raw.
PLACEHOLDERS = 'p'
SPLIT = ['wasm-split', '--enable-mutable-globals', '--placeholder-namespace=' + PLACEHOLDERS]
# Where the link's glue hands the placeholders their handler.
GLUE_PLACEHOLDERS = '"placeholder":new Proxy('
# A list that misses more than this share of the build's first-visit functions is reported.
STALE_SHARE = 0.05


def digest(name):
    """The list's key of a function: a short digest of its full name as wasm-split spells it."""
    return hashlib.sha256(name.encode()).hexdigest()[:10]


def read_list(path):
    """The digests of the functions FUNCTION_LIST keeps (each line: digest, then a short name)."""
    keys = set()
    with open(path, encoding='utf-8') as file:
        for line in file:
            line = line.strip()
            if line and not line.startswith('#'):
                keys.add(line.split(' ', 1)[0])
    return keys


def listed(linked, work_dir, choice, which):
    """The names of the functions wasm-split keeps (which='Keeping') or splits out
    ('Splitting out') of LINKED_WASM given `choice` (--keep-funcs or --profile), as it spells
    them (escaped: a comma is \\2c, so ', ' parts them)."""
    out = subprocess.run(
        SPLIT + ['-v', choice, linked, '-o1', os.path.join(work_dir, 'listed.primary.wasm'),
                 '-o2', os.path.join(work_dir, 'listed.deferred.wasm')],
        check=True, capture_output=True, text=True).stdout
    prefix = which + ' functions: '
    for line in out.splitlines():
        if line.startswith(prefix):
            return [name for name in line[len(prefix):].split(', ') if name]
    raise SystemExit(f'wasm-split listed no functions of {linked}')


def read_bytes(path):
    with open(path, 'rb') as file:
        return file.read()


def short_name(name):
    """`name` unescaped, without template arguments and parameters: for people reading the list."""
    name = re.sub(r'\\([0-9a-f]{2})', lambda m: chr(int(m.group(1), 16)), name)
    kept, depth = [], 0
    for char in name:
        if char in '<(':
            depth += 1
        elif char in '>)':
            depth = max(0, depth - 1)
        elif depth == 0:
            kept.append(char)
    return ''.join(kept)


def write_list(linked, profile, list_path):
    work_dir = os.path.dirname(os.path.abspath(profile))
    names = listed(linked, work_dir, '--profile=' + profile, 'Keeping')
    lines = [f'{key} {short} \n'.rstrip() + '\n'
             for short, key in sorted((short_name(name), digest(name)) for name in names)]
    with open(list_path, 'w', encoding='utf-8') as file:
        file.write('# The functions of the game that a new player\'s first visit runs, up to level 1 on\n'
                   '# screen: the build keeps them in game.wasm and defers the rest (split_wasm.py).\n'
                   '# Written by tools/web/record_first_visit.sh; each line is a digest of a function\'s\n'
                   '# full name and the name shortened.\n')
        file.write(''.join(lines))
    print(f'{list_path}: {len(names)} functions')


def split(linked, list_path, site_dir, work_dir, names_option=()):
    os.makedirs(work_dir, exist_ok=True)
    wanted = read_list(list_path)
    names = listed(linked, work_dir, '--keep-funcs=@' + os.devnull, 'Splitting out')
    keep = [name for name in names if digest(name) in wanted]
    if wanted and len(wanted) - len(keep) > STALE_SHARE * len(wanted):
        print(f'warning: {len(wanted) - len(keep)} of the {len(wanted)} functions in {list_path} '
              'are not in this build, so the first download holds less than a first visit runs; '
              'tools/web/record_first_visit.sh writes the list anew', file=sys.stderr)
    keep_file = os.path.join(work_dir, 'keep.txt')
    with open(keep_file, 'w', encoding='utf-8') as file:
        file.write(''.join(name + '\n' for name in keep))
    primary = os.path.join(work_dir, 'primary.wasm')
    deferred = os.path.join(work_dir, 'deferred.wasm')
    result = subprocess.run(SPLIT + list(names_option) + ['--keep-funcs=@' + keep_file, linked, '-o1', primary, '-o2', deferred],
                            capture_output=True, text=True)
    if result.returncode:
        raise SystemExit(f'wasm-split failed on {linked}:\n{result.stdout}{result.stderr}')

    primary_bytes = read_bytes(primary)
    deferred_bytes = read_bytes(deferred)
    name = 'game-' + hashlib.sha256(primary_bytes + deferred_bytes).hexdigest()[:16] + '.wasm'
    for old in os.listdir(site_dir):
        if old.startswith('game-') and old.endswith('.wasm') and old != name:
            os.remove(os.path.join(site_dir, old))
    for path, data in ((os.path.join(site_dir, 'game.wasm'), primary_bytes),
                       (os.path.join(site_dir, name), deferred_bytes)):
        if not os.path.exists(path) or read_bytes(path) != data:
            with open(path, 'wb') as file:
                file.write(data)
    with open(os.path.join(work_dir, 'deferred_name.txt'), 'w', encoding='utf-8') as file:
        file.write(name)
    print(f'game.wasm: {len(keep)} of {len(names)} functions, {len(primary_bytes)} bytes; '
          f'{name}: {len(deferred_bytes)} bytes')


def glue(link_glue, out):
    with open(link_glue, encoding='utf-8') as file:
        text = file.read()
    if text.count(GLUE_PLACEHOLDERS) != 1:
        raise SystemExit(f'{link_glue}: found no single {GLUE_PLACEHOLDERS!r} to rename the placeholders in')
    text = text.replace(GLUE_PLACEHOLDERS, f'"{PLACEHOLDERS}":new Proxy(')
    with open(out, 'w', encoding='utf-8') as file:
        file.write(text)


if __name__ == '__main__':
    if len(sys.argv) == 7 and sys.argv[1:3] == ['split', '--names']:
        split(*sys.argv[3:], names_option=['-g'])
    elif len(sys.argv) == 6 and sys.argv[1] == 'split':
        split(*sys.argv[2:])
    elif len(sys.argv) == 4 and sys.argv[1] == 'glue':
        glue(*sys.argv[2:])
    elif len(sys.argv) == 5 and sys.argv[1] == 'list':
        write_list(*sys.argv[2:])
    else:
        raise SystemExit(__doc__)
