"""The Shpagin submachine gun with its drum. The origin is on the bore's axis, at the back of the receiver."""

import math
from math import cos, radians, sin

from kit.materials import BAKELITE, STEEL, WALNUT
from kit.model import Model
from kit.moves import GONE, REST, kick, linear, snap
from kit.shapes import *
from kit.weapon import Weapon

weapon = Weapon("pph", bevel=0.6, order=4, built_in=False, price=500, coefficient=10, grade_minutes=(1.25, 0.6))

BREECH = 212
HINGE = (243, -24)


def rounded(half_width, bottom, top, upper, lower):
    return [(-half_width, bottom, lower), (half_width, bottom, lower), (half_width, top, upper), (-half_width, top, upper)]


# Stock and lower receiver

wood = loft([(-326, -156, -42, 42, 2.7), (-250, -135, -37, 42, 2.6), (-165, -106, -31, 38, 2.5), (-128, -94, -30, 36, 2.4),
             (-106, -90, -36, 35, 2.3), (-76, -84, -32, 35, 2.3), (-38, -69, -19, 39, 2.6), (-4, -61, -9, 46, 3.4),
             (50, -58, -8, 48, 4), (135, -56, -8, 48, 4), (153, -52, -9, 46, 4), (161, -42, -12, 42, 4)], sides=40)
wood -= box(-3, 170, -17, 10, 60) + box(-2, 170, -42, 0, 31)
weapon.part(
    "Stock", wood.of(WALNUT).bevel(2),
    loft([(-332, -152, -46, 35, 2.7), (-330, -156, -42, 42, 2.7), (-325.5, -156.5, -41.5, 43, 2.7)], steps=1, sides=40),
    lathe([(-333, 11), (-330, 12)], y=-98), screw((-332, -58), (-1, 0), 4.5), screw((-332, -138), (-1, 0), 4.5),
    box(-262, -212, -98, -86, 3, z=-20.2, radius=5), wire([(-255, -92), (-255, -108, 5), (-219, -108, 5), (-219, -92)], 1.8, z=-22),
    screw((118, -37, 24), (0, 0, 1), 4.5).both_sides())

lower = section(rounded(17.5, -40, -8, 0, 7), 0, 262) & slab([(-5, 0), (-5, -45), (218, -45, 8), (256, -33, 9), (256, 0)], 50)
lower -= box(5, 270, -13, 0, 30) + box(5, 150, -37, 0, 16) + box(166, 214, -50, -17, 60) + box(168, 212, -30, 0, 22)
guard_line = [(8, -56), (11, -92, 20), (84, -92, 22), (92, -55), (88.5, -55), (81.5, -89, 19.5), (13.8, -89, 17.5), (11.2, -56)]
weapon.part(
    "Receiver", lower, slab(guard_line, 13, soft=1), box(-12, 128, -60.5, -54, 17, radius=3),
    slab([(2, -8), (-34, -21, 3), (-34, -25), (2, -16)], 15, soft=1.5), screw((-22, -16.6), (-0.35, 1), 4),
    pin(*HINGE, 6.5, 42, sides=24), pin(*HINGE, 3.4, 43.5).of(STEEL), rivet(225, -27, 17.5, 2.6).both_sides(),
    slab([(155, -36), (164, -36), (164, -62, 3), (160, -72, 3), (132, -66, 2), (133, -62, 1), (156, -63, 4)], 11, soft=1))

trigger = weapon.part(
    "Trigger", slab([(28, -30, 3), (42, -30, 3), (40, -58, 8), (35, -70, 12), (44, -84, 1), (41, -85, 1), (28, -72, 16), (30, -56)],
                    7, soft=1).of(STEEL), pivot=(35, -36), inner=True)
sear = weapon.part("Sear", slab([(44, -33, 2), (112, -30, 4), (124, -11, 1), (116, -11), (104, -22, 4), (44, -27, 2)], 7).of(STEEL),
                   pivot=(80, -27), inner=True)
selector = weapon.part("Selector", slab([(54, -58), (70, -58), (68, -64, 2), (65, -73, 2), (59, -73, 2), (56, -64, 2)], 7, soft=1))

# The receiver cover and the barrel shroud are one pressing, which tips forward on the hinge

