#!/usr/bin/env python3
"""Writes assets.pack (format in asset_pack.hpp): the text assets that the C++ side reads
through Backend::ReadText, and the list of media files the page fetches by URL.

    write_asset_pack.py ASSETS_DIR PACK_FILE

JSON files go in without the whitespace between their tokens (a third of the pack's bytes,
a sixth of it gzipped); strings, numbers and key order stay exactly as written, so the game
reads the same data the native build and its tests read from the files themselves. The pack
is rewritten only when its content changed.
"""

import os
import sys

MEDIA = (".svg", ".png", ".jpg", ".webp", ".mp3", ".ogg")
# SVG pictures are packed too (a few KB in all): the layout needs their shape before the page
# has drawn them.
TEXT = (".json", ".txt", ".csv", ".svg")
WHITESPACE = b" \t\r\n"


def strip_json(text):
    """The JSON text without whitespace outside its strings; anything else byte for byte."""
    out = bytearray()
    in_string = escaped = False
    for byte in text:
        if in_string:
            if escaped:
                escaped = False
            elif byte == 0x5C:  # backslash
                escaped = True
            elif byte == 0x22:  # closing quote
                in_string = False
        elif byte == 0x22:
            in_string = True
        elif byte in WHITESPACE:
            continue
        out.append(byte)
    return bytes(out)


def files_under(root, endings):
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith(endings):
                found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(found)


def entry(path, content):
    return path.encode() + b"\n" + str(len(content)).encode() + b"\n" + content + b"\n"


def main():
    assets, pack_file = sys.argv[1:3]
    media = "\n".join(files_under(assets, MEDIA)).encode()
    pack = [b"GAMEPACK 1\n", entry(".media", media)]
    for path in files_under(assets, TEXT):
        with open(os.path.join(assets, path), "rb") as f:
            content = f.read()
        pack.append(entry(path, strip_json(content) if path.endswith(".json") else content))
    pack = b"".join(pack)
    if os.path.exists(pack_file):
        with open(pack_file, "rb") as f:
            if f.read() == pack:
                return
    with open(pack_file + ".new", "wb") as f:
        f.write(pack)
    os.replace(pack_file + ".new", pack_file)


if __name__ == "__main__":
    main()
