#!/usr/bin/env python3
"""Writes the seed inputs of the server_routes harness into
fuzz/corpus/server_routes/: for every route, requests as the game sends them
(see server_routes_fuzz.cpp for the input's layout). Run it again after a
route is added or the layout changes."""

import base64
import pathlib
import struct

# The server's paths in sorted order: a request names its route by index.
PATHS = sorted([
    "account.php", "downloads/progr/cards/ZazOdizo.rad", "get_ip.php",
    "musik/_playlist.html", "radio/status.txt", "services.txt", "stat.php",
    "tables.php", "wtgames.php",
])
SEPARATOR = b"\n##\n"


def request(path, body=b"", post=True, peer=0, host=0, step=0, host_line=b""):
    flags = (1 if post else 0) | (peer << 1) | (host << 3) | (step << 5)
    head = bytes([PATHS.index(path), flags])
    if host == 3:
        head += host_line + b"\n"
    return head + (body.encode("cp1251") if isinstance(body, str) else body)


def jpeg(width, height):
    """A JPEG's frame: start, one 8-bit grey frame header, a scan of a few
    bytes and the end marker (what the server checks; it never decodes it)."""
    frame = b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, height, width, 1) + b"\x01\x11\x00"
    scan = b"\xff\xda" + struct.pack(">HB", 8, 1) + b"\x01\x00\x00\x3f\x00" + b"\x12\x34\x56"
    return b"\xff\xd8" + frame + scan + b"\xff\xd9"


def seed(*requests):
    return SEPARATOR.join(requests)


CREATE = ("nick=Vasya&pw=pa(ss)&city=\u041c\u043e\u0441\u043a\u0432\u0430&country1=Latvia"
          "&country2=1-021&sex=M&email=vasya@example.org&dater=01.01.2000"
          "&R01=xxx&R02=xxx&R03=xxx&R04=500&R05=7&R06=8")
SEAT = ("client3on{s}=0&gid=91&num={t}&can={can}&nick{s}={nick}&score{s}=0&kon{s}=5"
        "&rating{s}=0&country{s}=Latvia&city{s}=Riga&sex{s}=F&ip{s}=1.2.3.4")
RESULT = "gid={board}&nick={nick}&city=Riga&country=3-045&score={score}&R7=M&R8=5.7f&R9=#&R10=#*"
CHAT = ("gid=100&nick={nick}&city=Riga&country=3-045&score=1&R7=M&R8=5.7f&R9={text}"
        "&R10=13.12.2026_09:30*")

