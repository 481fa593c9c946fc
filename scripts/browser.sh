#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Voltaro4 for the browser (WebAssembly) and writes build-browser/voltaro4-<version>-web/ and its zip.
#
# Everything the build needs lives in a Debian 13 tree in a cache outside the
# repository (VOLTARO4_BROWSER_CACHE, default ~/.cache/voltaro4-browser): its
# emscripten and its Qt 6.8.2 host tools, Qt 6.8.2 built for WebAssembly from
# Debian's source, Qt Svg from ../shared/third-party (or VOLTARO4_THIRD_PARTY).
# Each stage leaves a mark when it is done, so a second run only rebuilds the
# program, and a run that was stopped goes on where it stopped. Needs root
# (debootstrap, chroot, mount). Not part of the test suite: the first run takes
# an hour or more on two cores. docs/browser.md says why each mend is needed.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${VOLTARO4_BROWSER_CACHE:-$HOME/.cache/voltaro4-browser}
third_party=${VOLTARO4_THIRD_PARTY:-$repo/../shared/third-party}
jobs=${VOLTARO4_BROWSER_JOBS:-$(nproc)}
root=$cache/trixie
marks=$cache/done
logs=$cache/logs
mirror=${VOLTARO4_DEBIAN_MIRROR:-http://deb.debian.org/debian}

qt_version=6.8.2
svg_tarball=qtsvg-everywhere-src-6.8.0.tar.xz
svg_sha256=de3205e61ecbdb10352b0813afc853820931064931b0c9c46cd2f638a86fa39e

# Inside the tree.
qt_prefix=/opt/qt-wasm
emsdk=/opt/emsdk

if ((EUID != 0)); then
    echo "browser.sh: run it as root (it makes a Debian tree with debootstrap and builds in it by chroot)" >&2
    exit 1
fi

mkdir -p "$cache" "$marks" "$logs"
started=$SECONDS

step()
{
    printf '\n== [%s] %s (%dm%02ds so far)\n' "$1" "$2" $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60))
}

done_already()
{
    [[ -f "$marks/$1" ]]
}

mark_done()
{
    date -u +%FT%TZ >"$marks/$1"
}

# Runs a command in the tree, with the environment emscripten and Qt's
# configure want. EM_CACHE stays unset: Debian's emscripten ships a frozen cache.
in_tree()
{
    chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        EMSDK="$emsdk" DEBIAN_FRONTEND=noninteractive "$@"
}

# Runs a long command with its output in a log; on failure the log's end is shown.
logged()
{
    local name=$1
    shift
    if ! "$@" >"$logs/$name.log" 2>&1; then
        echo "browser.sh: $name failed; the end of $logs/$name.log:" >&2
        tail -n 40 "$logs/$name.log" >&2
        exit 1
    fi
}

mounted=()
unmount_all()
{
    local i
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
    done
}
trap unmount_all EXIT

mount_in_tree()
{
    local target=$root$2
    mkdir -p "$target"
    if ! mountpoint -q "$target"; then
        mount "${@:3}" "$1" "$target"
        mounted+=("$target")
    fi
}

# 1. The Debian 13 tree.
step 1/8 "Debian 13 tree in $root"
if ! done_already tree; then
    if ! command -v debootstrap >/dev/null; then
        # Another apt run may hold the lists' lock, which apt does not wait for.
        for _ in {1..30}; do
            apt-get -o DPkg::Lock::Timeout=300 update && break
            sleep 10
        done
        DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y debootstrap
    fi
    # A tree left half made by a stopped run cannot be resumed by debootstrap.
    if [[ -d "$root" ]]; then
        for m in proc dev/pts dev src/voltaro4; do
            umount "$root/$m" 2>/dev/null || true
        done
        if grep -q " $root/" /proc/mounts; then
            echo "browser.sh: something is still mounted under $root; unmount it first" >&2
            exit 1
        fi
        rm -rf "$root"
    fi
    logged debootstrap debootstrap --variant=minbase trixie "$root" "$mirror"
    mark_done tree
else
    echo "done before"
fi

mount_in_tree proc /proc -t proc
mount_in_tree /dev /dev --bind
mount_in_tree devpts /dev/pts -t devpts
cp /etc/resolv.conf "$root/etc/resolv.conf"

