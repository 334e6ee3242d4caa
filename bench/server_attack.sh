#!/usr/bin/env bash
# The server under heavier attack than the test suite's version: runs
# server_flood_tests with 10,000 held connections, 50 slow clients and a
# 10 s request time-out, and a latency bound for well-behaved requests of
# the server's goal (20 ms).
#
#   bench/server_attack.sh [BUILD_DIR]      (default build/release)
#
# Needs an open-file limit of at least 10,300 for this shell (ulimit -n) and
# the test programs built in BUILD_DIR. Prints each test's figures (latency
# of well-behaved requests during the attack, the server's memory).
# Environment: CONNECTIONS (10000), SLOW_CLIENTS (50), SLOW_SECONDS (10),
# LATENCY_MS (20).

set -euo pipefail

ROOT=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$ROOT/build/release}
TESTS=$BUILD/tests/server_flood/server_flood_tests
[ -x "$TESTS" ] || { echo "build $TESTS first" >&2; exit 1; }

ulimit -n "$(ulimit -Hn)" 2>/dev/null || true
VIZ_FLOOD_CONNECTIONS=${CONNECTIONS:-10000} \
VIZ_FLOOD_SLOW_CLIENTS=${SLOW_CLIENTS:-50} \
VIZ_FLOOD_SLOW_SECONDS=${SLOW_SECONDS:-10} \
VIZ_FLOOD_LATENCY_MS=${LATENCY_MS:-20} \
    "$TESTS"
