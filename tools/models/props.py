"""The small models that all weapons share."""

from kit.export import write_glb
from kit.materials import BRASS, SHADOW, WALNUT, Material
from kit.model import Model
from kit.moves import GONE, kick, linear, snap
from kit.shapes import *

GOLD = Material("Arrow", (0.80, 0.47, 0.09), 0.2, 0.4)
PAPER = Material("Paper", (0.80, 0.76, 0.66), 0, 0.9)


def arrow():
    """One unit long, from its tail at the origin along -z."""
    model = Model("arrow", bevel=0.012)
    model.part("ArrowShape", lathe([(0, 0.075), (0.58, 0.075), (0.56, 0.21), (1, 0.01)]).of(GOLD).turn(90, axis="Y"))
    return model


def spent_case(name, radius, mouth, throw, **form):
    """One unit long along x. Its clip throws it up and to the right, `throw` lengths far."""
    model = Model(name, bevel=0)
    hollow = case(1, radius, sides=16, **form) - lathe([(0.2, mouth), (2, mouth)], sides=16)
    part = model.part("CaseShape", hollow, lathe([(-0.004, radius * 0.4), (0.1, radius * 0.4)]).of(BRASS))
    clip = model.clip("Eject").move(part, 0, 0.7, linear, x=-0.2 * throw, z=0.7 * throw, ry=-900, rz=260)
    clip.move(part, 0, 0.22, kick, y=0.26 * throw).move(part, 0.22, 0.7, snap, y=-throw).move(part, 0.6, 0.7, size=GONE)
    return model


def flying_bullet():
    """One unit across, pointing along -z."""
    model = Model("bullet", bevel=0)
    model.part("BulletShape", bullet(0, 2.2, 0.5, sides=16).turn(90, axis="Y"))
    return model


def target():
    """A board one unit square that faces -x, centred on the origin, on two legs."""
    model = Model("target", bevel=4)
    rings = group(tube(-12, -9, r, r - 5, sides=64) for r in (240, 310, 380, 450)) + lathe([(-12, 170), (-9, 170)], sides=64)
    inner_rings = group(tube(-14, -9, r, r - 5, sides=48) for r in (40, 105))
    legs = box(10, 50, -1100, 480, 60, z=400).both_sides() + box(-170, 230, -1140, -1100, 70, z=400).both_sides()
    board = model.part("Board", box(-10, 10, -500, 500, 1000).of(PAPER), rings.of(SHADOW).bevel(0), inner_rings.of(PAPER).bevel(0))
    model.part("Stand", legs.of(WALNUT), parent=board)
    return model


def save(folder):
    for model in (arrow(), flying_bullet(), spent_case("case", 0.14, 0.095, 13, neck=0.11), spent_case("case_straight", 0.27, 0.24, 9)):
        write_glb(model, folder / f"{model.name}.glb")
    write_glb(target(), folder / "target.glb", scale=0.001)
