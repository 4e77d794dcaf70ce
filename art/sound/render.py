#!/usr/bin/python3
"""Renders the music, effects and voices into resources/sounds/.

usage: art/sound/render.py [NAME...]    (file names without .mp3; all of them when none is given)
"""

import sys
import zlib
from concurrent.futures import ProcessPoolExecutor
from functools import partial
from pathlib import Path

import numpy as np

import music
import voices
from audio import filtered, trimmed, write_mp3
from effects import EFFECTS

SOURCES = Path(__file__).resolve().parent
OUTPUT = SOURCES.parents[1] / "resources" / "sounds"
LOOP_LUFS = -18
JINGLE_LUFS = -17
VOICE_LUFS = -16


def effect(name, recipe):
    chance = np.random.default_rng(zlib.crc32(name.encode()))
    return trimmed(filtered(recipe(chance), "highpass", 30))


def catalogue():
    """Maps the name of every file to the function that makes its sound, and its loudness."""
    sounds = {}
    for folder, make, lufs in (("loops", music.loop, LOOP_LUFS), ("jingles", music.jingle, JINGLE_LUFS)):
        for score in sorted((SOURCES / folder).glob("*.abc")):
            sounds[score.stem] = partial(make, score), lufs
    for name, (recipe, lufs) in EFFECTS.items():
        sounds[name] = partial(effect, name, recipe), lufs
    for number, line in enumerate(voices.script(), start=1):
        sounds[f"tobrin/tobrin-{number:02}"] = partial(voices.speak, *line), VOICE_LUFS
    return sounds


def render(name):
    make, lufs = catalogue()[name]
    write_mp3(OUTPUT / f"{name}.mp3", make(), lufs)


def main(names):
    unknown = set(names) - set(catalogue())
    if unknown:
        return f"no such sound: {', '.join(sorted(unknown))}"
    with ProcessPoolExecutor(4) as workers:
        list(workers.map(render, names or catalogue()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
