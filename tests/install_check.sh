#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build tree into a scratch DESTDIR under /usr, as a distribution
# package would, and checks what a desktop sees: the program, a launcher entry
# and AppStream metainfo that their validators accept, and the icon in every
# size of the hicolor theme under the same id.
# Usage: install_check.sh <build dir> <program version> <languages...>
set -euo pipefail

usage="usage: install_check.sh <build dir> <program version> <languages...>"
build=${1:?$usage}
version=${2:?$usage}
shift 2
languages=("$@")
id=io.github.voltaro4.Voltaro4

for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "install_check: $tool not found (Debian packages desktop-file-utils, appstream; ./test.sh installs them)" >&2
        exit 1
    fi
done

destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT
DESTDIR="$destdir" cmake --install "$build" --prefix /usr >/dev/null
root="$destdir/usr"

failures=0
fail()
{
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

[[ -x "$root/bin/voltaro4" ]] || fail "bin/voltaro4 missing or not executable"

desktop="$root/share/applications/$id.desktop"
metainfo="$root/share/metainfo/$id.metainfo.xml"
[[ -f "$desktop" ]] || fail "share/applications/$id.desktop missing"
[[ -f "$metainfo" ]] || fail "share/metainfo/$id.metainfo.xml missing"
[[ -f "$root/share/icons/hicolor/scalable/apps/$id.svg" ]] || fail "scalable icon missing"
[[ -f "$root/share/doc/voltaro4/copyright" ]] || fail "share/doc/voltaro4/copyright missing"
[[ -f "$root/share/doc/voltaro4/LICENSE.DejaVu" ]] || fail "share/doc/voltaro4/LICENSE.DejaVu (licence of the built-in faces) missing"

# Each PNG must really be of the size its folder names, or the theme picks a
# blurred or clipped picture. Width and height are the big-endian words at
# bytes 16..23 of the IHDR chunk.
for size in 16 32 48 64 128 256; do
    png="$root/share/icons/hicolor/${size}x${size}/apps/$id.png"
    if [[ ! -f "$png" ]]; then
        fail "icon ${size}x${size} missing"
        continue
    fi
    read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
    width=$((((w0 * 256 + w1) * 256 + w2) * 256 + w3))
    height=$((((h0 * 256 + h1) * 256 + h2) * 256 + h3))
    ((width == size && height == size)) || fail "icon ${size}x${size} is ${width}x${height}"
done

if [[ -f "$desktop" ]]; then
    # desktop-file-validate exits 0 on mere warnings and hints; a clean file prints nothing.
    if ! out=$(desktop-file-validate "$desktop" 2>&1) || [[ -n "$out" ]]; then
        fail "desktop-file-validate: $out"
    fi
    # The launcher must start the installed program and show the installed icon.
    grep -qx "Exec=voltaro4" "$desktop" || fail "Exec is not the installed voltaro4"
    grep -qx "Icon=$id" "$desktop" || fail "Icon is not $id"
    # A student's menu names and describes the program in the program's languages.
    for lang in "${languages[@]}"; do
        for key in GenericName Comment Keywords; do
            grep -q "^$key\[$lang\]=." "$desktop" || fail "desktop entry has no $key[$lang]"
        done
    done
fi

if [[ -f "$metainfo" ]]; then
    if ! out=$(appstreamcli validate --no-net "$metainfo" 2>&1); then
        fail "appstreamcli validate: $out"
    fi
    # The validator takes these as optional, but software centres hide or flag
    # an application without them; and the newest release must be this version.
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
    grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "metainfo has no OARS content rating"
    grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no default screenshot"
    # Every English summary, paragraph, item and caption has its twin in each language.
    for lang in "${languages[@]}"; do
        for tag in summary p li caption; do
            english=$(grep -c "<$tag>" "$metainfo" || true)
            translated=$(grep -c "<$tag xml:lang=\"$lang\">" "$metainfo" || true)
            ((english == translated)) ||
                fail "metainfo has $translated <$tag> in $lang for $english in English"
        done
    done
    # French sets a narrow no-break space before : ; ? and ! (as the catalogue
    # does); a plain or wide one lets the sign wrap onto a line of its own.
    if LC_ALL=C grep -E 'xml:lang="fr"' "$metainfo" | LC_ALL=C grep -E $'( |\xc2\xa0)[:;?!]'; then
        fail "a French metainfo line has a plain space before : ; ? or !"
    fi
    # The installed tree as a whole: the metainfo's launchable must name the
    # installed desktop entry.
    if ! out=$(appstreamcli validate-tree --no-net "$destdir" 2>&1); then
        fail "appstreamcli validate-tree: $out"
    fi
fi

if ((failures > 0)); then
    echo "install_check: $failures failure(s)" >&2
    exit 1
fi
echo "install_check: installed files present and valid"
