"""A Model with what makes it an exhibit: steps, a firing demonstration, facts, and its weapon.json."""

import json
import re
from math import cos, radians, sin, tan

import numpy as np
from mathutils import Vector

from .export import write_glb
from .model import Model
from .moves import REST, Step, kick
from .solid import point

FIELD_OF_VIEW = 30  # vertical, in degrees: what the views are framed for
THREE_QUARTER = (24, 14)


def view_direction(yaw, pitch):
    """From the exhibit to the camera. Yaw 0 sees the right side, 90 the muzzle; pitch 90 looks down."""
    yaw, pitch = radians(yaw), radians(pitch)
    return np.array((sin(yaw) * cos(pitch), sin(pitch), cos(yaw) * cos(pitch)))


def frame(points, view, fill=(0.7, 0.7), aspect=16 / 9):
    """The camera position and target from which the points fill that share of the width or height."""
    back = view_direction(*view)
    right = view_direction(view[0] + 90, 0)
    axes = np.array((right, np.cross(back, right), back))
    seen = points @ axes.T
    middle = _middle(seen)
    slopes = tan(radians(FIELD_OF_VIEW) / 2) * np.array((aspect, 1)) * fill
    for _ in range(4):  # perspective shifts the middle, which in turn changes the distance
        offsets = seen - middle
        distance = (abs(offsets[:, :2]) / slopes + offsets[:, 2:]).max()
        projected = offsets[:, :2] / (distance - offsets[:, 2:])
        middle[:2] += (projected.min(0) + projected.max(0)) / 2 * distance
    return middle @ axes + back * distance, middle @ axes


def _middle(points):
    return (points.min(0) + points.max(0)) / 2


def _way_back(placed, removed, direction):
    """Where an arrow leaves the removed points' bounds, and its direction: by default toward their place."""
    way = np.array(point(direction or _middle(placed) - _middle(removed)).normalized())
    return _middle(removed) + way * (np.ptp(removed, axis=0) / 2 / np.maximum(abs(way), 1e-6)).min(), way


def _part_token(name):
    return "##part" + re.sub("([A-Z])", r"_\1", name).lower()