# 2. The tools: emscripten, Qt 6.8.2 as host tools (moc, rcc, uic, lrelease), CMake, Ninja.
step 2/8 "emscripten, Qt host tools, CMake and Ninja in the tree"
if ! done_already tools; then
    printf 'Types: deb deb-src\nURIs: %s\nSuites: trixie\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$mirror" >"$root/etc/apt/sources.list.d/debian.sources"
    rm -f "$root/etc/apt/sources.list"
    logged apt-update in_tree apt-get update
    logged apt-install in_tree apt-get install -y --no-install-recommends \
        emscripten qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools \
        qt6-translations-l10n cmake ninja-build g++ python3 xz-utils zip ca-certificates
    # Qt's configure insists on an emsdk folder; Debian's emscripten is not laid out as one.
    mkdir -p "$root$emsdk"
    echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$root$emsdk/.emscripten"
    ln -sfn /usr/share/emscripten "$root$emsdk/emscripten"
    in_tree em++ --version | head -n 1
    mark_done tools
else
    echo "done before"
fi

# 3. Qt base's source, Debian's own.
step 3/8 "Qt $qt_version source"
qtbase_src=/src/qtbase-everywhere-src-$qt_version
if ! done_already qtbase-source; then
    rm -rf "$root/src/qt6-base-download" "$root$qtbase_src"
    mkdir -p "$root/src/qt6-base-download"
    logged apt-source in_tree sh -c "cd /src/qt6-base-download && apt-get source --download-only qt6-base"
    tarball=$(ls "$root"/src/qt6-base-download/qt6-base_"$qt_version"*.orig.tar.xz)
    tar -C "$root/src" -xf "$tarball"
    [[ -f "$root$qtbase_src/configure" ]] || {
        echo "browser.sh: $tarball did not unpack to $qtbase_src" >&2
        exit 1
    }
    # Mends for emscripten 3.1.69 (Qt 6.8 was made for 3.1.56); docs/browser.md says why.
    for patch in "$repo"/scripts/browser-patches/qtbase-*.patch; do
        [[ -e "$patch" ]] || continue
        patch -d "$root$qtbase_src" -p1 --forward <"$patch"
    done
    mark_done qtbase-source
else
    echo "done before"
fi

# 4. Qt base for WebAssembly: static, single-threaded (no special server headers), only what the program uses.
step 4/8 "Qt $qt_version for WebAssembly (the long one; ninja's progress is in $logs/qtbase-build.log)"
if ! done_already qtbase; then
    if [[ ! -f "$root/build/qtbase/build.ninja" ]]; then
        mkdir -p "$root/build/qtbase"
        logged qtbase-configure in_tree sh -c "cd /build/qtbase && $qtbase_src/configure \
            -qt-host-path /usr -platform wasm-emscripten -prefix $qt_prefix -release -static \
            -nomake examples -nomake tests -no-feature-thread \
            -no-feature-network -no-feature-sql -no-feature-dbus -no-feature-printsupport \
            -no-feature-concurrent -no-feature-xml \
            -- -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
            -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake"
    fi
    logged qtbase-build in_tree nice -n 19 ninja -C /build/qtbase -j"$jobs"
    logged qtbase-install in_tree ninja -C /build/qtbase install
    mark_done qtbase
else
    echo "done before"
fi

# 5. Qt Svg, built on top of it.
step 5/8 "Qt Svg for WebAssembly"
if ! done_already qtsvg; then
    if [[ ! -f "$root/build/qtsvg/build.ninja" ]]; then
        [[ -f "$third_party/$svg_tarball" ]] || {
            echo "browser.sh: $third_party/$svg_tarball is missing (set VOLTARO4_THIRD_PARTY)" >&2
            exit 1
        }
        echo "$svg_sha256  $third_party/$svg_tarball" | sha256sum -c --quiet
        rm -rf "$root/src/qtsvg-everywhere-src-6.8.0"
        tar -C "$root/src" -xf "$third_party/$svg_tarball"
        mkdir -p "$root/build/qtsvg"
        logged qtsvg-configure in_tree sh -c "cd /build/qtsvg && $qt_prefix/bin/qt-configure-module \
            /src/qtsvg-everywhere-src-6.8.0"
    fi
    logged qtsvg-build in_tree nice -n 19 ninja -C /build/qtsvg -j"$jobs"
    logged qtsvg-install in_tree ninja -C /build/qtsvg install
    mark_done qtsvg
else
    echo "done before"
fi

