"""The shapes that parts are made of. x runs toward the muzzle, y up, z to the weapon's right.

An outline is a list of corners (a, b), or (a, b, radius) for a rounded one.
"""

from math import atan2, ceil, copysign, cos, pi, radians, sin, tan

import numpy as np
from mathutils import Matrix, Vector

from .materials import BRASS, COPPER, STEEL
from .solid import Shape, group, point, skin

__all__ = ["Shape", "group", "slab", "section", "plan", "box", "lathe", "tube", "rod", "pin", "rivet", "screw",
           "loft", "wire", "spring", "circle", "star", "arc", "case", "bullet"]

_STEP = radians(15)


def _rounded(outline, inset=0, closed=True):
    """The outline's points, drawn in by `inset`. Their number does not depend on the inset."""
    corners = [Vector(c[:2]) for c in outline]
    count = len(corners)
    winding = copysign(1, sum(corners[i - 1].cross(corners[i]) for i in range(count)))
    radii = [c[2] if len(c) > 2 else 0 for c in outline]
    ways = [(corners[i] - corners[i - 1]).normalized() for i in range(count)]
    bends = [atan2(a.cross(b), a.dot(b)) for a, b in zip(ways, ways[1:] + ways[:1])]
    reach = [r * tan(abs(bend) / 2) for r, bend in zip(radii, bends)]
    room = [min(1, 0.97 * (corners[i] - corners[i - 1]).length / max(reach[i] + reach[i - 1], 1e-9))
            for i in range(count)]
    points = []
    for i, (corner, way, bend) in enumerate(zip(corners, ways, bends)):
        left = Vector((-way.y, way.x))
        corner = corner + (left - way * tan(bend / 2)) * inset * winding
        if not radii[i] or abs(bend) < 0.01 or not closed and i in (0, count - 1):
            points.append(corner)
            continue
        side = copysign(1, bend)
        full = radii[i] * min(room[i], room[(i + 1) % count])
        radius = max(full - inset * winding * side, 0.1 * full)
        centre = corner - way * radius * tan(abs(bend) / 2) + left * side * radius
        steps = ceil(abs(bend) / (_STEP * (2 if full < 1.6 else 1 if full < 20 else 0.5)) - 1e-3)
        points += [centre - Matrix.Rotation(bend * k / steps, 2) @ left * side * radius for k in range(steps + 1)]
    return points


def _prism(outline, start, end, soft, place):
    start, end = sorted((start, end))
    angles = [pi / 2 * k / 4 for k in range(5)] if soft else [0]
    levels = [(soft * (1 - sin(a)), soft * (1 - cos(a))) for a in angles]
    levels = [(inset, start + depth) for inset, depth in levels] + [(i, end - d) for i, d in levels[::-1]]
    return skin([[place(p.x, p.y, at) for p in _rounded(outline, inset)] for inset, at in levels])


def slab(outline, width, z=0, soft=0):
    """A side view (x, y), `width` thick around z, its rim rounded with the radius `soft`."""
    return _prism(outline, z - width / 2, z + width / 2, soft, lambda a, b, c: (a, b, c))


def section(outline, x0, x1, soft=0):
    """A cross section (z, y), drawn out from x0 to x1."""
    return _prism(outline, x0, x1, soft, lambda a, b, c: (c, b, a))


def plan(outline, y0, y1, soft=0):
    """A view from above (x, z), drawn out from y0 to y1."""
    return _prism(outline, y0, y1, soft, lambda a, b, c: (a, c, b))


def box(x0, x1, y0, y1, width, z=0, radius=0, soft=0):
    return slab([(x0, y0, radius), (x1, y0, radius), (x1, y1, radius), (x0, y1, radius)], width, z, soft)


def arc(x, y, radius, start, end, steps=12):
    """Corners along a circle between two angles in degrees, for use in an outline."""
    return [(x + radius * cos(a), y + radius * sin(a)) for a in np.radians(np.linspace(start, end, steps + 1))]


def circle(x, y, radius, sides=24):
    return arc(x, y, radius, 0, 360, sides)[:-1]


def star(x, y, radius):
    return [arc(x, y, radius * (0.4 if k % 2 else 1), 90 + 36 * k, 0, 1)[0] for k in range(10)]


def _revolved(points, sides, closed=False):
    return skin([[(x, a, b) for a, b in circle(0, 0, radius, sides)] for x, radius in points], closed)


def lathe(profile, y=0, z=0, sides=24):
    """Turned around a line along x, from corners (x, radius). The ends are closed flat."""
    return _revolved(_rounded(profile, closed=False), sides).move(0, y, z)


def tube(x0, x1, outer, inner, y=0, z=0, sides=24):
    return _revolved([(x0, inner), (x0, outer), (x1, outer), (x1, inner)], sides, closed=True).move(0, y, z)


def _between(shape, start, end):
    way = Vector((1, 0, 0)).rotation_difference(point(end) - point(start))
    return shape.transformed(Matrix.Translation(point(start)) @ way.to_matrix().to_4x4())


