#!/usr/bin/env bash
# The game servers' flood tests, heavier than in the test command: the
# tournament tables' server (the real program) and the LAN host under random
# bytes from many links, unit floods, thousands of short links and a player
# who never reads, with a game playing beside them.
#
#   bench/net_flood.sh [BUILD_DIR]      (default build/release)
#
# SCALE (default 10) multiplies the links, the connect/disconnect cycles and
# the waves' width; the floods grow fourfold. Each test prints its figures:
# the slowest answer the game beside it waited for, the server's resident
# memory before and at most, what the LAN host buffered.

set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/release}
SCALE=${SCALE:-10}

if [ ! -d "$BUILD" ]; then
    cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$BUILD" --target vizovu3-server tour_flood_tests lan_flood_tests >/dev/null

status=0
for program in tour_flood_tests lan_flood_tests; do
    echo "== $program (scale $SCALE) =="
    start=$(date +%s)
    VIZ_FLOOD_SCALE=$SCALE "$BUILD/tests/net_flood/$program" \
        | grep -vE '^\[ RUN|^\[-{10}|^Running main' || status=1
    echo "($(($(date +%s) - start)) s)"
done
exit $status
