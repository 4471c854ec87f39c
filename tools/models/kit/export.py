"""Writes a Model as binary glTF 2.0, with no extensions."""

import json
import struct
import tempfile
from pathlib import Path

import bpy
import numpy as np

_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4"}
_COMPONENTS = {"float32": 5126, "uint16": 5123, "uint32": 5125}
_VERTICES, _INDICES = 34962, 34963
_PATHS = ("translation", "rotation", "scale")
# For faces that look along x, y and z: the directions of a picture's columns and rows.
_ACROSS = np.array([(0, 0, 1), (1, 0, 0), (1, 0, 0)])
_DOWN = np.array([(0, -1, 0), (0, 0, 1), (0, -1, 0)])
_THROUGH = np.array([(1, 0, 0.3), (0.04, -1, 0.6)])


def _encoded(rgb, file_format):
    height, width, _ = rgb.shape
    image = bpy.data.images.new("texture", width, height)
    image.pixels = np.dstack([rgb[::-1], np.ones((height, width))]).ravel()
    with tempfile.TemporaryDirectory() as folder:
        image.filepath_raw, image.file_format = f"{folder}/texture", file_format
        image.save()
        bpy.data.images.remove(image)
        return next(Path(folder).iterdir()).read_bytes()


def _srgb(linear):
    linear = np.clip(linear, 0, 1)
    return np.where(linear < 0.0031308, linear * 12.92, 1.055 * linear ** (1 / 2.4) - 0.055)


def _unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def _normal_map(heights):
    def slope(axis):
        return (np.roll(heights, -1, axis) - np.roll(heights, 1, axis)) / 2

    return _unit(np.dstack([-slope(1), slope(0), np.ones_like(heights)])) / 2 + 0.5


