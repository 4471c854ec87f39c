#!/usr/bin/python3
"""Renders every SVG below this folder to the same name below content/art/, and the background."""

import io
import subprocess
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

SOURCES = Path(__file__).resolve().parent
OUTPUT = SOURCES.parents[1] / "content" / "art"


def rasterize(svg):
    png = subprocess.run(["rsvg-convert", svg], check=True, capture_output=True).stdout
    return np.array(Image.open(io.BytesIO(png)).convert("RGBA"))


def bleed(pixels):
    """Gives clear pixels the nearest visible colour, so that filtering draws no dark fringe."""
    clear = pixels[..., 3] == 0
    rows, columns = ndimage.distance_transform_edt(clear, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    return pixels


def background(width=1280, height=720):
    """A pool of light in a dark hall. It spans only some twenty levels, so it is dithered."""
    edge, centre = np.array([0x14, 0x17, 0x1C]), np.array([0x26, 0x2B, 0x33])
    y, x = np.mgrid[0:1:height * 1j, 0:1:width * 1j]
    light = np.exp(-((x - 0.5) / 0.42) ** 2 - ((y - 0.42) / 0.5) ** 2)
    noise = np.random.default_rng(1).uniform(-0.75, 0.75, (height, width, 1))
    return np.rint(edge + (centre - edge) * light[..., None] + noise).astype(np.uint8)


def save(pixels, name):
    path = OUTPUT / name
    path.parent.mkdir(parents=True, exist_ok=True)
    Image.fromarray(pixels).save(path, optimize=True)


if __name__ == "__main__":
    for source in sorted(SOURCES.rglob("*.svg")):
        save(bleed(rasterize(source)), source.relative_to(SOURCES).with_suffix(".png"))
    save(background(), "background.png")
