#!/usr/bin/env bash
# Start-up and idle figures of the game beside an empty Qt window.
#
#   bench/startup_idle.sh [BUILD_DIR]      (default build/release)
#
# Builds needed: the targets vizovu3 and empty_window in BUILD_DIR.
# Tools needed: Xvfb (package xvfb), xdotool, xev and xdpyinfo (x11-utils);
# scripts/debian-packages lists them.
#
# Each program is started RUNS times (default 8), every time under an X
# server of its own (Xvfb, 1920 x 1080) after one uncounted warm-up start.
# The game runs from a fresh copy of its folder (the program, its audio module
# and the delivered club files, no settings file), so it starts with the default settings:
# window size 1, sound and music on.
#
# Per start it measures:
#   map_ms     process start to the first window mapped (MapNotify seen by xev
#              on the root window);
#   frame_ms   process start to the first frame painted and flushed (the
#              program prints it when VIZ_STARTUP_STAMP is set);
#   frame_cpu  CPU the process had used by then, in ms (steadier than the
#              times above on a busy machine);
#   intro_cpu  CPU (utime + stime of /proc/PID/stat, in ms) used in
#              INTRO_SECONDS (default 10) while the intro is shown, starting
#              1 s after the first frame;
#   idle_cpu   a click ends the intro; SETTLE seconds (default 2) later, the
#              CPU used in IDLE_SECONDS (default 10) with the menu idle;
#   x_cpu      the X server's CPU in the same idle seconds;
#   hwm_mib    peak resident memory (VmHWM) at the end.
# The empty window gets the same click and the same waits, and so does the
# empty window with six tiles repainted every 20 ms ("tiles", empty_window
# --tick-tiles): the least that Qt's widgets cost for the menu's pace.
#
# Prints one line per start and a summary (median, minimum, maximum).
# Environment: RUNS, INTRO_SECONDS, IDLE_SECONDS, SETTLE.

set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/release}
RUNS=${RUNS:-8}
INTRO_SECONDS=${INTRO_SECONDS:-10}
IDLE_SECONDS=${IDLE_SECONDS:-10}
SETTLE=${SETTLE:-2}
GAME=$BUILD/app/vizovu3
EMPTY=$BUILD/bench/empty_window

for tool in Xvfb xdotool xev xdpyinfo; do
    command -v "$tool" >/dev/null || {
        echo "missing $tool: install xvfb, xdotool and x11-utils" >&2
        exit 1
    }
done
for program in "$GAME" "$EMPTY"; do
    [[ -x $program ]] || {
        echo "missing $program: build the targets vizovu3 and empty_window" >&2
        exit 1
    }
done

WORK=$(mktemp -d /tmp/startup_idle.XXXXXX)
XPID=
PID=
WATCHER=
cleanup() {
    [[ -n $PID ]] && kill "$PID" 2>/dev/null || true
    [[ -n $WATCHER ]] && kill "$WATCHER" 2>/dev/null || true
    [[ -n $XPID ]] && kill "$XPID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# The game's folder: the program and its club files, nothing else.
GAME_DIR=$WORK/game
mkdir -p "$GAME_DIR"
cp "$GAME" "$GAME_DIR/"
# The sound effects' audio module, loaded after the first frame.
[[ -f $BUILD/app/libvizovu3_sound.so ]] && cp "$BUILD/app/libvizovu3_sound.so" "$GAME_DIR/"
cp "$BUILD/app/Vizovu3.clb" "$BUILD/app/Vizovu3.net" "$GAME_DIR/"

TICK=$(getconf CLK_TCK)

# utime + stime of a process in milliseconds.
cpu_ms() {
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    read -r -a fields <<<"$stat"
    # Fields 14 and 15 of the whole line are 12 and 13 after "pid (comm) ".
    echo $(((fields[11] + fields[12]) * 1000 / TICK))
}

free_display() {
    local n=90
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do
        n=$((n + 1))
    done
    echo "$n"
}

# Microseconds between two $EPOCHREALTIME values, as milliseconds with one
# decimal.
elapsed_ms() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", (b - a) * 1000 }'
}

