"""The Makarov pistol. The origin is on the bore's axis, at the back of the frame."""

from kit.materials import BAKELITE, CHEQUERED, RED, STEEL
from kit.moves import REST, kick, snap
from kit.rounds import Rounds
from kit.shapes import *
from kit.weapon import Weapon

weapon = Weapon("pm", bevel=0.3, order=1, built_in=True, price=0, coefficient=10, grade_minutes=(1, 0.5),
                headroom=0.16)

RAKE = 0.21  # how far the grip leans back for each unit down


def raked(back, front, top, bottom, radius=0):
    """An outline that leans with the grip; `back` and `front` are its edges at the bore's height."""
    return [(x + RAKE * y, y, radius) for x, y in ((back, top), (back, bottom), (front, bottom), (front, top))]


# Frame and barrel

body = slab([(8, -12.6), (108, -12.6), (113, -20.5, 1), (108, -22.5, 3), (73, -23.5, 9), (63, -38, 14), (51, -97, 20), (51.5, -107, 2),
             (12, -107, 1), (26, -42, 10), (17, -28, 9), (0, -25.5, 2), (1, -20.5, 4)], 21, soft=2.2)
body -= (slab(raked(37.5, 69.5, -5, -115), 14.4) + box(-5, 21, -22, -5, 8.4) + box(71, 115, -30, -17, 9.4)
         + slab(raked(41, 59, -40, -94, 4), 30))
frame = weapon.part(
    "Frame", body,
    section([(-7, -14), (7, -14), (7, 7.2, 7), (-7, 7.2, 7)], 70, 88) - lathe([(60, 5.5), (95, 5.5)]),
    rivet(15, -18, 10.4, 2).both_sides(), rivet(104, -18, 10.4, 1.7).both_sides(), rivet(80, -17.5, 10.4, 1.5).both_sides(),
    slab([(52, -13.5, 1), (76, -13.5, 1), (76, -17, 1.5), (64, -17, 3), (62, -22, 2), (52, -22, 2)], 2.4, z=-11.6),
    box(53, 62, -21, -20, 2, z=-13).repeat(4, y=1.9).bevel(0.6))
barrel = weapon.part(
    "Barrel", (lathe([(68, 6.2), (160, 6.2), (161, 5.6)], sides=32) - lathe([(60, 4.5), (170, 4.5)], sides=32)).of(STEEL))

guard_line = [(109, -17), (112, -24, 8), (107, -49, 17), (70, -49, 14), (60, -39), (61.5, -35), (71, -46.2, 12),
              (104.7, -46.2, 14.5), (108.4, -27, 6), (101, -23, 3), (101, -17)]
guard = weapon.part("TriggerGuard", slab(guard_line, 9, soft=1), pivot=(61, -38))

trigger = weapon.part(
    "Trigger", slab([(76, -15, 2), (84, -15, 2), (82.5, -24, 5), (79.5, -33, 10), (86.5, -42, 0.8), (84.5, -43, 0.8),
                     (74.5, -35, 12), (75, -22)], 6.5, soft=1), pivot=(80, -17.5), inner=True)
trigger_bar = weapon.part(
    "TriggerBar", slab([(79, -14, 1), (79, -18, 1), (40, -18, 6), (24, -23, 1), (21, -18, 1), (38, -14, 6)], 1.4, z=8.2).of(STEEL),
    inner=True)

hammer_shape = slab([(10, -23, 4), (20, -22, 4), (19.5, -13, 4), (13.5, -7, 2), (14.5, 4, 2), (9, 5.5, 4), (1.5, 6.6, 2.4),
                     (0, 1.5, 3), (5.5, -2.5, 4), (7.5, -12, 8)], 7.4)
hammer = weapon.part("Hammer", hammer_shape - group(pin(4 + 1.6 * k, 6.4 - 0.3 * k, 0.55, 9, sides=6) for k in range(4)),
                     pivot=(15, -18), inner=True)
mainspring = weapon.part(
    "Mainspring", slab([(17, -24), (23.5, -42, 30), (10, -103, 3), (11.5, -111.5, 1), (16, -112, 1), (16, -114.5, 1),
                        (7, -114, 3), (7.6, -102, 3), (21.8, -42, 30), (15.6, -24.5)], 8).of(STEEL), inner=True)

# Grip

grip_shape = slab([(13, -26.5, 2), (60, -24, 5), (56.5, -40, 20), (43.5, -105.5, 4), (-2, -105.5, 6), (1, -80, 60),
                   (16.5, -39, 12)], 30, soft=6.5)
grip_shape -= slab([(13, -15), (80, -15), (80, -115), (5.5, -115), (6, -100), (20.5, -42), (13, -27)], 21.2)
panel = slab([(23, -33, 2), (52, -31.5, 2), (38, -99, 2), (6, -99, 2), (8, -81, 50), (23.5, -41, 10)], 1, z=14.9)
STAR = (29.5, -63)
grip = weapon.part(
    "Grip", grip_shape.of(BAKELITE), (panel - pin(*STAR, 8.2, 40, sides=32)).both_sides().of(CHEQUERED).bevel(0),
    (wire(circle(*STAR, 8.2, 32), 0.8, z=15, closed=True) + slab(star(*STAR, 7), 1.6, z=15)).both_sides().of(BAKELITE),
    wire([(3, -96), (3, -110, 3), (13, -110, 3), (13, -96)], 0.9, z=-13.2))
