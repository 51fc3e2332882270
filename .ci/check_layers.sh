#!/usr/bin/env bash
# Includes point only down the layers, whose order is that of src/CMakeLists.txt. Only app sees platform, and only
# platform's headers show Qt. A NAME.inc is made by the build, and belongs to no layer.
set -euo pipefail
cd "$(dirname "$0")/.."

faults=0
# forbid REASON GREP-ARGUMENTS...
forbid() {
    local reason=$1 line
    shift
    while read -r line; do
        echo "$line: $reason" >&2
        faults=1
    done < <(grep --recursive --line-number --no-messages --perl-regexp "$@")
}

below=()
while read -r layer; do
    allowed=("${below[@]}" "$layer")
    [[ $layer != app ]] || allowed+=(platform)
    choice=$(IFS='|' && echo "${allowed[*]}")
    forbid "$layer may include only ${choice//|/, }" "^\s*#\s*include \"(?!($choice)/[^.]|\w+\.inc\")" "src/$layer"
    if [[ $layer != platform ]]; then
        forbid "a header outside platform is free of Qt" --include='*.h' '^\s*#\s*include <(Q[A-Za-z]|q\w+\.h)' "src/$layer"
        below+=("$layer")
    fi
done < <(grep --only-matching --perl-regexp '^add_layer\(\K\w+' src/CMakeLists.txt)
exit $faults
