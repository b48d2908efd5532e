#!/usr/bin/env bash
# Checks that every C++ file of the tree is formatted as the committed .clang-format says, and
# lists those that are not. Fix them with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."

tools/ensure_packages.sh clang-format

files=()
while IFS= read -r -d '' file; do
    files+=("$file")
done < <(find . \( -path ./.git -o -path './build*' -o -name node_modules \) -prune -o \
    \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 | sort -z)

if ! printf '%s\0' "${files[@]}" |
    xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run --Werror; then
    echo "Some C++ files differ from .clang-format (above); run clang-format -i on them" >&2
    exit 1
fi
echo "Format: ${#files[@]} C++ files match .clang-format"
