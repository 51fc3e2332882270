"""The registered assets, their files and their recipes."""

import importlib
import subprocess
import sys
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

import numpy as np

from .dsp import RATE

SOUNDS = Path(__file__).resolve().parents[3] / "content" / "sounds"
SOURCES = SOUNDS / "sources"

_RAW_SAMPLES = ["-t", "f32", "-r", str(RATE)]


@dataclass(frozen=True)
class Asset:
    name: str
    offset: int  # samples
    loop_start: int  # samples; where the later passes begin
    repeats: int
    volume: float

    @property
    def is_music(self):
        return self.name.startswith("BGM_")

    @property
    def loops(self):
        return self.repeats > 1

    @property
    def path(self):
        return SOUNDS / f"{self.name}.ogg"

    def write(self, sound):
        channels = np.atleast_2d(sound)
        quality = "4" if self.is_music else "5"
        # -R fixes the stream's serial number, so that equal sounds give equal files.
        command = ["sox", "-R", *_RAW_SAMPLES, "-c", str(len(channels)), "-", "-C", quality, "--comment", "", self.path]
        subprocess.run(command, input=channels.T.astype(np.float32).tobytes(), check=True)

    def read(self):
        """The decoded file, one row a channel."""
        channels = int(subprocess.check_output(["sox", "--info", "-c", self.path]))
        samples = subprocess.check_output(["sox", self.path, *_RAW_SAMPLES, "-"])
        return np.frombuffer(samples, np.float32).reshape(-1, channels).T.astype(float)


def assets(names=()):
    """The named assets, or all. One that several ids share is made for the first, which is the loudest."""
    found = {}
    for line in (SOUNDS / "registrations.tsv").read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            _, name, offset_ms, repeats, volume, loop_start_ms = line.split("\t")
            offset, loop_start = (round(int(ms) * RATE / 1000) for ms in (offset_ms, loop_start_ms))
            found.setdefault(name, Asset(name, offset, loop_start or offset, int(repeats), float(volume)))
    if unknown := [name for name in names if name not in found]:
        raise SystemExit(f"not registered: {', '.join(unknown)}")
    return [found[name] for name in names or found]


@dataclass(frozen=True)
class Recipe:
    make: Callable[[], np.ndarray]
    db: float


_recipes = {}


def sound(name, db=0):
    """Marks a function as the recipe of an asset, which is to be `db` louder than the usual level of its kind."""

    def register(make):
        if name in _recipes:
            raise ValueError(f"{name} has two recipes")
        _recipes[name] = Recipe(make, db)
        return make

    return register


def recipes():
    if not _recipes:
        sys.path.append(str(SOUNDS))
        for path in sorted(SOURCES.glob("*.py")):
            importlib.import_module(f"sources.{path.stem}")
    return _recipes