shell = section(rounded(18.2, -18, 21, 14, 9), 6, 520)
shell &= slab([(0, -8), (222, -8, 4), (232, -20), (496, -20), (514, 24), (0, 24)], 50)
shell -= (section(rounded(16, -15.8, 18.8, 12, 7), 0, 530) + box(183, 217, 8, 30, 19, soft=3) + box(58, 176, -10, 1, 12, z=17, radius=4)
          + box(276, 330, -4, 8, 50, radius=6).repeat(3, x=67) + box(476, 493, -7, 11, 50, radius=4)
          + plan([(276, -5.5, 5.4), (330, -5.5, 5.4), (330, 5.5, 5.4), (276, 5.5, 5.4)], -30, 30).repeat(2, x=67)
          + plan([(410, -5.5, 5.4), (450, -5.5, 5.4), (450, 5.5, 5.4), (410, 5.5, 5.4)], -30, 30) + box(480, 500, 10, 30, 17, soft=3))
baffle = section(rounded(16.6, -16.4, 19.4, 12, 7), 480, 520) & slab([(493.5, -20), (496.3, -20), (514.3, 24), (511.5, 24)], 50)
hood = tube(457, 473, 10, 8.6, y=31.5)
rear_sight = section([(-7, 22), (7, 22), (7, 36, 2), (1.6, 36), (0, 32.5), (-1.6, 36), (-7, 36, 2)], 139, 141.5)
shroud = weapon.part(
    "BarrelShroud", shell, baffle - lathe([(470, 6), (530, 6)]),
    section(rounded(15.8, -12.5, 18.6, 12, 2), BREECH + 5, 262) - lathe([(200, 7), (270, 7)]),
    slab([(226, -6), (232, -31, 10), (254, -31, 10), (262, -6)], 2, z=19).both_sides(),
    rivet(230, 5, 18.2, 2.8).repeat(2, x=22).both_sides(), tube(466, 470, 15.8, 7.6),
    hood, box(455, 475, 19, 24, 13, radius=2), rod((465, 23), (465, 33), 1.3),
    box(122, 158, 19, 24, 18, radius=2), rear_sight, slab([(126, 21), (154, 21), (148, 37, 5), (133, 37, 5)], 2, z=9).both_sides(),
    pin(140, 27, 2.2, 22), wire([(333, -8), (333, -26, 5), (369, -26, 5), (369, -8)], 1.8, z=-19), pivot=HINGE)
weapon.part("Barrel", lathe([(BREECH, 9), (262, 9), (268, 8), (472, 7.4)]).of(STEEL) - lathe([(200, 4), (480, 4)], sides=16), parent=shroud)

cap = section(rounded(20, -12, 22.8, 15.5, 1), -5, 26, soft=5) - section(rounded(18.3, -20, 21.1, 14, 0), 0, 40)
latch = weapon.part("ReceiverLatch", cap, box(-6, -3, -4, -2.6, 20).repeat(5, y=3.6).bevel(0.6), rivet(14, 4, 20, 2.6).both_sides(),
                    parent=shroud)

# Bolt, recoil spring and buffer

bolt_shape = section(rounded(14.5, -12.5, 17, 11, 1.5), 118, BREECH - 0.5)
bolt_shape -= box(190, 220, -20, -6, 10, z=10).both_sides() + box(140, 176, 12, 20, 9, soft=2) + lathe([(100, 5.2), (165, 5.2)], y=-4)
handle = lathe([(13, 4), (30, 4, 2), (33, 6.5, 2), (43, 6.5, 4), (44, 0)], sides=16).turn(-90, axis="Y").move(168, -3.5)
bolt = weapon.part("Bolt", (bolt_shape + handle + box(160, 176, -7, 0, 9, z=24, radius=2) + box(178, BREECH + 1.5, 16, 17.8, 5)).of(STEEL),
                   inner=True)
SPRING = 150
recoil_spring = weapon.part("RecoilSpring", spring((14, -4), (14 + SPRING, -4), 4.2, 1.3, 30), pivot=(14, -4), inner=True)
guide = weapon.part("SpringGuide", lathe([(2, 5), (5, 5), (5, 2.6), (128, 2.6), (130, 1.5)], y=-4, sides=12).of(STEEL), inner=True)
buffer = weapon.part("Buffer", (section(rounded(14.5, -12, 17, 11, 2), 6, 15, soft=1) - lathe([(0, 3), (20, 3)], y=-4)).of(BAKELITE),
                     inner=True)

# Drum

AXLE = -95
drum_shape = lathe([(168, 0), (168, 20), (169.5, 23), (169.5, 42), (168, 45), (168, 50), (169.5, 53), (169.5, 66), (168, 69), (168, 76, 3),
                    (208, 76)], y=AXLE, sides=64) - lathe([(171.5, 74), (220, 74)], y=AXLE, sides=64)
