#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Needs no display or sound device.
#   ./test.sh                the tests
#   ./test.sh --full         every check below
#   ./test.sh --only CHECK   one of them
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

all_checks=(tests levels format tidy sanitizers endurance threads arm64 fuzz)

check_tests() {
    build release
    run_tests release
}

# Every level once. A game may be lost, but not refused, stuck or broken, nor left without candies to tap.
check_levels() {
    local games=build/release/levels.jsonl status=0
    build release playtest
    build/release/bin/playtest levels --from 1 --to 800 --tries 1 --policy greedy --jobs "$(nproc)" >$games || status=$?
    if grep -Ev '"result":"(won|lost)"' $games || grep '"why"' $games; then
        status=1
    fi
    echo "$(grep -c '"won"' $games) of $(wc -l <$games) games won"
    return $status
}

check_format() {
    sources \( -name '*.h' -o -name '*.cpp' \) | xargs clang-format --dry-run --Werror
}

check_tidy() {
    build release build.ninja
    sources -name '*.cpp' -not -path 'tests/*' | xargs -P "$(nproc)" -n 4 \
        clang-tidy --quiet --extra-arg=-fno-caret-diagnostics -p build/release
}

check_sanitizers() {
    build sanitize
    run_tests sanitize
}

# A tenth of the monkeys' full run. See docs/playtest.md.
check_endurance() {
    build release playtest
    build sanitize playtest
    tests/endurance/run.py journey build/release/bin/playtest
    tests/endurance/run.py restarts build/release/bin/playtest
    tests/endurance/run.py monkeys build/sanitize/bin/playtest --frames 500000
}

# Only the desktop has a second thread. The drivers behind its other tests are not instrumented.
check_threads() {
    build threads desktop_tests
    run_tests threads --tests-regex '^(Threads|Http|Analytics|NetImages)\.'
}

check_arm64() {
    build arm64
    run_tests arm64
    qemu-aarch64 build/arm64/bin/playtest journey --to 3
}

check_fuzz() {
    tests/fuzz/run 20
}

sources() {
    find engine platform Classes proj.* tools tests "$@" -type f
}

# run_tests PRESET [ctest option...]
run_tests() {
    local preset=$1
    shift
    ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}

announce() {
    printf '\n== %s (at %d s)\n' "$1" "$SECONDS"
}

if [ $# -eq 0 ]; then
    checks=(tests)
elif [ "$*" = --full ]; then
    checks=("${all_checks[@]}")
elif [[ $# -eq 2 && $1 = --only && " ${all_checks[*]} " = *" $2 "* ]]; then
    checks=("$2")
else
    echo "usage: $0 [--full | --only CHECK], where CHECK is one of: ${all_checks[*]}" >&2
    exit 2
fi

install_packages packages.txt
[ "${checks[*]}" = tests ] || install_packages packages-full.txt
[[ " ${checks[*]} " != *" arm64 "* ]] || install_packages packages-arm64.txt

for check in "${checks[@]}"; do
    announce "$check"
    "check_$check"
done
announce "All passed"
