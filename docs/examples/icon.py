#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Writes the desktop icon of ZYLOMETRA: the polar rose r = sin(2t) that the
program draws, in the yellow and light red of its display, on a dark screen
tile with round corners (transparent around them).

    docs/examples/icon.py OUT_FOLDER

makes OUT_FOLDER/scalable/apps/zylometra.svg and, through rsvg-convert,
OUT_FOLDER/NxN/apps/zylometra.png for every size of the hicolor theme. Each
size has a drawing of its own, on its own pixel grid: at 16 and 24 pixels
lines of a pixel would vanish, so the petals are filled and the axes two
pixels wide; from 64 pixels on the axes have ticks and the tile a rim."""
import math
import os
import subprocess
import sys

SIZES = (16, 24, 32, 48, 64, 128, 256)
SCALABLE = 256  # the scalable icon is the drawing for this size
YELLOW = "#ffff55"  # the display's yellow and light red
RED = "#ff5555"
SCREEN = "#101a3a"
RIM = "#6a7aa8"
PETAL_STEPS = 360


def design(size):
    """The drawing's measures for one size, in its pixels."""
    if size <= 16:
        # Axes that stop a pixel short of the edge, so the tile is not cut in four.
        return dict(inset=0, corner=3, rim=0, axis=2, reach=7 / 16, petal=0.46, stroke=0, fill=True, ticks=False)
    if size <= 24:
        return dict(inset=0.5, corner=4, rim=0, axis=2, reach=0.46, petal=0.44, stroke=0, fill=True, ticks=False)
    if size <= 32:
        return dict(inset=1, corner=5, rim=0, axis=2, reach=0.44, petal=0.43, stroke=2.5, fill=False, ticks=False)
    if size <= 48:
        return dict(inset=1, corner=7, rim=1.5, axis=2, reach=0.42, petal=0.41, stroke=3.2, fill=False, ticks=False)
    return dict(inset=size / 32, corner=size * 0.16, rim=size / 64, axis=size / 32, reach=0.40, petal=0.39,
                stroke=size / 24, fill=False, ticks=True)


def rose_path(centre, radius):
    """r = sin(2t) for t from 0 to 2 pi: four petals, one in each quadrant (y grows downwards)."""
    points = []
    for i in range(PETAL_STEPS):
        t = 2 * math.pi * i / PETAL_STEPS
        r = radius * math.sin(2 * t)
        points.append("%.2f %.2f" % (centre + r * math.cos(t), centre - r * math.sin(t)))
    return "M" + " L".join(points) + " Z"


def icon_svg(size):
    d = design(size)
    centre = size / 2
    inset, corner = d["inset"], d["corner"]
    parts = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- SPDX-License-Identifier: MIT -->',
             '<!-- Made by docs/examples/icon.py: the rose r = sin(2t) on the display. -->',
             '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="%d" height="%d" viewBox="0 0 %d %d">'
             % (size, size, size, size)]
    rim = ' stroke="%s" stroke-width="%.2f"' % (RIM, d["rim"]) if d["rim"] else ""
    parts.append('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"%s/>'
                 % (inset, inset, size - 2 * inset, size - 2 * inset, corner, SCREEN, rim))
    fill = 'fill="%s"' % YELLOW if d["fill"] else 'fill="none"'
    stroke = ' stroke="%s" stroke-width="%.2f" stroke-linejoin="round"' % (YELLOW, d["stroke"]) if d["stroke"] else ""
    rose = '<path %s%s d="%s"/>' % (fill, stroke, rose_path(centre, size * d["petal"]))
    # Filled petals go under the axes, which part them; drawn ones over.
    if d["fill"]:
        parts.append(rose)
    # Axes: whole pixels wide and on the pixel grid, so they stay sharp.
    reach = size * d["reach"]
    axis = d["axis"]
    parts.append('<g fill="%s">' % RED)
    parts.append('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f"/>' % (centre - reach, centre - axis / 2,
                                                                         2 * reach, axis))
    parts.append('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f"/>' % (centre - axis / 2, centre - reach,
                                                                         axis, 2 * reach))
    if d["ticks"]:
        tick = size / 28
        for step in (-2, -1, 1, 2):
            at = centre + step * reach / 2.4
            parts.append('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f"/>' % (at - axis / 2, centre - tick,
                                                                                 axis, 2 * tick))
            parts.append('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f"/>' % (centre - tick, at - axis / 2,
                                                                                 2 * tick, axis))
    parts.append('</g>')
    if not d["fill"]:
        parts.append(rose)
    parts.append('</svg>')
    return "\n".join(parts) + "\n"


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: icon.py OUT_FOLDER")
    out = sys.argv[1]
    scalable = os.path.join(out, "scalable", "apps")
    os.makedirs(scalable, exist_ok=True)
    with open(os.path.join(scalable, "zylometra.svg"), "w") as f:
        f.write(icon_svg(SCALABLE))
    for size in SIZES:
        folder = os.path.join(out, "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), "--format", "png",
                        "--output", os.path.join(folder, "zylometra.png")],
                       input=icon_svg(size).encode(), check=True)


if __name__ == "__main__":
    main()
