#!/usr/bin/env python3
"""Lists what a WebAssembly file holds, by size: its sections, then its functions (named by the
file's name section, as a build with --profiling-funcs keeps it), each function's bytes of
code, and the same summed by the first part of the name (namespace or class).

    tools/web/wasm_sizes.py build/web-profile/site/game.wasm [--top N]

tools/web/profile_web.sh makes such a build.
"""

import argparse
import collections
import shutil
import subprocess
import sys

SECTIONS = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory",
            6: "global", 7: "export", 8: "start", 9: "element", 10: "code", 11: "data",
            12: "data count"}


def leb(data, at):
    """An unsigned LEB128 number at `at`: (value, position after it)."""
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def read_name(data, at):
    length, at = leb(data, at)
    return data[at:at + length].decode("utf-8", "replace"), at + length


def sections(data):
    """(id, custom section name or None, payload start, payload end) of every section."""
    if data[:4] != b"\0asm":
        sys.exit("not a WebAssembly file")
    at = 8
    while at < len(data):
        kind = data[at]
        size, start = leb(data, at + 1)
        name = read_name(data, start)[0] if kind == 0 else None
        yield kind, name, start, start + size
        at = start + size


def imported_functions(data, start):
    count, at = leb(data, start)
    functions = 0
    for _ in range(count):
        _, at = read_name(data, at)
        _, at = read_name(data, at)
        kind = data[at]
        at += 1
        if kind == 0:
            _, at = leb(data, at)
            functions += 1
        elif kind == 1:
            at += 1
            flags, at = leb(data, at)
            _, at = leb(data, at)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 2:
            flags, at = leb(data, at)
            _, at = leb(data, at)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 3:
            at += 2
    return functions


def function_names(data, start, end):
    names = {}
    at = start
    _, at = read_name(data, at)  # "name"
    while at < end:
        kind = data[at]
        size, body = leb(data, at + 1)
        if kind == 1:
            count, p = leb(data, body)
            for _ in range(count):
                index, p = leb(data, p)
                names[index], p = read_name(data, p)
        at = body + size
    return names


def demangle(names):
    tool = shutil.which("c++filt")
    if not tool or not names:
        return names
    out = subprocess.run([tool], input="\n".join(names), capture_output=True, text=True).stdout
    return out.split("\n")[:len(names)]


def group(name):
    """The first part of a function's name: its namespace or class, else the name."""
    head = name.split("(")[0]
    for prefix in ("std::__2::", "std::", "nlohmann::"):
        if head.startswith(prefix):
            rest = head[len(prefix):]
            return prefix + rest.split("::")[0].split("<")[0]
    return head.split("::")[0].split("<")[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("wasm")
    parser.add_argument("--top", type=int, default=40)
    args = parser.parse_args()
    data = open(args.wasm, "rb").read()

    imports = 0
    bodies = []
    names = {}
    print(f"{args.wasm}: {len(data)} bytes")
    for kind, name, start, end in sections(data):
        label = SECTIONS.get(kind, str(kind)) + (f" ({name})" if name else "")
        print(f"  {label:<28} {end - start:>9}")
        if kind == 2:
            imports = imported_functions(data, start)
        elif kind == 10:
            count, at = leb(data, start)
            for _ in range(count):
                size, body = leb(data, at)
                bodies.append(size)
                at = body + size
        elif kind == 0 and name == "name":
            names = function_names(data, start, end)

    indices = [imports + k for k in range(len(bodies))]
    readable = demangle([names.get(i, f"function {i}") for i in indices])
    functions = sorted(zip(bodies, readable), reverse=True)
    print(f"\nthe {args.top} largest of {len(functions)} functions, bytes of code")
    for size, name in functions[:args.top]:
        print(f"  {size:>7}  {name[:150]}")
    totals = collections.Counter()
    for size, name in functions:
        totals[group(name)] += size
    print(f"\nbytes of code by namespace or class, the {args.top} largest")
    for name, size in totals.most_common(args.top):
        print(f"  {size:>7}  {name[:150]}")


if __name__ == "__main__":
    main()
