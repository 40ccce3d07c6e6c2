#!/usr/bin/env python3
"""Writes pick.gif, the 16 x 16 eyedropper cursor of the colour button.

Run by hand after a change (python3 pick.py); the GIF is committed, since Qt
writes no GIF files.
"""
import struct

ROWS = [  # '.' transparent, '#' outline, 'o' glass, '*' tip
    "...........###..",
    "..........#####.",
    ".........######.",
    "........#######.",
    "......#.######..",
    ".......#####....",
    "......#o###.....",
    ".....#ooo#......",
    "....#ooo#.......",
    "...#ooo#........",
    "..#ooo#.........",
    ".#ooo#..........",
    ".#oo#...........",
    "#*##............",
    "#*#.............",
    ".#..............",
]
PALETTE = {".": (255, 255, 255), "#": (0, 0, 0), "o": (200, 225, 255), "*": (30, 30, 30)}
INDEX = {key: i for i, key in enumerate(PALETTE)}
MIN_CODE = 7  # 8-bit codes; a clear code every 100 pixels keeps them 8 bits wide


def lzw(pixels):
    clear, end = 1 << MIN_CODE, (1 << MIN_CODE) + 1
    codes = []
    for i, p in enumerate(pixels):
        if i % 100 == 0:
            codes.append(clear)
        codes.append(p)
    codes.append(end)
    data = bytes(codes)
    return b"".join(bytes([len(data[i:i + 255])]) + data[i:i + 255] for i in range(0, len(data), 255)) + b"\0"


def main():
    colours = list(PALETTE.values()) + [(0, 0, 0)] * (128 - len(PALETTE))
    pixels = [INDEX[c] for row in ROWS for c in row]
    gif = b"GIF89a" + struct.pack("<HHBBB", 16, 16, 0xF6, 0, 0)
    gif += b"".join(bytes(c) for c in colours)
    gif += b"\x21\xF9\x04\x01\x00\x00" + bytes([INDEX["."]]) + b"\x00"
    gif += b"\x2C" + struct.pack("<HHHHB", 0, 0, 16, 16, 0)
    gif += bytes([MIN_CODE]) + lzw(pixels) + b"\x3B"
    with open("pick.gif", "wb") as f:
        f.write(gif)


if __name__ == "__main__":
    main()
