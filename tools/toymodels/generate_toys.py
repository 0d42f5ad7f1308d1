#!/usr/bin/env python3
"""Writes one small glTF model per catalogue toy into assets/Models/Toys/<id>.gltf.

Each toy is built from a few coloured primitives (a recipe below), so that any two toys differ in
shape and colour at a glance. Colours are vertex colours; the material is white. Run it again after
changing a recipe; the output is deterministic.
"""
import base64
import json
import math
import os
import struct
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "Models", "Toys")


def hexcolor(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


class Part:
    """Triangles with flat normals and one colour."""

    def __init__(self, color):
        self.color = hexcolor(color)
        self.tris = []  # each: three (x, y, z)

    def quad(self, a, b, c, d):
        self.tris += [(a, b, c), (a, c, d)]


def rot(p, rx=0.0, ry=0.0, rz=0.0):
    x, y, z = p
    for axis, ang in (("z", rz), ("x", rx), ("y", ry)):
        a = math.radians(ang)
        c, s = math.cos(a), math.sin(a)
        if axis == "x":
            y, z = y * c - z * s, y * s + z * c
        elif axis == "y":
            x, z = x * c + z * s, -x * s + z * c
        else:
            x, y = x * c - y * s, x * s + y * c
    return (x, y, z)


def place(part, offset=(0, 0, 0), r=(0, 0, 0)):
    part.tris = [tuple(tuple(a + b for a, b in zip(rot(v, *r), offset)) for v in t) for t in part.tris]
    return part


def box(color, sx, sy, sz, offset=(0, 0, 0), r=(0, 0, 0)):
    p = Part(color)
    hx, hy, hz = sx / 2, sy / 2, sz / 2
    v = [(x, y, z) for x in (-hx, hx) for y in (-hy, hy) for z in (-hz, hz)]
    # Corner index = 4*ix + 2*iy + iz; faces wound counter-clockwise seen from outside.
    for f in ((4, 6, 7, 5), (0, 1, 3, 2), (2, 3, 7, 6), (0, 4, 5, 1), (1, 5, 7, 3), (0, 2, 6, 4)):
        p.quad(*(v[i] for i in f))
    return place(p, offset, r)


def lathe(color, profile, segments=12, offset=(0, 0, 0), r=(0, 0, 0)):
    """A solid of revolution about y from (radius, y) points, bottom to top."""
    p = Part(color)
    for i in range(segments):
        a0, a1 = 2 * math.pi * i / segments, 2 * math.pi * (i + 1) / segments
        for (r0, y0), (r1, y1) in zip(profile, profile[1:]):
            q = [(r0 * math.cos(a0), y0, r0 * math.sin(a0)), (r0 * math.cos(a1), y0, r0 * math.sin(a1)),
                 (r1 * math.cos(a1), y1, r1 * math.sin(a1)), (r1 * math.cos(a0), y1, r1 * math.sin(a0))]
            if r0 > 1e-6:
                p.tris.append((q[0], q[2], q[1]))
            if r1 > 1e-6:
                p.tris.append((q[0], q[3], q[2]))
    return place(p, offset, r)


def sphere(color, rad, offset=(0, 0, 0), squash=(1, 1, 1), r=(0, 0, 0), rings=6):
    prof = [(rad * math.sin(math.pi * k / rings), -rad * math.cos(math.pi * k / rings)) for k in range(rings + 1)]
    p = lathe(color, prof)
    p.tris = [tuple((v[0] * squash[0], v[1] * squash[1], v[2] * squash[2]) for v in t) for t in p.tris]
    return place(p, offset, r)


def cylinder(color, rad, h, offset=(0, 0, 0), r=(0, 0, 0), segments=12):
    return lathe(color, [(0, -h / 2), (rad, -h / 2), (rad, h / 2), (0, h / 2)], segments, offset, r)


def cone(color, rad, h, offset=(0, 0, 0), r=(0, 0, 0), segments=12):
    return lathe(color, [(0, -h / 2), (rad, -h / 2), (0, h / 2)], segments, offset, r)


def torus(color, big, small, offset=(0, 0, 0), r=(0, 0, 0), seg=12, sides=6):
    p = Part(color)

    def pt(i, j):
        a, b = 2 * math.pi * i / seg, 2 * math.pi * j / sides
        rr = big + small * math.cos(b)
        return (rr * math.cos(a), small * math.sin(b), rr * math.sin(a))

    for i in range(seg):
        for j in range(sides):
            p.quad(pt(i, j), pt(i, j + 1), pt(i + 1, j + 1), pt(i + 1, j))
    return place(p, offset, r)


def prism(color, outline, depth, offset=(0, 0, 0), r=(0, 0, 0)):
    """An extruded outline in the x-y plane (counter-clockwise), depth along z; fanned from its centre."""
    p = Part(color)
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(outline, outline[1:] + outline[:1]))
    if area < 0:
        outline = outline[::-1]
    cx = sum(x for x, _ in outline) / len(outline)
    cy = sum(y for _, y in outline) / len(outline)
    h = depth / 2
    n = len(outline)
    for i in range(n):
        (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % n]
        p.tris.append(((cx, cy, -h), (x1, y1, -h), (x0, y0, -h)))
        p.tris.append(((cx, cy, h), (x0, y0, h), (x1, y1, h)))
        p.quad((x0, y0, -h), (x1, y1, -h), (x1, y1, h), (x0, y0, h))
    return place(p, offset, r)


