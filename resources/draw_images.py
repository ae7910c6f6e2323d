#!/usr/bin/python3
"""Draws the editor's images: black antialiased glyphs on a transparent background.

Run with Debian's Python and python3-pil from the repository's root:
    /usr/bin/python3 resources/draw_images.py
Each glyph is drawn as a coverage mask at eight times its size on a 64-unit grid, box-filtered down
and written as 8-bit RGBA (black with the coverage as alpha), or as an 8-bit palette of 256 blacks
whose transparency chunk carries the alpha, pixel value = alpha.
"""

import math
import os

from PIL import Image, ImageDraw

SUPERSAMPLE = 8
GRID = 64.0
STROKE = 5.0


class Glyph:
    """A coverage mask drawn in grid units (0 to 64 across the image, whatever its pixel size)."""

    def __init__(self, size):
        self.size = size
        self.scale = size * SUPERSAMPLE / GRID
        self.mask = Image.new("L", (size * SUPERSAMPLE, size * SUPERSAMPLE), 0)
        self.draw = ImageDraw.Draw(self.mask)

    def point(self, x, y):
        return (x * self.scale, y * self.scale)

    def dot(self, x, y, radius, fill=255):
        cx, cy = self.point(x, y)
        r = radius * self.scale
        self.draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=fill)

    def stroke(self, points, width=STROKE, closed=False, fill=255):
        """A polyline with round joints and round caps; fill 0 cuts it out of what is drawn."""
        if closed:
            points = list(points) + [points[0], points[1]]
        self.draw.line([self.point(x, y) for x, y in points], fill=fill, width=round(width * self.scale), joint="curve")
        if not closed:
            for x, y in (points[0], points[-1]):
                self.dot(x, y, width / 2, fill)

    def curve(self, points, width=STROKE):
        """A smooth curve through closely spaced points: a round pen swept along it."""
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            steps = max(1, math.ceil(math.hypot(x1 - x0, y1 - y0) * self.scale))
            for i in range(steps):
                self.dot(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, width / 2)
        self.dot(*points[-1], width / 2)

    def arc(self, cx, cy, radius, start, end, width=STROKE, steps=180):
        """An arc from start to end degrees, clockwise from three o'clock, with round caps."""
        self.curve([(cx + radius * math.cos(math.radians(a)), cy + radius * math.sin(math.radians(a)))
                    for a in (start + (end - start) * i / steps for i in range(steps + 1))], width)

    def ring(self, cx, cy, radius, width=STROKE):
        outer, inner = radius + width / 2, radius - width / 2
        self.draw.ellipse(self.box(cx - outer, cy - outer, cx + outer, cy + outer), fill=255)
        self.draw.ellipse(self.box(cx - inner, cy - inner, cx + inner, cy + inner), fill=0)

    def box(self, left, top, right, bottom):
        return self.point(left, top) + self.point(right, bottom)

    def polygon(self, points, fill=255):
        self.draw.polygon([self.point(x, y) for x, y in points], fill=fill)

    def coverage(self):
        return self.mask.reduce(SUPERSAMPLE)


def chevron(direction):
    """An open arrow head pointing along (dx, dy)."""
    dx, dy = direction
    tip = (32 + 9 * dx, 32 + 9 * dy)
    back = (32 - 9 * dx, 32 - 9 * dy)
    side = (-dy * 18, dx * 18)

    def draw(g):
        g.stroke([(back[0] + side[0], back[1] + side[1]), tip, (back[0] - side[0], back[1] - side[1])], 6)

    return draw


def quarter_ellipse(mirrored):
    """Level at the top, bending ever more steeply down to the bottom edge; mirrored it rises."""
    def draw(g):
        points = [(6 + 50 * math.sin(t), 58 - 44 * math.cos(t))
                  for t in (math.pi / 2 * i / 120 for i in range(121))]
        g.curve([(64 - x, y) if mirrored else (x, y) for x, y in points])

    return draw


def checkbox(g):
    g.stroke([(8, 8), (56, 8), (56, 56), (8, 56)], closed=True)
    g.stroke([(18, 18), (46, 46)])
    g.stroke([(46, 18), (18, 46)])


