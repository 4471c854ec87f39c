"""The Maxim machine gun on its wheeled mount. The origin is on the bore's axis, at the back of the receiver."""

from math import asin, cos, degrees, pi, radians, sin

from kit.materials import BRASS, CANVAS, OLIVE, STEEL, WALNUT
from kit.moves import GONE, REST, kick, linear, smooth, snap
from kit.shapes import *
from kit.solid import skin
from kit.weapon import Weapon

weapon = Weapon("maksim", bevel=1.1, order=5, built_in=False, price=1500, coefficient=10, grade_minutes=(1.5, 0.7),
                headroom=0.1)

BREECH, FEED = 318, 42  # the base of a chambered cartridge, and the height of the belt
JACKET = 18  # the height of the water jacket's axis: the barrel lies low in it
AXLE, WHEEL = (440, -300), 180


def across(shape, x, y, z=0):
    """Stands a shape that was turned around the x axis across the weapon."""
    return shape.turn(-90, axis="Y").move(x, y, z)


def upright(shape, x, y, z=0):
    return shape.turn(90).move(x, y, z)


# Mount

wheel = (tube(-17, 17, WHEEL, WHEEL - 6, sides=56) + tube(-15, 15, WHEEL - 6, WHEEL - 32, sides=56).of(OLIVE)
         + lathe([(-34, 24), (-19, 30), (-19, 48), (19, 48, 3), (21, 30), (40, 24, 4), (42, 12), (54, 12, 2), (54, 0)]).of(OLIVE)
         + loft([(42, -13, 13, 25, 3), (80, -12, 12, 19, 2), (WHEEL - 28, -10, 10, 16, 2)], axis="Y", steps=1, sides=10)
         .around(12).of(OLIVE).bevel(0)
         + rod((18, 39), (24, 39), 4.5, sides=6).around(6).bevel(0) + rod((46, -20), (46, 20), 2.5, sides=8).bevel(0))
weapon.part("Wheels", across(wheel, *AXLE, 235).both_sides(), pin(*AXLE, 16, 420).of(OLIVE))

GROUND = AXLE[1] - WHEEL
arcs = wire([(505, -300), (520, -205, 60), (90, -205, 260), (-150, -335)], 13, z=88, sides=14)
trail = (rod((-146, -333, 88), (-400, GROUND + 36, 60), 13, sides=14)
         + wire([(0, -60), (125, -60, 45), (125, 60, 45), (0, 60)], 13, sides=14).turn(90, axis="X").turn(172).move(-397, GROUND + 37))
weapon.part(
    "Trail", (arcs + trail + rod((505, -300, 88), (*AXLE, 88), 13) + rod((*AXLE, 88), (300, -208, 88), 9)
              + rod((-128, -323, 88), (-172, -348, 85), 18) + pin(*AXLE, 26, 40, z=88)).both_sides().of(OLIVE),
    pin(-150, -335, 11, 176).of(OLIVE), pin(-385, GROUND + 44, 10, 120).of(OLIVE),
    slab([(-350, GROUND + 55), (-410, GROUND + 32), (-372, GROUND, 3)], 8, z=61).both_sides())

cheek = slab([(335, -168), (500, -168), (478, -110, 30), (462, -52, 22), (418, -52, 22), (395, -120, 40)], 10, z=44)
weapon.part(
    "Cradle", (box(215, 510, -198, -182, 196, radius=4) + lathe([(230, 19), (290, 19)], -205, 88).repeat(2, x=190).both_sides()
               + upright(lathe([(0, 86), (10, 86, 3), (14, 72), (20, 70)], sides=40), 415, -182)
               + (cheek - pin(435, -128, 17, 200)).both_sides()
               + slab([(350, -166), (350, -146), (130, -150, 14), (130, -178, 14), (215, -172)], 9, z=26).both_sides()).of(OLIVE),
    pin(440, -74, 9, 120), across(lathe([(50, 16), (60, 16, 3), (60, 0)], sides=6), 440, -74).both_sides(),
    upright(lathe([(-205, 9), (-92, 9)]).of(STEEL) + spring((-140, 0), (-100, 0), 9, 3, 8)
            + lathe([(-184, 15), (-142, 15)]) + lathe([(-142, 36, 3), (-131, 36, 3), (-130, 0)]).of(BRASS), 146, 0),
    pin(146, -164, 7, 76), rod((146, -164, 38), (100, -190, 44), 4))

