#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
#   ./run.sh [option...]   the options go to the game; try --help
#   ./run.sh --build       builds the game and its tools, and stops
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/setup.sh
    install_packages packages.txt
    if [ "${1:-}" = --build ]; then
        build release programs content
    else
        build release brimbalu content
    fi
)

if [ "${1:-}" != --build ]; then
    exec "$root/build/release/bin/brimbalu" "$@"
fi
