#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# ./run.sh builds what the program needs and nothing more, so that the window
# opens at once after ./test.sh; ./test.sh builds everything. Both scripts are
# run on a copy of the repository's scripts, with a cmake that only records
# how it was called and a program that only says it ran.
set -euo pipefail
repo=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

mkdir -p "$scratch/scripts" "$scratch/bin" "$scratch/build/app"
cp "$repo/run.sh" "$repo/test.sh" "$scratch/"
cp "$repo/scripts/setup.sh" "$scratch/scripts/"
# A tree configured already: only the build step runs.
touch "$scratch/build/CMakeCache.txt" "$scratch/build/Makefile"
printf '#!/bin/sh\necho "$*" >> "%s/cmake-calls"\n' "$scratch" > "$scratch/bin/cmake"
printf '#!/bin/sh\nexit 0\n' > "$scratch/bin/ctest"
printf '#!/bin/sh\necho "program ran"\n' > "$scratch/build/app/voltaro4"
chmod +x "$scratch/bin/cmake" "$scratch/bin/ctest" "$scratch/build/app/voltaro4"
export PATH="$scratch/bin:$PATH"

fail() { echo "run_builds_the_program: $*" >&2; exit 1; }

QT_QPA_PLATFORM=offscreen "$scratch/run.sh" > "$scratch/out"
grep -qx "program ran" "$scratch/out" || fail "run.sh did not start the program"
[[ "$(cat "$scratch/cmake-calls")" =~ ^--build\ build\ -j[0-9]+\ --target\ voltaro4$ ]] ||
    fail "run.sh built: $(cat "$scratch/cmake-calls")"

rm "$scratch/cmake-calls"
# The test tools are installed already where this test runs.
"$scratch/test.sh" > /dev/null
[[ "$(cat "$scratch/cmake-calls")" =~ ^--build\ build\ -j[0-9]+$ ]] ||
    fail "test.sh built: $(cat "$scratch/cmake-calls")"
