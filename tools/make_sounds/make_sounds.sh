#!/usr/bin/env bash
# Regenerates the game's sound clips in assets/Sounds/:
# builds make_sounds.cpp, renders WAV files into a temporary directory, encodes them to MP3
# with lame, and measures the loop points of the background tunes into sounds.json.
#
# Usage: tools/make_sounds/make_sounds.sh [OUTPUT_DIR]   (default: assets/Sounds)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="${1:-$root/assets/Sounds}"

# Encoder settings: mono, 22050 Hz, variable bitrate.
effects_opts=(--quiet --noreplaygain -m m -V 5)
music_opts=(--quiet --noreplaygain -m m -V 7)

if ! command -v lame >/dev/null 2>&1; then
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing lame..." >&2
        export DEBIAN_FRONTEND=noninteractive
        apt-get install -y lame >/dev/null ||
            { apt-get update >/dev/null && apt-get install -y lame >/dev/null; }
    else
        echo "lame is not installed. Install it with:" >&2
        echo "    sudo apt-get install -y lame" >&2
        exit 1
    fi
fi
cxx="${CXX:-g++}"
if ! command -v "$cxx" >/dev/null 2>&1; then
    echo "A C++20 compiler is needed (g++ 12 or newer): sudo apt-get install -y g++" >&2
    exit 1
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/make_sounds.XXXXXX")"
trap 'rm -rf "$work"' EXIT

"$cxx" -std=c++20 -O2 -Wall -Wextra -o "$work/make_sounds" "$here/make_sounds.cpp"
"$work/make_sounds" "$work/wav"

mkdir -p "$out" "$work/decoded"
for name in click correct success anim error wrong1 wrong2 meow; do
    lame "${effects_opts[@]}" "$work/wav/$name.wav" "$out/$name.mp3"
done
for name in bgm1 bgm2; do
    lame "${music_opts[@]}" "$work/wav/$name.wav" "$out/$name.mp3"
    lame --quiet --decode "$out/$name.mp3" "$work/decoded/$name.wav"
done

"$work/make_sounds" --loops "$work/wav" "$work/decoded" >"$work/sounds.json"
mv "$work/sounds.json" "$out/sounds.json"

echo "Wrote to $out:" >&2
(cd "$out" && ls -l -- *.mp3 sounds.json | awk '{ printf "  %-14s %7d bytes\n", $9, $5 }') >&2
