#!/usr/bin/env bash
# Times the client and another 2D engine on Lua side by side, as whole processes in one window of 1280 x 720 under the
# same X server and software OpenGL: processor time per frame for a screen that does not change, for 1,000 sprites
# moved from Lua, and for one picture switched each frame among 100 and among 10,000; the peak of resident memory; the
# time to start and quit, in a window and off screen; the frames until the first script call and its first template;
# and processor time per frame of the sample's card table. The other engine is timed when its `love` command is
# installed. Without a display it starts Xvfb.
#
#   bench/side_by_side/run.sh [FRAMES]           ZIB_BIN=DIR times the client built there instead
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

[ -n "${ZIB_BIN:-}" ] || "$root/dev" build zib zib-pack >/dev/null
bin=${ZIB_BIN:-$root/build/release/bin}
"$bin/zib-pack" package "$here/zib" "$work/package" >/dev/null
"$bin/zib-pack" package "$root/sample" "$work/sample" >/dev/null
has_other() { command -v love >/dev/null; }

# Runs a command, keeping its output in $work/out and its figures in the last line of $work/time: processor seconds,
# wall seconds and the peak of resident memory in KiB. A failure is reported, and the figures are kept.
measure() {
    /usr/bin/time -o "$work/time" -f '%U %S %e %M' "$@" >"$work/out" 2>&1 || echo "failed: $*" >&2
}
zib() {
    rm -rf "$work/data"
    measure "$bin/zib" --package "${package:-$work/package}" --data "$work/data" "$@"
}
other() { measure love "$here/other"; }
per_frame() { tail -1 "$work/time" | awk -v n="$1" '{ printf "%9.2f ms", 1000 * ($1 + $2) / n }'; }
elapsed() { tail -1 "$work/time" | awk '{ printf "%10.2f s", $3 }'; }
peak() { tail -1 "$work/time" | awk '{ printf "%8.1f MiB", $4 / 1024 }'; }
none() { printf '%12s' -; }

row() { printf '%-28s %12s %12s\n' "$@"; }
row figure zib other
for scene in static sprites switch:100 switch:10000; do
    export BENCH_SCENE=${scene%%:*} BENCH_FRAMES=$frames
    [[ $scene != *:* ]] || export BENCH_IMAGES=${scene#*:}
    zib --frames "$frames"
    ours=$(per_frame "$frames")
    [ "$scene" != static ] || { memory=$(peak); first=$(grep -o 'first call.*' "$work/out" || echo '-'); }
    theirs=$(none)
    if has_other; then
        other
        theirs=$(per_frame "$frames")
        [ "$scene" != static ] || other_memory=$(peak)
    fi
    row "cpu a frame, $scene" "$ours" "$theirs"
done
row "peak memory, windowed" "$memory" "${other_memory:-$(none)}"

# Start and quit: the client quits in the frame in which its first template arrives, the other engine after one frame.
export BENCH_SCENE=static BENCH_FRAMES=1 BENCH_QUIT=1
zib --frames 1000
ours=$(elapsed)
theirs=$(none)
if has_other; then
    other
    theirs=$(elapsed)
fi
row "start and quit, windowed" "$ours" "$theirs"
zib --frames 1000 --headless
row "start and quit, off screen" "$(elapsed)" "$(none)"
row "frames to the first template" "${first:--}" ""
unset BENCH_QUIT

# The sample's card table, played to its winner as the README shows.
package=$work/sample zib --input "$root/sample/table.json" --fixed-delta 0.016 --frames 2900
row "cpu a frame, card table" "$(per_frame 2900)" "$(none)"
