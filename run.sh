#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Its arguments are the game's: try --help.
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

(
    cd "$project"
    tools/install_packages.sh
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build --preset default --target terumika
)
exec "$project/build/bin/terumika" "$@"
