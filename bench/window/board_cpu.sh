#!/usr/bin/env bash
# Process CPU of the desktop game with a region of a level in play, under Xvfb with SDL's
# OpenGL renderer (Mesa's software rasteriser there), for each screen size given (default:
# 540x960 and 1080x1920): with the region at rest, and during a steady drag of a box over the
# board (the pointer moving every 1/60 s). The tutorial is done first by the headless autoplay
# (its first region), so the level opened is the first pack's first level without prompts.
# Screenshots of each span go to the output folder, to check what was measured.
#
#   bench/window/board_cpu.sh [--build build] [--game <other build>/app/tilepaint] [--seconds 10]
#                             [--out DIR] [WxH ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build="$root/build"
game=
seconds=10
out=$(mktemp -d)
sizes=()
inside=0
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --inside) shift; inside=1 ;;
    *) sizes+=("$1"); shift ;;
  esac
done
[ ${#sizes[@]} -gt 0 ] || sizes=(540x960 1080x1920)
build=$(cd "$build" && pwd)
[ -n "$game" ] || game="$build/app/tilepaint"
[ "$game" = "${game#/}" ] && game="$PWD/$game"
autoplay="$build/tests/e2e/tilepaint_autoplay"
[ -x "$game" ] && [ -x "$autoplay" ] || { echo "build the game and the autoplay first ($build)" >&2; exit 1; }
for tool in xvfb-run xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done
mkdir -p "$out"

measure() {  # inside the X server: size
  local size=$1 w=${1%x*} h=${1#*x}
  local data; data=$(mktemp -d)
  # The tutorial's region, played headless; the records then say the tutorial is done.
  ( "$autoplay" "$data/tilepaint" 0 & echo $! >"$data/autoplay.pid"; wait ) | grep -m1 -q '^saved' || true
  kill "$(cat "$data/autoplay.pid")" 2>/dev/null || true
  XDG_DATA_HOME=$data SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=opengl "$game" >"$data/log" 2>&1 &
  local pid=$!
  local wid; wid=$(xdotool search --sync --name '^tilepaint$' | head -n1)
  xdotool windowmove "$wid" 0 0 windowsize "$wid" "$w" "$h"
  sleep 3
  at() { echo "$(( w * $1 / 1000 )) $(( h * $2 / 1000 ))"; }
  tap() { xdotool mousemove $(at "$1" "$2") click 1; sleep "$3"; }
  tap 500 625 1.5  # start: the pack list
  tap 404 253 1.5  # the first pack
  tap 250 266 6    # its first level; the region settles
  local tick; tick=$(getconf CLK_TCK)
  cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
  now() { date +%s.%N; }
  span() {  # CPU ticks before, after, label, wall seconds before, after
    awk -v b="$1" -v a="$2" -v t="$tick" -v s0="$4" -v s1="$5" -v size="$size" -v what="$3" \
      'BEGIN { printf "%-10s %-5s %6.1f %% of one core over %.1f s\n", size, what, (a - b) * 100 / t / (s1 - s0), s1 - s0 }'
  }
  local before after t0 t1
  t0=$(now); before=$(cpu); sleep "$seconds"; after=$(cpu); t1=$(now)
  import -window root "$out/rest_$size.png"
  span "$before" "$after" rest "$t0" "$t1"
  # Boxes dragged back and forth from nine places over the board, a ninth of the span each (the
  # region in play is picked at random, and a press on a numbered tile or off the region starts
  # no box, so some of the places start one whatever the region).
  local d=$(( w / 10 )) frames=$(( seconds * 60 )) i p
  local per=$(( frames / 9 ))
  t0=$(now); before=$(cpu)
  for (( p = 0; p < 9; p++ )); do
    local cx=$(( w * (28 + (p % 3) * 18) / 100 )) cy=$(( h * (28 + (p / 3) * 12) / 100 ))
    xdotool mousemove "$cx" "$cy" mousedown 1
    for (( i = 0; i < per; i++ )); do
      xdotool mousemove $(( cx + (i / 20 % 2) * d )) $(( cy + (i / 40 % 2) * d ))
      sleep 0.0166
      [ $p -eq 4 ] && [ $i -eq $(( per / 2 )) ] && import -window root "$out/drag_$size.png"
    done
    xdotool mouseup 1
  done
  after=$(cpu); t1=$(now)
  span "$before" "$after" drag "$t0" "$t1"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$data"
}
if [ "$inside" = 1 ]; then
  measure "${sizes[0]}"
  exit 0
fi
for size in "${sizes[@]}"; do
  xvfb-run -a -s "-screen 0 ${size}x24" "$0" --inside --build "$build" --game "$game" --seconds "$seconds" --out "$out" "$size"
done
echo "screenshots: $out"
