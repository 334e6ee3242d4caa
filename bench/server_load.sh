#!/usr/bin/env bash
# Load figures of vizovu3-server's most frequent request, the World Top Ten
# "board top 10" read, on SQLite and on PostgreSQL.
#
#   bench/server_load.sh [BUILD_DIR]      (default build/bench-server)
#
# Builds vizovu3-server (Release) in BUILD_DIR, then for each database:
# seeds board 811 with ROWS generated players (default 1000) through the
# server's "admin seed-board" command, starts the server on a free loopback
# port, checks one reply, and runs
#   wrk -t2 -c64 -dDURATION --latency -s bench/server_load.lua
# which posts "gid=811" (application/x-www-form-urlencoded) to /wtgames.php.
# PostgreSQL runs on a throw-away cluster made by pg_virtualenv (package
# postgresql-common); it is skipped when pg_virtualenv is missing.
#
# Goal: at least 10,000 requests/s with p99 at most 20 ms on both.
# Prints wrk's report and one "RESULT" line per database.
# Environment: ROWS, DURATION (default 10s), CONNECTIONS (default 64),
# THREADS (default 2). Tools needed: wrk, curl.

set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/bench-server}
ROWS=${ROWS:-1000}
DURATION=${DURATION:-10s}
CONNECTIONS=${CONNECTIONS:-64}
THREADS=${THREADS:-2}
SERVER=$BUILD/server/vizovu3-server

# What this shell started and made, stopped and removed however it ends.
SERVER_PID=
WORK_DIRS=()
cleanup() {
    if [ -n "$SERVER_PID" ]; then
        kill "$SERVER_PID" 2>/dev/null || true
        wait "$SERVER_PID" 2>/dev/null || true
    fi
    if [ ${#WORK_DIRS[@]} -gt 0 ]; then
        rm -rf "${WORK_DIRS[@]}"
    fi
}
trap cleanup EXIT

# One database: seed, serve, check, load. $1 names it, $2 is its URL.
run_one() {
    local name=$1 url=$2 work port line
    work=$(mktemp -d -t viz-server-load.XXXXXX)
    WORK_DIRS+=("$work")
    "$SERVER" --database "$url" admin seed-board 811 "$ROWS"
    # The request log goes to a file, as a server's log would.
    "$SERVER" --database "$url" --listen 127.0.0.1:0 --data "$work" \
        --connections-per-address $((CONNECTIONS * 2)) \
        >"$work/stdout" 2>"$work/requests.log" &
    SERVER_PID=$!
    for _ in $(seq 1 100); do
        line=$(grep -m1 "serving" "$work/stdout" 2>/dev/null || true)
        [ -n "$line" ] && break
        kill -0 "$SERVER_PID" 2>/dev/null || { cat "$work/requests.log" >&2; return 1; }
        sleep 0.1
    done
    port=$(sed -n 's#.*http://127\.0\.0\.1:\([0-9]*\)/.*#\1#p' <<<"$line")
    [ -n "$port" ] || { echo "the server did not come up" >&2; return 1; }

    local reply
    reply=$(curl -s --data "gid=811" -H "Content-Type: application/x-www-form-urlencoded" \
        "http://127.0.0.1:$port/wtgames.php")
    case "$reply" in
        '$1 '*'*$10 '*) ;;
        *) echo "unexpected board reply: $reply" >&2; return 1 ;;
    esac

    echo "== $name: $ROWS rows on board 811, wrk -t$THREADS -c$CONNECTIONS -d$DURATION"
    wrk -t"$THREADS" -c"$CONNECTIONS" -d"$DURATION" --latency \
        -s "$ROOT/bench/server_load.lua" "http://127.0.0.1:$port/wtgames.php" |
        sed "s/^RESULT /RESULT $name /"
    kill "$SERVER_PID"
    wait "$SERVER_PID" || true
    SERVER_PID=
}

if [ "${1:-}" = "--inner-postgresql" ]; then
    # Inside pg_virtualenv: the PG* variables name the throw-away cluster.
    BUILD=$2
    SERVER=$BUILD/server/vizovu3-server
    run_one PostgreSQL "postgresql://"
    exit 0
fi

command -v wrk >/dev/null || { echo "wrk is not installed" >&2; exit 1; }
cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" --target vizovu3-server >/dev/null

SQLITE_DIR=$(mktemp -d -t viz-server-sqlite.XXXXXX)
WORK_DIRS+=("$SQLITE_DIR")
run_one SQLite "sqlite:$SQLITE_DIR/server.sqlite"

if command -v pg_virtualenv >/dev/null; then
    # -t: a cluster in a temporary folder even as root.
    pg_virtualenv -t -- "$0" --inner-postgresql "$BUILD"
else
    echo "== PostgreSQL: skipped (pg_virtualenv is not installed)"
fi
