#!/usr/bin/python3
"""Synthesizes everything in content/sounds/, then reads it back and fails if it clips or clicks."""

import subprocess
import sys
import zlib
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

RATE = 44100
OUTPUT = Path(__file__).resolve().parents[2] / "content" / "sounds"
FULL_SCALE = 32767


def times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def unit(samples):
    return samples / np.abs(samples).max()


def noise(seconds, low, high):
    """Noise between two frequencies. The arguments seed it, so every run gives the same files."""
    seed = zlib.crc32(repr((seconds, low, high)).encode())
    white = np.random.default_rng(seed).standard_normal(len(times(seconds)))
    return unit(signal.sosfilt(signal.butter(2, (low, high), "band", fs=RATE, output="sos"), white))


def envelope(decay, attack=0.0005):
    """Rises, then falls by 1/e every `decay` seconds until it is inaudible."""
    t = times(decay * 9)
    return (1 - np.exp(-t / attack)) * np.exp(-t / decay)


def burst(low, high, decay, attack=0.0005):
    return noise(decay * 9, low, high) * envelope(decay, attack)


def tone(hertz, decay, attack=0.0005):
    return np.sin(2 * np.pi * hertz * times(decay * 9)) * envelope(decay, attack)


def mix(*layers):
    """Sums layers of (start in seconds, gain, samples)."""
    placed = [(int(start * RATE), gain * samples) for start, gain, samples in layers]
    total = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        total[start:start + len(samples)] += samples
    return total


def room(samples, decay, wet):
    response = burst(150, 3500, decay, attack=0.015)
    echo = signal.fftconvolve(samples, response / np.linalg.norm(response))
    return mix((0, 1, samples), (0.012, wet, echo))


def thump(hertz, decay):
    """A low tone that drops onto its pitch."""
    pitch = hertz * (1 + 1.8 * np.exp(-times(decay * 9) / 0.012))
    return np.sin(2 * np.pi * np.cumsum(pitch) / RATE) * envelope(decay)


def clack(hertz, decay=0.012):
    """Steel on steel: an impact and a few inharmonic modes."""
    modes = [(0, 0.45 / (1 + 0.4 * k), tone(hertz * ratio, decay / (1 + 0.25 * k)))
             for k, ratio in enumerate((1, 1.47, 2.09, 2.76, 3.41, 4.23))]
    return unit(mix((0, 1.6, burst(hertz / 2, 11000, 0.004)), (0, 1, burst(180, 900, 0.011)), *modes))


def scrape(seconds, hertz):
    swell = np.sin(np.pi * times(seconds) / seconds) ** 1.5
    grain = 1 + 0.8 * noise(seconds, 25, 140)
    metal = noise(seconds, hertz * 0.95, hertz * 1.05) + 0.8 * noise(seconds, hertz / 3, hertz * 4)
    return unit(swell * grain * metal)


def bell(hertz, decay, attack=0.003):
    return mix(*((0, gain, tone(hertz * k, decay / k, attack))
                 for k, gain in ((1, 1), (2, 0.3), (3, 0.1), (4.01, 0.04))))


def pitch(midi_note):
    return 440 * 2 ** ((midi_note - 69) / 12)


def shot(hertz, body, tail, action=None):
    layers = [(0, 1.4, burst(900, 12000, body / 4, 0.0002)), (0, 2.2, burst(120, 2400, body)),
              (0, 0.7, thump(hertz, body))]
    if action:
        layers.append((action, 0.16, clack(1300)))
    return room(np.tanh(1.8 * mix(*layers)), tail, 0.4)


def tap(hertz):
    return mix((0, 1, tone(hertz, 0.011, 0.001)), (0, 0.35, burst(1500, 5000, 0.003)))


def effects():
    """Name to (peak level, samples). Shots leave room for their own overlap in automatic fire."""
    def chink(hertz):
        return mix((0, 1, tone(hertz, 0.04)), (0, 0.6, tone(hertz * 1.58, 0.03)),
                   (0, 0.4, tone(hertz * 2.31, 0.02)), (0, 0.8, burst(2000, 10000, 0.002)))

    return {
        "shot_pistol": (0.7, shot(105, 0.030, 0.13, action=0.05)),
        "shot_rifle": (0.55, shot(72, 0.040, 0.18, action=0.06)),
        "shot_bolt_rifle": (0.8, shot(55, 0.065, 0.28)),
        "shot_smg": (0.55, shot(120, 0.020, 0.11, action=0.03)),
        "shot_machine_gun": (0.6, shot(60, 0.042, 0.19, action=0.055)),
        "dry_fire": (0.4, mix((0, 0.25, clack(2600, 0.004)), (0.025, 1, clack(1900, 0.009)))),
        "bolt_back": (0.5, mix((0, 0.5, clack(1500)), (0.01, 0.35, scrape(0.16, 2100)),
                               (0.16, 1, clack(1100)))),
        "bolt_forward": (0.55, mix((0, 0.35, scrape(0.09, 2400)), (0.08, 1, clack(850, 0.02)),
                                   (0.105, 0.5, clack(1700)))),
        "magazine_out": (0.45, mix((0, 1, clack(1600)), (0.04, 0.45, scrape(0.2, 1300)))),
        "magazine_in": (0.55, mix((0, 0.35, scrape(0.14, 1400)), (0.13, 1, clack(620, 0.018)),
                                  (0.16, 0.7, clack(1800)))),
        "cartridge_in": (0.4, mix((0, 0.3, scrape(0.06, 3000)), (0.055, 1, clack(2200, 0.008)))),
        "case_drop": (0.25, mix((0, 1, chink(3900)), (0.14, 0.6, chink(3960)),
                                (0.24, 0.35, chink(3880)), (0.3, 0.2, chink(3930)))),
        "part_slide": (0.3, scrape(0.36, 1700)),
        "part_click": (0.4, mix((0, 0.4, clack(2300, 0.005)), (0.018, 1, clack(1500)))),
        "part_place": (0.4, mix((0, 1, thump(140, 0.022)), (0, 0.5, clack(700)),
                                (0.05, 0.15, clack(900)))),
        "target_hit": (0.45, mix((0, 1, burst(500, 5000, 0.012)), (0, 0.6, thump(170, 0.02)))),
        "wrong": (0.35, mix((0, 1, bell(pitch(58), 0.06)), (0.12, 1, bell(pitch(54), 0.09)))),
        "medal": (0.5, room(mix(*((0.11 * k, 1, bell(pitch(note), 0.22 + 0.05 * k))
                                  for k, note in enumerate((74, 78, 81, 86)))), 0.25, 0.3)),
        "tap_1": (0.25, tap(880)),
        "tap_2": (0.25, tap(990)),
        "tap_3": (0.25, tap(785)),
        "shutter": (0.45, mix((0, 1, clack(2500, 0.005)), (0.01, 0.2, scrape(0.07, 3600)),
                              (0.085, 0.8, clack(1800, 0.007)))),
    }