drum = weapon.part("Drum", drum_shape, box(169, 211, -24, -7, 17) - box(171, 215, -30, 0, 12), box(163, 169, -62, -14, 9, radius=2),
                   lathe([(164, 0), (164.5, 6, 1), (169, 7)], y=AXLE, sides=16), pivot=(190, AXLE))
track = weapon.part("DrumTrack", tube(171, 205, 60.2, 59, y=AXLE, sides=48).of(STEEL), parent=drum)
drum_spring = weapon.part("DrumSpring", lathe([(171, 30), (200, 30, 2), (200, 9), (209, 8)], y=AXLE, sides=32).of(STEEL),
            group(box(200, 204, AXLE - 40, AXLE + 40, 9).turn(a, (0, AXLE), "X") for a in (45, 135)).of(STEEL),
            parent=drum, inner=True)
cover = weapon.part(
    "DrumCover", lathe([(203, 77.4), (212, 77.4, 3), (212, 69), (210.5, 66), (210.5, 53), (212, 50), (212, 45), (210.5, 42), (210.5, 23),
                        (213, 19), (213, 0)], y=AXLE, sides=64),
    section([(-7, AXLE - 9, 6), (7, AXLE - 9, 6), (4, AXLE + 36, 3), (-4, AXLE + 36, 3)], 212, 216).of(STEEL),
    lathe([(213, 4.5), (218, 4.5, 1), (218.5, 0)], y=AXLE, sides=16), parent=drum)

# The cartridges stand in two rings. The driver's additional animation has a clip for each shot, which turns a ring
# by one place and lifts the next cartridge into the feed lips.

BASE, LIPS = 173, -10
cartridges = weapon.cartridges = weapon.part("Cartridges", parent=drum, pivot=(BASE, AXLE))
empty, slug = case(25, 4.9, neck=4.2, sides=8), bullet(25, 9.5, 3.9, pointed=False, sides=8)
first, loaded, rings = None, [], []  # (cartridge, its ring, the ring's turn and the cartridge's own offset when it is in the lips)
for name, count, radius in (("OuterRing", 40, 67), ("InnerRing", 31, 52.5)):
    ring = weapon.part(name, parent=cartridges, pivot=(BASE, AXLE))
    rings.append(ring)
    for k in range(count):
        turn = 360 * k / count
        up, across, lift = cos(radians(turn)), -sin(radians(turn)), LIPS - AXLE - radius
        if first:
            part = weapon.copy(f"Cartridge{len(loaded) + 1}", first, (BASE, AXLE + radius * up, radius * across), parent=ring)
        else:
            part = first = weapon.part("Cartridge1", (empty + slug).move(BASE, LIPS), parent=ring, pivot=(BASE, LIPS), inner=True)
        loaded.append((part, ring, turn, dict(y=lift * up, z=lift * across)))
fired = weapon.part("FiredCase", empty.move(BASE, LIPS), parent=cartridges, pivot=(BASE, LIPS), inner=True)
fired_bullet = weapon.part("Bullet", slug.move(BASE, LIPS), parent=fired, inner=True)

# The strip

step = weapon.step(drum, view=(35, 2)).arrow((190, -180, 0), (0, -1))
step.move(drum, 0, 0.5, y=-55).move(drum, 0.45, 1.3, x=-130, y=-105, ry=-62).sound(0, "magazine_out").sound(1.25, "part_place")

step = weapon.step(latch, view=(-30, 22)).arrow((-40, 36, 0), (1, 0), back=(-1, 0))
step.move(latch, 0, 0.45, x=9).move(latch, 0.45, 0.8, y=2).sound(0.4, "part_click")

step = weapon.step(shroud).arrow((50, 30, 0), (0.1, 1), back=(-1, -0.6))
step.move(shroud, 0, 1.2, rz=-32).sound(0, "part_slide").sound(1.15, "part_click")

step = weapon.step(bolt, view=(-8, 22)).arrow((165, 0, 50), (-1, 0.25))
step.move(bolt, 0, 0.5, x=-45).move(recoil_spring, 0, 0.5, length=1 - 45 / SPRING)
step.move(bolt, 0.5, 0.9, y=34).move([recoil_spring, guide, buffer], 0.5, 0.9, y=34)
step.move([bolt, recoil_spring, guide, buffer], 1.1, 1.8, y=50).move([bolt, recoil_spring, guide, buffer], 0.9, 1.8, x=-215)
step.move(recoil_spring, 0.9, 1.8, length=1).sound(0, "bolt_back").sound(0.9, "part_slide").sound(1.75, "part_place")

