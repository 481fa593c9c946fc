#!/usr/bin/env bash
# Renders voltaro4.svg to the PNG sizes the desktop/installer use and packs them into voltaro4.ico.
# Run it again after editing the SVG; the outputs are committed so builds don't need librsvg.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

SIZES=(256 128 64 48 32 16)

if ! command -v rsvg-convert >/dev/null 2>&1; then
    if ((EUID == 0)); then
        as_root=()
    elif command -v sudo >/dev/null 2>&1; then
        as_root=(sudo)
    else
        echo "render-icons: rsvg-convert not found; install it as root: apt-get update && apt-get install -y librsvg2-bin" >&2
        exit 1
    fi
    echo "render-icons: installing librsvg2-bin" >&2
    "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=300 update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 install -y librsvg2-bin
fi
if ! command -v python3 >/dev/null 2>&1; then
    echo "render-icons: python3 is needed to write the .ico (apt-get install -y python3)" >&2
    exit 1
fi

pngs=()
for size in "${SIZES[@]}"; do
    rsvg-convert --width="$size" --height="$size" --keep-aspect-ratio \
        --output="voltaro4-$size.png" voltaro4.svg
    pngs+=("voltaro4-$size.png")
done

# Every entry is stored as PNG (supported since Windows Vista, and by windres). Written here
# rather than with an image tool so the bytes depend only on the PNGs.
python3 - voltaro4.ico "${pngs[@]}" <<'PY'
import struct
import sys

out, paths = sys.argv[1], sys.argv[2:]
images = []
for path in paths:
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n" or data[12:16] != b"IHDR":
        sys.exit(f"render-icons: {path} is not a PNG")
    width, height = struct.unpack(">II", data[16:24])
    if width > 256 or height > 256:
        sys.exit(f"render-icons: {path} is larger than 256 px")
    images.append((width, height, data))

header = struct.pack("<HHH", 0, 1, len(images))  # reserved, type 1 = icon, count
offset = len(header) + 16 * len(images)
entries, blobs = b"", b""
for width, height, data in images:
    # A 0 in the width/height byte means 256; planes 1, 32 bits per pixel.
    entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
    blobs += data
    offset += len(data)
with open(out, "wb") as f:
    f.write(header + entries + blobs)
PY

echo "render-icons: wrote ${pngs[*]} voltaro4.ico"