def star_outline(points, outer, inner):
    return [((outer if k % 2 == 0 else inner) * math.cos(math.pi / 2 + math.pi * k / points),
             (outer if k % 2 == 0 else inner) * math.sin(math.pi / 2 + math.pi * k / points)) for k in range(2 * points)]


def heart_outline(s):
    pts = []
    for k in range(32):
        t = 2 * math.pi * k / 32
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x * s / 16, y * s / 16))
    return pts


def wheels(color, xs, zs, y, rad=0.14, w=0.1):
    return [cylinder(color, rad, w, (x, y, z), (90, 0, 0)) for x in xs for z in zs]


# One recipe per toy id: its parts. Main colours are all different, and so are the silhouettes.
RECIPES = {
    "duck": lambda: [sphere("#F5D000", 0.42, (0, 0, 0), (1.1, 0.85, 1)), sphere("#F5D000", 0.26, (0.3, 0.38, 0)),
                     cone("#FF7A00", 0.1, 0.25, (0.58, 0.36, 0), (0, 0, -90))],
    "ball": lambda: [sphere("#E0282E", 0.48, rings=8), torus("#FFFFFF", 0.47, 0.05)],
    "car": lambda: [box("#C8102E", 1.1, 0.3, 0.55, (0, 0, 0)), box("#C8102E", 0.55, 0.25, 0.5, (-0.1, 0.27, 0)),
                    *wheels("#202020", (-0.35, 0.35), (-0.3, 0.3), -0.15)],
    "star": lambda: [prism("#FFC107", star_outline(5, 0.55, 0.24), 0.25)],
    "heart": lambda: [prism("#FF3D7F", heart_outline(0.55), 0.28)],
    "apple": lambda: [sphere("#B71C1C", 0.42, (0, 0, 0), (1, 0.9, 1)), cylinder("#5D4037", 0.04, 0.22, (0, 0.45, 0)),
                      box("#43A047", 0.2, 0.04, 0.1, (0.12, 0.48, 0), (0, 0, 20))],
    "boat": lambda: [prism("#1565C0", [(-0.6, 0.1), (-0.4, -0.2), (0.4, -0.2), (0.6, 0.1)], 0.4),
                     cylinder("#795548", 0.03, 0.7, (0, 0.45, 0)),
                     prism("#FAFAFA", [(0.03, 0.2), (0.4, 0.2), (0.03, 0.75)], 0.04)],
    "kite": lambda: [prism("#8E24AA", [(0, -0.6), (0.35, 0.1), (0, 0.45), (-0.35, 0.1)], 0.06),
                     box("#FFEB3B", 0.05, 0.5, 0.05, (0, -0.8, 0), (0, 0, 15))],
    "bear": lambda: [sphere("#8D5524", 0.38, (0, -0.1, 0)), sphere("#8D5524", 0.26, (0, 0.4, 0)),
                     sphere("#5D3A1A", 0.09, (-0.2, 0.6, 0)), sphere("#5D3A1A", 0.09, (0.2, 0.6, 0))],
    "train": lambda: [box("#2E7D32", 0.4, 0.5, 0.5, (-0.35, 0.05, 0)), cylinder("#2E7D32", 0.2, 0.6, (0.15, -0.05, 0), (0, 0, 90)),
                      cylinder("#212121", 0.07, 0.25, (0.3, 0.25, 0)), *wheels("#212121", (-0.35, 0.2), (-0.27, 0.27), -0.25, 0.12)],
    "drum_small": lambda: [cylinder("#D32F2F", 0.4, 0.45), torus("#FFFFFF", 0.4, 0.04, (0, 0.22, 0)),
                           torus("#FFFFFF", 0.4, 0.04, (0, -0.22, 0))],
    "block": lambda: [box("#0097A7", 0.8, 0.4, 0.4), cylinder("#0097A7", 0.1, 0.12, (-0.2, 0.25, 0)),
                      cylinder("#0097A7", 0.1, 0.12, (0.2, 0.25, 0))],
    "yoyo": lambda: [cylinder("#00BCD4", 0.4, 0.14, (0, 0, 0.12), (90, 0, 0), 16), cylinder("#00BCD4", 0.4, 0.14, (0, 0, -0.12), (90, 0, 0), 20),
                     cylinder("#FFFFFF", 0.08, 0.12, (0, 0, 0), (90, 0, 0))],
    "top": lambda: [cone("#7B1FA2", 0.42, 0.5, (0, 0, 0), (180, 0, 0)), cylinder("#7B1FA2", 0.42, 0.1, (0, 0.28, 0)),
                    cylinder("#E1BEE7", 0.05, 0.3, (0, 0.45, 0))],
    "robot_small": lambda: [box("#9E9E9E", 0.5, 0.55, 0.35, (0, -0.1, 0)), box("#BDBDBD", 0.35, 0.3, 0.3, (0, 0.35, 0)),
                            cylinder("#F44336", 0.02, 0.2, (0, 0.6, 0)), sphere("#F44336", 0.05, (0, 0.72, 0))],
    "plane": lambda: [cylinder("#ECEFF1", 0.12, 1.1, (0, 0, 0), (0, 0, 90)), box("#1E88E5", 0.3, 0.04, 1.1, (0.05, 0, 0)),
                      box("#1E88E5", 0.15, 0.3, 0.04, (-0.5, 0.15, 0)), cone("#ECEFF1", 0.12, 0.2, (0.65, 0, 0), (0, 0, -90))],
    "truck": lambda: [box("#EF6C00", 0.35, 0.45, 0.5, (0.38, 0.05, 0)), box("#FFB74D", 0.75, 0.5, 0.55, (-0.2, 0.08, 0)),
                      *wheels("#263238", (-0.4, 0.4), (-0.3, 0.3), -0.2)],
    "doll": lambda: [cone("#F06292", 0.35, 0.65, (0, -0.15, 0)), sphere("#FFCCBC", 0.2, (0, 0.32, 0)),
                     sphere("#6D4C41", 0.21, (0, 0.38, -0.03), (1, 0.7, 1))],
    "rattle": lambda: [sphere("#81D4FA", 0.28, (0, 0.3, 0)), cylinder("#0288D1", 0.06, 0.5, (0, -0.15, 0)),
                       sphere("#0288D1", 0.09, (0, -0.42, 0))],
    "puzzle": lambda: [box("#7CB342", 0.6, 0.6, 0.15), cylinder("#7CB342", 0.12, 0.15, (0.38, 0, 0), (90, 0, 0)),
                       cylinder("#7CB342", 0.12, 0.15, (0, 0.38, 0), (90, 0, 0))],
    "crayon": lambda: [cylinder("#3949AB", 0.12, 0.8, (0, -0.1, 0), segments=8), cone("#3949AB", 0.12, 0.25, (0, 0.42, 0), segments=8),
                       cylinder("#FFFFFF", 0.125, 0.3, (0, -0.1, 0), segments=8)],
    "cube": lambda: [box("#EC407A", 0.7, 0.7, 0.7)],
    "rocket_small": lambda: [cylinder("#CFD8DC", 0.18, 0.7), cone("#E53935", 0.18, 0.3, (0, 0.5, 0)),
                             *[box("#E53935", 0.04, 0.25, 0.2, rot((0, -0.3, 0.2), 0, a, 0), (0, a, 0)) for a in (0, 120, 240)]],
    "horse": lambda: [box("#A1887F", 0.7, 0.3, 0.28, (0, 0.1, 0)), box("#A1887F", 0.18, 0.4, 0.2, (0.3, 0.35, 0), (0, 0, -20)),
                      box("#A1887F", 0.3, 0.16, 0.18, (0.45, 0.55, 0)), box("#4E342E", 0.9, 0.06, 0.35, (0, -0.25, 0)),
                      *[box("#A1887F", 0.07, 0.3, 0.07, (x, -0.1, z)) for x in (-0.25, 0.25) for z in (-0.1, 0.1)]],
    "fish": lambda: [sphere("#FF8F00", 0.35, (0, 0, 0), (1.4, 0.9, 0.5)),
                     prism("#FF8F00", [(-0.45, 0), (-0.8, 0.3), (-0.8, -0.3)], 0.06), sphere("#212121", 0.05, (0.3, 0.08, 0.15))],
    "frog": lambda: [sphere("#00C853", 0.42, (0, 0, 0), (1.1, 0.6, 1)), sphere("#00C853", 0.13, (0.12, 0.25, -0.15)),
                     sphere("#00C853", 0.13, (0.12, 0.25, 0.15)), sphere("#111111", 0.06, (0.22, 0.28, -0.15)),
                     sphere("#111111", 0.06, (0.22, 0.28, 0.15))],
    "owl": lambda: [sphere("#6D4C41", 0.38, (0, 0, 0), (0.9, 1.2, 0.9)), cylinder("#FFFFFF", 0.12, 0.05, (-0.13, 0.18, 0.32), (90, 0, 0)),
                    cylinder("#FFFFFF", 0.12, 0.05, (0.13, 0.18, 0.32), (90, 0, 0)), cone("#FFA000", 0.05, 0.12, (0, 0.05, 0.36), (90, 0, 0)),
                    cone("#6D4C41", 0.08, 0.2, (-0.2, 0.48, 0)), cone("#6D4C41", 0.08, 0.2, (0.2, 0.48, 0))],
    "cat": lambda: [sphere("#90A4AE", 0.33, (0, -0.15, 0)), sphere("#90A4AE", 0.24, (0, 0.3, 0)),
                    cone("#90A4AE", 0.08, 0.2, (-0.13, 0.55, 0)), cone("#90A4AE", 0.08, 0.2, (0.13, 0.55, 0)),
                    cylinder("#90A4AE", 0.04, 0.45, (-0.32, -0.05, 0), (0, 0, 40))],
    "dog": lambda: [box("#D7A86E", 0.6, 0.35, 0.3, (0, 0, 0)), box("#D7A86E", 0.3, 0.28, 0.28, (0.38, 0.25, 0)),
                    box("#8B5A2B", 0.06, 0.22, 0.12, (0.35, 0.22, -0.17)), box("#8B5A2B", 0.06, 0.22, 0.12, (0.35, 0.22, 0.17)),
                    *[box("#D7A86E", 0.08, 0.25, 0.08, (x, -0.28, z)) for x in (-0.2, 0.2) for z in (-0.1, 0.1)]],
    "bunny": lambda: [sphere("#F5F5F5", 0.32, (0, -0.15, 0)), sphere("#F5F5F5", 0.22, (0, 0.28, 0)),
                      box("#F8BBD0", 0.08, 0.4, 0.05, (-0.08, 0.65, 0), (0, 0, 8)), box("#F8BBD0", 0.08, 0.4, 0.05, (0.08, 0.65, 0), (0, 0, -8))],
    "balloon": lambda: [sphere("#FF4081", 0.35, (0, 0.2, 0), (1, 1.25, 1)), cone("#FF4081", 0.06, 0.1, (0, -0.25, 0)),
                        cylinder("#EEEEEE", 0.01, 0.5, (0, -0.55, 0))],
    "trumpet": lambda: [cylinder("#FFD54F", 0.05, 0.8, (0, 0, 0), (0, 0, 90)), cone("#FFD54F", 0.22, 0.3, (0.5, 0, 0), (0, 0, 90)),
                        *[cylinder("#FFB300", 0.03, 0.15, (x, 0.1, 0)) for x in (-0.1, 0, 0.1)]],
    "xylophone": lambda: [*[box(c, 0.12, 0.05, 0.8 - 0.08 * i, (-0.42 + 0.14 * i, 0.05, 0))
                            for i, c in enumerate(("#F44336", "#FF9800", "#FFEB3B", "#4CAF50", "#2196F3", "#9C27B0", "#E91E63"))],
                          box("#5D4037", 0.95, 0.05, 0.05, (0, -0.02, -0.2)), box("#5D4037", 0.95, 0.05, 0.05, (0, -0.02, 0.2))],
    "clock_small": lambda: [cylinder("#C62828", 0.35, 0.15, (0, 0, 0), (90, 0, 0), 16), cylinder("#FFFFFF", 0.28, 0.16, (0, 0, 0), (90, 0, 0), 20),
                            sphere("#C62828", 0.11, (-0.25, 0.33, 0)), sphere("#C62828", 0.11, (0.25, 0.33, 0))],
    "hat": lambda: [cylinder("#212121", 0.5, 0.05, (0, -0.2, 0), segments=16), cylinder("#212121", 0.28, 0.5, (0, 0.07, 0), segments=16),
                    cylinder("#D50000", 0.285, 0.08, (0, -0.1, 0), segments=16)],
    "shoe": lambda: [box("#4E342E", 0.9, 0.1, 0.35, (0, -0.2, 0)), box("#8D6E63", 0.4, 0.35, 0.33, (-0.22, 0.02, 0)),
                     box("#8D6E63", 0.5, 0.18, 0.33, (0.18, -0.06, 0))],
    "lightning": lambda: [prism("#FFEA00", [(0.1, 0.6), (-0.3, 0.0), (0.0, 0.0), (-0.15, -0.6), (0.3, 0.1), (0.0, 0.1)], 0.2)],
    "extraTime": lambda: [cone("#40C4FF", 0.3, 0.4, (0, 0.2, 0), (180, 0, 0)), cone("#40C4FF", 0.3, 0.4, (0, -0.2, 0)),
                          cylinder("#6D4C41", 0.35, 0.06, (0, 0.43, 0)), cylinder("#6D4C41", 0.35, 0.06, (0, -0.43, 0))],
    "weekly_teddy": lambda: [sphere("#F48FB1", 0.38, (0, -0.1, 0)), sphere("#F48FB1", 0.26, (0, 0.4, 0)),
                             sphere("#AD1457", 0.09, (-0.2, 0.6, 0)), sphere("#AD1457", 0.09, (0.2, 0.6, 0)),
                             prism("#FFEB3B", [(-0.2, 0.1), (0, 0), (-0.2, -0.1)], 0.05, (0, 0.15, 0.27)),
                             prism("#FFEB3B", [(0.2, -0.1), (0, 0), (0.2, 0.1)], 0.05, (0, 0.15, 0.27))],
    "weekly_rocket": lambda: [cylinder("#6A1B9A", 0.2, 0.8), cone("#FFD600", 0.2, 0.35, (0, 0.57, 0)),
                              *[box("#FFD600", 0.05, 0.35, 0.3, rot((0, -0.35, 0.25), 0, a, 0), (0, a, 0)) for a in (0, 90, 180, 270)]],
    "weekly_cupcake": lambda: [cone("#FFAB91", 0.3, 0.35, (0, -0.2, 0), (180, 0, 0)), cylinder("#FFAB91", 0.3, 0.1, (0, 0.0, 0)),
                               sphere("#FFF59D", 0.33, (0, 0.15, 0), (1, 0.6, 1)), sphere("#D50000", 0.08, (0, 0.4, 0))],
    "weekly_dino": lambda: [sphere("#AEEA00", 0.35, (0, 0, 0), (1.4, 0.8, 0.8)), cylinder("#AEEA00", 0.1, 0.5, (0.4, 0.35, 0), (0, 0, -30)),
                            sphere("#AEEA00", 0.14, (0.55, 0.6, 0)), cone("#AEEA00", 0.12, 0.5, (-0.6, 0, 0), (0, 0, 90)),
                            *[cone("#33691E", 0.06, 0.15, (x, 0.3, 0)) for x in (-0.2, 0, 0.2)]],
    "weekly_robot": lambda: [box("#FFB300", 0.5, 0.55, 0.35, (0, -0.1, 0)), sphere("#FFCA28", 0.2, (0, 0.38, 0)),
                             box("#FFB300", 0.1, 0.4, 0.1, (-0.32, -0.1, 0)), box("#FFB300", 0.1, 0.4, 0.1, (0.32, -0.1, 0)),
                             sphere("#00E5FF", 0.05, (-0.07, 0.42, 0.18)), sphere("#00E5FF", 0.05, (0.07, 0.42, 0.18))],
    "weekly_unicorn": lambda: [box("#FFFFFF", 0.7, 0.3, 0.28, (0, 0.1, 0)), box("#FFFFFF", 0.18, 0.4, 0.2, (0.3, 0.35, 0), (0, 0, -20)),
                               box("#FFFFFF", 0.3, 0.16, 0.18, (0.45, 0.55, 0)), cone("#FFD700", 0.05, 0.25, (0.5, 0.73, 0), (0, 0, -20)),
                               box("#CE93D8", 0.3, 0.08, 0.05, (0.25, 0.55, 0), (0, 0, -20)),
                               *[box("#FFFFFF", 0.07, 0.3, 0.07, (x, -0.15, z)) for x in (-0.25, 0.25) for z in (-0.1, 0.1)]],
    "weekly_drum": lambda: [cylinder("#1A237E", 0.45, 0.5, segments=16), torus("#FFD700", 0.45, 0.05, (0, 0.25, 0)),
                            torus("#FFD700", 0.45, 0.05, (0, -0.25, 0)),
                            cylinder("#D7CCC8", 0.025, 0.6, (-0.15, 0.45, 0), (0, 0, 50)), cylinder("#D7CCC8", 0.025, 0.6, (0.15, 0.45, 0), (0, 0, -50))],
    "weekly_penguin": lambda: [sphere("#263238", 0.35, (0, 0, 0), (0.9, 1.3, 0.9)), sphere("#FFFFFF", 0.27, (0, -0.05, 0.1), (0.9, 1.2, 0.8)),
                               cone("#FF6D00", 0.06, 0.15, (0, 0.25, 0.33), (90, 0, 0)),
                               box("#FF6D00", 0.15, 0.05, 0.2, (-0.12, -0.45, 0.05)), box("#FF6D00", 0.15, 0.05, 0.2, (0.12, -0.45, 0.05))],
}


