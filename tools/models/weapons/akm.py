"""The AKM. The origin is on the bore's axis, at the back of the receiver."""

from math import cos, radians, sin

from kit.materials import BAKELITE, CHEQUERED, LAMINATE, STEEL
from kit.moves import REST, kick, snap
from kit.rounds import Rounds
from kit.shapes import *
from kit.model import Model
from kit.weapon import Weapon

weapon = Weapon("akm", bevel=0.55, order=2, built_in=False, price=0, coefficient=10, grade_minutes=(1.5, 0.75))

GAS = 25  # the height of the piston's axis


def arch(half, bottom, top):
    """A cross section with upright sides and a round top."""
    return [(-half, bottom), (half, bottom), (half, top, half), (-half, top, half)]


def trough(half, bottom, top, radius):
    return [(-half, top), (-half, bottom, radius), (half, bottom, radius), (half, top)]


# Receiver

shell = section(trough(17, -44, 3, 4), 0, 262) & slab([(0, 5), (-1, -43), (140, -43), (150, -36), (263, -33), (263, 5)], 40)
shell -= (section(trough(15.2, -31, 9, 2), 14, 224) + box(146, 219, -50, -20, 27)
          + box(164, 204, -26, -14, 4, z=17.6, radius=6, soft=1.9).both_sides())
rivets = group(rivet(x, y, 17, 3.1) for x, y in ((10, -10), (32, -12), (226, -9), (251, -9), (228, -25), (146, -19)))
guard = slab([(62, -42), (62, -74, 13), (128, -74, 13), (128, -42), (125.5, -42), (125.5, -71.5, 11), (64.5, -71.5, 11), (64.5, -42)], 14)
sight_base = slab([(224, -8), (224, 14), (234, 14), (234, 39, 2), (262, 43, 30), (296, 40), (305, 46, 3), (310, 38), (310, 12), (270, 10),
                   (262, -8)], 25, soft=1.5) - (box(225, 312, 38, 50, 15) + lathe([(220, 9), (320, 9)], y=GAS))
sight_leaf = (box(226, 304, 43, 46, 14) + (box(225, 228, 43, 52, 18) - box(220, 230, 49.5, 55, 2))
              + box(244, 256, 40.5, 49, 27, radius=2) + pin(250, 45, 3.4, 33) + pin(303, 42, 2.2, 27))
weapon.part("Receiver", shell, rivets.both_sides(), guard, sight_base, sight_leaf, box(260, 260.8, 46, 46.2, 9).repeat(9, x=4.5).of(STEEL).bevel(0),
            pin(108, -24, 3.2, 35.4), pin(84, -31, 3.2, 35.4), pin(134, -30, 2.6, 35.4), box(127, 146, -56, -40, 17, radius=3),
            slab([(137, -52), (143, -52), (141, -68, 8), (136, -80, 1), (133, -79, 1), (137, -67, 8)], 13),
            box(-34, 2, -3, 3.4, 13, radius=2), screw((-24, 3.4), (0, 1), 3.6))
gas_latch = weapon.part("GasTubeLatch", pin(294, 22, 4.5, 2.4, z=13.6), slab([(294, 25), (272, 35, 3), (268, 28, 3), (294, 19)], 2, z=13.8),
                        pivot=(294, 22))
selector = weapon.part(
    "Selector", pin(54, -9, 7.5, 2.6, z=18.4, sides=24), rivet(54, -9, 19.6, 4),
    slab([(54, -4), (54, -14), (96, -20, 20), (150, -34, 3), (160, -33, 3), (162, -19, 3), (100, -8, 20)], 1.6, z=18.8),
    slab([(136, -29), (156, -34), (156.5, -31.5), (136.5, -26.5)], 9, z=23, soft=0.8), pivot=(54, -9))

# Barrel

