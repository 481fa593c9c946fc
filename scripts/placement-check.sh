#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks where a circuit window and its companions (exercises, timing
# diagram) stand under a real window manager: openbox on a private Xvfb
# display of 1920x1080, 1366x768 and 1280x720. For each circuit it opens the
# exercises and step mode in both orders from the circuit window (and once
# more from the command line, `voltaro4 --exercises SET`, then step mode),
# driven by keys through xdotool, and checks with xwininfo and xprop that
# every frame, title bar included, is on the screen, that the circuit's zoom
# never grows as a companion opens, and that each companion is transient for
# its circuit window. A screenshot of each case goes to the folder; look at
# them. Whether a companion covers a switch is tst_placement's to check.
#
#   scripts/placement-check.sh [SCREENSHOT-FOLDER]   (default /tmp/placement-check)
#
# Builds the program as run.sh does; brings Xvfb, openbox, xdotool, x11-utils
# and imagemagick when missing. Not part of .ci/run.

# "test && pass … || fail …" is meant: pass never fails.
# shellcheck disable=SC2015
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=${1:-/tmp/placement-check}
cd "$repo"
# shellcheck disable=SC2034 # read by setup.sh
VOLTARO4_BUILD_TARGET=voltaro4
# shellcheck source=scripts/setup.sh
source scripts/setup.sh
voltaro4_ensure_packages xvfb openbox xdotool x11-utils imagemagick
program=$repo/build/app/voltaro4

screens=(1920x1080 1366x768 1280x720)
main_title='Logic gates application: Binary subtractors'
# The circuits: the main window's button (in its tab order), the window's
# title and the built-in set of exercises.
circuits=(
    "0 1-bit-half-subtractor half-subtractor"
    "1 1-bit-full-subtractor full-subtractor"
    "2 4-bit-full-subtractor subtractor4"
    "3 4-bit-full-adder-subtractor addsub4"
)
# How the companions are opened: from the circuit window, the exercises or
# the timing diagram first; or the circuit with its exercises from the
# command line, then the timing diagram.
orders=(exercises-timing timing-exercises command-line)

work=$(mktemp -d /tmp/voltaro4-placement.XXXXXX)
mkdir -p "$out"
rm -f "$out"/*.png
failures=0
xvfb_pid=
wm_pid=
program_pid=

say() { printf '== %s\n' "$*"; }
pass() { printf '   ok: %s\n' "$*"; }
fail() { printf '   FAILED: %s\n' "$*"; failures=$((failures + 1)); }

stop_program()
{
    if [[ -n $program_pid ]]; then
        kill "$program_pid" 2>/dev/null || true
        wait "$program_pid" 2>/dev/null || true
        program_pid=
    fi
}

stop_display()
{
    stop_program
    for pid in $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    wm_pid=
    xvfb_pid=
}

cleanup()
{
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Polls `$@` until it succeeds, for about `$timeout` seconds.
timeout=10
until_true()
{
    local tries=$((timeout * 10))
    while ((tries-- > 0)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

start_display()
{
    local size=$1
    # Xvfb picks a free display number and writes it once it is ready.
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    timeout=30 until_true grep -q . "$work/display" ||
        { echo "placement-check.sh: Xvfb did not start" >&2; exit 2; }
    DISPLAY=:$(head -n 1 "$work/display")
    export DISPLAY
    openbox >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    # Openbox announces itself on the root window once it manages windows.
    timeout=30 until_true sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        { echo "placement-check.sh: openbox did not start" >&2; exit 2; }
}

# The visible window of ours titled exactly "$1", once it shows.
window_named()
{
    local id tries=$((timeout * 10))
    while ((tries-- > 0)); do
        id=$(xdotool search --all --onlyvisible --pid "$program_pid" --name "^$1\$" 2>/dev/null |
            head -n 1)
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# "x y width height" of window $1's client area, and of its frame: the
# client area grown by the extents openbox gives in _NET_FRAME_EXTENTS.
client_of()
{
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width/ {w=$NF} /^ *Height/ {h=$NF} END {print x, y, w, h}'
}
frame_of()
{
    local x y w h extents l r t b
    read -r x y w h < <(client_of "$1")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
    [[ -n $extents ]] || extents=0,0,0,0
    IFS=, read -r l r t b <<<"$extents"
    echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# Waits until the windows "$@" stand still: two looks a little apart agree.
settle()
{
    local before now tries=$((timeout * 4))
    before=$(for w in "$@"; do frame_of "$w"; done)
    while ((tries-- > 0)); do
        sleep 0.25
        now=$(for w in "$@"; do frame_of "$w"; done)
        [[ $now == "$before" ]] && return 0
        before=$now
    done
}

key_to()
{
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers "$2"
}

# Every frame on the screen, title bar included.
check_frames()
{
    local what=$1 width height w x y fw fh title frames='' off=0
    shift
    read -r width height < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
    for w in "$@"; do
        title=$(xdotool getwindowname "$w")
        read -r x y fw fh < <(frame_of "$w")
        frames+="${frames:+, }\"$title\" ${fw}x${fh}+$x+$y"
        if ! ((x >= 0 && y >= 0 && x + fw <= width && y + fh <= height)); then
            fail "$what: the frame of \"$title\" is off the ${width}x${height} screen: ${fw}x${fh}+$x+$y"
            off=1
        fi
    done
    ((off)) || pass "$what: frames on screen: $frames"
}

check_transient()
{
    local what=$1 circuit=$2 companion=$3 parent title
    title=$(xdotool getwindowname "$companion")
    parent=$(xprop -id "$companion" WM_TRANSIENT_FOR | sed -n 's/.*window id # *//p')
    [[ -n $parent ]] && (($(printf '%d' "$parent") == circuit)) &&
        pass "$what: \"$title\" transient for its circuit window" ||
        fail "$what: \"$title\" has WM_TRANSIENT_FOR '${parent:-none}', not its circuit window"
}