def build(parts):
    """Shared vertices (position, colour) and triangle indices, the model centred on its box. The file
    carries no normals: readers shade each face flat, as glTF asks when normals are absent."""
    tris = [(t, p.color) for p in parts for t in p.tris]
    lo = [min(v[i] for t, _ in tris for v in t) for i in range(3)]
    hi = [max(v[i] for t, _ in tris for v in t) for i in range(3)]
    c = [(a + b) / 2 for a, b in zip(lo, hi)]
    pos, col, idx, seen = [], [], [], {}
    for t, color in tris:
        corners = [tuple(round(v[i] - c[i], 4) for i in range(3)) for v in t]
        if len(set(corners)) < 3:
            continue
        for v in corners:
            key = (v, color)
            if key not in seen:
                seen[key] = len(pos)
                pos.append(v)
                col.append(tuple(round(x * 255) for x in color) + (255,))
            idx.append(seen[key])
    return pos, col, idx


def gltf(name, pos, col, idx):
    blob = b"".join(struct.pack("<3f", *p) for p in pos)
    cblob = b"".join(struct.pack("<4B", *c) for c in col)
    iblob = b"".join(struct.pack("<H", i) for i in idx)
    iblob += b"\0" * (-len(iblob) % 4)
    data = blob + cblob + iblob
    n = len(pos)
    lo = [min(p[i] for p in pos) for i in range(3)]
    hi = [max(p[i] for p in pos) for i in range(3)]
    views = [(0, len(blob), 34962), (len(blob), len(cblob), 34962), (len(blob) + len(cblob), len(idx) * 2, 34963)]
    return {
        "asset": {"version": "2.0", "generator": "tools/toymodels/generate_toys.py"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [{"name": name, "mesh": 0}],
        "meshes": [{"name": name, "primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1},
                                                  "indices": 2, "material": 0}]}],
        "materials": [{"name": name, "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 1, 1]}}],
        "buffers": [{"byteLength": len(data),
                     "uri": "data:application/octet-stream;base64," + base64.b64encode(data).decode()}],
        "bufferViews": [{"buffer": 0, "byteOffset": o, "byteLength": l, "target": t} for o, l, t in views],
        "accessors": [
            {"bufferView": 0, "componentType": 5126, "count": n, "type": "VEC3", "min": lo, "max": hi},
            {"bufferView": 1, "componentType": 5121, "normalized": True, "count": n, "type": "VEC4"},
            {"bufferView": 2, "componentType": 5123, "count": len(idx), "type": "SCALAR"},
        ],
    }


def main():
    items = json.load(open(os.path.join(ROOT, "assets", "Json", "Items.json")))["items"]
    missing = [i["id"] for i in items if i["id"] not in RECIPES]
    if missing:
        sys.exit("no recipe for: " + ", ".join(missing))
    os.makedirs(OUT, exist_ok=True)
    for item in items:
        pos, col, idx = build(RECIPES[item["id"]]())
        if len(pos) > 65535:
            sys.exit(item["id"] + ": too many vertices for 16-bit indices")
        with open(os.path.join(OUT, item["id"] + ".gltf"), "w") as f:
            json.dump(gltf(item["id"], pos, col, idx), f, separators=(",", ":"))
            f.write("\n")
    print("wrote %d models to %s" % (len(items), os.path.relpath(OUT, ROOT)))


if __name__ == "__main__":
    main()
