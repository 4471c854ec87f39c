"""A tree of named parts with clips: what one .glb holds."""

from math import atan2, hypot, radians

import numpy as np
from mathutils import Euler, Matrix, Vector

from .moves import REST, Clip
from .solid import group, point


class Part:
    def __init__(self, name, triangles, parent, placement, inner):
        self.name, self.parent, self.inner = name, parent, inner
        self.triangles = triangles  # in the part's own space; shared between copies
        self.placement = placement  # as drawn, in the drawing's space
        self.rest = REST  # its pose before any clip has played

    def local(self, pose=REST):
        """Translation, rotation and scale relative to the parent."""
        origin, rotation, scale = self.placement.decompose()
        turn = Euler([radians(pose[c]) for c in ("rx", "ry", "rz")]).to_quaternion()
        posed = Matrix.LocRotScale(origin + Vector([pose[c] for c in "xyz"]), turn @ rotation, None)
        origin, rotation, _ = (self.parent.placement.inverted() @ posed if self.parent else posed).decompose()
        return origin, rotation, Vector((scale.x * pose["length"], scale.y, scale.z)) * pose["size"]

    def world(self, poses):
        local = Matrix.LocRotScale(*self.local(poses.get(self, REST)))
        return self.parent.world(poses) @ local if self.parent else local

    def points(self, poses):
        matrix = np.array(self.world(poses))
        own = np.array([t[2][0] for t in self.triangles]).reshape(-1, 3)
        return own @ matrix[:3, :3].T + matrix[:3, 3]

    def is_within(self, other):
        return self is other or self.parent is not None and self.parent.is_within(other)


def _placement(pivot, tilt):
    return Matrix.Translation(point(pivot)) @ Matrix.Rotation(radians(tilt), 4, "Z")


class Model:
    def __init__(self, name, bevel):
        """`bevel` is the width of the bevel on every edge, in drawing units."""
        self.name, self.bevel = name, bevel
        self.parts, self.clips = [], []
        self.body = None  # the parent of parts that name none

    def part(self, name, *shapes, parent=None, pivot=None, tilt=0, inner=False):
        """Adds a node of shapes drawn where they belong; without shapes, an empty one.

        It turns and scales about `pivot` (by default its middle). `tilt` is the slope of its own axis in
        degrees. An `inner` part stays solid in the x-ray view.
        """
        shape = group(shapes)
        if pivot is None:
            points = np.array([p for s in shape.solids for p in s.points] or [(0, 0, 0)])
            pivot = (points.min(0) + points.max(0)) / 2
        placement = _placement(pivot, tilt)
        triangles = list(shape.transformed(placement.inverted()).triangles(self.bevel))
        return self._add(Part(name, triangles, parent, placement, inner))

    def copy(self, name, source, pivot, tilt=0, parent=None, roll=0):
        """Adds a node that shares the mesh of another, with its pivot at a new place and rolled about its axis."""
        placement = _placement(pivot, tilt) @ Matrix.Rotation(radians(roll), 4, "X")
        return self._add(Part(name, source.triangles, parent, placement, source.inner))

    def marker(self, name, at, direction=(0, 0, -1), size=1, parent=None):
        """Adds an empty node that looks in a direction, as a glTF camera does: along its own -z."""
        x, y, z = point(direction).normalized()
        rotation = Euler((atan2(y, hypot(x, z)), atan2(-x, -z), 0))
        return self._add(Part(name, [], parent, Matrix.LocRotScale(point(at), rotation, (size,) * 3), False))

    def clip(self, name, seconds=0, start=None, rate=60):
        """Adds a clip. It keys the parts that it moves and those that `start` poses, and no others."""
        self.clips.append(Clip(name, seconds, start, rate))
        return self.clips[-1]

    def _add(self, part):
        part.parent = part.parent or self.body
        self.parts.append(part)
        return part
