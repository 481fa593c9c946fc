#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Voltaro4 for 64-bit Windows on Debian: Qt from Debian's sources,
# cross-compiled with MinGW-w64 into a cache outside the repository, then the
# program and its tests with the project's own CMake files, the test suite
# under Wine, a portable zip and an NSIS installer in build-windows/.
#
# Idempotent and resumable: each step leaves a stamp in the cache, and Ninja
# picks an interrupted Qt build up where it stopped. The first run builds Qt
# (two to three hours on two cores); later runs take minutes.
#
#   scripts/windows.sh [--jobs N] [--no-tests] [--qt-only]
#
# VOLTARO4_WINDOWS_CACHE chooses the cache (default ~/.cache/voltaro4-windows).
# Once Qt is built, the cache holds it as one archive, qt6-mingw-<version>.tar.xz:
# copy it into the same folder on another machine to skip the Qt build there.
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${VOLTARO4_WINDOWS_CACHE:-$HOME/.cache/voltaro4-windows}
jobs=$(nproc)
run_tests=1
qt_only=0

while (($# > 0)); do
    case "$1" in
        --jobs) jobs=$2; shift ;;
        --no-tests) run_tests=0 ;;
        --qt-only) qt_only=1 ;;
        -h | --help)
            sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//'
            exit 0
            ;;
        *)
            echo "windows.sh: unknown option: $1 (try --help)" >&2
            exit 2
            ;;
    esac
    shift
done

qt_version=6.4.2
qtsvg_tarball=qtsvg-everywhere-src-$qt_version.tar.xz
qtsvg_sha256=b7f5c33044bc14926e9d7f3de46591e84ea943bb937592a5258fdfbd7f392cc6
target=x86_64-w64-mingw32
toolchain=$repo/cmake/mingw-w64.cmake
# Qt records the toolchain file it was built with; a copy in the cache keeps
# the built Qt independent of where this repository is checked out.
qt_toolchain=$cache/mingw-w64.cmake
src=$cache/src
qt_prefix=$cache/qt6-mingw
qt_archive=$cache/qt6-mingw-$qt_version.tar.xz
stamps=$cache/stamps
build=$repo/build-windows

packages=(
    cmake ninja-build dpkg-dev xz-utils zip unzip
    g++-mingw-w64-x86-64-posix mingw-w64-tools
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    wine wine64 nsis xvfb xauth
)

say() { printf '\n== windows.sh: %s\n' "$*" >&2; }
die() { printf 'windows.sh: %s\n' "$*" >&2; exit 1; }
stamp() { mkdir -p "$stamps" && touch "$stamps/$1"; }
done_already() { [[ -f "$stamps/$1" ]]; }

as_root()
{
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        die "needs root for: $* (run as root, or install sudo)"
    fi
}