plate = section([(-250, -112, 30), (250, -112, 30), (250, 165, 50), (165, 250, 50), (-165, 250, 50), (-250, 165, 50)], 452, 459)
plate -= section([(-64, -130), (64, -130), (64, 82, 40), (17, 82), (17, 150, 14), (-17, 150, 14), (-17, 82), (-64, 82, 40)], 440, 470)
shield = weapon.part(
    "Shield", plate.of(OLIVE).bevel(1.6), box(440, 452, -100, 120, 26, z=84).both_sides().of(OLIVE),
    lathe([(458, 8), (462, 6.5), (464, 0)], -80, 84, sides=12).repeat(4, y=60).both_sides().of(OLIVE).bevel(0))

# Receiver and water jacket

walls = slab([(6, -84), (250, -84, 30), (300, -62, 30), (404, -62), (404, 62), (6, 62)], 66)
walls -= box(0, 396, -58, 70, 54) + box(0, 245, -79, 0, 54) + box(312, 398, 22, 70, 80) + box(0, 122, -11, 11, 80)
weapon.part(
    "Receiver", walls, box(126, 160, -104, -80, 30, radius=10),
    box(400, 462, -88, -36, 74, radius=14),
    (rivet(30, -70, 33, 4).repeat(6, x=42) + rivet(340, -48, 33, 4).repeat(2, x=44) + rivet(340, -12, 33, 4).repeat(2, x=44)
     + rivet(170, 44, 33, 4).repeat(3, x=52)).both_sides())


def flutes(x, depth, count=18, sides=8):
    angles = [2 * pi * k / (count * sides) for k in range(count * sides)]
    return [(x, JACKET + r * cos(a), r * sin(a)) for a in angles for r in [58 - depth * (1 + cos(a * count)) / 2]]


weapon.part(
    "WaterJacket", skin([flutes(x, depth) for x, depth in ((440, 0), (476, 0), (494, 5), (930, 5), (948, 0), (965, 0))],
                        crease=radians(60)).of(OLIVE).bevel(0),
    lathe([(402, 56), (404, 61), (446, 61), (448, 58)], JACKET, sides=48).of(OLIVE),
    lathe([(958, 58), (960, 61), (992, 61, 8), (996, 40), (997, 0)], JACKET, sides=48).of(OLIVE),
    upright(lathe([(60, 36), (86, 36), (86, 41), (95, 41, 3), (100, 22), (101, 0)], sides=32), 570, 0).of(OLIVE),
    box(522, 622, 98, 105, 12, radius=3), pin(524, 94, 7, 24), box(614, 622, 72, 102, 14, radius=3),
    slab([(964, 76), (990, 76), (983, 104, 2), (974, 104, 2)], 4), slab([(962, 74), (992, 74), (988, 106, 6), (968, 106, 6)], 3, z=10).both_sides(),
    rod((975, -36), (975, -58), 9, sides=6).of(BRASS), rod((975, -14, 44), (975, -34, 68), 7).of(BRASS))
booster = lathe([(992, 24), (1008, 24), (1008, 19), (1016, 19), (1018, 25), (1054, 25, 5), (1064, 13), (1094, 21)], sides=32)
weapon.part("MuzzleBooster", booster - (lathe([(980, 6), (1064, 6), (1095, 19)]) + box(1026, 1046, -4, 4, 70, radius=3.9)
                                        + box(1026, 1046, 14, 40, 8)))

top = weapon.part(
    "TopCover", slab([(2, 62.5), (408, 62.5), (408, 76, 4), (305, 76, 12), (290, 70, 12), (2, 70, 3)], 68), pin(404, 72, 9, 74),
    box(70, 200, 69, 77, 26, radius=3), box(76, 86, 76, 160, 24) - box(70, 90, 88, 152, 12), box(72, 90, 118, 132, 32, radius=2),
    pin(81, 125, 8, 8, z=20).of(BRASS), box(-10, 20, 66, 78, 20, radius=4), pivot=(404, 72))

