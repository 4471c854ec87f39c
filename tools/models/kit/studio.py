"""Renders pictures of exported models, so that they show what the files really hold."""

import json
import tempfile
from math import radians, tan

import bpy
import numpy as np
from mathutils import Matrix, Vector

from .glb import Glb
from .materials import BRASS
from .weapon import FIELD_OF_VIEW, THREE_QUARTER, frame, view_direction

np.bool = bool  # Blender 3.4's importer still uses this name

_Z_UP = Matrix.Rotation(radians(90), 4, "X")
_Y_UP = _Z_UP.inverted()
_BACKGROUND = np.array([(0x14, 0x17, 0x1C), (0x30, 0x36, 0x40)]) / 255


def _node(tree, kind, **inputs):
    node = tree.nodes.new(kind)
    for name, value in inputs.items():
        socket = node.inputs[int(name[1:]) if name[0] == "_" else name]
        if isinstance(value, bpy.types.NodeSocket):
            tree.links.new(value, socket)
        else:
            socket.default_value = value
    return node


def _xray_materials():
    shell, inner = bpy.data.materials.new("Shell"), bpy.data.materials.new("Inner")
    shell.use_nodes = inner.use_nodes = True
    tree = shell.node_tree
    facing = _node(tree, "ShaderNodeLayerWeight", Blend=0.25).outputs["Facing"]
    density = _node(tree, "ShaderNodeMapRange", _0=facing, _3=0.025, _4=0.6).outputs[0]
    glow = _node(tree, "ShaderNodeEmission", Color=(0.25, 0.45, 0.7, 1)).outputs[0]
    glass = _node(tree, "ShaderNodeMixShader", _0=density, _1=_node(tree, "ShaderNodeBsdfTransparent").outputs[0], _2=glow)
    tree.links.new(glass.outputs[0], tree.nodes["Material Output"].inputs[0])
    shell.cycles.sample_as_light = False
    inner.node_tree.nodes["Principled BSDF"].inputs["Base Color"].default_value = (0.55, 0.19, 0.04, 1)
    return shell, inner


