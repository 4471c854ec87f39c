"""The Mosin rifle, in its pattern of 1930. The origin is on the bore's axis, at the back of the receiver."""

from kit.materials import BRASS, STEEL, WALNUT
from kit.moves import GONE, REST, kick, linear, snap
from kit.shapes import *
from kit.model import Model
from kit.weapon import Weapon

weapon = Weapon("mosin", bevel=0.6, order=3, built_in=False, price=0, coefficient=10, grade_minutes=(1.5, 0.75),
                headroom=0.14)

BREECH, MUZZLE = 175, 905

# Stock

STOCK = [(-322, -160, -42, 41, 2.5), (-230, -127, -32, 41, 2.4), (-140, -91, -23, 37, 2.3), (-118, -82, -25, 35, 2.3), (-96, -73, -28, 34, 2.2),
         (-55, -58, -18, 35, 2.3), (-10, -48, -5, 41, 2.8), (40, -46, 10, 46, 3.2), (180, -42, 14, 46, 3.2), (300, -35, 14, 42, 2.9),
         (445, -30, 13, 37, 2.7), (745, -24, 11, 30, 2.5), (800, -23, 10, 28, 2.5)]
SLING_SLOTS = ((-232, -84, 20.4), (492, -15, 17.4))


def slot(x, y, half_length, half_height, width, z=0):
    return box(x - half_length, x + half_length, y - half_height, y + half_height, width, z, radius=half_height)


finger_groove = lathe([(236, 0), (246, 6, 20), (270, 8), (370, 8), (396, 6, 20), (406, 0)], sides=16).turn(-0.6, axis="Y").move(0, -14, 22.4)
stock_shape = loft(STOCK) - (box(-6, 820, -3, 30, 70) + lathe([(4, 16.4), (218, 16.4), (219, 13), (330, 11), (820, 9)]) + box(76, 176, -60, 0, 17)
                             + finger_groove.turn(1.2, (320, 0, 25), "Y").both_sides() + group(slot(x, y, 17, 3.4, 60) for x, y, _ in SLING_SLOTS))
escutcheons = group(slot(x, y, 27, 7.5, 2.4, z - 0.6) - slot(x, y, 17, 3.4, 60) for x, y, z in SLING_SLOTS)
weapon.part(
    "Stock", stock_shape.of(WALNUT), escutcheons.both_sides(), pin(200, -23, 6.5, 46.6, sides=20), rivet(200, -23, 23.3, 3).both_sides(),
    loft([(-328, -157, -45, 36, 2.5), (-326, -161.5, -41.4, 42, 2.5), (-320, -160.2, -41, 42.2, 2.5)], steps=2),
    loft([(798, -23.8, 10, 29.4, 2.5), (808, -23, 10, 28, 2.5), (813, -19, 8, 22, 2.5)], steps=2) - box(790, 820, -3, 20, 40))

handguard_shape = loft([(326, -22, 19, 39, 2.4), (445, -20, 18, 36, 2.4), (745, -17, 15, 29.5, 2.3), (792, -16, 14.5, 28, 2.3)])
hollow = box(300, 820, -30, -2.4, 60) + lathe([(300, 11.4), (820, 9.2)])
end_caps = loft([(323, -22, 19.6, 40, 2.4), (329, -22, 19.6, 40, 2.4)], steps=1) + loft([(789, -16, 15.2, 29.2, 2.3), (795, -16, 15, 29, 2.3)], steps=1)
handguard = weapon.part("Handguard", (handguard_shape - hollow).of(WALNUT), (end_caps - hollow).of(BRASS))


def barrel_band(x, bottom, top, width, power):
    def oval(margin, reach):
        return loft([(at, bottom - margin, top + margin, width + 2 * margin, power) for at in (x - reach, x + reach)], steps=1)

    return oval(2.6, 8) - oval(0.3, 10)


rear_band = weapon.part("BarrelBands", barrel_band(445, -30, 18, 37, 2.9))
front_band = weapon.part("FrontBand", barrel_band(745, -24, 15, 30, 2.8))
cleaning_rod = weapon.part("CleaningRod", lathe([(560, 3), (868, 3), (869, 4.8), (888, 4.8)], y=-15, sides=12).of(STEEL))

