# Shared set-up for run.sh and test.sh: make sure the build tools are installed,
# then configure (once) and build the Release tree in build/.
# Sourced, not executed: it relies on the caller's `set -euo pipefail` and cwd (the repo root).
# test.sh sets, before sourcing: VOLTARO4_WITH_TEST_TOOLS=1 to install the test tools too,
# and VOLTARO4_BUILD_DIR / VOLTARO4_CMAKE_ARGS (an array) for another build tree.
# run.sh sets VOLTARO4_BUILD_TARGET=voltaro4 to build only the program, not every test.

VOLTARO4_PACKAGES=(
    cmake
    g++
    qt6-base-dev
    qt6-base-dev-tools
    qt6-base-private-dev
    qt6-svg-dev
    qt6-qpa-plugins
    qt6-wayland
    libgl-dev
    qt6-tools-dev
    qt6-l10n-tools
    qt6-translations-l10n
)

# Only the tests need these: the install check validates the desktop entry and
# the AppStream metainfo with them, the layout checks run again on desktops
# that prefer the Noto faces, and the program runs once under a headless
# Wayland compositor; Python reads the include graph to check that each
# folder includes only the layers below it. run.sh does without.
VOLTARO4_TEST_PACKAGES=(
    desktop-file-utils
    appstream
    fonts-noto-core
    fonts-noto-mono
    weston
    python3
)

# Prints the packages from "$@" that dpkg does not report as installed.
voltaro4_missing_packages()
{
    local pkg status
    for pkg in "$@"; do
        status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
        if [[ "$status" != "install ok installed" ]]; then
            printf '%s\n' "$pkg"
        fi
    done
}

# Installs "$@" if any are missing: as root directly, else through sudo, else explains and exits 1.
voltaro4_ensure_packages()
{
    local -a missing
    mapfile -t missing < <(voltaro4_missing_packages "$@")
    ((${#missing[@]} == 0)) && return 0

    local -a as_root=()
    if ((EUID != 0)); then
        if command -v sudo >/dev/null 2>&1; then
            as_root=(sudo)
        else
            echo "voltaro4: missing Debian packages: ${missing[*]}" >&2
            echo "voltaro4: install them as root: apt-get update && apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi

    echo "voltaro4: installing ${missing[*]}" >&2
    # Another apt run may hold the dpkg lock for a while; wait for it rather than fail.
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=300 update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 install -y "${missing[@]}"
}

voltaro4_build()
{
    local dir=${VOLTARO4_BUILD_DIR:-build}
    local -a args=(-DCMAKE_BUILD_TYPE=Release)
    if [[ -n "${VOLTARO4_CMAKE_ARGS+set}" ]]; then
        args=("${VOLTARO4_CMAKE_ARGS[@]}")
    fi
    # Configure only once: later builds re-run cmake by themselves when CMakeLists change.
    # A first configure that failed leaves a cache but no Makefile/build.ninja, which
    # `cmake --build` cannot recover from, so configure again in that case too.
    if [[ ! -f "$dir/CMakeCache.txt" ]] || [[ ! -f "$dir/Makefile" && ! -f "$dir/build.ninja" ]]; then
        cmake -S . -B "$dir" "${args[@]}"
    fi
    local -a target=()
    if [[ -n "${VOLTARO4_BUILD_TARGET:-}" ]]; then
        target=(--target "$VOLTARO4_BUILD_TARGET")
    fi
    cmake --build "$dir" -j"$(nproc)" "${target[@]}"
}

if [[ "${VOLTARO4_WITH_TEST_TOOLS:-0}" == 1 ]]; then
    voltaro4_ensure_packages "${VOLTARO4_PACKAGES[@]}" "${VOLTARO4_TEST_PACKAGES[@]}"
else
    voltaro4_ensure_packages "${VOLTARO4_PACKAGES[@]}"
fi
voltaro4_build