grip = upright(lathe([(-58, 11), (-30, 15, 60), (5, 17, 60), (42, 12)], sides=20), -74, 0, 58)
arm = plan([(-4, 10), (-4, 34), (-40, 52, 20), (-70, 76, 14), (-92, 58, 14), (-66, 38, 10), (-40, 28, 20)], 42, 50)
back_plate = weapon.part(
    "BackPlate", box(-10, 5.5, -84, 62, 68, radius=4), (arm + arm.move(y=-108)).both_sides(), grip.both_sides().of(WALNUT),
    upright(lathe([(50, 10), (58, 10, 2), (59, 0)], sides=16), -74, 0, 58).both_sides().of(BRASS), pin(-14, -62, 7, 40),
    box(0, 84, -13, 13, 8, z=31.5).both_sides(), box(38, 66, 0, 36, 3, z=35, radius=8), pin(52, 24, 13, 14, z=43),
    pin(52, 24, 5, 18, z=43).of(STEEL))
trigger = weapon.part(
    "Trigger", slab([(-11, -66), (-19, -66), (-42, 8), (-36, 10)], 12).of(STEEL),
    section([(-30, 2, 9), (30, 2, 9), (30, 26, 9), (0, 18, 9), (-30, 26, 9)], -45, -39).of(STEEL),
    parent=back_plate, pivot=(-14, -62), inner=True)
safety = weapon.part("SafetyCatch", slab([(-9, 54), (-9, 46), (-46, 28, 2), (-50, 34, 2)], 11), parent=back_plate, pivot=(-10, 50))

feed_block = weapon.part(
    "FeedBlock", box(313, 397, 23, 61.5, 104, radius=3) - box(316, 396, 33, 52, 120),
    section([(50, 33), (74, 30, 14), (88, 14), (85, 12), (72, 26, 12), (50, 25)], 313, 397),
    section([(50, 53), (72, 55, 8), (80, 63), (78, 65), (70, 59, 8), (50, 60)], 313, 397), rivet(335, 57, 52, 3).repeat(2, x=40))
feed_slide = weapon.part("FeedSlide", box(340, 372, 53, 59, 86, z=6, radius=2).of(STEEL), parent=feed_block, inner=True)

spring_box = weapon.part(
    "SpringBox", slab([(78, -36, 30), (385, -26, 18), (385, 16, 18), (78, 34, 30)], 34, z=-51, soft=7) - box(84, 379, -20, 12, 40, z=-42),
    rod((385, -4, -50), (404, -4, -50), 5).of(STEEL), rod((402, -20, -50), (402, 12, -50), 3).of(STEEL))
SPRING = 210
fusee_spring = weapon.part("RecoilSpring", spring((372, -4, -50), (372 - SPRING, -4, -50), 10, 3.4, 26), pivot=(372, -4, -50), inner=True)

# The barrel recoils with its two side plates. Between them a crank and a rod fold downward and draw back the lock.

PIVOT, CRANK, LINK = 110, 70, 110
barrel = weapon.part(
    "Barrel", (lathe([(BREECH + 2, 17), (400, 17), (410, 13), (1030, 10)], sides=20) - lathe([(300, 4), (1040, 4)], sides=12)).of(STEEL),
    slab([(88, -18, 10), (372, -18, 6), (372, 18, 6), (88, 18, 10)], 5, z=22).both_sides().of(STEEL), tube(420, 436, 15, 12).of(BRASS))
crank = weapon.part(
    "Crank", pin(PIVOT, 0, 9, 112).of(STEEL),
    slab([(PIVOT - 14, -14, 13), (PIVOT + CRANK + 11, -11, 10), (PIVOT + CRANK + 11, 11, 10), (PIVOT - 14, 14, 13)], 8, z=13).both_sides().of(STEEL),
    parent=barrel, pivot=(PIVOT, 0), inner=True)
weapon.part(
    "CrankHandle", slab([(PIVOT + 18, -14, 14), (PIVOT + 14, 16, 14), (PIVOT - 6, 40, 30), (PIVOT - 14, 78, 8), (PIVOT - 30, 74, 8),
                         (PIVOT - 20, 20, 20), (PIVOT - 62, 6, 4), (PIVOT - 60, -4, 4)], 10, z=43).of(STEEL),
    across(lathe([(46, 7), (56, 7, 3), (62, 12, 5), (82, 12, 8), (84, 0)], sides=16), PIVOT - 21, 68), parent=crank)
carrier = weapon.part("LockCarrier")
WRIST = PIVOT + CRANK + LINK
lock = weapon.part(
    "Lock", (slab([(250, -26, 8), (309, -30, 3), (309, 40, 3), (280, 44, 10), (250, 16, 10)], 28) - pin(272, 18, 7, 40)).of(STEEL),
    pin(WRIST, 0, 7, 36).of(STEEL), pin(266, -14, 4, 31).of(BRASS), parent=carrier, inner=True)
