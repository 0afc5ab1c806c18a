#!/usr/bin/env python3
"""Makes docs/games.png, the README's picture: the hub and seven games, played by dozen-drive.

Run it after ./test.sh, from anywhere: scripts/games-picture.py
"""

import json
import pathlib
import struct
import subprocess
import tempfile
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
DRIVE = ROOT / "build/release/dozen-drive"
OUT = ROOT / "docs/games.png"

# Each screen is reached from an empty data folder: the hub's notices first, then these taps.
OPENING = ["wait 1", "tap Accept", "wait 1", "tap Ok", "wait 2", "tap Collect", "wait 1"]
SCREENS = [
    ([], []),
    (["Rated=1"], ["tap BtnEliminate", "wait 1", "tap twinkle", "wait 8"]),
    (["Completed_EXPERT=12"], ["tap BtnPlumber", "wait 2", "tap Expert", "wait 2", "tap Expert_13", "wait 3"]),
    (["unclock_bar_unlocked_level_world_1=40"],
     ["tap BtnKlotski", "wait 2", "tap World1", "wait 2", "tap Level40", "wait 3"]),
    (["Sudoku_NineSuccessFulLevel=60"],
     ["tap BtnSudoku", "wait 2", "tap Nine_btn", "wait 2", "tap Level61", "wait 3"]),
    (["unlocked_level_world_4=20", "Rated=1"], ["tap BthShape", "wait 2", "tap World3", "wait 2", "tap Level20", "wait 3"]),
    (["IsDebug=1", "Rated=1"], ["tap BtnDrawline", "wait 2", "tap Mission-6", "wait 2", "tap Level-10", "wait 3"]),
    (["Rated=1"], ["tap BtnFill", "wait 2", "tap btnmedium", "wait 2", "tap level10", "wait 3"]),
]
SIZE = (540, 960)
COLUMNS = 4
GAP = 24
BACKGROUND = (0x14, 0x16, 0x3A, 255)


def read_png(path):
    data = path.read_bytes()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert (depth, colour) == (8, 6), "screenshots are 8-bit RGBA"
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * 4, [], bytearray(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - 4] if i >= 4 else 0
            up = previous[i]
            corner = previous[i - 4] if i >= 4 else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, rows


def halve(width, height, rows):
    out = []
    for y in range(0, height - 1, 2):
        a, b, line = rows[y], rows[y + 1], bytearray()
        for x in range(0, width - 1, 2):
            i = x * 4
            line += bytes((a[i + c] + a[i + 4 + c] + b[i + c] + b[i + 4 + c] + 2) // 4 for c in range(4))
        out.append(line)
    return width // 2, height // 2, out


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\0" + bytes(row) for row in rows)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)) +
                     chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def shoot(folder, index, settings, taps):
    shot = folder / f"{index}.png"
    command = [str(DRIVE), "--data-dir", str(folder / f"data{index}"), "--size", f"{SIZE[0]}x{SIZE[1]}"]
    for setting in settings:
        command += ["--set", setting]
    script = "\n".join(OPENING + taps + [f"shot {shot}"]) + "\n"
    answers = subprocess.run(command, input=script, capture_output=True, text=True, check=True).stdout
    for line in answers.splitlines():
        if not json.loads(line)["ok"]:
            raise SystemExit(f"screen {index}: {line}")
    return shot


def main():
    with tempfile.TemporaryDirectory() as folder:
        tiles = [halve(*read_png(shoot(pathlib.Path(folder), i, *screen))) for i, screen in enumerate(SCREENS)]
    tile_width, tile_height = tiles[0][0], tiles[0][1]
    rows_of_tiles = (len(tiles) + COLUMNS - 1) // COLUMNS
    width = COLUMNS * tile_width + (COLUMNS + 1) * GAP
    height = rows_of_tiles * tile_height + (rows_of_tiles + 1) * GAP
    canvas = [bytearray(bytes(BACKGROUND) * width) for _ in range(height)]
    for index, (_, _, rows) in enumerate(tiles):
        left = GAP + (index % COLUMNS) * (tile_width + GAP)
        top = GAP + (index // COLUMNS) * (tile_height + GAP)
        for y, row in enumerate(rows):
            canvas[top + y][left * 4:(left + tile_width) * 4] = row
    OUT.parent.mkdir(exist_ok=True)
    write_png(OUT, width, height, canvas)
    print(OUT)


if __name__ == "__main__":
    main()