grip_screw = weapon.part("GripScrew", screw((5.8, -69), (-1, 0.33), 3.2), rod((6, -69), (17, -72.7), 1.7).of(STEEL), parent=grip)

# Slide

slide_shape = section([(-12.4, -20), (12.4, -20), (12.4, 1, 6), (7.5, 10, 9), (-7.5, 10, 9), (-12.4, 1, 6)], 0, 170)
slide_shape &= slab([(7, -12.3), (108.3, -12.3), (113.4, -20), (160, -20), (160, 12), (18, 12, 5), (10, 4, 14)], 40)
keel = section([(0, -22.5, 11), (26, 2), (26, 40), (-26, 40), (-26, 2)], -20, 190).turn(9.5, (113, -20))
slide_shape &= keel.move(y=-2)
slide_shape &= lathe([(0, 40), (145, 24), (161, 9.6)], y=-1, sides=48)
serrations = slab([(24, -11), (25.1, -11), (28.3, 4.5), (27.2, 4.5)], 3, z=12.9).repeat(12, x=2.2)
slide_shape -= (lathe([(68, 8.6), (154, 8.6), (154, 6.4), (170, 6.4)], sides=32) + box(30, 114, -25, -6, 15)
                + box(0, 15, -20, 15, 8) + box(67, 95, -3, 20, 20, z=9, radius=3) + serrations.both_sides())
rear_sight = section([(-6.5, 8.5), (6.5, 8.5), (5, 14.2, 1), (1.1, 14.2), (1.1, 12), (-1.1, 12), (-1.1, 14.2), (-5, 14.2, 1)], 22, 27.5)
slide = weapon.part(
    "Slide", slide_shape, rear_sight,
    box(28, 66.5, 9, 10.7, 5), box(95.5, 157, 9, 10.7, 5), box(66.5, 95.5, 9, 10.7, 1.4, z=-1.8),
    slab([(148, 10), (156.5, 10), (156, 13.4, 1), (153, 13.4, 3)], 1.8),
    box(54, 68, 0.2, 3.8, 1.6, z=11.9, radius=1), pin(19, -2, 3, 25.2),
    pin(31, 3.2, 1.2, 1, z=-11.8).of(RED))
weapon.part(
    "Safety", pin(19, -2, 5.2, 2, z=-13.2, sides=24), slab([(19, 1.5), (19, -5.5), (35, -9, 2.5), (36, -3.5, 2.5)], 2.2, z=-13.6),
    box(29, 30, -7.6, -3, 2, z=-15).repeat(4, x=1.7, y=-0.3).bevel(0.6), parent=slide)
firing_pin = weapon.part("FiringPin", lathe([(14.6, 1.6), (22, 1.6), (23, 2.4), (58, 2.4), (62, 1), (67, 1)], sides=12).of(STEEL),
                         parent=slide, inner=True)
recoil_spring = weapon.part("RecoilSpring", spring((88.5, 0), (153.5, 0), 7.3, 1.2, 14, sides=20), pivot=(88.5, 0), inner=True)

# Magazine

magazine_shape = slab(raked(38, 69, -9, -108), 13.6, soft=2.5)
magazine_shape -= slab(raked(39, 68, 0, -106), 11.6) + slab(raked(47, 58, -26, -96, 4), 20) + box(56, 75, -14, 0, 20, radius=3)
magazine = weapon.part("Magazine", magazine_shape,
                       slab([(15, -107.4), (52, -107.4, 1), (55, -113.5, 2), (44, -113, 8), (17, -111.6, 1)], 18, soft=1))
rounds = Rounds(weapon, magazine, case(18, 4.9, sides=16), bullet(18, 7.5, 4.5, pointed=False, sides=16), chamber=(68, 0),
                slots=[(40.5 + RAKE * y, y, 0, 4) for y in (-12.5 - 9.9 * k for k in range(8))])

# The strip

step = weapon.step(magazine, view=(20, -8)).arrow((32, -114, 0), (-RAKE, -1))
step.move(magazine, 0, 0.7, x=-104 * RAKE, y=-104).move(magazine, 0.65, 1.4, x=92, y=-58, rz=-78)
step.sound(0, "magazine_out").sound(1.35, "part_place")

step = weapon.step(guard, view=(25, 0)).arrow((100, -52, 0), (0, -1), back=(0.2, 1))
step.move(guard, 0, 0.5, rz=-13).move(guard, 0.45, 0.8, ry=4).sound(0.45, "part_click")

