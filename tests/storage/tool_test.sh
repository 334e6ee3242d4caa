#!/bin/sh
# Runs vizovu3-files on generated and fixture files and checks exit codes and
# output. Usage: tool_test.sh TOOL DATA_DIR WORK_DIR GAME_DIR
set -u
tool=$1 data=$2 work=$3 game=$4
failures=0

# expect CODE PATTERN COMMAND...: the command exits with CODE and its output
# contains PATTERN.
expect() {
    code=$1 pattern=$2
    shift 2
    output=$("$@" 2>&1)
    status=$?
    if [ "$status" -ne "$code" ] || ! printf '%s\n' "$output" | grep -qF -- "$pattern"; then
        echo "FAILED: $* -> exit $status (expected $code), output:"
        printf '%s\n' "$output"
        echo "expected to contain: $pattern"
        failures=$((failures + 1))
    fi
}

rm -rf "$work" && mkdir -p "$work" || exit 1

expect 0 "" "$tool" make-club "$work/x.clb"
expect 0 'valid club file, 0 members, label "LNX"' "$tool" check-club "$work/x.clb"
expect 0 "" "$tool" make-club "$work/dev.net" DEV
expect 0 'label "DEV"' "$tool" check-club "$work/dev.net"

# One byte of a member name changed.
cp "$work/x.clb" "$work/edited.clb"
printf 'A' | dd of="$work/edited.clb" bs=1 seek=3 conv=notrunc 2>/dev/null
expect 1 "checksum S1 (line 17, positions 11-16): expected" "$tool" check-club "$work/edited.clb"
expect 1 "cannot be read" "$tool" check-club "$work/missing.clb"

expect 0 "valid history file, 2 entries" "$tool" check-history "$data/history_two_entries.hst"
cp "$data/history_two_entries.hst" "$work/edited.hst"
printf 'X' | dd of="$work/edited.hst" bs=1 seek=20 conv=notrunc 2>/dev/null
expect 1 "file checksum A expected" "$tool" check-history "$work/edited.hst"
# A line's own checksum changed: still valid, but the game will not append to it.
cp "$data/history_two_entries.hst" "$work/edited.hst"
printf '9' | dd of="$work/edited.hst" bs=1 seek=101 conv=notrunc 2>/dev/null
expect 0 "not as the game writes it (line 1: line checksums" "$tool" check-history "$work/edited.hst"

expect 0 "valid settings file, 35 of 35 lines read, language 1" \
    "$tool" check-settings "$data/settings_complete.ini"
expect 1 "line 26: reading ended, the World Top Ten address is empty" \
    "$tool" check-settings "$data/settings_first_run.ini"
expect 1 "25 of 35 lines read, language 1" "$tool" check-settings "$data/settings_first_run.ini"

dump=$("$tool" dump-settings "$data/settings_complete.ini")
expected_head="Language=1
Sound=true
Music=false
GifAnimation=true
FlyCards=true
ClubColumn=2
NetGame=false
OwnCursor=true
Speed=5
WindowSize=3"
if [ "$(printf '%s\n' "$dump" | head -n 10)" != "$expected_head" ]; then
    echo "FAILED: dump-settings head:"; printf '%s\n' "$dump" | head -n 10
    failures=$((failures + 1))
fi
for line in "TitleColour=4" "Deck=5" "DeckFixed=true" "QuickGame=true" "Duration=4" \
    "ScaleSmall=110" "Background=10" "BackgroundColour=6" "PlayerName=Иван" "TopCountry=3-035" \
    "TopSex=W" "SaveGif=true" "GifArea=2" "GifDelay=250" "WTAvailable=true" \
    "AccPath=D8/EAByOXShQ9K7WKdQzt6fCZM6MLsm0VxGnU1beGD8k"; do
    printf '%s\n' "$dump" | grep -qxF -- "$line" || {
        echo "FAILED: dump-settings lacks $line"; failures=$((failures + 1)); }
done
[ "$(printf '%s\n' "$dump" | wc -l)" -eq 52 ] || {
    echo "FAILED: dump-settings prints $(printf '%s\n' "$dump" | wc -l) lines, expected 52"
    failures=$((failures + 1)); }

expect 2 "usage" "$tool" check-club
expect 2 "usage" "$tool" frobnicate "$work/x.clb"

# The build's delivered files beside the game.
expect 0 "valid club file" "$tool" check-club "$game/Vizovu3.clb"
expect 0 "valid club file" "$tool" check-club "$game/Vizovu3.net"

[ "$failures" -eq 0 ] && echo "all vizovu3-files checks passed"
exit "$failures"