# Opens companion $2 ("exercises" or "timing") of circuit window $1 and
# checks all of them; the ids of the companions shown so far are in
# `companions`.
open_companion()
{
    local circuit=$1 which=$2 title=$3 what=$4 key name before after companion
    if [[ $which == exercises ]]; then
        key=ctrl+e
        name="Exercises: $title"
    else
        key=ctrl+t
        name="Timing diagram: $title"
    fi
    read -r _ _ before < <(client_of "$circuit" | awk '{print $1, $2, $3 "x" $4}')
    key_to "$circuit" "$key"
    if ! companion=$(window_named "$name"); then
        fail "$what: \"$name\" did not open"
        return 1
    fi
    companions+=("$companion")
    settle "$circuit" "${companions[@]}"
    read -r _ _ after < <(client_of "$circuit" | awk '{print $1, $2, $3 "x" $4}')
    local bw=${before%x*} bh=${before#*x} aw=${after%x*} ah=${after#*x}
    ((aw <= bw && ah <= bh)) &&
        pass "$what: the circuit window grew no larger as \"$name\" opened ($before, then $after)" ||
        fail "$what: the circuit window grew from $before to $after as \"$name\" opened"
    check_frames "$what" "$circuit" "${companions[@]}"
    check_transient "$what" "$circuit" "$companion"
}

run_case()
{
    local size=$1 button=$2 title=$3 set=$4 order=$5
    local what="$size $title $order" circuit main exercises k
    say "$what"
    companions=()
    if [[ $order == command-line ]]; then
        "$program" --exercises "$repo/resources/exercises/$set.txt" >"$work/program.log" 2>&1 &
        program_pid=$!
        if ! circuit=$(window_named "$title") || ! exercises=$(window_named "Exercises: $title"); then
            fail "$what: the circuit window with its exercises did not open"
            stop_program
            return
        fi
        companions=("$exercises")
        settle "$circuit" "${companions[@]}"
        check_frames "$what" "$circuit" "${companions[@]}"
        check_transient "$what" "$circuit" "${companions[0]}"
        open_companion "$circuit" timing "$title" "$what" || true
    else
        "$program" >"$work/program.log" 2>&1 &
        program_pid=$!
        if ! main=$(window_named "$main_title"); then
            fail "$what: the main window did not open"
            stop_program
            return
        fi
        # The main window's buttons, in their tab order from the first.
        xdotool windowactivate --sync "$main" 2>/dev/null || true
        for ((k = 0; k < button; ++k)); do
            xdotool key Tab
        done
        xdotool key space
        if ! circuit=$(window_named "$title"); then
            fail "$what: the circuit window did not open"
            stop_program
            return
        fi
        settle "$circuit"
        check_frames "$what" "$main" "$circuit"
        local first=${order%-*} second=${order#*-}
        open_companion "$circuit" "$first" "$title" "$what" &&
            open_companion "$circuit" "$second" "$title" "$what" || true
    fi
    import -window root "$out/${size}-${title}-${order}.png"
    stop_program
}

export LANGUAGE=en LANG=C.UTF-8 LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR
for size in "${screens[@]}"; do
    start_display "$size"
    for circuit in "${circuits[@]}"; do
        read -r button title set <<<"$circuit"
        for order in "${orders[@]}"; do
            run_case "$size" "$button" "$title" "$set" "$order"
        done
    done
    stop_display
done

echo
echo "Screenshots in $out (look at them)."
if ((failures > 0)); then
    echo "placement-check.sh: $failures check(s) FAILED"
    exit 1
fi
echo "placement-check.sh: all checks passed"