step = weapon.step(recoil_spring, also=[guide], view=(0, 14)).arrow((70, 14, 0), (-1, 0), back=(0, -1))
step.move([recoil_spring, guide, buffer], 0, 0.6, x=-275).move([recoil_spring, guide, buffer], 0.55, 1.2, x=-215, y=105)
step.sound(0, "part_slide").sound(1.15, "part_place")

step = weapon.step(buffer, view=(-35, 14)).arrow((10, 28, 0), (-1, 0))
step.move(buffer, 0, 0.6, x=-265).move(buffer, 0.5, 1.1, x=-250, y=55, ry=60).sound(0, "part_slide").sound(1.05, "part_place")

step = weapon.step(cover, view=(20, 6)).arrow((222, AXLE, 0), (1, 0, -1.5))
step.move(cover, 0, 0.4, x=30).move(cover, 0.35, 1.1, x=60, z=-172).sound(0, "part_click").sound(1.05, "part_place")

# Firing: the bolt waits at the rear, and fires each cartridge as it closes on it

TRAVEL, CYCLE = 92, 0.08
COCKED = {bolt: dict(x=-TRAVEL), recoil_spring: dict(length=1 - TRAVEL / SPRING), trigger: REST, sear: REST, drum: REST,
          fired: dict(size=GONE)}


def move_bolt(clip, start, end, ease, back):
    clip.move(bolt, start, end, ease, x=-back).move(recoil_spring, start, end, ease, length=1 - back / SPRING)


def move_trigger(clip, start, end, pull):
    clip.move(trigger, start, end, rz=-14 * pull).move(sear, start, end, rz=-6 * pull)


def cycle(name, start):
    clip = weapon.clip(name, CYCLE, {**start, fired: REST, fired_bullet: REST}, rate=600)
    move_bolt(clip, 0, 0.03, linear, 0)
    meets = 0.03 * (1 - (BREECH - BASE) / TRAVEL)
    clip.move(fired, meets, 0.03, linear, x=BREECH - BASE).move(fired, meets, 0.024, y=-LIPS)
    clip.move(fired_bullet, 0.03, 0.038, snap, x=265).jump(fired_bullet, 0.0381, size=GONE)
    move_bolt(clip, 0.033, CYCLE, kick, TRAVEL)
    clip.move(fired, 0.033, 0.041, linear, x=11).move(fired, 0.041, 0.05, linear, y=42, rz=70).jump(fired, 0.0501, size=GONE)
    return clip.event(0.03, "PlayShootSound").event(0.038, "SpawnShoot").event(0.05, "SpawnBullets")


for name, before, after in (("Switch_Single_Shooting", 9, 0), ("Switch_Automatic_Shooting", 0, 9)):
    weapon.clip(name, start={**COCKED, selector: dict(x=before)}).move(selector, 0, 0.08, x=after)

pull = weapon.clip("Automatic_Shooting_Start", start=COCKED)
move_trigger(pull, 0, 0.03, 1)
cycle("Automatic_Shooting1", pull.end())
move_trigger(weapon.clip("Automatic_Shooting_End", start=pull.end()), 0, 0.06, 0)
single = cycle("Single_Shot1", COCKED)
move_trigger(single, 0, 0.008, 1)
move_trigger(single, 0.06, 0.14, 0)

for number, (spent, following) in enumerate(zip(loaded, loaded[1:] + [None]), 1):
    feed = weapon.clip(f"Cartridges/{number}", 0.075, {spent[0]: dict(size=GONE)})
    if following:
        part, ring, turn, lift = following
        feed.start[ring] = dict(rx=spent[2] if spent[1] is ring else 0)
        feed.move(ring, 0.03, 0.06, rx=turn).move(part, 0.052, 0.075, **lift)

# A clip sets its parts from its first instant, so "Reload" only waits for the drum to leave the picture and "Reload2" fills it.
AWAY = 0.75
weapon.clip("Cartridges/Reload", AWAY, {fired: dict(size=GONE)})
weapon.clip("Cartridges/Reload2", 0.02, {part: REST for entry in loaded for part in entry[:2]})

