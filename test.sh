#!/usr/bin/env bash
# Builds Voltaro4 and runs its test suite headless.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

sanitize=0
while (($# > 0)); do
    case "$1" in
        --sanitize)
            sanitize=1
            ;;
        -h | --help)
            echo "usage: $0 [--sanitize]"
            exit 0
            ;;
        *)
            echo "test.sh: unknown option: $1 (usage: $0 [--sanitize])" >&2
            exit 2
            ;;
    esac
    shift
done

VOLTARO4_WITH_TEST_TOOLS=1
VOLTARO4_BUILD_DIR=build
VOLTARO4_CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=Release)
if ((sanitize)); then
    # A second tree, so that switching between the two never rebuilds either.
    VOLTARO4_BUILD_DIR=build-asan
    VOLTARO4_CMAKE_ARGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOLTARO4_SANITIZE=ON)
    # Any report fails the test that made it: ASan and UBSan stop at the first
    # one, LeakSanitizer checks at exit. Only system libraries' leaks are suppressed.
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:halt_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
fi

source scripts/setup.sh

cd "$VOLTARO4_BUILD_DIR"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