front_sight = slab([(606, -8), (634, -8), (634, 14), (631, 38), (620, 38), (612, 20, 20), (606, 12)], 13, soft=1.5)
front_sight -= slab([(616, 14, 2), (629, 14, 2), (627.5, 27, 2), (622, 27, 2)], 20)
hood = tube(620, 631, 10.5, 8.4, y=45) - box(610, 640, 49, 70, 12.5)
gas_block = slab([(470, 5), (470, 34, 2), (486, 34, 6), (510, 10, 6), (510, 5)], 19, soft=4.5)
weapon.part(
    "Barrel", lathe([(222, 11), (310, 11), (314, 9), (470, 8.6), (512, 7.8), (644, 7.4)]) - lathe([(200, 4), (650, 4)], sides=16),
    tube(472, 512, 11.5, 7), gas_block, tube(462, 476, 12, 8, y=GAS), slab([(484, -8), (512, -8), (514, -25, 2), (494, -25, 2)], 11),
    tube(604, 636, 11, 7), front_sight, hood, rod((625.5, 36), (625.5, 50), 1.3, sides=8), pin(625.5, 32.5, 3.6, 15),
    slab([(610, -8), (632, -8), (632, -24, 3), (618, -24, 3)], 11), group(pin(x, 7, 1.8, 21, sides=10) for x in (482, 502, 611, 629)))
compensator = weapon.part(
    "Compensator", tube(637, 664, 10.4, 6.4) - slab([(647, 12), (665, -6), (680, -6), (680, 12)], 30).turn(-20, axis="X"), pivot=(637, 0))
cleaning_rod = weapon.part("CleaningRod", lathe([(330, 2.9), (632, 2.9), (633, 4.3), (645, 4.3)], y=-18, sides=12).of(STEEL))

# Furniture

stock = loft([(-226, -116, -8, 39, 2.7), (-150, -92, -3, 38, 2.6), (-84, -68, 0, 34, 2.5), (-66, -61, -3, 33, 2.6), (-48, -55, -5, 33, 2.8),
              (-20, -46, -1, 33, 3.6), (0, -42, 2, 32, 6)])
butt_plate = loft([(-231, -114, -10, 35, 2.7), (-229, -117, -7.5, 40, 2.7), (-224, -116.4, -7.2, 40.2, 2.7)], steps=2)
weapon.part("Stock", stock.of(LAMINATE), butt_plate, box(-190, -160, -72, -62, 3, z=-18, radius=4),
            wire([(-190, -67), (-190, -84, 5), (-160, -84, 5), (-160, -67)], 1.6, z=-20))
grip = loft([(-146, -17, 22, 24, 3), (-142, -21, 26, 29, 3), (-112, -11, 38, 31, 2.8), (-80, 6, 49, 29, 2.8), (-60, 15, 56, 27, 3),
             (-49, 11, 61, 27, 4), (-42, 4, 63, 28, 5)], axis="Y")
chequer = grip.scale(z=1.025) & slab([(22, -66, 3), (46, -66, 3), (20, -134, 3), (-8, -134, 3)], 40)
weapon.part("Grip", grip.of(BAKELITE), chequer.of(CHEQUERED).bevel(0))

fore_end_shape = loft([(262, -34, 16, 35, 4), (272, -38, 16, 40, 3.4), (296, -34, 16, 41, 3.2), (360, -30, 16, 39, 3), (416, -26, 16, 33, 3)])
swell = loft([(284, -14, -8, 30, 2), (298, -21, -1, 49, 2.6), (380, -19, -1, 46, 2.6), (400, -12, -6, 28, 2)], sides=24)
fore_end_shape = (fore_end_shape | swell) - (box(250, 430, 7, 30, 60) + lathe([(250, 11.5), (430, 11.5)])
                                              + box(334, 356, 3, 12, 60, radius=3).repeat(2, x=34))
fore_end = weapon.part("ForeEnd", fore_end_shape.of(LAMINATE))
retainer = weapon.part("Retainer", section(trough(17.4, -27.5, 11, 15), 414, 424, soft=1),
                       wire(circle(419, -8, 7, 16), 1.5, z=-19, closed=True, sides=6))

handguard = loft([(318, -2, 42, 35, 2.6), (365, -2, 42.5, 37, 2.6), (412, -2, 40.5, 33, 2.6)]) - box(300, 420, -10, 9.5, 50)
flutes = rod((428, GAS + 11.2), (458, GAS + 11.2), 2.6, sides=8).around(8, about=(0, GAS))
gas_tube = weapon.part("GasTube", handguard.of(LAMINATE), tube(311, 462, 10.6, 8.2, y=GAS) - flutes,
                       section(arch(18, 10, 43), 311, 319), section(arch(17, 11.5, 41.6), 411, 418))

# Cover and the parts beneath it

cover_shape = section(arch(18, 1, 38), -2, 234) & slab([(-1, 0), (240, 0), (240, 40), (20, 40, 14), (-1, 16, 8)], 50)
cover_shape -= (section(arch(16.4, -5, 36.4), 22, 240) + slab([(92, -2), (240, -2), (240, 30), (158, 30, 5), (150, 15, 4), (92, 15, 4)], 20, z=16)
                + box(-5, 24, -5, 23, 11))