SEEDS = {
    # Accounts: the members Ann and Bob (password "secret", 1000 Dide) are
    # there from the start.
    "account_create_sign_in_read": seed(
        request("account.php", CREATE),
        request("account.php", "nick=Vasya&&pw=pa%28ss%29&&label0=0"),
        request("account.php", "nick=Vasya&&pw=pa%28ss%29&&crdzd3best=0"),
        request("account.php", "label1=0")),
    "account_create_cyrillic_utf8": request(
        "account.php",
        "nick=Petya&pw=secret&city=%D0%9C%D0%BE%D1%81%D0%BA%D0%B2%D0%B0&country1=x"
        "&country2=1-001&sex=M&email=p@q&dater=x&R01=xxx&R02=xxx&R03=xxx"),
    "account_create_taken_and_invalid": seed(
        request("account.php", CREATE.replace("Vasya", "ANN")),
        request("account.php", CREATE.replace("Vasya", "A")),
        request("account.php", CREATE.replace("pa(ss)", "a b"))),
    "account_sign_in_wrong_passwords": seed(*[
        request("account.php", "nick=Ann&&pw=guess%d&&label0=0" % i, peer=1) for i in range(12)]),
    "account_top_ten_and_place": seed(
        request("account.php", "crdzd3kon=0", post=False),
        request("account.php", "crdzd3rating=12.25"),
        request("account.php", "crdzd3rating=12,2")),
    # A rated game as the game plays it: read, charge, settle (a result of 18).
    "account_rated_game": seed(
        request("account.php", "nick=Ann&&pw=secret&&crdzd3best=0"),
        request("account.php", "nick=Ann&pw=secret&crdzd3kon=1&crdzd3best=0&crdzd3rating=-49.95"
                "&crdzd3ses=0&crdzd3konl=0&crdzd3score=0&crdzd3R1=0&crdzd3R2=#&crdzd3ver=0"),
        request("account.php", "nick=Ann&pw=secret&crdzd3kon=1&crdzd3best=0&crdzd3rating=18.05"
                "&crdzd3ses=0&crdzd3konl=1&crdzd3score=18&crdzd3R1=0&crdzd3R2=#&crdzd3ver=1"),
        request("account.php", "nick=Ann&&pw=secret&&crdzd3best=0")),
    "account_dide_spend_and_transfer": seed(
        request("account.php", "nick=Ann&&labelwxlread=0"),
        request("account.php", "nick=Ann&pw=secret&labelwxlsave=0&R04=-30"),
        request("account.php", "nick=Ann&pw=secret&labelwxltransfer=0&to=BOB&R04=40"),
        request("account.php", "nick=Bob&pw=secret&labelwxltransfer=0&to=Ann&R04=5000"),
        request("account.php", "nick=Ann&pw=wrong&labelwxltransfer=0&to=Bob&R04=1"),
        request("account.php", "nick=Bob&&labelwxlread=0")),
    "account_contact_card": seed(
        request("account.php", "nick=Ann&pw=secret&labelinfosave=0&namei=Anna&name2=Lee"
                "&about=I play~a lot $$ here&telephone=+371 555&emailo=ann@example.org"
                "&website=https://ann.example.org/a?b&skype=&ok=&vk=vk.com/ann"
                "&telegram=@ann&facebook=&twitter=&instagramm=&youtube=yt"),
        request("account.php", "nick=ANN&&labelinforead=0")),
    # A member's picture: a JPEG of the size the game sends (200 x 250), then
    # one of another size.
    "account_picture": seed(
        request("account.php", "nick=Ann&pw=secret&labelphotosave=0&photo="
                + base64.b64encode(jpeg(200, 250)).decode()),
        request("account.php", "nick=Ann&pw=secret&labelphotosave=0&photo="
                + base64.b64encode(jpeg(250, 200)).decode())),
    "account_bad_requests": seed(
        request("account.php", ""), request("account.php", "hello"),
        request("account.php", "nick=Ann&label0=0")),
    # World Top Ten and chat.
    "world_result_then_rows": seed(
        request("wtgames.php", RESULT.format(board=811, nick="Ann", score=500)),
        request("wtgames.php", RESULT.format(board=1111, nick="Bob", score=700)),
        request("wtgames.php", "rgid=811"),
        request("wtgames.php", "gid=811&nick=Ann&city=Riga"),
        request("wtgames.php", "gid=811", post=False)),
    "world_chat_posts": seed(
        request("wtgames.php", CHAT.format(nick="Ann", text="Hello all")),
        request("wtgames.php", CHAT.format(nick="Bob", text="\u041f\u0440\u0438\u0432\u0435\u0442")),
        request("wtgames.php", "gid=100")),
    # Statistics.
    "stats_start_like_counters_read": seed(
        request("stat.php", "gid=811&stat1=1&stat2=1"),
        request("stat.php", "gid=811&stat3=1&stat4=Ann", peer=2),
        request("stat.php", "gid=811&R1=1&R2=0&R3=1&R4=0&R5=0&R6=0&R7=0&R8=0&R9=0&R10=0"
                "&R11=0&R12=1000"),
        request("stat.php", "gid=811")),
    # Tournament tables: Ann stands in the tournament, which is running.
    "tables_seats": seed(
        request("tables.php", "readtable310=91&&gid=91"),
        request("tables.php", SEAT.format(s=1, t=3, can=1, nick="Ann")),
        request("tables.php", "readclient1=0&&gid=91&&num=3"),
        request("tables.php", SEAT.format(s=2, t=3, can=1, nick="Bob"), peer=1),
        request("tables.php", SEAT.format(s=1, t=3, can=2, nick="X")),
        request("tables.php", SEAT.format(s=2, t=3, can=0, nick="X"), peer=1, step=3)),
    "tables_boards_and_info": seed(
        request("tables.php", "top10s91=0&&nick=z"),
        request("tables.php", "top10r91=0&&nick=z"),
        request("tables.php", "top10k91=0&&nick=z"),
        request("tables.php", "places91=0&score1=0"),
        request("tables.php", "placer91=0&rating1=1400"),
        request("tables.php", "placek91=0&kon1=1"),
        request("tables.php", "serverinforead=0&&gid=91"),
        request("tables.php", "readrating91=0&nick=Ann")),
    # Routes that read no body: the caller's address, the directory, music.
    "get_ip_each_peer": seed(*[
        request("get_ip.php", post=False, peer=p) for p in range(4)]),
    "services_each_host": seed(
        request("services.txt", post=False),
        request("services.txt", post=False, host=1),
        request("services.txt", post=False, host=2),
        request("services.txt", post=False, host=3, host_line=b"[::1]:8091")),
    "station_list_hosts": seed(
        request("downloads/progr/cards/ZazOdizo.rad", post=False, host=2),
        request("downloads/progr/cards/ZazOdizo.rad", post=False, host=3,
                host_line=b"radio.example.org:80")),
    "playlist_and_radio_status": seed(
        request("musik/_playlist.html", post=False),
        request("radio/status.txt", post=False)),
}

folder = pathlib.Path(__file__).resolve().parents[1] / "corpus" / "server_routes"
folder.mkdir(parents=True, exist_ok=True)
for name, data in SEEDS.items():
    (folder / (name + ".bin")).write_bytes(data)