extractor = weapon.part("Extractor", (box(309.5, BREECH + 2, -14, 52, 22, radius=2) - box(BREECH - 0.5, 330, -50, 60, 15)).of(STEEL),
                        parent=lock, inner=True)
link = weapon.part("ConnectingRod", slab([(PIVOT + CRANK - 9, -9, 8), (252, -7), (252, 7), (PIVOT + CRANK - 9, 9, 8)], 16).of(STEEL),
                   box(244, WRIST + 8, -7, 7, 3, z=16, radius=6).both_sides().of(STEEL), parent=lock, pivot=(WRIST, 0), inner=True)

# The belt. Place 0 is in line with the barrel; loaded pockets hang to the right of it and spent ones to the left.

ROUNDS, PITCH = 30, 17


def place(number):
    """(y, z, rx) of a pocket: the belt runs level, bends over and hangs down."""
    level, radius, side = 55, 62, 1 if number >= 0 else -1
    length = abs(number) * PITCH
    bend = min(max(length - level, 0) / radius, pi / 2)
    hanging = max(length - level - radius * pi / 2, 0)
    return FEED - radius * (1 - cos(bend)) - hanging, side * (min(length, level) + radius * sin(bend)), side * degrees(bend)


def shift(own, other):
    """The pose that shows a pocket drawn at one place at another."""
    return dict(zip(("y", "z", "rx"), (b - a for a, b in zip(place(own), place(other)))))


def pockets(name, shape, places, parent, inner):
    (y, z, _), *others = map(place, places)
    first = weapon.part(f"{name}1", shape.move(BREECH, y, z), parent=parent, pivot=(BREECH, y, z), inner=inner)
    return [first] + [weapon.copy(f"{name}{k}", first, (BREECH, y, z), parent=parent, roll=rx) for k, (y, z, rx) in enumerate(others, 2)]


empty, slug = case(54, 6.1, neck=4.3, rim=1.15, sides=10), bullet(54, 23, 3.9, sides=10)
strip = box(17, 53, -1.3, 1.3, PITCH + 0.6).of(CANVAS)
spacer = box(15, 58, -2, 2, 2.6, z=PITCH / 2).of(BRASS)
ammunition = weapon.cartridges = weapon.part("Ammunition")
belt = weapon.part("Belt", parent=ammunition)
loaded_belt = weapon.part("LoadedBelt", parent=belt, pivot=(BREECH + 35, -120, 110))
spent_belt = weapon.part("SpentBelt", parent=ammunition, pivot=(BREECH + 35, -120, -110))
loaded = pockets("Cartridge", (empty + slug + strip + spacer + lathe([(17, 7), (48, 6.6)], sides=10).of(CANVAS)).bevel(0),
                 range(ROUNDS - 1), loaded_belt, inner=True)
spent = pockets("SpentPocket", (strip + lathe([(17, 6.6), (48, 6.2)], sides=8).scale(y=0.7).of(CANVAS)).bevel(0),
                range(-1, -ROUNDS, -1), spent_belt, inner=False)
fired = weapon.part("FiredCase", empty.move(BREECH), parent=belt, pivot=(BREECH, 0), inner=True)
fired_bullet = weapon.part("Bullet", slug.move(BREECH), parent=fired, inner=True)
following = weapon.part("NextCartridge", (empty + slug).move(BREECH, FEED), parent=belt, pivot=(BREECH, FEED), inner=True)

# The strip

step = weapon.step(shield, view=(40, 14)).arrow((456, 200, 250), (0, 1))
step.move(shield, 0, 0.7, y=235).move(shield, 0.6, 1.5, x=800).move(shield, 1.35, 2.2, y=GROUND + 112, ry=-35)
step.sound(0, "part_slide").sound(2.15, "part_place")

step = weapon.step(top, view=(-15, 24)).arrow((20, 85, 0), (0, 1), back=(-1, -0.3))
step.move(top, 0, 1.2, rz=-80).sound(0, "part_click").sound(1.15, "part_place")