# Receiver, barrel and sights

receiver_shape = lathe([(8, 14.5), (168, 14.5), (170, 16.4), (214, 16.4), (218, 14)], sides=32)
receiver_shape -= (lathe([(0, 9.8), (BREECH, 9.8)]) + box(0, 168, 4, 30, 12.6) + box(94, 168, -4, 30, 30, z=9, radius=4)
                   + box(94, 168, 7, 30, 40) + box(84, 172, -30, 0, 14) + slab([(0, -2), (34, 16), (0, 20)], 40))
sight_base = slab([(236, 6), (322, 6), (322, 24, 3), (310, 25), (280, 23, 60), (244, 17), (236, 17)], 19) - box(230, 312, 16.5, 30, 13)
weapon.part(
    "Receiver", receiver_shape, slab([(-34, -13.5, 2), (-6, -6), (14, -6), (14, -16), (-34, -17)], 14), screw((-16, -8.6), (-0.25, 1), 4.2),
    lathe([(BREECH, 13), (232, 13), (240, 11.2), (330, 10.4), (MUZZLE - 1, 7.4), (MUZZLE, 6.6)], sides=28) - lathe([(100, 4), (950, 4)], sides=16),
    sight_base, box(238, 318, 21.5, 24.5, 12.4), box(237, 240, 21.5, 30, 15) - box(230, 245, 27.5, 34, 2), box(254, 266, 19, 27.5, 22, radius=2),
    pin(260, 23.4, 3.4, 28), pin(316, 21, 2.2, 21), box(271, 271.8, 24.5, 24.7, 8).repeat(9, x=4.6).of(STEEL).bevel(0),
    slab([(868, 5), (890, 5), (887, 15), (871, 15)], 10), tube(871, 887, 9, 7.4, y=22.5), rod((879, 14), (879, 24), 1.2, sides=8))

# Magazine and trigger

magazine_shape = slab([(72, -14), (72, -76, 3), (178, -57, 6), (186, -42, 10), (206, -40), (206, -36), (180, -34), (178, -14)], 18, soft=1.5)
guard = slab([(74, -44), (74, -79, 16), (8, -79, 18), (8, -49, 4), (-12, -49.6), (-12, -45), (11, -44), (11, -76, 15.5), (71, -76, 13.5), (71, -44)], 13)
weapon.part("Magazine", magazine_shape - box(82, 172, -90, 0, 14.6), guard, rivet(174, -51, 9, 3).both_sides(), screw((196, -41), (0.1, -1), 4))

floorplate = weapon.part("Floorplate", slab([(76, -75), (76, -79.5, 2), (176, -61, 3), (177, -55, 2), (170, -58)], 15, soft=1),
                         box(80, 90, -82, -76, 8, radius=2), pivot=(174, -54))
arm = weapon.part("FollowerArm", slab([(174, -51, 2), (174, -57, 2), (104, -66, 2), (104, -61, 2)], 7).of(STEEL),
                  parent=floorplate, pivot=(174, -54), inner=True)
follower = weapon.part("Follower", slab([(90, -60, 1), (166, -48.5, 1), (166, -51.5, 1), (104, -64, 2), (90, -63, 1)], 11).of(STEEL),
                       parent=floorplate, pivot=(104, -62), inner=True)
trigger = weapon.part("Trigger", slab([(32, -12, 2), (46, -12, 2), (41, -36, 8), (35, -56, 16), (45, -70, 1), (43, -72, 1), (29, -59, 18), (32, -34, 8)], 6.5),
                      pivot=(40, -18), inner=True)

# Bolt: its pieces slide together, but only the body turns

action = weapon.part("BoltGroup")
handle = lathe([(8, 6.5), (22, 4.6, 10), (42, 4.2), *arc(52, 0, 10.5, 150, 0, 9)], sides=20).turn(-90, axis="Y").move(106)
bolt = weapon.part("Bolt", (plan([(96, 6), (166, 6), (166, 15, 3), (120, 16, 8), (114, 20, 3), (96, 20, 3)], -3.6, 7.4, soft=1.5)
                            + handle.move(y=2)).of(STEEL), parent=action, pivot=(100, 0), inner=True)
