#!/usr/bin/env python3
"""Writes the seed inputs of the tour_table harness into
fuzz/corpus/tour_table/ (see tour_table_fuzz.cpp for the input's layout):
whole games the seats play by the rules, on tables of each kind of rules,
and units of every kind a seat sends."""

import pathlib
import struct

PLAY = b"\x80"  # the due seat makes its decision


def unit(text, seat):
    """A 50-character unit: the text padded with "#", the seat digit last."""
    body = text.encode("cp1251")[:49]
    return body + b"#" * (49 - len(body)) + str(seat).encode()


def sent(seat, text):
    return bytes([seat - 1]) + unit(text, seat)


def start(table, seed):
    return bytes([table - 1]) + struct.pack(">Q", seed)


SEEDS = {
    # Whole games (a few hundred decisions cover three deals).
    "table1_game_by_the_rules": start(1, 1) + PLAY * 250,
    "table4_game_by_the_rules": start(4, 7) + PLAY * 250,
    "table7_game_by_the_rules": start(7, 12345) + PLAY * 250,
    "table10_game_by_the_rules": start(10, 99) + PLAY * 250,
    # Seat 1 starts the deal by its unit, then the rules play on; a chat and
    # an early "next deal" in between.
    "begin_unit_then_play": start(2, 5) + sent(1, "hbegin") + PLAY * 20 +
    sent(2, "shello all") + sent(1, "bnext") + PLAY * 40,
    # Units of every kind from each seat.
    "every_unit_kind": start(3, 2) + sent(1, "connect") + sent(2, "s\u041f\u0440\u0438\u0432\u0435\u0442") +
    sent(3, "o  -12   30  -18") + sent(1, "hobm01") + sent(2, "hputsstol00") +
    sent(3, "hobm0207") + sent(1, "bnext"),
    # A seat that leaves and one that times out end the game; another follows.
    "leave_and_time_out": start(5, 3) + PLAY * 30 + sent(2, "disA") + PLAY * 30 +
    sent(3, "TOut") + PLAY * 10,
    # A unit signed with another seat's digit.
    "unit_of_another_seat": start(6, 4) + bytes([1]) + unit("hbegin", 1) + PLAY * 5,
}

folder = pathlib.Path(__file__).resolve().parents[1] / "corpus" / "tour_table"
folder.mkdir(parents=True, exist_ok=True)
for name, data in SEEDS.items():
    (folder / (name + ".bin")).write_bytes(data)
