#!/usr/bin/env python3
"""Checks weapon folders as the build does, and sums up each model. Needs no Blender, but a built `pack`.

The checks are those of `pack check <folder>/weapon.json`, which `pack build` makes of every exhibit.
"""

import argparse
import json
import subprocess
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from kit.glb import Glb

ROOT = Path(__file__).resolve().parents[2]
WEAPONS = ROOT / "content/weapons"


def parse(arguments):
    parser = argparse.ArgumentParser(prog="tools/models/check.py", description=__doc__)
    parser.add_argument("ids", nargs="*", metavar="ID", help="weapons of content/weapons (default: every one)")
    parser.add_argument("--pack", type=Path, default=ROOT / "build/pack", help="the pack tool (default: %(default)s)")
    return parser.parse_args(arguments)


def main(options):
    if not options.pack.exists():
        sys.exit(f"There is no {options.pack}: build it first (cmake --build build --target pack)")
    failed = False
    for folder in [WEAPONS / name for name in options.ids] or sorted(p for p in WEAPONS.iterdir() if p.is_dir()):
        description = folder / "weapon.json"
        if not description.exists():
            print(f"{folder.name}: error: there is no {description.relative_to(ROOT)}")
            failed = True
            continue
        model = folder / json.loads(description.read_text(encoding="utf-8"))["model"]
        if model.exists():
            glb = Glb(model)
            print(f"{folder.name}: {glb.triangles()} triangles in {len(glb.primitives())} primitives, "
                  f"{model.stat().st_size / 1e6:.2f} MB, {len(glb.clips)} clips")
        result = subprocess.run([options.pack, "check", description], capture_output=True, text=True)
        for line in result.stderr.splitlines():
            print(f"  error: {line.removeprefix('pack: ')}")
        failed = failed or result.returncode != 0
    return failed


if __name__ == "__main__":
    sys.exit(main(parse(sys.argv[1:])))
