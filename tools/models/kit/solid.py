"""The Shape that scripts combine, and the only code that asks Blender for geometry.

Every face keeps the normals that it was made with through all cuts, so a port in a round barrel
leaves the barrel's shading undisturbed.
"""

from dataclasses import dataclass, replace
from math import cos, radians

import bmesh
import bpy
from mathutils import Matrix, Vector

from .materials import BLUED, Material

CREASE = radians(33)  # faces that meet at a sharper angle share an edge, not a curve


@dataclass(frozen=True)
class Face:
    corners: tuple
    normals: tuple
    material: Material = BLUED
    is_bevel: bool = False


@dataclass(frozen=True)
class Solid:
    points: tuple
    faces: tuple
    bevel: float = 1  # times the model's bevel width

    def transformed(self, matrix):
        turn = matrix.to_3x3().inverted().transposed()
        order = -1 if matrix.is_negative else 1
        return replace(self, points=tuple(matrix @ p for p in self.points), faces=tuple(
            replace(f, corners=f.corners[::order], normals=tuple((turn @ n).normalized() for n in f.normals[::order]))
            for f in self.faces))


class Shape:
    """Closed solids. `a + b` groups, `a - b` cuts, `a & b` keeps what both share, `a | b` fuses."""

    def __init__(self, solids=()):
        self.solids = tuple(solids)

    def __add__(self, other):
        return Shape(self.solids + other.solids)

    def __sub__(self, other):
        return self._combine(other, "DIFFERENCE")

    def __and__(self, other):
        return self._combine(other, "INTERSECT")

    def __or__(self, other):
        return Shape([_boolean(self.solids[0], self.solids[1:] + other.solids, "UNION")])

    def of(self, material):
        """In that material. Faces left by a cut take the material of what was cut."""
        return Shape(replace(s, faces=tuple(replace(f, material=material) for f in s.faces)) for s in self.solids)

    def bevel(self, factor):
        """With wider or narrower bevels than the model's; 0 for none."""
        return Shape(replace(s, bevel=factor) for s in self.solids)

    def transformed(self, matrix):
        return Shape(s.transformed(matrix) for s in self.solids)

    def move(self, x=0, y=0, z=0):
        return self.transformed(Matrix.Translation((x, y, z)))

    def turn(self, degrees, about=(0, 0), axis="Z"):
        pivot = Matrix.Translation(point(about))
        return self.transformed(pivot @ Matrix.Rotation(radians(degrees), 4, axis) @ pivot.inverted())

    def scale(self, x=1, y=1, z=1):
        return self.transformed(Matrix.Diagonal((x, y, z, 1)))

    def both_sides(self):
        return self + self.scale(z=-1)

    def repeat(self, count, x=0, y=0, z=0):
        return group(self.move(x * i, y * i, z * i) for i in range(count))

    def around(self, count, about=(0, 0), axis="X"):
        return group(self.turn(360 * i / count, about, axis) for i in range(count))

    def triangles(self, bevel):
        """Yields (material, is_bevel, three points, three normals), with every edge bevelled."""
        for solid in self.solids:
            solid = _finish(solid, bevel * solid.bevel)
            for face in solid.faces:
                yield face.material, face.is_bevel, [solid.points[i] for i in face.corners], face.normals

    def _combine(self, other, operation):
        return Shape(_boolean(s, other.solids, operation) for s in self.solids)


def point(coordinates):
    """A vector from (x, y) or (x, y, z)."""
    return Vector(coordinates).to_3d()


def group(shapes):
    return Shape(solid for shape in shapes for solid in shape.solids)


def skin(rings, closed=False, crease=CREASE):
    """The solid through rings of equally many points: capped, or with `closed` joined end to start."""
    mesh = bmesh.new()
    rows = [[mesh.verts.new(p) for p in ring] for ring in rings]
    for a, b in zip(rows, rows[1:] + rows[:1] if closed else rows[1:]):
        for i in range(len(a)):
            mesh.faces.new((a[i - 1], a[i], b[i], b[i - 1]))
    if not closed:
        mesh.faces.new(rows[0][::-1])
        mesh.faces.new(rows[-1])
    bmesh.ops.remove_doubles(mesh, verts=mesh.verts, dist=1e-4)
    bmesh.ops.recalc_face_normals(mesh, faces=mesh.faces)
    mesh.verts.index_update()
    pull = {f: f.normal * f.calc_area() for f in mesh.faces}

    def normal(face, vert):
        smooth = (pull[f] for f in vert.link_faces if f.normal.dot(face.normal) > cos(crease))
        return sum(smooth, Vector()).normalized()

    faces = tuple(Face(tuple(v.index for v in f.verts), tuple(normal(f, v) for v in f.verts)) for f in mesh.faces)
    return Shape([Solid(tuple(v.co.copy() for v in mesh.verts), faces)])