weapon.part("BoltSleeve", tube(42, 150, 9.4, 6.6).of(STEEL), parent=bolt)
bolt_head = weapon.part("BoltHead", (lathe([(132, 6.2), (150.4, 6.2), (150.5, 9.4), (BREECH, 9.4)]) + box(164, 174, -3.5, 3.5, 25, radius=1)
                                     + box(60, 160, -12, -9, 8)).of(STEEL), parent=action, inner=True)
knob = lathe([(-36, 0), (-35.5, 8, 8), (-32, 14.5, 2), (-26, 14.5, 2), (-22, 6.5, 4), (-10, 6.5), (-8, 9.4), (26, 9.4)], sides=32)
knurling = rod((-33, 14.8), (-25, 14.8), 0.9, sides=4).around(24)
cocking_piece = weapon.part("CockingPiece", ((knob - knurling).bevel(0) + slab([(-6, 6), (60, 9.6), (60, 17, 3), (2, 17, 8)], 11.4, soft=1.5)
                                             + box(0, 20, -15, -6, 6, radius=2)).of(STEEL), parent=action, pivot=(0, 0), inner=True)
firing_pin = weapon.part("FiringPin", lathe([(-20, 3), (118, 3), (118.1, 6), (122, 6), (122.1, 3), (150, 2.6), (160, 1.2)], sides=12).of(STEEL),
                         parent=action, inner=True)
mainspring = weapon.part("Mainspring", spring((46, 0), (118, 0), 5, 1.7, 20), parent=action, pivot=(46, 0), inner=True)

# Cartridges: each is drawn in the chamber, and posed from there

weapon.cartridges = weapon.part("Cartridges")
first_case = weapon.part("Cartridge1", case(54, 6.1, neck=4.3, rim=1.16, sides=16).move(BREECH), parent=weapon.cartridges, pivot=(BREECH, 0), inner=True)
first_bullet = weapon.part("Bullet1", bullet(54, 23, 3.9, sides=16).move(BREECH), parent=first_case, pivot=(BREECH, 0), inner=True)
cases = [first_case] + [weapon.copy(f"Cartridge{k}", first_case, (BREECH, 0), parent=weapon.cartridges) for k in range(2, 6)]
bullets = [first_bullet] + [weapon.copy(f"Bullet{k}", first_bullet, (BREECH, 0), parent=cases[k - 1]) for k in range(2, 6)]
charger = weapon.part("Charger", (box(88, 95, 12, 78, 16.5) - box(90.5, 99, 0, 90, 14.4)).of(STEEL), parent=weapon.cartridges, inner=True)


def in_magazine(place):
    return dict(x=91 - BREECH, y=-13 - 12.2 * place, rz=2.2 * place)


def follower_under(count):
    """Poses of the follower and its arm with that many cartridges on top. They are drawn under four."""
    lift = 11.6 * (4 - count)
    return {follower: dict(y=lift, rz=-2.1 * (4 - count)), arm: dict(rz=-0.8 * lift, length=1 + lift * lift / 16000)}


def loaded(fired):
    """The pose after that many shots, with the bolt closed again."""
    poses = {part: REST for part in (action, bolt, cocking_piece, firing_pin, mainspring, trigger, *bullets)}
    poses.update({part: {"size": GONE} if k < fired else REST if k == fired else in_magazine(k - fired - 1) for k, part in enumerate(cases)})
    return {**poses, **follower_under(max(4 - fired, 0)), charger: {"size": GONE}}


for part in (*cases, charger):
    part.rest = {**REST, **loaded(0)[part]}

# The strip

OPEN, TRAVEL, STRIKE = -90, 88, 15

step = weapon.step(bolt, view=(-12, 24)).arrow((100, 34, 20), (-1, 0))
step.move(bolt, 0, 0.4, rx=OPEN).move(action, 0.4, 1.2, x=-185).move(trigger, 0.6, 0.8, rz=-12).move(trigger, 1.2, 1.4, rz=0)
step.move(action, 1.15, 1.7, y=95).move(action, 1.45, 2.1, x=0).sound(0.2, "bolt_back").sound(2.05, "part_place")

