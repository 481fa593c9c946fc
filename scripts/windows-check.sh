#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the Windows build as a user meets it: the unzipped folder and the
# installed program, each in a fresh Wine prefix on a private Xvfb display,
# with Qt's Windows platform. Driven by mouse and keys through xdotool: the
# main window and its title, each circuit window, a click on a switch lights
# its LED, step mode's timing diagram, the exercises window, German from the
# display language, a dense screen (QT_SCALE_FACTOR=2), a clean exit; then
# the installer's Start-menu entry and uninstaller.
#
#   scripts/windows-check.sh [SCREENSHOT-FOLDER]
#
# Run scripts/windows.sh first. Screenshots go to build-windows/check/ unless
# a folder is given; look at them.

# "test && pass … || fail …" is meant: pass never fails.
# shellcheck disable=SC2015
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$repo/build-windows
out=${1:-$build/check}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[[ -n $version ]] || { echo "windows-check.sh: no Windows build in $build: run scripts/windows.sh first" >&2; exit 2; }
zip=$build/voltaro4-$version-windows-x64.zip
setup=$build/voltaro4-$version-setup.exe
for file in "$zip" "$setup"; do
    [[ -f $file ]] || { echo "windows-check.sh: $file is missing: run scripts/windows.sh first" >&2; exit 2; }
done
for tool in wine xdotool import Xvfb localedef unzip python3; do
    command -v "$tool" >/dev/null ||
        { echo "windows-check.sh: needs $tool (Debian: wine, xdotool, imagemagick, xvfb, locales, unzip)" >&2; exit 2; }
done

main_title='Logic gates application: Binary subtractors'
# The circuits: main window button, .ui, window title, a switch and its LED.
circuits=(
    "btSubtractor1h subtractor1h 1-bit-half-subtractor imSwitchA shLedA"
    "btSubtractor1f subtractor1f 1-bit-full-subtractor imSwitchA shLedA"
    "btSubtractor4f subtractor4f 4-bit-full-subtractor imSwitchA1 shLedA1"
    "btAddSub4f addsub4f 4-bit-full-adder-subtractor imSwitchA1 shLedA1"
)

