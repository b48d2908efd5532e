#!/usr/bin/env python3
"""Writes assets.pack (format in asset_pack.hpp): the text assets that the C++ side reads
through Backend::ReadText, and the list of media files the page fetches by URL; and
demo.pack, the entries of the platform's demonstration scene, which the page fetches only to
open that scene (?scene=Demo) and hands over after assets.pack's.

    write_asset_pack.py ASSETS_DIR COMPILED_DIR PACK_FILE DEMO_PACK_FILE

A JSON file goes in compiled, as tools/data_compiler wrote it under COMPILED_DIR at the same
path (platform/data/compiled_document.hpp): the browser build reads no JSON. An SVG picture
goes in as its root element's opening tag only, closed at once (`<svg viewBox=... width=...
height=.../>`): the layout reads no more than its shape there, and the page fetches the
picture itself by URL when it first draws it. The pack is rewritten only when its content
changed.
"""

import os
import re
import sys

MEDIA = (".svg", ".png", ".jpg", ".webp", ".mp3", ".ogg")
# SVG pictures are packed too, by their shape: the layout needs it before the page has drawn
# them.
TEXT = (".json", ".txt", ".csv", ".svg")
SVG_ROOT = re.compile(rb"<svg\b[^>]*?/?>")


def svg_shape(text):
    """The SVG document's root element with its attributes and nothing inside it; the whole
    text when it has no root element to find."""
    root = SVG_ROOT.search(text)
    if not root:
        return text
    tag = root.group(0)
    return tag if tag.endswith(b"/>") else tag[:-1] + b"/>"


def packed(path, content, compiled_dir):
    if path.endswith(".json"):
        compiled = os.path.join(compiled_dir, path)
        if not os.path.exists(compiled):
            sys.exit(f"write_asset_pack.py: {path} has no compiled form in {compiled_dir}")
        with open(compiled, "rb") as f:
            return f.read()
    if path.endswith(".svg"):
        return svg_shape(content)
    return content


# Only the demonstration scene uses these; no game scene names them.
DEMO_ONLY = ("Scenes/Demo.json", "Prefabs/Demo/")


def files_under(root, endings):
    found = []
    for folder, _, names in os.walk(root):
        for name in names:
            if name.endswith(endings):
                found.append(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return sorted(found)


def entry(path, content):
    return path.encode() + b"\n" + str(len(content)).encode() + b"\n" + content + b"\n"


def write_if_changed(file, content):
    if os.path.exists(file):
        with open(file, "rb") as f:
            if f.read() == content:
                return
    with open(file + ".new", "wb") as f:
        f.write(content)
    os.replace(file + ".new", file)


def main():
    assets, compiled_dir, pack_file, demo_pack_file = sys.argv[1:5]
    media = "\n".join(files_under(assets, MEDIA)).encode()
    pack = [b"GAMEPACK 1\n", entry(".media", media)]
    # Entries only: the page appends them to assets.pack's.
    demo = []
    for path in files_under(assets, TEXT):
        with open(os.path.join(assets, path), "rb") as f:
            content = f.read()
        (demo if path.startswith(DEMO_ONLY) else pack).append(entry(path, packed(path, content, compiled_dir)))
    write_if_changed(pack_file, b"".join(pack))
    write_if_changed(demo_pack_file, b"".join(demo))


if __name__ == "__main__":
    main()
