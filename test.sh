#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display or sound device.
#   ./test.sh          the tests
#   ./test.sh --full   also the format check, clang-tidy, and the tests under the sanitizers
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

case "${1:-}" in
    "" | --full) ;;
    *) echo "usage: $0 [--full]" >&2; exit 2 ;;
esac

step() {
    printf '\n== %s (at %d s)\n' "$1" "$SECONDS"
}

sources() {
    find engine platform Classes proj.* tools tests "$@" -type f
}

# run_tests PRESET [ctest option...]
run_tests() {
    local preset=$1
    shift
    build "$preset"
    ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

install_packages packages.txt

step "Tests"
run_tests release
[ "${1:-}" = --full ] || exit 0

step "Format"
sources \( -name '*.h' -o -name '*.cpp' \) | xargs clang-format --dry-run --Werror

step "clang-tidy"
sources -name '*.cpp' -not -path 'tests/*' | xargs -P "$(nproc)" -n 4 clang-tidy --quiet -p build/release

step "Tests under AddressSanitizer and UBSan"
run_tests sanitize

step "All passed"
