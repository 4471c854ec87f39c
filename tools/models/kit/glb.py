"""Reads nodes and clips back from a .glb. Plain Python, so that checking needs no Blender."""

import json
import struct
from bisect import bisect_right

_REST = {"translation": (0, 0, 0), "rotation": (0, 0, 0, 1), "scale": (1, 1, 1)}


class Glb:
    def __init__(self, path):
        data = path.read_bytes()
        (length,) = struct.unpack_from("<I", data, 12)
        self.document = json.loads(data[20:20 + length])
        self.buffer = data[28 + length:]
        self.nodes = self.document["nodes"]
        self.clips = {clip["name"]: clip for clip in self.document.get("animations", [])}

    def primitives(self):
        return [p for node in self.nodes if "mesh" in node for p in self.document["meshes"][node["mesh"]]["primitives"]]

    def triangles(self):
        return sum(self.document["accessors"][p.get("indices", p["attributes"]["POSITION"])]["count"] // 3
                   for p in self.primitives())

    def seconds(self, clip):
        return max(self.document["accessors"][s["input"]]["max"][0] for s in self.clips[clip]["samplers"])

    def rest(self):
        """A pose: {(node name, "translation" | "rotation" | "scale"): value}."""
        return {(node["name"], path): tuple(node.get(path, rest)) for node in self.nodes for path, rest in _REST.items()}

    def sample(self, clip, time):
        """The part of a pose that a clip sets at a time."""
        pose = {}
        for channel in self.clips[clip]["channels"]:
            sampler = self.clips[clip]["samplers"][channel["sampler"]]
            times, values = [t for t, in self._floats(sampler["input"])], self._floats(sampler["output"])
            after = bisect_right(times, time)
            a, b = max(after - 1, 0), min(after, len(times) - 1)
            share = (time - times[a]) / (times[b] - times[a]) if a != b else 0
            key = self.nodes[channel["target"]["node"]]["name"], channel["target"]["path"]
            pose[key] = tuple(p + (q - p) * share for p, q in zip(values[a], values[b]))
        return pose

    def _floats(self, index):
        accessor = self.document["accessors"][index]
        width = {"SCALAR": 1, "VEC3": 3, "VEC4": 4}[accessor["type"]]
        start = self.document["bufferViews"][accessor["bufferView"]].get("byteOffset", 0) + accessor.get("byteOffset", 0)
        return list(struct.iter_unpack(f"<{width}f", self.buffer[start:start + 4 * width * accessor["count"]]))