# One start of $2 (label $1, further arguments for the program); sets LINE to "label map_ms frame_ms frame_cpu
# intro_cpu idle_cpu x_cpu hwm_mib". Runs in this shell, so that an
# interrupted run still stops what it started.
measure() {
    local label=$1 program=$2 display out mapped stamp
    shift 2
    display=$(free_display)
    Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    XPID=$!
    for _ in $(seq 200); do
        xdpyinfo -display ":$display" >/dev/null 2>&1 && break
        sleep 0.05
    done
    out=$WORK/$label.out
    mapped=$WORK/$label.mapped
    rm -f "$out" "$mapped" "$GAME_DIR/Vizovu3.ini"
    # The first MapNotify on the root window is the program's window.
    (stdbuf -oL xev -display ":$display" -root -event substructure 2>/dev/null |
        while IFS= read -r line; do
            if [[ $line == MapNotify* ]]; then
                echo "$EPOCHREALTIME" >"$mapped"
                break
            fi
        done) &
    WATCHER=$!
    sleep 0.5
    local start=$EPOCHREALTIME
    DISPLAY=":$display" VIZ_STARTUP_STAMP=1 "$program" "$@" >"$out" 2>/dev/null &
    PID=$!
    for _ in $(seq 400); do
        grep -q '^viz-first-frame' "$out" 2>/dev/null && break
        sleep 0.025
    done
    stamp=$(awk '/^viz-first-frame/ { printf "%.6f", $2 / 1e6 }' "$out")
    local frame_cpu
    frame_cpu=$(awk '/^viz-first-frame/ { printf "%.1f", $3 / 1e3 }' "$out")
    local map_ms=NA frame_ms=NA
    [[ -s $mapped ]] && map_ms=$(elapsed_ms "$start" "$(<"$mapped")")
    [[ -n $stamp ]] && frame_ms=$(elapsed_ms "$start" "$stamp")

    sleep 1
    local c0 c1 x0 x1
    c0=$(cpu_ms "$PID")
    sleep "$INTRO_SECONDS"
    c1=$(cpu_ms "$PID")
    local intro_cpu=$((c1 - c0))

    DISPLAY=":$display" xdotool mousemove 380 250 click 1
    sleep "$SETTLE"
    c0=$(cpu_ms "$PID")
    x0=$(cpu_ms "$XPID")
    sleep "$IDLE_SECONDS"
    c1=$(cpu_ms "$PID")
    x1=$(cpu_ms "$XPID")
    local hwm
    hwm=$(awk '/^VmHWM/ { printf "%.1f", $2 / 1024 }' "/proc/$PID/status")

    kill "$PID" 2>/dev/null || true
    wait "$PID" 2>/dev/null || true
    PID=
    kill "$WATCHER" 2>/dev/null || true
    WATCHER=
    kill "$XPID" 2>/dev/null || true
    wait "$XPID" 2>/dev/null || true
    XPID=
    LINE="$label $map_ms $frame_ms ${frame_cpu:-NA} $intro_cpu $((c1 - c0)) $((x1 - x0)) $hwm"
}

RESULTS=$WORK/results
: >"$RESULTS"
echo "# run program map_ms frame_ms frame_cpu_ms intro_cpu_ms idle_cpu_ms x_cpu_ms hwm_mib"
# Warm-up: fills the file and font caches; not counted.
measure empty "$EMPTY"
measure game "$GAME_DIR/vizovu3"
for run in $(seq "$RUNS"); do
    for label in empty tiles game; do
        case $label in
        empty) measure empty "$EMPTY" ;;
        tiles) measure tiles "$EMPTY" --tick-tiles ;;
        game) measure game "$GAME_DIR/vizovu3" ;;
        esac
        echo "$run $LINE"
        echo "$LINE" >>"$RESULTS"
    done
done

echo
echo "# summary over $RUNS starts: median (min..max); intro_cpu per ${INTRO_SECONDS} s," \
    "idle_cpu and x_cpu per ${IDLE_SECONDS} s, in ms"
for label in empty tiles game; do
    printf '%-6s' "$label"
    for column in 2 3 4 5 6 7 8; do
        name=$(echo "map_ms frame_ms frame_cpu intro_cpu idle_cpu x_cpu hwm_mib" |
            cut -d' ' -f$((column - 1)))
        grep "^$label " "$RESULTS" | awk -v c="$column" '$c != "NA" { print $c }' | sort -g |
            awk -v n="$name" '{ v[NR] = $1 }
                END {
                    if (NR == 0) { printf " %s=NA", n; exit }
                    m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
                    printf " %s=%g (%g..%g)", n, m, v[1], v[NR]
                }'
    done
    echo
done
