#!/usr/bin/env bash
# Checks the include layering of the C++ tree and lists every breach as FILE:LINE:
#   - platform/ includes nothing of the game (every top-level folder with C++ other than
#     platform/, tests/, tools/ and bench/) and, outside platform/backend/, no backend;
#   - the game never includes platform/backend/: it reaches the platform through its
#     interfaces only.
# Tests, tools and benchmarks may include anything. Exits 1 when there is a breach.
set -euo pipefail
cd "$(dirname "$0")/.."

not_game='^(platform|tests|tools|bench|build.*|node_modules)$'
game_folders=()
for dir in */; do
    dir=${dir%/}
    [[ $dir =~ $not_game ]] && continue
    if [ -n "$(find "$dir" \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print -quit)" ]; then
        game_folders+=("$dir")
    fi
done

# Sets `layer` to the layer of a file or include path, by its path from the repository's root.
layer_of() {
    case $1 in
        platform/backend/*) layer=backend ;;
        platform/*) layer=platform ;;
        *)
            local top=${1%%/*} folder
            layer=other
            for folder in "${game_folders[@]}"; do
                if [ "$top" = "$folder" ]; then layer=game; fi
            done
            ;;
    esac
}

breaches=0
while IFS= read -r -d '' file; do
    layer_of "$file"
    from=$layer
    [ "$from" = other ] && continue
    # Both "..." and <...> includes; a path relative to the file is read from the root.
    while IFS=: read -r line target; do
        if [[ $target == ./* || $target == ../* ]]; then
            target=$(realpath -m --relative-to=. "$(dirname "$file")/$target")
        fi
        layer_of "$target"
        case $from:$layer in
            platform:game) why="platform/ includes game code" ;;
            backend:game) why="a backend includes game code" ;;
            platform:backend) why="platform/ includes a backend outside platform/backend/" ;;
            game:backend) why="game code includes a backend (use the platform/ interface)" ;;
            *) continue ;;
        esac
        echo "$file:$line: $why: $target"
        breaches=$((breaches + 1))
    done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]+[">]' "$file" |
        sed -E 's/^([0-9]+):.*include[[:space:]]*["<]([^">]+)[">]$/\1:\2/')
done < <(find platform "${game_folders[@]}" \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' \) -print0 | sort -z)

if [ "$breaches" -gt 0 ]; then
    echo "$breaches include(s) break the layering (tools/check_layers.sh lists the rules)" >&2
    exit 1
fi
echo "Include layering: platform/ and ${game_folders[*]} keep to their layers"
