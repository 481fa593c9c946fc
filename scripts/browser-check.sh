#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the browser build (scripts/browser.sh) in headless Chromium; screenshots go to build-browser/check/.
#
# Serves build-browser/ on the loopback address only, opens the program as a
# student would (browser-check.mjs says what is checked) and the bare Qt
# program that browser.sh built beside it, for the time to the first frame.
# Brings Debian's chromium and playwright-core (into the cache) when missing.
# Usage: scripts/browser-check.sh [FOLDER]   (default: the newest build-browser/voltaro4-*-web)
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${VOLTARO4_BROWSER_CACHE:-$HOME/.cache/voltaro4-browser}
tools=$cache/check-tools
playwright_version=1.65.1
out=${VOLTARO4_CHECK_OUT:-$repo/build-browser/check}

folder=${1:-}
if [[ -z "$folder" ]]; then
    folder=$(ls -d "$repo"/build-browser/voltaro4-*-web 2>/dev/null | sort -V | tail -n 1 || true)
fi
if [[ -z "$folder" || ! -f "$folder/index.html" ]]; then
    echo "browser-check.sh: no build to check; run scripts/browser.sh first" >&2
    exit 1
fi
folder=$(cd "$folder" && pwd)
served=$(dirname "$folder")

if [[ ! -x /usr/bin/chromium ]]; then
    if ((EUID != 0)); then
        echo "browser-check.sh: Debian's chromium is missing: apt-get install chromium" >&2
        exit 1
    fi
    apt-get -o DPkg::Lock::Timeout=300 update
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends chromium
fi
if [[ ! -f "$tools/node_modules/playwright-core/package.json" ]]; then
    mkdir -p "$tools"
    [[ -f "$tools/package.json" ]] || echo '{"private": true}' >"$tools/package.json"
    npm install --prefix "$tools" --no-audit --no-fund "playwright-core@$playwright_version"
fi

# A free port on the loopback address.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$out"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$served" >"$out/server.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in {1..50}; do
    python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
    sleep 0.1
done

floor_url=
if [[ -f "$served/floor/qtfloor.html" ]]; then
    floor_url="http://127.0.0.1:$port/floor/qtfloor.html"
else
    echo "browser-check.sh: no build-browser/floor/ (browser.sh builds it when ../shared/perf/floor exists); no floor to compare the start with"
fi

node "$repo/scripts/browser-check.mjs" --tools="$tools" --folder="$folder" --out="$out" \
    --url="http://127.0.0.1:$port/$(basename "$folder")/index.html" --floor="$floor_url"
