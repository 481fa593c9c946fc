#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Voltaro4 for 64-bit Windows on Debian: Qt from Debian's sources,
# cross-compiled with MinGW-w64 into a cache outside the repository, then the
# program and its tests with the project's own CMake files, the test suite
# under Wine, a portable zip and an NSIS installer in build-windows/.
#
# Idempotent and resumable: each step leaves a stamp in the cache, and Ninja
# picks an interrupted Qt build up where it stopped. The first run builds Qt
# (two to four hours on two cores); later runs take minutes.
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
qtsvg_commit=54066fe644f2c9f7789c61b4fcb4d513eb3f775c
target=x86_64-w64-mingw32
toolchain=$repo/cmake/mingw-w64.cmake
# Qt records the toolchain file it was built with; a copy in the cache keeps
# the built Qt independent of where this repository is checked out.
qt_toolchain=$cache/mingw-w64.cmake
src=$cache/src
qt_prefix=$cache/qt6-mingw
qt_archive=$cache/qt6-mingw-$qt_version.tar.xz
# What the shipped Qt is, where its source comes from and its licences:
# kept with the installed Qt, so that the archive carries them too.
qt_notices=$qt_prefix/notices
stamps=$cache/stamps
build=$repo/build-windows
# Wine's own Windows installation for the tests, apart from the user's.
wine_prefix=$cache/wine
mingw_runtime=("/usr/lib/gcc/$target/12-posix" "/usr/$target/lib")
# The program's languages, whose Qt catalogues translate the toolkit's texts.
languages=(de fr es it pt_BR)

packages=(
    cmake ninja-build dpkg-dev xz-utils zip unzip
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    wine wine64 nsis xvfb xauth
)

# Tests that cannot run under Wine, and why; each is named in the output.
# The fontconfig rows rerun a test on desktops whose fonts differ: Windows
# has no fontconfig, so they would repeat the plain run.
not_under_wine=(
    'tst_cleanstart|Qt puts up a message box and waits for a click when a program without a console window lacks its platform; Wine gives the program started by the test no console window'
    'tst_wayland|needs a Wayland compositor (weston) and Qt'"'"'s Wayland platform; Windows has neither'
    '_prefer-noto$|reruns a test with a fontconfig file that prefers the Noto faces; Windows has no fontconfig, so it repeats the plain run'
    '_wide$|reruns a test with a fontconfig file of wide faces; Windows has no fontconfig, so it repeats the plain run'
)
# Tests that the Windows build does not define at all (they check Linux things).
not_for_windows=(
    'logic_links_no_gui|reads the logic tests'"'"' libraries with Linux'"'"'s ldd (the Linux build checks the same sources)'
    'model_links_no_gui|reads the model tests'"'"' libraries with Linux'"'"'s ldd (the Linux build checks the same sources)'
    'install_check|checks the Linux desktop entry, AppStream metainfo and hicolor icons'
)

