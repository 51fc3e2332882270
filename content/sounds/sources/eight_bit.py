"""The role-playing village: two pulse waves, a stepped triangle and a shift register, as on an old console."""

import numpy as np

from studio.band import key
from studio.dsp import RATE, delayed, duration, fade, follow, hertz, lowpass, mix, phase, pulse, shape, times
from studio.library import sound
from studio.score import Score


def stepped(wave, level):
    """An envelope of sixteen levels."""
    return fade(shape(wave, np.round(15 * follow(level, duration(wave))) / 15), 0.001, 0.004)


def square(seconds, pitch, width=0.5, level=(1, 0.6)):
    return stepped(pulse(seconds, pitch, width), level)


def triangle(seconds, pitch):
    ramp = np.abs(phase(seconds, pitch) / np.pi % 2 - 1)
    return fade(lowpass(np.round(15 * ramp) / 7.5 - 1, 9000), 0.002, 0.005)


def static(seconds, clock, level=(1, 0.4, 0)):
    """Noise from a 15-bit shift register."""
    steps = (np.cumsum(follow(clock, seconds)) / RATE).astype(int)
    register, bits = 0x4A35, []
    for _ in range(steps[-1] + 1):
        register = register >> 1 | ((register ^ register >> 1) & 1) << 14
        bits.append(register & 1)
    return stepped(lowpass(np.array(bits)[steps] - 0.5, 9000), level)


def run(names, step, width=0.5, level=(1, 0.6)):
    return np.concatenate([square(step, hertz(key(name)), width, level) for name in names.split()])


def jingle(name):
    score = Score(name)
    channels = {
        "lead": lambda seconds, pitch: square(seconds, pitch, 0.25, {0: 1, 0.15: 0.7, 0.9: 0.1}),
        "second": lambda seconds, pitch: 0.45 * square(seconds, pitch, 0.5, {0: 1, 0.15: 0.7, 0.9: 0.1}),
        "bass": lambda seconds, pitch: 0.6 * triangle(seconds, pitch),
    }
    return mix(*(delayed(channel(0.94 * note.length, hertz(note.key)), note.start)
                 for voice, channel in channels.items() for note in score.part(voice, looseness=0)))


@sound("EFFECT_FC_CLEAR")
def quest_won():
    return jingle("quest-won")


@sound("EFFECT_FC_GAMEOVER")
def quest_lost():
    return jingle("quest-lost")


@sound("EFFECT_FC_GET", db=-1)
def companion_joins():
    lead = np.concatenate([run("F5 A5 C6 G5 B5 D6", 0.07, 0.25), square(0.45, hertz(key("E6")), 0.25, [1, 0.5, 0])])
    bass = np.concatenate([triangle(0.21, hertz(key(name))) for name in ("F3", "G3", "C4")])
    return mix(lead, 0.3 * delayed(lead, 0.1), 0.6 * bass)


@sound("EFFECT_FC_OK", db=-3)
def confirm():
    return np.concatenate([run("A5", 0.045), run("D6", 0.12, level=[1, 0.7, 0])])


@sound("EFFECT_FC_CANCEL", db=-3)
def refuse():
    return run("E4 A3", 0.1, 0.125, [1, 1, 0.8, 0])


@sound("EFFECT_FC_MOVE", db=-2)
def footsteps_away():
    return np.concatenate([static(0.17, clock, [1, 0.5, 0, 0]) * level
                           for clock, level in [(5600, 1), (3700, 0.9), (5600, 0.7), (3700, 0.5)]])


@sound("EFFECT_FC_HIT")
def blow():
    return mix(static(0.22, [9000, 2500, 1200]), 0.4 * square(0.1, [330, 90], level=[1, 0]))


@sound("EFFECT_FC_DAMAGE")
def wound():
    stutter = 1 - times(0.4) * 15 % 1
    return mix(square(0.4, follow([620, 170], 0.4) * (0.6 + 0.4 * stutter), 0.25, [1, 0.8, 0]),
               static(0.4, 2000 + 9000 * stutter))
