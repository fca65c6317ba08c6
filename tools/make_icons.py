#!/usr/bin/env python3
"""Draws the library's 32x32 toolbar and tree-branch images into res/.

Plain Python (zlib and struct only), so it runs on any build machine:
    python3 tools/make_icons.py [output-dir]
Each shape is sampled 4x4 per pixel for smooth edges.
"""
import math
import os
import struct
import sys
import zlib

SIZE = 32
SUB = 4


class Canvas:
    def __init__(self):
        self.px = [[(0, 0, 0, 0) for _ in range(SIZE)] for _ in range(SIZE)]

    def shape(self, inside, color):
        """Composites `color` over every pixel, weighted by the covered share."""
        r, g, b, a = color
        for y in range(SIZE):
            for x in range(SIZE):
                hits = 0
                for sy in range(SUB):
                    for sx in range(SUB):
                        if inside(x + (sx + 0.5) / SUB, y + (sy + 0.5) / SUB):
                            hits += 1
                if not hits:
                    continue
                cov = hits / (SUB * SUB) * a / 255.0
                dr, dg, db, da = self.px[y][x]
                da_f = da / 255.0
                out_a = cov + da_f * (1 - cov)
                if out_a <= 0:
                    continue
                mix = lambda s, d: int(round((s * cov + d * da_f * (1 - cov)) / out_a))
                self.px[y][x] = (mix(r, dr), mix(g, dg), mix(b, db), int(round(out_a * 255)))

    def rect(self, x0, y0, x1, y1, color):
        self.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, color)

    def circle(self, cx, cy, radius, color, ring=None):
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            return d <= radius and (ring is None or d >= radius - ring)
        self.shape(inside, color)

    def line(self, x0, y0, x1, y1, width, color):
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length2))
            return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2.0
        self.shape(inside, color)

    def polygon(self, points, color):
        def inside(x, y):
            result = False
            j = len(points) - 1
            for i in range(len(points)):
                xi, yi = points[i]
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result
        self.shape(inside, color)

    def png(self):
        raw = b"".join(b"\x00" + b"".join(struct.pack("BBBB", *p) for p in row) for row in self.px)

        def chunk(tag, data):
            return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
        header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
GREY = (110, 110, 110, 255)
FOLDER = (232, 184, 60, 255)
FOLDER_DARK = (176, 128, 30, 255)
DISK = (52, 96, 170, 255)
VARNO = (20, 110, 210, 255)
OSTREL = (200, 40, 40, 255)


def folder(c):
    c.polygon([(2, 8), (12, 8), (14, 11), (28, 11), (28, 26), (2, 26)], FOLDER_DARK)
    c.polygon([(2, 13), (30, 13), (27, 26), (2, 26)], FOLDER)


def disk(c):
    c.rect(3, 3, 29, 29, DISK)
    c.rect(8, 3, 24, 12, (220, 226, 236, 255))
    c.rect(18, 5, 21, 10, DISK)
    c.rect(7, 17, 25, 29, WHITE)


def badge_v(c, x, y):
    c.circle(x, y, 7, WHITE)
    c.line(x - 4, y - 4, x, y + 4, 2.4, VARNO)
    c.line(x + 4, y - 4, x, y + 4, 2.4, VARNO)


def badge_o(c, x, y):
    c.circle(x, y, 7, WHITE)
    c.circle(x, y, 4.6, OSTREL, ring=2.2)


def open_varno(c):
    folder(c)
    badge_v(c, 23, 22)


def open_ostrel(c):
    folder(c)
    badge_o(c, 23, 22)


def save_varno(c):
    disk(c)
    badge_v(c, 16, 23)


def save_ostrel(c):
    disk(c)
    badge_o(c, 16, 23)


def exit_icon(c):
    c.rect(5, 3, 19, 29, (140, 90, 50, 255))
    c.circle(16, 16, 1.4, (240, 210, 80, 255))
    c.line(14, 16, 28, 16, 3, (30, 150, 60, 255))
    c.polygon([(30, 16), (23, 10), (23, 22)], (30, 150, 60, 255))


def vline(c):
    for y in range(0, SIZE, 2):
        c.rect(15, y, 16, y + 1, GREY)


def branch_more(c):
    vline(c)
    for x in range(16, SIZE, 2):
        c.rect(x, 15, x + 1, 16, GREY)


def branch_end(c):
    for y in range(0, 16, 2):
        c.rect(15, y, 16, y + 1, GREY)
    for x in range(16, SIZE, 2):
        c.rect(x, 15, x + 1, 16, GREY)


def box(c):
    c.rect(8, 8, 24, 24, GREY)
    c.rect(9, 9, 23, 23, WHITE)
    c.rect(11, 15, 21, 17, BLACK)


def branch_close(c):
    box(c)
    c.rect(15, 11, 17, 21, BLACK)


def branch_open(c):
    box(c)


def new_page(c):
    c.polygon([(6, 2), (20, 2), (26, 8), (26, 30), (6, 30)], GREY)
    c.polygon([(7, 3), (19, 3), (19, 9), (25, 9), (25, 29), (7, 29)], WHITE)
    c.polygon([(20, 3), (25, 8), (20, 8)], (200, 200, 200, 255))


def print_icon(c):
    c.rect(9, 3, 23, 12, WHITE)
    c.rect(3, 11, 29, 24, GREY)
    c.rect(9, 19, 23, 29, WHITE)
    c.rect(11, 22, 21, 23, GREY)
    c.rect(11, 25, 19, 26, GREY)
    c.circle(25, 15, 1.2, (80, 200, 80, 255))


def undo_icon(c):
    # Upper half of a ring with an arrow head on its left end.
    c.shape(lambda x, y: 6 <= math.hypot(x - 17, y - 18) <= 9.5 and y <= 18, VARNO)
    c.polygon([(2, 17), (12.5, 17), (7.25, 24)], VARNO)


def help_icon(c):
    c.circle(16, 16, 14, VARNO)
    c.circle(16, 12, 5.5, WHITE, ring=2.4)
    c.rect(10, 12, 16, 18, VARNO)
    c.rect(15, 16, 17.5, 21, WHITE)
    c.circle(16.2, 24.5, 1.7, WHITE)


ICONS = {
    "tarvek-open-varno.png": open_varno,
    "tarvek-open-ostrel.png": open_ostrel,
    "tarvek-save-varno.png": save_varno,
    "tarvek-save-ostrel.png": save_ostrel,
    "tarvek-exit.png": exit_icon,
    "tarvek-vline.png": vline,
    "tarvek-branch-more.png": branch_more,
    "tarvek-branch-end.png": branch_end,
    "tarvek-tree-branch-close.png": branch_close,
    "tarvek-tree-branch-open.png": branch_open,
    "tarvek-new.png": new_page,
    "tarvek-print.png": print_icon,
    "tarvek-undo.png": undo_icon,
    "tarvek-help.png": help_icon,
}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "res")
    for name, draw in ICONS.items():
        c = Canvas()
        draw(c)
        with open(os.path.join(out, name), "wb") as f:
            f.write(c.png())


if __name__ == "__main__":
    main()