step = weapon.step(feed_block, view=(-12, 30)).arrow((350, 60, 75), (0, 1))
step.move(feed_block, 0, 0.3, y=42, x=-6).move(feed_block, 0.3, 1.2, x=-110, y=260).sound(0, "part_slide").sound(1.15, "part_place")
step.move(lock, 0.9, 1.4, x=-25, y=62, rz=18)  # the lock swings up, to where it can be seen and tapped

step = weapon.step(lock, view=(-10, 26)).arrow((280, 60, 0), (-0.3, 1))
step.move(lock, 0, 0.5, y=125).move(lock, 0.4, 1.2, x=-150, y=170, rz=0)
step.sound(0, "bolt_back").sound(1.15, "part_place")

step = weapon.step(spring_box, view=(205, 18)).arrow((230, 0, -80), (0, 0, -1))
step.move(spring_box, 0, 0.5, z=-70).move(spring_box, 0.45, 1.1, x=-520).move(spring_box, 0.95, 1.6, y=240, z=50)
step.sound(0, "part_click").sound(1.55, "part_place")

step = weapon.step(fusee_spring, view=(205, 18)).arrow((260, 20, -70), (0, 0, -1))
step.move(fusee_spring, 0, 0.4, z=-50, length=0.85).move(fusee_spring, 0.4, 1, x=-560).move(fusee_spring, 0.9, 1.4, y=150, z=50)
step.sound(0, "part_click").sound(1.35, "part_place")

step = weapon.step(back_plate, view=(-35, 16)).arrow((-40, 80, 0), (-1, 0))
step.move(back_plate, 0, 0.6, x=-150).move(back_plate, 0.5, 1.2, x=-300, y=-150).sound(0, "part_slide").sound(1.15, "part_place")

step = weapon.step(barrel, view=(-5, 28)).arrow((110, 30, 100), (-1, 0))
step.move(barrel, 0, 1.4, x=-1050).move(barrel, 1.35, 2.4, x=-1060, y=40)
step.sound(0, "part_slide").sound(2.35, "part_place")

# Firing

CYCLE, FOLD, RECOIL = 0.1, 110, 20
OPENS, OPEN, CLOSED = 0.012, 0.05, 0.088
READY = {part: REST for part in (barrel, carrier, crank, lock, link, extractor, fusee_spring, feed_slide, trigger)}


def lock_travel(fold):
    return CRANK * cos(radians(fold)) + LINK * cos(radians(link_angle(fold))) - CRANK - LINK


def link_angle(fold):
    return degrees(asin(CRANK * sin(radians(fold)) / LINK))


def follow(clip, part, channel, of_fold, start, end, opening):
    """Moves a channel as a function of the crank's angle, so that the joints stay together."""
    def ease(t):
        share = of_fold(FOLD * smooth(t if opening else 1 - t)) / of_fold(FOLD)
        return share if opening else 1 - share

    clip.move(part, start, end, ease, **{channel: of_fold(FOLD) if opening else 0})


def work_crank(clip, start, turn, end):
    for times, opening in (((start, turn), True), ((turn, end), False)):
        follow(clip, crank, "rz", lambda fold: -fold, *times, opening)
        follow(clip, lock, "x", lock_travel, *times, opening)
        follow(clip, link, "rz", link_angle, *times, opening)
        clip.move(fusee_spring, *times, length=1.2 if opening else 1)
    clip.move(extractor, turn - (turn - start) * 0.3, turn, y=-FEED).move(extractor, end, end + (end - turn) * 0.25, y=0)


def cycle(name, start):
    clip = weapon.clip(name, CYCLE, start, rate=600)
    clip.move([barrel, carrier], 0.006, 0.025, kick, x=-RECOIL).move([barrel, carrier], OPEN, 0.075, x=0)
    clip.move(feed_slide, 0.006, 0.025, z=PITCH).move(feed_slide, OPEN, 0.075, z=0)
    work_crank(clip, OPENS, OPEN, CLOSED)
    return clip.event(0.002, "PlayShootSound").event(0.012, "SpawnShoot").event(CLOSED, "SpawnBullets")


for name in ("Switch_Single_Shooting", "Switch_Automatic_Shooting"):
    weapon.clip(name).move(safety, 0, 0.06, rz=-18).move(safety, 0.06, 0.12, rz=0)

press = weapon.clip("Automatic_Shooting_Start", start=READY).move(trigger, 0, 0.04, rz=-9).move(safety, 0, 0.02, rz=-18)
burst = cycle("Automatic_Shooting1", press.end())
weapon.clip("Automatic_Shooting_End", start=press.end()).move([trigger, safety], 0, 0.06, rz=0)
cycle("Single_Shot1", press.end()).move([trigger, safety], 0.06, 0.16, rz=0)