say() { printf '\n== windows.sh: %s\n' "$*" >&2; }
die() { printf 'windows.sh: %s\n' "$*" >&2; exit 1; }
stamp() { mkdir -p "$stamps" && touch "$stamps/$1"; }
done_already() { [[ -f "$stamps/$1" ]]; }
# A Linux path as Windows programs under Wine see it (Wine maps / to Z:).
winpath() { local p=${1//\//\\}; printf 'Z:%s' "$p"; }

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

# Qt Svg's release source, from the cache or the project's shared folder,
# checked against its known sha256; said in one line where it is missing.
qtsvg_release_tarball()
{
    local candidate
    for candidate in "$src/$qtsvg_tarball" "$repo/../shared/third-party/$qtsvg_tarball"; do
        [[ -f $candidate ]] && { printf '%s\n' "$candidate"; return 0; }
    done
    die "needs $qtsvg_tarball (sha256 $qtsvg_sha256, git archive of tag v$qt_version of Qt's qtsvg repository): put it into $src/"
}

# Qt base comes from Debian's source package (the same release the Linux build
# links). Qt Svg too where Debian's archive serves its tarballs; otherwise
# Qt's own release source, checked against its known sha256. Qt Svg first: a
# missing file is said before the long download.
step_sources()
{
    done_already sources && return 0
    mkdir -p "$src"
    ensure_deb_src
    local base_version svg_version
    base_version=$(apt-cache showsrc qt6-base | sed -n 's/^Version: //p' | grep "^$qt_version" | head -n1)
    [[ -n $base_version ]] || die "Debian's archive offers no qt6-base $qt_version source"
    if [[ ! -d $src/qtsvg ]]; then
        svg_version=$(apt-cache showsrc qt6-svg | sed -n 's/^Version: //p' | grep "^$qt_version" | head -n1 || true)
        if [[ -n $svg_version ]] &&
            (cd "$src" && apt-get source "qt6-svg=$svg_version") >"$src/qtsvg-apt.log" 2>&1; then
            mv "$src"/qt6-svg-"$qt_version"*/ "$src/qtsvg"
        else
            local tarball
            tarball=$(qtsvg_release_tarball)
            say "Debian's qt6-svg source is not served here; using Qt's own $tarball"
            echo "$qtsvg_sha256  $tarball" | sha256sum --check --quiet ||
                die "$tarball does not have the expected sha256 $qtsvg_sha256"
            rm -rf "$src/qtsvg-everywhere-src-$qt_version"
            tar -C "$src" -xJf "$tarball"
            mv "$src/qtsvg-everywhere-src-$qt_version" "$src/qtsvg"
        fi
    fi
    if [[ ! -d $src/qtbase ]]; then
        say "fetching Debian's qt6-base $base_version source"
        (cd "$src" && rm -rf qt6-base-* && apt-get source "qt6-base=$base_version")
        mv "$src"/qt6-base-"$qt_version"*/ "$src/qtbase"
    fi
    patch_qtbase
    stamp sources
}

# Qt 6.4's Gui builds its DirectWrite font database only together with
# Direct2D, but the Windows platform plugin uses it whenever DirectWrite 3 is
# found, and qwindows.dll then fails to link where Direct2D is missing.
# Ask for both, so that the plugin falls back to the GDI font database there.
patch_qtbase()
{
    local file=$src/qtbase/src/plugins/platforms/windows/qwindowsintegration.cpp
    grep -q 'QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)' "$file" && return 0
    grep -q 'QT_CONFIG(directwrite3)' "$file" || die "cannot find the DirectWrite switch in $file"
    sed -i 's/QT_CONFIG(directwrite3)/QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/g' "$file"
}

# Ninja's own progress line ("[412/1199] …") shows how far a build is.
ninja_build()
{
    nice -n 19 ninja -C "$1" -j "$jobs"
}

qtbase_options=(
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF -DFEATURE_system_zlib=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_vulkan=OFF
)

step_qtbase()
{
    done_already qtbase && return 0
    say "building Qt $qt_version base for Windows: two to four hours on two cores the first time; resumes where it stopped"
    local dir=$cache/build/qtbase
    if [[ ! -f $dir/build.ninja ]]; then
        cp "$toolchain" "$qt_toolchain"
        cmake -G Ninja -S "$src/qtbase" -B "$dir" \
            -DCMAKE_TOOLCHAIN_FILE="$qt_toolchain" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qtbase_options[@]}"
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

# Qt's licences and where the shipped Qt's source comes from, written while
# the source is at hand; every copy of the built Qt (the archive) keeps them.
step_qt_notices()
{
    [[ -f $qt_notices/SOURCE.txt ]] && return 0
    [[ -d $src/qtbase && -d $src/qtsvg ]] ||
        die "Qt's source is gone from $src: delete $qt_archive and build Qt again to record its notices"
    say "recording Qt's licences and the origin of its source in $qt_notices"
    mkdir -p "$qt_notices"
    cp "$src/qtbase/LICENSES/LGPL-3.0-only.txt" "$src/qtbase/LICENSES/GPL-3.0-only.txt" "$qt_notices/"
    # Debian's record of every copyright and licence in Qt base, its bundled
    # libraries (FreeType, HarfBuzz, PCRE2, libpng, zlib …) included.
    cp "$src/qtbase/debian/copyright" "$qt_notices/qtbase-copyright.txt"
    local base_version dsc svg_origin
    base_version=$(dpkg-parsechangelog -l "$src/qtbase/debian/changelog" -S Version)
    if [[ -d $src/qtsvg/debian ]]; then
        svg_origin="Debian's source package qt6-svg $(dpkg-parsechangelog -l "$src/qtsvg/debian/changelog" -S Version)"
    else
        svg_origin="Qt's own release source of Qt Svg $qt_version: $qtsvg_tarball, made by git archive of
  the tag v$qt_version (commit $qtsvg_commit) of Qt's public qtsvg repository;
  sha256 $qtsvg_sha256"
    fi
    dsc=$(find "$src" -maxdepth 1 -name 'qt6-base_*.dsc' -printf '%f\n' | head -n1)
    {
        cat <<EOF
Qt $qt_version in this program

The Qt libraries and plugins shipped with Voltaro4 (Qt6Core, Qt6Gui, Qt6Widgets,
Qt6Svg and the plugins beside them) are Qt $qt_version, used under the GNU Lesser
General Public License version 3 (LGPL-3.0-only.txt, with the GNU General Public
License version 3 it builds on, GPL-3.0-only.txt). They are separate DLLs: you may
replace them with your own build of Qt $qt_version.

Where their source comes from
- Qt base: Debian's source package qt6-base $base_version, with Debian's patches
  (apt-get source qt6-base=$base_version on Debian 12).
EOF
        if [[ -n $dsc ]]; then
            printf '  Files and their sha256:\n'
            (cd "$src" && sha256sum "$dsc" qt6-base_*.orig.tar.* qt6-base_*.debian.tar.* 2>/dev/null) |
                sed 's/^/    /'
        fi
        cat <<EOF
- Qt Svg: $svg_origin
- Changed: the two tests of QT_CONFIG(directwrite3) in
  qtbase/src/plugins/platforms/windows/qwindowsintegration.cpp read
  QT_CONFIG(directwrite3) && QT_CONFIG(direct2d), so that the Windows platform
  plugin uses the DirectWrite font database only where Qt Gui built it.
- Built for x86_64-w64-mingw32 with Debian's MinGW-w64 (GCC 12, POSIX threads),
  CMake options: ${qtbase_options[*]}

Qt base's copyright and licence record, with the libraries bundled in it
(FreeType, HarfBuzz, PCRE2, libpng, zlib, double-conversion, md4c and others),
is qtbase-copyright.txt.
EOF
    } >"$qt_notices/SOURCE.txt.part"
    mv "$qt_notices/SOURCE.txt.part" "$qt_notices/SOURCE.txt"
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
        [[ -f $qt_notices/SOURCE.txt ]] ||
            die "$qt_archive holds no notices ($qt_notices): pack it again on the machine that built Qt"
        stamp qtbase
        stamp qtsvg
        return 0
    fi
    step_sources
    step_qtbase
    step_qtsvg
    step_qt_notices
    # An archive older than the notices was packed without them.
    if [[ ! -f $qt_archive || $qt_notices/SOURCE.txt -nt $qt_archive ]]; then
        say "packing the installed Qt into $qt_archive"
        tar -C "$cache" -cf - "$(basename "$qt_prefix")" | xz -T0 -6 >"$qt_archive.part"
        mv "$qt_archive.part" "$qt_archive"
    fi
}

# Qt's own catalogues for the program's languages, from Debian's
# qt6-translations-l10n: where the Windows Qt looks for them, for the tests.
step_qt_translations()
{
    mkdir -p "$qt_prefix/translations"
    local language
    for language in "${languages[@]}"; do
        cp -u "/usr/share/qt6/translations/qtbase_$language.qm" "$qt_prefix/translations/"
    done
}

step_configure()
{
    # A tree configured for another Qt (another cache) cannot be switched over.
    if [[ -f $build/CMakeCache.txt ]] &&
        ! grep -qxF "CMAKE_PREFIX_PATH:UNINITIALIZED=$qt_prefix" "$build/CMakeCache.txt"; then
        say "build-windows/ was configured for another Qt; configuring it anew"
        rm -rf "$build"
    fi
    [[ -f $build/build.ninja ]] && return 0
    say "configuring the program for Windows in $build"
    cmake -G Ninja -S "$repo" -B "$build" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_PREFIX_PATH="$qt_prefix" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_BUILD_TYPE=Release
}

# The program, and the programs the tests run; the benchmarks are not needed here.
step_build()
{
    local -a targets=(voltaro4)
    # The tests are read from the tree as CMake last wrote it: bring it up to
    # date first, or a moved or renamed test is asked for by its old name.
    ninja -C "$build" build.ninja >/dev/null
    if ((run_tests)); then
        say "building the program and its tests for Windows"
        mapfile -t -O 1 targets < <(cd "$build" && ctest --show-only=json-v1 | python3 -c '
import json, os, sys
build = os.getcwd()
for exe in sorted({arg for test in json.load(sys.stdin)["tests"] for arg in test["command"]
                   if arg.startswith(build + "/") and arg.endswith(".exe")}):
    print(os.path.basename(exe)[:-len(".exe")])')
    else
        say "building the program for Windows"
    fi
    ninja -C "$build" -j "$jobs" "${targets[@]}"
}

wine_env()
{
    # No Mono, no Gecko, no menu entries: nothing of ours needs them.
    export WINEPREFIX=$wine_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
    local dirs=("$qt_prefix/bin" "${mingw_runtime[@]}") path='' dir
    for dir in "${dirs[@]}"; do path+="${path:+;}$(winpath "$dir")"; done
    export WINEPATH=$path
    if [[ ! -f $wine_prefix/system.reg ]]; then
        say "making a Wine prefix for the tests in $wine_prefix"
        wineboot --init >/dev/null 2>&1 || true
        wineserver --wait
    fi
}

xvfb_pid=
stop_xvfb()
{
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
}

# A private X server: Wine wants a display even for programs that show no
# window (Qt's event dispatcher makes a hidden one).
start_xvfb()
{
    local fifo display
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 15 display <"$fifo" || true
    rm -f "$fifo"
    [[ -n $display ]] || die "Xvfb did not start"
    export DISPLAY=:$display
    trap stop_xvfb EXIT
}

step_tests()
{
    local entry regex='' passed=$build/tests.passed
    # The suite passed on these very binaries already: nothing to learn again.
    if [[ -f $passed ]] && [[ -z $(find "$build" -name '*.exe' -newer "$passed" -print -quit) ]]; then
        say "the tests passed under Wine on these binaries already (remove $passed to run them again)"
        return 0
    fi
    say "running the test suite under Wine (offscreen platform); not run under Wine:"
    for entry in "${not_under_wine[@]}"; do
        printf '  %-18s %s\n' "${entry%%|*}" "${entry#*|}" >&2
        regex+="${regex:+|}${entry%%|*}"
    done
    for entry in "${not_for_windows[@]}"; do
        printf '  %-18s not in the Windows build: %s\n' "${entry%%|*}" "${entry#*|}" >&2
    done
    wine_env
    start_xvfb
    # One Wine server for the whole run instead of one per test.
    wineserver -p30
    local status=0
    # A program that stops under Wine (a crash dialog no one closes) fails
    # its test instead of holding up the run.
    (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 1200 -E "$regex") ||
        status=$?
    wineserver -k || true
    stop_xvfb
    ((status == 0)) || die "tests failed under Wine (build-windows/Testing/Temporary/LastTest.log)"
    touch "$passed"
}

# The DLLs a Windows binary imports that we ship: Qt's and MinGW's runtime;
# the system's own (KERNEL32, USER32 …) are not found here and stay out.
ship_dll()
{
    local name=$1 dir found='' lower
    lower=${name,,}
    [[ -n ${shipped[$lower]:-} ]] && return 0
    for dir in "$qt_prefix/bin" "${mingw_runtime[@]}"; do
        found=$(find "$dir" -maxdepth 1 -iname "$name" -print -quit)
        [[ -n $found ]] && break
    done
    [[ -n $found ]] || return 0
    shipped[$lower]=1
    install -m 644 "$found" "$stage/"
    ship_imports "$found"
}

ship_imports()
{
    local dll
    while read -r dll; do
        ship_dll "$dll"
    done < <("$target-objdump" -p "$1" | sed -n 's/^[[:space:]]*DLL Name: //p')
}

# The portable folder: the program, Qt's DLLs and only the plugins it loads
# (the Windows platform, the Vista style, SVG pictures and icons), MinGW's
# runtime, Qt's catalogues for our languages and every licence.
make_stage()
{
    rm -rf "$stage"
    mkdir -p "$stage"
    declare -gA shipped=()
    # Qt puts a Windows build's programs at the top of the tree, beside their DLLs.
    install -m 755 "$build/voltaro4.exe" "$stage/"
    ship_imports "$stage/voltaro4.exe"
    local plugin language
    for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll \
        imageformats/qsvg.dll iconengines/qsvgicon.dll; do
        [[ -f $qt_prefix/plugins/$plugin ]] || die "Qt for Windows lacks the plugin $plugin"
        install -D -m 644 "$qt_prefix/plugins/$plugin" "$stage/$plugin"
        ship_imports "$qt_prefix/plugins/$plugin"
    done
    # strip stamps each file with the time of day unless told a time: the last
    # commit's, so that an unchanged build packs the same bytes and is not packed again.
    SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$repo" log -1 --format=%ct 2>/dev/null || echo 0)} \
        "$target-strip" --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll
    mkdir -p "$stage/translations"
    for language in "${languages[@]}"; do
        install -m 644 "/usr/share/qt6/translations/qtbase_$language.qm" "$stage/translations/"
    done
    # The DLLs lie beside the program, not in a Qt prefix: say where the rest is.
    printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n' >"$stage/qt.conf"
    install -m 644 "$repo/LICENSE" "$stage/LICENSE.txt"
    mkdir -p "$stage/licenses"
    install -m 644 "$repo/resources/fonts/LICENSE" "$stage/licenses/DejaVu-fonts.txt"
    install -m 644 "$qt_notices/SOURCE.txt" "$stage/licenses/Qt.txt"
    install -m 644 "$qt_notices/LGPL-3.0-only.txt" "$qt_notices/GPL-3.0-only.txt" "$stage/licenses/"
    install -m 644 "$qt_notices/qtbase-copyright.txt" "$stage/licenses/Qt-base-copyright.txt"
    install -m 644 /usr/share/doc/mingw-w64-common/copyright "$stage/licenses/MinGW-w64-runtime.txt"
    install -m 644 /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licenses/GCC-runtime.txt"
}

# The installer's file lists: what to install and, in reverse, what to remove.
# shellcheck disable=SC2016,SC1003 # $INSTDIR is NSIS's, and its paths take backslashes
nsis_lists()
{
    local files=$1 unfiles=$2 dir file
    : >"$files"
    : >"$unfiles"
    while read -r dir; do
        printf 'SetOutPath "$INSTDIR%s"\n' "${dir:+\\${dir//\//\\}}" >>"$files"
        while read -r file; do
            printf 'File "%s"\n' "$stage/${dir:+$dir/}$file" >>"$files"
            printf 'Delete "$INSTDIR\\%s"\n' "$(tr / '\\' <<<"${dir:+$dir/}$file")" >>"$unfiles"
        done < <(cd "$stage/$dir" && find . -maxdepth 1 -type f -printf '%P\n' | sort)
    done < <(cd "$stage" && find . -type d -printf '%P\n' | sort)
    while read -r dir; do
        printf 'RMDir "$INSTDIR\\%s"\n' "${dir//\//\\}" >>"$unfiles"
    done < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r)
    printf 'SetOutPath "$INSTDIR"\n' >>"$files"
}

step_package()
{
    local version name zip setup
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
    [[ -n $version ]] || die "no project version in $build/CMakeCache.txt"
    name=voltaro4-$version-windows-x64
    zip=$build/$name.zip
    setup=$build/voltaro4-$version-setup.exe
    stage=$build/package/$name
    local fresh=$build/package/$name.new
    stage=$fresh
    make_stage
    # Unchanged contents: the zip and the installer made from them stand.
    if [[ -f $zip && -f $setup && -d $build/package/$name ]] && diff -rq "$fresh" "$build/package/$name" >/dev/null; then
        rm -rf "$fresh"
        say "the zip and the installer are up to date"
    else
        rm -rf "$build/package/$name"
        mv "$fresh" "$build/package/$name"
        stage=$build/package/$name
        say "packing $zip"
        rm -f "$zip"
        (cd "$build/package" && zip -q -r -9 -X "$zip.part" "$name") && mv "$zip.part" "$zip"
        say "making the installer $setup"
        nsis_lists "$build/package/files.nsh" "$build/package/unfiles.nsh"
        makensis -V2 -NOCD \
            -DVERSION="$version" -DVERSION4="$version.0" -DSTAGE="$stage" \
            -DFILES="$build/package/files.nsh" -DUNFILES="$build/package/unfiles.nsh" \
            -DICON="$repo/resources/icon/voltaro4.ico" -DOUTFILE="$setup.part" \
            "$repo/resources/windows/voltaro4.nsi"
        mv "$setup.part" "$setup"
    fi
    say "made $(du -h "$zip" | cut -f1) $zip"
    say "made $(du -h "$setup" | cut -f1) $setup"
}

main()
{
    step_packages
    step_qt
    ((qt_only)) && { say "Qt for Windows is in $qt_prefix"; return 0; }
    step_qt_translations
    step_configure
    step_build
    if ((run_tests)); then
        step_tests
    else
        say "tests skipped (--no-tests)"
    fi
    step_package
}

# One compound command, parsed whole before it runs, so that editing the
# script cannot change a run in progress (bash reads a script as it goes).
{
    main "$@"
    exit $?
}
