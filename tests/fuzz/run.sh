#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# into build/fuzz and runs each one, all at once, on its seeds: the kept inputs of
# tests/fuzz/corpus/<target>/ and the matching files of assets/, with a dictionary.
#
#   tests/fuzz/run.sh                  every target for 10000 inputs (what ./test.sh runs)
#   tests/fuzz/run.sh --runs N         every target for N inputs
#   tests/fuzz/run.sh --seconds S      every target for S seconds (as long as one likes)
#   tests/fuzz/run.sh ... TARGET...    only these (scene, localization, sound_list,
#                                      preference_file, utf8_letters, compiled_document,
#                                      flat_json)
#
# New inputs that reach new code go to build/fuzz/corpus/<target>/ (reused by the next run);
# an input that makes a target fail is written to build/fuzz/crashes/ and the run fails.
# Once its fault is mended, copy that input into tests/fuzz/corpus/<target>/ so that every
# later run tries it again.
set -euo pipefail
cd "$(dirname "$0")/../.."

limit=(-runs=10000)
targets=()
while [ $# -gt 0 ]; do
    case $1 in
        --runs) limit=(-runs="$2"); shift 2 ;;
        --seconds) limit=(-max_total_time="$2"); shift 2 ;;
        -*) echo "usage: tests/fuzz/run.sh [--runs N | --seconds S] [TARGET...]" >&2; exit 2 ;;
        *) targets+=("$1"); shift ;;
    esac
done
[ ${#targets[@]} -gt 0 ] || targets=(scene localization sound_list preference_file utf8_letters
    compiled_document flat_json)

tools/ensure_packages.sh clang libclang-rt-14-dev cmake ninja-build libgtest-dev libgmock-dev \
    nlohmann-json3-dev
build=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DGAME_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target fuzzers data_compiler

# The files of assets/ each target starts from.
seeds_of() {
    case $1 in
        scene) find assets/Scenes assets/Prefabs -name '*.json' ;;
        localization | utf8_letters) find assets/Localization -name '*.json' ;;
        sound_list) find assets -name sounds.json ;;
        compiled_document) find "$work/compiled" -name '*.json' ;;
        preference_file | flat_json) ;;
    esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The game's data files compiled, as the browser build reads them.
"$build/data_compiler" assets "$work/compiled"
mkdir -p "$build/crashes"
pids=()
for target in "${targets[@]}"; do
    [ -x "$build/${target}_fuzzer" ] || { echo "no fuzz target '$target'" >&2; exit 2; }
    mkdir -p "$work/$target" "$build/corpus/$target"
    seeds_of "$target" | while read -r file; do
        cp "$file" "$work/$target/$(echo "$file" | tr / _)"
    done
    # The inputs kept from mended faults, for the targets that have any.
    kept=()
    [ -d "tests/fuzz/corpus/$target" ] && kept=("tests/fuzz/corpus/$target")
    dict=tests/fuzz/json.dict
    [ "$target" = utf8_letters ] && dict=tests/fuzz/utf8.dict
    [ "$target" = compiled_document ] && dict=tests/fuzz/compiled.dict
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$build/${target}_fuzzer" "${limit[@]}" -dict="$dict" -max_len=65536 -timeout=20 \
        -artifact_prefix="$build/crashes/${target}-" -print_final_stats=1 \
        "$build/corpus/$target" "${kept[@]}" "$work/$target" \
        >"$work/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target.log")
        echo "fuzz $target: ${runs:-?} inputs, no fault"
    else
        failed=1
        echo "fuzz $target FAILED; its output:" >&2
        tail -n 60 "$work/$target.log" >&2
    fi
done
exit $failed
