"""Metallic-roughness materials and the small tiling pictures that are generated for them."""

from dataclasses import dataclass, replace
from typing import Callable, Optional

import numpy as np

SIZE = 512


@dataclass(frozen=True)
class Material:
    name: str
    colour: tuple = (1, 1, 1)  # linear; multiplies the picture
    metallic: float = 0
    roughness: float = 0.5
    picture: Optional[Callable] = None  # returns linear RGB rows, top first
    relief: Optional[Callable] = None  # returns heights, in texels
    tile: float = 100  # drawing units that one repeat of the picture covers
    solid: bool = False  # the picture runs through the part, as grain does, instead of covering each side
    spot: Optional[tuple] = None  # every face takes its colour from this one point of the picture
    edge_spot: Optional[tuple] = None  # bevels do, which shows them worn at no extra draw call


def _noise(seed, across, down):
    """Tiling noise of unit deviation, with about that many features across and down."""
    frequency = np.fft.fftfreq(SIZE) * SIZE
    falloff = np.exp(-(frequency[None, :] / across) ** 2 - (frequency[:, None] / down) ** 2)
    field = np.fft.ifft2(np.fft.fft2(np.random.default_rng(seed).normal(size=(SIZE, SIZE))) * falloff).real
    return (field - field.mean()) / field.std()


def _blend(dark, light, amount):
    amount = np.clip(amount, 0, 1)[..., None]
    return np.array(dark) * (1 - amount) + np.array(light) * amount


def _steel():
    grey = 0.36 + 0.016 * _noise(1, 5, 6) + 0.010 * _noise(2, 24, 30) + 0.010 * _noise(3, 8, 200)
    grey[:2, :2] = 1
    return np.repeat(grey[..., None], 3, axis=2)


def _wood():
    down = np.linspace(0, 1, SIZE, endpoint=False)[:, None]
    rings = (down * 30 + 1.1 * _noise(4, 1.6, 5) + 0.10 * _noise(5, 8, 50)) % 1
    pores = np.clip(_noise(6, 26, 240) - 0.9, 0, 2)
    amount = 0.74 - 0.34 * rings ** 3 + 0.11 * _noise(7, 2, 9) + 0.08 * _noise(8, 5, 130) - 0.17 * pores
    return _blend((0.20, 0.13, 0.09), (1, 1, 1), amount)


def _bakelite():
    return _blend((0.45, 0.36, 0.34), (1, 1, 1), 0.62 + 0.13 * _noise(9, 9, 12) + 0.11 * _noise(10, 50, 60))


def _diamonds():
    u, v = np.meshgrid(*[np.arange(128) / 128] * 2)
    return 20 * np.minimum(np.minimum(abs((4 * (u + v)) % 1 - 0.5), abs((4 * (u - v)) % 1 - 0.5)), 0.36)


def _chequering():
    return _blend((0.22, 0.18, 0.17), (0.85, 0.82, 0.80), _diamonds() / 5)


def _weave():
    u, v = np.meshgrid(*[np.arange(SIZE) * np.pi / 8] * 2)
    return _blend((0.5, 0.5, 0.5), (1, 1, 1), 0.6 + 0.25 * np.sin(u) * np.sin(v) + 0.08 * _noise(11, 20, 20))


def _case_and_jacket():
    return np.repeat([[(0.86, 0.60, 0.22)] * 8 + [(0.80, 0.36, 0.20)] * 8], 16, axis=0)


_WORN = (1 / SIZE, 1 / SIZE)

BLUED = Material("Blued steel", (0.235, 0.255, 0.31), 0.9, 0.34, _steel, tile=160, edge_spot=_WORN)
STEEL = Material("Worn steel", (0.40, 0.40, 0.41), 1, 0.33)
OLIVE = Material("Olive paint", (0.24, 0.31, 0.13), 0.1, 0.5, _steel, tile=400, edge_spot=_WORN)
SHADOW = Material("Recess", (0.012, 0.012, 0.014), 0, 0.8)
RED = Material("Red paint", (0.60, 0.03, 0.02), 0, 0.4)
WALNUT = Material("Walnut", (0.21, 0.075, 0.026), 0, 0.4, _wood, tile=260, solid=True)
LAMINATE = Material("Laminated birch", (0.28, 0.072, 0.018), 0, 0.34, _wood, tile=220, solid=True)
BAKELITE = Material("Bakelite", (0.17, 0.034, 0.013), 0, 0.32, _bakelite, tile=90)
CHEQUERED = Material("Chequered bakelite", BAKELITE.colour, 0, 0.38, _chequering, _diamonds, tile=8.5)
CANVAS = Material("Canvas", (0.40, 0.33, 0.19), 0, 0.9, _weave, tile=60)
BRASS = Material("Brass and copper", (1, 1, 1), 1, 0.32, _case_and_jacket, spot=(0.25, 0.5))
COPPER = replace(BRASS, spot=(0.75, 0.5))
