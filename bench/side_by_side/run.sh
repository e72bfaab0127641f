#!/usr/bin/env bash
# Times the client and another 2D engine on Lua side by side, as whole processes in one window of 1280 x 720 under the
# same X server and software OpenGL: processor time per frame for a screen that does not change and for 1,000 sprites
# moved from Lua. The other engine is timed when its `love` command is installed. Without a display it starts Xvfb.
#
#   bench/side_by_side/run.sh [FRAMES]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
frames=${1:-600}
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -z "${xvfb:-}" ] || kill "$xvfb"' EXIT

if [ -z "${DISPLAY:-}" ]; then
    command -v Xvfb >/dev/null || { echo "Needs a display, or Xvfb to make one" >&2; exit 2; }
    Xvfb :97 -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=:97
    sleep 1
fi
export LIBGL_ALWAYS_SOFTWARE=1

"$root/dev" build zib zib-pack >/dev/null
bin=$root/build/release/bin
"$bin/zib-pack" package "$here/zib" "$work/package" >/dev/null

# Prints the processor milliseconds per frame of a command that runs `frames` frames.
per_frame() {
    /usr/bin/time -o "$work/time" -f '%U %S' "$@" >/dev/null 2>&1
    awk -v n="$frames" '{ printf "%8.2f ms", 1000 * ($1 + $2) / n }' "$work/time"
}

printf '%-10s %12s %12s\n' scene zib other
for scene in static sprites; do
    rm -rf "$work/data"
    zib=$(BENCH_SCENE=$scene per_frame "$bin/zib" --package "$work/package" --data "$work/data" --frames "$frames")
    other="      -"
    if command -v love >/dev/null; then
        other=$(BENCH_SCENE=$scene BENCH_FRAMES=$frames per_frame love "$here/other")
    fi
    printf '%-10s %12s %12s\n' "$scene" "$zib" "$other"
done