# One clip of the additional animation for each shot. It begins with the last pocket gone and the others one place back,
# which is the same picture, and slides them home. The sub-animator does the like while it shows one more spent pocket.
for number in range(1, ROUNDS + 1):
    left = max(ROUNDS - 1 - number, 0)
    feed = weapon.clip(f"Belt/{number}", CYCLE, {fired: REST, fired_bullet: REST, following: dict(size=1 if number < ROUNDS else GONE),
                                                 loaded[left]: dict(size=GONE)}, rate=600)
    feed.move(fired_bullet, 0.002, 0.012, snap, x=700).jump(fired_bullet, 0.0121, size=GONE)
    for k in range(24):  # both cartridges are held by the extractor
        start, end = CLOSED * k / 24, CLOSED * (k + 1) / 24
        feed.move([fired, following], start, end, linear, x=burst.pose(lock, end)["x"] + burst.pose(carrier, end)["x"],
                  y=burst.pose(extractor, end)["y"])
    feed.jump(fired, CLOSED + 1e-4, size=GONE)
    for k, pocket in enumerate(loaded[:left]):
        feed.start[pocket] = shift(k, k + 1)
        feed.move(pocket, OPEN, 0.075, y=0, z=0, rx=0)
    out = weapon.clip(f"SpentBelt/{number}", 0.075)
    for k, pocket in enumerate(spent[:number], 1):
        out.start[pocket] = shift(-k, 1 - k)
        out.move(pocket, OPEN, 0.075, y=0, z=0, rx=0)
weapon.clip("SpentBelt/Idle", 0.02, {pocket: REST for pocket in spent})

# A clip sets its parts from its first instant, so "Belt/Reload" only waits for the belt to be taken away and "Belt/Reload2" fills it.
AWAY = 0.6
weapon.clip("Belt/Reload", AWAY, {fired: dict(size=GONE)})
weapon.clip("Belt/Reload2", 0.02, {**{pocket: REST for pocket in loaded}, following: dict(size=GONE), fired: REST, fired_bullet: REST})

reload = weapon.clip("Reload", 2.6, READY).event(0.01, "PlayDetachSound").event(AWAY, "CompleteReload").event(1.15, "PlayAccessionSound")
for part, side in ((loaded_belt, 1), (spent_belt, -1)):
    reload.move(part, 0, 0.35, z=70 * side).move(part, 0.3, 0.55, snap, size=GONE).move(part, 0.7, 0.95, kick, size=1)
    reload.move(part, 0.95, 1.3, z=0)
for start in (1.4, 2):
    work_crank(reload, start, start + 0.3, start + 0.46)
    reload.event(start + 0.1, "PlayBoltSound").event(start + 0.38, "PlayTrombovkaSound")

weapon.firing(
    "InfoModeDualAnimations", shot="shot_machine_gun", muzzle=(1094, 0), port=(400, -70),
    settings=dict(AdditionalAnimation=belt, MinAnimationShoot=1, MaxAnimationShoot=ROUNDS,
                  AdditionalAnimationUsesDoubleReload=True, PrepareFirstShoot=False),
    sub_animators=[dict(node=spent_belt, minAllowedAnimation=1, maxAllowedAnimation=ROUNDS, ComplexHierarchy=False,
                        DoNotHideFirst=False)],
    machine=dict(BulletsCount=ROUNDS, CanBeMulty=True), case="case", case_length=54, calibre=7.8)

weapon.fact(1, at=(230, -5), span=720, view=(-14, 16), clip="Single_Shot1", time=0.032, xray=True)
weapon.fact(2, at=(760, 30), span=820, view=(38, 22))
weapon.fact(3, at=(170, -190), span=1900, view=(-34, 14))

# With its shield, as it was made, and without, as crews often fought with it to save weight.
weapon.stages("##maksim_stage", "shield", hidden=[shield])
# The belt's feed in place of the shared close-up.
weapon.view_points("Side", "Muzzle", "Behind", "Above",
                   {"name": "Feed", "text": "##viewFeed", "at": [0.9, 1.5, -3.9], "rotation": [14.9, -17.0, 0],
                    "part": "FeedBlock"})
