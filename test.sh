#!/usr/bin/env bash
# Installs what is missing, builds everything into build/ and runs the tests. Its arguments are ctest's: try -R data.
# With PRESET=sanitize it does the same in build-sanitize/, under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-default}

tools/install_packages.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "$@"
