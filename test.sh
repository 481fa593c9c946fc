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

# --- sanitizer build (build-asan/) goes here --------------------------------
if ((sanitize)); then
    echo "test.sh: --sanitize: not yet available" >&2
    exit 2
fi
# -----------------------------------------------------------------------------

VOLTARO4_WITH_TEST_TOOLS=1
source scripts/setup.sh

cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