def finish(samples, peak):
    """Removes any offset and the inaudible tail, and fades both ends to zero."""
    samples = unit(signal.sosfilt(signal.butter(2, 30, "high", fs=RATE, output="sos"), samples))
    samples = samples[:np.flatnonzero(np.abs(samples) > 0.001)[-1]]
    samples[:16] *= np.linspace(0, 1, 16)
    samples[-441:] *= np.linspace(1, 0, 441)
    return np.rint(unit(samples) * peak * FULL_SCALE).astype(np.int16)


def music(bar=8):
    """Slow chords under a few soft notes. What rings past the end is folded onto the start."""
    bars = [((38, 50, 57, 60, 65), (69, 72, 76)), ((34, 53, 57, 62, 65), (74, 69, 65)),
            ((41, 53, 57, 60, 64), (72, 69, 67)), ((36, 52, 55, 62, 64), (67, 74, 72)),
            ((43, 53, 58, 62, 65), (70, 74, 77)), ((38, 53, 57, 60, 64), (76, 72, 69)),
            ((34, 53, 57, 62, 65), (65, 69, 74)), ((33, 52, 57, 62, 64), (76, 74, 69))]
    t = times(bar * 1.5)
    swell = np.sin(np.pi * t / (bar * 1.5)) ** 2
    length = bar * len(bars) * RATE
    channels = []
    for side in (-1, 1):
        layers = []
        for index, (chord, melody) in enumerate(bars):
            for note in chord:
                phase = 2 * np.pi * (pitch(note) + 0.15 * side) * t
                pad = np.sin(phase) + 0.25 * np.sin(2.002 * phase) + 0.08 * np.sin(3 * phase)
                layers.append((index * bar, 0.1, pad * swell))
            for k, (beat, note) in enumerate(zip((3, 5, 8 - index % 2), melody)):
                gain = 0.17 + 0.04 * side * (k - 1)
                layers.append((index * bar + beat, gain, bell(pitch(note), 1.1, attack=0.012)))
        samples = room(mix(*layers), 0.7 + 0.03 * side, 0.45)
        channels.append(np.pad(samples, (0, 2 * length - len(samples))).reshape(2, length).sum(0))
    return np.rint(unit(np.stack(channels, 1)) * 0.4 * FULL_SCALE).astype(np.int16)


def encode(samples, path):
    subprocess.run(["oggenc", "--quiet", "--raw", "--quality=3", "--serial=1", "-o", path, "-"],
                   input=samples.tobytes(), check=True)


def decode(path):
    raw = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", path],
                         capture_output=True, check=True).stdout
    return np.frombuffer(raw, np.int16).reshape(-1, 2)


def is_clean(path):
    """An effect must start and end at rest; the loop's seam must be no step that it lacks elsewhere."""
    looped = path.suffix == ".ogg"
    samples = (decode(path) if looped else wavfile.read(path)[1]) / FULL_SCALE
    peak = np.abs(samples).max()
    if looped:
        edge = np.abs(samples[0] - samples[-1]).max()
        limit = np.percentile(np.abs(np.diff(samples, axis=0)), 99)
    else:
        edge, limit = np.abs(samples[[0, -1]]).max(), 0.001
    clean = peak < 0.9 and edge <= limit and abs(samples.mean()) < 0.002
    print(f"{path.name:22}{len(samples) / RATE:6.2f} s  peak {20 * np.log10(peak):5.1f} dB  "
          f"edge {edge:.4f} of {limit:.4f}  {'ok' if clean else 'FAULTY'}")
    return clean


if __name__ == "__main__":
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for name, (level, sound) in effects().items():
        wavfile.write(OUTPUT / f"{name}.wav", RATE, finish(sound, level))
    encode(music(), OUTPUT / "music.ogg")
    sys.exit(0 if all([is_clean(path) for path in sorted(OUTPUT.iterdir())]) else 1)