for name in ("Reload", "Reload_Automatic"):
    out = weapon.clip(f"{name}1", AWAY, COCKED).move(drum, 0, 0.35, y=-50).move(drum, 0.35, AWAY, snap, y=-620)
    move_bolt(out.event(0.01, "PlayDetachSound"), 0.35, AWAY, linear, 0)
    back = weapon.clip(f"{name}2", start=out.end()).move(drum, 0.05, 0.55, kick, y=-45).move(drum, 0.6, 0.8, snap, y=0)
    # The count is full again once the drum is in.
    back.event(0.66, "PlayAccessionSound").event(0.78, "CompleteReload")
    move_bolt(weapon.clip(f"{name}3", 0.5, back.end()).event(0.2, "PlayBoltSound"), 0.15, 0.42, kick, TRAVEL)

weapon.firing(
    "InfoModeDualAnimationsSpecialReload", shot="shot_smg", muzzle=(508, 0), port=(BASE + 11, 32),
    settings=dict(AdditionalAnimation=cartridges, MinAnimationShoot=1, MaxAnimationShoot=len(loaded),
                  AdditionalAnimationUsesDoubleReload=True, UseReloadBlending=True, SpecialReloadsSpeed=1, PrepareFirstShoot=False),
    machine=dict(BulletsCount=len(loaded), CanBeMulty=True), case="case", case_length=25, calibre=7.8)

weapon.fact(1, at=(330, -25), span=480, view=(42, 16))
weapon.fact(2, at=(170, -75), span=420, view=(52, 10), clip="Single_Shot1", time=0.02, xray=True)
weapon.fact(3, at=(85, -55), span=1000, view=(14, 10), clip="IdleDiss")

# Its drum in place of the shared close-up, and the box magazine in the drum's place while that is fitted.
weapon.view_points("Side", "Muzzle", "Behind", "Above",
                   {"name": "Drum", "text": "##viewDrum", "at": [1.9, 0.35, -4.0], "rotation": [6.6, -22.1, 0],
                    "part": "Drum", "stage": "Future"},
                   {"name": "Box", "text": "##pph_stage", "at": [1.9, 0.1, -4.4], "rotation": [4, -22.1, 0],
                    "part": "BoxMagazine", "stage": "Current"})

# The curved box magazine of 35 rounds, which takes the drum's place in the same well and catch. Its tower is the
# drum's; below the receiver it widens to two columns and curves forward. It hangs on the drum's node, so that the
# reload takes it off and puts it back, and the drum's own parts are not drawn while it is fitted. The chambered
# round comes from its lips as from the drum's.
magazine = Model("box", bevel=0.6)


def ahead(y):
    """How far forward the magazine's curve has come at a height."""
    return 50 * (max(-52 - y, 0) / 178) ** 1.5


body = loft([(y, 169 + ahead(y), 211 + ahead(y), width, 6) for y, width in
             ((-250, 21), (-200, 21), (-160, 21), (-120, 21), (-80, 21), (-60, 20.5), (-50, 17), (-24, 17))], axis="Y", steps=3)
# The floor plate lies square to the curve where it ends.
BOTTOM = (190 + ahead(-228), -228)
body -= box(100, 300, -300, BOTTOM[1], 40).turn(20, BOTTOM)
floor = box(BOTTOM[0] - 25, BOTTOM[0] + 26, BOTTOM[1] - 6, BOTTOM[1], 24, radius=3, soft=1.5).turn(20, BOTTOM)
box_magazine = magazine.part(
    "BoxMagazine", body, floor, box(169, 211, -24, -7, 17) - box(171, 215, -30, 0, 12),
    box(163, 169, -58, -16, 9, radius=2))

# Its rounds, from the top: the first in the lips, where the drum's would be, then two staggered columns down the
# curve, each round square to it. Each shot hides the lowest one shown.
box_rounds = magazine.part("BoxRounds", pivot=(BASE, LIPS))
top_round = magazine.part("Round1", (empty + slug).move(BASE, LIPS), parent=box_rounds, pivot=(BASE, LIPS), inner=True)
for k in range(2, 36):
    y = LIPS - 8 - 5.9 * (k - 2)
    slope = 75 * (max(-52 - y, 0) / 178) ** 0.5 / 178
    magazine.copy(f"Round{k}", top_round, (BASE - 0.5 + ahead(y), y, 2.6 * (-1) ** k * min(1, (k - 1) / 3)),
                  tilt=math.degrees(math.atan(slope)), parent=box_rounds)
weapon.stages("##pph_stage", "magazine", added=magazine, added_to=drum, replaced=[drum, track, drum_spring, cover, *rings],
              magazine=35, cartridges=box_rounds, added_part=box_magazine)
