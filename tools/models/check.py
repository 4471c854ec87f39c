#!/usr/bin/env python3
"""Checks weapon folders against what the application expects of them. Needs no Blender.

Usage: check.py [ID...]   (default: every folder of content/weapons)
"""

import json
import sys
from collections import Counter
from pathlib import Path

sys.dont_write_bytecode = True
from kit.glb import Glb

CONTENT = Path(__file__).resolve().parents[2] / "content"
TRIANGLES = range(15_000, 60_001)
MAX_BYTES = 4_000_000
TOLERANCE = 1e-4


def firing_clips(firing):
    """The clips that the weapon's driver can ask for, given its fields."""
    driver, fields, machine = firing["driver"], firing["driverFields"], firing["machineFields"]
    cartridges = range(1, machine["BulletsCount"] + 1)
    automatic = machine.get("CanBeMulty", True)
    stages = [1] + [2] * fields.get("UseDoubleAnimations", False) + [3] * fields.get("UseTripleAnimations", False)

    if machine.get("UsePartialShootAnimations"):
        yield from (f"Single_Shot{k}" for k in cartridges)
    elif driver == "InfoModeAnimationsSplitted":
        yield from (f"Single_Shot{k}_{stage}" for k in cartridges for stage in stages)
    else:
        yield from (f"Single_Shot{stage}" for stage in stages)
    if machine.get("UseHidingBulletSystem") or machine.get("UsePrepareSingleShotAnimations"):
        yield from ("Single_Shot_Start", "Single_Shot_End")
    if fields.get("UseInjectionAnim"):
        yield from (f"Ejection_Bullet{k}" for k in cartridges)
    if automatic:
        yield from ("Switch_Single_Shooting", "Switch_Automatic_Shooting")
        yield from (f"Automatic_Shooting{stage}" for stage in ("_Start", *stages, "_End"))

    reloads = ["Reload"] + ["Reload_Automatic"] * (automatic and fields.get("UseReloadBlending", False))
    if fields.get("UseTripleReload"):
        yield from (f"Reload_{k}" for k in (1, 2, 3))
    elif driver == "InfoModeDualAnimationsSpecialReload":
        yield from (f"{name}{k}" for name in reloads for k in (1, 2, 3))
    else:
        yield from reloads

    if node := fields.get("AdditionalAnimation", "").removeprefix("**/"):
        yield from (f"{node}/{k}" for k in range(fields.get("MinAnimationShoot", 4), fields.get("MaxAnimationShoot", 39) + 1))
        if not fields.get("AdditionalAnimationDisallowStandardReload"):
            yield f"{node}/Reload"
        if fields.get("AdditionalAnimationUsesDoubleReload"):
            yield f"{node}/Reload2"
    for sub in firing["subAnimators"]:
        yield f"{sub['node']}/Idle"
        yield from (f"{sub['node']}/{k}" for k in range(sub["fields"].get("minAllowedAnimation", 0), sub["fields"].get("maxAllowedAnimation", 2) + 1))


def named_nodes(weapon):
    firing = weapon["firing"]
    yield from weapon["xray"]["shell"] + weapon["xray"]["inner"]
    yield from filter(None, (firing["cartridges"], firing["muzzle"], firing["ejectionPort"]))
    for view in (weapon["views"]["assembled"], weapon["views"]["apart"], *weapon["steps"]):
        yield from (view["view"], view["target"])
    for step in weapon["steps"]:
        yield from (step["part"], *step["also"], *step["forwardArrows"], *step["backArrows"])


def differences(a, b):
    """The nodes that two poses place differently. A quaternion equals its negative."""
    def differs(key):
        signs = (1, -1) if key[1] == "rotation" else (1,)
        return all(max(abs(p - sign * q) for p, q in zip(a[key], b[key])) > TOLERANCE for sign in signs)

    return sorted({key[0] for key in a if differs(key)})


