"""The instruments of the sound font, played by FluidSynth."""

import os
import subprocess
import tempfile
from enum import Enum
from pathlib import Path

import numpy as np

from . import midi
from .dsp import RATE, cents_off, follow, gain, mono, peak_loudness, programme_loudness, samples
from .midi import Note

SOUND_FONT = Path(os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))

_RELEASE_SECONDS = 3


class Instrument(Enum):
    """Bank and program."""

    PIANO = 0, 0
    ELECTRIC_PIANO = 0, 4
    CELESTA = 0, 8
    GLOCKENSPIEL = 0, 9
    MUSIC_BOX = 0, 10
    VIBRAPHONE = 0, 11
    MARIMBA = 0, 12
    XYLOPHONE = 0, 13
    TUBULAR_BELLS = 0, 14
    CHURCH_ORGAN = 0, 19
    NYLON_GUITAR = 0, 24
    UPRIGHT_BASS = 0, 32
    ELECTRIC_BASS = 0, 33
    CELLO = 0, 42
    TREMOLO_STRINGS = 0, 44
    PIZZICATO = 0, 45
    HARP = 0, 46
    TIMPANI = 0, 47
    STRINGS = 0, 48
    CHOIR = 0, 52
    SOLO_VOICE = 0, 53
    TRUMPET = 0, 56
    TROMBONE = 0, 57
    HORN = 0, 60
    BRASS = 0, 61
    OBOE = 0, 68
    BASSOON = 0, 70
    CLARINET = 0, 71
    FLUTE = 0, 73
    RECORDER = 0, 74
    SHAKUHACHI = 0, 77
    WOODBLOCK = 0, 115
    TAIKO = 0, 116
    APPLAUSE = 0, 126
    UKULELE = 8, 24
    STEEL_GUITAR = 8, 26
    DRUMS = midi.DRUM_BANK, 0
    BRUSHES = midi.DRUM_BANK, 40
    ORCHESTRA_DRUMS = midi.DRUM_BANK, 48


# The drums have no pitch to tune, and the piano is even already.
_LEFT_AS_THEY_ARE = {Instrument.DRUMS, Instrument.BRUSHES, Instrument.ORCHESTRA_DRUMS, Instrument.PIANO}


def perform(instrument, notes, bend=0, tuning=None):
    """The notes in stereo and without reverberation. `bend` is a contour in semitones."""
    seconds = max(note.start + note.length for note in notes) + _RELEASE_SECONDS
    step = samples(0.005)
    bends = [(index * step / RATE, value) for index, value in enumerate(follow(bend, seconds)[::step])]
    if not SOUND_FONT.exists():
        raise SystemExit(f"{SOUND_FONT} is missing: install fluid-soundfont-gm or set SOUND_FONT")
    with tempfile.TemporaryDirectory() as folder:
        take, recording = Path(folder, "take.mid"), Path(folder, "take.raw")
        take.write_bytes(midi.write(*instrument.value, notes, bends, tuning or {}, seconds))
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
                        "-O", "float", "-T", "raw", "-F", recording, SOUND_FONT, take], check=True)
        return np.fromfile(recording, np.float32).reshape(-1, 2).T.astype(float)


def key(name):
    """The MIDI key of a name such as C4 (middle C), F#5 or Bb2. A number stands for itself, as for a drum."""
    if name.isdigit():
        return int(name)
    return "C D EF G A B".index(name[0]) + name.count("#") - name.count("b") + 12 * (int(name[-1]) + 1)


def play(instrument, names, step=0.0, length=0.3, velocity=100, bend=0):
    """A few notes for an effect, `step` seconds apart: with no step, a chord."""
    notes = [Note(index * step, length, key(name), velocity) for index, name in enumerate(names.split())]
    return mono(perform(instrument, notes, bend))


def _regulated(instrument, notes):
    """The notes and the tuning with which an instrument plays evenly, on the beat and in tune.

    Some of the sound font's samples are 30 cents off, 7 dB louder than their neighbours or a tenth of a second slow to
    speak, so every key is tried out first.
    """
    keys = sorted({note.key for note in notes})
    spacing, length = 3.0, 0.8
    trial = perform(instrument, [Note(index * spacing, length, key, 90) for index, key in enumerate(keys)])
    tuning, loudness, lateness = {}, {}, {}
    for index, key in enumerate(keys):
        heard = trial[:, samples(index * spacing) : samples(index * spacing + length)]
        envelope = np.abs(heard).max(axis=0)
        tuning[key] = -cents_off(heard, key, reach=70)
        loudness[key] = peak_loudness(heard)
        lateness[key] = np.argmax(envelope > envelope.max() / 3) / RATE
    usual = np.median(list(loudness.values()))

    def corrected(note):
        # Amplitude goes with the square of the velocity.
        velocity = min(127, round(note.velocity * gain((usual - loudness[note.key]) / 2)))
        return note._replace(start=max(0, note.start - min(lateness[note.key], 0.06)), velocity=velocity)

    return [corrected(note) for note in notes], tuning


def track(instrument, notes, db=0, pan=0.0, bend=0):
    """A part of an arrangement. While they play, tracks with equal `db` are equally loud. `pan` is -1 to 1."""
    notes, tuning = (notes, None) if instrument in _LEFT_AS_THEY_ARE else _regulated(instrument, notes)
    placed = perform(instrument, notes, bend, tuning) * np.sqrt([[1 - pan], [1 + pan]])
    return placed * gain(db - programme_loudness(placed))