# 6. The program, from the repository as it is, with its own CMake files.
step 6/8 "Voltaro4 for WebAssembly"
mount_in_tree "$repo" /src/voltaro4 --bind -o ro
build=/build/voltaro4
if [[ ! -f "$root$build/build.ninja" ]]; then
    mkdir -p "$root$build"
    logged voltaro4-configure in_tree "$qt_prefix/bin/qt-cmake" -S /src/voltaro4 -B "$build" -G Ninja \
        -DCMAKE_BUILD_TYPE=MinSizeRel
fi
logged voltaro4-build in_tree nice -n 19 cmake --build "$build" -j"$jobs" --target voltaro4
tail -n 1 "$logs/voltaro4-build.log"

# 7. A bare Qt program built the same way, for browser-check.sh to compare the start with.
floor_src=${VOLTARO4_PERF_FLOOR:-$repo/../shared/perf/floor}
step 7/8 "the bare Qt program (build-browser/floor)"
if [[ -f "$floor_src/main.cpp" ]]; then
    # Its CMake file makes a plain executable, which for the browser misses
    # what qt_add_executable adds (embind, the loader, the page). Copied only
    # when it changed, so that a second run does not build it again.
    staged=$cache/qtfloor-source
    rm -rf "$staged"
    cp -r "$floor_src" "$staged"
    chmod -R u+w "$staged"
    sed -i 's/^add_executable(qtfloor /qt_add_executable(qtfloor /' "$staged/CMakeLists.txt"
    if ! diff -rq "$staged" "$root/src/qtfloor" >/dev/null 2>&1; then
        rm -rf "$root/src/qtfloor"
        cp -r "$staged" "$root/src/qtfloor"
    fi
    if [[ ! -f "$root/build/qtfloor/build.ninja" ]]; then
        logged floor-configure in_tree "$qt_prefix/bin/qt-cmake" -S /src/qtfloor -B /build/qtfloor -G Ninja \
            -DCMAKE_BUILD_TYPE=Release
    fi
    logged floor-build in_tree nice -n 19 cmake --build /build/qtfloor -j"$jobs"
    rm -rf "$repo/build-browser/floor"
    mkdir -p "$repo/build-browser/floor"
    cp "$root"/build/qtfloor/qtfloor.{html,js,wasm} "$root"/build/qtfloor/qt{loader.js,logo.svg} \
        "$repo/build-browser/floor/"
else
    echo "no $floor_src: skipped"
fi

# 8. The folder a school puts on its web server, and its zip.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$root$build/CMakeCache.txt")
name=voltaro4-$version-web
out=$repo/build-browser/$name
step 8/8 "build-browser/$name and $name.zip"
rm -rf "$out" "$repo/build-browser/$name.zip"
mkdir -p "$out/translations"
sed "s/@VERSION@/$version/g" "$repo/resources/browser/index.html" >"$out/index.html"
cp "$root$build/app/voltaro4.js" "$root$build/app/voltaro4.wasm" "$root$build/app/qtloader.js" "$out/"
cp "$repo/resources/icon/voltaro4-256.png" "$out/voltaro4.png"
cp "$repo/resources/icon/voltaro4.svg" "$out/favicon.svg"
# Qt's own catalogues for the program's languages (the program's are inside the .wasm),
# and the list the page loads them by, into the folder where Qt looks for them.
languages=$(sed -n 's/^set(voltaro4_languages \(.*\))$/\1/p' "$repo/CMakeLists.txt")
entries=()
for language in $languages; do
    qm=qtbase_$language.qm
    [[ -f "$root/usr/share/qt6/translations/$qm" ]] || qm=qtbase_${language%%_*}.qm
    if [[ -f "$root/usr/share/qt6/translations/$qm" ]]; then
        cp "$root/usr/share/qt6/translations/$qm" "$out/translations/"
        entries+=("{\"source\": \"translations/$qm\", \"destination\": \"$qt_prefix/translations/$qm\"}")
    fi
done
(
    IFS=,
    echo "[${entries[*]}]"
) >"$out/translations.json"
cp "$repo/LICENSE" "$out/LICENSE.txt"
cp "$repo/resources/fonts/LICENSE" "$out/LICENSE-DejaVu.txt"
cp "$repo/resources/browser/THIRD-PARTY.txt" "$out/THIRD-PARTY.txt"
(cd "$repo/build-browser" && python3 -m zipfile -c "$name.zip" "$name")
ls -l "$out"
du -sh "$out" "$repo/build-browser/$name.zip"
printf '\nbrowser.sh: done in %dm%02ds: build-browser/%s/ and %s.zip\n' \
    $(((SECONDS - started) / 60)) $(((SECONDS - started) % 60)) "$name" "$name"