ribs = group(section(arch(18.9, 16 if x > 80 else 6, 38.9), x, x + 6, soft=0.85) - section(arch(17, 0, 37), x - 1, x + 7) for x in (40, 72, 104, 136))
cover = weapon.part("ReceiverCover", cover_shape, ribs.bevel(0))

SPRING = 205  # its length at rest
guide = weapon.part("RecoilSpring", slab([(-3, 13, 1), (-3, 22, 2), (8, 22), (12, 31, 2), (22, 31), (22, 3), (6, 3), (6, 13)], 10),
                    rod((20, GAS), (130, GAS), 2.6).of(STEEL), inner=True)
coil = weapon.part("RecoilCoil", spring((22, GAS), (22 + SPRING, GAS), 5.2, 1.7, 34, sides=10), parent=guide, pivot=(22, GAS), inner=True)

carrier_shape = section(arch(13, 8, 34), 112, 232) & slab([(112, 8), (232, 8), (232, 36), (150, 36, 8), (140, 31), (112, 31)], 40)
piston = lathe([(230, 8.4), (300, 8), (312, 5), (446, 5), (450, 7.8), (455, 7.8), (456, 6.4), (459, 6.4), (460, 7.8), (468, 7.8)], y=GAS, sides=16)
handle = plan([(208, 12), (224, 12), (221, 26, 12), (227, 44, 3), (219, 46, 3), (211, 28, 16)], 6, 15, soft=2.6)
carrier = weapon.part("BoltCarrier", (carrier_shape + piston + handle + box(118, 146, -8, 10, 22, radius=3) + box(146, 230, 3.4, 12, 3, z=12.6)).of(STEEL),
                      inner=True)
bolt = weapon.part("Bolt", (lathe([(113, 2), (118, 2), (118.1, 5), (176, 5), (178, 8.4), (222, 8.4)], sides=16)
                            + box(208, 221, -4, 4, 23, radius=1) + box(192, 206, 6, 13, 7, radius=2)).of(STEEL), parent=carrier, pivot=(200, 0), inner=True)

FALL = -72  # the hammer is drawn cocked, and turns this far to strike
hammer_shape = slab([(101, -30, 5), (115, -30, 5), (112, -12, 6), (113, 7, 2), (100, 7, 3), (97, -3, 2), (103, -8, 4)], 11)
hammer = weapon.part("Hammer", hammer_shape.turn(-FALL, (108, -24)).of(STEEL),
                     spring((108, -24, 6), (108, -24, 14), 6, 1.8, 4).both_sides(), pivot=(108, -24), inner=True)
trigger = weapon.part("Trigger", slab([(64, -28, 1), (86, -26), (88, -14, 1), (93, -14, 1), (92, -36, 3), (86, -44, 5), (84, -55, 12), (94, -66, 1),
                                       (92, -68, 1), (78, -58, 14), (78, -37, 3), (64, -34, 1)], 7), pivot=(84, -31), inner=True)

# Magazine: everything on it is a band between two circles around one centre

CURVE = (432, 8)


def band(inner, outer, start, end, steps=14):
    return arc(*CURVE, outer, start, end, steps) + arc(*CURVE, inner, end, start, steps)


magazine_shape = slab(band(216, 281, 184.5, 226), 25, soft=3) - slab(band(218, 279, 183, 225), 21)
ribs = group(wire(arc(*CURVE, radius, 193, 223.5, 10), 2.2, z=11.6, sides=8) for radius in (232, 248, 264))
ribs += group(wire([arc(*CURVE, r, a, a, 1)[0] for r in (269, 279)], 1.5, z=11.6, sides=6) for a in (214, 217, 220, 223))
magazine = weapon.part("Magazine", magazine_shape, ribs.both_sides(), slab(band(280, 285, 189, 226), 4), slab(band(213, 217, 192, 226), 4),
                       slab(band(212, 286, 225.4, 226.6, 1), 27.5), pivot=(217, -22))
slots = [(CURVE[0] - 277 * cos(radians(a)), CURVE[1] - 277 * sin(radians(a)), 4.7 * (-1) ** k, a)
         for k, a in enumerate(4.8 + 1.3 * k for k in range(30))]
rounds = Rounds(weapon, magazine, case(39, 5.5, neck=4.2, sides=10), bullet(39, 17, 3.8, sides=10), chamber=(222, 0), slots=slots)