step = weapon.step(bolt_head, view=(10, 10)).arrow((160, 22, 0), (1, 0))
step.move(bolt_head, 0, 0.3, rx=25).move(bolt_head, 0.3, 1, x=125).move(bolt_head, 0.9, 1.3, rx=0, y=34).sound(0.1, "part_click").sound(1.25, "part_place")

step = weapon.step(cocking_piece, view=(-15, 10)).arrow((0, 30, 0), (-1, 0))
step.move(cocking_piece, 0, 0.5, x=-24).move(cocking_piece, 0.4, 1.3, x=-110, rx=-720).sound(0, "part_slide").sound(1.25, "part_place")

step = weapon.step(firing_pin, also=[mainspring], view=(5, 10)).arrow((5, -18, 0), (1, 0), back=(0.3, 1))
step.move([firing_pin, mainspring], 0, 0.9, x=174).move([firing_pin, mainspring], 0.85, 1.4, y=-44).move([firing_pin, mainspring], 1.2, 1.8, x=60)
step.move(mainspring, 1.7, 2.3, x=-120, length=1.25).sound(0, "part_slide").sound(2.25, "part_place")

step = weapon.step(floorplate, view=(12, -14)).arrow((100, -88, 0), (0, -1))
step.move(floorplate, 0, 0.6, rz=50).move(floorplate, 0.6, 1.3, x=10, y=-66, rz=-10).sound(0, "part_click").sound(1.25, "part_place")

step = weapon.step(cleaning_rod, view=(25, -4)).arrow((830, -34, 0), (1, 0))
step.move(cleaning_rod, 0, 1, x=260).move(cleaning_rod, 0.95, 1.5, y=-110).move(cleaning_rod, 1.2, 1.9, x=-60)
step.sound(0, "part_slide").sound(1.85, "part_place")

step = weapon.step(rear_band, also=[front_band], view=(22, 12)).arrow((445, 36, 0), (1, 0))
step.move(front_band, 0, 0.8, x=180).move(front_band, 0.75, 1.3, y=-66).move(front_band, 1.1, 1.7, x=60)
step.move(rear_band, 0.2, 1.4, x=480).move(rear_band, 1.35, 1.9, y=-64).move(rear_band, 1.7, 2.3, x=300)
step.sound(0, "part_slide").sound(2.25, "part_place")

step = weapon.step(handguard, view=(18, 22)).arrow((560, 28, 0), (0, 1))
step.move(handguard, 0, 0.9, y=75, x=30).sound(0, "part_slide").sound(0.85, "part_place")

# Firing: for each cartridge the striker falls, the rifle recoils, and the bolt is worked


def move_striker(clip, start, end, ease, forward):
    clip.move([cocking_piece, firing_pin], start, end, ease, x=forward).move(mainspring, start, end, ease, length=1 + forward / 72)


def open_bolt(clip):
    clip.move(bolt, 0, 0.18, rx=OPEN).move(action, 0.2, 0.45, x=-TRAVEL).event(0.05, "PlayBoltSound")
    move_striker(clip, 0, 0.18, linear, 0)


def stack(clip, start, end, cartridges):
    for place, part in enumerate(cartridges):
        clip.move(part, start, end, **in_magazine(place))
    for part, pose in follower_under(len(cartridges)).items():
        clip.move(part, start, end, **pose)


def close_bolt(clip, start, cartridges):
    """Chambers the first of the cartridges, if there is one."""
    clip.move(action, start, start + 0.25, x=0).move(bolt, start + 0.27, start + 0.42, rx=0).event(start + 0.05, "PlayTrombovkaSound")
    clip.move(cartridges[:1], start + 0.02, start + 0.25, x=0).move(cartridges[:1], start + 0.06, start + 0.17, y=0)
    stack(clip, start + 0.15, start + 0.3, cartridges[1:])