def strip_faults(glb, steps):
    pose, previous = glb.rest(), "the model at rest"
    for clip in [step["clip"] for step in steps] + ["IdleDiss"]:
        # "IdleDiss" is played on the assembled model, so it must set the whole pose by itself.
        start = {**(glb.rest() if clip == "IdleDiss" else pose), **glb.sample(clip, 0)}
        if moved := differences(pose, start):
            yield f'clip "{clip}" does not begin where {previous} ends: {", ".join(moved)}'
        pose, previous = {**start, **glb.sample(clip, glb.seconds(clip))}, f'clip "{clip}"'
        if clip != "IdleDiss" and not differences(start, pose):
            yield f'clip "{clip}" moves nothing'


def faults(folder, weapon, glb):
    firing, steps = weapon["firing"], weapon["steps"]
    if glb.triangles() not in TRIANGLES:
        yield f"{glb.triangles()} triangles"
    if (folder / weapon["model"]).stat().st_size > MAX_BYTES:
        yield "the model's file is too large"

    names = Counter(node["name"] for node in glb.nodes)
    yield from (f'{count} nodes are named "{name}"' for name, count in names.items() if count > 1)
    yield from (f'no node "{name}"' for name in named_nodes(weapon) if name not in names)
    tapped = Counter(name for step in steps for name in (step["part"], *step["also"]))
    yield from (f'"{name}" belongs to {count} steps' for name, count in tapped.items() if count > 1)
    yield from (f'step {step["clip"]} lacks arrows' for step in steps if not (step["forwardArrows"] and step["backArrows"]))
    rest = glb.rest()
    yield from (f'arrow "{name}" is out of scale' for step in steps for name in step["forwardArrows"] + step["backArrows"]
                if name in names and not 0.02 < rest[name, "scale"][2] < 0.5)
    if [step["clip"] for step in steps] != [str(k + 1) for k in range(len(steps))]:
        yield "the steps' clips are not numbered from 1"
    if firing["machineFields"].get("UseHidingBulletSystem"):
        holder = next((node for node in glb.nodes if node["name"] == firing["cartridges"]), {})
        if len(holder.get("children", [])) < firing["machineFields"]["BulletsCount"]:
            yield "fewer cartridges than the magazine holds"

    needed = {"IdleDiss", *firing_clips(firing), *(entry["clip"] for entry in steps + firing["events"])}
    if missing := sorted(needed - glb.clips.keys()):
        yield from (f'no clip "{name}"' for name in missing)
    else:
        yield from strip_faults(glb, steps)
        yield from (f'{e["method"]} comes after the end of "{e["clip"]}"' for e in firing["events"] if e["time"] > glb.seconds(e["clip"]))
    if not any(event["method"] == "CompleteReload" for event in firing["events"]):
        yield "no clip raises CompleteReload"

    sounds = [s["sound"] for step in steps for s in step["sounds"]] + [s for of_kind in firing["sounds"].values() for s in of_kind]
    files = [folder / weapon["tile"], *(folder / fact["picture"] for fact in weapon["facts"]),
             *(CONTENT / firing[key]["model"] for key in ("case", "bullet")), *(CONTENT / f"sounds/{s}.wav" for s in sounds)]
    yield from (f"no file {file.relative_to(CONTENT)}" for file in dict.fromkeys(files) if not file.exists())

    tokens = [weapon["name"], weapon["description"], *(step["label"] for step in steps),
              *(fact[key] for fact in weapon["facts"] for key in ("title", "text"))]
    for file in sorted(CONTENT.glob("localization/*/mainDictionary.json")):
        known = json.loads(file.read_text(encoding="utf-8"))["dictionary"]
        if missing := [token for token in tokens if token not in known]:
            yield f"{file.parent.name} lacks {', '.join(missing)}"


def main(names):
    failed = False
    for folder in [CONTENT / "weapons" / name for name in names] or sorted((CONTENT / "weapons").iterdir()):
        weapon = json.loads((folder / "weapon.json").read_text(encoding="utf-8"))
        glb = Glb(folder / weapon["model"])
        print(f"{folder.name}: {glb.triangles()} triangles in {len(glb.primitives())} primitives, "
              f"{(folder / weapon['model']).stat().st_size / 1e6:.2f} MB, {len(weapon['steps'])} steps, {len(glb.clips)} clips")
        for fault in faults(folder, weapon, glb):
            print(f"  error: {fault}")
            failed = True
    return failed


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
