#!/usr/bin/env python3
"""Generates star_field.svg, the deep-space background of Zephyrand, and the
same stars as a table for the game's own drawing of it (widgets/StarField.cpp
draws the page without reading the SVG: reading and drawing it took a tenth of
the game's start).

Deterministic (fixed seed): running it again gives the same files.
Usage: python3 make_star_field.py  (writes star_field.svg next to this script
and widgets/StarFieldStars.inc)
"""

import os
import random

W, H = 522, 574
HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "widgets", "StarFieldStars.inc")


def nebula(cx, cy, r, gradient):
    left, top = max(cx - r, 0), max(cy - r, 0)
    right, bottom = min(cx + r, W), min(cy + r, H)
    return (f'<rect x="{left}" y="{top}" width="{right - left}" height="{bottom - top}" '
            f'fill="url(#{gradient})"/>')


def main():
    rnd = random.Random(20240611)
    # Star groups: (fill colour, opacity, radius range, count)
    groups = [
        ("#ffffff", 0.45, (0.35, 0.7), 130),
        ("#ffffff", 0.85, (0.4, 0.8), 80),
        ("#cfe0ff", 0.75, (0.5, 1.0), 70),
        ("#9fc4ff", 0.9, (0.6, 1.2), 35),
        ("#fff4d8", 0.9, (0.6, 1.1), 18),
        ("#ffffff", 1.0, (1.1, 1.7), 12),
    ]
    out = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        f'width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
        "<defs>",
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#02030c"/>'
        '<stop offset="0.55" stop-color="#060b24"/>'
        '<stop offset="1" stop-color="#0a1233"/></linearGradient>',
        '<radialGradient id="neb1" cx="360" cy="190" r="230" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#5a3c9c" stop-opacity="0.38"/>'
        '<stop offset="0.5" stop-color="#2c2a78" stop-opacity="0.16"/>'
        '<stop offset="1" stop-color="#0a1233" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="neb2" cx="120" cy="430" r="190" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#1d6a8c" stop-opacity="0.26"/>'
        '<stop offset="0.6" stop-color="#153a6a" stop-opacity="0.10"/>'
        '<stop offset="1" stop-color="#0a1233" stop-opacity="0"/></radialGradient>',
        '<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
        '<stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/>'
        '<stop offset="0.3" stop-color="#bcd4ff" stop-opacity="0.35"/>'
        '<stop offset="1" stop-color="#bcd4ff" stop-opacity="0"/></radialGradient>',
        "</defs>",
        f'<rect width="{W}" height="{H}" fill="url(#sky)"/>',
        # Each nebula is filled only over its circle (clipped to the page):
        # outside it the gradient is clear, and the fewer pixels filled the
        # sooner the page is on the screen.
        nebula(360, 190, 230, "neb1"),
        nebula(120, 430, 190, "neb2"),
    ]
    # The table holds the numbers as the SVG writes them, so both draw the same.
    table_groups, table_stars, table_glows = [], [], []
    for colour, opacity, (rmin, rmax), count in groups:
        out.append(f'<g fill="{colour}" fill-opacity="{opacity}">')
        table_groups.append(f"    {{0x{colour[1:]}, {opacity}, {count}}},")
        for _ in range(count):
            x = rnd.uniform(0, W)
            y = rnd.uniform(0, H)
            r = rnd.uniform(rmin, rmax)
            out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}"/>')
            table_stars.append(f"    {{{x:.1f}, {y:.1f}, {r:.1f}}},")
        out.append("</g>")
    # A few bright stars with a soft halo and a small cross flare.
    for _ in range(6):
        x = rnd.uniform(20, W - 20)
        y = rnd.uniform(20, H - 20)
        s = rnd.uniform(5, 8)
        out.append(
            f'<rect x="{x - s:.1f}" y="{y - s:.1f}" width="{2 * s:.1f}" '
            f'height="{2 * s:.1f}" fill="url(#glow)"/>'
        )
        out.append(
            f'<path d="M{x - s:.1f} {y:.1f}H{x + s:.1f}M{x:.1f} {y - s:.1f}V{y + s:.1f}" '
            f'stroke="#e6efff" stroke-width="0.5" stroke-opacity="0.7"/>'
        )
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="1.3" fill="#ffffff"/>')
        table_glows.append(f"    {{{x - s:.1f}, {y - s:.1f}, {2 * s:.1f}, {x + s:.1f}, {y + s:.1f}, "
                           f"{x:.1f}, {y:.1f}}},")
    out.append("</svg>")
    path = os.path.join(HERE, "star_field.svg")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")
    print(f"wrote {path}")
    table = [
        "// Written by assets/pictures/make_star_field.py with star_field.svg: the",
        "// same stars, in the order the drawing draws them. Do not edit.",
        "",
        "constexpr StarGroup StarGroups[] = {",
        *table_groups,
        "};",
        "",
        "constexpr Star Stars[] = {",
        *table_stars,
        "};",
        "",
        "constexpr Glow Glows[] = {",
        *table_glows,
        "};",
    ]
    with open(TABLE, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(table) + "\n")
    print(f"wrote {os.path.normpath(TABLE)}")


if __name__ == "__main__":
    main()