step_packages()
{
    local -a missing=()
    local pkg
    for pkg in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true) == "install ok installed" ]] ||
            missing+=("$pkg")
    done
    ((${#missing[@]} == 0)) && return 0
    say "installing ${missing[*]}"
    as_root apt-get -o DPkg::Lock::Timeout=300 update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 \
        install -y --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries: mirror the machine's own Debian
# entries rather than naming a host here.
ensure_deb_src()
{
    if grep -rqsE '^(deb-src |Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        return 0
    fi
    local list=/etc/apt/sources.list.d/voltaro4-deb-src.sources tmp
    tmp=$(mktemp)
    if [[ -f /etc/apt/sources.list.d/debian.sources ]]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$tmp"
    elif [[ -f /etc/apt/sources.list ]]; then
        list=/etc/apt/sources.list.d/voltaro4-deb-src.list
        sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list >"$tmp"
    else
        rm -f "$tmp"
        die "found no Debian entries in /etc/apt to derive deb-src entries from"
    fi
    say "adding deb-src entries beside the machine's own: $list"
    as_root install -m 644 "$tmp" "$list"
    rm -f "$tmp"
    as_root apt-get -o DPkg::Lock::Timeout=300 update
}

# Qt base comes from Debian's source package (the same release the Linux build
# links). Qt Svg too where Debian's archive serves its tarballs; otherwise
# Qt's own release source, checked against its known sha256.
step_sources()
{
    done_already sources && return 0
    mkdir -p "$src"
    ensure_deb_src
    local base_version svg_version
    base_version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | grep "^$qt_version" | head -n1)
    [[ -n $base_version ]] || die "Debian's archive offers no qt6-base $qt_version source"
    if [[ ! -d $src/qtbase ]]; then
        say "fetching Debian's qt6-base $base_version source"
        (cd "$src" && rm -rf qt6-base-* && apt-get source "qt6-base=$base_version")
        mv "$src"/qt6-base-"$qt_version"*/ "$src/qtbase"
    fi
    if [[ ! -d $src/qtsvg ]]; then
        svg_version=$(apt-cache showsrc qt6-svg | sed -n 's/^Version: //p' | grep "^$qt_version" | head -n1 || true)
        if [[ -n $svg_version ]] &&
            (cd "$src" && apt-get source "qt6-svg=$svg_version") >"$src/qtsvg-apt.log" 2>&1; then
            mv "$src"/qt6-svg-"$qt_version"*/ "$src/qtsvg"
        else
            say "Debian's qt6-svg source is not served here; using Qt's own $qtsvg_tarball"
            local tarball=
            for candidate in "$src/$qtsvg_tarball" "$repo/../shared/third-party/$qtsvg_tarball"; do
                [[ -f $candidate ]] && tarball=$candidate && break
            done
            [[ -n $tarball ]] ||
                die "needs $qtsvg_tarball (sha256 $qtsvg_sha256, made by git archive of tag v$qt_version of Qt's qtsvg repository) in $src/"
            echo "$qtsvg_sha256  $tarball" | sha256sum --check --quiet ||
                die "$tarball does not have the expected sha256 $qtsvg_sha256"
            rm -rf "$src/qtsvg-everywhere-src-$qt_version"
            tar -C "$src" -xJf "$tarball"
            mv "$src/qtsvg-everywhere-src-$qt_version" "$src/qtsvg"
        fi
    fi
    patch_qtbase
    stamp sources
}

# Qt 6.4's Gui builds its DirectWrite font database only together with
# Direct2D, which MinGW's Qt leaves out, but the Windows platform plugin uses
# it whenever DirectWrite 3 is found, and qwindows.dll then fails to link.
# Ask for both, so that the plugin falls back to the GDI font database.
patch_qtbase()
{
    local file=$src/qtbase/src/plugins/platforms/windows/qwindowsintegration.cpp
    grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$file" && return 0
    grep -q 'QT_CONFIG(directwrite3)' "$file" || die "cannot find the DirectWrite switch in $file"
    sed -i 's/QT_CONFIG(directwrite3)/QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/g' "$file"
}

# Ninja's own progress line ("[412/1119] …") shows how far a Qt build is.
ninja_build()
{
    nice -n 19 ninja -C "$1" -j "$jobs"
}

step_qtbase()
{
    done_already qtbase && return 0
    say "building Qt $qt_version base for Windows: two to three hours on two cores the first time; resumes where it stopped"
    local dir=$cache/build/qtbase
    if [[ ! -f $dir/build.ninja ]]; then
        cp "$toolchain" "$qt_toolchain"
        cmake -G Ninja -S "$src/qtbase" -B "$dir" \
            -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DCMAKE_BUILD_TYPE=Release \
            -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
            -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF \
            -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_system_zlib=OFF \
            -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
    fi
    ninja_build "$dir"
    ninja -C "$dir" install >/dev/null
    stamp qtbase
}

step_qtsvg()
{
    done_already qtsvg && return 0
    say "building Qt Svg $qt_version for Windows"
    local dir=$cache/build/qtsvg
    if [[ ! -f $dir/build.ninja ]]; then
        "$qt_prefix/bin/qt-cmake" -G Ninja -S "$src/qtsvg" -B "$dir" \
            -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    fi
    ninja_build "$dir"
    ninja -C "$dir" install >/dev/null
    stamp qtsvg
}

# The installed Qt as one file, so that another machine (or a fresh cache)
# skips the build: unpacked instead of built when it is there.
step_qt()
{
    if [[ ! -f $stamps/qtsvg && -f $qt_archive ]]; then
        say "unpacking Qt for Windows from $qt_archive"
        rm -rf "$qt_prefix"
        mkdir -p "$cache"
        tar -C "$cache" -xJf "$qt_archive"
        stamp qtbase
        stamp qtsvg
        return 0
    fi
    step_sources
    step_qtbase
    step_qtsvg
    if [[ ! -f $qt_archive ]]; then
        say "packing the installed Qt into $qt_archive"
        tar -C "$cache" -cJf "$qt_archive.part" "$(basename "$qt_prefix")"
        mv "$qt_archive.part" "$qt_archive"
    fi
}

main()
{
    step_packages
    step_qt
    ((qt_only)) && { say "Qt for Windows is in $qt_prefix"; return 0; }
    die "the program's cross build is not written yet"
}

# Parsed whole before it runs, so that editing the script cannot change a run in progress.
main "$@"
exit $?