# The strip

step = weapon.step(magazine, view=(15, 0)).arrow((262, -110, 0), (1, -0.25))
step.move(magazine, 0, 0.45, rz=16).move(magazine, 0.4, 1.1, y=-62, x=-30, rz=22).sound(0, "magazine_out").sound(1.05, "part_place")

step = weapon.step(cleaning_rod, view=(25, -6)).arrow((560, -34, 0), (1, 0))
step.move(cleaning_rod, 0, 0.9, x=190).move(cleaning_rod, 0.7, 1.5, y=-112).move(cleaning_rod, 1.1, 1.7, x=10)
step.sound(0, "part_slide").sound(1.65, "part_place")

step = weapon.step(compensator, view=(35, 12)).arrow((640, 24, 0), (1, 0))
step.move(compensator, 0, 0.9, rx=720, x=12).move(compensator, 0.85, 1.3, x=44).sound(0, "part_click").sound(1.25, "part_place")

step = weapon.step(cover, view=(-15, 22)).arrow((60, 46, 0), (0, 1))
step.move(guide, 0, 0.25, x=6).move(cover, 0.25, 0.6, rz=-8, y=16).move(guide, 0.55, 0.7, x=0).move(cover, 0.55, 1.3, x=-30, y=168, rz=0)
step.sound(0.2, "part_click").sound(1.25, "part_place")

step = weapon.step(guide, view=(-15, 22)).arrow((30, 42, 0), (-0.6, 1))
step.move(guide, 0, 0.3, x=16).move(coil, 0, 0.3, length=1 - 16 / SPRING).move(guide, 0.3, 0.55, y=8)
step.move(guide, 0.5, 1.2, x=-135).move(coil, 0.5, 0.8, length=1.1).move(guide, 1.1, 1.7, y=118).move(guide, 1.35, 1.9, x=-30)
step.sound(0.3, "part_slide").sound(1.85, "part_place")

step = weapon.step(carrier, view=(-10, 18)).arrow((205, 50, 20), (-1, 0))
step.move(carrier, 0, 0.6, x=-98).move(bolt, 0, 0.15, rx=-35).move(carrier, 0.6, 0.9, y=14, rz=-4)
step.move(carrier, 0.85, 1.5, x=-246, y=24, rz=-4).move(carrier, 1.45, 2, y=80, rz=0).move(carrier, 1.75, 2.4, x=-110)
step.sound(0, "bolt_back").sound(0.9, "part_slide").sound(2.35, "part_place")

step = weapon.step(bolt, view=(10, 2)).arrow((190, -20, 0), (1, -0.3))
step.move(bolt, 0, 0.35, rx=-90).move(bolt, 0.3, 0.8, x=36).move(bolt, 0.75, 1.3, y=-34, x=50).sound(0, "part_click").sound(1.25, "part_place")

step = weapon.step(gas_tube, view=(15, 20)).arrow((345, 50, 0), (0, 1))
step.move(gas_latch, 0, 0.4, rz=-65).move(gas_tube, 0.4, 0.75, rz=-7, y=10).move(gas_tube, 0.7, 1.4, x=80, y=68, rz=0)
step.sound(0.3, "part_click").sound(1.35, "part_place")

step = weapon.step(fore_end, also=[retainer], view=(15, -4)).arrow((340, -44, 0), (0.3, -1))
step.move(retainer, 0, 0.45, x=32).move(fore_end, 0.4, 0.7, x=10).move(fore_end, 0.65, 1.3, x=60, y=-58)
step.sound(0, "part_slide").sound(1.25, "part_place")

# Firing

TRAVEL = 96
PULLED = {trigger: {"rz": -13}}
SINGLE = {**rounds.at_rest(), **{p: REST for p in (carrier, bolt, coil, hammer, trigger, magazine, selector)}}
AUTOMATIC = {**SINGLE, selector: {"rz": 8}}


def open_action(clip, start, end):
    turned = start + (end - start) * 0.12
    clip.move(carrier, start, end, kick, x=-TRAVEL).move(coil, start, end, kick, length=1 - TRAVEL / SPRING)
    clip.move(bolt, start, turned, rx=-35).move(hammer, start, start + (end - start) * 0.3, kick, rz=0)


def close_action(clip, start, end):
    clip.move(carrier, start, end, snap, x=0).move(coil, start, end, snap, length=1).move(bolt, end - (end - start) * 0.1, end, rx=0)