class _Writer:
    def __init__(self, model, centre, scale):
        self.model, self.centre, self.scale = model, np.array(centre), scale
        self.document = {"asset": {"version": "2.0", "generator": "Brenmor model kit"}, "scene": 0, "scenes": [{"nodes": [0]}]}
        self.buffer = bytearray()
        self.known = {}

    def add(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def once(self, key, make):
        if key not in self.known:
            self.known[key] = make()
        return self.known[key]

    def view(self, data, target=None):
        entry = {"buffer": 0, "byteOffset": len(self.buffer), "byteLength": len(data)}
        self.buffer += data + bytes(-len(data) % 4)
        return self.add("bufferViews", {**entry, "target": target} if target else entry)

    def accessor(self, values, target=None, dtype="float32", bounds=False):
        values = np.array(values, dtype).reshape(len(values), -1)
        entry = {"componentType": _COMPONENTS[dtype], "count": len(values), "type": _TYPES[values.shape[1]]}
        if bounds:
            entry.update(min=values.min(0).tolist(), max=values.max(0).tolist())
        return self.once((values.tobytes(), target, str(entry)), lambda: self.add(
            "accessors", {"bufferView": self.view(values.tobytes(), target), **entry}))

    def texture(self, source, convert, file_format):
        def make():
            view = self.view(_encoded(convert(source()), file_format))
            image = self.add("images", {"bufferView": view, "mimeType": f"image/{file_format.lower()}"})
            sampler = self.once("sampler", lambda: self.add("samplers", {"magFilter": 9729, "minFilter": 9987}))
            return {"index": self.add("textures", {"source": image, "sampler": sampler})}

        return self.once(source, make)

    def material(self, material):
        surface = {"baseColorFactor": [*material.colour, 1], "metallicFactor": material.metallic,
                   "roughnessFactor": material.roughness}
        entry = {"name": material.name, "pbrMetallicRoughness": surface}
        if material.picture:
            exact = material.spot or material.edge_spot
            surface["baseColorTexture"] = self.texture(material.picture, _srgb, "PNG" if exact else "JPEG")
        if material.relief:
            entry["normalTexture"] = self.texture(material.relief, _normal_map, "PNG")
        return self.once(material.name, lambda: self.add("materials", entry))

    def primitive(self, triangles, origin):
        material = triangles[0][0]
        points, normals = (np.array([t[k] for t in triangles]) for k in (2, 3))
        facing = np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])
        normals = _unit(np.where(np.linalg.norm(normals, axis=2, keepdims=True) > 0.5, normals, (0, 1, 0)))
        columns = {"POSITION": points * self.scale, "NORMAL": normals}
        axis = np.argmax(abs(facing), axis=1)
        across, down = _THROUGH if material.solid else (_ACROSS[axis][:, None], _DOWN[axis][:, None])
        if material.picture:
            uv = np.stack([((points + origin) * way).sum(2) for way in (across, down)], axis=2) / material.tile
            for i, (own, is_bevel, _, _) in enumerate(triangles):
                if spot := own.spot or is_bevel and own.edge_spot:
                    uv[i] = spot
            columns["TEXCOORD_0"] = uv
        if material.relief:
            tangents = _unit(across - normals * (normals * across).sum(2, keepdims=True) + 1e-6)
            hand = np.where((np.cross(normals, tangents) * down).sum(2, keepdims=True) < 0, 1, -1)
            columns["TANGENT"] = np.concatenate([tangents, hand], axis=2)

        table = np.concatenate(list(columns.values()), axis=2)[np.linalg.norm(facing, axis=1) > 1e-9]
        table = table.reshape(-1, table.shape[2])
        _, first, indices = np.unique(table.round(5) + 0.0, axis=0, return_index=True, return_inverse=True)
        indices = indices.reshape(-1, 3)
        indices = indices[(indices != np.roll(indices, 1, axis=1)).all(1)].ravel()
        parts = np.split(table[first], np.cumsum([c.shape[2] for c in columns.values()])[:-1], axis=1)
        return {"attributes": {name: self.accessor(values, _VERTICES, bounds=name == "POSITION")
                               for name, values in zip(columns, parts)},
                "indices": self.accessor(indices, _INDICES, "uint16" if len(first) < 65535 else "uint32"),
                "material": self.material(material)}

    def mesh(self, part):
        by_material = {}
        for triangle in part.triangles:
            by_material.setdefault(triangle[0].name, []).append(triangle)
        origin = np.array(part.placement.translation)
        return self.add("meshes", {"name": part.name, "primitives": [self.primitive(t, origin) for t in by_material.values()]})

    def transform(self, part, pose):
        origin, (w, x, y, z), scale = part.local(pose)
        return (np.array(origin) - (0 if part.parent else self.centre)) * self.scale, np.array((x, y, z, w)), np.array(scale)

    def nodes(self):
        root = {"name": self.model.name}
        self.add("nodes", root)
        for part in self.model.parts:
            node = {"name": part.name, **{p: v.round(7).tolist() for p, v in zip(_PATHS, self.transform(part, part.rest))}}
            if part.triangles:
                node["mesh"] = self.once(id(part.triangles), lambda: self.mesh(part))
                node["extras"] = {"tag": "InnerXRay1" if part.inner else "OuterXRay"}
            self.known[part] = self.add("nodes", node)
            parent = self.document["nodes"][self.known[part.parent]] if part.parent else root
            parent.setdefault("children", []).append(self.known[part])

    def track(self, clip, part):
        times = clip.times(part)
        origins, rotations, scales = map(np.array, zip(*(self.transform(part, clip.pose(part, t)) for t in times)))
        for i in range(1, len(times)):
            if rotations[i] @ rotations[i - 1] < 0:
                rotations[i] *= -1
        return np.array(times), dict(zip(_PATHS, (origins, rotations, scales)))

    def animations(self):
        tracks = {clip: {part: self.track(clip, part) for part in clip.parts()} for clip in self.model.clips}
        # A property that no clip ever changes needs no channel in any.
        changed = {(part, path) for of_clip in tracks.values() for part, (_, paths) in of_clip.items()
                   for path, rest in zip(_PATHS, self.transform(part, part.rest)) if abs(paths[path] - rest).max() > 1e-6}
        for clip, of_clip in tracks.items():
            samplers, channels = [], []
            for part, (times, paths) in of_clip.items():
                for path, values in paths.items():
                    if (part, path) in changed:
                        moving = abs(np.diff(values, axis=0)).max(1) > 1e-7
                        keep = np.r_[True, moving[:-1] | moving[1:], True]
                        channels.append({"sampler": len(samplers), "target": {"node": self.known[part], "path": path}})
                        samplers.append({"input": self.accessor(times[keep], bounds=True), "output": self.accessor(values[keep])})
            self.add("animations", {"name": clip.name, "samplers": samplers, "channels": channels})


def write_glb(model, path, centre=(0, 0, 0), scale=1):
    """The drawing's `centre` becomes the origin, and `scale` is baked in: no node carries it."""
    writer = _Writer(model, centre, scale)
    writer.nodes()
    writer.animations()
    writer.add("buffers", {"byteLength": len(writer.buffer)})
    text = json.dumps(writer.document, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(writer.buffer), b"BIN") + writer.buffer
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks)