def control(g):
    g.dot(32, 32, 17)
    g.stroke([(32, 29), (32, 14)], 4, fill=0)
    for i in range(11):
        angle = math.radians(135 + 27 * i)
        c, s = math.cos(angle), math.sin(angle)
        g.stroke([(32 + 23 * c, 32 + 23 * s), (32 + 28 * c, 32 + 28 * s)], 3)


def double_down_arrow(g):
    g.stroke([(14, 18), (32, 32), (50, 18)], 6)
    g.stroke([(14, 34), (32, 48), (50, 34)], 6)


def funnel(g):
    g.polygon([(6, 10), (58, 10), (38, 34), (38, 52), (26, 58), (26, 34)])


def information(g):
    g.ring(32, 32, 27, 4)
    g.dot(32, 19, 4)
    g.stroke([(32, 28), (32, 46)], 7)


def keyboard(g):
    g.stroke([(6, 14), (58, 14), (58, 50), (6, 50)], 4, closed=True)
    for x in (6 + 52 / 3, 6 + 104 / 3):
        g.stroke([(x, 34), (x, 50)], 3)
        g.draw.rectangle(g.box(x - 5, 14, x + 5, 36), fill=255)


def power(g):
    g.arc(32, 35, 21, -60, 240, 6)
    g.stroke([(32, 6), (32, 30)], 6)


def quarter_note(g):
    head = Image.new("L", g.mask.size, 0)
    ImageDraw.Draw(head).ellipse(g.box(15, 41, 39, 57), fill=255)
    head = head.rotate(20, center=g.point(27, 49), resample=Image.BICUBIC)
    g.mask.paste(255, (0, 0), head)
    g.draw.rectangle(g.box(34, 8, 39, 48), fill=255)


def reset(g):
    cx, cy, radius = 32, 34, 19
    g.arc(cx, cy, radius, 210, 504, 6)
    tip_angle = math.radians(210)
    px, py = cx + radius * math.cos(tip_angle), cy + radius * math.sin(tip_angle)
    dx, dy = math.sin(tip_angle), -math.cos(tip_angle)  # the direction of travel, anticlockwise
    nx, ny = -dy, dx
    g.polygon([(px + 9 * dx, py + 9 * dy),
               (px - 5 * dx + 10 * nx, py - 5 * dy + 10 * ny),
               (px - 5 * dx - 10 * nx, py - 5 * dy - 10 * ny)])


def diamond(g):
    g.stroke([(32, 6), (58, 32), (32, 58), (6, 32)], closed=True)


# name, pixel size, palette encoding, drawing
IMAGES = [
    ("checkbox", 240, False, checkbox),
    ("control", 64, False, control),
    ("decreasingConcaveDown", 64, False, quarter_ellipse(mirrored=False)),
    ("downArrow", 64, False, chevron((0, 1))),
    ("downDoubleArrow", 64, False, double_down_arrow),
    ("filter", 64, False, funnel),
    ("increasingConcaveDown", 64, True, quarter_ellipse(mirrored=True)),
    ("information", 64, False, information),
    ("keyboard", 64, False, keyboard),
    ("leftArrow", 64, False, chevron((-1, 0))),
    ("power", 64, False, power),
    ("quarternote", 64, True, quarter_note),
    ("reset", 64, False, reset),
    ("rightArrow", 64, False, chevron((1, 0))),
    ("shape", 64, False, diamond),
    ("upArrow", 64, False, chevron((0, -1))),
]


def write(path, alpha, palette):
    if palette:
        image = Image.frombytes("P", alpha.size, alpha.tobytes())
        image.putpalette([0, 0, 0] * 256)
        image.save(path, bits=8, transparency=bytes(range(256)))
    else:
        black = Image.new("L", alpha.size, 0)
        Image.merge("RGBA", (black, black, black, alpha)).save(path)


def main():
    folder = os.path.dirname(os.path.abspath(__file__))
    for name, size, palette, draw in IMAGES:
        glyph = Glyph(size)
        draw(glyph)
        write(os.path.join(folder, name + ".png"), glyph.coverage(), palette)


if __name__ == "__main__":
    main()