step = weapon.step(slide).arrow((75, 22, 0), (-1, 0))
step.move(slide, 0, 0.5, x=-40).move(recoil_spring, 0, 0.5, length=25 / 65).move(hammer, 0, 0.22, rz=68)
step.move(slide, 0.5, 0.85, y=9, rz=-7).move(slide, 0.85, 1.5, x=88, y=6.5, rz=-2.5).move(recoil_spring, 0.85, 1.2, length=1.15)
step.move(slide, 1.5, 2.1, x=100, y=44, rz=0).move(slide, 1.85, 2.4, x=10)
step.sound(0, "bolt_back").sound(0.85, "part_slide").sound(2.35, "part_place")

step = weapon.step(recoil_spring).arrow((112, 16, 0), (1, 0))
step.move(recoil_spring, 0, 0.7, x=80, rx=180).move(recoil_spring, 0.65, 1.2, y=-32, x=62)
step.sound(0, "part_slide").sound(1.15, "part_place")

step = weapon.step(grip, view=(-30, 10)).arrow((-4, -55, 0), (-1, 0))
step.move(grip_screw, 0, 0.6, x=-24, y=8).move(grip, 0.6, 1.4, x=-88, y=-4)
step.sound(0, "part_click").sound(0.6, "part_slide").sound(1.35, "part_place")

step = weapon.step(mainspring, view=(-25, 8)).arrow((9, -70, 0), (-1, -0.2))
step.move(mainspring, 0, 0.4, y=-6, x=-3).move(mainspring, 0.35, 1, x=-25, y=-4).sound(0, "part_click").sound(0.95, "part_place")

# Firing: each pull of the trigger raises the hammer and lets it fall

TRAVEL = 36
READY = {**rounds.at_rest(), **{p: REST for p in (slide, recoil_spring, hammer, trigger, trigger_bar, magazine, firing_pin)}}


def move_slide(clip, start, end, ease, back):
    clip.move(slide, start, end, ease, x=-back).move(recoil_spring, start, end, ease, length=1 - back / 65)


def move_trigger(clip, seconds, pull):
    clip.move(trigger, 0, seconds, rz=-20 * pull).move(trigger_bar, 0, seconds, x=2.5 * pull)


pull = weapon.clip("Single_Shot_Start", start=READY)
move_trigger(pull, 0.06, 1)
pull.move(hammer, 0, 0.06, rz=55)

shot = weapon.clip("Single_Shot1", 0.17, pull.end(), rate=600)
shot.move(hammer, 0, 0.016, snap, rz=0).move(firing_pin, 0.015, 0.018, x=1.2).move(firing_pin, 0.022, 0.03, x=0)
rounds.fire(shot, 0.018, 0.028, 72)
move_slide(shot, 0.026, 0.075, kick, TRAVEL)
shot.move(hammer, 0.026, 0.04, kick, rz=68)
rounds.eject(shot, 0.026, 0.0505, 0.062, TRAVEL * 0.75, port=(-24, 7, 13))
move_slide(shot, 0.08, 0.135, snap, 0)
shot.move(hammer, 0.135, 0.168, rz=0)
weapon.recoil(shot, 0.028, 0.17, back=5, rise=3.5)
rounds.feed(shot, 0.094, 0.135)

release = weapon.clip("Single_Shot_End", start={**READY, trigger: pull.end()[trigger], trigger_bar: pull.end()[trigger_bar]})
move_trigger(release, 0.08, 0)

reload = weapon.clip("Reload", 2.3, READY)
reload.move(magazine, 0, 0.5, x=-125 * RAKE, y=-125).move(magazine, 0.4, 0.7, snap, y=-330, x=-330 * RAKE)
rounds.refill(reload, 0.72, seated=1.33)
reload.move(magazine, 0.75, 1.35, x=0, y=0).event(0.01, "PlayDetachSound").event(1.25, "PlayAccessionSound")
move_slide(reload, 1.5, 1.8, kick, TRAVEL)
move_slide(reload, 1.9, 2.02, snap, 0)
reload.move(hammer, 1.5, 1.58, kick, rz=68).move(hammer, 2.08, 2.3, rz=0)
rounds.chamber(reload, 1.93, 2.02)
reload.event(1.5, "PlayBoltSound").event(1.92, "PlayTrombovkaSound")

weapon.firing(
    "InfoModeAnimations", settings={}, shot="shot_pistol", muzzle=(161, 0), port=(44, 7, 13),
    machine=dict(BulletsCount=8, CanBeMulty=False, UsePrepareSingleShotAnimations=True, UseHidingBulletSystem=True,
                 BulletsObject=rounds.holder),
    case="case_straight", case_length=18, calibre=9)

weapon.fact(1, at=(62, -32), span=190, view=(205, 14))
weapon.fact(2, at=(72, -26), span=215, view=(12, 10), clip="Single_Shot1", time=0.045, xray=True)
weapon.fact(3, at=(65, -38), span=400, view=(12, 10), clip="IdleDiss")

# The shared close-up, framed about its part.
weapon.view_points("Side", "Muzzle", "Behind", "Above",
                   {"name": "Close", "text": "##viewClose", "at": [0.6, 0.9, -3.6], "rotation": [14, 0, 0],
                    "part": "TriggerGuard"})
