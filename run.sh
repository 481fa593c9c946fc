#!/usr/bin/env bash
# Builds Voltaro4 if needed and starts it; arguments go to the program.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# The program and what it needs; the tests are test.sh's.
VOLTARO4_BUILD_TARGET=voltaro4
source scripts/setup.sh

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "voltaro4: no display found (DISPLAY/WAYLAND_DISPLAY unset); run it in a desktop session, or under a virtual one: xvfb-run ./run.sh" >&2
    exit 2
fi

exec build/app/voltaro4 "$@"