class Studio:
    """One weapon under a soft sky, a key and a rim light."""

    def __init__(self, folder, samples):
        bpy.ops.wm.read_factory_settings(use_empty=True)
        self.description = json.loads((folder / "weapon.json").read_text())
        self.glb = Glb(folder / self.description["model"])
        bpy.ops.import_scene.gltf(filepath=str(folder / self.description["model"]), loglevel=40)
        self.objects = {o.name: o for o in bpy.data.objects}
        for o in self.objects.values():
            o.animation_data_clear()
        bpy.ops.import_scene.gltf(filepath=str(folder.parents[1] / "models/arrow.glb"), loglevel=40)
        arrow = bpy.data.objects["ArrowShape"]
        self.arrow, self.arrow_offset, arrow.hide_render = arrow.data, arrow.matrix_world.copy(), True
        self.xray_materials = _xray_materials()

        scene = self.scene = bpy.context.scene
        scene.render.engine, scene.render.film_transparent = "CYCLES", True
        scene.render.threads_mode, scene.render.threads = "FIXED", 3
        scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.max_bounces = samples, False, 3
        scene.cycles.transparent_max_bounces, scene.cycles.sample_clamp_indirect, scene.cycles.filter_width = 48, 2, 1.2
        scene.view_settings.view_transform = "Standard"
        scene.camera = self._add(bpy.data.cameras.new("Camera"))
        scene.camera.data.sensor_fit, scene.camera.data.clip_start = "VERTICAL", 0.01
        scene.camera.data.angle_y = radians(FIELD_OF_VIEW)
        self._light()

    def pose(self, clip=None, time=0, xray=False):
        pose = {**self.glb.rest(), **(self.glb.sample(clip, time) if clip else {})}
        for name, o in self.objects.items():
            (x, y, z), (i, j, k, w), (a, b, c) = (pose[name, path] for path in ("translation", "rotation", "scale"))
            o.location, o.rotation_quaternion, o.scale = (x, -z, y), (w, i, -k, j), (a, c, b)
            for slot in o.material_slots:
                slot.link = "DATA"
                if xray and slot.material.name != BRASS.name:
                    slot.link = "OBJECT"
                    slot.material = self.xray_materials[name in self.description["xray"]["inner"]]
        unloaded = clip is not None and (clip == "IdleDiss" or clip.isdigit())
        if holder := self.objects.get(self.description["firing"]["cartridges"]):
            for o in holder.children_recursive:
                o.hide_render = unloaded
        bpy.context.view_layer.update()
        return self

    def whole(self, size, view=THREE_QUARTER, fill=(0.92, 0.9)):
        """RGBA rows, bottom first, of everything in sight."""
        points = [_Y_UP @ (o.matrix_world @ v.co) for o in self.objects.values()
                  if o.type == "MESH" and not o.hide_render for v in o.data.vertices]
        return self._render(size, *frame(np.array(points), view, fill, size[0] / size[1]), view[0])

    def detail(self, size, at, span, view):
        """The same of `span` model units around a point."""
        distance = span * size[1] / size[0] / 2 / tan(radians(FIELD_OF_VIEW) / 2)
        return self._render(size, at + view_direction(*view) * distance, at, view[0])

    def step(self, size, step, arrows=()):
        """The same from the view of one of the description's steps, with arrows on the named nodes."""
        shown = [self._add(self.arrow) for _ in arrows]
        for o, name in zip(shown, arrows):
            o.matrix_world = self.objects[name].matrix_world @ self.arrow_offset
        position, target = (_Y_UP @ self.objects[step[key]].matrix_world.translation for key in ("view", "target"))
        picture = self._render(size, position, target, 0 if position.z > target.z else 180)
        bpy.data.batch_remove(shown)
        return picture

    def _add(self, data):
        o = bpy.data.objects.new(data.name, data)
        self.scene.collection.objects.link(o)
        return o

    @staticmethod
    def _aim(o, position, target):
        o.location = _Z_UP @ Vector(position)
        o.rotation_euler = (_Z_UP @ Vector(target) - o.location).to_track_quat("-Z", "Y").to_euler()

    def _light(self):
        self.scene.world = bpy.data.worlds.new("Sky")
        self.scene.world.use_nodes = True
        tree = self.scene.world.node_tree
        height = _node(tree, "ShaderNodeSeparateXYZ", Vector=_node(tree, "ShaderNodeTexCoord").outputs["Generated"])
        sky = _node(tree, "ShaderNodeMapRange", _0=height.outputs["Z"], _1=-0.7, _2=0.9, _3=0.12, _4=1.15)
        tree.links.new(sky.outputs[0], tree.nodes["Background"].inputs["Color"])
        self.lamps = []
        for view, watts, colour in (((-35, 42), 95, (1, 0.95, 0.88)), ((150, 30), 130, (0.8, 0.88, 1)), ((-62, -4), 26, (1, 1, 1))):
            lamp = self._add(bpy.data.lights.new("Lamp", "AREA"))
            lamp.data.energy, lamp.data.color, lamp.data.size = watts, colour, 2.4
            self.lamps.append((lamp, view))

    def _render(self, size, position, target, yaw):
        self._aim(self.scene.camera, position, target)
        for lamp, view in self.lamps:
            self._aim(lamp, view_direction(view[0] + yaw, view[1]) * 3.2, (0, 0, 0))
        self.scene.render.resolution_x, self.scene.render.resolution_y = size
        with tempfile.TemporaryDirectory() as folder:
            self.scene.render.filepath = f"{folder}/render.png"
            bpy.ops.render.render(write_still=True)
            image = bpy.data.images.load(self.scene.render.filepath)
            pixels = np.array(image.pixels[:]).reshape(size[1], size[0], 4)
        bpy.data.images.remove(image)
        return pixels


def on_background(picture):
    """The picture over the hall's soft gradient."""
    y, x = np.meshgrid(*(np.linspace(-1, 1, n) for n in picture.shape[:2]), indexing="ij")
    glow = np.exp(-1.3 * (x * x + y * y))[..., None]
    alpha = picture[..., 3:]
    rgb = picture[..., :3] * alpha + (_BACKGROUND[0] * (1 - glow) + _BACKGROUND[1] * glow) * (1 - alpha)
    return np.dstack([rgb, np.ones_like(alpha)])


def sheet(pictures, columns):
    """Pictures of one size in rows, the first at the top left."""
    pictures = pictures + [np.zeros_like(pictures[0])] * (-len(pictures) % columns)
    return np.vstack([np.hstack(pictures[i:i + columns]) for i in range(0, len(pictures), columns)][::-1])


def save(picture, path):
    image = bpy.data.images.new("picture", picture.shape[1], picture.shape[0], alpha=True)
    image.pixels = picture.ravel()
    path.parent.mkdir(parents=True, exist_ok=True)
    image.filepath_raw, image.file_format = str(path), "PNG" if path.suffix == ".png" else "JPEG"
    image.save()
    bpy.data.images.remove(image)
