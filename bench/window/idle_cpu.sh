#!/usr/bin/env bash
# Process CPU of the desktop game resting on the home view, under Xvfb, for each screen size
# given (default: 540x960 and 1080x1920). For each size it starts a fresh X server, starts the
# game with an empty data directory, lets the home view open and settle, makes the window fill
# the screen, then reads the process's user + system CPU time over the measured span and prints
# it as a percentage of one core. A screenshot of the screen at the end of each span goes to
# the output folder, to check that the home view was the one measured.
#
#   bench/window/idle_cpu.sh [--binary build/app/tilepaint] [--seconds 10] [--out DIR] [WxH ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
binary="$root/build/app/tilepaint"
seconds=10
settle=4
out=$(mktemp -d)
sizes=()
inside=0
while [ $# -gt 0 ]; do
  case "$1" in
    --binary) binary=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --inside) shift; inside=1 ;;
    *) sizes+=("$1"); shift ;;
  esac
done
[ ${#sizes[@]} -gt 0 ] || sizes=(540x960 1080x1920)
[ "$binary" = "${binary#/}" ] && binary="$PWD/$binary"
[ -x "$binary" ] || { echo "no game binary at $binary (build it first)" >&2; exit 1; }
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done
mkdir -p "$out"

measure() {  # runs inside the X server: size, binary, seconds, settle, screenshot path
  local size=$1 binary=$2 seconds=$3 settle=$4 shot=$5
  local w=${size%x*} h=${size#*x}
  local data; data=$(mktemp -d)
  XDG_DATA_HOME=$data "$binary" >"$data/log" 2>&1 &
  local pid=$!
  local wid; wid=$(xdotool search --sync --name '^tilepaint$' | head -n1)
  xdotool windowmove "$wid" 0 0 windowsize "$wid" "$w" "$h"
  sleep "$settle"
  local tick; tick=$(getconf CLK_TCK)
  cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  local before after
  before=$(cpu)
  sleep "$seconds"
  after=$(cpu)
  import -window root "$shot"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$data"
  awk -v b="$before" -v a="$after" -v t="$tick" -v s="$seconds" -v size="$size" \
    'BEGIN { printf "%-10s %6.1f %% of one core over %s s\n", size, (a - b) * 100 / t / s, s }'
}
if [ "$inside" = 1 ]; then
  measure "${sizes[0]}" "$binary" "$seconds" "$settle" "$out/idle_${sizes[0]}.png"
  exit 0
fi
for size in "${sizes[@]}"; do
  xvfb-run -a -s "-screen 0 ${size}x24" "$0" --inside --binary "$binary" --seconds "$seconds" --out "$out" "$size"
done
echo "screenshots: $out"