# Blender carries UV layers through booleans and bevels, so the normals travel in two of them.
def _to_mesh(solid):
    mesh = bpy.data.meshes.new("solid")
    mesh.from_pydata(solid.points, [], [f.corners for f in solid.faces])
    normals = [n for f in solid.faces for n in f.normals]
    mesh.uv_layers.new(name="xy").data.foreach_set("uv", [c for n in normals for c in (n.x, n.y)])
    mesh.uv_layers.new(name="z").data.foreach_set("uv", [c for n in normals for c in (n.z, 0)])
    return mesh


def _from_bmesh(mesh, source):
    """Faces with a material index are bevels, which blend between the faces on either side."""
    xy, z = mesh.loops.layers.uv["xy"], mesh.loops.layers.uv["z"]
    mesh.normal_update()
    mesh.verts.index_update()

    def carried(loop):
        normal = Vector((*loop[xy].uv, loop[z].uv.x)).normalized()
        agreement = normal.dot(loop.face.normal)
        return loop.face.normal.copy() if abs(agreement) < 0.5 else normal if agreement > 0 else -normal

    def blended(loop):
        beside = sum((carried(l) for l in loop.vert.link_loops if not l.face.material_index), Vector()).normalized()
        return beside if beside.dot(loop.face.normal) > 0.1 else loop.face.normal.copy()

    faces = tuple(Face(tuple(v.index for v in f.verts), tuple(map(blended if f.material_index else carried, f.loops)),
                       source.faces[0].material, bool(f.material_index)) for f in mesh.faces)
    return replace(source, points=tuple(v.co.copy() for v in mesh.verts), faces=faces)


def _boolean(solid, tools, operation):
    target, *others = [bpy.data.objects.new("solid", _to_mesh(s)) for s in (solid, *tools)]
    collection = bpy.data.collections.new("tools")
    for other in others:
        collection.objects.link(other)
    bpy.context.scene.collection.objects.link(target)
    modifier = target.modifiers.new("boolean", "BOOLEAN")
    modifier.operation, modifier.operand_type, modifier.collection = operation, "COLLECTION", collection
    mesh = bmesh.new()
    mesh.from_object(target, bpy.context.evaluated_depsgraph_get())
    bpy.data.batch_remove([collection, target, *others, *(o.data for o in (target, *others))])
    if not mesh.faces:
        raise ValueError(f"nothing is left after a boolean {operation.lower()}")
    # The boolean leaves the material index of faces cut from a tool undefined, and a face with one would pass
    # for a bevel; bevels are only made later, in _finish.
    for face in mesh.faces:
        face.material_index = 0
    return _from_bmesh(mesh, solid)


def _bevelled(solid, width, share=1):
    data = _to_mesh(solid)
    mesh = bmesh.new()
    mesh.from_mesh(data)
    bpy.data.meshes.remove(data)
    for face, drawn in zip(mesh.faces, solid.faces):
        face.smooth = len(face.verts) <= 8 or any(normal.dot(face.normal) < cos(radians(3)) for normal in drawn.normals)
    if width:
        # An edge shorter than the bevel would fold over.
        bmesh.ops.dissolve_degenerate(mesh, edges=mesh.edges, dist=width * 0.6)
        mesh.normal_update()
        edges = [e for e in mesh.edges if e.is_manifold and CREASE < e.calc_face_angle() < radians(150) and e.is_convex]
        bmesh.ops.bevel(mesh, geom=edges, offset=width * share, segments=1, profile=0.5, affect="EDGES", material=1)
    mesh.normal_update()
    # Merged corners bring their neighbours' normals along, which would dent a wide, flat face.
    xy, z = mesh.loops.layers.uv["xy"], mesh.loops.layers.uv["z"]
    for face in mesh.faces:
        for loop in () if face.smooth else face.loops:
            loop[xy].uv, loop[z].uv.x = face.normal.xy, face.normal.z
    return mesh


def _finish(solid, width):
    """Bevels and triangulates.

    A bevel may make a face's outline cross itself, and triangulating that would close the face's holes. So the
    triangles are chosen under a hairline bevel, which has the same corners, and then spread to the full one.
    """
    mesh, full = _bevelled(solid, width, 0.05), _bevelled(solid, width)
    if len(mesh.verts) != len(full.verts):
        mesh = full
    points = tuple(v.co.copy() for v in full.verts)
    bmesh.ops.triangulate(mesh, faces=mesh.faces)
    return replace(_from_bmesh(mesh, solid), points=points)