def rod(start, end, radius, sides=16):
    length = (point(end) - point(start)).length
    return _between(lathe([(0, radius), (length, radius)], sides=sides), start, end)


def pin(x, y, radius, width, z=0, sides=16):
    """A cylinder across the weapon."""
    return slab(circle(x, y, radius, sides), width, z)


def rivet(x, y, z, radius):
    """A domed head on the side face at z."""
    dome = lathe([(radius * h, radius * r) for h, r in ((-0.2, 1), (0.15, 0.85), (0.36, 0.5), (0.45, 0))], sides=12)
    return _between(dome, (x, y, z), (x, y, z * 2)).bevel(0)


def screw(at, toward, radius):
    """A slotted head at a point, facing in a direction."""
    head = lathe([(-radius / 2, radius), (radius * 0.2, radius), (radius * 0.4, radius * 0.55), (radius * 0.45, 0)], sides=16)
    slot = box(radius * 0.05, radius, -radius * 2, radius * 2, radius * 0.3).turn(25, axis="X")
    return _between(head - slot, at, point(at) + point(toward)).bevel(0)


def _smooth(knots, values, at):
    """A monotone cubic through the values: it never overshoots one."""
    knots, values = np.array(knots, float), np.array(values, float)
    spans = np.diff(knots)
    slopes = np.diff(values) / spans
    inner = [2 * a * b / (a + b) if a * b > 0 else 0 for a, b in zip(slopes, slopes[1:])]
    tangents = np.array([slopes[0], *inner, slopes[-1]])
    i = np.clip(np.searchsorted(knots, at) - 1, 0, len(spans) - 1)
    t = (at - knots[i]) / spans[i]
    return (values[i] + (values[i + 1] - values[i]) * t * t * (3 - 2 * t)
            + spans[i] * t * (1 - t) * (tangents[i] * (1 - t) - tangents[i + 1] * t))


def loft(stations, axis="X", steps=4, sides=32):
    """A carved form, flowing through stations (x, bottom, top, width, squareness) in rising order.

    Squareness 2 is an oval and 4 a well-rounded box. With axis "Y" a station is (y, back, front, ...).
    """
    knots = [s[0] for s in stations]
    at = np.array([*(v for a, b in zip(knots, knots[1:]) for v in np.linspace(a, b, steps, endpoint=False)), knots[-1]])
    rings = []
    for along, low, high, width, power in zip(at, *(_smooth(knots, c, at) for c in list(zip(*stations))[1:])):
        unit = [(c / n, s / n) for c, s in circle(0, 0, 1, sides) for n in [(abs(c) ** power + abs(s) ** power) ** (1 / power)]]
        ring = [((low + high + (high - low) * c) / 2, width / 2 * s) for c, s in unit]
        rings.append([(along, a, z) if axis == "X" else (a, along, z) for a, z in ring])
    return skin(rings, crease=radians(50))


def _swept(path, radius, sides, closed=False):
    rings, across = [], None
    for i, here in enumerate(path):
        before, after = (i - 1, (i + 1) % len(path)) if closed else (max(i - 1, 0), min(i + 1, len(path) - 1))
        way = ((path[after] - here).normalized() + (here - path[before]).normalized()).normalized()
        across = (way.orthogonal() if across is None else across - way * across.dot(way)).normalized()
        rings.append([here + across * a + way.cross(across) * b for a, b in circle(0, 0, radius, sides)])
    return skin(rings, closed, crease=radians(80)).bevel(0)


def wire(outline, radius, z=0, closed=False, sides=10):
    """Round wire bent along a side view (x, y)."""
    return _swept([Vector((p.x, p.y, z)) for p in _rounded(outline, closed=closed)], radius, sides, closed)


def spring(start, end, radius, thickness, turns, sides=12):
    """A coil of that radius, from wire of that thickness."""
    length, count = (point(end) - point(start)).length, round(turns * sides)
    path = [Vector((length * k / count, radius * cos(2 * pi * k / sides), radius * sin(2 * pi * k / sides)))
            for k in range(count + 1)]
    return _between(_swept(path, thickness / 2, 5), start, end).of(STEEL)


def case(length, radius, neck=None, rim=1, sides=12):
    """A cartridge case with its base at the origin; bottle-shaped when it has a `neck` radius."""
    r = radius
    head = [(0, r * rim), (r * 0.25, r * rim), (r * 0.26, r * 0.8), (r * 0.65, r)]
    body = [(length * 0.76, r * 0.9), (length * 0.85, neck), (length, neck)] if neck else [(length, r * 0.97)]
    return lathe(head + body, sides=sides).of(BRASS).bevel(0)


def bullet(x, length, radius, pointed=True, sides=12):
    """The part of a bullet that shows ahead of a case that ends at x."""
    curve = (((0.3, 0.95), (0.6, 0.72), (0.85, 0.38), (1, 0.1)) if pointed
             else ((0.3, 0.96), (0.6, 0.8), (0.82, 0.56), (0.95, 0.29), (1, 0)))
    profile = [(x - radius, radius), (x, radius)] + [(x + length * a, radius * b) for a, b in curve]
    return lathe(profile, sides=sides).of(COPPER).bevel(0)