class Weapon(Model):
    def __init__(self, identifier, bevel, order, built_in, price, coefficient, grade_minutes, headroom=0):
        super().__init__(identifier, bevel)
        self.header = {"id": identifier, "name": f"##{identifier}_name", "description": f"##{identifier}_description",
                       "order": order, "builtIn": built_in, "price": price, "gloryCoefficient": coefficient,
                       "gradeMinutes": dict(zip(("master", "grandMaster"), grade_minutes))}
        self.headroom = headroom
        self.body = self.part("Body")
        self.steps, self.facts = [], []
        self.cartridges = None  # the part whose children are the visible cartridges
        self.demonstration = None
        self.variant = None
        self.map = None

    def step(self, part, also=(), view=THREE_QUARTER, label=None):
        """Adds the next step of the strip, done by tapping `part`, its children or any part of `also`."""
        start = self.steps[-1].end() if self.steps else {}
        self.steps.append(Step(len(self.steps) + 1, part, also, start, view, label or _part_token(part.name)))
        self.clips.append(self.steps[-1])
        return self.steps[-1]

    def recoil(self, clip, start, end, back, rise):
        """The whole weapon jumps back, lifts its muzzle by `rise` degrees about the drawing's origin, and returns."""
        peak = start + (end - start) * 0.3
        clip.move(self.body, start, peak, kick, x=-back, rz=rise).move(self.body, peak, end, x=0, rz=0)

    def fact(self, price, at, span, view, clip=None, time=0, xray=False):
        """Adds a fact card whose picture shows `span` drawing units around a point."""
        self.facts.append(dict(price=price, at=at, span=span, view=view, clip=clip, time=time, xray=xray))

    def stages(self, toggle, icon, hidden=(), added=None, added_to=None, replaced=(), magazine=None, cartridges=None,
               added_part=None):
        """A second stage of the real weapon, which a toggle shows beside the first: without the `hidden` parts,
        or with the model `added`, drawn in this one's units and saved beside it, whose part `added_part` is
        labelled with the toggle's name. It hangs on the part `added_to` (by default the body) and stands in for
        the parts `replaced`; of `added_to` only its own mesh is hidden. A `magazine` of that many rounds comes
        with it, of which the children of its part `cartridges` are seen."""
        self.variant = {"toggle": toggle, "icon": icon, "hidden": [part.name for part in hidden],
                        "contentStates": "content_states.json"}
        self.added = added
        if added:
            self.variant["added"] = f"{added.name}.glb"
        if added_part:
            self.variant["addedPart"] = added_part.name
        if added_to:
            self.variant["addedTo"] = added_to.name
        if replaced:
            self.variant["replaced"] = [part.name for part in replaced]
        if magazine:
            self.variant["magazine"] = magazine
        if cartridges:
            self.variant["cartridges"] = cartridges.name

    def view_points(self, *points):
        """The firing scene's map, in order, in place of the shared view points: their names, or dicts of its own
        with `name`, `text`, and `at` and `rotation` in the scene, where the exhibit is framed as all are, the
        `part` that it shows, and a `stage` ("Current" or "Future") for one that the map offers in that stage only."""
        self.map = list(points)

    def firing(self, driver, machine, settings, shot, muzzle, port, case, case_length, calibre, sub_animators=()):
        """Describes the demonstration. `machine` and `settings` hold fields of the two classes; parts may be values."""
        self.marker("Muzzle", muzzle, (1, 0, 0))
        self.marker("EjectionPort", port)
        self.demonstration = dict(driver=driver, machine=machine, settings=settings, shot=shot, case=case,
                                  case_length=case_length, calibre=calibre, sub_animators=sub_animators)

    def save(self, folder):
        """Writes <id>.glb and weapon.json. Afterwards `centre` and `scale` map the drawing to the model."""
        whole = self._points({})
        self.centre, self.scale = _middle(whole), 1 / np.ptp(whole, axis=0).max()
        apart = self.steps[-1].end()
        for step in self.steps:  # each step sets the whole pose, whatever was played before it
            step.start = {part: step.start.get(part, REST) for part in apart}
        self.clip("IdleDiss", 0.1, apart)
        self.guides = self.part("Guides")
        description = {
            **self.header, "model": f"{self.name}.glb", "tile": "tile.png",
            "views": {"fieldOfView": FIELD_OF_VIEW, "headroom": self.headroom,
                      "assembled": self._view("Assembled", {}), "apart": self._view("Apart", apart)},
            "xray": {side: [p.name for p in self.parts if p.triangles and p.inner == inner]
                     for side, inner in (("shell", False), ("inner", True))},
            "steps": [self._step(step) for step in self.steps],
            "firing": self._firing(),
            "facts": [{"id": f"{self.name}Fact{k}", "picture": f"fact{k}.jpg", "title": f"##{self.name}_fact{k}_title",
                       "text": f"##{self.name}_fact{k}_text", "priceCoefficient": fact["price"]}
                      for k, fact in enumerate(self.facts, 1)],
            **({"stages": self.variant} if self.variant else {}),
            **({"viewPoints": self.map} if self.map else {}),
        }
        write_glb(self, folder / description["model"], self.centre, self.scale)
        if self.variant and self.added:
            write_glb(self.added, folder / self.variant["added"], self.centre, self.scale)
        (folder / "weapon.json").write_text(_readable(description) + "\n")

    def _points(self, poses, parts=None):
        return np.concatenate([p.points(poses) for p in parts or self.parts if not p.is_within(self.cartridges)])

    def _camera(self, name, position, target):
        return {"view": self.marker(f"{name}.View", position, target - position, parent=self.guides),
                "target": self.marker(f"{name}.Target", target, parent=self.guides)}

    def _view(self, name, poses):
        points = self._points(poses)
        fill = (0.8, 0.74) if poses else (0.72, 0.7)
        return {**self._camera(name, *frame(points, THREE_QUARTER, fill)), "size": np.ptp(points, axis=0) * self.scale,
                "floor": (points[:, 1].min() - self.centre[1]) * self.scale}

    def _step(self, step):
        others = [s.part for s in self.steps if s is not step and s.part.is_within(step.part)]
        parts = [p for p in self.parts if p.triangles and any(p.is_within(q) for q in (step.part, *step.also))
                 and not any(p.is_within(q) for q in (*others, self.cartridges))]
        name, end = f"Step{step.name}", step.end()
        # A tall exhibit is seen from farther away, so its arrows are longer.
        length = 0.05 + 0.14 * np.ptp(self._points({})[:, 1]) * self.scale
        size = length / self.scale
        placed, removed = self._points(step.start, parts), self._points(end, parts)
        forward, back, tips = [], [], []
        for k, (at, direction, back_direction) in enumerate(step.arrows, 1):
            tail = step.part.world(step.start) @ step.part.placement.inverted() @ point(at)
            forward.append(self.marker(f"{name}.Forward{k}", tail, direction, length, self.guides))
            tips.append(tail + point(direction).normalized() * size)
            if k == 1 or back_direction:
                tail, way = _way_back(placed, removed, back_direction)
                tail += view_direction(*step.view) * size * 0.6  # in front of whatever it passes
                back.append(self.marker(f"{name}.Back{k}", tail, way, length, self.guides))
        seen = np.concatenate([placed, removed, tips])
        context = _middle(seen) + np.array([(-1, -0.6, 0), (1, 0.6, 0)]) * size * 2.6
        return {"clip": step.name, "label": step.label, "part": step.part, "also": [p for p in parts if p is not step.part],
                **self._camera(name, *frame(np.concatenate([seen, context]), step.view, (0.7, 0.62))),
                "forwardArrows": forward, "backArrows": back, "sounds": step.sounds}

    def _firing(self):
        d = self.demonstration
        sounds = {"ShotSounds": d["shot"], "SwitchSounds": "part_click", "DetachSounds": "magazine_out",
                  "AccesionSounds": "magazine_in", "BoltSounds": "bolt_back", "TrombovkaSounds": "bolt_forward",
                  "CapsulSounds": "case_drop", "RotateSounds": "part_slide", "InsertSounds": "cartridge_in"}
        return {
            "driver": d["driver"], "driverFields": _fields(d["settings"]), "machineFields": _fields(d["machine"]),
            "subAnimators": [{"node": sub["node"], "fields": {k: v for k, v in sub.items() if k != "node"}}
                             for sub in d["sub_animators"]],
            "cartridges": self.cartridges, "muzzle": "Muzzle", "ejectionPort": "EjectionPort",
            "case": {"model": f"models/{d['case']}.glb", "scale": d["case_length"] * self.scale},
            "bullet": {"model": "models/bullet.glb", "scale": d["calibre"] * self.scale},
            "sounds": {field: [name] for field, name in sounds.items()},
            "events": [{"clip": clip.name, **event} for clip in self.clips
                       for event in sorted(clip.events, key=lambda e: e["time"])],
        }


def _fields(fields):
    """A component's fields as a scene file gives them: a part becomes the path to it."""
    return {name: f"**/{value.name}" if hasattr(value, "name") else value for name, value in fields.items()}


def _readable(value, indent=""):
    """JSON with whatever fits on one line kept there. Parts are written as their names."""
    if isinstance(value, (np.ndarray, Vector)):
        value = list(value)
    if isinstance(value, dict):
        items, ends = [f"{json.dumps(k)}: {_readable(v, indent + '  ')}" for k, v in value.items()], "{}"
    elif isinstance(value, (list, tuple)):
        items, ends = [_readable(v, indent + "  ") for v in value], "[]"
    else:
        return json.dumps(round(value, 4) if isinstance(value, float) else getattr(value, "name", value))
    line = ends[0] + ", ".join(items) + ends[1]
    if len(line) <= 100 and "\n" not in line:
        return line
    return ends[0] + ",".join(f"\n{indent}  {item}" for item in items) + f"\n{indent}{ends[1]}"
