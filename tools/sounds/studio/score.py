"""ABC scores, turned into the notes that players would make of them."""

import math
import re
import subprocess
import tempfile
from itertools import groupby
from pathlib import Path

import numpy as np

from . import midi
from .dsp import rng
from .library import SOURCES


class Score:
    def __init__(self, name, swing=0.5, crotchet=None):
        """`swing` is the first quaver's share of a beat; `crotchet`, in seconds, overrides the written tempo."""
        path = SOURCES / "scores" / f"{name}.abc"
        text = path.read_text(encoding="utf-8")
        voices = re.findall(r"^V:(\w+)", text, re.M)
        self._voices = dict(zip(voices, _read_tracks(path), strict=True))
        self._swing = swing
        self._crotchet = crotchet or 60 / int(re.search(r"^Q:1/4=(\d+)", text, re.M)[1])

        beats, unit = map(int, re.search(r"^M:(\d+)/(\d+)", text, re.M).groups())
        bar = 4 * beats / unit
        end = max(note.start + note.length for notes in self._voices.values() for note in notes)
        self.seconds = math.ceil(end / bar - 0.01) * bar * self._crotchet

    def part(self, voice, transpose=0, pedal=0, strum=0.0, looseness=0.005):
        """A voice's notes in seconds.

        `pedal` holds each note to the next multiple of so many beats, `strum` is the time between a chord's notes, and
        `looseness` how far the player strays from the beat.
        """
        played = []
        for beat, chord in groupby(self._voices[voice], key=lambda note: note.start):
            start = max(0, self._time(beat) + rng.uniform(-looseness, looseness))
            for index, note in enumerate(chord):
                end = beat + note.length
                if pedal:
                    end = math.ceil(end / pedal - 0.01) * pedal
                velocity = min(127, note.velocity + rng.randint(-4, 5))
                played.append(midi.Note(start + index * strum, self._time(end) - start, note.key + transpose, velocity))
        return played

    def _time(self, beat):
        whole, fraction = divmod(beat, 1)
        return (whole + np.interp(fraction, [0, 0.5, 1], [0, self._swing, 1])) * self._crotchet


def _read_tracks(path):
    with tempfile.NamedTemporaryFile(suffix=".mid") as output:
        log = subprocess.check_output(["abc2midi", path, "-o", output.name], text=True)
        # It goes on after a bar of the wrong length, which would put the voices out of step.
        if "Error" in log or "Warning" in log:
            raise SystemExit(f"{path}:\n{log}")
        return midi.read(Path(output.name).read_bytes())