for k in range(5):
    strike = weapon.clip(f"Single_Shot{k + 1}_1", start=loaded(k), rate=600).move(trigger, 0, 0.03, rz=-12).event(0.042, "PlayShootSound")
    move_striker(strike, 0.026, 0.04, snap, STRIKE)
    strike.move(bullets[k], 0.042, 0.06, snap, x=MUZZLE - BREECH - 70).jump(bullets[k], 0.0602, size=GONE)

    recoil = weapon.clip(f"Single_Shot{k + 1}_2", start=strike.end(), rate=300).move(trigger, 0.1, 0.2, rz=0)
    weapon.recoil(recoil, 0, 0.22, back=24, rise=1.6)

    cycle = weapon.clip(f"Single_Shot{k + 1}_3", start=recoil.end(), rate=240)
    open_bolt(cycle)
    cycle.move(cases[k], 0.2, 0.45, x=-TRAVEL).move(cases[k], 0.41, 0.46, snap, y=14, z=20).jump(cases[k], 0.461, size=GONE).event(0.46, "SpawnBullets")
    close_bolt(cycle, 0.52, cases[k + 1:])

opening = weapon.clip("Reload_1", start=loaded(5))
open_bolt(opening)

ABOVE = 260  # where the charger comes from
loading = weapon.clip("Reload_2", start=opening.end()).jump(charger, 0.001, y=ABOVE).move(charger, 0.001, 0.1, size=1).move(charger, 0.001, 0.55, kick, y=0)
for place, part in enumerate(cases):
    on_charger = 70 - 12.6 * place
    loading.jump(part, 0.001, x=91 - BREECH, y=on_charger + ABOVE).move(part, 0.001, 0.1, size=1).move(part, 0.001, 0.55, kick, y=on_charger)
    loading.move(part, 0.7, 1.3, **in_magazine(place))
for part, pose in follower_under(5).items():
    loading.move(part, 0.87, 1.3, **pose)
loading.event(0.7, "PlayInsertSound").event(1.25, "CompleteReload")

closing = weapon.clip("Reload_3", start=loading.end()).move(charger, 0, 0.35, snap, y=120, z=50, rx=70).move(charger, 0.25, 0.35, size=GONE)
close_bolt(closing, 0.3, cases)

weapon.firing(
    "InfoModeAnimationsSplitted", settings=dict(UseDoubleAnimations=True, UseTripleAnimations=True, UseTripleReload=True),
    machine=dict(BulletsCount=5, CanBeMulty=False, MustReloadEmpty=True),
    shot="shot_bolt_rifle", muzzle=(MUZZLE, 0), port=(BREECH - TRAVEL, 14, 20), case="case", case_length=54, calibre=7.6)

weapon.fact(1, at=(110, -16), span=400, view=(8, 8), xray=True)
weapon.fact(2, at=(80, 4), span=400, view=(22, 18), clip="Reload_2", time=0.75)
weapon.fact(3, at=(262, 8), span=220, view=(-35, 28))

# The socket bayonet of the pattern of 1930, a four-edged spike beside the muzzle: the rifle was sighted with it
# fixed and carried so, and can be seen without it.
BLADE_Z = 21
bayonet = Model("bayonet", bevel=0.6)
knife = bayonet.part(
    "Bayonet",
    tube(832, 903, 10.6, 7.6, sides=28) - box(840, 876, 4, 14, 6, radius=2),
    box(886, 912, -6.5, 5.5, 15, z=BLADE_Z - 8, radius=3),
    lathe([(900, 7.5), (916, 7.5), (922, 6)], sides=20).move(0, -0.5, BLADE_Z),
    loft([(918, -0.5 - 10, -0.5 + 10, 20, 0.7), (980, -0.5 - 8.5, -0.5 + 8.5, 17, 0.7), (1250, -0.5 - 4.5, -0.5 + 4.5, 9, 0.75),
          (1322, -0.5 - 3, -0.5 + 3, 6.5, 0.9), (1330, -0.5 - 1.2, -0.5 + 1.2, 6, 1.6)], steps=6).move(0, 0, BLADE_Z))
weapon.stages("##mosin_stage", "bayonet", added=bayonet, added_part=knife)
# The bolt in place of the shared close-up.
weapon.view_points("Side", "Muzzle", "Behind", "Above",
                   {"name": "Bolt", "text": "##viewBolt", "at": [-2.0, 1.2, -2.6], "rotation": [22.8, 19.9, 0],
                    "part": "Bolt"})