def shot(name, mode):
    clip = weapon.clip(name, 0.1, {**mode, **PULLED}, rate=600).move(hammer, 0, 0.01, snap, rz=FALL)
    rounds.fire(clip, 0.011, 0.021, 400)
    open_action(clip, 0.019, 0.056)
    rounds.eject(clip, 0.019, 0.038, 0.046, TRAVEL * 0.75, port=(-62, 16, 24))
    close_action(clip, 0.058, 0.097)
    weapon.recoil(clip, 0.02, 0.1, back=9, rise=0.5)
    rounds.feed(clip, 0.077, 0.097)


def reload(name, mode):
    clip = weapon.clip(name, 2.5, mode).event(0.01, "PlayDetachSound").event(1.5, "PlayAccessionSound")
    clip.move(magazine, 0, 0.3, rz=16).move(magazine, 0.28, 0.8, snap, y=-620, x=60, rz=40)
    rounds.refill(clip, 0.82, seated=1.37)
    clip.move(magazine, 0.85, 1.4, kick, x=0, y=0, rz=16).move(magazine, 1.4, 1.62, rz=0)
    open_action(clip, 1.8, 2.15)
    close_action(clip, 2.28, 2.42)
    rounds.chamber(clip, 2.35, 2.42)
    clip.event(1.8, "PlayBoltSound").event(2.3, "PlayTrombovkaSound")


for prefix, shot_name, reload_name, mode in (("Single_Shot", "Single_Shot1", "Reload", SINGLE),
                                             ("Automatic_Shooting", "Automatic_Shooting1", "Reload_Automatic", AUTOMATIC)):
    weapon.clip(f"{prefix}_Start", start=mode).move(trigger, 0, 0.03, **PULLED[trigger])
    shot(shot_name, mode)
    weapon.clip(f"{prefix}_End", start={**mode, **PULLED}).move(trigger, 0, 0.05, rz=0)
    reload(reload_name, mode)
weapon.clip("Switch_Single_Shooting", start=AUTOMATIC).move(selector, 0, 0.18, rz=0)
weapon.clip("Switch_Automatic_Shooting", start=SINGLE).move(selector, 0, 0.18, **AUTOMATIC[selector])

weapon.firing(
    "InfoModeAnimations", settings=dict(UseReloadBlending=True), shot="shot_rifle", muzzle=(660, 0), port=(160, 16, 24),
    machine=dict(BulletsCount=30, CanBeMulty=True, UseHidingBulletSystem=True, BulletsObject=rounds.holder),
    case="case", case_length=39, calibre=7.6)

weapon.fact(1, at=(150, -25), span=400, view=(22, 14))
weapon.fact(2, at=(190, -78), span=540, view=(8, 6), xray=True)
weapon.fact(3, at=(345, -40), span=800, view=(42, 12))

# The shared close-up, framed about its part.
weapon.view_points("Side", "Muzzle", "Behind", "Above",
                   {"name": "Close", "text": "##viewClose", "at": [0.6, 0.9, -3.6], "rotation": [14, 0, 0],
                    "part": "ForeEnd"})

# The knife bayonet, blade forward under the barrel: its muzzle ring slides over the compensator's root and the
# latch in its pommel locks under the lug beneath the gas block. The rifle is shown with it fixed and without it.
bayonet = Model("bayonet", bevel=0.5)
blade = slab([(652, -17), (768, -17), (804, -29, 2), (792, -36, 8), (760, -44, 30), (652, -47)], 5.5, soft=1.2)
blade -= box(738, 760, -36, -27, 10, radius=4.4)  # the slot that takes the scabbard's pin to cut wire
fuller = box(660, 735, -26, -22, 1.2, z=2.8, radius=1.8).both_sides()
knife = bayonet.part(
    "Bayonet",
    tube(638, 652, 13.2, 10.6), slab([(638, -9), (652, -9), (652, -52, 3), (644, -56, 4), (638, -52, 3)], 12, soft=1.6),
    blade, fuller,
    loft([(514, -46, -25, 23, 2.6), (560, -49, -25, 25, 2.6), (600, -49, -25, 25, 2.6), (638, -47, -25, 22, 2.6)]).of(BAKELITE),
    box(494, 515, -47, -25.2, 21, radius=3, soft=1), box(496, 512, -25.6, -24.8, 9))
weapon.stages("##akm_stage", "bayonet", added=bayonet, added_part=knife)
