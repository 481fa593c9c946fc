#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the Windows build under Wine beside the bare-Qt floor, built for
# Windows with the same toolchain and Qt, both run from the portable folder
# (the same DLLs and plugins) on Xvfb, interleaved, by the shared start-up
# driver (../shared/perf). Prints the driver's table and the ratios.
#
#   scripts/windows-startup.sh [RUNS]
#
# Run scripts/windows.sh first.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${VOLTARO4_WINDOWS_CACHE:-$HOME/.cache/voltaro4-windows}
qt_prefix=$cache/qt6-mingw
build=$repo/build-windows
perf=${VOLTARO4_PERF:-$repo/../shared/perf}
runs=${1:-12}

die() { printf 'windows-startup.sh: %s\n' "$*" >&2; exit 2; }
[[ -f $perf/startup.sh && -f $perf/floor/CMakeLists.txt ]] ||
    die "needs the start-up driver and the floor's source in $perf (set VOLTARO4_PERF)"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
portable=$build/package/voltaro4-$version-windows-x64
[[ -n $version && -f $portable/voltaro4.exe ]] || die "no portable folder in $build/package: run scripts/windows.sh first"

floor=$build/floor
if [[ ! -f $floor/build.ninja ]]; then
    # A GUI program like ours, so that neither opens a console.
    cmake -G Ninja -S "$perf/floor" -B "$floor" \
        -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" -DCMAKE_PREFIX_PATH="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_WIN32_EXECUTABLE=ON
fi
ninja -C "$floor"

work=$(mktemp -d /tmp/voltaro4-startup.XXXXXX)
cleanup()
{
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cp -r "$portable" "$work/app"
x86_64-w64-mingw32-strip --strip-unneeded -o "$work/app/qtfloor.exe" "$floor/qtfloor.exe"

export WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
wineboot --init >/dev/null 2>&1 || true
wineserver --wait
# One Wine server for all runs, started before them: neither program pays for it.
wineserver -p

"$perf/startup.sh" --runs "$runs" --warmup 2 --order alternate --out "$work/out" \
    --subject floor '^QtFloor main' "wine $work/app/qtfloor.exe --full" \
    --subject ours '^Logic gates application: Binary subtractors$' "wine $work/app/voltaro4.exe"