work=$(mktemp -d /tmp/voltaro4-check.XXXXXX)
mkdir -p "$out"
rm -f "$out"/*.png
failures=0
xvfb_pid=
program_pid=

say() { printf '== %s\n' "$*"; }
pass() { printf '   ok: %s\n' "$*"; }
fail() { printf '   FAILED: %s\n' "$*"; failures=$((failures + 1)); }

cleanup()
{
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null
    [[ -n ${WINEPREFIX:-} ]] && wineserver -k 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
    return 0
}
trap cleanup EXIT

start_xvfb()
{
    if [[ -n $xvfb_pid ]]; then
        [[ -z ${WINEPREFIX:-} ]] || wineserver -k 2>/dev/null || true
        kill "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    local fifo=$work/displayfd display
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    read -r -t 15 display <"$fifo" || true
    [[ -n $display ]] || { echo "windows-check.sh: Xvfb did not start" >&2; exit 1; }
    export DISPLAY=:$display
}

# A fresh Windows for each copy of the program, with nothing installed.
new_prefix()
{
    [[ -z ${WINEPREFIX:-} ]] || wineserver -k 2>/dev/null || true
    export WINEPREFIX=$work/$1 WINEDEBUG=err+all,fixme-all
    export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
    wineboot --init >/dev/null 2>&1 || true
    wineserver --wait
}

# The widget `name`'s rectangle in a window description: x y width height.
ui_rect()
{
    python3 - "$repo/$1" "$2" <<'EOF'
import sys
import xml.etree.ElementTree as ET
for widget in ET.parse(sys.argv[1]).getroot().iter("widget"):
    if widget.get("name") == sys.argv[2]:
        rect = widget.find("property[@name='geometry']/rect")
        print(*(rect.find(k).text for k in ("x", "y", "width", "height")))
        break
EOF
}

# The main window's client area below its menu bar, as designed: width height.
client_size()
{
    python3 - "$repo/app/subtractors.ui" <<'EOF'
import sys
import xml.etree.ElementTree as ET
size = ET.parse(sys.argv[1]).getroot().find("widget/property[@name='clientSize']/size")
print(size.findtext("width"), size.findtext("height"))
EOF
}

# The first visible window whose title matches, waited for up to $2 seconds.
find_window()
{
    local pattern=$1 seconds=${2:-60} id deadline
    deadline=$((SECONDS + seconds))
    while ((SECONDS < deadline)); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1 || true)
        [[ -n $id ]] && { printf '%s\n' "$id"; return 0; }
        sleep 0.2
    done
    return 1
}

gone()
{
    local pattern=$1 deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# X, Y, WIDTH, HEIGHT of a window on the screen.
window_geometry()
{
    # shellcheck disable=SC2034 # set by the eval
    local X Y WIDTH HEIGHT WINDOW SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    printf '%s %s %s %s\n' "$X" "$Y" "$WIDTH" "$HEIGHT"
}

shot()
{
    import -window root "$out/$1.png"
}

# How many colours a small square around a point has: an LED that is lit is
# filled solid, a dark one is hatched.
colours_at()
{
    import -window root -crop "9x9+$(($1 - 4))+$(($2 - 4))" txt:- | tail -n +2 |
        awk '{print $3}' | sort -u | wc -l
}

click() { xdotool mousemove "$1" "$2" click 1; }

# Centre of widget `name` of `ui`, in a window at X Y whose client area
# starts `top` pixels down (below the menu bar), at `scale`.
centre_of()
{
    local ui=$1 name=$2 x=$3 y=$4 top=$5 scale=${6:-1} rx ry rw rh
    read -r rx ry rw rh < <(ui_rect "$ui" "$name")
    printf '%s %s\n' "$((x + (rx + rw / 2) * scale))" "$((y + top + (ry + rh / 2) * scale))"
}

launch()
{
    local exe=$1 log=$2
    shift 2
    env "$@" wine "$exe" >"$log" 2>&1 &
    program_pid=$!
}

# File > Exit, as a user leaves; the program must end by itself with status 0
# and leave no error dialog behind.
exit_program()
{
    local main=$1 log=$2 label=$3 x y w h status=0
    read -r x y w h < <(window_geometry "$main")
    click $((x + 20)) $((y + 10))
    sleep 0.5
    xdotool key Down Return
    local deadline=$((SECONDS + 30))
    while kill -0 "$program_pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.2; done
    if kill -0 "$program_pid" 2>/dev/null; then
        fail "$label: still running 30 s after File > Exit"
        shot "$label-exit-hangs"
        kill "$program_pid"
        program_pid=
        return
    fi
    wait "$program_pid" || status=$?
    program_pid=
    ((status == 0)) && pass "$label: File > Exit ends the program with status 0" ||
        fail "$label: exit status $status"
    if xdotool search --onlyvisible --name 'Program Error|wine|Wine' >/dev/null 2>&1; then
        shot "$label-error-dialog"
        fail "$label: a Wine error dialog is showing"
    elif grep -qE 'Unhandled exception|err:seh|Unhandled page fault|Backtrace' "$log"; then
        fail "$label: Wine reports a crash (see $log)"
    else
        pass "$label: no Wine error dialog, no crash reported"
    fi
}

# The main window, then every circuit window: a click lights its LED, Ctrl+T
# opens the timing diagram, Ctrl+E the exercises; each closed by its Close button.
check_program()
{
    local exe=$1 label=$2 log=$work/$2.log main x y w h top entry
    launch "$exe" "$log"
    if ! main=$(find_window "^$main_title\$" 90); then
        fail "$label: no main window titled \"$main_title\" (log: $(tail -n 3 "$log"))"
        return
    fi
    pass "$label: main window \"$main_title\""
    sleep 1
    shot "$label-main"
    read -r x y w h < <(window_geometry "$main")
    top=$((h - $(client_size | cut -d' ' -f2)))
    for entry in "${circuits[@]}"; do
        local button ui title switch led bx by win cx cy ww sx sy lx ly before after
        read -r button ui title switch led <<<"$entry"
        read -r bx by < <(centre_of app/subtractors.ui "$button" "$x" "$y" "$top")
        click "$bx" "$by"
        if ! win=$(find_window "^$title\$" 30); then
            fail "$label: $title did not open"
            shot "$label-$ui-missing"
            continue
        fi
        sleep 1
        read -r cx cy ww _ < <(window_geometry "$win")
        read -r sx sy < <(centre_of "circuits/$ui.ui" "$switch" "$cx" "$cy" 0)
        read -r lx ly < <(centre_of "circuits/$ui.ui" "$led" "$cx" "$cy" 0)
        before=$(colours_at "$lx" "$ly")
        click "$sx" "$sy"
        sleep 1
        after=$(colours_at "$lx" "$ly")
        shot "$label-$ui"
        if ((before > 1 && after == 1)); then
            pass "$label: $title opens; a click on $switch lights $led"
        else
            fail "$label: $title: $led shows $before colour(s) before the click on $switch and $after after"
        fi
        xdotool key ctrl+t
        if find_window "^Timing diagram: $title\$" 20 >/dev/null; then
            sleep 1
            shot "$label-$ui-timing"
            pass "$label: Ctrl+T opens the timing diagram"
            # Back to the circuit window, and step mode off again.
            click "$sx" "$((cy + 5))"
            xdotool key ctrl+t
            gone "^Timing diagram: $title\$" || fail "$label: the timing diagram stays after Ctrl+T"
        else
            fail "$label: no timing diagram after Ctrl+T"
            shot "$label-$ui-no-timing"
        fi
        click "$sx" "$((cy + 5))"
        xdotool key ctrl+e
        if find_window "^Exercises: $title\$" 20 >/dev/null; then
            sleep 1
            shot "$label-$ui-exercises"
            pass "$label: Ctrl+E opens the exercises"
        else
            fail "$label: no exercises window after Ctrl+E"
            shot "$label-$ui-no-exercises"
        fi
        local closex closey cw rx ry rw rh
        # The circuit window slides aside, and zooms down, to make room for
        # its companions: its Close button is where its zoom puts it now.
        read -r cx cy cw _ < <(window_geometry "$win")
        read -r rx ry rw rh < <(ui_rect "circuits/$ui.ui" btClose)
        read -r closex closey < <(awk -v x="$cx" -v y="$cy" -v s="$cw" -v w="$ww" \
            -v rx="$rx" -v ry="$ry" -v rw="$rw" -v rh="$rh" \
            'BEGIN { f = s / w; printf "%d %d\n", x + (rx + rw / 2) * f, y + (ry + rh / 2) * f }')
        click "$closex" "$closey"
        gone "^$title\$" || { fail "$label: $title stays open after its Close button"; shot "$label-$ui-stays"; }
    done
    exit_program "$main" "$log" "$label"
}

# A text's German translation, from the program's own catalogue.
tr_de()
{
    python3 - "$repo/translations/voltaro4_de.ts" "$1" <<'EOF'
import sys
import xml.etree.ElementTree as ET
for message in ET.parse(sys.argv[1]).getroot().iter("message"):
    if message.findtext("source") == sys.argv[2]:
        print(message.findtext("translation"))
        break
EOF
}

# German from the display language; Qt's own catalogue translates the
# message box buttons (Start over asks first, with Ja and Nein).
check_german()
{
    local exe=$1 log=$work/german.log main x y w h top title exercises bx by win cx cy sx sy ex ey
    mkdir -p "$work/locales"
    localedef -i de_DE -f UTF-8 "$work/locales/de_DE.UTF-8" 2>/dev/null || [[ -d $work/locales/de_DE.UTF-8 ]]
    launch "$exe" "$log" LOCPATH="$work/locales" LANG=de_DE.UTF-8
    local main_title_de
    main_title_de=$(tr_de "$main_title")
    if ! main=$(find_window "^$main_title_de\$" 90); then
        fail "german: no main window titled \"$main_title_de\""
        shot german-main
        return
    fi
    sleep 1
    shot german-main
    pass "german: the main window is titled \"$main_title_de\""
    read -r x y w h < <(window_geometry "$main")
    top=$((h - $(client_size | cut -d' ' -f2)))
    title=$(tr_de 1-bit-half-subtractor)
    read -r bx by < <(centre_of app/subtractors.ui btSubtractor1h "$x" "$y" "$top")
    click "$bx" "$by"
    if ! win=$(find_window "^$title\$" 30); then
        fail "german: no window \"$title\""
        exit_program "$main" "$log" german
        return
    fi
    sleep 1
    read -r cx cy _ _ < <(window_geometry "$win")
    read -r sx sy < <(centre_of circuits/subtractor1h.ui imSwitchA "$cx" "$cy" 0)
    click "$sx" "$((cy + 5))"
    xdotool key ctrl+e
    exercises=$(tr_de 'Exercises: %1')
    exercises=${exercises//%1/$title}
    if win=$(find_window "^$exercises\$" 20); then
        # One try, then Start over, which asks first.
        click "$sx" "$sy"
        sleep 1
        read -r ex ey _ _ < <(window_geometry "$win")
        read -r bx by < <(centre_of exercises/exercisewindow.ui btRestart "$ex" "$ey" 0)
        click "$bx" "$by"
        if find_window "^$(tr_de 'Start over')\$" 20 >/dev/null; then
            sleep 1
            shot german-start-over
            pass "german: Start over asks (look at german-start-over.png: Ja / Nein)"
            xdotool key Escape
        else
            fail "german: Start over did not ask"
            shot german-no-question
        fi
    else
        fail "german: no window \"$exercises\""
    fi
    shot german-half-subtractor
    read -r bx by < <(centre_of circuits/subtractor1h.ui btClose "$cx" "$cy" 0)
    click "$bx" "$by"
    gone "^$title\$" || fail "german: $title stays open"
    exit_program "$main" "$log" german
}

# A dense screen: the program drawn at twice the size, not stretched.
check_dense()
{
    local exe=$1 log=$work/dense.log main x y w h designed_w
    # Wine hands Windows programs no QT_* variable unless it is named WINEQT_*.
    launch "$exe" "$log" WINEQT_SCALE_FACTOR=2
    # Four times the pixels on a fresh display: slow under Wine on a busy machine.
    if ! main=$(find_window "^$main_title\$" 240); then
        fail "dense: no main window"
        return
    fi
    sleep 1
    shot dense-main
    read -r x y w h < <(window_geometry "$main")
    designed_w=$(client_size | cut -d' ' -f1)
    if ((w == 2 * designed_w)); then
        pass "dense: the main window is $w px wide, twice its designed $designed_w"
    else
        fail "dense: the main window is $w px wide, not twice $designed_w"
    fi
    exit_program "$main" "$log" dense
}

say "the portable zip: $zip"
start_xvfb 1920x1080x24
new_prefix zip
unzip -q "$zip" -d "$work/unzipped"
portable=$(find "$work/unzipped" -name voltaro4.exe | head -n1)
check_program "$portable" zip
check_german "$portable"
start_xvfb 3840x2160x24
check_dense "$portable"

say "the installer: $setup"
start_xvfb 1920x1080x24
new_prefix installed
wine "$setup" /S >"$work/setup.log" 2>&1 && pass "silent per-user install" || fail "the installer failed"
wineserver --wait
installed=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Voltaro4
[[ -f $installed/voltaro4.exe ]] && pass "installed into %LOCALAPPDATA%\\Programs\\Voltaro4" ||
    fail "no voltaro4.exe in $installed"
[[ -f "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Voltaro4.lnk" ]] &&
    pass "Start-menu entry" || fail "no Start-menu entry"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Voltaro4'
if wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r' | grep -qE "DisplayVersion +REG_SZ +$version\$"; then
    pass "listed among the installed programs (HKCU), version $version"
else
    fail "no uninstall entry with version $version under $uninstall_key"
fi
check_program "$installed/voltaro4.exe" installed
wine "$installed/uninstall.exe" /S >/dev/null 2>&1 || true
# The uninstaller runs from a copy of itself and returns at once.
deadline=$((SECONDS + 30))
while [[ -e $installed ]] && ((SECONDS < deadline)); do sleep 0.5; done
[[ ! -e $installed ]] && ! wine reg query "$uninstall_key" >/dev/null 2>&1 &&
    pass "the uninstaller removes the folder and the entry" || fail "the uninstaller left $installed or its entry"

say "screenshots in $out"
ls "$out"
if ((failures > 0)); then
    say "$failures check(s) FAILED"
    exit 1
fi
say "every check passed"
